/*
 * Exposes GETPARAMS as an eponymous SQLite virtual table whose callbacks SQLite drives in a fixed
 * order. bestIndex requires an equality on the hidden LIST column and routes its value to filter
 * as argv[0]. filter splits that text into the cursor's codes, and next, eof and column then walk
 * them by a row index. Each Cursor owns its split entries, while the single static module is
 * shared by every connection that registers it.
 */
#include "platform/db/SqliteGetParams.h"

#include "platform/db/Database.h"

#include <sqlite3.h>

#include <string>
#include <string_view>
#include <vector>

namespace db {

namespace {

// Indexes follow the column order declared in connect: CREATE TABLE x(CODE, LIST HIDDEN).
constexpr int CodeColumn = 0;
constexpr int ListColumn = 1;  // hidden: the function's argument

// base must stay the first member: open hands out &base, and every other callback
// reinterpret_casts that pointer back to Cursor.
struct Cursor {
    sqlite3_vtab_cursor base {};
    std::vector<std::string> codes;
    size_t row = 0;
};

// Splits on commas, trims blanks and tabs, and drops entries that are empty after trimming. Trace:
// " 3, ,7 " gives "3" and "7", and "3," gives only "3" because the list is empty after the comma.
std::vector<std::string> split(std::string_view list)
{
    std::vector<std::string> codes;
    while (!list.empty()) {
        const size_t comma = list.find(',');
        std::string_view entry = list.substr(0, comma);
        const size_t first = entry.find_first_not_of(" \t");
        if (first != std::string_view::npos)
            codes.emplace_back(entry.substr(first, entry.find_last_not_of(" \t") - first + 1));
        if (comma == std::string_view::npos)
            break;
        list.remove_prefix(comma + 1);
    }
    return codes;
}

int connect(sqlite3* db, void*, int, const char* const*, sqlite3_vtab** table, char**)
{
    const int rc = sqlite3_declare_vtab(db, "CREATE TABLE x(CODE, LIST HIDDEN)");
    if (rc != SQLITE_OK)
        return rc;
    *table = new sqlite3_vtab {};
    // Declares the table free of side effects, so SQLite lets views and triggers use it under its
    // stricter schema settings.
    sqlite3_vtab_config(db, SQLITE_VTAB_INNOCUOUS);
    return SQLITE_OK;
}

int disconnect(sqlite3_vtab* table)
{
    delete table;
    return SQLITE_OK;
}

// The list must be given: GETPARAMS without its argument is refused as a plan.
int bestIndex(sqlite3_vtab*, sqlite3_index_info* info)
{
    for (int i = 0; i < info->nConstraint; ++i) {
        const auto& constraint = info->aConstraint[i];
        if (constraint.iColumn != ListColumn)
            continue;
        // An equality SQLite cannot use yet, such as one on a later table of a join, is refused so
        // that the planner tries another plan.
        if (!constraint.usable || constraint.op != SQLITE_INDEX_CONSTRAINT_EQ)
            return SQLITE_CONSTRAINT;
        // argvIndex 1 delivers the list to filter as argv[0]. omit stops SQLite from rechecking
        // the equality, which would fail because column returns NULL for LIST.
        info->aConstraintUsage[i].argvIndex = 1;
        info->aConstraintUsage[i].omit = 1;
        info->estimatedCost = 10;
        info->estimatedRows = 10;
        return SQLITE_OK;
    }
    return SQLITE_CONSTRAINT;
}

int open(sqlite3_vtab*, sqlite3_vtab_cursor** cursor)
{
    *cursor = &(new Cursor)->base;
    return SQLITE_OK;
}

int close(sqlite3_vtab_cursor* cursor)
{
    delete reinterpret_cast<Cursor*>(cursor);
    return SQLITE_OK;
}

int filter(sqlite3_vtab_cursor* base, int, const char*, int argc, sqlite3_value** argv)
{
    auto* cursor = reinterpret_cast<Cursor*>(base);
    cursor->row = 0;
    cursor->codes.clear();
    // A NULL or absent list gives no rows, like an empty one.
    if (argc > 0 && sqlite3_value_type(argv[0]) != SQLITE_NULL) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
        cursor->codes = split(std::string_view(text, size_t(sqlite3_value_bytes(argv[0]))));
    }
    return SQLITE_OK;
}

int next(sqlite3_vtab_cursor* base)
{
    ++reinterpret_cast<Cursor*>(base)->row;
    return SQLITE_OK;
}

int eof(sqlite3_vtab_cursor* base)
{
    const auto* cursor = reinterpret_cast<Cursor*>(base);
    // column reads codes[row] only while this reports rows left, so the index stays in range.
    return cursor->row >= cursor->codes.size() ? 1 : 0;
}

int column(sqlite3_vtab_cursor* base, sqlite3_context* context, int index)
{
    const auto* cursor = reinterpret_cast<Cursor*>(base);
    if (index == CodeColumn) {
        const std::string& code = cursor->codes[cursor->row];
        sqlite3_result_text(context, code.data(), int(code.size()), SQLITE_TRANSIENT);
    } else {
        // LIST and any other column read as NULL.
        sqlite3_result_null(context);
    }
    return SQLITE_OK;
}

int rowid(sqlite3_vtab_cursor* base, sqlite3_int64* id)
{
    *id = sqlite3_int64(reinterpret_cast<Cursor*>(base)->row + 1);
    return SQLITE_OK;
}

// Eponymous only (no xCreate): the function exists on every connection without a CREATE.
sqlite3_module makeModule()
{
    sqlite3_module module {};
    module.xConnect = connect;
    module.xBestIndex = bestIndex;
    module.xDisconnect = disconnect;
    module.xOpen = open;
    module.xClose = close;
    module.xFilter = filter;
    module.xNext = next;
    module.xEof = eof;
    module.xColumn = column;
    module.xRowid = rowid;
    return module;
}

// SQLite keeps a pointer to the module, so it must outlive every connection; a static object does.
const sqlite3_module GetParamsModule = makeModule();

}  // namespace

void RegisterGetParams(sqlite3* db)
{
    // No client data and no destructor are passed, since the module needs neither.
    if (sqlite3_create_module_v2(db, "GETPARAMS", &GetParamsModule, nullptr, nullptr) != SQLITE_OK)
        throw EDatabaseError(QStringLiteral("Cannot register the SQL function GETPARAMS: %1")
                                 .arg(QString::fromUtf8(sqlite3_errmsg(db))));
}

}  // namespace db
