// Writing e-documents: 1000 ten-line receipts, each built, rounded by the embedded database
// and put in place atomically as "XML/<number>.xml" with "Temp.xml" beside it. Reported
// against the Qt cost of the same files: QXmlStreamWriter writing the same bytes (replayed from
// a recorded token list) with the same Temp.xml and atomic write. Target: at least 500
// receipts per second.

#include "EDocumentBenchSupport.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Receipts = 1000;

using namespace benchsupport;

class Fixture : public BenchHome {
public:
    Fixture() { FillReceipt(fis); }

    TFis fis;
    EDocumentSettings settings = Seller();
    SilentForm form;
    EDocumentTill till {dataModule.connDB, settings, QStringLiteral("1"), QStringLiteral("Ali Kasa")};
};

Fixture* fixture = nullptr;

void BM_EDocumentWriter(benchmark::State& state)
{
    EDocumentWriter writer;
    const QDateTime tarih(QDate(2025, 7, 2), QTime(14, 5, 9));
    for (auto _ : state) {
        for (int i = 0; i < Receipts; ++i) {
            fixture->fis.SetEFaturaKodu(QStringLiteral("ZEN2025%1").arg(i, 9, 10, QLatin1Char('0')));
            if (!writer.CreateEFaturaXML(fixture->fis, tarih, fixture->till, fixture->form).Ok) {
                state.SkipWithError(qPrintable(fixture->form.errors.join(" / ")));
                return;
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * Receipts);
}

void BM_QXmlStreamWriterSameBytes(benchmark::State& state)
{
    QtWritesTheSameFiles(state, fixture->home.path(), 0, Receipts);
}

BENCHMARK(BM_EDocumentWriter)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_QXmlStreamWriterSameBytes)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return benchsupport::RunOnFixture(argc, argv, fixture); }
