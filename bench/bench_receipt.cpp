// Totals and VAT groups of a large receipt are computed from the rows on every read; this
// measures one full read (amount due, total, receipt discount and the VAT groups) of a
// 200-line receipt. Budget: under 1 ms.

#include "BenchMain.h"
#include "core/data/untDataModule.h"
#include "sales/model/receipt/untFis.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const Currency Oranlar[] = {Currency(1), Currency(10), Currency(20)};

// 200 lines at 1, 10 and 20 %: options on every third line, a line discount on every fifth,
// every tenth voided, every fifteenth complimentary; a receipt discount and a payment.
void FillReceipt(TFis& fis, int lineCount)
{
    for (int i = 0; i < lineCount; ++i) {
        const Currency miktar = Currency(1 + i % 3);
        const Currency fiyat = Currency::fromRaw(125000 + 3700 * (i % 17));
        auto* line = new TSatisRow(QString::number(1000 + i), "URUN", "ADET", miktar, fiyat, miktar * fiyat,
                                   Oranlar[i % 3], 1000 + i, 1, QString(), QString(), TBarkodType::btNormal);
        if (i % 3 == 0)
            line->AddOzellik(new TOzellikRow(line, 1, "EKSTRA", 2.5, 2.5 * miktar.toDouble(), false));
        fis.Rows().Add(line);
        if (i % 5 == 0)
            fis.addLineDiscount(line, new TIndirimRow(line, "04", false, 0, -Currency(1)));
        line->SetIsIptal(i % 10 == 9);
        line->SetIsIkram(i % 15 == 14);
    }
    fis.Rows().Add(new TIndirimRow(nullptr, "06", true, 5, -Currency(100)));
    fis.Rows().Add(new TOdemeRow(0, Currency(500), Currency(), "", "", "TL", Currency(1), Currency()));
}

void BM_ReceiptRead(benchmark::State& state)
{
    TFis fis;
    FillReceipt(fis, int(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(fis.AraToplam());
        benchmark::DoNotOptimize(fis.ToplamTutar());
        benchmark::DoNotOptimize(fis.IndirimTutar());
        const TKDVList kdv = fis.KDVList();
        benchmark::DoNotOptimize(kdv.Count());
    }
}
BENCHMARK(BM_ReceiptRead)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    // The receipt reads its settings file and asks the server's clock for each line; an
    // empty application folder and a data module without a connection give the defaults and
    // the local clock.
    QTemporaryDir home;
    qputenv("ZENTORIA_HOME", home.path().toUtf8());
    QCoreApplication app(argc, argv);
    TdmdPrj dataModule;
    return RunBenchmarksWith(dataModule, argc, argv);
}
