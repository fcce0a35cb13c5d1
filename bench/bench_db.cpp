// What a stored-procedure call through the data layer costs next to the same statement on the
// raw sqlite3 API: prepared once, three bound parameters, one row of three columns read. Target:
// at most 1.1 times the raw cost, read from BM_StoredProcInTurn's ratio.
#include "RawSqlite.h"

#include "platform/db/DbCall.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

constexpr int RowCount = 1000;

const char* const Schema = "-- VERSION 1\n"
                           "CREATE TABLE TBL_BENCH (ID INTEGER PRIMARY KEY, KOD TEXT NOT NULL, GRUP INTEGER NOT NULL,\n"
                           "  FIYAT MONEY NOT NULL, AKTIF BIT NOT NULL);\n"
                           "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 1000)\n"
                           "INSERT INTO TBL_BENCH SELECT I, 'K' || I, I % 10, I * 1.25, 1 FROM N;\n";

const char* const Statement = "SELECT ID, KOD, FIYAT FROM TBL_BENCH WHERE ID = @ID AND GRUP = @GRUP AND AKTIF = @AKTIF";

const char* const Procedure
    = "-- One product row for the benchmark.\n"
      "-- @ID INTEGER\n"
      "-- @GRUP INTEGER\n"
      "-- @AKTIF BIT = 1\n"
      "SELECT ID, KOD, FIYAT FROM TBL_BENCH WHERE ID = @ID AND GRUP = @GRUP AND AKTIF = @AKTIF;\n";

void writeFile(const QString& path, const char* text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) < 0)
        throw std::runtime_error("benchmark file could not be written");
}

// A temporary database folder with the schema, the procedure and 1000 rows, made once.
class BenchDatabase {
public:
    BenchDatabase()
    {
        const QDir dir(m_dir.path());
        dir.mkpath(QStringLiteral("procedures"));
        writeFile(dir.filePath(QStringLiteral("schema.sql")), Schema);
        writeFile(dir.filePath(QStringLiteral("procedures/SP_BENCH_ROW.sql")), Procedure);
        db::SetSqliteDefinitionDir(dir.path());
        m_file = dir.filePath(QStringLiteral("bench.db"));
        db::TDbConnection connection;
        connection.setConnectionString(QStringLiteral("Provider=SQLite;Data Source=") + m_file);
        connection.open();
    }

    const QString& file() const { return m_file; }

private:
    QTemporaryDir m_dir;
    QString m_file;
};

const BenchDatabase& benchDatabase()
{
    static const BenchDatabase database;
    return database;
}

int nextId(int i) { return i % RowCount + 1; }

// The raw side of one call: the statement bound, stepped to its end as the layer steps it (it
// holds every row it returns), the row's three columns read; the connection opened as the layer
// opens its own, without the engine's locks for sharing it between threads.
class RawCall {
public:
    RawCall()
        : m_connection(rawsqlite::Open(QFile::encodeName(benchDatabase().file()).constData(),
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX))
        , m_statement(rawsqlite::Prepare(m_connection.get(), Statement))
    {
    }

    void run(int id)
    {
        sqlite3_stmt* prepared = m_statement.get();
        sqlite3_bind_int(prepared, 1, id);
        sqlite3_bind_int(prepared, 2, id % 10);
        sqlite3_bind_int(prepared, 3, 1);
        int rows = 0;
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(prepared)) == SQLITE_ROW) {
            benchmark::DoNotOptimize(sqlite3_column_int(prepared, 0));
            benchmark::DoNotOptimize(sqlite3_column_text(prepared, 1));
            benchmark::DoNotOptimize(sqlite3_column_double(prepared, 2));
            ++rows;
        }
        sqlite3_reset(prepared);
        if (rc != SQLITE_DONE || rows != 1)
            throw std::runtime_error("row not found");
    }

private:
    rawsqlite::Connection m_connection;
    rawsqlite::Statement m_statement;
};

// The layer's side of one call, written as the callers write it: a call made for the procedure,
// its parameters set by name, the row's fields read by name as integer, text and money.
class LayerCall {
public:
    LayerCall()
    {
        m_connection.setConnectionString(QStringLiteral("Provider=SQLite;Data Source=") + benchDatabase().file());
        m_connection.open();
    }

    void run(int id)
    {
        db::TDbCall call(m_connection, QStringLiteral("SP_BENCH_ROW;1"));
        const db::TStoredProc& sp = call.set("@ID", id).set("@GRUP", id % 10).set("@AKTIF", true).open();
        if (sp.recordCount() != 1)
            throw std::runtime_error("row not found");
        benchmark::DoNotOptimize(sp.fieldByName("ID").asInteger());
        benchmark::DoNotOptimize(sp.fieldByName("KOD").asString());
        benchmark::DoNotOptimize(sp.fieldByName("FIYAT").asCurrency());
    }

private:
    db::TDbConnection m_connection;
};

void BM_RawSqlite(benchmark::State& state)
{
    RawCall raw;
    int i = 0;
    for (auto _ : state)
        raw.run(nextId(i++));
}
BENCHMARK(BM_RawSqlite);

void BM_StoredProc(benchmark::State& state)
{
    LayerCall layer;
    int i = 0;
    for (auto _ : state)
        layer.run(nextId(i++));
}
BENCHMARK(BM_StoredProc);

// A call takes a few microseconds, less than the load of a shared machine changes in a moment:
// the two sides take turns a batch of calls at a time, each batch timed whole. The counters are
// the median cost of a call on each side and the median of the batches' ratios, the figure the
// layer is held to (at most 1.1).
constexpr int BatchCalls = 64;

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(values.size() / 2), values.end());
    return values[values.size() / 2];
}

template <typename Call> double batchNs(Call& call, int& i)
{
    QElapsedTimer timer;
    timer.start();
    for (int n = 0; n < BatchCalls; ++n)
        call.run(nextId(i++));
    return double(timer.nsecsElapsed()) / BatchCalls;
}

void BM_StoredProcInTurn(benchmark::State& state)
{
    RawCall raw;
    LayerCall layer;
    std::vector<double> layerNs;
    std::vector<double> rawNs;
    std::vector<double> ratios;
    int i = 0;
    for (auto _ : state) {
        layerNs.push_back(batchNs(layer, i));
        rawNs.push_back(batchNs(raw, i));
        ratios.push_back(layerNs.back() / rawNs.back());
    }
    state.counters["layer_ns"] = median(layerNs);
    state.counters["raw_ns"] = median(rawNs);
    state.counters["ratio"] = median(ratios);
}
BENCHMARK(BM_StoredProcInTurn)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
