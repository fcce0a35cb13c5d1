// Every text statement the program can send is T-SQL, as the branch's SQL Server takes it: the
// statements are collected from the source (each string literal that starts a statement, wherever
// it stands), parsed by a T-SQL grammar (sqlfluff's tsql dialect), searched for words of SQLite's
// own dialect, and rewritten for the embedded database, where SQLite must prepare each against the
// shipped schema. A statement added later in SQLite's words fails here, not on a branch's server.
#include "TSqlStatementSource.h"

#include "platform/db/Database.h"
#include "platform/db/SqlRewriter.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Words of SQLite's own dialect that SQL Server refuses or reads otherwise, outside texts,
// quoted names and comments.
const QStringList SqliteOnlyWords {
    QStringLiteral("LIMIT"),
    QStringLiteral("IFNULL"),
    QStringLiteral("SUBSTR"),
    QStringLiteral("LENGTH"),
    QStringLiteral("AUTOINCREMENT"),
    QStringLiteral("GLOB"),
    QStringLiteral("PRAGMA"),
    QStringLiteral("STRFTIME"),
    QStringLiteral("JULIANDAY"),
    QStringLiteral("GROUP_CONCAT"),
    QStringLiteral("INSTR"),
    QStringLiteral("PRINTF"),
    QStringLiteral("LAST_INSERT_ROWID"),
    QStringLiteral("CHANGES"),
    QStringLiteral("TOTAL_CHANGES"),
    QStringLiteral("RANDOMBLOB"),
    QStringLiteral("REPLACE INTO"),
    QStringLiteral("INSERT OR"),
    QStringLiteral("ON CONFLICT"),
    QStringLiteral("RETURNING"),
    QStringLiteral("||"),
    QStringLiteral("=="),
};

QString withoutTextsAndComments(const QString& sql)
{
    static const QRegularExpression literals(QStringLiteral(R"('(?:[^']|'')*'|\[[^\]]*\]|"[^"]*"|--[^\n]*|/\*.*?\*/)"),
                                             QRegularExpression::DotMatchesEverythingOption);
    QString bare = sql;
    return bare.replace(literals, QStringLiteral(" "));
}

QStringList SqliteWordsIn(const QString& sql)
{
    // simplified() turns each run of blanks and line breaks into one space.
    const QString bare = withoutTextsAndComments(sql).simplified();
    QStringList found;
    for (const QString& word : SqliteOnlyWords) {
        // Entries that start with no letter, "||" and "==", match as escaped text anywhere. A word
        // entry needs no word character, @, # or $ before it and no word character or $ after it,
        // so "@LIMIT" and "LIMIT_X" are not found. A space inside an entry matches any run of
        // blanks.
        const bool symbol = !word.front().isLetter();
        const QString pattern = symbol
            ? QRegularExpression::escape(word)
            : QStringLiteral(R"((?<![\w@#$])%1(?![\w$]))")
                  .arg(QRegularExpression::escape(word).replace(u' ', QStringLiteral("\\s+")));
        // Matching ignores case. Words are reported in the list's order, not the statement's:
        // "ifnull(A), length(B), substr(C)" gives IFNULL, SUBSTR, LENGTH.
        if (QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption).match(bare).hasMatch())
            found << word;
    }
    return found;
}

// The statement as the server receives it: the data-access layer binds ":NAME" as it binds "@NAME".
QString AsServerText(const QString& sql)
{
    // A colon right after a word character or another colon is left alone, so "a:b" and "::x" stay
    // as written. "KOD = :KOD" becomes "KOD = @KOD".
    static const QRegularExpression colonName(QStringLiteral(R"((?<![\w:]):([A-Za-z_]\w*))"));
    QString text = sql;
    return text.replace(colonName, QStringLiteral("@\\1"));
}

