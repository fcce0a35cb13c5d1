// Data sets of a print job opened from procedures: one "Data_<i>" per procedure in order, each
// parameter set only where it is declared unless it is required.
#include "platform/report/ReportDataSets.h"

#include "SqliteTestFolder.h"
#include "fixtures/QtPrinters.h"

namespace {

class ReportProcedures : public SqliteDbTest {
protected:
    QByteArray schema() const override
    {
        return "-- VERSION 1\n"
               "CREATE TABLE TBL_SATIR (ID INTEGER PRIMARY KEY, FISID INTEGER, AD TEXT, TUTAR MONEY);\n"
               "INSERT INTO TBL_SATIR (FISID, AD, TUTAR) VALUES (1, 'ÇAY', 15), (2, 'SU', 10), (2, 'SİMİT', 12.5);\n";
    }

    void SetUp() override
    {
        SqliteDbTest::SetUp();
        folder.writeProcedure("PR_SATIR",
                              "-- @ID INTEGER\n-- @ISPRINT BIT\n"
                              "SELECT AD, TUTAR FROM TBL_SATIR WHERE FISID = @ID ORDER BY ID;\n");
        folder.writeProcedure("PR_SAYI", "SELECT COUNT(*) AS ADET FROM TBL_SATIR;\n");
        folder.writeProcedure("PR_BOZUK", "-- @ID INTEGER\nSELECT YOKALAN FROM TBL_SATIR;\n");
    }
};

TEST_F(ReportProcedures, OpenInOrderAsDataSetsAndGetOnlyTheParametersTheyDeclare)
{
    const auto sets = ReportDataSets::open(connection, {"PR_SATIR;1", " PR_SAYI"}, {{"@ID", 2}});
    ASSERT_TRUE(sets.ok()) << sets.message().toStdString();
    ASSERT_EQ(sets.value().count(), 2);
    EXPECT_EQ(sets.value().name(0), QStringLiteral("Data_0"));
    EXPECT_EQ(sets.value().indexOf(QStringLiteral("DATA_1")), 1);
    const db::TRecordSet& lines = sets.value().rows(0);
    ASSERT_EQ(lines.rowCount(), 2);
    EXPECT_EQ(lines.value(1, lines.indexOf(u"AD")).toString(), QStringLiteral("SİMİT"));
    ASSERT_EQ(sets.value().rows(1).rowCount(), 1);
    EXPECT_EQ(sets.value().rows(1).value(0, 0).toInt(), 3);
}

TEST_F(ReportProcedures, ARequiredParameterMustBeDeclaredByEverySet)
{
    const auto ok = ReportDataSets::open(connection, {"PR_SATIR"}, {{"@ID", 1}, {"@ISPRINT", false, true}});
    EXPECT_TRUE(ok.ok()) << ok.message().toStdString();
    const auto missing = ReportDataSets::open(connection, {"PR_SATIR", "PR_SAYI"}, {{"@ISPRINT", false, true}});
    ASSERT_FALSE(missing.ok());
    EXPECT_TRUE(missing.message().startsWith(QStringLiteral("PR_SAYI isimli Rutinde Hata : ")))
        << missing.message().toStdString();
    EXPECT_TRUE(missing.message().contains(QStringLiteral("ISPRINT")));
}

TEST_F(ReportProcedures, ASetThatCannotOpenFailsTheJobNamingTheProcedure)
{
    for (const char* name : {"PR_BOZUK", "PR_YOK"}) {
        const auto sets = ReportDataSets::open(connection, {"PR_SATIR", name}, {{"@ID", 1}});
        ASSERT_FALSE(sets.ok()) << name;
        EXPECT_TRUE(sets.message().startsWith(QString::fromLatin1(name) + QStringLiteral(" isimli Rutinde Hata : ")))
            << sets.message().toStdString();
    }
}

}  // namespace
