// The data timer's tick on the sales form as the program wires it: the share's state on the
// status bar, the hand-over or the mapping script, the head-office message file, each step on
// its own, a lasting failure told once, and the timer running again after every tick.

#include "ExchangeFixture.h"

#include "headoffice/forms/TillHeadOffice.h"
#include "headoffice/model/TransferState.h"

#include "sales/WholeTillSupport.h"
#include "sales/model/receipt/untFis.h"

#include "core/data/untIniSettings.h"
#include "core/data/untTextHelpers.h"
#include "core/system/untNetDir.h"
#include "fixtures/UiHelpers.h"
#include "platform/AppDir.h"
#include "platform/TimeService.h"
#include "platform/db/Backend.h"
#include "platform/db/ProcedureCatalog.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>

namespace {

const QDateTime Saat10(QDate(2025, 11, 14), QTime(10, 0));

class DataTimer : public WholeTillTest {
protected:
    void SetUp() override
    {
        WholeTillTest::SetUp();
        WriteIniValue("SETTINGS", "PATHHAREKET", share.path());
        WriteIniValue("SETTINGS", "PATHMESAJ", mesaj.path());
        WriteIniValue("SETTINGS", "PATHDATA", data.path());
        WriteIniValue("SERVER", "LASTUPLOADDATE", "14.11.2025");
        TimeService::SetFixedNow(Saat10);
    }
    void TearDown() override
    {
        TimeService::ClearFixedNow();
        TNetDirThread::SetDirectoryTest(nullptr);
        WholeTillTest::TearDown();
        db::SetSqliteDefinitionDir(BranchDbDefinitionDir);
    }
    TSalesFormServices tillServices() override { return headOfficeParts.Services(); }

