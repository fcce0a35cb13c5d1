#pragma once
// One run of a till report (X, Z, day end, sales counts): its data set opened, then the
// template in the editor, or laid out into its PDF copy and previewed or printed. What the
// cashier must read (a missing template, a data set that cannot be opened, a failed print)
// goes to the message callback; the run never raises.
//
//   ReportRun run(output, [](const QString& Text) { ShowMessageForm(Text, mtWarning, true); });
//   std::optional<ReportDataSets> data = run.Open("SP_POS_XZ_REPORT", parameters);
//   if (data) run.Run("XRAPORU.FR3", *data, {ReportJob::Mode::Print, false, 0, pdf});

#include "core/data/ReportJob.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

// Where one report goes.
struct TReportCikti {
    ReportJob::Mode Mode = ReportJob::Mode::Print;
    // Print: false makes only the PDF copy.
    bool Yazdir = true;
    // 1-based position in the output's printer list; 0 keeps the template's own printer.
    int PrinterIndex = 0;
    // The PDF copy of the laid-out report, replaced when it exists; empty for none.
    QString PdfDosyasi;
};

class ReportRun {
public:
    using TMesaj = std::function<void(const QString& Text)>;

    ReportRun(IReportOutput& Output, TMesaj Mesaj);

    // The procedure opened on the branch connection as "Data_0"; none after the message
    // "<procedure> isimli Rutinde Hata : <error>".
    std::optional<ReportDataSets> Open(const QString& Procedure, const std::vector<ReportParameter>& Parameters);

    // A missing template is told ("<file> Dosya Print Klasöründe Bulunamadı.!") and the run goes
    // on without paper: the editor still opens on it in design. Otherwise the PDF copy, then
    // the preview or the printer. False when a part of it failed (already told).
    bool Run(const QString& Sablon, const ReportDataSets& Veri, const TReportCikti& Cikti);

private:
    bool WritePdf(const QString& Sablon, const ReportDataSets& Veri, const QString& Dosya);
    bool Output(const QString& Sablon, const ReportDataSets& Veri, const TReportCikti& Cikti);
    bool Failed(const QString& Text);

    IReportOutput& m_output;
    TMesaj m_mesaj;
};
