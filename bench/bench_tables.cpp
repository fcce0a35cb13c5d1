// The table plan of a large restaurant, 200 tables in 5 sections with 120 open bills of two
// lines each: the plan window from its creation to its first shown page, and one tick of its
// 10-second refresh, next to the raw sqlite3 API reading the same rows (sections, tables,
// reservations, open bills with their kitchen state, free tables) with statements prepared
// once. Target: the plan opens in 50 ms or less.

#include "BenchMain.h"
#include "tables/forms/untMasa.h"

#include "core/data/untDataModule.h"
#include "core/data/untKasiyer.h"
#include "platform/IniFile.h"
#include "platform/db/DbCall.h"

#include <QApplication>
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

// This is the same database file that main opens for the till and that BM_RawSqliteReads opens
// read-only.
QString DatabaseFile() { return QDir(qEnvironmentVariable("ZENTORIA_HOME")).filePath("bench.db"); }

// Sections 1 to 5 get 40 tables each, 200 in all, with id b * 100 + m and buttons laid out eight
// to a row. For example, section 3, table 12 gets id 312, top 12 / 8 * 90 = 90 and left 12 % 8 *
// 120 = 480. All rows go in one transaction.
void Fill(db::TDbConnection& Db)
{
    db::TTransaction tx(Db);
    for (int b = 1; b <= 5; ++b) {
        Db.execute(
            QStringLiteral("INSERT INTO TBL_ADISYON_BOLUM (ID, BOLUMADI, SIRANO) VALUES (%1, 'BÖLÜM %1', %1)").arg(b));
        for (int m = 0; m < 40; ++m) {
            const int id = b * 100 + m;
            Db.execute(QStringLiteral("INSERT INTO TBL_ADISYON_MASA (ID, BOLUMID, MASANO, MASAADI, BUTTONNAME, "
                                      "BUTTONTOP, BUTTONLEFT, BUTTONWIDTH, BUTTONHEIGHT) VALUES (%1, %2, %1, "
                                      "'MASA %1', 'btnMasa%1', %3, %4, 120, 90)")
                           .arg(id)
                           .arg(b)
                           .arg(m / 8 * 90)
                           .arg(m % 8 * 120));
        }
    }
    for (int a = 0; a < 120; ++a) {
        // Bill a goes to table (a % 5 + 1) * 100 + a / 5; for example, a = 7 gives table 301. Each
        // section gets 24 bills, on its tables 0 to 23, which leaves 80 free tables.
        const int masa = (a % 5 + 1) * 100 + a / 5;
        Db.execute(QStringLiteral("INSERT INTO TBL_ADISYON_MAIN (ID, BELGEKODU, BELGETIPI, TARIH, MASAID, MASAADI, "
                                  "KISISAYISI, TUTAR, KASIYERADI) VALUES (%1, '%1', 9, GETDATE(), %2, 'MASA %2', 2, "
                                  "240, 'GARSON')")
                       .arg(a + 1)
                       .arg(masa));
        // Two lines per bill. DURUM takes the line number (1 or 2), so each bill's lines carry two
        // different DURUM values.
        for (int s = 1; s <= 2; ++s)
            Db.execute(QStringLiteral("INSERT INTO TBL_ADISYON_DETAY (ADISYONID, SATIRNO, STOKADI, MIKTAR, FIYAT, "
                                      "TUTAR, DURUM, SONDURUMZAMANI) VALUES (%1, %2, 'YEMEK', 1, 120, 120, %2, "
                                      "GETDATE())")
                           .arg(a + 1)
                           .arg(s));
    }
    // Until this commit, none of the rows are visible to the separate read-only connection.
    tx.commit();
}

// The plan reads the globals dmdPrj and AktifKasiyer, so main must set both before any benchmark
// runs.
TMasaPlanBaglami Baglam()
{
    TMasaPlanBaglami baglam;
    baglam.Connection = &dmdPrj->connDB;
    baglam.Kasiyer = AktifKasiyer;
    return baglam;
}

// Each iteration builds and shows a new plan. It fails unless all 120 open bills from Fill were
// read.
void BM_PlanOpens(benchmark::State& state)
{
    for (auto _ : state) {
        TfrmMasa plan(Baglam());
        plan.show();
        QApplication::processEvents();
        if (plan.Plan().AcikAdisyonlar().size() != 120)
            throw std::runtime_error("the open bills were not all read");
    }
}
BENCHMARK(BM_PlanOpens)->Unit(benchmark::kMillisecond);

