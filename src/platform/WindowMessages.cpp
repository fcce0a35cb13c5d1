#include "platform/WindowMessages.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <map>
#include <optional>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Frame: magic, message, wParam, lParam, flags; little-endian, 28 bytes.
constexpr quint32 FrameMagic = 0x314D575A;  // "ZWM1"
constexpr qsizetype FrameSize = 28;
constexpr quint32 FlagWantsAck = 1;
constexpr char AckByte = '\x06';
constexpr int ConnectTimeoutMs = 2000;

struct Frame {
    quint32 msg = 0;
    qint64 wParam = 0;
    qint64 lParam = 0;
    bool wantsAck = false;
};

QByteArray encodeFrame(const Frame& frame)
{
    QByteArray bytes(FrameSize, '\0');
    char* p = bytes.data();
    qToLittleEndian<quint32>(FrameMagic, p);
    qToLittleEndian<quint32>(frame.msg, p + 4);
    qToLittleEndian<qint64>(frame.wParam, p + 8);
    qToLittleEndian<qint64>(frame.lParam, p + 16);
    qToLittleEndian<quint32>(frame.wantsAck ? FlagWantsAck : 0, p + 24);
    return bytes;
}

std::optional<Frame> decodeFrame(const char* p)
{
    const quint32 flags = qFromLittleEndian<quint32>(p + 24);
    if (qFromLittleEndian<quint32>(p) != FrameMagic || (flags & ~FlagWantsAck) != 0)
        return std::nullopt;
    return Frame{qFromLittleEndian<quint32>(p + 4), qFromLittleEndian<qint64>(p + 8),
                 qFromLittleEndian<qint64>(p + 16), (flags & FlagWantsAck) != 0};
}

// The registry folder, created on first use; "" when it cannot be used safely.
QString runtimeDir()
{
    QString dir = qEnvironmentVariable("ZENTORIA_RUNTIME_DIR");
    if (dir.isEmpty()) {
        const QString xdg = qEnvironmentVariable("XDG_RUNTIME_DIR");
        dir = xdg.isEmpty() ? QStringLiteral("/tmp/zentoria-windows-%1").arg(::geteuid())
                            : xdg + QStringLiteral("/zentoria-windows");
    }
    if (!QDir().mkpath(dir))
        return {};
    // In a shared /tmp another user may have made the folder first; he could read or fake our windows.
    const QFileInfo info(dir);
    if (info.isSymLink() || info.ownerId() != ::geteuid())
        return {};
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return info.absoluteFilePath();
}

QString handleText(HWND handle)
{
    return QStringLiteral("%1").arg(handle, 16, 16, QLatin1Char('0'));
}

QString socketPath(const QString& folder, HWND handle)
{
    return folder + u'/' + handleText(handle) + QStringLiteral(".sock");
}

QString entryPath(const QString& folder, HWND handle)
{
    return folder + u'/' + handleText(handle) + QStringLiteral(".win");
}

// The process id in the high half; the low half counts from a random start, so that a later
// process that is given the same pid does not hand out the handles of an ended one again.
HWND newHandle()
{
    static std::atomic<quint32> counter{QRandomGenerator::global()->generate()};
    quint32 low = 0;
    while (low == 0)
        low = ++counter;
    return (HWND(quint32(::getpid())) << 32) | low;
}

struct Registration {
    QString className;
    QString caption;
};

bool writeEntry(const QString& path, const Registration& registration)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QJsonObject entry{{QStringLiteral("class"), registration.className},
                            {QStringLiteral("caption"), registration.caption}};
    file.write(QJsonDocument(entry).toJson(QJsonDocument::Compact));
    return file.commit();
}

