// What the product pick list costs over branches of 10,000, 100,000 and 500,000 products, each
// figure next to the way the list worked before, in the same run:
// - a typed name search, a search of one or two letters, names no product has, PLU numbers, a
//   product code and a barcode search through the data layer: the procedure through its indexes opened as the list
//   opens it (its first page), against the former statement that read and filtered every
//   product, all its rows read into memory as the list read them; for the short, unknown and PLU
//   searches, and for the barcodes and codes, also the procedure's statement stepped straight on
//   sqlite3 (Raw);
// - the same searches typed into the open list (model and grid included), also as a cashier sees
//   the list: with the till's skin, at the size it takes on a 1024x768 screen, searched back to
//   back and paced as a cashier scans (Scans);
// - opening "all rows": the time until the first page shows and the heap the open list holds,
//   against reading every row as the list did before;
// - storing a product with its barcode, one statement each in a transaction as a head-office
//   import does, with and without the triggers that keep the indexes in step.
// Searches report p50 and p99 over a cycle of typed texts; the cashier's list runs a thousand
// searches, so that its p99 on a loaded machine rests on ten of them and not on two.
#include "DishWords.h"
#include "RawSqlite.h"

#include "core/data/untDataModule.h"
#include "core/lists/untlstStok.h"
#include "core/widgets/untTouchStyle.h"
#include "fixtures/ProductBrowseFullScan.h"
#include "platform/db/SqliteFunctions.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

const int Sizes[] = {10000, 100000, 500000};

// Products named from Turkish dish words ("Adana Kebap No 12"): a word of the first list names
// one product in 25, of the second one in 16, a pair one in 400. Each has a barcode
// "869" + its id in 10 digits and a counter price.
const char* const Products = R"(
INSERT INTO TBL_STOK_GRUP (ID, GRUPNO, GRUPADI) VALUES
    (1, 1, 'Sıcak İçecekler'), (2, 2, 'Soğuk İçecekler'), (3, 3, 'Kahvaltı'), (4, 4, 'Çorbalar'),
    (5, 5, 'Ana Yemekler'), (6, 6, 'Tatlılar'), (7, 7, 'Şarküteri'), (8, 8, 'Ekmek ve Börek');
WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < :COUNT)
INSERT INTO TBL_STOK_MAIN (ID, STOKKODU, STOKADI, GRUPID, BIRIM1, PERAKENDEKDV, PLUNO, TARTILI)
SELECT I, 'STK' || printf('%07d', I),
       (SELECT W FROM W1 WHERE W1.I = N.I % 25) || ' ' || (SELECT W FROM W2 WHERE W2.I = (N.I / 25) % 16)
           || ' No ' || (N.I / 400),
       1 + I % 8, 'ADET', 10, I, CASE WHEN I % 20 = 0 THEN 'E' ELSE 'H' END
  FROM N;
INSERT INTO TBL_STOK_BARKOD (STOKID, BARKOD, BIRIM, MIKTAR)
SELECT ID, '869' || printf('%010d', ID), 'ADET', 1 FROM TBL_STOK_MAIN;
INSERT INTO TBL_STOK_FIYAT (STOKID, FIYATTIPID, FIYAT) SELECT ID, 2, 10 + (ID % 500) * 1.25 FROM TBL_STOK_MAIN;
DROP TABLE W1;
DROP TABLE W2;
)";

// What cashiers type: rare pairs and common single words, Turkish letters typed either way.
const char* const TypedNames[] = {"iskender köfte",    "kebap",      "fıstıklı baklava",
                                  "ıspanak",           "çorba no 1", "peynirli pide no 12",
                                  "tavuk şiş",         "adana",      "güveç",
                                  "sucuklu tost no 7", "urfa dürüm", "köfte no 1",
                                  "yoğurtlu",          "şerbet no 3"};
