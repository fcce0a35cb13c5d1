// What the report layer costs over drawing the same text with Qt directly: a receipt of 100 sale
// lines rendered from its template to a PDF (reading the template, filling it from in-memory data
// sets, laying it out, drawing it), against QPdfWriter drawing the finished text lines of that
// receipt at their places. The difference is the template, the expressions and the layout; the
// ratio is printed at the end.
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportPainter.h"
#include "platform/report/ReportTextMeasure.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace {

constexpr int Lines = 100;

// Parsed afresh by Prepare on every call, so the timed loop pays for reading it each time. The
// header reads Data_0 fields and the KASANO variable. The detail band repeats once per Data_1 row.
// The footer sums TUTAR and passes that sum to WORDS.
const char* const Template = R"(REPORT 1
PAGE width=80 height=auto margin=4,3,4,8 font="DejaVu Sans" size=8
HEADER
  TEXT 0 0 72 5 align=center size=11 bold : [Data_0."ISLETMEADI"]
  TEXT 0 5 36 3.5 : Tarih: [Data_0."TARIH" | dd.mm.yyyy]
  TEXT 36 5 36 3.5 align=right : Saat: [Data_0."TARIH" | hh:nn]
  TEXT 0 8.5 36 3.5 : Fiş No: [Data_0."BELGEKODU"]
  TEXT 36 8.5 36 3.5 align=right : Kasa: [KASANO]
  LINE 0 12.5 72 0 dash
  TEXT 0 12 72 1.5 :
