/*
 * Checks that killing the process in the middle of an import leaves the branch database unchanged
 * and intact. The test runs twice in one binary. The parent seeds 250 head-office products and one
 * branch product, then starts itself filtered to this test with two environment variables set. The
 * child sees the variables, opens the parent's databases, lists and imports, and raises SIGKILL
 * from its view when the progress line reaches product 180. The parent then expects a crash exit,
 * the marker file, only the original branch product, and a passing integrity check.
 */
#include "core/data/untIniSettings.h"
#include "headoffice/HeadOfficeFixture.h"
#include "headoffice/model/MerkezTransfer.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>

using headoffice::TMerkezTransfer;

namespace {

// The test program runs this case a second time as the child: it imports into the parent's
// databases and is killed at the 180th product, inside the import's transaction.
constexpr const char* ChildBranch = "ZENTORIA_TEST_KILLED_IMPORT_BRANCH";
constexpr const char* ChildMerkez = "ZENTORIA_TEST_KILLED_IMPORT_MERKEZ";

class KilledAtProduct : public RecordingView {
public:
    void SetProgress(const QString& Text) override
    {
        // The text must match the transfer's progress line exactly; if it never appears, the child
        // reaches the FAIL in runChild.
        if (Text == "        VERİ DURUMU : 180 / 251") {
            // The marker shows the parent that the kill happened at this point. It is written
            // before the signal because nothing runs after SIGKILL.
            QFile(qEnvironmentVariable(ChildBranch) + ".killed").open(QIODevice::WriteOnly);
            std::raise(SIGKILL);
        }
        RecordingView::SetProgress(Text);
    }
};

class KilledImport : public HeadOfficeTest {
protected:
    void runChild()
    {
        branch().close();
        // The child switches from its own per-case branch database to the parent's file.
        branch().setConnectionString("Provider=SQLite;Data Source=" + qEnvironmentVariable(ChildBranch));
        branch().open();
        // The listing connects the head office from the settings file.
        WriteIniValue("SETTINGS", "CONNSTRMRK", qEnvironmentVariable(ChildMerkez));
        KilledAtProduct killing;
        TMerkezTransfer transfer(0, 0, 0, "107100000000000", branch(), merkez(), killing);
        transfer.List();
        transfer.Import();
        FAIL() << "the child was not killed inside the import";
    }
};

TEST_F(KilledImport, AProcessKilledInsideTheRunLeavesTheBranchAsItWas)
{
    if (qEnvironmentVariableIsSet(ChildBranch)) {
        runChild();
        return;
    }
    addHeadOfficeProducts(250);
    branchSql("INSERT INTO TBL_STOK_MAIN (STOKKODU, STOKADI, PLUNO) VALUES ('ESKİ', 'ESKİ ÜRÜN', 9999);");
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The parent's branch file and head-office connection string are handed to the child through
    // the environment.
    env.insert(ChildBranch, app->databaseFile());
    env.insert(ChildMerkez, merkez().connectionString());
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=KilledImport.AProcessKilledInsideTheRunLeavesTheBranchAsItWas"});
    // Waits up to two minutes; a child that is still running then fails the assertion.
    ASSERT_TRUE(child.waitForFinished(120000));
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit) << child.readAllStandardOutput().toStdString();
    EXPECT_TRUE(QFile::exists(app->databaseFile() + ".killed"));
    // Reopening makes the parent read the file as the killed child left it.
    branch().close();
    branch().open();
    // ESKİ|0|0 means the old product is the only one and no group or unit rows arrived, so none of
    // the import's inserts remain.
    EXPECT_EQ(branchRows("SELECT GROUP_CONCAT(STOKKODU), (SELECT COUNT(*) FROM TBL_STOK_GRUP), "
                         "(SELECT COUNT(*) FROM TBL_BIRIM) FROM TBL_STOK_MAIN"),
              QStringList {"ESKİ|0|0"});
    EXPECT_EQ(branchRows("PRAGMA integrity_check"), QStringList {"ok"});
}

}  // namespace
