#pragma once
// The program's text statements are T-SQL. For the embedded engine they are rewritten into
// SQLite SQL once per text; a construct that cannot be rewritten safely is refused with an
// EDatabaseError naming it, never run with a different meaning.

#include <QString>
#include <QStringList>

#include <vector>

namespace db {

struct RewrittenStatement {
    QString sql;
    // Result columns that the statement declares boolean (CONVERT(BIT, x) AS NAME), upper case.
    QStringList booleanColumns;
};

// Splits a batch at the ';' that end statements (not inside texts, comments or trigger
// bodies). Empty statements are dropped; the ';' is not kept.
QStringList SplitStatements(const QString& batch);

// Rewrites a T-SQL statement or batch, one entry per statement:
//   TOP n -> LIMIT n at the end of that SELECT; WITH (NOLOCK) and (NOLOCK) dropped;
//   ISNULL( -> IFNULL(; CONVERT(BIT, x) -> CAST(x AS INTEGER) (its alias reported boolean);
//   LEN(x) -> LENGTH(RTRIM(x)); LEFT(x, n) -> SUBSTR(x, 1, n); SUBSTRING( -> SUBSTR(;
//   CAST(<number> AS decimal(p,s)) -> the number, rounded to s decimals, as a text literal;
//   CAST(@P AS decimal(p,s)) -> ROUND(@P, s);
//   dbo. dropped; TRUNCATE TABLE x -> DELETE FROM x;
//   CONVERT(SMALLDATETIME, CONVERT(VARCHAR, x, 102)) -> date(x).
// Refused: TOP … PERCENT / WITH TIES, SELECT … INTO, EXEC, DECLARE, IF and BEGIN blocks,
// other CONVERT/CAST-to-decimal forms and '+' between operands that may be text.
std::vector<RewrittenStatement> RewriteTSql(const QString& batch);

}  // namespace db
