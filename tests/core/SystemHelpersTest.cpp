#include "core/system/untNetDir.h"
#include "core/system/untProcessHelpers.h"
#include "core/system/untSystemHelpers.h"

#include "LocalHttpServer.h"
#include "fixtures/AppFolderFixture.h"
#include "fixtures/RecordingShell.h"
#include "fixtures/UiHelpers.h"
#include "platform/IniFile.h"
#include "platform/TimeService.h"
#include "platform/WindowMessages.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

#include <unistd.h>

namespace {

// ---- network folders ---------------------------------------------------------------------

class NetDirectory : public ::testing::Test {
protected:
    void TearDown() override { TNetDirThread::SetDirectoryTest(nullptr); }
    QTemporaryDir dir;
};

TEST_F(NetDirectory, AnswersForExistingAndMissingFolders)
{
    EXPECT_TRUE(NetDirectoryExists(dir.path()));
    EXPECT_FALSE(NetDirectoryExists(dir.path() + "/missing"));
    EXPECT_FALSE(NetDirectoryExists(""));
}

TEST_F(NetDirectory, ShareThatDoesNotAnswerCostsAtMost300Ms)
{
    std::atomic<bool> release{false};
    std::atomic<bool> finished{false};
    TNetDirThread::SetDirectoryTest([&](const QString&) {
        QElapsedTimer waited;
        waited.start();
        while (!release && waited.elapsed() < 5000)
            QThread::msleep(5);
        finished = true;
        return true;
    });
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(NetDirectoryExists(dir.path()));
    EXPECT_GE(clock.elapsed(), 290);
    EXPECT_LT(clock.elapsed(), 1500);
    release = true;
    EXPECT_TRUE(WaitUntil([&] { return finished.load(); }));  // the abandoned test ends on its own
}

TEST_F(NetDirectory, FailingTestAnswersFalse)
{
    TNetDirThread::SetDirectoryTest([](const QString&) -> bool { throw std::runtime_error("share gone"); });
    EXPECT_FALSE(NetDirectoryExists(dir.path()));
}

TEST_F(NetDirectory, LocalDriveIsTestedWithoutThreadOtherPathsThroughIt)
{
    std::atomic<int> threadTests{0};
    TNetDirThread::SetDirectoryTest([&](const QString&) {
        ++threadTests;
        return true;
    });
    NetDirectoryExists("C:\\Zentoria\\HAREKET");
    NetDirectoryExists("D:\\XML");
    EXPECT_EQ(threadTests, 0);
    EXPECT_TRUE(NetDirectoryExists("c:\\Zentoria\\HAREKET"));  // lower-case drive: not a local drive
    EXPECT_TRUE(NetDirectoryExists("\\\\server\\share"));
    EXPECT_EQ(threadTests, 2);
}

TEST_F(NetDirectory, TestThreadReportsItsOutcome)
{
    auto thread = std::make_unique<TNetDirThread>();
    EXPECT_EQ(thread->TestForDir(dir.path(), 5000), trDirectoryExists);
    thread = std::make_unique<TNetDirThread>();
    EXPECT_EQ(thread->TestForDir(dir.path() + "/none", 5000), trNoDirectory);
}

struct SwitchCase {
    const char* setting;
    bool on;
};

class NetworkTestSwitch : public ::testing::TestWithParam<SwitchCase> {
protected:
    void TearDown() override { SetNetworkTestEnabled(false); }
    TestAppFolder app;
};

TEST_P(NetworkTestSwitch, FollowsTheSettingWithItsLowestBitFlipped)
{
    IniWrite(app.file("Zentoria.ini"), "SETTINGS", "NETWORKKONTROLUYAPILMASIN", GetParam().setting);
    SetNetworkTestFromSettings();
    EXPECT_EQ(NetworkTestEnabled(), GetParam().on);
}

INSTANTIATE_TEST_SUITE_P(Table, NetworkTestSwitch, ::testing::Values(
    SwitchCase{"", true}, SwitchCase{"0", true}, SwitchCase{"1", false}, SwitchCase{"2", true}, SwitchCase{"x", true}));

// ---- processes ---------------------------------------------------------------------------

TEST(Processes, FindsACompanionProgramByNameWhateverTheCase)
{
    QTemporaryDir dir;
    const QString exe = dir.filePath("VerEvozaZiza");
    ASSERT_TRUE(QFile::copy("/bin/sleep", exe));
    QProcess companion;
    companion.start(exe, {"30"});
    ASSERT_TRUE(companion.waitForStarted());

    EXPECT_EQ(FindProcessId("VEREVOZAZIZA.EXE"), companion.processId());
    EXPECT_EQ(FindProcessId(exe), companion.processId());
    EXPECT_EQ(FindProcessId("NoSuchProgram.exe"), 0);
    companion.kill();
    companion.waitForFinished();
}

TEST(Processes, FindsTheWindowOfAProcess)
{
    EXPECT_EQ(FindProcessWindow(0), 0u);
    TMessageWindow window("TfrmTest", "Zentoria test penceresi");
    ASSERT_NE(window.handle(), 0u);
    EXPECT_EQ(FindProcessWindow(::getpid()), window.handle());

    QProcess windowless;
    windowless.start("/bin/sleep", {"30"});
    ASSERT_TRUE(windowless.waitForStarted());
    EXPECT_EQ(FindProcessWindow(windowless.processId()), 0u);
    windowless.kill();
    windowless.waitForFinished();
}

TEST(Processes, ScreenKeyboardOnlyWhenSettingAllowsIt)
{
    TestAppFolder app;
    ScopedShell shell;
    ShowScreenKeyboard();
    IniWrite(app.file("Zentoria.ini"), "SETTINGS", "EKRANKLAVYESI", "1");
    ShowScreenKeyboard();
    const auto started = shell->ofKind(ShellCall::Kind::ShellExecute);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].verb, "open");
    EXPECT_EQ(started[0].program, "osk.exe");
}

