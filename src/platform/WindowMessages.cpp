#include "platform/WindowMessages.h"

#include "platform/FileDescriptor.h"
#include "platform/ReplaceFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QSocketNotifier>
#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Frame: magic, message, wParam, lParam, flags; little-endian, 28 bytes.
constexpr quint32 FrameMagic = 0x314D575A;  // "ZWM1"
constexpr qsizetype FrameSize = 28;
constexpr quint32 FlagWantsAck = 1;
constexpr char AckByte = '\x06';
constexpr int ConnectTimeoutMs = 2000;
constexpr int StalledConnectionTimeoutMs = 3000;
constexpr int FirstAcceptPauseMs = 50;
constexpr int LongestAcceptPauseMs = 2000;
constexpr int ReportIntervalMs = 60000;
// At the connection limit, how long a connection must have been quiet before it may make room
// (a sender of ours writes its frame right after connecting), and how soon the limit is looked
// at again when no connection may.
constexpr int QuietBeforeMakingRoomMs = 10;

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
    return Frame {qFromLittleEndian<quint32>(p + 4), qFromLittleEndian<qint64>(p + 8),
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

QString handleText(HWND handle) { return QStringLiteral("%1").arg(handle, 16, 16, QLatin1Char('0')); }

QString socketPath(const QString& folder, HWND handle)
{
    return folder + u'/' + handleText(handle) + QStringLiteral(".sock");
}

QString entryPath(const QString& folder, HWND handle)
{
    return folder + u'/' + handleText(handle) + QStringLiteral(".win");
}

// The process id in the high half; the low half counts from a random start, so that a later
// process that is given the same pid does not hand out the handles of an ended one again. The
// start is one number of the system's generator: Qt's global one first seeds a generator of its
// own with some 600 of them, a third of a millisecond before the login, which registers a window.
HWND newHandle()
{
    static std::atomic<quint32> counter {QRandomGenerator::system()->generate()};
    quint32 low = 0;
    while (low == 0)
        low = ++counter;
    return (HWND(quint32(::getpid())) << 32) | low;
}

struct Registration {
    QString className;
    QString caption;
};

// Replaced by a rename, so that a reader finds the old entry or the new one, never half of one.
// Not synced to the disk: an entry means something only while its window's process runs, and
// after a power cut none does (FindWindow throws such entries away).
bool writeEntry(const QString& path, const Registration& registration)
{
    const QJsonObject entry {{QStringLiteral("class"), registration.className},
                             {QStringLiteral("caption"), registration.caption}};
    return ReplaceFile(path, QJsonDocument(entry).toJson(QJsonDocument::Compact), 0600, TReplaceSync::None);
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
    return Registration {entry.value(QStringLiteral("class")).toString(),
                         entry.value(QStringLiteral("caption")).toString()};
}

// A warning that may come in floods (a program of another make connecting over and over, a
// process out of descriptors) goes to the log at most once a minute, with how often it came.
class ThrottledWarning {
public:
    explicit ThrottledWarning(const char* text)
        : m_text(text)
    {
    }

    void note(const QString& detail = {})
    {
        ++m_count;
        m_detail = detail;
        if (!m_sinceReport.isValid() || m_sinceReport.hasExpired(ReportIntervalMs)) {
            report();
            return;
        }
        if (m_reportScheduled || !QCoreApplication::instance())
            return;
        m_reportScheduled = true;
        QTimer::singleShot(ReportIntervalMs - m_sinceReport.elapsed(), QCoreApplication::instance(), [this] {
            m_reportScheduled = false;
            report();
        });
    }

private:
    void report()
    {
        if (m_count == 0)
            return;
        qWarning("Window messages: %s%s%s (%d in the last minute)", m_text, m_detail.isEmpty() ? "" : ": ",
                 qPrintable(m_detail), m_count);
        m_count = 0;
        m_sinceReport.start();
    }

    const char* m_text;
    QString m_detail;
    int m_count = 0;
    QElapsedTimer m_sinceReport;
    bool m_reportScheduled = false;
};

ThrottledWarning& acceptFailures()
{
    static ThrottledWarning warning("cannot take a connection, trying again after a pause");
    return warning;
}

ThrottledWarning& droppedConnections()
{
    static ThrottledWarning warning("dropped connections that sent no valid message");
    return warning;
}

// What a non-blocking recv or send that moved no byte means to the loop that called it: a signal
// came (try again), the socket has nothing or no room now (wait for its notifier), or the
// connection is over (the other end closed, or an error).
enum class Unmoved { Retry, Wait, Over };

Unmoved whyUnmoved(ssize_t count)
{
    if (count == 0)
        return Unmoved::Over;
    if (errno == EINTR)
        return Unmoved::Retry;
    return errno == EAGAIN || errno == EWOULDBLOCK ? Unmoved::Wait : Unmoved::Over;
}

// The address of a window's socket file; none when the path is too long for one.
std::optional<sockaddr_un> socketAddress(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    if (native.size() >= qsizetype(sizeof(address.sun_path)))
        return std::nullopt;
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    return address;
}

// False only when nobody listens on the socket any more: its window's process has ended.
// Plain POSIX, so that it works before the application object exists and never waits.
bool socketListening(const QString& path)
{
    const std::optional<sockaddr_un> address = socketAddress(path);
    if (!address)
        return false;
    const FileDescriptor fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (fd.get() < 0)
        return true;  // cannot tell; never throw a living window's entry away
    if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0)
        return true;
    return errno != ECONNREFUSED && errno != ENOENT;  // EAGAIN: alive, its queue is full
}

