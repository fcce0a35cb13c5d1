#pragma once
// The raw sqlite3 side of the benchmarks that measure the data layer against it: statements
// prepared once, and the Turkish collation the schema's text columns name, here a plain byte
// comparison.

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

using RawStatement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

inline RawStatement Prepare(sqlite3* db, const char* sql)
{
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &prepared, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
    return RawStatement(prepared, sqlite3_finalize);
}

inline int CompareBytes(void*, int lengthA, const void* a, int lengthB, const void* b)
{
    const int common = std::memcmp(a, b, size_t(std::min(lengthA, lengthB)));
    return common != 0 ? common : lengthA - lengthB;
}
