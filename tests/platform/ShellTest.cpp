#include "platform/Shell.h"

#include "fixtures/RecordingShell.h"
#include "fixtures/UiHelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <ostream>

#include <unistd.h>

namespace {

QString programBesideTests(const QString& name) { return QCoreApplication::applicationDirPath() + u'/' + name; }

QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

void writeText(const QString& path, const QByteArray& content, bool executable = false)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
    file.close();
    if (executable)
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

// The parent pid from /proc/<pid>/stat; 0 when the process is gone.
pid_t parentOf(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    return pid_t(text.mid(text.lastIndexOf(')') + 1).simplified().split(' ').value(1).toLong());
}

// Tests run side by side: a name of this test process's own keeps each from ending another's programs.
QString uniqueName(const char* pattern) { return QString::fromUtf8(pattern).arg(::getpid()); }

class ShellTest : public ::testing::Test {
protected:
    // A copy of a system program under a name of our choosing, as a companion program would run.
    QString copyProgram(const QString& source, const QString& name)
    {
        const QString target = dir.filePath(name);
        EXPECT_TRUE(QFile::copy(source, target)) << target.toStdString();
        QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::ExeOwner);
        return target;
    }

    // Ends the process whatever a failing test left behind.
    static void stop(QProcess& process)
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    QTemporaryDir dir;
    LinuxShell shell;
};

}  // namespace

struct NameCase {
    const char* wanted;
    const char* running;
    bool matches;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.wanted << " / " << c.running; }

class ExeNameTest : public ::testing::TestWithParam<NameCase> { };

TEST_P(ExeNameTest, MatchesFileNamesOnly)
{
    const NameCase& c = GetParam();
    EXPECT_EQ(ExeNameMatches(QString::fromUtf8(c.wanted), QString::fromUtf8(c.running)), c.matches);
}

INSTANTIATE_TEST_SUITE_P(Names, ExeNameTest,
                         ::testing::Values(NameCase {"VerEvozaZiza.exe", "VerEvozaZiza.exe", true},
                                           NameCase {"VEREVOZAZIZA.EXE", "VerEvozaZiza.exe", true},
                                           NameCase {"VerEvozaZiza.exe", "VerEvozaZiza", true},
                                           NameCase {"ZentoriaSiparis.Exe", "zentoriasiparis", true},
                                           NameCase {"C:\\Kelvora\\FP300Service.exe", "FP300Service", true},
                                           NameCase {"/opt/kelvora/FP300Service.exe", "fp300service.exe", true},
                                           NameCase {"VerEvozaZiza", "VerEvozaZiza.exe", false},
                                           NameCase {"VerEvoza", "VerEvozaZiza.exe", false},
                                           NameCase {"VerEvozaZiza.exe", "VerEvozaZiza.exe.old", false},
                                           NameCase {".exe", "", false}, NameCase {"", "VerEvozaZiza", false}));

struct RunningCase {
    const char* fileOnDisk;
    const char* askedFor;
};

void PrintTo(const RunningCase& c, std::ostream* os) { *os << c.fileOnDisk << " asked as " << c.askedFor; }

class ProcessByNameTest : public ShellTest, public ::testing::WithParamInterface<RunningCase> { };

TEST_P(ProcessByNameTest, FindsAndEndsARunningProgram)
{
    const RunningCase& c = GetParam();
    const QString asked = uniqueName(c.askedFor);
    QProcess child;
    child.start(copyProgram(QStringLiteral("/bin/sleep"), uniqueName(c.fileOnDisk)), {QStringLiteral("30")});
    ASSERT_TRUE(child.waitForStarted(5000));

    EXPECT_TRUE(shell.isProcessRunning(asked));
    EXPECT_TRUE(shell.killProcess(asked));
    EXPECT_TRUE(child.waitForFinished(5000));
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
    EXPECT_FALSE(shell.isProcessRunning(asked));
    EXPECT_FALSE(shell.killProcess(asked));
    stop(child);
}