bool textMatches(const QString& wanted, const QString& actual)
{
    return wanted.isEmpty() || wanted.compare(actual, Qt::CaseInsensitive) == 0;
}

// One sender's connection to a window, on the accepted descriptor itself: a flood of connections
// that hang up at once must not cost a line of Qt's socket warnings each, and whatever goes
// wrong with one connection ends in the once-a-minute summary. Frames are handled from a queued
// call, never from inside the notifier's own signal, so a slot may delete the window (and this)
// safely. Our senders write whole frames at once, so a connection that brings none within
// StalledConnectionTimeoutMs of its start, or stops in the middle of one that long, is not one
// of ours: it is dropped rather than left to hold one of the window's connections for good.
class MessagePeer : public QObject {
public:
    // ended runs once, when the connection is closed or dropped.
    MessagePeer(int fd, TMessageWindow* window, std::function<void()> ended)
        : QObject(window)
        , m_fd(fd)
        , m_readable(fd, QSocketNotifier::Read)
        , m_window(window)
        , m_ended(std::move(ended))
    {
        connect(&m_readable, &QSocketNotifier::activated, this, &MessagePeer::scheduleServe);
        m_stall.setSingleShot(true);
        m_stall.setInterval(StalledConnectionTimeoutMs);
        connect(&m_stall, &QTimer::timeout, this, &MessagePeer::stalled);
        m_stall.start();
        m_quiet.start();
        scheduleServe();
    }

    // Holds no whole frame, received or waiting in the socket, and none is being handled: it has
    // sent nothing yet or stopped within a frame. Such a connection makes room for a new one when
    // the window is at its limit.
    bool idleHalfMessage()
    {
        if (m_serving || m_ended == nullptr)
            return false;
        takeReceived();
        return m_pending.size() < FrameSize && (!m_broughtFrame || !m_pending.isEmpty())
            && m_quiet.hasExpired(QuietBeforeMakingRoomMs);
    }

    // Ends an idleHalfMessage() connection; one that has only hung up is no drop.
    void makeRoom()
    {
        if (m_closed && m_pending.isEmpty())
            end();
        else
            drop();
    }

private:
    void drop()
    {
        droppedConnections().note();
        end();
    }

    void scheduleServe()
    {
        // Level-triggered: the notifier rests until serve() has read what is there.
        m_readable.setEnabled(false);
        if (m_scheduled || !m_ended)
            return;
        m_scheduled = true;
        QMetaObject::invokeMethod(
            this, [this] { serve(); }, Qt::QueuedConnection);
    }

