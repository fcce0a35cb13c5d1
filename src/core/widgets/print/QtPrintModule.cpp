// The print module: the system's printers, the print dialog and the print preview on Qt Print
// Support.
#include "core/widgets/print/PrintModule.h"

#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QToolBar>

namespace {

class QtSystemPrinter final : public ISystemPrinter {
public:
    QtSystemPrinter(const QPrinterInfo& info, const QString& documentName)
        : m_name(info.printerName())
        , m_printer(info, QPrinter::HighResolution)
    {
        m_printer.setFullPage(true);
        m_printer.setDocName(documentName);
    }

    QString name() const override { return m_name; }

    bool choose(QWidget* parent) override
    {
        QPrintDialog dialog(&m_printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }

    bool isValid() const override { return m_printer.isValid(); }
    QPagedPaintDevice& pages() override { return m_printer; }

private:
    QString m_name;
    QPrinter m_printer;
};

}  // namespace

extern "C" Q_DECL_EXPORT void zentoria_system_printer_names(QStringList& names)
{
    names = QPrinterInfo::availablePrinterNames();
}

extern "C" Q_DECL_EXPORT ISystemPrinter* zentoria_find_system_printer(const QString& name, const QString& documentName)
{
    const QPrinterInfo info = name.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(name);
    return info.isNull() ? nullptr : new QtSystemPrinter(info, documentName);
}

extern "C" Q_DECL_EXPORT void zentoria_show_print_preview(const QString& title, const QPageLayout& layout,
                                                          const TPaintPages& paint, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(layout.pageSize());
    printer.setPageOrientation(layout.orientation());
    printer.setPageMargins(layout.margins(), layout.units());
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(title);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&paint](QPrinter* pages) { paint(*pages, pages->resolution()); });
    // Maximised as its modal loop shows it: a window already shown when the loop starts is not
    // made modal by it, and a report that keeps itself in front then raised itself over it. A till
    // without a window manager leaves a maximised window at its own size, a strip too small to
    // read a page in, so it is also given the screen's area.
    preview.setGeometry((parent ? parent->screen() : preview.screen())->availableGeometry());
    preview.setWindowState(preview.windowState() | Qt::WindowMaximized);
    // Without a window manager the screen-filling preview has no title bar to close it by, and a
    // touch till no Esc key: its tool bar ends with a button that closes it.
    if (auto* bar = preview.findChild<QToolBar*>()) {
        bar->addSeparator();
        bar->addAction(QStringLiteral("Kapat"), &preview, &QDialog::reject);
    }
    preview.exec();
}
