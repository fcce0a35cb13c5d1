#pragma once
// The T-SQL built-ins the program's statements and procedure bodies rely on, registered on
// every embedded connection: GETDATE(), a decimal-exact ROUND, Turkish UPPER/LOWER and LIKE,
// the "TRCI" collation and CHECKEMAILFORMAT(); SEARCHTEXT()/SEARCHMATCH()/SEARCHSPARSE()/SEARCHBIGRAMS() and the
// full-text tokenizer "bigram" of the product search indexes; and the list-splitting table
// function GETPARAMS (SqliteGetParams.h).

#include <QHash>
#include <QString>
#include <QVariant>

#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace db {

// Registers the functions, the collation and the tokenizer; raises EDatabaseError when SQLite refuses one.
void RegisterSqliteFunctions(sqlite3* db);

// SESSION_CONTEXT('KEY'): the connection's value of that key (NULL when not set), read from
// `values` at each call; `values` must outlive the connection.
using SqliteSessionContext = QHash<QString, QVariant>;
void RegisterSessionContext(sqlite3* db, const SqliteSessionContext* values);

// A decimal number as text ("-1234.565", "12", "1e-3", blanks around allowed) rounded exactly
// to `digits` decimals (negative: to tens, hundreds, …), halves away from zero, as the
// database server rounds a decimal. The result has "." as decimal mark and no trailing
// zeros ("1234.57", "1300", "0"). Empty for text that is not a number.
std::optional<std::string> RoundDecimalText(std::string_view number, int digits);

}  // namespace db