    void serve()
    {
        m_scheduled = false;
        if (m_serving || !m_ended)
            return;  // a nested event loop inside a slot: the running serve() takes the new frames
        const QPointer<MessagePeer> self(this);
        takeReceived();
        while (m_pending.size() >= FrameSize) {
            const std::optional<Frame> frame = decodeFrame(m_pending.constData());
            m_pending.remove(0, FrameSize);
            if (!frame) {
                drop();  // not one of ours: the rest of the stream cannot be trusted either
                return;
            }
            m_serving = true;
            m_broughtFrame = true;
            emit m_window->messageReceived(frame->msg, frame->wParam, frame->lParam);
            if (!self)
                return;  // the window, and this connection with it, is gone
            m_serving = false;
            if (frame->wantsAck)
                ::send(m_fd.get(), &AckByte, 1, MSG_NOSIGNAL);  // a sender that left wants none
            takeReceived();
        }
        if (m_closed) {
            // Hanging up before a byte is what FindWindow's look does; half a frame is not.
            if (!m_pending.isEmpty())
                droppedConnections().note();
            end();
            return;
        }
        m_readable.setEnabled(true);
        watchForStall();
    }

    // What the socket holds, up to a bound: a sender that streams frames is served in turns.
    void takeReceived()
    {
        constexpr qsizetype MostPending = 64 * FrameSize;
        char buffer[MostPending];
        while (!m_closed && m_pending.size() < MostPending) {
            const ssize_t count = ::recv(m_fd.get(), buffer, size_t(MostPending - m_pending.size()), MSG_DONTWAIT);
            if (count > 0) {
                m_pending.append(buffer, count);
                m_quiet.start();
            } else if (const Unmoved why = whyUnmoved(count); why == Unmoved::Over)
                m_closed = true;  // frames already received are still handled
            else if (why == Unmoved::Wait)
                return;
        }
    }

    void watchForStall()
    {
        const bool waiting = !m_broughtFrame || !m_pending.isEmpty();
        if (!waiting)
            m_stall.stop();
        else if (!m_stall.isActive())
            m_stall.start();
    }

    void stalled()
    {
        if (m_serving || !m_ended)
            return;  // a slot runs; serve() watches again when it returns
        // A receiver that was stopped (a debugger, SIGSTOP) has not read what came meanwhile.
        takeReceived();
        if (m_pending.size() >= FrameSize) {
            scheduleServe();
            return;
        }
        drop();
    }

    void end()
    {
        m_stall.stop();
        m_readable.setEnabled(false);
        m_fd.reset();
        std::exchange(m_ended, nullptr)();
        deleteLater();
    }

    FileDescriptor m_fd;
    QSocketNotifier m_readable;
    TMessageWindow* m_window;
    std::function<void()> m_ended;  // empty once ended
    QByteArray m_pending;
    QTimer m_stall;
    QElapsedTimer m_quiet;  // since the last bytes came
    bool m_broughtFrame = false;
    bool m_scheduled = false;
    bool m_serving = false;
    bool m_closed = false;
};

struct Accepted {
    int fd = -1;
    int error = 0;
};

// A connection is taken only while two more descriptors are free, and leaves them free: a flood
// of connections never takes the process's last descriptors, which the rest of the program
// (its files, the connections already held) needs to get through meanwhile.
Accepted acceptLeavingTwoSpare(int listener)
{
    const FileDescriptor spare(::fcntl(listener, F_DUPFD_CLOEXEC, 0));
    const FileDescriptor secondSpare(::fcntl(listener, F_DUPFD_CLOEXEC, 0));
    if (secondSpare.get() < 0)
        return {-1, errno};
    const int fd = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    return {fd, fd < 0 ? errno : 0};
}

// The listening socket of one window. QLocalServer closes its socket, and deletes the socket
// file, on the first accept that fails (EMFILE when the process is out of descriptors): the
// window stayed registered but never received again. This one pauses and goes on accepting,
// and holds at most MaxConnectionsPerWindow connections at once; at that limit the oldest
// connection holding part of a frame makes room for a new one, and when none does, further
// senders wait in the socket's backlog until one of them ends.
class MessageListener : public QObject {
public:
    explicit MessageListener(TMessageWindow* window)
        : m_window(window)
    {
        m_pause.setSingleShot(true);
        connect(&m_pause, &QTimer::timeout, this, &MessageListener::updateNotifier);
    }

