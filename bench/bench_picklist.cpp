// What the product pick list costs over a branch with 100,000 products: opening the list (its
// first 50 rows), a search by name, and a search that lists every product, each next to the
// same procedure body run on the raw sqlite3 API with the same parameters and every column read.
// The difference is what the data layer, the model and the grid add.
#include "core/data/untDataModule.h"
#include "core/lists/untlstStok.h"
#include "platform/db/ProcedureCatalog.h"
#include "platform/db/SqliteFunctions.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <stdexcept>

namespace {

// 100,000 products named from Turkish dish words, each with a barcode and a counter price.
const char* const Products = R"(
INSERT INTO TBL_STOK_GRUP (ID, GRUPNO, GRUPADI) VALUES
    (1, 1, 'Sıcak İçecekler'), (2, 2, 'Soğuk İçecekler'), (3, 3, 'Kahvaltı'), (4, 4, 'Çorbalar'),
    (5, 5, 'Ana Yemekler'), (6, 6, 'Tatlılar'), (7, 7, 'Şarküteri'), (8, 8, 'Ekmek ve Börek');
CREATE TEMP TABLE W1 (I INTEGER PRIMARY KEY, W TEXT);
CREATE TEMP TABLE W2 (I INTEGER PRIMARY KEY, W TEXT);
INSERT INTO W1 (I, W) VALUES (0, 'Adana'), (1, 'Urfa'), (2, 'İskender'), (3, 'Şiş'), (4, 'Kuzu'),
    (5, 'Tavuk'), (6, 'Dana'), (7, 'Izgara'), (8, 'Fırın'), (9, 'Güveç'), (10, 'Çıtır'), (11, 'Közlenmiş'),
    (12, 'Ispanaklı'), (13, 'Peynirli'), (14, 'Kaşarlı'), (15, 'Sucuklu'), (16, 'Etli'), (17, 'Kıymalı'),
    (18, 'Mantarlı'), (19, 'Acılı'), (20, 'Ev Yapımı'), (21, 'Bahçe'), (22, 'Yoğurtlu'), (23, 'Ballı'),
    (24, 'Fıstıklı');
INSERT INTO W2 (I, W) VALUES (0, 'Kebap'), (1, 'Köfte'), (2, 'Pide'), (3, 'Börek'), (4, 'Dürüm'),
    (5, 'Salata'), (6, 'Çorba'), (7, 'Tost'), (8, 'Gözleme'), (9, 'Lahmacun'), (10, 'Pilav'),
    (11, 'Makarna'), (12, 'Omlet'), (13, 'Tatlı'), (14, 'Baklava'), (15, 'Şerbet');
WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 100000)
INSERT INTO TBL_STOK_MAIN (ID, STOKKODU, STOKADI, GRUPID, BIRIM1, PERAKENDEKDV, PLUNO, TARTILI)
SELECT I, 'STK' || printf('%06d', I),
       (SELECT W FROM W1 WHERE W1.I = N.I % 25) || ' ' || (SELECT W FROM W2 WHERE W2.I = (N.I / 25) % 16)
           || ' No ' || (N.I / 400),
       1 + I % 8, 'ADET', 10, I, CASE WHEN I % 20 = 0 THEN 'E' ELSE 'H' END
  FROM N;
INSERT INTO TBL_STOK_BARKOD (STOKID, BARKOD, BIRIM, MIKTAR) SELECT ID, '869' || printf('%010d', ID), 'ADET', 1 FROM TBL_STOK_MAIN;
INSERT INTO TBL_STOK_FIYAT (STOKID, FIYATTIPID, FIYAT) SELECT ID, 2, 10 + (ID % 500) * 1.25 FROM TBL_STOK_MAIN;
)";

// A branch database with the shipped schema and the products, and the data module on it.
class BenchBranch {
public:
    BenchBranch()
    {
        if (!m_dir.isValid())
            throw std::runtime_error("benchmark folder could not be made");
        qputenv("ZENTORIA_HOME", m_dir.path().toUtf8());
        db::SetSqliteDefinitionDir(QString::fromLatin1(BranchDbDefinitionDir));
        m_file = QDir(m_dir.path()).filePath(QStringLiteral("branch.db"));
        m_module.connDB.setConnectionString(QStringLiteral("Provider=SQLite;Data Source=") + m_file);
        m_module.connDB.open();
        m_module.connDB.executeScript(QString::fromUtf8(Products));
        dmdPrj = &m_module;
    }
    ~BenchBranch() { dmdPrj = nullptr; }

