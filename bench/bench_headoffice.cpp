// The head-office product import: 100,000 products with their group and unit listed from the
// SQLite head office and written into an empty branch database through the import run (one
// procedure call per row, one transaction), next to the raw sqlite3 API writing the same
// product, barcode and price rows, the group and the unit in one transaction with statements
// prepared once. Target: the import within three times the raw cost. The counter "progress"
// is the number of progress lines the import showed per run (one per row and step).

#include "BenchMain.h"
#include "headoffice/model/HeadOfficeListing.h"
#include "headoffice/model/ImportRun.h"

#include "core/data/untDataModule.h"
#include "platform/IniFile.h"
#include "platform/db/SqliteFunctions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "RawSqlite.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <stdexcept>

namespace {

// The number of products the head office is filled with and the raw side writes; Listed() throws
// unless the listing returns exactly this many rows in "dsUrunNew".
constexpr int Products = 100000;

// Resolves a name inside the folder that ZENTORIA_HOME points at, which main sets to its temporary
// folder before anything here reads it.
QString HomeFile(const QString& Name) { return QDir(qEnvironmentVariable("ZENTORIA_HOME")).filePath(Name); }

// A transfer view with no widgets: it counts the progress lines and answers every confirmation
// yes, and any warning, error or plain message becomes an exception, so an import that would stop
// to show something fails the benchmark instead of passing silently.
class CountingView : public headoffice::ITransferView {
public:
    void AddLog(const QString&) override { }
    void ClearLog() override { }
    // Only non-empty texts count, so clearing the progress line adds nothing.
    void SetProgress(const QString& Text) override { progress += Text.isEmpty() ? 0 : 1; }
    void ServeEvents() override { }
    void ShowWarning(const QString& Text) override { throw std::runtime_error(Text.toStdString()); }
    void ShowError(const QString& Text) override { throw std::runtime_error(Text.toStdString()); }
    void ShowPlain(const QString& Text) override { throw std::runtime_error(Text.toStdString()); }
    bool Confirm(const QString&) override { return true; }
    void SetControlsEnabled(bool) override { }