    // "" when it listens, else why not.
    QString listen(const QString& path)
    {
        const std::optional<sockaddr_un> address = socketAddress(path);
        if (!address)
            return QStringLiteral("the path is too long");
        m_fd.reset(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
        if (m_fd.get() < 0 || ::bind(m_fd.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0
            || ::listen(m_fd.get(), SOMAXCONN) != 0) {
            const QString error = QString::fromLocal8Bit(std::strerror(errno));
            close();
            return error;
        }
        m_notifier = std::make_unique<QSocketNotifier>(m_fd.get(), QSocketNotifier::Read);
        connect(m_notifier.get(), &QSocketNotifier::activated, this, &MessageListener::acceptPending);
        return {};
    }

    void close()
    {
        m_notifier.reset();
        m_pause.stop();
        m_fd.reset();
    }

private:
    void acceptPending()
    {
        while (roomForOneMore()) {
            const Accepted accepted = acceptLeavingTwoSpare(m_fd.get());
            if (accepted.fd >= 0) {
                adopt(accepted.fd);
                m_pauseMs = FirstAcceptPauseMs;
                continue;
            }
            if (accepted.error == EAGAIN || accepted.error == EWOULDBLOCK)
                return;
            if (accepted.error != EINTR && accepted.error != ECONNABORTED && accepted.error != EPROTO) {
                // Out of descriptors or memory: the connection waits in the backlog meanwhile.
                pause(accepted.error);
                return;
            }
        }
    }

    // At the limit, a connection waiting to be taken makes the oldest idle half-message go. When
    // every connection held hands over a frame, or is a link that brought one, the sender waits
    // in the backlog and the limit is looked at again after a short pause.
    bool roomForOneMore()
    {
        if (m_connections < MaxConnectionsPerWindow)
            return true;
        if (!connectionWaiting())
            return false;
        if (dropOldestIdleHalfMessage())
            return true;
        m_pause.start(QuietBeforeMakingRoomMs);
        updateNotifier();
        return false;
    }

    void pause(int error)
    {
        acceptFailures().note(QString::fromLocal8Bit(std::strerror(error)));
        m_pause.start(m_pauseMs);
        m_pauseMs = std::min(m_pauseMs * 2, LongestAcceptPauseMs);
        updateNotifier();
    }

    void adopt(int fd)
    {
        ++m_connections;
        m_peers.removeIf([](const QPointer<MessagePeer>& peer) { return peer.isNull(); });
        m_peers.append(new MessagePeer(fd, m_window, [this] {
            --m_connections;
            updateNotifier();
        }));
    }

    bool connectionWaiting() const
    {
        pollfd poller {m_fd.get(), POLLIN, 0};
        return ::poll(&poller, 1, 0) > 0 && (poller.revents & POLLIN) != 0;
    }

    // Half-open connections (a flood, or a program of another make that never finishes its
    // frame) would keep a real sender waiting until they stall out: the oldest of them makes
    // room. Connections with a whole frame, and idle links of our senders, stay.
    bool dropOldestIdleHalfMessage()
    {
        for (const QPointer<MessagePeer>& peer : std::as_const(m_peers)) {
            if (peer && peer->idleHalfMessage()) {
                peer->makeRoom();
                return true;
            }
        }
        return false;
    }

    // On at the limit too, so that a new connection can make room (roomForOneMore).
    void updateNotifier()
    {
        if (m_notifier)
            m_notifier->setEnabled(!m_pause.isActive());
    }

    TMessageWindow* m_window;
    FileDescriptor m_fd;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QTimer m_pause;
    int m_pauseMs = FirstAcceptPauseMs;
    int m_connections = 0;
    QList<QPointer<MessagePeer>> m_peers;  // in the order they came
};

// A stream socket connected to a window's socket, made non-blocking once connected; -1 when
// nobody listens there. While the window's backlog is full (a flood) the connection waits for
// room, at most ConnectTimeoutMs.
int connectToWindow(const QString& path)
{
    const std::optional<sockaddr_un> address = socketAddress(path);
    if (!address)
        return -1;
    FileDescriptor fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const timeval limit {ConnectTimeoutMs / 1000, (ConnectTimeoutMs % 1000) * 1000};
    if (fd.get() < 0 || ::setsockopt(fd.get(), SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit) != 0)
        return -1;
    int connected = -1;
    do
        connected = ::connect(fd.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address);
    while (connected != 0 && errno == EINTR);
    if (connected != 0 || ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) | O_NONBLOCK) != 0)
        return -1;
    return fd.release();
}