// ---- buzzer and payment-type flag ---------------------------------------------------------

class Signals : public ::testing::Test {
protected:
    void SetUp() override { TimeService::SetFixedNow(start); }
    void TearDown() override { TimeService::ClearFixedNow(); }
    const QDateTime start{QDate(2025, 3, 5), QTime(12, 0)};
    TestAppFolder app;
    ScopedShell shell;
};

TEST_F(Signals, BuzzerBeepsThreeTimes)
{
    Buzzer();
    const auto beeps = shell->ofKind(ShellCall::Kind::Beep);
    ASSERT_EQ(beeps.size(), 3u);
    for (const ShellCall& beep : beeps) {
        EXPECT_EQ(beep.frequencyHz, 2000);
        EXPECT_EQ(beep.durationMs, 300);
    }
    EXPECT_FALSE(app.exists("buzzer.txt"));
}

TEST_F(Signals, BuzzerOfDeviceType4WritesTheSignalFileAndWaits)
{
    IniWrite(app.file("Zentoria.ini"), "SETTINGS", "KASATIP", "4");
    Buzzer();
    EXPECT_EQ(app.readFile("buzzer.txt").trimmed(), "1");
    EXPECT_EQ(start.msecsTo(Now()), 1500);
    EXPECT_TRUE(shell->ofKind(ShellCall::Kind::Beep).empty());
}

TEST_F(Signals, BuzzerOfDeviceType4WithPendingSignalNeitherWritesNorWaits)
{
    IniWrite(app.file("Zentoria.ini"), "SETTINGS", "KASATIP", "4");
    app.writeFile("buzzer.txt", "pending");
    Buzzer();
    EXPECT_EQ(app.readFile("buzzer.txt"), "pending");
    EXPECT_EQ(Now(), start);
}

struct PaymentFlagCase {
    const char* key;
    const char* value;
    bool expected;
};

class PosPaymentType : public ::testing::TestWithParam<PaymentFlagCase> {
protected:
    TestAppFolder app;
};

