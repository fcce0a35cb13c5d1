// The T-SQL rewriter: each statement form the program writes, the SQLite text it becomes, and
// the constructs it refuses instead of running them with another meaning.
#include "platform/db/SqlRewriter.h"
#include "platform/db/Database.h"

#include <gtest/gtest.h>

namespace {

using namespace db;

struct RewriteCase {
    const char* tsql;
    const char* sqlite;
};

void PrintTo(const RewriteCase& c, std::ostream* os) { *os << c.tsql; }

class Rewrite : public ::testing::TestWithParam<RewriteCase> { };

TEST_P(Rewrite, GivesTheSqliteText)
{
    const std::vector<RewrittenStatement> statements = RewriteTSql(QString::fromUtf8(GetParam().tsql));
    ASSERT_EQ(statements.size(), 1u);
    EXPECT_EQ(statements[0].sql.toStdString(), GetParam().sqlite);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Rewrite,
    ::testing::Values(
        RewriteCase {"SELECT GETDATE() AS TARIH", "SELECT GETDATE() AS TARIH"},
        RewriteCase {"SELECT TOP 1 TARIH FROM TBL_POS_XZ_LOG WHERE TIP = 'Z' AND KASANO = 1 ORDER BY TARIH DESC",
                     "SELECT TARIH FROM TBL_POS_XZ_LOG WHERE TIP = 'Z' AND KASANO = 1 ORDER BY TARIH DESC LIMIT 1"},
        RewriteCase {"SELECT TARTILI FROM TBL_STOK_MAIN WITH (NOLOCK) WHERE PLUNO = 5",
                     "SELECT TARTILI FROM TBL_STOK_MAIN WHERE PLUNO = 5"},
        RewriteCase {"SELECT * FROM TBL_BOLGE (NOLOCK)", "SELECT * FROM TBL_BOLGE"},
        RewriteCase {"SELECT * FROM TBL_BOLGE WITH(NOLOCK)WHERE ID=1", "SELECT * FROM TBL_BOLGE WHERE ID=1"},
        RewriteCase {"SELECT ISNULL(ISKUVER,1) AS ISKUVER FROM TBL_CARI_MAIN WITH (NOLOCK) WHERE CARIKODU ='C1'",
                     "SELECT IFNULL(ISKUVER,1) AS ISKUVER FROM TBL_CARI_MAIN WHERE CARIKODU ='C1'"},
        RewriteCase {
            "SELECT TOP 100 ID, CONVERT(BIT, CASE WHEN ISNULL(EFATURAKODU, '') <> '' THEN 1 ELSE 0 END) AS ISEARSIV, "
            "TUTAR FROM TBL_POS_FIS_MAIN WITH (NOLOCK) ORDER BY ID DESC",
            "SELECT ID, CAST(CASE WHEN IFNULL(EFATURAKODU, '') <> '' THEN 1 ELSE 0 END AS INTEGER) AS ISEARSIV, "
            "TUTAR FROM TBL_POS_FIS_MAIN ORDER BY ID DESC LIMIT 100"},
        RewriteCase {"SELECT  ROUND(CAST(1234.565 AS decimal(21,8)),2) AS SAYI", "SELECT  ROUND('1234.565',2) AS SAYI"},
        RewriteCase {"SELECT  ROUND(CAST(-0.005 AS decimal(21,8)),2) AS SAYI", "SELECT  ROUND('-0.005',2) AS SAYI"},
        RewriteCase {"SELECT ROUND(CAST(1.123456789 AS decimal(21,8)),2) AS SAYI",
                     "SELECT ROUND('1.12345679',2) AS SAYI"},
        RewriteCase {"SELECT ROUND(CAST(@SAYI AS decimal(19,4)), @HANE) AS SAYI",
                     "SELECT ROUND(ROUND(@SAYI, 4), @HANE) AS SAYI"},
        RewriteCase {"SELECT dbo.CHECKEMAILFORMAT('a@b.com') AS ISVALID",
                     "SELECT CHECKEMAILFORMAT('a@b.com') AS ISVALID"},
        RewriteCase {"TRUNCATE TABLE TBL_FATURA_PRINT", "DELETE FROM TBL_FATURA_PRINT"},
        RewriteCase {"SELECT TOP 1 * FROM TBL_POS_FIS_MAIN WITH (NOLOCK) WHERE CONVERT(SMALLDATETIME, CONVERT(VARCHAR, "
                     "TARIH, 102)) = '2024-03-05'",
                     "SELECT * FROM TBL_POS_FIS_MAIN WHERE date(TARIH) = '2024-03-05' LIMIT 1"},
        RewriteCase {"SELECT ID FROM T WHERE X IN (SELECT TOP 5 Y FROM U ORDER BY Y) AND Z = 1",
                     "SELECT ID FROM T WHERE X IN (SELECT Y FROM U ORDER BY Y LIMIT 5) AND Z = 1"},
        RewriteCase {"SELECT DISTINCT TOP (@N) KOD FROM T", "SELECT DISTINCT KOD FROM T LIMIT @N"},
        RewriteCase {"SELECT COUNT(*) FROM T WHERE KOD = @KOD OR (LEN(KOD) = LEN(@KOD) + 2 AND LEFT(KOD, LEN(@KOD)) = "
                     "@KOD AND SUBSTRING(KOD, LEN(@KOD) + 1, 1) = '-')",
                     "SELECT COUNT(*) FROM T WHERE KOD = @KOD OR (LENGTH(RTRIM(KOD)) = LENGTH(RTRIM(@KOD)) + 2 AND "
                     "SUBSTR(KOD, 1, LENGTH(RTRIM(@KOD))) = @KOD AND SUBSTR(KOD, LENGTH(RTRIM(@KOD)) + 1, 1) = '-')"},
        RewriteCase {"SELECT LEFT( ISNULL(A, 'x'), 2) AS L FROM T LEFT JOIN U ON U.ID = T.ID",
                     "SELECT SUBSTR(IFNULL(A, 'x'), 1, 2) AS L FROM T LEFT JOIN U ON U.ID = T.ID"},
        RewriteCase {"UPDATE T SET N = N + 1, S = 'a+b' WHERE ID = @ID",
                     "UPDATE T SET N = N + 1, S = 'a+b' WHERE ID = @ID"},
        RewriteCase {"SELECT 'WITH (NOLOCK) ISNULL(' AS T -- TOP 1", "SELECT 'WITH (NOLOCK) ISNULL(' AS T -- TOP 1"},
        RewriteCase {"SELECT TOP 1 X FROM T -- last", "SELECT X FROM T LIMIT 1 -- last"}));

TEST(Rewrite, ReportsBooleanColumns)
{
    const auto statements = RewriteTSql("SELECT CONVERT(BIT, 1) AS [IsOk], CONVERT(BIT, 0) AS B2 FROM T");
    ASSERT_EQ(statements.size(), 1u);
    EXPECT_EQ(statements[0].booleanColumns, (QStringList {"ISOK", "B2"}));
}

TEST(Rewrite, SplitsBatchesStatementByStatement)
{
    const auto statements
        = RewriteTSql("DELETE FROM A WITH (NOLOCK); ; INSERT INTO A VALUES ('x;y');\nSELECT TOP 2 * FROM A;");
    ASSERT_EQ(statements.size(), 3u);
    EXPECT_EQ(statements[0].sql, "DELETE FROM A");
    EXPECT_EQ(statements[1].sql, "INSERT INTO A VALUES ('x;y')");
    EXPECT_EQ(statements[2].sql, "SELECT * FROM A LIMIT 2");
}

TEST(SplitStatements, KeepsTriggerBodiesWhole)
{
    const QStringList statements
        = SplitStatements("CREATE TABLE A (X INTEGER);\n"
                          "CREATE TRIGGER TR AFTER INSERT ON A BEGIN UPDATE A SET X = 1; DELETE FROM A WHERE 0; END;\n"
                          "-- only a comment;\n");
    ASSERT_EQ(statements.size(), 2);
    EXPECT_TRUE(statements[1].startsWith("CREATE TRIGGER"));
    EXPECT_TRUE(statements[1].endsWith("END"));
}

struct RefusalCase {
    const char* tsql;
    const char* construct;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.tsql; }

class Refusal : public ::testing::TestWithParam<RefusalCase> { };

TEST_P(Refusal, NamesTheConstruct)
{
    try {
        RewriteTSql(QString::fromUtf8(GetParam().tsql));
        FAIL() << "rewrote " << GetParam().tsql;
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.message().contains(QString::fromUtf8(GetParam().construct))) << e.message().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Refusal,
    ::testing::Values(RefusalCase {"SELECT TOP (@n) PERCENT * FROM T", "TOP … PERCENT"},
                      RefusalCase {"SELECT TOP 5 WITH TIES * FROM T ORDER BY X", "WITH TIES"},
                      RefusalCase {"SELECT * INTO #TMP FROM T", "SELECT … INTO"}, RefusalCase {"EXEC SP_X 1", "EXEC"},
                      RefusalCase {"DECLARE @X INT", "DECLARE"},
                      RefusalCase {"IF EXISTS (SELECT 1) BEGIN DELETE FROM T END", "IF"},
                      RefusalCase {"BEGIN TRAN", "BEGIN"}, RefusalCase {"SELECT KOD + ' - ' + ADI AS X FROM T", "'+'"},
                      RefusalCase {"SELECT ADI + SOYADI AS X FROM T", "'+'"},
                      RefusalCase {"SELECT CONVERT(VARCHAR(10), TARIH, 104) FROM T", "CONVERT(VARCHAR"},
                      RefusalCase {"SELECT CAST(TUTAR AS decimal(18,2)) FROM T", "CAST(expression AS DECIMAL)"},
                      RefusalCase {"SELECT TOP 1 A FROM T UNION SELECT B FROM U", "compound"},
                      RefusalCase {"DELETE TOP (5) FROM T", "TOP outside"},
                      RefusalCase {"SELECT LEFT(A) FROM T", "LEFT without two arguments"},
                      RefusalCase {"SELECT CAST(123456 AS decimal(5,2))", "overflow"},
                      RefusalCase {"SELECT 'unclosed", "Unclosed"}));

}  // namespace