// This process's connection to one window, on the connected descriptor itself: Qt Core's
// notifiers are all it takes, so the program loads no socket library of Qt's for its messages.
// What the socket cannot take at once (a receiver that does not read) waits here and goes out,
// in order, as the socket drains. Acknowledgements come back in the order the waiting frames
// were sent, so counting them tells which sends have been handled.
class Link {
public:
    explicit Link(int fd)
        : m_fd(fd)
        , m_readable(fd, QSocketNotifier::Read)
        , m_writable(fd, QSocketNotifier::Write)
    {
        m_writable.setEnabled(false);
        QObject::connect(&m_readable, &QSocketNotifier::activated, [this] { takeAcknowledgements(); });
        QObject::connect(&m_writable, &QSocketNotifier::activated, [this] { writeUnsent(); });
    }

    bool connected() const { return m_fd.get() >= 0; }

    // False once the connection is gone.
    bool send(const QByteArray& bytes)
    {
        if (!connected())
            return false;
        m_unsent += bytes;
        writeUnsent();
        return connected();
    }

    // The receiver has closed its end (or its process has ended).
    bool peerHungUp() const
    {
        if (!connected())
            return true;
        pollfd poller {m_fd.get(), POLLRDHUP, 0};
        return ::poll(&poller, 1, 0) > 0 && (poller.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) != 0;
    }

    // Calls `changed` after this link has taken what the socket brought or sent what it could,
    // as long as `context` lives: a waiting sender looks at its acknowledgement then.
    void watch(QObject* context, const std::function<void()>& changed)
    {
        QObject::connect(&m_readable, &QSocketNotifier::activated, context, changed);
        QObject::connect(&m_writable, &QSocketNotifier::activated, context, changed);
    }

    quint64 waiting = 0;  // frames sent that want an acknowledgement
    quint64 acknowledged = 0;  // acknowledgements received

private:
    void takeAcknowledgements()
    {
        char buffer[256];
        while (connected()) {
            const ssize_t count = ::recv(m_fd.get(), buffer, sizeof buffer, MSG_DONTWAIT);
            if (count > 0)
                acknowledged += quint64(std::count(buffer, buffer + count, AckByte));
            else if (const Unmoved why = whyUnmoved(count); why == Unmoved::Over)
                close();
            else if (why == Unmoved::Wait)
                return;
        }
    }

