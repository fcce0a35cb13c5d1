#include "core/system/untProcessHelpers.h"

#include "core/data/untIniSettings.h"
#include "platform/AppDir.h"
#include "platform/Shell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <optional>

#include <unistd.h>

namespace {

QString fileNamePart(const QString& path)
{
    const qsizetype slash = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.mid(slash + 1);
}

bool answersTo(const QString& wanted, const QString& runningPath)
{
    if (runningPath.isEmpty())
        return false;
    const bool hasFolder = wanted.contains(u'/') || wanted.contains(u'\\');
    if (!hasFolder)
        return ExeNameMatches(wanted, fileNamePart(runningPath));
    return QDir::cleanPath(QString(wanted).replace(u'\\', u'/'))
               .compare(QDir::cleanPath(runningPath), Qt::CaseInsensitive)
        == 0;
}

QString executableOf(const QString& pid) { return QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget(); }

QString firstArgumentOf(const QString& pid)
{
    QFile file(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLocal8Bit(file.readAll().split('\0').value(0));
}

QStringList processIds()
{
    QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    pids.removeIf([](const QString& entry) { return entry.isEmpty() || !entry.front().isDigit(); });
    std::sort(pids.begin(), pids.end(),
              [](const QString& a, const QString& b) { return a.toLongLong() < b.toLongLong(); });
    return pids;
}

// Inodes of the sockets a process holds open.
QSet<QString> socketInodes(qint64 pid)
{
    QSet<QString> inodes;
    static const QRegularExpression socketLink(QStringLiteral("^socket:\\[(\\d+)\\]$"));
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QFileInfo& fd : fds.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
        char buffer[64] = {};
        const ssize_t length = ::readlink(QFile::encodeName(fd.filePath()).constData(), buffer, sizeof buffer - 1);
        if (length <= 0)
            continue;
        const QRegularExpressionMatch match = socketLink.match(QString::fromLatin1(buffer, length));
        if (match.hasMatch())
            inodes.insert(match.captured(1));
    }
    return inodes;
}

}  // namespace

qint64 FindProcessId(const QString& ExeName)
{
    const QString self = QString::number(::getpid());
    for (const QString& pid : processIds()) {
        if (pid != self && (answersTo(ExeName, executableOf(pid)) || answersTo(ExeName, firstArgumentOf(pid))))
            return pid.toLongLong();
    }
    return 0;
}

HWND FindProcessWindow(qint64 ProcessId)
{
    if (ProcessId == 0)
        return 0;
    const QSet<QString> inodes = socketInodes(ProcessId);
    QFile table(QStringLiteral("/proc/net/unix"));
    if (inodes.isEmpty() || !table.open(QIODevice::ReadOnly))
        return 0;
    // A window receives its messages on "<handle as 16 hex digits>.sock".
    static const QRegularExpression windowSocket(QStringLiteral("^([0-9a-fA-F]{16})\\.sock$"));
    std::optional<HWND> first;
    const QList<QByteArray> lines = table.readAll().split('\n');
    for (const QByteArray& line : lines) {
        const QList<QByteArray> columns = line.simplified().split(' ');
        constexpr int inodeColumn = 6;
        constexpr int pathColumn = 7;
        if (columns.size() <= pathColumn || !inodes.contains(QString::fromLatin1(columns[inodeColumn])))
            continue;
        const QRegularExpressionMatch match = windowSocket.match(fileNamePart(QFile::decodeName(columns[pathColumn])));
        if (!match.hasMatch())
            continue;
        const HWND handle = match.captured(1).toULongLong(nullptr, 16);
        if (!first || handle < *first)
            first = handle;
    }
    return first.value_or(0);
}

bool IsProcessRunning(const QString& ExeName) { return Shell().isProcessRunning(ExeName); }

bool KillProcess(const QString& ExeName) { return Shell().killProcess(ExeName); }

TProgramStart StartSettingsProgram(const QString& Key, const QString& What)
{
    QStringList commandLine = QProcess::splitCommand(ReadIniValue("SETTINGS", Key).trimmed());
    if (commandLine.isEmpty())
        return {false, QStringLiteral("%1 programı tanımlı değil: Zentoria.ini [SETTINGS] %2").arg(What, Key)};
    const QString program = commandLine.takeFirst();
    const TStartResult started = Shell().startProgram(program, commandLine, TShowMode::Normal, false, AppDir());
    if (!started.ok)
        return {false, QStringLiteral("%1 programı başlatılamadı: %2 (%3)").arg(What, program, started.error)};
    return {true, QString()};
}

TProgramStart ShowScreenKeyboard()
{
    bool ok = false;
    const int setting = ReadIniValue("SETTINGS", "EKRANKLAVYESI").trimmed().toInt(&ok);
    if ((ok ? setting : 0) != 0)
        return {true, QString()};
    // The cashier meets this message, not the technician: it names no settings key.
    if (ReadIniValue("SETTINGS", "EKRANKLAVYESIPROGRAMI").trimmed().isEmpty())
        return {false, QStringLiteral("Bu kasada ekran klavyesi kurulu değil. Lütfen yöneticinize başvurun.")};
    return StartSettingsProgram(QStringLiteral("EKRANKLAVYESIPROGRAMI"), QStringLiteral("Ekran klavyesi"));
}

bool EndScreenKeyboard()
{
    const QStringList commandLine = QProcess::splitCommand(ReadIniValue("SETTINGS", "EKRANKLAVYESIPROGRAMI").trimmed());
    if (commandLine.isEmpty())
        return false;
    const QString name = QFileInfo(commandLine.first()).fileName();
    return IsProcessRunning(name) && KillProcess(name);
}

TProgramStart RestartScreenKeyboard(TKeyboardRestart When)
{
    const bool wasRunning = EndScreenKeyboard();
    if (When == TKeyboardRestart::OnlyWhenRunning && !wasRunning)
        return {true, QString()};
    return ShowScreenKeyboard();
}

TProgramStart StartRemoteSupport()
{
    return StartSettingsProgram(QStringLiteral("UZAKYARDIMPROGRAMI"), QStringLiteral("Uzak yardım"));
}
