#pragma once
// Printing on the system's printers (CUPS) and Qt's print preview, behind interfaces of the
// program's own. They run on Qt Print Support in the print module (core/widgets/print, the library
// zentoria_print), loaded with the first printer list, system print job or preview a till asks
// for: Qt Print Support and the printing libraries it loads cost a till nothing at its start.
// The pages themselves are painted by the caller, on Qt Gui's paged device the module hands it.

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QPageLayout;
class QPagedPaintDevice;
class QWidget;

// A system printer made ready for one document: high resolution, the whole page, the
// document's name for the printer's queue.
class ISystemPrinter {
public:
    virtual ~ISystemPrinter() = default;
    virtual QString name() const = 0;
    // Qt's print dialog (printer, copies) over `parent`; false when it was cancelled.
    virtual bool choose(QWidget* parent) = 0;
    // Whether the printer (after the dialog, the one chosen there) can take the job.
    virtual bool isValid() const = 0;
    // Where the document's pages are painted.
    virtual QPagedPaintDevice& pages() = 0;
};

// Paints a document's pages on a paged device of `resolution` dots per inch.
using TPaintPages = std::function<void(QPagedPaintDevice& pages, int resolution)>;

// The system's printers by name, in the system's order; none, with why in `problem`, when the
// print module cannot be had.
QStringList SystemPrinterNames(QString& problem);

// The system printer of that name, the default printer for "", ready for the document
// `documentName`; none when there is no such printer, or, with why in `problem`, when the print
// module cannot be had.
std::unique_ptr<ISystemPrinter> FindSystemPrinter(const QString& name, const QString& documentName, QString& problem);

// Qt's print preview window, titled `title`, maximised over `parent`, of the pages `paint` paints
// at high resolution on a page of `layout`; from it they go to the printer chosen there. Returns
// when the window is closed; false, with why in `problem`, when the print module cannot be had.
bool ShowPrintPreview(const QString& title, const QPageLayout& layout, const TPaintPages& paint, QWidget* parent,
                      QString& problem);
