/*
 * Tests the till's system helpers: network-folder checks that run on a helper thread with a
 * bounded wait, the settings switch and interface check for the network, finding a process and its
 * window, the buzzer, the POS payment-type flag, and starting programs named in the settings. The
 * folder tests stage their own directory check through TNetDirThread::SetDirectoryTest, so a
 * stall, a throw or a slow answer can be produced on demand. Other tests use TestAppFolder for the
 * ini files, a ScopedShell whose recorded calls they read back and whose answers they can script,
 * and TimeService's fixed clock, which lets waits be measured exactly.
 */
#include "core/data/untSystemHelpers.h"
#include "core/system/untNetDir.h"
#include "core/system/untProcessHelpers.h"

#include "fixtures/AppFolderFixture.h"
#include "fixtures/CaseNames.h"
#include "fixtures/RecordingShell.h"
#include "fixtures/StalledFile.h"
#include "fixtures/UiHelpers.h"
#include "platform/IniFile.h"
#include "platform/TimeService.h"
#include "platform/WindowMessages.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QNetworkInterface>
#include <QPointer>
#include <QProcess>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include <unistd.h>

namespace {

// ---- network folders ---------------------------------------------------------------------

class NetDirectory : public ::testing::Test {
protected:
    // The staged lambdas capture test locals by reference, so the hook is cleared after each test
    // and no later call can reach locals that are gone.
    void TearDown() override { TNetDirThread::SetDirectoryTest(nullptr); }
    QTemporaryDir dir;
};

TEST_F(NetDirectory, AnswersForExistingAndMissingFolders)
{
    // No check is staged here, so these go to the real folder test: an existing folder answers
    // true, and a missing folder or an empty path answers false.
    EXPECT_TRUE(NetDirectoryExists(dir.path()));
    EXPECT_FALSE(NetDirectoryExists(dir.path() + "/missing"));
    EXPECT_FALSE(NetDirectoryExists(""));
}

// The staged check never answers on its own. NetDirectoryExists must give up with false after
// about 300 ms, and 290 to 1500 ms leaves room for scheduling.
TEST_F(NetDirectory, ShareThatDoesNotAnswerCostsAtMost300Ms)
{
    std::atomic<bool> release {false};
    std::atomic<bool> finished {false};
    TNetDirThread::SetDirectoryTest([&](const QString&) {
        QElapsedTimer waited;
        waited.start();
        // The 5000 ms cap keeps the helper thread from spinning forever if the release is never
        // reached.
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
    // The test waits for the abandoned check to end, so the lambda is finished with release and
    // finished before these locals go.
    EXPECT_TRUE(WaitUntil([&] { return finished.load(); }));  // the abandoned test ends on its own
}

TEST_F(NetDirectory, AShareThatHangsHasOneTestPendingAndIsAwayAtOnceMeanwhile)
{
    // Ten calls on the hung folder must take under 1500 ms in all, whereas ten 300 ms waits would
    // take 3000. So only the first call waits, and the later ones see the pending check and answer
    // false at once without starting another one (hungTests stays 1).
    const QString hung = dir.path() + "/hung";
    const QString other = dir.path() + "/other";
    QDir().mkpath(hung);
    QDir().mkpath(other);
    std::atomic<bool> answer {false};
    std::atomic<int> hungTests {0};
    std::atomic<int> otherTests {0};
    // The lambda answers true at once for any folder except hung. For hung it counts the call and
    // blocks until answer is set, or for at most 5 s.
    TNetDirThread::SetDirectoryTest([&](const QString& Folder) {
        if (Folder != hung) {
            ++otherTests;
            return true;
        }
        ++hungTests;
        QElapsedTimer waited;
        waited.start();
        while (!answer && waited.elapsed() < 5000)
            QThread::msleep(5);
        return true;
    });

    QElapsedTimer clock;
    clock.start();
    for (int tick = 0; tick < 10; ++tick)
        EXPECT_FALSE(NetDirectoryExists(hung)) << "tick " << tick;
    EXPECT_LT(clock.elapsed(), 1500) << "only the first call waits";
    EXPECT_EQ(hungTests, 1);
    EXPECT_TRUE(NetDirectoryExists(other)) << "another folder is tested meanwhile";
    EXPECT_EQ(otherTests, 1);

    answer = true;
    // Once answer is set, the pending check ends and WaitFor polls until a fresh check of hung
    // succeeds. That fresh check is the lambda's second run on hung, so hungTests is 2.
    EXPECT_TRUE(TimeService::WaitFor([&] { return NetDirectoryExists(hung); }, 5000))
        << "once its test came back the folder is tested again";
    EXPECT_EQ(hungTests, 2);
}

TEST_F(NetDirectory, FailingTestAnswersFalse)
{
    // An exception from the directory check is turned into false and does not reach the caller.
    TNetDirThread::SetDirectoryTest([](const QString&) -> bool { throw std::runtime_error("share gone"); });
    EXPECT_FALSE(NetDirectoryExists(dir.path()));
}

TEST_F(NetDirectory, LocalDriveIsTestedWithoutThreadOtherPathsThroughIt)
{
    std::atomic<int> threadTests {0};
    TNetDirThread::SetDirectoryTest([&](const QString&) {
        ++threadTests;
        return true;
    });
    // Paths that begin with an upper-case drive letter and a colon are checked without the thread,
    // so threadTests stays 0. A lower-case drive and a UNC path both go through the staged lambda,
    // which makes the count 2.
    NetDirectoryExists("C:\\Zentoria\\HAREKET");
    NetDirectoryExists("D:\\XML");
    EXPECT_EQ(threadTests, 0);
    EXPECT_TRUE(NetDirectoryExists("c:\\Zentoria\\HAREKET"));  // lower-case drive: not a local drive
    EXPECT_TRUE(NetDirectoryExists("\\\\server\\share"));
    EXPECT_EQ(threadTests, 2);
}

TEST_F(NetDirectory, TestThreadReportsItsOutcome)
{
    // A fresh TNetDirThread is made for the second call, so each object here runs exactly one test
    // with a 5000 ms limit.
    auto thread = std::make_unique<TNetDirThread>();
    EXPECT_EQ(thread->TestForDir(dir.path(), 5000), trDirectoryExists);
    thread = std::make_unique<TNetDirThread>();
    EXPECT_EQ(thread->TestForDir(dir.path() + "/none", 5000), trNoDirectory);
}

// A share call whose work commits its result, as the take of a hold slot does before it deletes
// the file it read: what was committed before the wait ended is given, also while the rest of the
// work still runs or after it raised, and a commit after the wait ended is refused, so that the
// work leaves the share as it found it. What the work raises before any commit is raised again.
TEST_F(NetDirectory, ACommitAfterTheWaitIsRefusedAndOneBeforeItIsGiven)
{
    // Each row says where the work stalls or throws relative to Commit(7), then what
    // CommittedOnShare returns, whether Commit reported success and whether the exception reaches
    // the caller. For example, "stalled before its commit" returns nothing and its later Commit is
    // refused. "raised after its commit" still returns 7, and its exception is not passed on.
    enum Step { InTime, StallBeforeCommit, StallAfterCommit, RaiseBeforeCommit, RaiseAfterCommit };
    const struct {
        const char* name;
        Step step;
        std::optional<int> given;
        bool committed;
        bool raised;
    } cases[] = {
        {"in time", InTime, 7, true, false},
        {"stalled before its commit", StallBeforeCommit, std::nullopt, false, false},
        {"stalled after its commit", StallAfterCommit, 7, true, false},
        {"raised before its commit", RaiseBeforeCommit, std::nullopt, false, true},
        {"raised after its commit", RaiseAfterCommit, 7, true, false},
    };
    const QString folder = dir.path();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        struct Work {
            QSemaphore gate;
            std::atomic<bool> committed {false};
            std::atomic<bool> ended {false};
        };
        // Work is held by a shared_ptr that the lambda copies, so the gate and flags stay alive
        // while a stalled call runs on after CommittedOnShare has returned.
        auto work = std::make_shared<Work>();
        // Stalling rows cannot finish in time, so they use a zero scale. The others keep the
        // normal bound, so their commit lands before the wait ends.
        const bool stalls = c.step == StallBeforeCommit || c.step == StallAfterCommit;
        std::optional<int> given;
        bool raised = false;
        try {
            const ScaledTime bound(stalls ? 0.0 : 1.0);  // a stall waits only the bound's floor
            given = CommittedOnShare<int>(folder, [work, step = c.step](TShareCommit<int>& commit) {
                // Called once before the commit and once after it. At the stall step it blocks on
                // the gate for up to 20 s. At the raise step it marks the work ended and throws.
                const auto either = [&](Step stall, Step raise) {
                    if (step == stall)
                        work->gate.tryAcquire(1, 20000);
                    if (step == raise) {
                        work->ended = true;
                        throw std::runtime_error("share gone");
                    }
                };
                either(StallBeforeCommit, RaiseBeforeCommit);
                work->committed = commit.Commit(7);
                either(StallAfterCommit, RaiseAfterCommit);
                work->ended = true;
            });
        } catch (const std::runtime_error&) {
            raised = true;
        }
        EXPECT_EQ(given, c.given);
        EXPECT_EQ(raised, c.raised);
        // While a stalled call still runs, the share answers false to the folder test, as in the
        // hung-folder test above.
        EXPECT_EQ(NetDirectoryExists(folder), !stalls) << "a call left running keeps its share away";
        // The gate is opened only after the checks above. WaitUntil then waits for the work to end
        // and the share to answer again, and only after that is committed read, because in the
        // stall-before case Commit runs only after this release.
        work->gate.release();
        EXPECT_TRUE(WaitUntil([&] { return work->ended && NetDirectoryExists(folder); }));
        EXPECT_EQ(work->committed, c.committed);
    }
}

// The slot pictures ask the share from a thread of their own, which ends before a stalled folder
// test or share call it gave up on comes back: that call's thread is still freed when it ends.
TEST_F(NetDirectory, AThreadGivenUpByAThreadThatEndedIsFreedWhenItEnds)
{
    const QString folder = dir.path();
    QSemaphore gate;
    QMutex workerMutex;
    // QPointer becomes null when the QThread object it points at is deleted, so worker.isNull()
    // shows that the thread running the given-up work was freed.
    QPointer<QThread> worker;
    // Records the thread it runs on, under workerMutex because the test thread reads worker
    // concurrently, and then blocks on the gate for up to 20 s.
    const auto stall = [&] {
        {
            const QMutexLocker lock(&workerMutex);
            worker = QThread::currentThread();
        }
        gate.tryAcquire(1, 20000);
    };
    TNetDirThread::SetDirectoryTest([&](const QString&) {
        stall();
        return true;
    });
    const struct {
        const char* name;
        std::function<bool()> call;
    } cases[] = {
        {"a share call", [&] { return RunOnShare(folder, stall); }},
        {"a folder test", [&] { return NetDirectoryExists(folder); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each call is made from a thread of its own with a zero time scale, so it gives up at
        // once and that thread ends while the work still blocks on the gate.
        std::unique_ptr<QThread> caller(QThread::create([&] {
            const ScaledTime noWaiting(0.0);
            EXPECT_FALSE(c.call());
        }));
        caller->start();
        ASSERT_TRUE(caller->wait(20000));
        gate.release();
        // RunOnShare with empty work succeeds only when no call is still pending on the folder, so
        // both the freed thread and the released share are checked together.
        EXPECT_TRUE(WaitUntil([&] {
            const QMutexLocker lock(&workerMutex);
            return worker.isNull() && RunOnShare(folder, [] {});
        }));
    }
}

struct SwitchCase {
    const char* setting;
    bool on;
};

void PrintTo(const SwitchCase& c, std::ostream* os) { *os << "setting " << CaseNames::Quoted {c.setting}; }

class NetworkTestSwitch : public ::testing::TestWithParam<SwitchCase> {
protected:
    // Turns the network test off after each case, so tests that follow start with it disabled.
    void TearDown() override { SetNetworkTestEnabled(false); }
    TestAppFolder app;
};

TEST_P(NetworkTestSwitch, FollowsTheSettingWithItsLowestBitFlipped)
{
    // Worked through the table: "1" turns the test off, while "0" and "2" leave it on. Empty text
    // and "x" behave like "0" here.
    IniWrite(app.file("Zentoria.ini"), "SETTINGS", "NETWORKKONTROLUYAPILMASIN", GetParam().setting);
    SetNetworkTestFromSettings();
    EXPECT_EQ(NetworkTestEnabled(), GetParam().on);
}

INSTANTIATE_TEST_SUITE_P(Table, NetworkTestSwitch,
                         ::testing::Values(SwitchCase {"", true}, SwitchCase {"0", true}, SwitchCase {"1", false},
                                           SwitchCase {"2", true}, SwitchCase {"x", true}));

// The till looks at the system's list of interfaces itself; it must see what Qt's list shows: a
// network is there when an interface other than the loopback is up and running.
TEST(NetworkAlive, AgreesWithQtsListOfInterfaces)
{
    // Qt's view: any interface that is both up and running and is not the loopback counts as a
    // network.
    bool qtSeesOne = false;
    for (const QNetworkInterface& item : QNetworkInterface::allInterfaces()) {
        const auto flags = item.flags();
        qtSeesOne = qtSeesOne
            || (flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning)
                && !flags.testFlag(QNetworkInterface::IsLoopBack));
    }
    // CheckNetworkAlive is compared with the network test enabled, and the test is switched off
    // again afterwards.
    SetNetworkTestEnabled(true);
    EXPECT_EQ(CheckNetworkAlive(), qtSeesOne);
    SetNetworkTestEnabled(false);
}

// ---- processes ---------------------------------------------------------------------------

TEST(Processes, FindsACompanionProgramByNameWhateverTheCase)
{
    QTemporaryDir dir;
    const QString exe = dir.filePath("VerEvozaZiza");
    // A copy of /bin/sleep under a name of its own gives a running process with that name, kept
    // alive for 30 s.
    ASSERT_TRUE(QFile::copy("/bin/sleep", exe));
    QProcess companion;
    companion.start(exe, {"30"});
    ASSERT_TRUE(companion.waitForStarted());

    // The search ignores case and a trailing .EXE, and it also accepts the full path. An unknown
    // name gives 0.
    EXPECT_EQ(FindProcessId("VEREVOZAZIZA.EXE"), companion.processId());
    EXPECT_EQ(FindProcessId(exe), companion.processId());
    EXPECT_EQ(FindProcessId("NoSuchProgram.exe"), 0);
    companion.kill();
    companion.waitForFinished();
}

TEST(Processes, FindsTheWindowOfAProcess)
{
    // Process id 0 has no window. A TMessageWindow made in this process is found through its pid,
    // and a sleep child without windows gives 0.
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

// ---- buzzer and payment-type flag ---------------------------------------------------------

class Signals : public ::testing::Test {
protected:
    // The clock is held fixed, so any wait Buzzer makes through TimeService shows up as a
    // measurable move of Now().
    void SetUp() override { TimeService::SetFixedNow(start); }
    void TearDown() override { TimeService::ClearFixedNow(); }
    const QDateTime start {QDate(2025, 3, 5), QTime(12, 0)};
    TestAppFolder app;
    ScopedShell shell;
};

TEST_F(Signals, BuzzerBeepsThreeTimes)
{
    // With no KASATIP setting the buzzer goes through the shell as three beeps, each 2000 Hz for
    // 300 ms, and no signal file is written.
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
    // With KASATIP 4 the signal file gets "1" and the fixed clock reads 1500 ms later, so Buzzer
    // waited that long. No beep is made.
    IniWrite(app.file("Zentoria.ini"), "SETTINGS", "KASATIP", "4");
    Buzzer();
    EXPECT_EQ(app.readFile("buzzer.txt").trimmed(), "1");
    EXPECT_EQ(start.msecsTo(Now()), 1500);
    EXPECT_TRUE(shell->ofKind(ShellCall::Kind::Beep).empty());
}

TEST_F(Signals, BuzzerOfDeviceType4WithPendingSignalNeitherWritesNorWaits)
{
    IniWrite(app.file("Zentoria.ini"), "SETTINGS", "KASATIP", "4");
    // An existing signal file is left as it was, and the clock does not move.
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

void PrintTo(const PaymentFlagCase& c, std::ostream* os)
{
    *os << CaseNames::Quoted {c.key} << " = " << CaseNames::Quoted {c.value};
}

class PosPaymentType : public ::testing::TestWithParam<PaymentFlagCase> {
protected:
    TestAppFolder app;
};

TEST_P(PosPaymentType, IsSetByAnyOfTheTwentyTypes)
{
    // An empty key writes nothing, so no flag is set. Among ISPOS1 to ISPOS20 in [KREDI], the
    // values "1" and "2" set the flag, while "0", "evet" and a key past 20 do not.
    if (*GetParam().key)
        IniWrite(app.file("Program.ini"), "KREDI", GetParam().key, GetParam().value);
    EXPECT_EQ(HasPosPaymentType(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, PosPaymentType,
                         ::testing::Values(PaymentFlagCase {"", "", false}, PaymentFlagCase {"ISPOS1", "0", false},
                                           PaymentFlagCase {"ISPOS3", "1", true},
                                           PaymentFlagCase {"ISPOS20", "2", true},
                                           PaymentFlagCase {"ISPOS21", "1", false},
                                           PaymentFlagCase {"ISPOS5", "evet", false}));

// ---- programs named in the settings: remote support and the screen keyboard ---------------

struct SettingsProgramCase {
    const char* name;
    const char* ekranKlavyesi;  // [SETTINGS] EKRANKLAVYESI
    const char* program;  // the program key's value
    bool startFails;
    bool ok;
    const char* started;  // program started; nullptr: none
    QStringList args;
    const char* message;  // "" when started or not wanted
};
void PrintTo(const SettingsProgramCase& c, std::ostream* os) { *os << c.name; }

// EKRANKLAVYESI "1" means no keyboard is wanted, while "0" or empty means it is. The program value
// is split at spaces into a program and its arguments. An empty value, or a start the shell
// refuses, gives ok false and a message, which for the refused start ends with the shell's error
// text.
const SettingsProgramCase keyboardCases[] = {
    {"NotWantedStartsNothing", "1", "onboard", false, true, nullptr, {}, ""},
    {"WantedAndNamed", "0", "onboard", false, true, "onboard", {}, ""},
    {"WantedByDefault",
     "",
     "/usr/bin/onboard --layout Compact",
     false,
     true,
     "/usr/bin/onboard",
     {"--layout", "Compact"},
     ""},
    {"WantedButNotNamedSaysSo",
     "",
     "",
     false,
     false,
     nullptr,
     {},
     "Bu kasada ekran klavyesi kurulu değil. Lütfen yöneticinize başvurun."},
    {"ProgramThatCannotStartSaysSo",
     "0",
     "onboard",
     true,
     false,
     "onboard",
     {},
     "Ekran klavyesi programı başlatılamadı: onboard (yok)"},
};

class ScreenKeyboard : public ::testing::TestWithParam<SettingsProgramCase> {
protected:
    TestAppFolder app;
    ScopedShell shell;
};

TEST_P(ScreenKeyboard, StartsTheProgramOfTheSettingsOrSaysWhyNot)
{
    const SettingsProgramCase& c = GetParam();
    IniWrite(app.file("Zentoria.ini"), "SETTINGS", "EKRANKLAVYESI", c.ekranKlavyesi);
    IniWrite(app.file("Zentoria.ini"), "SETTINGS", "EKRANKLAVYESIPROGRAMI", c.program);
    // Every start the shell is asked for in this case either fails with error "yok" or succeeds
    // with pid 4242.
    shell->startResult
        = c.startFails ? TStartResult {.ok = false, .error = "yok"} : TStartResult {.ok = true, .pid = 4242};

    const TProgramStart result = ShowScreenKeyboard();

    EXPECT_EQ(result.ok, c.ok);
    EXPECT_EQ(result.message, QString::fromUtf8(c.message));
    const auto started = shell->ofKind(ShellCall::Kind::StartProgram);
    ASSERT_EQ(started.size(), c.started ? 1u : 0u);
    if (c.started) {
        EXPECT_EQ(started[0].program, c.started);
        EXPECT_EQ(started[0].args, c.args);
        // The keyboard is started without waiting for it, with the app folder as its working
        // folder.
        EXPECT_FALSE(started[0].wait);
        EXPECT_EQ(started[0].workDir, app.path());
    }
    EXPECT_TRUE(shell->ofKind(ShellCall::Kind::ShellExecute).empty()) << "no Windows keyboard";
}

INSTANTIATE_TEST_SUITE_P(Settings, ScreenKeyboard, ::testing::ValuesIn(keyboardCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Brought up anew, the keyboard that was up goes first: each start would otherwise put one more
// keyboard on the screen. A restart of a running keyboard only leaves a keyboard that is down.
TEST(ScreenKeyboardRestart, EndsTheRunningKeyboardBeforeItStartsOne)
{
    // Always starts a keyboard in both rows and kills a running one first. OnlyWhenRunning does
    // nothing at all when no keyboard is running.
    const struct {
        const char* name;
        bool running;
        TKeyboardRestart when;
        size_t killed;
        size_t started;
    } cases[] = {
        {"UpAlways", true, TKeyboardRestart::Always, 1, 1},
        {"DownAlways", false, TKeyboardRestart::Always, 0, 1},
        {"UpWhenRunning", true, TKeyboardRestart::OnlyWhenRunning, 1, 1},
        {"DownWhenRunning", false, TKeyboardRestart::OnlyWhenRunning, 0, 0},
    };
    TestAppFolder app;
    IniWrite(app.file("Zentoria.ini"), "SETTINGS", "EKRANKLAVYESIPROGRAMI", "/usr/bin/onboard --layout Compact");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh shell per row, so the recorded calls and the running list start empty.
        ScopedShell shell;
        // The running list holds the bare program name, while the setting gives a full path with
        // arguments, so the two are matched by the program's file name.
        if (c.running)
            shell->running << "onboard";

        EXPECT_TRUE(RestartScreenKeyboard(c.when).ok);

        const auto killed = shell->ofKind(ShellCall::Kind::KillProcess);
        ASSERT_EQ(killed.size(), c.killed);
        if (c.killed)
            EXPECT_EQ(killed[0].program, "onboard");
        EXPECT_EQ(shell->ofKind(ShellCall::Kind::StartProgram).size(), c.started);
        EXPECT_TRUE(shell->running.isEmpty());
    }
}

TEST(RemoteSupport, StartsTheProgramOfTheSettingsAndNothingElse)
{
    TestAppFolder app;
    ScopedShell shell;
    // The quoted path keeps its space and stays one program, and only the words after it become
    // arguments.
    IniWrite(app.file("Zentoria.ini"), "SETTINGS", "UZAKYARDIMPROGRAMI", "\"/opt/Uzak Yardım/rustdesk\" --connect 7");

    const TProgramStart result = StartRemoteSupport();

    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.message, "");
    ASSERT_EQ(shell->calls.size(), 1u) << "one program started, nothing fetched, unpacked or opened";
    EXPECT_EQ(shell->calls[0].kind, ShellCall::Kind::StartProgram);
    EXPECT_EQ(shell->calls[0].program, "/opt/Uzak Yardım/rustdesk");
    EXPECT_EQ(shell->calls[0].args, QStringList({"--connect", "7"}));
}

TEST(RemoteSupport, WithoutAProgramNothingStartsAndTheMessageNamesTheKey)
{
    TestAppFolder app;
    ScopedShell shell;

    const TProgramStart result = StartRemoteSupport();

    EXPECT_FALSE(result.ok);
    // The message names the file, the section and the key to fill in. The shell gets no calls and
    // the app folder gets no files.
    EXPECT_EQ(result.message, "Uzak yardım programı tanımlı değil: Zentoria.ini [SETTINGS] UZAKYARDIMPROGRAMI");
    EXPECT_TRUE(shell->calls.empty());
    EXPECT_EQ(QDir(app.path()).entryList(QDir::Files), QStringList()) << "nothing downloaded";
}

}  // namespace
