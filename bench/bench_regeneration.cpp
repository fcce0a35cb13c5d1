// Rebuilding e-documents: 1000 stored ten-line receipts (stored by the store step) read back,
// rebuilt and written again by the writer, put in place atomically. Reported against the Qt
// cost of the same files: QXmlStreamWriter writing the same bytes (replayed from a recorded
// token list) with the same Temp.xml and atomic write. Target: at least 500 receipts per second.

#include "EDocumentBenchSupport.h"

#include "einvoice/model/EDocumentRegeneration.h"

#include "sales/model/payment/ReceiptStore.h"

#include "core/data/untDbHelpers.h"
#include "platform/TimeService.h"

#include <benchmark/benchmark.h>

namespace {

using namespace benchsupport;

constexpr int Receipts = 1000;

class QuietScreen : public IEInvoiceScreen {
public:
    void ShowMyMessage(const QString&, const QString&) override { }
    void ShowErrorDialog(const QString& Text) override { errors << Text; }
    void ShowErrorAlert(const QString& Text, const std::exception*) override { errors << Text; }
    void ServeEvents() override { }
    void Clear() override { }
    void SetButtonsEnabled(bool) override { }
    void SetDataTimerEnabled(bool) override { }
    QStringList errors;
};

// The receipts stored as the till stores them, then given the numbers a seller would have.
class Fixture : public BenchHome {
public:
    Fixture()
    {
        // The closing message's pause is not part of the work measured.
        TimeService::SetTimeScale(0.0);
        TReceiptStoreInput input;
        for (int i = 0; i < Receipts; ++i) {
            TFis fis;
            FillReceipt(fis);
            fis.Rows().Add(new TOdemeRow(0, fis.AraToplam(), Currency(), {}, {}, {}, Currency(), Currency()));
            ReceiptStore(fis, input, {}).SaveFis();
        }
        dataModule.connDB.execute("UPDATE TBL_POS_FIS_MAIN SET EFATURAKODU = 'ZEN2025' || printf('%09d', ID), "
                                  "UUID = '6F1C2D3E-4A5B-4C6D-8E9F-' || printf('%012d', ID)");
    }

    EDocumentSettings settings = Seller();
    QuietScreen screen;
};

Fixture* fixture = nullptr;

void BM_EDocumentRegeneration(benchmark::State& state)
{
    EDocumentWriter writer;
    EDocumentRegeneration regeneration(fixture->dataModule.connDB, writer, fixture->settings, fixture->screen);
    const QDate today = GetServerDate().date();
    for (auto _ : state) {
        const EDocumentRegenerationResult result = regeneration.EArsivDosyaOlustur(0, today, today);
        if (result.Written != Receipts) {
            state.SkipWithError(qPrintable(QStringLiteral("%1 of %2 written: %3")
                                               .arg(result.Written)
                                               .arg(result.Documents)
                                               .arg(fixture->screen.errors.join(" / "))));
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * Receipts);
}

void BM_QXmlStreamWriterSameBytes(benchmark::State& state)
{
    QtWritesTheSameFiles(state, fixture->home.path(), 1, Receipts);
}

BENCHMARK(BM_EDocumentRegeneration)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_QXmlStreamWriterSameBytes)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return benchsupport::RunOnFixture(argc, argv, fixture); }
