#include "core/dialogs/ReportRunner.h"

#include "core/dialogs/ReportDesignDialog.h"
#include "core/dialogs/ReportPreviewDialog.h"
#include "core/widgets/PrinterList.h"
#include "core/widgets/ReportPrinter.h"
#include "platform/AppDir.h"

#include <QFileInfo>

namespace {

ReportResult<PreparedReport> prepare(const ReportJob& job, const QString& path)
{
    if (!QFileInfo(path).isFile())
        return ReportResult<PreparedReport>::failure(job.templateFile
                                                     + QStringLiteral(" Dosya Print Klasöründe Bulunamadı.!"));
    const ReportResult<ReportTemplate> parsed = ReportTemplate::load(path);
    if (!parsed.ok())
        return ReportResult<PreparedReport>::failure(parsed.message());
    return ReportEngine::prepare(parsed.value(), job.data, job.environment);
}

}  // namespace

QString ReportTemplatePath(const QString& templateFile) { return AppFile(QStringLiteral("Print/") + templateFile); }

ReportStatus RunReport(const ReportJob& job, QWidget* parent)
{
    const QString path = ReportTemplatePath(job.templateFile);
    if (job.mode == ReportJob::Mode::Design) {
        ReportDesignDialog dialog(path, job.data, job.environment, parent);
        dialog.exec();
        return ReportStatus::success();
    }
    const ReportResult<PreparedReport> prepared = prepare(job, path);
    if (!prepared.ok())
        return prepared.status();
    const QString printer = job.printerName.isEmpty() ? prepared.value().printer : job.printerName;
    if (job.mode == ReportJob::Mode::Preview) {
        ReportPreviewDialog dialog(prepared.value(), printer, parent);
        dialog.exec();
        return dialog.printStatus();
    }
    return PrintReport(prepared.value(), printer, job.showPrintDialog, parent);
}

QStringList ReportOutput::printerNames() const { return AllPrinterNames(); }

ReportStatus ReportOutput::run(const ReportJob& job) { return RunReport(job, m_parent); }
