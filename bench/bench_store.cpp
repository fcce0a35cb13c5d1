// Storing a receipt of 20 and of 200 lines with its payment and screen lines in one durable
// transaction of the branch database (WAL, the engine's default FULL sync), through ReceiptStore
// and the stored procedures, next to the raw sqlite3 API writing the same rows in one transaction
// with statements prepared once. Targets: 20 lines within 1.5 times the raw cost, 200 lines
// within twice, read from BM_TillAgainstRawInTurn's ratio_p50, where the two sides take turns
// receipt by receipt. The till's side also deletes the receipt's hold-slot file, which every
// ENTER of the sale has written beforehand (here before each receipt, untimed); the raw side
// has no such file.

#include "BenchMain.h"
#include "sales/model/parked/AskiFile.h"
#include "sales/model/payment/ReceiptStore.h"
#include "sales/model/receipt/untFis.h"

#include "core/data/untDataModule.h"
#include "platform/IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "RawSqlite.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

QString DatabaseFile() { return QDir(qEnvironmentVariable("ZENTORIA_HOME")).filePath("bench.db"); }

void FillReceipt(TFis& fis, int lineCount)
{
    for (int i = 0; i < lineCount; ++i) {
        const Currency miktar = Currency(1 + i % 3);
        const Currency fiyat = Currency::fromRaw(125000 + 3700 * i);
        fis.Rows().Add(new TSatisRow(QString::number(1000 + i), "URUN " + QString::number(i), "ADET", miktar, fiyat,
                                     miktar * fiyat, Currency(10), 1000 + i, 1, QString(), QString(),
                                     TBarkodType::btNormal));
    }
    fis.Rows().Add(new TOdemeRow(0, fis.ToplamTutar(), Currency(), "", "", "", Currency(), Currency()));
}

std::vector<TReceiptStoreLine> ScreenLines(const TFis& fis)
{
    std::vector<TReceiptStoreLine> lines;
    for (const TRow* row : fis.Rows())
        lines.push_back({QStringLiteral("URUN                    1 X 12,50"), row});
    return lines;
}

// A receipt of the given lines as the till stores it, with its hold-slot file in place.
class TillStore {
public:
    explicit TillStore(int LineCount)
    {
        FillReceipt(m_fis, LineCount);
        m_input.Lines = ScreenLines(m_fis);
        m_input.KasiyerKodu = "1";
        m_input.KasiyerAdi = "KASIYER";
        m_askiContent = AskiFileContent(m_fis);
    }
    // What every ENTER of the sale has left behind: the slot's file.
    void WriteAskiFile() const
    {
        QFile aski(AskiPath());
        if (!aski.open(QIODevice::WriteOnly) || aski.write(m_askiContent) != m_askiContent.size())
            throw std::runtime_error("the hold-slot file was not written");
    }
    void Store()
    {
        ReceiptStore store(m_fis, m_input, {});
        if (store.SaveFis().FisID <= 0 || QFile::exists(AskiPath()))
            throw std::runtime_error("the receipt was not stored");
    }

private:
    static QString AskiPath() { return QDir(qEnvironmentVariable("ZENTORIA_HOME")).filePath("ASKI/ASKI.001"); }

    TFis m_fis;
    TReceiptStoreInput m_input;
    QByteArray m_askiContent;
};

void BM_ReceiptStore(benchmark::State& state)
{
    TillStore till(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        till.WriteAskiFile();
        state.ResumeTiming();
        till.Store();
    }
}
BENCHMARK(BM_ReceiptStore)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

using rawsqlite::Exec;
using rawsqlite::Prepare;
using rawsqlite::Statement;
using rawsqlite::Step;

// The same rows written straight through sqlite3 on a connection of its own.
class RawStore {
public:
    RawStore()
        : m_connection(rawsqlite::Open(QFile::encodeName(DatabaseFile()).constData()))
    {
        sqlite3* raw = m_connection.get();
        Exec(raw, "PRAGMA foreign_keys = ON");
        rawsqlite::CollateTrciAsBytes(raw);
        m_header = Prepare(raw,
                           "INSERT INTO TBL_POS_FIS_MAIN (KASANO, BELGEKODU, TARIH, TIP, TUTAR, "
                           "KASIYERKODU, KASIYERADI, ODENDI) VALUES (1, '000001', ?, 0, ?, '1', "
                           "'KASIYER', 1)");
        m_line = Prepare(raw,
                         "INSERT INTO TBL_POS_FIS_DETAY (FISID, SATIRNO, TIP, PLUNO, BARKOD, STOKADI, "
                         "KDV, DEPARTMAN, MIKTAR, PORSIYON, BIRIM, FIYAT, TUTAR, KASIYERKODU, "
                         "KASIYERADI, BARKODTYPE) VALUES (?, ?, 'SAT', ?, ?, ?, 10, 1, ?, 1, 'ADET', "
                         "?, ?, '1', 'KASIYER', 0)");
        m_payment = Prepare(raw,
                            "INSERT INTO TBL_POS_FIS_ODEME (FISID, KREDINO, KREDITIPI, TUTAR) "
                            "VALUES (?, 0, 'NAKİT', ?)");
        m_log = Prepare(raw,
                        "INSERT INTO TBL_POS_FIS_LOG (FISID, SIRANO, TIP, ACIKLAMA) VALUES (?, ?, "
                        "'SAT', 'URUN                    1 X 12,50')");
    }