INSTANTIATE_TEST_SUITE_P(Names, ProcessByNameTest,
                         ::testing::Values(RunningCase {"VerEvozaZiza%1.exe", "VERevozaZIZA%1.EXE"},
                                           // longer than the 15 characters the kernel keeps as its name
                                           RunningCase {"KelvoraOnlineSiparis%1.Exe", "kelvoraonlinesiparis%1.exe"},
                                           RunningCase {"InposArabirim%1", "InposArabirim%1.exe"}));

TEST_F(ShellTest, UnknownNameIsNeitherRunningNorKilled)
{
    EXPECT_FALSE(shell.isProcessRunning(QStringLiteral("NoSuchCompanion.exe")));
    EXPECT_FALSE(shell.killProcess(QStringLiteral("NoSuchCompanion.exe")));
}

TEST_F(ShellTest, KillForcesAProgramThatIgnoresTheRequestToEnd)
{
    const QString name = uniqueName("Inatci%1.exe");
    QProcess child;
    child.start(copyProgram(QStringLiteral("/bin/sh"), name),
                {QStringLiteral("-c"), QStringLiteral("trap '' TERM; echo ready; read line")});
    ASSERT_TRUE(child.waitForReadyRead(5000));
    ASSERT_EQ(child.readLine().trimmed(), "ready");

    LinuxShell quickShell(100);
    EXPECT_TRUE(quickShell.killProcess(name));
    EXPECT_TRUE(child.waitForFinished(5000));
    EXPECT_FALSE(quickShell.isProcessRunning(name));
    stop(child);
}

TEST_F(ShellTest, NeverFindsOrEndsItself)
{
    const QString probe = copyProgram(programBesideTests(QStringLiteral("shell_probe")), uniqueName("SelfProbe%1.exe"));
    QProcess child;
    child.start(probe, {QStringLiteral("self")});
    ASSERT_TRUE(child.waitForFinished(10000));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0);
    EXPECT_EQ(child.readAllStandardOutput().trimmed(), "running=0 killed=0");
}

TEST_F(ShellTest, WaitedProgramReportsExitCodeAndRunsInItsFolder)
{
    const TStartResult result = shell.startProgram(QStringLiteral("/bin/sh"),
                                                   {QStringLiteral("-c"), QStringLiteral("pwd > where.txt; exit 7")},
                                                   TShowMode::Hidden, true, dir.path());
    EXPECT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(result.exitCode, 7);
    EXPECT_GT(result.pid, 0);
    EXPECT_EQ(readText(dir.filePath(QStringLiteral("where.txt"))), QDir(dir.path()).canonicalPath());
}

TEST_F(ShellTest, WaitingServesEvents)
{
    // The program ends only once a timer of ours has run, so a wait that blocks events never ends.
    const QString flag = dir.filePath(QStringLiteral("flag"));
    QTimer::singleShot(0, [&] { writeText(flag, "1"); });
    const TStartResult result = shell.startProgram(
        QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("while [ ! -f flag ]; do sleep 0.01; done")},
        TShowMode::Normal, true, dir.path(), 10000);
    EXPECT_TRUE(result.ok) << result.error.toStdString();
}

TEST_F(ShellTest, WaitedProgramPastItsLimitIsEndedAndFails)
{
    QElapsedTimer clock;
    clock.start();
    const TStartResult result = shell.startProgram(QStringLiteral("/bin/sleep"), {QStringLiteral("30")},
                                                   TShowMode::Normal, true, dir.path(), 200);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_LT(clock.elapsed(), 5000);
    ASSERT_GT(result.pid, 0);
    EXPECT_NE(::kill(pid_t(result.pid), 0), 0) << "the program outlived its time limit";
}

struct FailedStartCase {
    const char* program;
    const char* script;
};

void PrintTo(const FailedStartCase& c, std::ostream* os) { *os << '"' << c.program << "\" " << c.script; }

class FailedStartTest : public ShellTest, public ::testing::WithParamInterface<FailedStartCase> { };