END
DETAIL Data_1
  TEXT 0 0 47 3.8 wrap : [Data_1."STOKADI"]
  TEXT 47 0 8 3.8 align=right size=7 : %[Data_1."KDV" | 0]
  TEXT 55 0 17 3.8 align=right : [Data_1."TUTAR" | 0,.#0]
  TEXT 3 3.8 52 3.3 size=7 collapse : [IF(Data_1."MIKTAR" <> 1, FORMAT(Data_1."MIKTAR", '0.###') + ' x ' + FORMAT(Data_1."FIYAT", '0,.#0'), '')]
END
FOOTER
  LINE 0 1 72 0
  TEXT 0 2 36 6 size=12 bold : TOPLAM
  TEXT 30 2 42 6 size=12 bold align=right : [SUM(Data_1."TUTAR") | 0,.#0]
  TEXT 0 8 72 3.3 size=7 wrap : Yalnız: [WORDS(SUM(Data_1."TUTAR"))]
END
)";

// Row i takes Dishes[i % 10], so the STOKADI cells carry names of many different lengths.
const char* const Dishes[] = {"Çay",
                              "Türk Kahvesi",
                              "Adana Kebap",
                              "Mercimek Çorbası",
                              "Künefe",
                              "Pilav Üstü Tavuk Döner",
                              "Şeftalili Soğuk Çay",
                              "Serpme Kahvaltı (2 Kişilik)",
                              "Kaşarlı Pide",
                              "Közlenmiş Patlıcanlı Çıtır Tavuk Dürüm Menüsü"};

// Data_0 gets one header row and Data_1 gets Lines rows. For example, row i = 4 has quantity 1 + 4
// % 3 = 2, price 15 + 4 * 12.5 = 65 and TUTAR 130. Its KDV is 10 because 4 % 7 != 0; rows 0, 7, 14
// and so on get 20.
ReportDataSets ReceiptData()
{
    db::TRecordSet header;
    header.fieldNames = QStringList {"ISLETMEADI", "TARIH", "BELGEKODU"};
    header.setFieldTypes({db::TFieldType::String, db::TFieldType::DateTime, db::TFieldType::String});
    header.appendRow(
        {QStringLiteral("ZENTORIA LOKANTASI"), QDateTime(QDate(2025, 3, 7), QTime(14, 5)), QStringLiteral("000123")});
    db::TRecordSet lines;
    lines.fieldNames = QStringList {"STOKADI", "KDV", "MIKTAR", "FIYAT", "TUTAR"};
    lines.setFieldTypes({db::TFieldType::String, db::TFieldType::Currency, db::TFieldType::Currency,
                         db::TFieldType::Currency, db::TFieldType::Currency});
    for (int i = 0; i < Lines; ++i) {
        // Quantities cycle 1, 2, 3, so two rows of every three have MIKTAR <> 1 and fill the
        // detail band's second, smaller text line.
        const double quantity = 1 + i % 3;
        const double price = 15 + (i % 10) * 12.5;
        lines.appendRow(
            {QString::fromUtf8(Dishes[i % 10]), i % 7 == 0 ? 20.0 : 10.0, quantity, price, quantity * price});
    }
    ReportDataSets sets;
    sets.add(QStringLiteral("Data_0"), header);
    sets.add(QStringLiteral("Data_1"), lines);
    return sets;
}

// Only KASANO resolves, to "001"; any other variable name yields nullopt. WORDS renders an amount
// as its toString followed by " TL".
ReportEnvironment Environment()
{
    ReportEnvironment env;
    env.variables = [](const QString& name) -> std::optional<ReportValue> {
        if (name == u"KASANO")
            return ReportValue::text(QStringLiteral("001"));
        return std::nullopt;
    };
    env.words = [](Currency amount) { return amount.toString() + QStringLiteral(" TL"); };
    return env;
}

// A failed prepare throws with the engine's message. A good one returns the laid-out pages that
// both benchmarks draw.
PreparedReport Prepare(const ReportDataSets& data, const ReportEnvironment& env)
{
    const auto parsed = ReportTemplate::parse(QString::fromUtf8(Template), QStringLiteral("FIS.FR3"));
    const auto prepared = ReportEngine::prepare(parsed.value(), data, env);
    if (!prepared.ok())
        throw std::runtime_error(prepared.message().toStdString());
    return prepared.value();
}

// The data sets and environment are built once, outside the timed loop. Each iteration then times
// parse, prepare and PDF writing into a fresh in-memory buffer.
void BM_ReportTemplateToPdf(benchmark::State& state)
{
    const ReportDataSets data = ReceiptData();
    const ReportEnvironment env = Environment();
    qint64 bytes = 0;
    for (auto _ : state) {
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        const PreparedReport report = Prepare(data, env);
        // A failed write marks the benchmark as errored instead of throwing.
        if (!ReportPainter::writePdf(report, pdf).ok)
            state.SkipWithError("the PDF could not be written");
        // Only the last iteration's size is kept and reported as pdf_bytes, for comparison with
        // the direct side's counter.
        bytes = pdf.size();
    }
    state.counters["pdf_bytes"] = double(bytes);
}
BENCHMARK(BM_ReportTemplateToPdf)->Unit(benchmark::kMillisecond);

// The same text lines, already laid out, drawn with QPainter on QPdfWriter.
void BM_QPdfWriterSameLines(benchmark::State& state)
{
    // Prepared once, untimed. Only the text items of the first page are kept; other item kinds,
    // such as the template's LINEs, are not drawn by this side.
    const PreparedReport report = Prepare(ReceiptData(), Environment());
    const PreparedPage& page = report.pages.front();
    std::vector<const PreparedText*> texts;
    for (const PreparedItem& item : page.items) {
        if (const auto* t = std::get_if<PreparedText>(&item))
            texts.push_back(t);
    }
    qint64 bytes = 0;
    for (auto _ : state) {
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        QPdfWriter writer(&pdf);
        // At 600 dpi, pxPerMm below is 600 / 25.4 ≈ 23.62, so a 72 mm wide text box becomes about
        // 1701 device units.
        writer.setResolution(600);
        writer.setPageMargins(QMarginsF());
        // The page takes the prepared page's size in millimetres. ExactMatch keeps Qt from
        // snapping it to a standard paper size.
        writer.setPageSize(QPageSize(page.size, QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
        QPainter painter(&writer);
        const double pxPerMm = 600 / 25.4;
        for (const PreparedText* t : texts) {
            painter.setFont(ReportTextMeasure::font(t->font));
            const QRectF r(t->rect.left() * pxPerMm, t->rect.top() * pxPerMm, t->rect.width() * pxPerMm,
                           t->rect.height() * pxPerMm);
            // The prepared texts are already one line each, so they are drawn single-line,
            // top-aligned and unclipped, with the horizontal alignment the layout chose.
            painter.drawText(r, int(t->align | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip), t->text);
        }
        // Ending the painter completes the PDF in the buffer before its size is read.
        painter.end();
        bytes = pdf.size();
    }
    state.counters["pdf_bytes"] = double(bytes);
    state.counters["text_lines"] = double(texts.size());
}
BENCHMARK(BM_QPdfWriterSameLines)->Unit(benchmark::kMillisecond);

// Prints the console report and, at the end, how many times the direct drawing the report costs
// (from the means when repetitions are asked for).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // The tabular layout prints the counters as columns.
    RatioReporter()
        : ConsoleReporter(OO_Tabular)
    {
    }

    // Times are keyed by function name. Plain runs and "mean" aggregates are recorded; other
    // aggregates such as median or stddev are ignored. The console output itself is left
    // unchanged.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.aggregate_name.empty() || run.aggregate_name == "mean")
                m_times[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The ratio is printed after the console's own output. It appears only if both benchmarks ran
    // and the direct time is positive. For example, 12 ms against 3 ms prints 4.00.
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const auto report = m_times.find("BM_ReportTemplateToPdf");
        const auto direct = m_times.find("BM_QPdfWriterSameLines");
        if (report != m_times.end() && direct != m_times.end() && direct->second > 0)
            std::printf("report layer / direct QPdfWriter: %.2f\n", report->second / direct->second);
    }

private:
    // Adjusted real time per benchmark, in that benchmark's unit (milliseconds for both here).
    std::map<std::string, double> m_times;
};

}  // namespace

int main(int argc, char** argv)
{
    // The offscreen platform is used unless one is already set, so the benchmark runs without a
    // display. The QGuiApplication must exist before any fonts are measured or QPdfWriter is
    // painted on.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    // The custom reporter replaces the default console one so that the ratio line is added at the
    // end.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
