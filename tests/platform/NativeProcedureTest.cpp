// Procedures written in C++ on the embedded database: found by name like a procedure file, given
// their declared parameters with defaults, able to call other procedures, and atomic: a body that
// raises leaves nothing behind, inside or outside the caller's transaction.
#include "SqliteTestFolder.h"

#include "platform/db/Backend.h"
#include "platform/db/DbCall.h"
#include "platform/db/ProcedureCatalog.h"

namespace {

using namespace db;

class NativeProcedures : public SqliteDbTest {
protected:
    QByteArray schema() const override
    {
        return "-- VERSION 1\n"
               "CREATE TABLE TBL_NAMES (ID INTEGER PRIMARY KEY, ADI TEXT NOT NULL UNIQUE);\n";
    }
    void SetUp() override
    {
        SqliteDbTest::SetUp();
        folder.writeProcedure("SP_NAME_INSERT", "-- @ADI TEXT\nINSERT INTO TBL_NAMES (ADI) VALUES (@ADI);\n");
        // Inserts @ADET names "<@ONEK>1" … through the procedure above; the last one twice
        // when @TEKRAR is set, which the table refuses.
        RegisterNativeProcedure("SP_NATIVE_NAMES;1", "-- @ONEK TEXT = 'n'\n-- @ADET INTEGER = 2\n-- @TEKRAR BIT\n",
                                [](IBackend& engine, const TParameters& values) {
                                    const QString onek = values.findParam("@ONEK")->value().toString();
                                    const int adet = values.findParam("@ADET")->value().toInt();
                                    const bool tekrar = values.findParam("@TEKRAR")->value().toBool();
                                    for (int i = 1; i <= adet + (tekrar ? 1 : 0); ++i) {
                                        TParameters params = engine.describeProcedure("SP_NAME_INSERT");
                                        params.paramByName("@ADI").setValue(onek + QString::number(std::min(i, adet)));
                                        engine.runProcedure("SP_NAME_INSERT", params, nullptr);
                                    }
                                });
    }
    QString names() { return scalar("SELECT group_concat(ADI, ',') FROM (SELECT ADI FROM TBL_NAMES ORDER BY ID)"); }
};

}  // namespace

TEST_F(NativeProcedures, RunsWithItsDeclaredParametersAndTheirDefaults)
{
    TDbCall(connection, "SP_NATIVE_NAMES").execute();
    TDbCall(connection, "sp_native_names;1").set("@ONEK", QStringLiteral("k")).set("@ADET", 1).execute();

    EXPECT_EQ(names(), "n1,n2,k1");
    EXPECT_THROW(TDbCall(connection, "SP_NATIVE_NAMES").set("@YOK", 1), EDatabaseError);
}

TEST_F(NativeProcedures, ABodyThatRaisesLeavesNothingBehind)
{
    EXPECT_THROW(TDbCall(connection, "SP_NATIVE_NAMES").set("@TEKRAR", true).execute(), EDatabaseError);
    EXPECT_EQ(names(), "");
    EXPECT_FALSE(connection.inTransaction());

    TTransaction transaction(connection);
    TDbCall(connection, "SP_NATIVE_NAMES").set("@ONEK", QStringLiteral("k")).execute();
    EXPECT_THROW(TDbCall(connection, "SP_NATIVE_NAMES").set("@TEKRAR", true).execute(), EDatabaseError);
    EXPECT_TRUE(connection.inTransaction()) << "the caller decides about its transaction";
    transaction.commit();
    EXPECT_EQ(names(), "k1,k2");
}
