#pragma once
// Printers without paper, for tests and for tills that have no printer: every subfolder of
// "VirtualPrinters" beside the executable is one printer, named like its folder. A job printed
// on it becomes "<number>_<document>.pdf" and "<number>_<document>.txt" (the text dump) in that
// folder and one line in its "journal.txt":
//   2025-03-07 14:05:00<TAB>000001<TAB>FIS.FR3<TAB>1 sayfa<TAB>000001_FIS.FR3.pdf

#include "platform/report/PreparedReport.h"
#include "platform/report/ReportResult.h"

#include <QString>
#include <QStringList>

struct VirtualPrintJob {
    int number = 0;
    QString pdfFile;
    QString textFile;
};

class VirtualPrinter {
public:
    // AppDir()/VirtualPrinters.
    static QString folder();
    // The printers, by name in alphabetical order.
    static QStringList names();
    // Names compare without regard to case.
    static bool exists(const QString& name);

    explicit VirtualPrinter(const QString& name);
    const QString& name() const { return m_name; }

    // Writes the PDF and the text dump, then the journal line. A failed job leaves no files and
    // no journal line behind.
    ReportResult<VirtualPrintJob> print(const PreparedReport& report) const;

private:
    QString m_name;
    QString m_path;
};