// One or two letters, which no trigram index can take: before the index of letters and pairs,
// the names were read in order until a page was full, or to the end when nothing matched.
const char* const ShortNames[] = {"şi", "ev", "k", "qx"};
// Names no product has: one letter, two letters, a run the trigram index takes, two short runs.
const char* const UnknownNames[] = {"w", "qx", "yokböyleürün", "x%q"};
// PLU numbers typed into the list's code filter (matched anywhere in the number): whole numbers
// of one product, parts that many share, and numbers beyond the branch's last product.
const char* const TypedPlus[] = {"4321", "98765", "42", "7", "100001", "31415", "250000", "999999"};
// Product codes typed into the list's code filter: whole codes, whose first letters and zeros
// every product's code holds, and parts of them.
const char* const TypedCodes[]
    = {"STK0004321", "STK0123456", "0004321", "STK00", "STK0012", "4321", "STK9999999", "STK049"};
// Whole barcodes scanned into the filter and parts of them typed: digits inside a barcode, a
// prefix every product shares, and one that no product has.
const char* const TypedBarcodes[]
    = {"8690000004321", "0000123", "12345", "8690000", "999999", "77777", "0000045678", "4242"};

// The index path as the list reads it: the first page.
constexpr int PageRows = 100;

// A branch database with the shipped schema and `count` products; the data module on it.
class BenchBranch {
public:
    explicit BenchBranch(int count)
        : m_count(count)
    {
        if (!m_dir.isValid())
            throw std::runtime_error("benchmark folder could not be made");
        qputenv("ZENTORIA_HOME", m_dir.path().toUtf8());
        db::SetSqliteDefinitionDir(QString::fromLatin1(BranchDbDefinitionDir));
        m_file = QDir(m_dir.path()).filePath(QStringLiteral("branch.db"));
        m_module.connDB.setConnectionString(QStringLiteral("Provider=SQLite;Data Source=") + m_file);
        m_module.connDB.open();
        QElapsedTimer loading;
        loading.start();
        const QString products = QString::fromUtf8(DishWordTables) + QString::fromUtf8(Products);
        m_module.connDB.executeScript(QString(products).replace(QStringLiteral(":COUNT"), QString::number(count)));
        m_loadSeconds = double(loading.elapsed()) / 1000;
        dmdPrj = &m_module;
    }
    ~BenchBranch() { dmdPrj = nullptr; }

    int count() const { return m_count; }
    const QString& file() const { return m_file; }
    double loadSeconds() const { return m_loadSeconds; }
    db::TDbConnection& connection() { return m_module.connDB; }

private:
    int m_count;
    QTemporaryDir m_dir;
    QString m_file;
    TdmdPrj m_module;
    double m_loadSeconds = 0;
};

std::unique_ptr<BenchBranch> CurrentBranch;

// The branch of the size a benchmark asks for; made when the size changes.
BenchBranch& Branch(int count)
{
    if (!CurrentBranch || CurrentBranch->count() != count) {
        CurrentBranch.reset();
        CurrentBranch = std::make_unique<BenchBranch>(count);
    }
    return *CurrentBranch;
}

// Times of the iterations; p50 and p99 as counters.
class Latencies {
public:
    void add(double ms) { m_ms.push_back(ms); }
    void report(benchmark::State& state)
    {
        std::sort(m_ms.begin(), m_ms.end());
        const auto at
            = [this](double q) { return m_ms[size_t(std::max(0.0, std::ceil(q * double(m_ms.size())) - 1))]; };
        state.counters["p50_ms"] = at(0.50);
        state.counters["p99_ms"] = at(0.99);
    }

private:
    std::vector<double> m_ms;
};

// Runs each typed text once untimed (the first search of all, which opens the connection the
// lists read on and maps the file, is reported as cold_ms), then times `search` over the cycle.
// `search` runs one typed text and returns the rows it read. With a `pause`, that long passes
// untimed after each search, as between a cashier's scans.
template <size_t N>
void TimeSearches(benchmark::State& state, const char* const (&texts)[N], const std::function<int(const char*)>& search,
                  std::chrono::milliseconds pause = std::chrono::milliseconds(0))
{
    QElapsedTimer cold;
    cold.start();
    for (const char* text : texts) {
        search(text);
        if (text == texts[0])
            state.counters["cold_ms"] = double(cold.nsecsElapsed()) / 1e6;
    }
    Latencies latencies;
    size_t next = 0;
    int rows = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        rows += search(texts[next++ % N]);
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        latencies.add(seconds * 1000);
        std::this_thread::sleep_for(pause);
    }
    latencies.report(state);
    state.counters["rows_per_search"] = double(rows) / double(state.iterations());
}