// The statements sqlfluff's T-SQL grammar cannot parse, each with sqlfluff's reason; a
// statement it reads whole is absent.
QHash<int, QString> UnparsableAsTSql(const std::vector<FoundStatement>& statements)
{
    QHash<int, QString> refused;
    const QString sqlfluff = QStandardPaths::findExecutable(QStringLiteral("sqlfluff"));
    // Without sqlfluff, the caller's test fails rather than passing silently, and the empty map
    // still lets the caller finish.
    if (sqlfluff.isEmpty()) {
        ADD_FAILURE() << "sqlfluff is not installed (scripts/install-deps)";
        return refused;
    }
    QTemporaryDir dir;
    // Each statement goes into its own file named by its index, so sqlfluff's per-file results map
    // back to statements.
    for (size_t i = 0; i < statements.size(); ++i) {
        QFile file(dir.filePath(QStringLiteral("%1.sql").arg(i)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(AsServerText(statements[i].text).toUtf8() + '\n');
    }
    QProcess process;
    process.setWorkingDirectory(dir.path());
    process.start(sqlfluff,
                  {QStringLiteral("parse"), QStringLiteral("--dialect"), QStringLiteral("tsql"),
                   QStringLiteral("--format"), QStringLiteral("json"), QStringLiteral(".")});
    // sqlfluff parses the whole folder in one run and is given up to 120000 ms.
    EXPECT_TRUE(process.waitForFinished(120000)) << "sqlfluff did not finish";
    const QJsonArray files = QJsonDocument::fromJson(process.readAllStandardOutput()).array();
    // One JSON entry per file is expected; on a mismatch, sqlfluff's error output is shown.
    EXPECT_EQ(files.size(), qsizetype(statements.size())) << process.readAllStandardError().toStdString();
    for (const QJsonValue& file : files) {
        // Each file's tree is written back as compact JSON and searched for an "unparsable" key.
        // The 160 bytes starting there stand as the reason.
        const QByteArray tree = QJsonDocument(file.toObject()).toJson(QJsonDocument::Compact);
        // A path ending in "12.sql" has the base name "12", which is the statement's index 12.
        const int index = QFileInfo(file[QStringLiteral("filepath")].toString()).baseName().toInt();
        const qsizetype unparsable = tree.indexOf("\"unparsable\"");
        if (unparsable >= 0)
            refused.insert(index, QString::fromUtf8(tree.mid(unparsable, 160)));
    }
    return refused;
}

// The source scan runs once for the suite and is shared by every TSqlStatements test.
// TearDownTestSuite releases it.
class TSqlStatements : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Statements are gathered from the src folder under the directory named by the environment
        // variable.
        Collected = CollectStatements(qEnvironmentVariable("ZENTORIA_SOURCE_DIR") + QStringLiteral("/src"));
    }
    static void TearDownTestSuite() { Collected = {}; }

    static CollectedStatements Collected;
};

CollectedStatements TSqlStatements::Collected;

TEST_F(TSqlStatements, AreCollectedFromTheSource)
{
    // An unset variable would leave nothing collected, so this test stops first.
    ASSERT_FALSE(qEnvironmentVariable("ZENTORIA_SOURCE_DIR").isEmpty()) << "ZENTORIA_SOURCE_DIR names no source";
    QStringList wheres;
    for (const FoundStatement& s : Collected.statements)
        wheres << s.where;
    // A few the program has always sent, wherever they stand: a constant, a call's argument, a
    // statement built with arg().
    for (const char* expected : {"sales/model/parked/BelgeTekrar.cpp", "core/data/untKasiyer.cpp",
                                 "sales/model/tablebill/AdisyonData.cpp", "platform/db/ServerRounding.cpp"})
        EXPECT_FALSE(wheres.filter(QString::fromLatin1(expected)).isEmpty()) << expected;
    // A floor of more than 40 statements shows the scan found the source at all.
    EXPECT_GT(Collected.statements.size(), 40u);
    // A statement assembled from fragments, such as sql += " AND ...", cannot be checked whole, so
    // each one fails the test.
    for (const FoundStatement& piece : Collected.pieces)
        ADD_FAILURE() << piece.where.toStdString()
                      << ": a statement built from pieces; write each form whole: " << piece.text.toStdString();
}

TEST_F(TSqlStatements, HoldNoWordOfSqlitesDialect)
{
    for (const FoundStatement& s : Collected.statements) {
        const QStringList words = SqliteWordsIn(s.text);
        EXPECT_TRUE(words.isEmpty()) << s.where.toStdString() << ": " << words.join(QStringLiteral(", ")).toStdString()
                                     << " in: " << s.text.toStdString();
    }
}

TEST_F(TSqlStatements, AreParsedByATSqlGrammar)
{
    const QHash<int, QString> refused = UnparsableAsTSql(Collected.statements);
    for (auto it = refused.cbegin(); it != refused.cend(); ++it) {
        // The key is the index into Collected.statements, taken from the file names
        // UnparsableAsTSql wrote.
        const FoundStatement& s = Collected.statements[size_t(it.key())];
        ADD_FAILURE() << s.where.toStdString() << ": not T-SQL: " << s.text.toStdString() << "\n  "
                      << it.value().toStdString();
    }
}

