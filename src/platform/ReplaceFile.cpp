#include "platform/ReplaceFile.h"

#include "platform/FileDescriptor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <atomic>
#include <cerrno>

#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace {

bool WriteAll(int fd, const QByteArray& Bytes)
{
    qsizetype written = 0;
    while (written < Bytes.size()) {
        const ssize_t n = ::write(fd, Bytes.constData() + written, size_t(Bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += n;
    }
    return true;
}

// A process of that id runs (one of another user's included).
bool ProcessRuns(pid_t Pid) { return ::kill(Pid, 0) == 0 || errno == EPERM; }

}  // namespace

bool ReplaceFile(const QString& Path, const QByteArray& Bytes, mode_t Mode, TReplaceSync Sync)
{
    static std::atomic<unsigned> writes {0};
    const QByteArray target = QFile::encodeName(Path);
    const QByteArray staging = target + '.' + QByteArray::number(::getpid()) + '.' + QByteArray::number(++writes);
    FileDescriptor fd(::open(staging.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, Mode));
    if (fd.get() < 0)
        return false;
    const bool whole = WriteAll(fd.get(), Bytes) && (Sync == TReplaceSync::None || ::fdatasync(fd.get()) == 0);
    if (!whole || ::close(fd.release()) != 0 || ::rename(staging.constData(), target.constData()) != 0) {
        const int error = errno;
        ::unlink(staging.constData());
        errno = error;
        return false;
    }
    return true;
}

QStringList RemoveKilledReplaceWrites(const QString& Path)
{
    const QFileInfo file(Path);
    QDir folder = file.absoluteDir();
    const QRegularExpression staging(
        QStringLiteral("^%1\\.(\\d+)\\.\\d+$").arg(QRegularExpression::escape(file.fileName())));
    QStringList removed;
    for (const QString& name : folder.entryList({file.fileName() + QStringLiteral(".*")}, QDir::Files | QDir::System)) {
        const QRegularExpressionMatch match = staging.match(name);
        if (!match.hasMatch())
            continue;
        bool ok = false;
        const long pid = match.captured(1).toLong(&ok);
        if (!ok || pid <= 0 || (pid != ::getpid() && ProcessRuns(pid_t(pid))))
            continue;
        if (folder.remove(name))
            removed << name;
    }
    return removed;
}