    long progress = 0;
};

// An empty branch database for each run: a copy of the one made at start.
void FreshBranch()
{
    // The connection is closed first so the database and its log files can be removed; removing
    // the -wal and -shm files as well keeps a log of the last run from being applied to the fresh
    // copy.
    dmdPrj->connDB.close();
    QFile::remove(HomeFile("branch.db"));
    QFile::remove(HomeFile("branch.db-wal"));
    QFile::remove(HomeFile("branch.db-shm"));
    // empty.db is made once in main; each run starts from a byte copy of it.
    if (!QFile::copy(HomeFile("empty.db"), HomeFile("branch.db")))
        throw std::runtime_error("the empty branch database could not be copied");
}

// Lists the head office once per process and keeps the lists in statics, so both import runs use
// the same listed rows and the listing stays outside the timed loop.
headoffice::THeadOfficeLists& Listed()
{
    static headoffice::THeadOfficeLists lists;
    static bool listed = false;
    if (!listed) {
        CountingView view;
        // The 2025 window takes in the rows MakeHeadOffice stamps with a change date of
        // 2025-03-20.
        headoffice::THeadOfficeListing(dmdPrj->connDB, dmdPrj->ConnMrk, lists, view)
            .List(0, QDateTime(QDate(2025, 1, 1), QTime(0, 0)), QDateTime(QDate(2025, 12, 31), QTime(0, 0)));
        if (lists.set("dsUrunNew").count() != Products)
            throw std::runtime_error("the head office listed " + std::to_string(lists.set("dsUrunNew").count()));
        listed = true;
    }
    return lists;
}

void BM_HeadOfficeProductImport(benchmark::State& state)
{
    // Called before the loop, so a first call that lists the whole head office is not timed.
    headoffice::THeadOfficeLists& lists = Listed();
    CountingView view;
    for (auto _ : state) {
        // The fresh copy and opening the connection are not timed, as the raw side's copy is not
        // either.
        state.PauseTiming();
        FreshBranch();
        dmdPrj->connDB.open();
        state.ResumeTiming();
        // The same 2025 window as the listing; the import must commit its whole transaction.
        const headoffice::TImportOutcome outcome = headoffice::TImportRun(dmdPrj->connDB, dmdPrj->ConnMrk, lists, view)
                                                       .Run(0,
                                                            {QDateTime(QDate(2025, 1, 1), QTime(0, 0)),
                                                             QDateTime(QDate(2025, 12, 31), QTime(0, 0)), false, true});
        // Any outcome other than Committed throws, ending the benchmark run.
        if (outcome != headoffice::TImportOutcome::Committed)
            throw std::runtime_error("the import did not commit");
    }
    // The count is kept across runs and divided by them: two runs that showed 600,000 lines in all
    // report 300,000.
    state.counters["progress"] = benchmark::Counter(double(view.progress) / double(state.iterations()));
}
BENCHMARK(BM_HeadOfficeProductImport)->Iterations(2)->Unit(benchmark::kMillisecond);

using rawsqlite::Exec;
using rawsqlite::Prepare;
using rawsqlite::Statement;
using rawsqlite::Step;

// Opening the connection is inside the timed part here; the statements are made after it and so
// are destroyed before it at the end of each run.
void BM_RawSqliteProductInserts(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        FreshBranch();
        state.ResumeTiming();
        const rawsqlite::Connection connection = rawsqlite::Open(QFile::encodeName(HomeFile("branch.db")).constData());
        sqlite3* raw = connection.get();
        db::RegisterSqliteFunctions(raw);
        Exec(raw, "PRAGMA foreign_keys = ON");
        // IMMEDIATE takes the write lock at once; every row of the run goes into this one
        // transaction.
        Exec(raw, "BEGIN IMMEDIATE");
        // Group 1 and the unit ADET go in first, as the products refer to them with foreign keys
        // on.
        Exec(raw, "INSERT INTO TBL_STOK_GRUP (GRUPNO, GRUPADI) VALUES (1, 'İÇECEK')");
        Exec(raw, "INSERT INTO TBL_BIRIM (BIRIM) VALUES ('ADET')");
        const Statement product = Prepare(raw,
                                          "INSERT INTO TBL_STOK_MAIN (STOKKODU, STOKADI, GRUPID, BIRIM1, PLUNO, "
                                          "PERAKENDEKDV) VALUES (?, ?, 1, 'ADET', ?, 10)");
        const Statement barcode = Prepare(raw, "INSERT INTO TBL_STOK_BARKOD (STOKID, BARKOD) VALUES (?, ?)");
        const Statement price = Prepare(raw, "INSERT INTO TBL_STOK_FIYAT (STOKID, FIYATTIPID, FIYAT) VALUES (?, 2, ?)");
        // For i = 42 the rows are code P000042, name ÜRÜN 42, barcode 86900000042 and price 42.5;
        // the barcode and the price take the product's new row id.
        for (int i = 1; i <= Products; ++i) {
            const QByteArray code = "P" + QByteArray::number(i).rightJustified(6, '0');
            const QByteArray name = "ÜRÜN " + QByteArray::number(i);
            const QByteArray barkod = "869" + QByteArray::number(i).rightJustified(8, '0');
            // SQLITE_TRANSIENT makes SQLite copy the text, as the byte arrays end with this pass
            // of the loop; -1 makes it read up to the terminating zero.
            sqlite3_bind_text(product.get(), 1, code.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(product.get(), 2, name.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(product.get(), 3, i);
            Step(product.get());
            const sqlite3_int64 id = sqlite3_last_insert_rowid(raw);
            sqlite3_bind_int64(barcode.get(), 1, id);
            sqlite3_bind_text(barcode.get(), 2, barkod.constData(), -1, SQLITE_TRANSIENT);
            Step(barcode.get());
            sqlite3_bind_int64(price.get(), 1, id);
            sqlite3_bind_double(price.get(), 2, i + 0.5);
            Step(price.get());
        }
        Exec(raw, "COMMIT");
    }
}
BENCHMARK(BM_RawSqliteProductInserts)->Iterations(2)->Unit(benchmark::kMillisecond);

// Points the settings file at a SQLite head office beside the branch and fills it in one
// transaction with the group, the unit and Products products, each with its barcode in the product
// row and its counter price keyed by product code.
void MakeHeadOffice()
{
    const QString ini = HomeFile("Zentoria.ini");
    IniWrite(ini, "SETTINGS", "CONNSTRMRK",
             "Provider=SQLite;Data Source=" + HomeFile("merkez.db") + ";Definitions=headoffice");
    IniWrite(ini, "SETTINGS", "SUBEID", "1");
    IniWrite(ini, "SETTINGS", "SATISFIYATTIPID", "2");
    // The connection string is read back from the settings file just written, so it is the one the
    // settings hold.
    dmdPrj->ConnMrk.setConnectionString(IniRead(ini, "SETTINGS", "CONNSTRMRK"));
    dmdPrj->ConnMrk.open();
    dmdPrj->ConnMrk.executeScript(
        QStringLiteral(
            "BEGIN;"
            "INSERT INTO TBL_STOK_GRUP (GRUPNO, GRUPADI, CHANGEDATE) VALUES (1, 'İÇECEK', '2025-03-20 10:00:00.000');"
            "INSERT INTO TBL_BIRIM (BIRIM, CHANGEDATE) VALUES ('ADET', '2025-03-20 10:00:00.000');"
            "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < %1) "
            "INSERT INTO TBL_STOK_MAIN (STOKKODU, BARKOD, STOKADI, BIRIM, GRUPNO, PLUNO, PERAKENDEKDV, CHANGEDATE) "
            "SELECT printf('P%06d', I), printf('869%08d', I), 'ÜRÜN ' || I, 'ADET', 1, I, 10, "
            "'2025-03-20 10:00:00.000' FROM N;"
            "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < %1) "
            "INSERT INTO TBL_STOK_FIYAT (STOKKODU, FIYATTIPID, FIYAT) SELECT printf('P%06d', I), 2, I + 0.5 FROM N;"
            "COMMIT;")
            .arg(Products));
}

}  // namespace

int main(int argc, char** argv)
{
    // The home folder and ZENTORIA_HOME come first, as HomeFile and the settings file depend on
    // them.
    QTemporaryDir home;
    qputenv("ZENTORIA_HOME", home.path().toUtf8());
    QCoreApplication app(argc, argv);
    IniWrite(HomeFile("Zentoria.ini"), "SETTINGS", "KASANO", "1");
    db::SetSqliteDefinitionDir(BranchDbDefinitionDir);
    TdmdPrj dataModule;
    dmdPrj = &dataModule;
    // Opening and closing the data module's connection on empty.db makes that file; the connection
    // then moves to branch.db, which FreshBranch fills with a copy.
    dataModule.connDB.setConnectionString("Provider=SQLite;Data Source=" + HomeFile("empty.db"));
    dataModule.connDB.open();
    dataModule.connDB.close();
    dataModule.connDB.setConnectionString("Provider=SQLite;Data Source=" + HomeFile("branch.db"));
    FreshBranch();
    dataModule.connDB.open();
    MakeHeadOffice();
    return RunBenchmarksWith(dataModule, argc, argv);
}