// The indexed search as the list runs it: the procedure opened a page at a time.
template <size_t N> void IndexSearch(benchmark::State& state, const char* parameter, const char* const (&texts)[N])
{
    db::TStoredProc search(Branch(int(state.range(0))).connection());
    search.setProcedureName(QStringLiteral("SP_STOK_MAIN_BROWSE;1"));
    TimeSearches(state, texts, [&](const char* text) {
        search.refreshParameters();
        search.paramByName(QString::fromLatin1(parameter)).setValue(QString::fromUtf8(text));
        search.openPaged(PageRows);
        return search.recordCount();
    });
}

// The former search as the list ran it: the full-scan statement, every row read into memory.
template <size_t N> void FullScanSearch(benchmark::State& state, const char* parameter, const char* const (&texts)[N])
{
    db::TQuery scan(Branch(int(state.range(0))).connection());
    scan.setSQL(QString::fromUtf8(ProductBrowseFullScan));
    for (const char* name :
         {"@STOKADI", "@BARKOD", "@GRUPADI", "@STOKKODU", "@PLUNO", "@ADISYONDETAYID", "@RECORDCOUNT"})
        scan.addParam(QString::fromLatin1(name), QVariant());
    scan.addParam("@FIYATTIPID", 2);
    TimeSearches(state, texts, [&](const char* text) {
        scan.paramByName(QString::fromLatin1(parameter)).setValue(QString::fromUtf8(text));
        scan.open();
        const int rows = scan.recordCount();
        scan.close();
        return rows;
    });
}

void BM_NameSearch_Index(benchmark::State& state) { IndexSearch(state, "@STOKADI", TypedNames); }
void BM_NameSearch_FullScan(benchmark::State& state) { FullScanSearch(state, "@STOKADI", TypedNames); }
void BM_NameSearch_Short(benchmark::State& state) { IndexSearch(state, "@STOKADI", ShortNames); }
void BM_NameSearch_ShortFullScan(benchmark::State& state) { FullScanSearch(state, "@STOKADI", ShortNames); }
void BM_NameSearch_Unknown(benchmark::State& state) { IndexSearch(state, "@STOKADI", UnknownNames); }
void BM_NameSearch_UnknownFullScan(benchmark::State& state) { FullScanSearch(state, "@STOKADI", UnknownNames); }
void BM_PluSearch_Index(benchmark::State& state) { IndexSearch(state, "@PLUNO", TypedPlus); }
void BM_PluSearch_FullScan(benchmark::State& state) { FullScanSearch(state, "@PLUNO", TypedPlus); }
void BM_BarcodeSearch_Index(benchmark::State& state) { IndexSearch(state, "@BARKOD", TypedBarcodes); }
void BM_CodeSearch_Index(benchmark::State& state) { IndexSearch(state, "@STOKKODU", TypedCodes); }
void BM_BarcodeSearch_FullScan(benchmark::State& state) { FullScanSearch(state, "@BARKOD", TypedBarcodes); }

// The procedure's statement stepped straight on the sqlite3 API, as the list's first page reads
// it: the engine's own cost of the same search, without the data layer.
class RawSearchStatement {
public:
    explicit RawSearchStatement(const QString& file)
        : m_db(rawsqlite::Open(QFile::encodeName(file).constData()))
    {
        // Opened as the data layer opens the connection its lists read on.
        sqlite3_exec(m_db.get(), "PRAGMA query_only=ON; PRAGMA mmap_size=1073741824", nullptr, nullptr, nullptr);
        db::RegisterSqliteFunctions(m_db.get());
        QFile body(QString::fromLatin1(BranchDbDefinitionDir) + QStringLiteral("/procedures/SP_STOK_MAIN_BROWSE.sql"));
        if (!body.open(QIODevice::ReadOnly))
            throw std::runtime_error("procedure file not found");
        m_statement = rawsqlite::Prepare(m_db.get(), body.readAll().constData());
    }

