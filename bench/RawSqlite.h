#pragma once
// The raw sqlite3 API as the benchmarks' baselines use it: statements prepared once, each step
// checked, failures raised.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace rawsqlite {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;
using Connection = std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)>;

// A file that cannot be opened fails here, not as a puzzling error at its first statement.
inline Connection Open(const char* file, int flags = SQLITE_OPEN_READWRITE)
{
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(file, &db, flags, nullptr);
    Connection connection(db, sqlite3_close_v2);
    if (rc != SQLITE_OK)
        throw std::runtime_error(db ? sqlite3_errmsg(db) : "out of memory");
    return connection;
}

inline Statement Prepare(sqlite3* db, const char* sql)
{
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &prepared, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
    return Statement(prepared, sqlite3_finalize);
}

// Runs a statement that returns no rows and resets it for the next bindings.
inline void Step(sqlite3_stmt* statement)
{
    if (sqlite3_step(statement) != SQLITE_DONE)
        throw std::runtime_error(sqlite3_errmsg(sqlite3_db_handle(statement)));
    sqlite3_reset(statement);
}

inline void Exec(sqlite3* db, const char* sql)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
}

// Steps every row and reads every column as text, as a data set does; the row count. The
// statement is reset for its next bindings.
inline int ReadAll(sqlite3_stmt* statement)
{
    int rows = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(statement); ++c)
            benchmark::DoNotOptimize(sqlite3_column_text(statement, c));
        ++rows;
    }
    sqlite3_reset(statement);
    return rows;
}

// The Turkish collation the schema's text columns name, here a plain byte comparison.
inline int CompareBytes(void*, int lengthA, const void* a, int lengthB, const void* b)
{
    const int common = std::memcmp(a, b, size_t(std::min(lengthA, lengthB)));
    return common != 0 ? common : lengthA - lengthB;
}

inline void CollateTrciAsBytes(sqlite3* db)
{
    sqlite3_create_collation_v2(db, "TRCI", SQLITE_UTF8, nullptr, CompareBytes, nullptr);
}

}  // namespace rawsqlite