    void tick() { headOffice.tmrDataTimer(form->Session()); }
    static void put(const QString& Path, const QByteArray& Bytes)
    {
        QDir().mkpath(QFileInfo(Path).absolutePath());
        QFile file(Path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(Bytes) == Bytes.size());
    }
    static QByteArray bytes(const QString& Path)
    {
        QFile file(Path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QString shared(const QString& Name) const { return QDir(share.path()).filePath(Name); }
    QString message() const { return QDir(mesaj.path()).filePath("MESAJ.001"); }
    // Today's sale file of this till, waiting in the movement folder.
    QString hrFile() const { return GetHrFileName("1", Saat10.date()); }
    void localSaleFile() { put(app->file("HAREKET/" + hrFile()), "1\tA\r\n"); }
    void announce(const QByteArray& Code, const char* DataFile)
    {
        put(message(), Code + "\r\n");
        put(QDir(data.path()).filePath(DataFile), "1\r\n");
    }
    QString panel() const { return form->sBarPanels[1]->text(); }
    int image() const { return form->findChild<QLabel*>("sBarImage1")->property("image").toInt(); }
    bool alertShown() const { return ScreenControl(*form, "AdvErrorWindow")->isVisible(); }
    // The lines of the program's log that hold the text.
    int logLines(const char* Text) const
    {
        return int(QString::fromUtf8(bytes(app->file("Zentoria_log.txt")))
                       .split(u'\n')
                       .filter(QString::fromUtf8(Text))
                       .size());
    }

    QTemporaryDir share;
    QTemporaryDir mesaj;
    QTemporaryDir data;
    TillHeadOffice headOffice;
    TillParts headOfficeParts {nullptr, nullptr, nullptr, &headOffice};
};

}  // namespace

TEST_F(DataTimer, AFailingPromotionExportStopsNeitherTheHandOverNorTheMessageFileAndIsToldOnce)
{
    openTill();
    QTemporaryDir definitions;
    LayOutDefinitions(definitions.path(), "promosyon-hata");
    db::SetSqliteDefinitionDir(definitions.path());
    dataModule->connDB.close();
    dataModule->connDB.open();
    localSaleFile();
    announce("113000000000000", "PROMO.DAT");

    for (int number = 1; number <= 10; ++number) {
        SCOPED_TRACE(number);
        tick();
        EXPECT_TRUE(form->tmrData->isActive());
        EXPECT_EQ(panel(), "ONLINE  ");
        EXPECT_EQ(image(), 1);
        EXPECT_EQ(alertShown(), number == 1);
        if (number == 1) {
            EXPECT_TRUE(ScreenText(*form, "lblErrorAlert").contains("TBL_PROMOSYON_MISSING"))
                << ScreenText(*form, "lblErrorAlert").toStdString();
        }
        ScreenControl(*form, "AdvErrorWindow")->hide();
    }
    EXPECT_EQ(bytes(shared(hrFile())), "1\tA\r\n");
    EXPECT_EQ(bytes(message()), "300000000000000\r\n");
    EXPECT_EQ(scalar("SELECT FILETYPE FROM TBL_POS_IMPORT_FILE_LOG").toInt(), 113);
    EXPECT_EQ(logLines("TBL_PROMOSYON_MISSING"), 1) << "logged when it started, not on every tick";
}

// A data folder that is away keeps the promotion files from being written on every tick while
// promotions wait: the log says so when it starts and when it ends, not every three seconds.
TEST_F(DataTimer, ADataFolderThatIsAwayIsLoggedWhenItGoesAndWhenItComesBack)
{
    openTill();
    ASSERT_GT(scalar("SELECT COUNT(*) FROM TBL_POS_PROMOSYON_MAIN").toInt(), 0) << "promotions wait to go out";
    const QString folder = QDir(data.path()).filePath("PROMO");
    WriteIniValue("SETTINGS", "PATHDATA", folder);
    for (int number = 1; number <= 5; ++number)
        tick();
    EXPECT_EQ(logLines("Promosyon dosyaları yazılmadı"), 1);
    EXPECT_FALSE(alertShown()) << "a folder that is away is the log's, not the cashier's";

    ASSERT_TRUE(QDir().mkpath(folder));
    for (int number = 1; number <= 3; ++number)
        tick();
    EXPECT_EQ(logLines("Promosyon dosyaları yazılmadı"), 2);
    EXPECT_EQ(logLines("Giderildi: Promosyon dosyaları yazılmadı"), 1);
    EXPECT_FALSE(ReadIniValue("CONTROL", "PROMOSYONKONTROLDATETIME").isEmpty()) << "the export ran once it could";
}

TEST_F(DataTimer, AShareThatIsAwayTouchesNoFileAndRunsTheMappingScriptAtOnceThenAfterFiveWholeMinutes)
{
    openTill();
    put(app->file("Mapping.Bat"), "mount /mnt/merkez\n");
    WriteIniValue("SETTINGS", "PATHHAREKET", share.path() + "/yok");
    WriteIniValue("SERVER", "LASTUPLOADDATE", "12.11.2025");
    QTemporaryDir pickUp;
    WriteIniValue("EARCHIVE", "XMLPATH", pickUp.path());
    put(app->file("XML/FTR1.xml"), "<Invoice/>");
    localSaleFile();

    const struct {
        QTime at;
        size_t runs;
    } ticks[] = {{QTime(10, 0, 0), 1}, {QTime(10, 5, 30), 1}, {QTime(10, 6, 1), 2}};
    for (const auto& t : ticks) {
        SCOPED_TRACE(t.at.toString().toStdString());
        TimeService::SetFixedNow(QDateTime(Saat10.date(), t.at));
        tick();
        EXPECT_EQ(panel(), "OFFLINE  ");
        EXPECT_EQ(image(), 0);
        EXPECT_EQ(shell->ofKind(ShellCall::Kind::ShellExecute).size(), t.runs);
        EXPECT_TRUE(form->tmrData->isActive());
    }
    for (const ShellCall& run : shell->ofKind(ShellCall::Kind::ShellExecute)) {
        EXPECT_EQ(run.program, app->file("Mapping.Bat"));
        EXPECT_EQ(run.workDir, AppDir());
        EXPECT_EQ(run.mode, TShowMode::Hidden);
    }
    EXPECT_TRUE(QFile::exists(app->file("XML/FTR1.xml")));
    EXPECT_TRUE(QDir(pickUp.path()).isEmpty());
    EXPECT_EQ(ReadIniValue("SERVER", "LASTUPLOADDATE"), "12.11.2025");
}

TEST_F(DataTimer, AShareThatNeverAnswersHoldsOneFolderTestAndTheMessageFileIsServedEveryTick)
{
    openTill();
    const QString hung = share.path() + "/hung";
    QDir().mkpath(hung);
    WriteIniValue("SETTINGS", "PATHHAREKET", hung);
    std::atomic<bool> answer {false};
    std::atomic<int> hungTests {0};
    std::atomic<int> ended {0};
    TNetDirThread::SetDirectoryTest([&](const QString& Folder) {
        if (Folder != hung)
            return QFileInfo(Folder).isDir();
        ++hungTests;
        QElapsedTimer waited;
        waited.start();
        while (!answer && waited.elapsed() < 10000)
            QThread::msleep(5);
        ++ended;
        return true;
    });

    for (int number = 1; number <= 10; ++number) {
        SCOPED_TRACE(number);
        announce("126000000000000", "REYON.DAT");
        tick();
        EXPECT_EQ(panel(), "OFFLINE  ");
        EXPECT_EQ(bytes(message()), "300000000000000\r\n");
    }
    EXPECT_EQ(hungTests, 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TBL_POS_IMPORT_FILE_LOG").toInt(), 10);

    answer = true;
    EXPECT_TRUE(WaitUntil([&] { return ended == 1; }));
}

TEST_F(DataTimer, AReceiptWithRowsOnTheScreenHandsNothingOverButTheStateIsShown)
{
    openTill();
    localSaleFile();
    TypeOnKeypad(*form, "101");
    key("btnEnter")->click();
    ASSERT_FALSE(ScreenFis()->Rows().isEmpty());

    tick();

    EXPECT_EQ(panel(), "ONLINE  ");
    EXPECT_FALSE(QFile::exists(shared(hrFile())));
}

TEST_F(DataTimer, TheImportShowsItsLinesOnTheSalesScreenAndPutsTheEarlierOnesBack)
{
    openTill();
    const QString before1 = ScreenText(*form, "lblMesaj1");
    const QString before2 = ScreenText(*form, "lblMesaj2");
    announce("108000000000001", "CARI.DAT");
    QStringList during;
    db::RegisterNativeProcedure("SP_POS_IMPORT_FILE", "-- @FILENAME TEXT\n-- @FILETYPE INTEGER\n",
                                [&](db::IBackend&, const db::TParameters&) {
                                    during << ScreenText(*form, "lblMesaj1") << ScreenText(*form, "lblMesaj2");
                                });

    tick();

    EXPECT_EQ(during, (QStringList {"** CARİ BİLGİLERİ **", "**    ALINIYOR    **"}));
    EXPECT_EQ(ScreenText(*form, "lblMesaj1"), before1);
    EXPECT_EQ(ScreenText(*form, "lblMesaj2"), before2);
    EXPECT_EQ(bytes(message()), "300000000000000\r\n");
    EXPECT_FALSE(alertShown());
}

TEST_F(DataTimer, RunsOnItsOwnTimerAndWaitsOffWhileAHeadOfficeImportRuns)
{
    openTill();
    form->tmrData->setInterval(1);
    {
        const headoffice::TImportRunningScope import;
        announce("109000000000000", "KASIYER.DAT");
        tick();
        EXPECT_FALSE(form->tmrData->isActive());
        EXPECT_EQ(bytes(message()), "109000000000000\r\n") << "nothing runs inside the import";
    }
    headOffice.tmrPosMesajTimer(form->Session());
    EXPECT_TRUE(form->tmrData->isActive()) << "the import's end starts it again";
    EXPECT_TRUE(WaitUntil([&] { return bytes(message()) == "300000000000000\r\n"; }));
    EXPECT_TRUE(form->tmrData->isActive());
}