    // The first page's rows, every column read as the data layer reads it.
    int firstPage(const char* parameter, const char* text)
    {
        sqlite3_clear_bindings(m_statement.get());
        sqlite3_bind_int(m_statement.get(), sqlite3_bind_parameter_index(m_statement.get(), "@FIYATTIPID"), 2);
        sqlite3_bind_text(m_statement.get(), sqlite3_bind_parameter_index(m_statement.get(), parameter), text, -1,
                          SQLITE_STATIC);
        int rows = 0;
        for (; rows < PageRows && sqlite3_step(m_statement.get()) == SQLITE_ROW; ++rows) {
            for (int c = 0; c < sqlite3_column_count(m_statement.get()); ++c)
                sqlite3_column_text(m_statement.get(), c);
        }
        sqlite3_reset(m_statement.get());
        return rows;
    }

private:
    rawsqlite::Connection m_db;
    rawsqlite::Statement m_statement {nullptr, sqlite3_finalize};
};

template <size_t N> void RawSearch(benchmark::State& state, const char* parameter, const char* const (&texts)[N])
{
    RawSearchStatement raw(Branch(int(state.range(0))).file());
    TimeSearches(state, texts, [&](const char* text) { return raw.firstPage(parameter, text); });
}

void BM_NameSearch_ShortRaw(benchmark::State& state) { RawSearch(state, "@STOKADI", ShortNames); }
void BM_NameSearch_UnknownRaw(benchmark::State& state) { RawSearch(state, "@STOKADI", UnknownNames); }
void BM_PluSearch_Raw(benchmark::State& state) { RawSearch(state, "@PLUNO", TypedPlus); }
void BM_BarcodeSearch_Raw(benchmark::State& state) { RawSearch(state, "@BARKOD", TypedBarcodes); }
void BM_CodeSearch_Raw(benchmark::State& state) { RawSearch(state, "@STOKKODU", TypedCodes); }

// A search typed into a filter of the shown list and Enter: the rows, the model and the grid.
template <size_t N>
void TimeListSearches(benchmark::State& state, TfrmlstStok& list, const char* field, const char* const (&texts)[N],
                      std::chrono::milliseconds pause = std::chrono::milliseconds(0))
{
    QLineEdit* filter = list.FilterEdit(QString::fromLatin1(field));
    TimeSearches(
        state, texts,
        [&](const char* text) {
            filter->setText(QString::fromUtf8(text));
            if (!list.Search())
                state.SkipWithError("the search failed");
            QApplication::processEvents();
            return list.spList.recordCount();
        },
        pause);
}

// The searches in the list as it opens in Qt's plain look.
template <size_t N> void ListSearch(benchmark::State& state, const char* field, const char* const (&texts)[N])
{
    Branch(int(state.range(0)));
    TfrmlstStok list;
    list.show();
    TimeListSearches(state, list, field, texts);
}

void BM_List_NameSearch(benchmark::State& state) { ListSearch(state, "STOKADI", TypedNames); }
void BM_List_BarcodeSearch(benchmark::State& state) { ListSearch(state, "BARKOD", TypedBarcodes); }

// The till's skin on the application while a case runs; the plain look again after it.
class TillSkin {
public:
    TillSkin()
    {
        if (!LoadTouchSkin())
            throw std::runtime_error("the skin resource is missing");
    }
    ~TillSkin() { qApp->setStyleSheet(QString()); }
    TillSkin(const TillSkin&) = delete;
    TillSkin& operator=(const TillSkin&) = delete;
};

// The list as a cashier sees it: the till's skin, and the size the list takes on a 1024x768
// screen (as wide as it is made, as high as the screen). Searched back to back, or paced as a
// cashier scans: on a loaded machine a thread that never waits spends its share of the
// processors and is then made to wait its turn, while the till's thread is idle between scans.
template <size_t N>
void TillListSearch(benchmark::State& state, const char* field, const char* const (&texts)[N],
                    std::chrono::milliseconds pause = std::chrono::milliseconds(0))
{
    Branch(int(state.range(0)));
    const TillSkin skin;
    TfrmlstStok list;
    list.resize(list.width(), 768);
    list.show();
    TimeListSearches(state, list, field, texts, pause);
}