TEST_P(PosPaymentType, IsSetByAnyOfTheTwentyTypes)
{
    if (*GetParam().key)
        IniWrite(app.file("Program.ini"), "KREDI", GetParam().key, GetParam().value);
    EXPECT_EQ(HasPosPaymentType(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, PosPaymentType, ::testing::Values(
    PaymentFlagCase{"", "", false},
    PaymentFlagCase{"ISPOS1", "0", false},
    PaymentFlagCase{"ISPOS3", "1", true},
    PaymentFlagCase{"ISPOS20", "2", true},
    PaymentFlagCase{"ISPOS21", "1", false},
    PaymentFlagCase{"ISPOS5", "evet", false}));

// ---- remote-support tool -------------------------------------------------------------------

// Unpacks for real (through the machine's shell) but records the start of the tool.
class UnpackingShell : public RecordingShell {
public:
    TStartResult startProgram(const QString& program, const QStringList& args, TShowMode mode, bool wait,
                              const QString& workDir, int timeoutMs) override
    {
        RecordingShell::startProgram(program, args, mode, wait, workDir, timeoutMs);
        return real.startProgram(program, args, mode, wait, workDir, timeoutMs);
    }
    LinuxShell real;
};

const QByteArray ToolArchive("\x50\x4b\x03\x04\x14\x00\x00\x00\x08\x00\x86\x55\x8c\x5d\xee\xc3\xd2\x1e\x1a\x00\x00\x00\x18\x00\x00\x00\x09\x00\x00\x00\x61\x6d\x6d\x79\x79\x2e\x45\x78\x65\xcb\x4b\x2d\x57\x28\x4a\xcd\xcd\x2f\x49\x55\x28\x2e\x2d\x28\xc8\x2f\x2a\x51\x28\xc9\xcf\xcf\xe1\x02\x00\x50\x4b\x03\x04\x14\x00\x00\x00\x08\x00\x86\x55\x8c\x5d\x44\xf2\x7e\xac\x0b\x00\x00\x00\x09\x00\x00\x00\x09\x00\x00\x00\x61\x6d\x6d\x79\x79\x2e\x74\x78\x74\x4b\x4a\xcd\xcb\x54\xc8\xcf\x2e\xe5\x02\x00\x50\x4b\x01\x02\x14\x03\x14\x00\x00\x00\x08\x00\x86\x55\x8c\x5d\xee\xc3\xd2\x1e\x1a\x00\x00\x00\x18\x00\x00\x00\x09\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x80\x01\x00\x00\x00\x00\x61\x6d\x6d\x79\x79\x2e\x45\x78\x65\x50\x4b\x01\x02\x14\x03\x14\x00\x00\x00\x08\x00\x86\x55\x8c\x5d\x44\xf2\x7e\xac\x0b\x00\x00\x00\x09\x00\x00\x00\x09\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x80\x01\x41\x00\x00\x00\x61\x6d\x6d\x79\x79\x2e\x74\x78\x74\x50\x4b\x05\x06\x00\x00\x00\x00\x02\x00\x02\x00\x6e\x00\x00\x00\x73\x00\x00\x00\x00\x00", 247);

class RemoteSupport : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetShell(&shell);
        IniWrite(app.file("Zentoria.ini"), "SETTINGS", "UZAKDESTEKADRESI", server.url("/ammyy.zip"));
        app.writeFile("ammyy.Exe", "old tool");
    }
    void TearDown() override { SetShell(nullptr); }

    TestAppFolder app;
    UnpackingShell shell;
    LocalHttpServer server;
};

TEST_F(RemoteSupport, DownloadsUnpacksKeepsTheOldToolAndStartsTheNewOne)
{
    server.setAnswer(200, ToolArchive, "application/zip");
    DownloadRemoteSupport();
    EXPECT_EQ(app.readFile("ammyy.Exe"), "new remote support tool\n");
    EXPECT_EQ(app.readFile("ammyyOld.Exe"), "old tool");
    EXPECT_EQ(app.readFile("ammyy.txt"), "beni oku\n");
    const auto opened = shell.ofKind(ShellCall::Kind::ShellExecute);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].verb, "open");
    EXPECT_EQ(QFileInfo(opened[0].program).fileName(), "ammyy.Exe");
}

TEST_F(RemoteSupport, FailedDownloadRaisesAndStartsNothing)
{
    server.setAnswer(404, "yok", "text/plain");
    try {
        DownloadRemoteSupport();
        FAIL() << "no error raised";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith("Hata :")) << e.what();
    }
    EXPECT_EQ(app.readFile("ammyy.Exe"), "old tool");
    EXPECT_TRUE(shell.ofKind(ShellCall::Kind::ShellExecute).empty());
}

TEST_F(RemoteSupport, BrokenArchivePutsTheOldToolBack)
{
    server.setAnswer(200, ToolArchive.left(120), "application/zip");
    try {
        DownloadRemoteSupport();
        FAIL() << "no error raised";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith("ammyy.zip Dosyasını Açarken Hata : ")) << e.what();
    }
    EXPECT_EQ(app.readFile("ammyy.Exe"), "old tool");
    EXPECT_FALSE(app.exists("ammyyOld.Exe"));
    EXPECT_TRUE(shell.ofKind(ShellCall::Kind::ShellExecute).empty());
}

}  // namespace
