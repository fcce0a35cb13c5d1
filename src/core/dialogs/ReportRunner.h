#pragma once
// One print job from the template's file name to paper, PDF, preview or the template editor:
// what the sales form's print routine calls once it has opened the job's data sets.
//
//   ReportJob job{"FIS.FR3", std::move(sets)};
//   job.environment = TillReportEnvironment(job.data, marker);   // KASANO, YAZIILE, BELGETEKRARI
//   job.printerName = "KASA";
//   const ReportStatus printed = RunReport(job);                  // ok, or the cause

#include "platform/report/ReportDataSets.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportResult.h"

#include <QString>

class QWidget;

struct ReportJob {
    enum class Mode { Print, Preview, Design };

    QString templateFile;  // under "Print" beside the executable, as the settings name it: "FIS.FR3"
    ReportDataSets data;
    ReportEnvironment environment;
    Mode mode = Mode::Print;
    QString printerName;  // see PrinterList; "" = the system's default printer
    bool showPrintDialog = false;  // Print: the print dialog first
};

// The template's path beside the executable: "Print/<templateFile>", letter case as on disk.
QString ReportTemplatePath(const QString& templateFile);

// Print: the report on the printer. Preview: the preview window (modal); success unless the
// user printed from it and that failed. Design: the template in the text editor (modal; a
// missing template starts from an empty one); success.
// A missing template is "<file> Dosya Print Klasöründe Bulunamadı.!".
ReportStatus RunReport(const ReportJob& job, QWidget* parent = nullptr);