void BM_PlanRefreshTick(benchmark::State& state)
{
    // The plan is built and shown once, untimed. Each iteration then calls the refresh slot
    // directly instead of waiting 10 seconds for its timer.
    TfrmMasa plan(Baglam());
    plan.show();
    for (auto _ : state) {
        plan.tmrRefreshTimer();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_PlanRefreshTick)->Unit(benchmark::kMillisecond);

void BM_RawSqliteReads(benchmark::State& state)
{
    // A connection of its own, read-only, over the file Fill has already committed to.
    const rawsqlite::Connection connection
        = rawsqlite::Open(QFile::encodeName(DatabaseFile()).constData(), SQLITE_OPEN_READONLY);
    sqlite3* raw = connection.get();
    rawsqlite::CollateTrciAsBytes(raw);
    // All five statements are prepared once, outside the timed loop, and reused on every
    // iteration.
    const rawsqlite::Statement bolum
        = rawsqlite::Prepare(raw, "SELECT ID, BOLUMADI, RESIM FROM TBL_ADISYON_BOLUM ORDER BY SIRANO, ID");
    const rawsqlite::Statement masa
        = rawsqlite::Prepare(raw, "SELECT * FROM TBL_ADISYON_MASA WHERE BOLUMID = ? ORDER BY ID");
    const rawsqlite::Statement rezervasyon
        = rawsqlite::Prepare(raw,
                             "SELECT MASAID, MUSTERIADI, TELEFON FROM TBL_ADISYON_REZERVASYON WHERE "
                             "DURUM = 0 AND BASLANGICTARIHI <= datetime('now')");
    const rawsqlite::Statement acik
        = rawsqlite::Prepare(raw,
                             "SELECT M.BUTTONNAME, A.*, V.DURUM, V.SONDURUMTARIHI FROM TBL_ADISYON_MAIN A "
                             "JOIN V_ADISYON_DURUM V ON V.ADISYONID = A.ID LEFT JOIN TBL_ADISYON_MASA M ON "
                             "M.ID = A.MASAID WHERE A.BELGETIPI = 9 AND A.ISIPTAL = 0 AND A.FISID IS NULL "
                             "ORDER BY A.ID");
    const rawsqlite::Statement bos
        = rawsqlite::Prepare(raw,
                             "SELECT B.BOLUMADI, M.MASAADI, M.BUTTONNAME FROM TBL_ADISYON_MASA M JOIN "
                             "TBL_ADISYON_BOLUM B ON B.ID = M.BOLUMID WHERE NOT EXISTS (SELECT 1 FROM "
                             "TBL_ADISYON_MAIN A WHERE A.MASAID = M.ID AND A.ISIPTAL = 0 AND A.FISID IS NULL)");
    for (auto _ : state) {
        rawsqlite::ReadAll(bolum.get());
        // The table query is rebound for each of the five section ids Fill created.
        for (int b = 1; b <= 5; ++b) {
            sqlite3_bind_int(masa.get(), 1, b);
            rawsqlite::ReadAll(masa.get());
        }
        rawsqlite::ReadAll(rezervasyon.get());
        // The open-bill query must return the 120 rows the plan check expects too, so both sides
        // are read against the same data.
        if (rawsqlite::ReadAll(acik.get()) != 120)
            throw std::runtime_error("the open bills were not all read");
        rawsqlite::ReadAll(bos.get());
    }
}
BENCHMARK(BM_RawSqliteReads)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("ZENTORIA_HOME", home.path().toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    IniWrite(QDir(home.path()).filePath("Zentoria.ini"), "SETTINGS", "KASANO", "1");
    db::SetSqliteDefinitionDir(BranchDbDefinitionDir);
    TdmdPrj dataModule;
    dataModule.connDB.setConnectionString("Provider=SQLite;Data Source=" + DatabaseFile());
    SetTillSession(dataModule.connDB);
    dataModule.connDB.open();
    dmdPrj = &dataModule;
    AktifKasiyer = TKasiyer {"1", "1234", "1", "KASIYER", "A", true};
    // Filled once, before any benchmark runs; no benchmark adds or changes rows, so every run
    // reads the same 200 tables and 120 bills.
    Fill(dataModule.connDB);
    return RunBenchmarksWith(dataModule, argc, argv);
}