std::optional<Registration> readEntry(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject entry = document.object();
    return Registration{entry.value(QStringLiteral("class")).toString(),
                        entry.value(QStringLiteral("caption")).toString()};
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

// False only when nobody listens on the socket any more: its window's process has ended.
// Plain POSIX, so that it works before the application object exists and never waits.
bool socketListening(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (native.size() >= qsizetype(sizeof(address.sun_path)))
        return false;
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    const FileDescriptor fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (fd.get() < 0)
        return true;  // cannot tell; never throw a living window's entry away
    if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return true;
    return errno != ECONNREFUSED && errno != ENOENT;  // EAGAIN: alive, its queue is full
}

bool textMatches(const QString& wanted, const QString& actual)
{
    return wanted.isEmpty() || wanted.compare(actual, Qt::CaseInsensitive) == 0;
}

// One sender's connection to a window. Frames are handled from a queued call, never from
// inside the socket's own signal, so a slot may delete the window (and this) safely.
class MessagePeer : public QObject {
public:
    MessagePeer(QLocalSocket* socket, TMessageWindow* window)
        : QObject(window), m_socket(socket), m_window(window)
    {
        m_socket->setParent(this);
        connect(m_socket, &QLocalSocket::readyRead, this, &MessagePeer::scheduleServe);
        connect(m_socket, &QLocalSocket::disconnected, this, [this] {
            m_closed = true;  // frames already received are still handled
            scheduleServe();
        });
        scheduleServe();
    }

private:
    void scheduleServe()
    {
        if (m_scheduled)
            return;
        m_scheduled = true;
        QMetaObject::invokeMethod(this, [this] { serve(); }, Qt::QueuedConnection);
    }

    void serve()
    {
        m_scheduled = false;
        if (m_serving)
            return;  // a nested event loop inside a slot: the running serve() takes the new frames
        const QPointer<MessagePeer> self(this);
        m_pending += m_socket->readAll();
        while (m_pending.size() >= FrameSize) {
            const std::optional<Frame> frame = decodeFrame(m_pending.constData());
            m_pending.remove(0, FrameSize);
            if (!frame) {
                m_socket->abort();  // not one of ours: drop the whole connection
                deleteLater();
                return;
            }
            m_serving = true;
            emit m_window->messageReceived(frame->msg, frame->wParam, frame->lParam);
            if (!self)
                return;  // the window, and this connection with it, is gone
            m_serving = false;
            if (frame->wantsAck) {
                m_socket->write(&AckByte, 1);
                m_socket->flush();
            }
            m_pending += m_socket->readAll();
        }
        if (m_closed)
            deleteLater();
    }

    QLocalSocket* m_socket;
    TMessageWindow* m_window;
    QByteArray m_pending;
    bool m_scheduled = false;
    bool m_serving = false;
    bool m_closed = false;
};

// This process's connection to one window. Acknowledgements come back in the order the
// waiting frames were sent, so counting them tells which sends have been handled.
struct Link {
    QLocalSocket socket;
    quint64 waiting = 0;       // frames sent that want an acknowledgement
    quint64 acknowledged = 0;  // acknowledgements received
};

bool peerHungUp(QLocalSocket& socket)
{
    if (socket.state() != QLocalSocket::ConnectedState)
        return true;
    pollfd poller{int(socket.socketDescriptor()), POLLRDHUP, 0};
    return ::poll(&poller, 1, 0) > 0 && (poller.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) != 0;
}

class Links : public QObject {
public:
    using QObject::QObject;

    // An open connection to the window, made on first use; nullptr when the window does not exist.
    std::shared_ptr<Link> to(HWND target)
    {
        std::erase_if(m_links, [](const auto& entry) { return entry.second->socket.state() != QLocalSocket::ConnectedState; });
        if (const auto found = m_links.find(target); found != m_links.end()) {
            if (!peerHungUp(found->second->socket))
                return found->second;
            m_links.erase(found);
        }
        const QString folder = runtimeDir();
        if (folder.isEmpty() || target == 0)
            return nullptr;
        auto link = std::make_shared<Link>();
        link->socket.connectToServer(socketPath(folder, target));
        if (!link->socket.waitForConnected(ConnectTimeoutMs))
            return nullptr;
        Link* raw = link.get();
        connect(&raw->socket, &QLocalSocket::readyRead, &raw->socket,
                [raw] { raw->acknowledged += quint64(raw->socket.readAll().count(AckByte)); });
        m_links.emplace(target, link);
        return link;
    }

private:
    std::map<HWND, std::shared_ptr<Link>> m_links;
};

// The connections live as long as the application object.
Links* links()
{
    static QPointer<Links> instance;
    if (!instance && QCoreApplication::instance())
        instance = new Links(QCoreApplication::instance());
    return instance;
}

bool deliver(Link& link, const Frame& frame)
{
    const QByteArray bytes = encodeFrame(frame);
    if (link.socket.write(bytes) != bytes.size())
        return false;
    link.socket.flush();
    return true;
}

}  // namespace