TEST_P(FailedStartTest, IsNotReportedAsSuccess)
{
    const FailedStartCase& c = GetParam();
    const QStringList args
        = *c.script ? QStringList {QStringLiteral("-c"), QString::fromUtf8(c.script)} : QStringList {};
    const TStartResult waited
        = shell.startProgram(QString::fromUtf8(c.program), args, TShowMode::Normal, true, dir.path());
    EXPECT_FALSE(waited.ok);
    EXPECT_FALSE(waited.error.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, FailedStartTest,
                         ::testing::Values(FailedStartCase {"/nonexistent/Program.exe", ""}, FailedStartCase {"", ""},
                                           FailedStartCase {"/bin/sh", "kill -9 $$"}));

TEST_F(ShellTest, MissingProgramIsNotStartedWithoutWaitingEither)
{
    EXPECT_FALSE(shell.startProgram(QStringLiteral("/nonexistent/Program.exe"), {}, TShowMode::Normal, false, {}).ok);
}

TEST_F(ShellTest, UnwaitedProgramRunsOnItsOwn)
{
    const QString name = uniqueName("TolvexReklam%1.Exe");
    const QString program = copyProgram(QStringLiteral("/bin/sleep"), name);
    const TStartResult result
        = shell.startProgram(program, {QStringLiteral("30")}, TShowMode::Minimized, false, dir.path());
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    ASSERT_NE(parentOf(result.pid), 0) << "no process " << result.pid;
    EXPECT_TRUE(shell.isProcessRunning(name));
    EXPECT_NE(parentOf(result.pid), ::getpid()) << "a child of ours would end with us";
    EXPECT_TRUE(shell.killProcess(name));
}

struct ScriptCase {
    const char* fileName;
    bool executable;
    const char* verb;
};

void PrintTo(const ScriptCase& c, std::ostream* os)
{
    *os << c.fileName << " (" << (c.executable ? "executable" : "not executable") << ", verb \"" << c.verb << "\")";
}

class ShellExecuteScriptTest : public ShellTest, public ::testing::WithParamInterface<ScriptCase> { };

TEST_P(ShellExecuteScriptTest, RunsWithParametersInTheWorkingFolder)
{
    const ScriptCase& c = GetParam();
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("scripts/work")));
    const QString script = dir.filePath(QStringLiteral("scripts/") + QString::fromUtf8(c.fileName));
    writeText(script, "#!/bin/sh\necho \"$1|$2\" > ran.txt\n", c.executable);
    const QString work = dir.filePath(QStringLiteral("scripts/work"));

    ASSERT_TRUE(shell.shellExecute(QString::fromUtf8(c.verb), script, QStringLiteral("first \"second part\""), work,
                                   TShowMode::Hidden));
    const QString ran = work + QStringLiteral("/ran.txt");
    EXPECT_TRUE(WaitUntil([&] { return readText(ran) == QStringLiteral("first|second part"); }, 5000))
        << readText(ran).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Scripts, ShellExecuteScriptTest,
                         ::testing::Values(ScriptCase {"Mapping.Bat", false, "open"},
                                           ScriptCase {"Verifone_Servis_Kur.cmd", false, "runas"},
                                           ScriptCase {"tool.sh", false, ""}, ScriptCase {"companion", true, "open"}));

TEST_F(ShellTest, ShellExecuteRefusesWhatItCannotStart)
{
    const QString script = dir.filePath(QStringLiteral("CekmeceAc.Bat"));
    writeText(script, "exit 0\n");
    EXPECT_FALSE(shell.shellExecute(QStringLiteral("open"), dir.filePath(QStringLiteral("missing.bat")), {}, {},
                                    TShowMode::Normal));
    EXPECT_FALSE(shell.shellExecute(QStringLiteral("print"), script, {}, {}, TShowMode::Normal));
    EXPECT_FALSE(shell.shellExecute(QStringLiteral("open"), QString(), {}, {}, TShowMode::Normal));
}