// Between two scans: far less than a cashier takes, enough for the thread to be idle.
constexpr std::chrono::milliseconds ScanPause(20);

void BM_TillList_BarcodeSearch(benchmark::State& state) { TillListSearch(state, "BARKOD", TypedBarcodes); }
void BM_TillList_NameSearch(benchmark::State& state) { TillListSearch(state, "STOKADI", TypedNames); }
void BM_TillList_PluSearch(benchmark::State& state) { TillListSearch(state, "PLUNO", TypedPlus); }
void BM_TillList_BarcodeScans(benchmark::State& state) { TillListSearch(state, "BARKOD", TypedBarcodes, ScanPause); }
void BM_TillList_NameScans(benchmark::State& state) { TillListSearch(state, "STOKADI", TypedNames, ScanPause); }
void BM_TillList_PluScans(benchmark::State& state) { TillListSearch(state, "PLUNO", TypedPlus, ScanPause); }

size_t HeapInUse() { return mallinfo2().uordblks; }

// "All rows" in the open list: the time until the first page shows and the heap the list then
// holds more than when it was closed.
void BM_List_AllRows(benchmark::State& state)
{
    Branch(int(state.range(0)));
    TfrmlstStok list;
    list.show();
    list.FilterEdit(QStringLiteral("STOKADI"))->clear();
    Latencies latencies;
    double heap = 0;
    for (auto _ : state) {
        list.srcList->setRecordSet(nullptr);
        list.spList.close();
        const size_t before = HeapInUse();
        QElapsedTimer timer;
        timer.start();
        list.Search();
        QApplication::processEvents();
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        heap = double(HeapInUse()) - double(before);
        state.SetIterationTime(seconds);
        latencies.add(seconds * 1000);
    }
    latencies.report(state);
    state.counters["rows_held"] = list.spList.recordCount();
    state.counters["heap_MB"] = heap / (1024 * 1024);
}

// "All rows" as the list read them before: every row into memory.
void BM_AllRows_WholeRead(benchmark::State& state)
{
    db::TStoredProc sp(Branch(int(state.range(0))).connection());
    sp.setProcedureName(QStringLiteral("SP_STOK_MAIN_BROWSE;1"));
    sp.refreshParameters();
    Latencies latencies;
    double heap = 0;
    for (auto _ : state) {
        sp.close();
        const size_t before = HeapInUse();
        QElapsedTimer timer;
        timer.start();
        sp.open();
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        heap = double(HeapInUse()) - double(before);
        state.SetIterationTime(seconds);
        latencies.add(seconds * 1000);
    }
    latencies.report(state);
    state.counters["rows_held"] = sp.recordCount();
    state.counters["heap_MB"] = heap / (1024 * 1024);
}