class TMessageWindow::Private {
public:
    Registration registration;
    QString folder;
    HWND handle = 0;
    QLocalServer server;

    // Socket first, entry second: an entry that can be found always has a listening socket.
    void registerWindow(TMessageWindow* window)
    {
        folder = runtimeDir();
        if (folder.isEmpty()) {
            qWarning("Window messages: no usable runtime folder");
            return;
        }
        const HWND candidate = newHandle();
        const QString path = socketPath(folder, candidate);
        QLocalServer::removeServer(path);  // left behind by an ended process with the same handle
        if (!server.listen(path)) {
            qWarning("Window messages: cannot listen on %s: %s", qPrintable(path), qPrintable(server.errorString()));
            return;
        }
        if (!writeEntry(entryPath(folder, candidate), registration)) {
            qWarning("Window messages: cannot register %s", qPrintable(entryPath(folder, candidate)));
            server.close();
            return;
        }
        handle = candidate;
        QObject::connect(&server, &QLocalServer::newConnection, window, [this, window] {
            while (QLocalSocket* socket = server.nextPendingConnection())
                new MessagePeer(socket, window);
        });
    }

    void unregisterWindow()
    {
        if (handle == 0)
            return;
        QFile::remove(entryPath(folder, handle));
        server.close();
        QFile::remove(socketPath(folder, handle));
        handle = 0;
    }
};

TMessageWindow::TMessageWindow(const QString& className, const QString& caption, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    d->registration = {className, caption};
    d->registerWindow(this);
}

TMessageWindow::~TMessageWindow()
{
    d->unregisterWindow();
}

HWND TMessageWindow::handle() const
{
    return d->handle;
}

void TMessageWindow::setCaption(const QString& caption)
{
    d->registration.caption = caption;
    if (d->handle != 0 && !writeEntry(entryPath(d->folder, d->handle), d->registration))
        qWarning("Window messages: cannot change the caption of %s", qPrintable(handleText(d->handle)));
}

QString TMessageWindow::className() const
{
    return d->registration.className;
}

QString TMessageWindow::caption() const
{
    return d->registration.caption;
}

HWND FindWindow(const QString& className, const QString& caption)
{
    const QString folder = runtimeDir();
    if (folder.isEmpty())
        return 0;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.win")}, QDir::Files, QDir::Name)) {
        bool numeric = false;
        const HWND handle = name.chopped(4).toULongLong(&numeric, 16);
        const std::optional<Registration> entry = numeric ? readEntry(dir.filePath(name)) : std::nullopt;
        if (!entry || !textMatches(className, entry->className) || !textMatches(caption, entry->caption))
            continue;
        if (socketListening(socketPath(folder, handle)))
            return handle;
        QFile::remove(dir.filePath(name));
        QFile::remove(socketPath(folder, handle));
    }
    return 0;
}

bool PostMessage(HWND target, quint32 msg, qint64 wParam, qint64 lParam)
{
    Links* all = links();
    const std::shared_ptr<Link> link = all ? all->to(target) : nullptr;
    return link && deliver(*link, Frame{msg, wParam, lParam, false});
}

bool SendMessage(HWND target, quint32 msg, qint64 wParam, qint64 lParam, int timeoutMs)
{
    Links* all = links();
    const std::shared_ptr<Link> link = all ? all->to(target) : nullptr;
    if (!link || !deliver(*link, Frame{msg, wParam, lParam, true}))
        return false;
    const quint64 ticket = ++link->waiting;
    const auto handled = [&link, ticket] { return link->acknowledged >= ticket; };

    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&link->socket, &QLocalSocket::readyRead, &loop, [&] {
        if (handled())
            loop.quit();
    });
    QObject::connect(&link->socket, &QLocalSocket::disconnected, &loop, &QEventLoop::quit);
    if (!handled() && link->socket.state() == QLocalSocket::ConnectedState) {
        limit.start(std::max(timeoutMs, 0));
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return handled();
}