TEST_F(TSqlStatements, RewrittenArePreparedBySqliteAgainstTheSchema)
{
    QTemporaryDir dir;
    // The definition folder points at the shipped schema, and the database file lives in a
    // temporary folder, so each run starts from it.
    db::SetSqliteDefinitionDir(qEnvironmentVariable("ZENTORIA_SOURCE_DIR") + QStringLiteral("/db/sqlite"));
    db::TDbConnection connection;
    connection.setConnectionString(QStringLiteral("Provider=SQLite;Data Source=") + dir.filePath("sube.db"));
    connection.open();
    for (const FoundStatement& s : Collected.statements) {
        try {
            // One T-SQL text may rewrite into several statements, and each is checked. EXPLAIN
            // makes SQLite prepare a statement without running it, so unknown tables or columns
            // still fail while nothing changes.
            for (const db::RewrittenStatement& rewritten : db::RewriteTSql(s.text))
                connection.executeScript(QStringLiteral("EXPLAIN ") + rewritten.sql);
        } catch (const db::EDatabaseError& e) {
            // The failure is recorded for this statement and the loop goes on to the next.
            ADD_FAILURE() << s.where.toStdString() << ": " << e.message().toStdString()
                          << "\n  in: " << s.text.toStdString();
        }
    }
}

// The collector and the word check on planted units: what they must find, and what they must
// leave alone (texts, comments, names that merely contain a word).
TEST(TSqlStatementCheck, FindsPlantedStatementsAndWords)
{
    CollectedStatements found;
    CollectFrom(QStringLiteral("x/Planted.cpp"),
                QStringLiteral("// setSQL(\"SELECT A FROM T LIMIT 1\") in a comment\n"
                               "const char* const Sql\n"
                               "    = \"SELECT ID FROM T \"\n"
                               "      \"ORDER BY ID DESC LIMIT @ADET\";\n"
                               "q.setSQL(QStringLiteral(\"UPDATE T SET A = @A \" \"WHERE ID = @ID\"));\n"
                               "char c = '\"', d = u'\"'; sql += \" AND B IN (1, 2)\";\n"
                               "q.setSQL(u\"DELETE FROM T WHERE KOD = @KOD || '-'\");\n"),
                found);
    ASSERT_EQ(found.statements.size(), 3u);
    EXPECT_EQ(found.statements[0].where, QStringLiteral("x/Planted.cpp:3"));
    EXPECT_EQ(found.statements[0].text, QStringLiteral("SELECT ID FROM T ORDER BY ID DESC LIMIT @ADET"));
    EXPECT_EQ(found.statements[1].text, QStringLiteral("UPDATE T SET A = @A WHERE ID = @ID"));
    ASSERT_EQ(found.pieces.size(), 1u);
    EXPECT_EQ(found.pieces[0].where, QStringLiteral("x/Planted.cpp:6"));

    EXPECT_EQ(SqliteWordsIn(found.statements[0].text), QStringList {QStringLiteral("LIMIT")});
    EXPECT_EQ(SqliteWordsIn(found.statements[2].text), QStringList {QStringLiteral("||")});
    // LEN, SUBSTRING and ISNULL are T-SQL. LIMIT_X, [IFNULL], a quoted text and a trailing comment
    // must not count.
    EXPECT_EQ(SqliteWordsIn(QStringLiteral("SELECT LEN(A), SUBSTRING(A, 1, 2), ISNULL(B, '') AS LIMIT_X, "
                                           "'LIMIT 1 || x' AS [IFNULL] FROM T -- LIMIT\n")),
              QStringList());
    EXPECT_EQ(SqliteWordsIn(QStringLiteral("SELECT ifnull(A, 0), length(B), substr(C, 1) FROM T")),
              QStringList({QStringLiteral("IFNULL"), QStringLiteral("SUBSTR"), QStringLiteral("LENGTH")}));
}

TEST(TSqlStatementCheck, GrammarRefusesSqliteOnlySyntax)
{
    // Case "a" uses TOP (@ADET) and a :KOD name, which AsServerText turns into @KOD, so it must
    // parse. Cases "b" and "c" use LIMIT and ||, which the grammar must refuse.
    const std::vector<FoundStatement> statements {
        {QStringLiteral("a"), QStringLiteral("SELECT TOP (@ADET) ID FROM T WHERE KOD = :KOD ORDER BY ID DESC")},
        {QStringLiteral("b"), QStringLiteral("SELECT ID FROM T ORDER BY ID DESC LIMIT 1")},
        {QStringLiteral("c"), QStringLiteral("SELECT A || '-' FROM T")},
    };
    const QHash<int, QString> refused = UnparsableAsTSql(statements);
    EXPECT_FALSE(refused.contains(0)) << refused.value(0).toStdString();
    EXPECT_TRUE(refused.contains(1));
    EXPECT_TRUE(refused.contains(2));
}

}  // namespace