// Folders and documents go to the desktop's opener, found on PATH like any program.
class ShellOpenTest : public ShellTest {
protected:
    void SetUp() override
    {
        m_oldPath = qgetenv("PATH");
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("bin")));
        writeText(dir.filePath(QStringLiteral("bin/xdg-open")),
                  "#!/bin/sh\necho \"$1\" > \"" + dir.filePath(QStringLiteral("opened.txt")).toUtf8() + "\"\n", true);
    }
    void TearDown() override { qputenv("PATH", m_oldPath); }

    void usePath(const QString& folder) { qputenv("PATH", QFile::encodeName(folder) + ':' + m_oldPath); }

    QString opened() const { return readText(dir.filePath(QStringLiteral("opened.txt"))); }

private:
    QByteArray m_oldPath;
};

TEST_F(ShellOpenTest, FoldersAndDocumentsGoToTheOpener)
{
    usePath(dir.filePath(QStringLiteral("bin")));
    const QString folder = dir.filePath(QStringLiteral("XML Arşiv"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString document = dir.filePath(QStringLiteral("rapor.pdf"));
    writeText(document, "%PDF-1.4\n");

    for (const QString& target : {folder, document}) {
        QFile::remove(dir.filePath(QStringLiteral("opened.txt")));
        ASSERT_TRUE(shell.shellExecute(QStringLiteral("open"), target, {}, {}, TShowMode::Minimized));
        EXPECT_TRUE(WaitUntil([&] { return opened() == target; }, 5000)) << opened().toStdString();
    }
}

TEST_F(ShellOpenTest, FolderWithoutAnOpenerFails)
{
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("empty")));
    qputenv("PATH", QFile::encodeName(dir.filePath(QStringLiteral("empty"))));
    EXPECT_FALSE(shell.shellExecute(QStringLiteral("open"), dir.path(), {}, {}, TShowMode::Normal));
}

TEST_F(ShellTest, RestartStartsTheSameCommandLineAsAProcessOfItsOwn)
{
    const QString log = dir.filePath(QStringLiteral("restart.log"));
    const QString probe = programBesideTests(QStringLiteral("shell_probe"));
    QProcess first;
    first.setWorkingDirectory(dir.path());
    first.start(probe, {QStringLiteral("restart"), log, QStringLiteral("Kasiyer Şifresi"), QStringLiteral("-x")});
    ASSERT_TRUE(first.waitForFinished(10000));
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 1);

    ASSERT_TRUE(WaitUntil([&] { return readText(log).split(u'\n').size() == 2; }, 10000))
        << readText(log).toStdString();
    const QStringList lines = readText(log).split(u'\n');
    const QStringList before = lines.at(0).split(u'|');
    const QStringList after = lines.at(1).split(u'|');
    ASSERT_EQ(before.size(), 5);
    ASSERT_EQ(after.size(), 5);
    EXPECT_NE(after[0], before[0]);  // a new process
    EXPECT_NE(after[1], before[0]);  // not a child of the one that ended
    EXPECT_NE(after[2], before[2]);  // in a process group of its own
    EXPECT_EQ(after[3], QFileInfo(probe).canonicalPath());  // the executable's folder
    EXPECT_EQ(after[4], before[4]);  // the same arguments
    EXPECT_EQ(after[4].split(u'\t').value(2), QStringLiteral("Kasiyer Şifresi"));
}

TEST(ScopedShellTest, InstallsTheFakeAndRestoresThePreviousShell)
{
    IPlatformShell* const real = &Shell();
    {
        ScopedShell outer;
        EXPECT_EQ(&Shell(), &outer.shell);
        {
            ScopedShell inner;
            inner->running << QStringLiteral("VerEvozaZiza");
            EXPECT_TRUE(Shell().isProcessRunning(QStringLiteral("VerEvozaZiza.exe")));
            EXPECT_THROW(Shell().terminateSelf(1), TerminateCalled);
            EXPECT_EQ(inner->ofKind(ShellCall::Kind::TerminateSelf).at(0).exitCode, 1);
        }
        EXPECT_EQ(&Shell(), &outer.shell);
        EXPECT_TRUE(outer->calls.empty());
    }
    EXPECT_EQ(&Shell(), real);
}
