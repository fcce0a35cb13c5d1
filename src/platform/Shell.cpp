#include "platform/Shell.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

#include <sys/types.h>
#include <unistd.h>

namespace {

std::function<void()>& desktopBell()
{
    static std::function<void()> bell;
    return bell;
}

}  // namespace

void SetDesktopBell(std::function<void()> Bell) { desktopBell() = std::move(Bell); }

namespace {

// The last part of a path written with "/" or "\".
QString fileNamePart(const QString& path)
{
    const qsizetype slash = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.mid(slash + 1);
}

QString procPath(pid_t pid, const char* entry)
{
    return QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(entry));
}

QByteArray readProcFile(pid_t pid, const char* entry)
{
    QFile file(procPath(pid, entry));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The target of /proc/<pid>/exe; a binary replaced on disk reads "<path> (deleted)".
QString executablePath(pid_t pid)
{
    const QByteArray link = QFile::encodeName(procPath(pid, "exe"));
    QByteArray target(4096, '\0');
    const ssize_t length = ::readlink(link.constData(), target.data(), size_t(target.size()));
    if (length <= 0)
        return {};
    target.truncate(length);
    QString path = QFile::decodeName(target);
    static const QString deleted = QStringLiteral(" (deleted)");
    if (path.endsWith(deleted))
        path.chop(deleted.size());
    return path;
}

QStringList commandLine(pid_t pid)
{
    QStringList args;
    const QByteArray raw = readProcFile(pid, "cmdline");
    for (const QByteArray& arg : raw.split('\0'))
        args << QString::fromLocal8Bit(arg);
    if (!raw.isEmpty() && raw.endsWith('\0'))
        args.removeLast();  // the list ends with a terminator, not with an empty argument
    return args;
}

// Identity of a process over time: a pid alone may be handed to a new process once the old one ends.
struct ProcessId {
    pid_t pid = 0;
    QByteArray startTime;
};

struct ProcessStat {
    char state = '?';
    QByteArray startTime;
};

std::optional<ProcessStat> readStat(pid_t pid)
{
    const QByteArray stat = readProcFile(pid, "stat");
    const qsizetype nameEnd = stat.lastIndexOf(')');  // the name in parentheses may hold blanks
    if (nameEnd < 0)
        return std::nullopt;
    const QList<QByteArray> fields = stat.mid(nameEnd + 1).simplified().split(' ');
    constexpr int stateField = 0;
    constexpr int startTimeField = 19;
    if (fields.size() <= startTimeField || fields[stateField].isEmpty())
        return std::nullopt;
    return ProcessStat {fields[stateField].at(0), fields[startTimeField]};
}

bool processMatches(pid_t pid, const QString& wanted)
{
    const QString exe = executablePath(pid);
    if (!exe.isEmpty() && ExeNameMatches(wanted, fileNamePart(exe)))
        return true;
    const QStringList args = commandLine(pid);
    return !args.isEmpty() && ExeNameMatches(wanted, fileNamePart(args.first()));
}

std::vector<ProcessId> findProcesses(const QString& wanted)
{
    std::vector<ProcessId> found;
    const pid_t self = ::getpid();
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool numeric = false;
        const pid_t pid = pid_t(entry.toLong(&numeric));
        if (!numeric || pid == self || !processMatches(pid, wanted))
            continue;
        const std::optional<ProcessStat> stat = readStat(pid);
        if (stat && stat->state != 'Z')
            found.push_back({pid, stat->startTime});
    }
    return found;
}

// Gone, a zombie waiting for its parent, or its pid already taken by another process.
bool hasEnded(const ProcessId& process)
{
    const std::optional<ProcessStat> stat = readStat(process.pid);
    return !stat || stat->state == 'Z' || stat->state == 'X' || stat->startTime != process.startTime;
}

bool allEnded(const std::vector<ProcessId>& processes)
{
    return std::all_of(processes.begin(), processes.end(), hasEnded);
}

void signalLiving(const std::vector<ProcessId>& processes, int signal)
{
    for (const ProcessId& process : processes) {
        if (!hasEnded(process))
            ::kill(process.pid, signal);
    }
}

// Ending a process is asynchronous; its end shows in /proc shortly after the signal.
bool waitAllEnded(const std::vector<ProcessId>& processes, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!allEnded(processes)) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(10);
    }
    return true;
}

bool isScript(const QFileInfo& file)
{
    const QString suffix = file.suffix().toLower();
    return suffix == u"bat" || suffix == u"cmd" || (suffix == u"sh" && !file.isExecutable());
}

bool startDetached(const QString& program, const QStringList& args, const QString& workDir, qint64* pid = nullptr)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(args);
    process.setWorkingDirectory(workDir);
    process.setStandardInputFile(QProcess::nullDevice());
    return process.startDetached(pid);
}

