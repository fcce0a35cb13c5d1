#pragma once
// A report output over the virtual printers only, recording every job, for tests of the till's
// printing.

#include "core/data/ReportJob.h"
#include "core/dialogs/ReportRunner.h"
#include "platform/report/VirtualPrinter.h"

#include <QStringList>

#include <vector>

struct PrintedJob {
    QString templateFile;
    QString printer;
    ReportJob::Mode mode;
    QString groups;  // the product groups of Data_1's rows, in order, without repeats
    QString belgeTekrari;
};

// The printers are the virtual ones only (numbered from 1 in name order), whatever the
// machine has installed. Jobs print through the till's report runner; the editor is only
// recorded.
class VirtualOutput : public IReportOutput {
public:
    QStringList printerNames() const override { return VirtualPrinter::names(); }

    ReportStatus run(const ReportJob& job) override
    {
        QStringList groups;
        const int detail = job.data.indexOf(QStringLiteral("Data_1"));
        if (detail >= 0) {
            const db::TRecordSet& rows = job.data.rows(detail);
            const int column = rows.indexOf(u"GRUPID");
            for (size_t row = 0; column >= 0 && row < rows.rows.size(); ++row) {
                const QString id = rows.rows[row][size_t(column)].toString();
                if (!groups.contains(id))
                    groups << id;
            }
        }
        const auto marker = job.environment.variables(QStringLiteral("BELGETEKRARI"));
        jobs.push_back(
            {job.templateFile, job.printerName, job.mode, groups.join(u','), marker ? marker->toText() : QString()});
        return job.mode == ReportJob::Mode::Design ? ReportStatus::success() : RunReport(job);
    }

    std::vector<PrintedJob> jobs;
};
