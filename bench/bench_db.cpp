// What a stored-procedure call through the data layer costs next to the same statement on the
// raw sqlite3 API: prepared once, three bound parameters, one row of three columns read.
#include "RawSqlite.h"

#include "platform/db/Database.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <stdexcept>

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

void BM_RawSqlite(benchmark::State& state)
{
    const rawsqlite::Connection connection = rawsqlite::Open(QFile::encodeName(benchDatabase().file()).constData());
    const rawsqlite::Statement statement = rawsqlite::Prepare(connection.get(), Statement);
    sqlite3_stmt* prepared = statement.get();
    int i = 0;
    for (auto _ : state) {
        const int id = nextId(i++);
        sqlite3_bind_int(prepared, 1, id);
        sqlite3_bind_int(prepared, 2, id % 10);
        sqlite3_bind_int(prepared, 3, 1);
        if (sqlite3_step(prepared) != SQLITE_ROW)
            throw std::runtime_error("row not found");
        benchmark::DoNotOptimize(sqlite3_column_int(prepared, 0));
        benchmark::DoNotOptimize(sqlite3_column_text(prepared, 1));
        benchmark::DoNotOptimize(sqlite3_column_double(prepared, 2));
        sqlite3_reset(prepared);
    }
}
BENCHMARK(BM_RawSqlite);

void BM_StoredProc(benchmark::State& state)
{
    db::TDbConnection connection;
    connection.setConnectionString(QStringLiteral("Provider=SQLite;Data Source=") + benchDatabase().file());
    connection.open();
    db::TStoredProc sp(connection);
    int i = 0;
    for (auto _ : state) {
        const int id = nextId(i++);
        sp.close();
        sp.setProcedureName(QStringLiteral("SP_BENCH_ROW;1"));
        sp.refreshParameters();
        sp.paramByName(QStringLiteral("@ID")).setValue(id);
        sp.paramByName(QStringLiteral("@GRUP")).setValue(id % 10);
        sp.paramByName(QStringLiteral("@AKTIF")).setValue(true);
        sp.open();
        if (sp.isEmpty())
            throw std::runtime_error("row not found");
        benchmark::DoNotOptimize(sp.fieldByName(QStringLiteral("ID")).asInteger());
        benchmark::DoNotOptimize(sp.fieldByName(QStringLiteral("KOD")).asString());
        benchmark::DoNotOptimize(sp.fieldByName(QStringLiteral("FIYAT")).asCurrency());
    }
}
BENCHMARK(BM_StoredProc);

}  // namespace

BENCHMARK_MAIN();