TStartResult startAndWait(const QString& program, const QStringList& args, const QString& workDir, int timeoutMs)
{
    TStartResult result;
    QProcess process;
    process.setProgram(program);
    process.setArguments(args);
    process.setWorkingDirectory(workDir);
    process.setStandardInputFile(QProcess::nullDevice());
    // Output goes where ours goes: an unread pipe would fill and stall the program.
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start();
    if (!process.waitForStarted(-1)) {
        result.error = process.errorString();
        return result;
    }
    result.pid = process.processId();

    if (process.state() != QProcess::NotRunning) {
        QEventLoop loop;
        QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
        if (timeoutMs >= 0)
            limit.start(timeoutMs);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(-1);
        result.error = QStringLiteral("%1 did not end within %2 ms").arg(program).arg(timeoutMs);
        return result;
    }
    if (process.exitStatus() == QProcess::CrashExit) {
        result.error = QStringLiteral("%1 was ended by a signal").arg(program);
        return result;
    }
    result.ok = true;
    result.exitCode = process.exitCode();
    return result;
}

IPlatformShell* installedShell = nullptr;

}  // namespace

bool ExeNameMatches(const QString& wanted, const QString& runningName)
{
    const QString name = fileNamePart(wanted);
    if (name.isEmpty() || runningName.isEmpty())
        return false;
    if (runningName.compare(name, Qt::CaseInsensitive) == 0)
        return true;
    static const QString windowsSuffix = QStringLiteral(".exe");
    return name.size() > windowsSuffix.size() && name.endsWith(windowsSuffix, Qt::CaseInsensitive)
        && runningName.compare(name.chopped(windowsSuffix.size()), Qt::CaseInsensitive) == 0;
}

LinuxShell::LinuxShell(int killGraceMs)
    : m_killGraceMs(killGraceMs)
{
}

TStartResult LinuxShell::startProgram(const QString& program, const QStringList& args, TShowMode, bool wait,
                                      const QString& workDir, int timeoutMs)
{
    if (program.isEmpty())
        return TStartResult {.error = QStringLiteral("no program given")};
    if (wait)
        return startAndWait(program, args, workDir, timeoutMs);
    TStartResult result;
    result.ok = startDetached(program, args, workDir, &result.pid);
    if (!result.ok)
        result.error = QStringLiteral("%1 could not be started").arg(program);
    return result;
}

bool LinuxShell::shellExecute(const QString& verb, const QString& file, const QString& params, const QString& workDir,
                              TShowMode)
{
    // "runas" asks Windows for elevation; a till runs its helpers with its own rights.
    if (!verb.isEmpty() && verb.compare(u"open", Qt::CaseInsensitive) != 0
        && verb.compare(u"runas", Qt::CaseInsensitive) != 0)
        return false;
    const QFileInfo target(file);
    if (file.isEmpty() || !target.exists())
        return false;
    QStringList args = QProcess::splitCommand(params);
    if (target.isFile() && isScript(target)) {
        args.prepend(target.absoluteFilePath());
        return startDetached(QStringLiteral("/bin/sh"), args, workDir);
    }
    if (target.isFile() && target.isExecutable())
        return startDetached(target.absoluteFilePath(), args, workDir);
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    return !opener.isEmpty() && startDetached(opener, {target.absoluteFilePath()}, workDir);
}

bool LinuxShell::isProcessRunning(const QString& exeName) { return !findProcesses(exeName).empty(); }

bool LinuxShell::killProcess(const QString& exeName)
{
    const std::vector<ProcessId> processes = findProcesses(exeName);
    if (processes.empty())
        return false;
    signalLiving(processes, SIGTERM);
    if (waitAllEnded(processes, m_killGraceMs))
        return true;
    signalLiving(processes, SIGKILL);
    constexpr int forcedEndMs = 1000;
    return waitAllEnded(processes, forcedEndMs);
}

QString LinuxShell::computerName() { return QSysInfo::machineHostName(); }

void LinuxShell::beep(int, int)
{
    // Neither pitch nor length can be chosen for the desktop or terminal bell.
    if (desktopBell()) {
        desktopBell()();
    } else if (::isatty(STDERR_FILENO)) {
        std::fputc('\a', stderr);
        std::fflush(stderr);
    }
}

bool LinuxShell::restartSelf()
{
    const QString executable = executablePath(::getpid());
    if (executable.isEmpty())
        return false;
    QStringList args = commandLine(::getpid());
    if (!args.isEmpty())
        args.removeFirst();
    // A detached start runs in a session of its own, so it outlives this process.
    return startDetached(executable, args, QFileInfo(executable).absolutePath());
}

void LinuxShell::terminateSelf(int exitCode)
{
    std::fflush(nullptr);
    ::_exit(exitCode);
}

IPlatformShell& Shell()
{
    static LinuxShell realShell;
    return installedShell ? *installedShell : realShell;
}

void SetShell(IPlatformShell* shell) { installedShell = shell; }
