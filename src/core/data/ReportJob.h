#pragma once
// One print job from the template's file name to paper, PDF, preview or the template editor,
// and what runs it: the data units fill a job, the printer side (core/dialogs ReportOutput, or
// a test's own) prints it.
//
//   ReportJob job{"FIS.FR3", std::move(sets)};
//   job.environment = TillReportEnvironment(job.data, marker);   // KASANO, YAZIILE, BELGETEKRARI
//   job.printerName = "KASA";
//   const ReportStatus printed = output.run(job);                 // ok, or the cause

#include "platform/report/ReportDataSets.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportResult.h"

#include <QString>
#include <QStringList>

struct ReportJob {
    enum class Mode { Print, Preview, Design };

    QString templateFile;  // under "Print" beside the executable, as the settings name it: "FIS.FR3"
    ReportDataSets data;
    ReportEnvironment environment;
    Mode mode = Mode::Print;
    QString printerName;  // a name of printerNames(); "" = the template's own printer
    bool showPrintDialog = false;  // Print: the print dialog first
};

class IReportOutput {
public:
    virtual ~IReportOutput() = default;
    // The printers a job can name, in the order the printer index settings count them (from 1).
    virtual QStringList printerNames() const = 0;
    // Prints, previews or opens the editor; success, or the cause.
    virtual ReportStatus run(const ReportJob& job) = 0;
};