    void Store(int LineCount)
    {
        sqlite3* raw = m_connection.get();
        Exec(raw, "BEGIN IMMEDIATE");
        sqlite3_bind_text(m_header.get(), 1, "2025-01-02 10:00:00.000", -1, SQLITE_STATIC);
        sqlite3_bind_double(m_header.get(), 2, 400.0);
        Step(m_header.get());
        const sqlite3_int64 id = sqlite3_last_insert_rowid(raw);
        for (int i = 0; i < LineCount; ++i) {
            const QByteArray barkod = QByteArray::number(1000 + i);
            sqlite3_bind_int64(m_line.get(), 1, id);
            sqlite3_bind_int(m_line.get(), 2, i);
            sqlite3_bind_int(m_line.get(), 3, 1000 + i);
            sqlite3_bind_text(m_line.get(), 4, barkod.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(m_line.get(), 5, "URUN", -1, SQLITE_STATIC);
            sqlite3_bind_double(m_line.get(), 6, 1 + i % 3);
            sqlite3_bind_double(m_line.get(), 7, 12.5);
            sqlite3_bind_double(m_line.get(), 8, 12.5 * (1 + i % 3));
            Step(m_line.get());
        }
        sqlite3_bind_int64(m_payment.get(), 1, id);
        sqlite3_bind_double(m_payment.get(), 2, -400.0);
        Step(m_payment.get());
        for (int i = 0; i <= LineCount; ++i) {
            sqlite3_bind_int64(m_log.get(), 1, id);
            sqlite3_bind_int(m_log.get(), 2, i);
            Step(m_log.get());
        }
        Exec(raw, "COMMIT");
    }

private:
    rawsqlite::Connection m_connection;
    Statement m_header {nullptr, sqlite3_finalize};
    Statement m_line {nullptr, sqlite3_finalize};
    Statement m_payment {nullptr, sqlite3_finalize};
    Statement m_log {nullptr, sqlite3_finalize};
};

void BM_RawSqliteTransaction(benchmark::State& state)
{
    RawStore raw;
    const int lineCount = int(state.range(0));
    for (auto _ : state)
        raw.Store(lineCount);
}
BENCHMARK(BM_RawSqliteTransaction)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

double Median(std::vector<double>& values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The two sides in turn, receipt by receipt, so that both meet the same disk: on a shared
// machine the time a sync waits drifts by several times within a second, and two benchmarks
// run one after the other compare two different disks. The ratio is of the medians.
void BM_TillAgainstRawInTurn(benchmark::State& state)
{
    const int lineCount = int(state.range(0));
    TillStore till(lineCount);
    RawStore raw;
    std::vector<double> tillUs;
    std::vector<double> rawUs;
    QElapsedTimer timer;
    for (auto _ : state) {
        till.WriteAskiFile();
        timer.start();
        till.Store();
        tillUs.push_back(double(timer.nsecsElapsed()) / 1e3);
        timer.start();
        raw.Store(lineCount);
        rawUs.push_back(double(timer.nsecsElapsed()) / 1e3);
    }
    const double tillMedian = Median(tillUs);
    const double rawMedian = Median(rawUs);
    state.counters["till_p50_us"] = tillMedian;
    state.counters["raw_p50_us"] = rawMedian;
    state.counters["ratio_p50"] = tillMedian / rawMedian;
}
BENCHMARK(BM_TillAgainstRawInTurn)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("ZENTORIA_HOME", home.path().toUtf8());
    QCoreApplication app(argc, argv);
    const QString connection = "Provider=SQLite;Data Source=" + DatabaseFile();
    IniWrite(QDir(home.path()).filePath("Zentoria.ini"), "SETTINGS", "KASANO", "1");
    QDir(home.path()).mkdir("ASKI");
    db::SetSqliteDefinitionDir(BranchDbDefinitionDir);
    TdmdPrj dataModule;
    dataModule.connDB.setConnectionString(connection);
    SetTillSession(dataModule.connDB);
    dataModule.connDB.open();
    return RunBenchmarksWith(dataModule, argc, argv);
}
