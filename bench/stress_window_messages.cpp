// The window-message socket under a flood, measured with real processes:
//   stress_window_messages <fake_window> [seconds=40] [half-open=1000]
// Starts the stand-in window program (which ends by itself after 60 s, so keep the flood within
// 45 s), then
//  1. for the given seconds opens garbage connections to its socket from four threads as fast as
//     it takes them (some hang up at once, some send a few bytes, a frame that is not ours, half
//     a frame, or a frame that wants an answer, and hang up without waiting for it);
//  2. opens the given number of half-open connections (half a frame each, never finished; one
//     that finds the backlog full tries again), holds them, and sends one real message meanwhile,
//     with a bound of 2 s.
// Prints what the window wrote to stderr (its log) and how long the real message took. Exits 1
// when the window logged more than a few kilobytes or the real message was not handled within
// its bound. Every connection goes to a socket of this machine; the run ends by itself.

#include "platform/WindowMessages.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr int RealMessageBoundMs = 2000;
constexpr qint64 MostLogBytes = 4096;
constexpr int MaxFloodConnections = 250000;
constexpr qint64 HalfOpenBoundMs = 20000;

sockaddr_un addressOf(const QString& path)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    std::memcpy(address.sun_path, native.constData(), std::min(size_t(native.size()), sizeof address.sun_path - 1));
    return address;
}

// A connected socket, or -1; a non-blocking one never waits for room in the backlog.
int connectTo(const sockaddr_un& address, bool nonBlocking)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | (nonBlocking ? SOCK_NONBLOCK : 0), 0);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return fd;
    if (fd >= 0)
        ::close(fd);
    return -1;
}

QByteArray halfFrame()
{
    QByteArray bytes(10, '\0');
    qToLittleEndian<quint32>(0x314D575A, bytes.data());
    return bytes;
}

// A frame of ours that asks for an answer, from a sender that hangs up without waiting for it.
QByteArray wholeFrameWantingAnAnswer()
{
    QByteArray bytes(28, '\0');
    qToLittleEndian<quint32>(0x314D575A, bytes.data());
    qToLittleEndian<quint32>(2421, bytes.data() + 4);
    qToLittleEndian<quint32>(1, bytes.data() + 24);
    return bytes;
}

void send(int fd, const QByteArray& bytes) { ::send(fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL); }

// Phase 1: garbage connections of six kinds in turn, from several threads at once, until the
// time or the count is used up. Connections are made without waiting for room in the backlog,
// so that a window that stops taking them cannot stop the run.
struct Flood {
    int made = 0;
    int refused = 0;  // the backlog was full
};

Flood flood(const sockaddr_un& address, int seconds)
{
    constexpr int Threads = 4;
    const QByteArray wantsAnswer = wholeFrameWantingAnAnswer();
    const QByteArray garbage[] = {QByteArray(),
                                  QByteArray("GET / HTTP/1.0\r\n\r\n"),
                                  QByteArray(28, '\x7F'),
                                  halfFrame(),
                                  wantsAnswer,
                                  wantsAnswer + halfFrame()};
    std::atomic<int> made {0};
    std::atomic<int> refused {0};
    QElapsedTimer clock;
    clock.start();
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t) {
        threads.emplace_back([&] {
            while (made < MaxFloodConnections && !clock.hasExpired(qint64(seconds) * 1000)) {
                const int fd = connectTo(address, true);
                if (fd < 0) {
                    ++refused;
                    std::this_thread::yield();
                    continue;
                }
                send(fd, garbage[made++ % std::size(garbage)]);
                ::close(fd);
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    return {made, refused};
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: stress_window_messages <fake_window> [seconds] [half-open]\n");
        return 2;
    }
    const int seconds = args.size() > 2 ? args.at(2).toInt() : 40;
    const int halfOpen = args.size() > 3 ? args.at(3).toInt() : 1000;
    QTemporaryDir runtime;
    qputenv("ZENTORIA_RUNTIME_DIR", QFile::encodeName(runtime.path()));

    QProcess window;
    window.start(args.at(1), {QStringLiteral("TfrmStress"), QStringLiteral("Flood")});
    HWND target = 0;
    QElapsedTimer started;
    started.start();
    while (target == 0 && !started.hasExpired(10000) && window.state() != QProcess::NotRunning)
        target = FindWindow(QStringLiteral("TfrmStress"), QString());
    if (target == 0) {
        std::fprintf(stderr, "the window did not come up\n");
        return 2;
    }
    const sockaddr_un address
        = addressOf(runtime.filePath(QStringLiteral("%1.sock").arg(target, 16, 16, QLatin1Char('0'))));

    const Flood flooded = flood(address, seconds);
    // Right after the flood the backlog is still full: a half-open connection that finds no room
    // tries again, so that the given number is really made (within a bound, should the window
    // stop taking connections at all).
    std::vector<int> held;
    QElapsedTimer opening;
    opening.start();
    while (int(held.size()) < halfOpen && !opening.hasExpired(HalfOpenBoundMs)) {
        const int fd = connectTo(address, true);
        if (fd < 0) {
            std::this_thread::yield();
            continue;
        }
        send(fd, halfFrame());
        held.push_back(fd);
    }
    QElapsedTimer real;
    real.start();
    const bool handled = SendMessage(target, 2421, 0, 42, RealMessageBoundMs);
    const qint64 realMs = real.elapsed();
    for (const int fd : held)
        ::close(fd);

    PostMessage(target, 0x0010, 0, 0);
    window.waitForFinished(10000);
    const QByteArray log = window.readAllStandardError();
    std::printf("garbage connections: %d in %d s (%d refused: backlog full)\nhalf-open connections held: %zu\nreal "
                "message: %s after %lld ms "
                "(bound %d ms)\nwindow log: %lld bytes, %lld lines\n",
                flooded.made, seconds, flooded.refused, held.size(), handled ? "handled" : "NOT handled",
                static_cast<long long>(realMs), RealMessageBoundMs, static_cast<long long>(log.size()),
                static_cast<long long>(log.count('\n')));
    std::printf("first log lines:\n%s\n", log.left(600).constData());
    return handled && log.size() <= MostLogBytes ? 0 : 1;
}
