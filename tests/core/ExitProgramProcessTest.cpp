// ExitProgram with restart, for real: this test program runs itself as the till would, calls
// ExitProgram(true), and the copy it starts reports how it was started.

#include "fixtures/UiHelpers.h"

#include "core/system/untExitProgram.h"
#include "platform/AppDir.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

constexpr int BoundMs = 20000;

QByteArray readAll(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A process that has ended (gone, or a zombie not yet reaped by its parent).
bool hasEnded(qint64 pid)
{
    const QByteArray stat = readAll(QStringLiteral("/proc/%1/stat").arg(pid));
    const qsizetype close = stat.lastIndexOf(')');
    return stat.isEmpty() || (close > 0 && stat.mid(close + 2, 1) == "Z");
}

}  // namespace

// Run only by the test below, in a process of its own. The first run calls ExitProgram(true);
// the copy it starts finds "R.txt", waits until the first run has ended and writes down its
// own command line, process and process group.
TEST(ExitProgramChild, DISABLED_RestartsItself)
{
    if (!QFileInfo::exists(AppFile("R.txt"))) {
        writeAll(AppFile("first.pid"), QByteArray::number(qint64(::getpid())));
        ExitProgram(true);
    }
    const qint64 firstPid = readAll(AppFile("first.pid")).toLongLong();
    ASSERT_TRUE(WaitUntil([&] { return hasEnded(firstPid); }, BoundMs));
    // The command line as the system started it (the test framework takes its own options
    // out of the program's argument list).
    QByteArray report = QByteArray::number(::getpgrp()) + '\0' + readAll("/proc/self/cmdline");
    writeAll(AppFile("restarted.txt"), report);
}

TEST(ExitProgramProcess, RestartLeavesASecondProcessRunningWithTheSameCommandLine)
{
    QTemporaryDir home;
    QProcess first;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ZENTORIA_HOME", home.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    first.setProcessEnvironment(env);
    // The copy inherits the output channels; they must outlive the first process.
    first.setStandardOutputFile(QProcess::nullDevice());
    first.setStandardErrorFile(QProcess::nullDevice());
    const QString program = QCoreApplication::applicationFilePath();
    const QStringList args
        = {"--gtest_filter=ExitProgramChild.DISABLED_RestartsItself", "--gtest_also_run_disabled_tests"};

    first.start(program, args);
    ASSERT_TRUE(first.waitForFinished(BoundMs));
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 1);
    EXPECT_EQ(readAll(home.filePath("R.txt")).trimmed(), "1");

    const QString report = home.filePath("restarted.txt");
    ASSERT_TRUE(WaitUntil([&] { return QFileInfo(report).size() > 0; }, BoundMs)) << "the restarted copy ran";
    QStringList fields = QString::fromUtf8(readAll(report)).split(QChar(0));
    fields.removeAll(QString());
    ASSERT_GE(fields.size(), 2);
    EXPECT_NE(fields.takeFirst().toLongLong(), qint64(::getpgrp())) << "the copy runs in a process group of its own";
    EXPECT_EQ(fields, QStringList({program}) + args);
}
