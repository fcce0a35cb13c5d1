#include "einvoice/xml/AtomicFile.h"

#include "platform/FileDescriptor.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString SystemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

bool WriteAll(QIODevice& Device, const QByteArray& Bytes)
{
    qint64 done = 0;
    while (done < Bytes.size()) {
        const qint64 written = Device.write(Bytes.constData() + done, Bytes.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// The rename itself is made durable by syncing the folder that now holds the name.
void SyncFolder(const QString& Folder)
{
    const FileDescriptor folder(::open(QFile::encodeName(Folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0)
        ::fsync(folder.get());
}

// What a new file's mode loses: the process's umask, read without changing it.
mode_t Umask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            bool ok = false;
            const uint mask = line.startsWith("Umask:") ? line.mid(6).trimmed().toUInt(&ok, 8) : 0;
            if (ok)
                return mode_t(mask);
        }
    }
    return S_IWGRP | S_IWOTH;
}

}  // namespace

void GiveNewFileMode(QFileDevice& Staging)
{
    constexpr mode_t ReadWriteAll = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;
    ::fchmod(Staging.handle(), ReadWriteAll & ~Umask());
}

QString WriteFileAtomically(const QString& Target, const QString& StagingFolder, const QByteArray& Bytes,
                            const DeviceFilter& Filter)
{
    QTemporaryFile staging(QDir(StagingFolder).filePath(QStringLiteral("EBelge-XXXXXX.tmp")));
    if (!staging.open())
        return staging.errorString();
    GiveNewFileMode(staging);
    std::unique_ptr<QIODevice> filtered = Filter ? Filter(staging) : nullptr;
    QIODevice& device = filtered ? *filtered : staging;
    if (!WriteAll(device, Bytes))
        return device.errorString().isEmpty() ? staging.errorString() : device.errorString();
    filtered.reset();
    if (!staging.flush() || ::fsync(staging.handle()) != 0)
        return staging.errorString().isEmpty() ? SystemError() : staging.errorString();
    if (std::rename(QFile::encodeName(staging.fileName()).constData(), QFile::encodeName(Target).constData()) != 0)
        return Target + ": " + SystemError();
    staging.setAutoRemove(false);
    SyncFolder(QFileInfo(Target).absolutePath());
    return QString();
}
