#include "platform/ReplaceFile.h"

#include "platform/FileDescriptor.h"

#include <QFile>

#include <atomic>
#include <cerrno>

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
