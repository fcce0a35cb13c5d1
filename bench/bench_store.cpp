// Storing a receipt of 20 and of 200 lines with its payment and screen lines in one durable
// transaction of the branch database (WAL, the engine's default FULL sync), through ReceiptStore
// and the stored procedures, next to the raw sqlite3 API writing the same rows in one transaction
// with statements prepared once. Targets: 20 lines within 1.5 times the raw cost, 200 lines
// within twice.

#include "sales/model/ReceiptStore.h"
#include "sales/model/untFis.h"

#include "core/data/untDataModule.h"
#include "platform/IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "RawSqlite.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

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

void BM_ReceiptStore(benchmark::State& state)
{
    TFis fis;
    FillReceipt(fis, int(state.range(0)));
    TReceiptStoreInput input;
    input.Lines = ScreenLines(fis);
    input.KasiyerKodu = "1";
    input.KasiyerAdi = "KASIYER";
    for (auto _ : state) {
        ReceiptStore store(fis, input, {});
        if (store.SaveFis().FisID <= 0)
            throw std::runtime_error("the receipt was not stored");
    }
}
BENCHMARK(BM_ReceiptStore)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

void Step(sqlite3_stmt* statement)
{
    if (sqlite3_step(statement) != SQLITE_DONE)
        throw std::runtime_error("raw insert failed");
    sqlite3_reset(statement);
}

void Exec(sqlite3* db, const char* sql)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
}

void BM_RawSqliteTransaction(benchmark::State& state)
{
    sqlite3* raw = nullptr;
    sqlite3_open_v2(QFile::encodeName(DatabaseFile()).constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)> connection(raw, sqlite3_close_v2);
    Exec(raw, "PRAGMA foreign_keys = ON");
    sqlite3_create_collation_v2(raw, "TRCI", SQLITE_UTF8, nullptr, CompareBytes, nullptr);
    const RawStatement header = Prepare(raw,
                                        "INSERT INTO TBL_POS_FIS_MAIN (KASANO, BELGEKODU, TARIH, TIP, TUTAR, "
                                        "KASIYERKODU, KASIYERADI, ODENDI) VALUES (1, '000001', ?, 0, ?, '1', "
                                        "'KASIYER', 1)");
    const RawStatement line = Prepare(raw,
                                      "INSERT INTO TBL_POS_FIS_DETAY (FISID, SATIRNO, TIP, PLUNO, BARKOD, STOKADI, "
                                      "KDV, DEPARTMAN, MIKTAR, PORSIYON, BIRIM, FIYAT, TUTAR, KASIYERKODU, "
                                      "KASIYERADI, BARKODTYPE) VALUES (?, ?, 'SAT', ?, ?, ?, 10, 1, ?, 1, 'ADET', "
                                      "?, ?, '1', 'KASIYER', 0)");
    const RawStatement payment = Prepare(raw,
                                         "INSERT INTO TBL_POS_FIS_ODEME (FISID, KREDINO, KREDITIPI, TUTAR) "
                                         "VALUES (?, 0, 'NAKİT', ?)");
    const RawStatement log = Prepare(raw,
                                     "INSERT INTO TBL_POS_FIS_LOG (FISID, SIRANO, TIP, ACIKLAMA) VALUES (?, ?, "
                                     "'SAT', 'URUN                    1 X 12,50')");
    const int lineCount = int(state.range(0));
    for (auto _ : state) {
        Exec(raw, "BEGIN IMMEDIATE");
        sqlite3_bind_text(header.get(), 1, "2025-01-02 10:00:00.000", -1, SQLITE_STATIC);
        sqlite3_bind_double(header.get(), 2, 400.0);
        Step(header.get());
        const sqlite3_int64 id = sqlite3_last_insert_rowid(raw);
        for (int i = 0; i < lineCount; ++i) {
            const QByteArray barkod = QByteArray::number(1000 + i);
            sqlite3_bind_int64(line.get(), 1, id);
            sqlite3_bind_int(line.get(), 2, i);
            sqlite3_bind_int(line.get(), 3, 1000 + i);
            sqlite3_bind_text(line.get(), 4, barkod.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(line.get(), 5, "URUN", -1, SQLITE_STATIC);
            sqlite3_bind_double(line.get(), 6, 1 + i % 3);
            sqlite3_bind_double(line.get(), 7, 12.5);
            sqlite3_bind_double(line.get(), 8, 12.5 * (1 + i % 3));
            Step(line.get());
        }
        sqlite3_bind_int64(payment.get(), 1, id);
        sqlite3_bind_double(payment.get(), 2, -400.0);
        Step(payment.get());
        for (int i = 0; i <= lineCount; ++i) {
            sqlite3_bind_int64(log.get(), 1, id);
            sqlite3_bind_int(log.get(), 2, i);
            Step(log.get());
        }
        Exec(raw, "COMMIT");
    }
}
BENCHMARK(BM_RawSqliteTransaction)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("ZENTORIA_HOME", home.path().toUtf8());
    QCoreApplication app(argc, argv);
    const QString connection = "Provider=SQLite;Data Source=" + DatabaseFile();
    IniWrite(QDir(home.path()).filePath("Zentoria.ini"), "SETTINGS", "KASANO", "1");
    db::SetSqliteDefinitionDir(BranchDbDefinitionDir);
    TdmdPrj dataModule;
    dataModule.connDB.setConnectionString(connection);
    SetTillSession(dataModule.connDB);
    dataModule.connDB.open();
    dmdPrj = &dataModule;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    dmdPrj = nullptr;
    return 0;
}
