#pragma once
// GETPARAMS, the server's split function, on the embedded database: a table-valued function
// that turns a comma-separated list into one row per entry, in its column CODE.
//
//   SELECT CODE FROM GETPARAMS('3,7,12')      -- '3', '7', '12'
//   ... WHERE GRUPID IN (SELECT CODE FROM dbo.GETPARAMS(@GRUPIDS))
//
// Blanks around an entry are dropped and empty entries give no row. CODE has no type of its
// own, so a comparison with a number column compares numbers.

struct sqlite3;

namespace db {

// Registers GETPARAMS on the connection; raises EDatabaseError when SQLite refuses it.
void RegisterGetParams(sqlite3* db);

}  // namespace db
