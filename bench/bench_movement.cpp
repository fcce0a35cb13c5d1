// The day's four movement files of a till for a day of 5,000 paid receipts (3 sold lines, one
// void in ten receipts and a payment each), written through the demo procedures, the data
// layer and the file writer, next to the raw sqlite3 API reading the same rows with the same
// statements and QFile writing the same bytes in the same run. Target: within twice the raw
// cost. Beside it the single-day refresh after one more receipt, where a kind whose lines did
// not change is left untouched.

#include "BenchMain.h"
#include "RawSqlite.h"
#include "ShippedProcedures.h"

#include "headoffice/model/HareketDosyalari.h"

#include "core/data/untDataModule.h"
#include "platform/IniFile.h"
#include "platform/TurkishLocale.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <stdexcept>

namespace {

using rawsqlite::BindText;
using rawsqlite::ProcedureBody;

// The day of every receipt that Gunluk writes.
const QDate Gun(2025, 11, 14);
// Index by index the two tables match: the kind bound as @TIP and the prefix of its file, so kind
// 0 on till 1 goes to "Hr141125.001".
const char* const Turler[] = {"HR", "HD", "HI", "TO"};
const char* const Onekler[] = {"Hr", "Hd", "Hi", "To"};

QString Home() { return qEnvironmentVariable("ZENTORIA_HOME"); }
QString DatabaseFile() { return QDir(Home()).filePath("bench.db"); }
QString HareketDir() { return QDir(Home()).filePath("HAREKET"); }

// A day of receipts of till 1, the lines and payments made by the database itself.
const char* const Gunluk = R"(
WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 5000)
INSERT INTO TBL_POS_FIS_MAIN (ID, KASANO, BELGEKODU, TARIH, TIP, TUTAR, KASIYERKODU, ODENDI)
SELECT I, 1, printf('F%06d', I), printf('2025-11-14 %02d:%02d:%02d.000', 8 + I / 400, (I / 7) % 60, I % 60),
       0, 37.5, '01', 1 FROM N;
WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 15000)
INSERT INTO TBL_POS_FIS_DETAY (FISID, SATIRNO, TIP, BARKOD, STOKADI, MIKTAR, TUTAR)
SELECT (I + 2) / 3, (I - 1) % 3 + 1, 'SAT', printf('869%06d', I % 997), 'Ürün ' || (I % 997), 1 + I % 3, 12.5 FROM N;
WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 500)
INSERT INTO TBL_POS_FIS_DETAY (FISID, SATIRNO, TIP, BARKOD, STOKADI, MIKTAR, TUTAR)
SELECT I * 10, 4, 'IPT', '869000001', 'Ürün 1', -1, -12.5 FROM N;
INSERT INTO TBL_POS_FIS_ODEME (FISID, KREDINO, KREDITIPI, TUTAR) SELECT ID, 0, 'NAKİT', -37.5 FROM TBL_POS_FIS_MAIN;
)";

// Removes the whole folder, so each timed run writes every file anew; the raw side makes the
// folder again with mkpath.
void ClearFiles() { QDir(HareketDir()).removeRecursively(); }

// The program's own path: one call writes the day's files for every till and fails the benchmark
// when it returns false.
void BM_HareketDosyasi(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        ClearFiles();
        state.ResumeTiming();
        if (!CreateHareketDosyasi(Gun))
            throw std::runtime_error("the movement files were not written");
    }
}
BENCHMARK(BM_HareketDosyasi)->Unit(benchmark::kMillisecond);

using rawsqlite::Statement;

// Each row becomes its columns joined by tabs and ended with CRLF, one more CRLF closes the file,
// and the text is encoded as Windows-1254; if encoding fails the file gets no bytes. The reset
// lets the caller bind the next kind.
QByteArray RawRows(sqlite3_stmt* statement)
{
    QString text;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            if (column > 0)
                text += u'\t';
            text += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
        }
        text += QStringLiteral("\r\n");
    }
    sqlite3_reset(statement);
    return EncodeWindows1254(text + QStringLiteral("\r\n")).value_or(QByteArray());
}