    void writeUnsent()
    {
        while (connected() && !m_unsent.isEmpty()) {
            const ssize_t count
                = ::send(m_fd.get(), m_unsent.constData(), size_t(m_unsent.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (count > 0)
                m_unsent.remove(0, count);
            else if (const Unmoved why = whyUnmoved(count); why == Unmoved::Over)
                close();
            else if (why == Unmoved::Wait)
                break;
        }
        m_writable.setEnabled(connected() && !m_unsent.isEmpty());
    }

    // The notifiers stay (one of them may be the caller) but rest for good.
    void close()
    {
        m_readable.setEnabled(false);
        m_writable.setEnabled(false);
        m_fd.reset();
        m_unsent.clear();
    }

    FileDescriptor m_fd;
    QSocketNotifier m_readable;
    QSocketNotifier m_writable;
    QByteArray m_unsent;
};

class Links : public QObject {
public:
    using QObject::QObject;

    // An open connection to the window, made on first use; nullptr when the window does not exist.
    std::shared_ptr<Link> to(HWND target)
    {
        std::erase_if(m_links, [](const auto& entry) { return !entry.second->connected(); });
        if (const auto found = m_links.find(target); found != m_links.end()) {
            if (!found->second->peerHungUp())
                return found->second;
            m_links.erase(found);
        }
        const QString folder = runtimeDir();
        if (folder.isEmpty() || target == 0)
            return nullptr;
        const int fd = connectToWindow(socketPath(folder, target));
        if (fd < 0)
            return nullptr;
        return m_links.emplace(target, std::make_shared<Link>(fd)).first->second;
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

}  // namespace

class TMessageWindow::Private {
public:
    explicit Private(TMessageWindow* window)
        : listener(window)
    {
        living().push_back(this);
    }
    ~Private() { std::erase(living(), this); }

    // This process's windows, in the order they were made.
    static std::vector<Private*>& living()
    {
        static std::vector<Private*> windows;
        return windows;
    }

    Registration registration;
    QString folder;
    HWND handle = 0;
    MessageListener listener;

    // Socket first, entry second: an entry that can be found always has a listening socket.
    void registerWindow()
    {
        folder = runtimeDir();
        if (folder.isEmpty()) {
            qWarning("Window messages: no usable runtime folder");
            return;
        }
        const HWND candidate = newHandle();
        const QString path = socketPath(folder, candidate);
        QFile::remove(path);  // left behind by an ended process with the same handle
        const QString error = listener.listen(path);
        if (!error.isEmpty()) {
            qWarning("Window messages: cannot listen on %s: %s", qPrintable(path), qPrintable(error));
            return;
        }
        if (!writeEntry(entryPath(folder, candidate), registration)) {
            qWarning("Window messages: cannot register %s", qPrintable(entryPath(folder, candidate)));
            listener.close();
            QFile::remove(path);
            return;
        }
        handle = candidate;
    }

    void unregisterWindow()
    {
        if (handle == 0)
            return;
        QFile::remove(entryPath(folder, handle));
        listener.close();
        QFile::remove(socketPath(folder, handle));
        handle = 0;
    }
};

TMessageWindow::TMessageWindow(const QString& className, const QString& caption, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<Private>(this))
{
    d->registration = {className, caption};
    d->registerWindow();
}

TMessageWindow::~TMessageWindow() { d->unregisterWindow(); }

HWND TMessageWindow::handle() const { return d->handle; }

void WithdrawMessageWindows()
{
    for (TMessageWindow::Private* window : TMessageWindow::Private::living())
        window->unregisterWindow();
}

void TMessageWindow::setCaption(const QString& caption)
{
    d->registration.caption = caption;
    if (d->handle != 0 && !writeEntry(entryPath(d->folder, d->handle), d->registration))
        qWarning("Window messages: cannot change the caption of %s", qPrintable(handleText(d->handle)));
}

QString TMessageWindow::className() const { return d->registration.className; }

QString TMessageWindow::caption() const { return d->registration.caption; }

HWND FindWindow(const std::function<bool(const QString& className, const QString& caption)>& wanted)
{
    const QString folder = runtimeDir();
    if (folder.isEmpty())
        return 0;
    const QDir dir(folder);
    // Filtered by hand: a name filter is a pattern Qt compiles on every look.
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
        if (!name.endsWith(QLatin1String(".win")))
            continue;
        bool numeric = false;
        const HWND handle = name.chopped(4).toULongLong(&numeric, 16);
        const std::optional<Registration> entry = numeric ? readEntry(dir.filePath(name)) : std::nullopt;
        if (!entry || !wanted(entry->className, entry->caption))
            continue;
        if (socketListening(socketPath(folder, handle)))
            return handle;
        QFile::remove(dir.filePath(name));
        QFile::remove(socketPath(folder, handle));
    }
    return 0;
}

HWND FindWindow(const QString& className, const QString& caption)
{
    return FindWindow([&](const QString& entryClass, const QString& entryCaption) {
        return textMatches(className, entryClass) && textMatches(caption, entryCaption);
    });
}

bool PostMessage(HWND target, quint32 msg, qint64 wParam, qint64 lParam)
{
    Links* all = links();
    const std::shared_ptr<Link> link = all ? all->to(target) : nullptr;
    return link && link->send(encodeFrame(Frame {msg, wParam, lParam, false}));
}

bool SendMessage(HWND target, quint32 msg, qint64 wParam, qint64 lParam, int timeoutMs)
{
    Links* all = links();
    const std::shared_ptr<Link> link = all ? all->to(target) : nullptr;
    if (!link || !link->send(encodeFrame(Frame {msg, wParam, lParam, true})))
        return false;
    const quint64 ticket = ++link->waiting;
    const auto handled = [&link, ticket] { return link->acknowledged >= ticket; };

    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    link->watch(&loop, [&] {
        if (handled() || !link->connected())
            loop.quit();
    });
    if (!handled() && link->connected()) {
        limit.start(std::max(timeoutMs, 0));
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return handled();
}