// Stores products one statement each in a transaction, as the head-office import does; with
// `indexed` false the index triggers are dropped inside the transaction, which is then rolled
// back, so the branch stays as it was.
void ImportProducts(benchmark::State& state, bool indexed)
{
    BenchBranch& branch = Branch(int(state.range(0)));
    db::TDbConnection& connection = branch.connection();
    constexpr int Batch = 500;
    int nextId = 10000000;
    double seconds = 0;
    for (auto _ : state) {
        connection.beginTrans();
        if (!indexed) {
            for (const char* trigger : {"TR_STOK_MAIN_ARAMA_INSERT", "TR_STOK_BARKOD_ARAMA_INSERT"})
                connection.executeScript(QStringLiteral("DROP TRIGGER %1;").arg(QLatin1String(trigger)));
        }
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < Batch; ++i, ++nextId) {
            db::TQuery insert(connection);
            insert.setSQL(QStringLiteral("INSERT INTO TBL_STOK_MAIN (ID, STOKKODU, STOKADI, PERAKENDEKDV)"
                                         " VALUES (@ID, @KOD, @ADI, 10)"));
            insert.addParam("@ID", nextId);
            insert.addParam("@KOD", QStringLiteral("IMP%1").arg(nextId));
            insert.addParam("@ADI", QStringLiteral("İthal Ürün %1").arg(nextId));
            insert.execSQL();
            db::TQuery barcode(connection);
            barcode.setSQL(QStringLiteral("INSERT INTO TBL_STOK_BARKOD (STOKID, BARKOD) VALUES (@ID, @BARKOD)"));
            barcode.addParam("@ID", nextId);
            barcode.addParam("@BARKOD", QStringLiteral("IMP%1").arg(nextId));
            barcode.execSQL();
        }
        const double batchSeconds = double(timer.nsecsElapsed()) / 1e9;
        seconds += batchSeconds;
        state.SetIterationTime(batchSeconds);
        connection.rollbackTrans();
    }
    state.counters["us_per_product"] = seconds * 1e6 / double(Batch * state.iterations());
    state.counters["load_s"] = branch.loadSeconds();
}

void BM_Import_Indexed(benchmark::State& state) { ImportProducts(state, true); }
void BM_Import_WithoutIndex(benchmark::State& state) { ImportProducts(state, false); }

// Full scans are run fewer times: at 500,000 products one takes seconds.
int FullScanRuns(int products) { return std::max(10, 2000000 / products); }

void Register()
{
    for (const int size : Sizes) {
        const auto add = [size](const char* name, void (*function)(benchmark::State&), int iterations) {
            benchmark::RegisterBenchmark(name, function)
                ->Arg(size)
                ->Iterations(iterations)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        };
        add("NameSearch/Index", BM_NameSearch_Index, 240);
        add("NameSearch/FullScan", BM_NameSearch_FullScan, FullScanRuns(size));
        add("NameSearch/Short", BM_NameSearch_Short, 240);
        add("NameSearch/ShortRaw", BM_NameSearch_ShortRaw, 240);
        add("NameSearch/ShortFullScan", BM_NameSearch_ShortFullScan, FullScanRuns(size));
        add("NameSearch/Unknown", BM_NameSearch_Unknown, 240);
        add("NameSearch/UnknownRaw", BM_NameSearch_UnknownRaw, 240);
        add("NameSearch/UnknownFullScan", BM_NameSearch_UnknownFullScan, FullScanRuns(size));
        add("PluSearch/Index", BM_PluSearch_Index, 240);
        add("PluSearch/Raw", BM_PluSearch_Raw, 240);
        add("PluSearch/FullScan", BM_PluSearch_FullScan, FullScanRuns(size));
        add("BarcodeSearch/Index", BM_BarcodeSearch_Index, 240);
        add("BarcodeSearch/Raw", BM_BarcodeSearch_Raw, 240);
        add("BarcodeSearch/FullScan", BM_BarcodeSearch_FullScan, FullScanRuns(size));
        add("CodeSearch/Index", BM_CodeSearch_Index, 240);
        add("CodeSearch/Raw", BM_CodeSearch_Raw, 240);
        add("List/NameSearch", BM_List_NameSearch, 120);
        add("List/BarcodeSearch", BM_List_BarcodeSearch, 120);
        add("TillList/BarcodeSearch", BM_TillList_BarcodeSearch, 1000);
        add("TillList/NameSearch", BM_TillList_NameSearch, 1000);
        add("TillList/PluSearch", BM_TillList_PluSearch, 1000);
        add("TillList/BarcodeScans", BM_TillList_BarcodeScans, 400);
        add("TillList/NameScans", BM_TillList_NameScans, 400);
        add("TillList/PluScans", BM_TillList_PluScans, 400);
        add("List/AllRows", BM_List_AllRows, 50);
        add("AllRows/WholeRead", BM_AllRows_WholeRead, 3);
        add("Import/Indexed", BM_Import_Indexed, 4);
        add("Import/WithoutIndex", BM_Import_WithoutIndex, 4);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Register();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    CurrentBranch.reset();
    return 0;
}
