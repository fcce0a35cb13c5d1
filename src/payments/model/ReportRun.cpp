/*
 * Opens a report's data set on the branch connection and runs a template from the Print folder:
 * into the editor, into a PDF copy, or to the output's preview or printer. Open tells a failed
 * open through the message callback and yields none. Run checks the template file, writes the PDF
 * copy first when a path is given, then hands a ReportJob to the IReportOutput. Failures in the
 * PDF and output steps go through Failed, which tells the text and returns false.
 */
#include "payments/model/ReportRun.h"

#include "core/data/ReportVariables.h"
#include "core/data/untDataModule.h"
#include "platform/AppDir.h"
#include "platform/report/ReportPainter.h"
#include "platform/report/ReportTemplate.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Both Run and WritePdf resolve a template by its name under "Print/" beside the executable.
QString TemplatePath(const QString& Sablon) { return AppFile(QStringLiteral("Print/") + Sablon); }

}  // namespace

ReportRun::ReportRun(IReportOutput& Output, TMesaj Mesaj)
    : m_output(Output)
    , m_mesaj(std::move(Mesaj))
{
}

std::optional<ReportDataSets> ReportRun::Open(const QString& Procedure, const std::vector<ReportParameter>& Parameters)
{
    ReportResult<ReportDataSets> sets = ReportDataSets::open(dmdPrj->connDB, {Procedure}, Parameters);
    if (!sets.ok()) {
        m_mesaj(sets.message());
        return std::nullopt;
    }
    return std::move(sets.value());
}

bool ReportRun::Run(const QString& Sablon, const ReportDataSets& Veri, const TReportCikti& Cikti)
{
    // The missing file is told in every mode, but in Design the run still reaches Output, so the
    // editor opens without the file.
    const bool missing = !QFileInfo(TemplatePath(Sablon)).isFile();
    if (missing)
        m_mesaj(Sablon + QStringLiteral(" Dosya Print Klasöründe Bulunamadı.!"));
    if (Cikti.Mode != ReportJob::Mode::Design) {
        // Outside Design a missing template counts as done (true): it is already told, and no PDF
        // copy or print follows.
        if (missing)
            return true;
        if (!Cikti.PdfDosyasi.isEmpty() && !WritePdf(Sablon, Veri, Cikti.PdfDosyasi))
            return false;
        // Print with Yazdir false stops after the PDF copy; Preview always goes on to Output.
        if (Cikti.Mode == ReportJob::Mode::Print && !Cikti.Yazdir)
            return true;
    }
    return Output(Sablon, Veri, Cikti);
}

bool ReportRun::WritePdf(const QString& Sablon, const ReportDataSets& Veri, const QString& Dosya)
{
    const ReportResult<ReportTemplate> sablon = ReportTemplate::load(TemplatePath(Sablon));
    if (!sablon.ok())
        return Failed(sablon.message());
    const ReportResult<PreparedReport> prepared
        = ReportEngine::prepare(sablon.value(), Veri, TillReportEnvironment(Veri));
    if (!prepared.ok())
        return Failed(prepared.message());
    // The PDF's folder is created first, so a path in a folder that does not exist yet can still
    // be written.
    QDir().mkpath(QFileInfo(Dosya).absolutePath());
    const ReportStatus written = ReportPainter::writePdf(prepared.value(), Dosya);
    // The `||` with Failed makes a failed write tell its message and yield false.
    return written.ok || Failed(written.message);
}

bool ReportRun::Output(const QString& Sablon, const ReportDataSets& Veri, const TReportCikti& Cikti)
{
    ReportJob job;
    job.templateFile = Sablon;
    job.data = Veri;
    job.environment = TillReportEnvironment(job.data);
    job.mode = Cikti.Mode;
    // PrinterIndex is 1-based: with 3 printers, index 3 picks printers.at(2), and 4 fails with a
    // message. An index of 0 or below leaves printerName unset.
    if (Cikti.PrinterIndex > 0) {
        const QStringList printers = m_output.printerNames();
        if (Cikti.PrinterIndex > printers.size())
            return Failed(QStringLiteral("%1 yazdırılamadı: %2. yazıcı yok, yazıcı listesinde %3 yazıcı var")
                              .arg(Sablon)
                              .arg(Cikti.PrinterIndex)
                              .arg(printers.size()));
        job.printerName = printers.at(Cikti.PrinterIndex - 1);
    }
    const ReportStatus status = m_output.run(job);
    return status.ok || Failed(status.message);
}

bool ReportRun::Failed(const QString& Text)
{
    m_mesaj(Text);
    return false;
}