    const QString& file() const { return m_file; }

private:
    QTemporaryDir m_dir;
    QString m_file;
    TdmdPrj m_module;
};

BenchBranch* Branch = nullptr;

// The body of the product list's procedure on a raw connection with the same SQL functions.
class RawQuery {
public:
    RawQuery()
    {
        if (sqlite3_open_v2(QFile::encodeName(Branch->file()).constData(), &m_db, SQLITE_OPEN_READONLY, nullptr)
            != SQLITE_OK)
            throw std::runtime_error("raw connection failed");
        db::RegisterSqliteFunctions(m_db);
        const QByteArray body
            = db::CurrentProcedureCatalog()->find(QStringLiteral("SP_STOK_MAIN_BROWSE"))->statements.at(0);
        if (sqlite3_prepare_v2(m_db, body.constData(), int(body.size()), &m_statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(m_db));
    }
    ~RawQuery()
    {
        sqlite3_finalize(m_statement);
        sqlite3_close_v2(m_db);
    }
    RawQuery(const RawQuery&) = delete;
    RawQuery& operator=(const RawQuery&) = delete;

    // Runs with @STOKADI (NULL when empty) and @RECORDCOUNT (NULL when 0); returns the rows read.
    int run(const char* stokAdi, int recordCount)
    {
        sqlite3_reset(m_statement);
        sqlite3_clear_bindings(m_statement);
        if (*stokAdi)
            sqlite3_bind_text(
                m_statement, sqlite3_bind_parameter_index(m_statement, "@STOKADI"), stokAdi, -1, SQLITE_STATIC);
        sqlite3_bind_int(m_statement, sqlite3_bind_parameter_index(m_statement, "@FIYATTIPID"), 2);
        if (recordCount > 0)
            sqlite3_bind_int(m_statement, sqlite3_bind_parameter_index(m_statement, "@RECORDCOUNT"), recordCount);
        int rows = 0;
        const int columns = sqlite3_column_count(m_statement);
        while (sqlite3_step(m_statement) == SQLITE_ROW) {
            for (int c = 0; c < columns; ++c)
                benchmark::DoNotOptimize(sqlite3_column_text(m_statement, c));
            ++rows;
        }
        return rows;
    }

private:
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_statement = nullptr;
};

void RawSqlite(benchmark::State& state, const char* stokAdi, int recordCount)
{
    RawQuery query;
    int rows = 0;
    for (auto _ : state)
        rows = query.run(stokAdi, recordCount);
    state.counters["rows"] = rows;
}

// Opening the list as a caller does: made, shown (the first 50 rows) and closed.
void BM_PickList_Open(benchmark::State& state)
{
    int rows = 0;
    for (auto _ : state) {
        TfrmlstStok list;
        list.show();
        rows = list.spList.recordCount();
        list.close();
    }
    state.counters["rows"] = rows;
}

// A search typed into the name filter of an open list, model and grid refreshed.
void PickListSearch(benchmark::State& state, const char* stokAdi)
{
    TfrmlstStok list;
    list.show();
    list.FilterEdit(QStringLiteral("STOKADI"))->setText(QString::fromUtf8(stokAdi));
    int rows = 0;
    for (auto _ : state) {
        if (!list.Search())
            state.SkipWithError("the search failed");
        QApplication::processEvents();
        rows = list.spList.recordCount();
    }
    state.counters["rows"] = rows;
}

void BM_RawSqlite_Open(benchmark::State& state)
{
    RawSqlite(state, "", 50);
}
void BM_RawSqlite_SearchName(benchmark::State& state)
{
    RawSqlite(state, "kebap", 0);
}
void BM_PickList_SearchName(benchmark::State& state)
{
    PickListSearch(state, "kebap");
}
void BM_RawSqlite_SearchTurkish(benchmark::State& state)
{
    RawSqlite(state, "iskender%köfte", 0);
}
void BM_PickList_SearchTurkish(benchmark::State& state)
{
    PickListSearch(state, "iskender*köfte");
}
void BM_RawSqlite_AllRows(benchmark::State& state)
{
    RawSqlite(state, "", 0);
}
void BM_PickList_AllRows(benchmark::State& state)
{
    PickListSearch(state, "");
}

BENCHMARK(BM_RawSqlite_Open)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PickList_Open)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSqlite_SearchName)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PickList_SearchName)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSqlite_SearchTurkish)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PickList_SearchTurkish)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSqlite_AllRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PickList_AllRows)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchBranch branch;
    Branch = &branch;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Branch = nullptr;
    return 0;
}