void BM_RawSqliteAndQFile(benchmark::State& state)
{
    // Opens the same database file the data module holds open.
    const rawsqlite::Connection connection = rawsqlite::Open(QFile::encodeName(DatabaseFile()).constData());
    sqlite3* raw = connection.get();
    rawsqlite::CollateTrciAsBytes(raw);
    // The procedures' own bodies, prepared once outside the loop, so both sides run the same SQL.
    const Statement kasalar = rawsqlite::Prepare(raw, ProcedureBody("SP_POS_HAREKET_KASA_LIST").constData());
    const Statement satirlar = rawsqlite::Prepare(raw, ProcedureBody("SP_POS_HAREKET_LIST").constData());
    // The day as a Turkish-format date, the text bound to @TARIH in both statements.
    const QByteArray tarih = FormatDateTr(Gun).toUtf8();
    for (auto _ : state) {
        state.PauseTiming();
        ClearFiles();
        state.ResumeTiming();
        QDir().mkpath(HareketDir());
        BindText(kasalar.get(), "@TARIH", tarih);
        sqlite3_bind_int(kasalar.get(), sqlite3_bind_parameter_index(kasalar.get(), "@KASANO"), 1);
        // Each till the list returns gets four files, one for each kind.
        while (sqlite3_step(kasalar.get()) == SQLITE_ROW) {
            const int kasaNo = sqlite3_column_int(kasalar.get(), 0);
            for (int tur = 0; tur < 4; ++tur) {
                sqlite3_bind_int(satirlar.get(), sqlite3_bind_parameter_index(satirlar.get(), "@KASANO"), kasaNo);
                BindText(satirlar.get(), "@TARIH", tarih);
                BindText(satirlar.get(), "@TIP", Turler[tur]);
                const QByteArray bytes = RawRows(satirlar.get());
                QFile file(
                    QDir(HareketDir())
                        .filePath(QStringLiteral("%1%2.%3")
                                      .arg(QString::fromLatin1(Onekler[tur]), Gun.toString(QStringLiteral("ddMMyy")))
                                      .arg(kasaNo, 3, 10, QLatin1Char('0'))));
                // Truncate replaces a file from a former run; a short write or a failed open
                // throws.
                if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
                    throw std::runtime_error("raw write failed");
            }
        }
        // Reset so the next run steps the till list from its first row.
        sqlite3_reset(kasalar.get());
    }
}
BENCHMARK(BM_RawSqliteAndQFile)->Unit(benchmark::kMillisecond);

// One more receipt of one sold line and its payment, then the day's files again.
void BM_RefreshAfterOneMoreReceipt(benchmark::State& state)
{
    // One full write before the loop, so every timed run is a refresh over files that already
    // exist.
    CreateHareketDosyasi(Gun);
    for (auto _ : state) {
        state.PauseTiming();
        // Not timed: last_insert_rowid() gives the new receipt's id to its line, and MAX(ID) finds
        // the same receipt for the payment. Each run adds one more receipt, so the day grows by
        // one each time.
        dmdPrj->connDB.executeScript(
            QStringLiteral("INSERT INTO TBL_POS_FIS_MAIN (KASANO, BELGEKODU, TARIH, TIP, TUTAR, ODENDI) "
                           "VALUES (1, 'EK', '2025-11-14 20:00:00.000', 0, 12.5, 1);"
                           "INSERT INTO TBL_POS_FIS_DETAY (FISID, SATIRNO, TIP, BARKOD, STOKADI, MIKTAR, TUTAR) "
                           "VALUES (last_insert_rowid(), 1, 'SAT', '869', 'Çay', 1, 12.5);"
                           "INSERT INTO TBL_POS_FIS_ODEME (FISID, KREDINO, KREDITIPI, TUTAR) "
                           "SELECT MAX(ID), 0, 'NAKİT', -12.5 FROM TBL_POS_FIS_MAIN;"));
        state.ResumeTiming();
        if (!CreateHareketDosyasi(Gun))
            throw std::runtime_error("the movement files were not refreshed");
    }
}
BENCHMARK(BM_RefreshAfterOneMoreReceipt)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // ZENTORIA_HOME is set before anything resolves Home(), which every file path here goes
    // through.
    QTemporaryDir home;
    qputenv("ZENTORIA_HOME", home.path().toUtf8());
    QCoreApplication app(argc, argv);
    IniWrite(QDir(home.path()).filePath("Zentoria.ini"), "SETTINGS", "KASANO", "1");
    db::SetSqliteDefinitionDir(BranchDbDefinitionDir);
    TdmdPrj dataModule;
    dataModule.connDB.setConnectionString("Provider=SQLite;Data Source=" + DatabaseFile());
    dataModule.connDB.open();
    dataModule.connDB.executeScript(QString::fromUtf8(Gunluk));
    return RunBenchmarksWith(dataModule, argc, argv);
}
