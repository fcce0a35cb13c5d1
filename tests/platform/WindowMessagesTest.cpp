#include "platform/WindowMessages.h"

#include "fixtures/UiHelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <limits>
#include <memory>
#include <ostream>
#include <set>
#include <vector>

#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr quint32 WM_CLOSE = 0x0010;
constexpr quint32 MsgPosAraBirimi = 9029;

struct Message {
    quint32 msg;
    qint64 wParam;
    qint64 lParam;
    bool operator==(const Message&) const = default;
};

void PrintTo(const Message& m, std::ostream* os) { *os << m.msg << ' ' << m.wParam << ' ' << m.lParam; }

// Every test gets a registry folder of its own, also handed to the programs it starts.
class WindowMessagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_runtime.isValid());
        m_oldRuntime = qgetenv("ZENTORIA_RUNTIME_DIR");
        qputenv("ZENTORIA_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    }
    void TearDown() override
    {
        for (const auto& window : m_programs)
            stop(*window);
        if (m_oldRuntime.isNull())
            qunsetenv("ZENTORIA_RUNTIME_DIR");
        else
            qputenv("ZENTORIA_RUNTIME_DIR", m_oldRuntime);
    }

    // Starts the stand-in companion program and waits until its window can be found.
    QProcess& startWindow(const QString& className, const QString& caption, bool echo = false)
    {
        auto& process = *m_programs.emplace_back(std::make_unique<QProcess>());
        QStringList args {className, caption};
        if (echo)
            args << QStringLiteral("--echo");
        process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/fake_window"), args);
        EXPECT_TRUE(process.waitForStarted(5000)) << process.errorString().toStdString();
        EXPECT_TRUE(WaitUntil([&] { return FindWindow(className, caption) != 0; }, 10000));
        return process;
    }

    // The next `count` messages the program echoed, or fewer when they do not come in time.
    static std::vector<Message> echoed(QProcess& process, size_t count)
    {
        std::vector<Message> messages;
        WaitUntil(
            [&] {
                while (process.canReadLine()) {
                    const QList<QByteArray> fields = process.readLine().trimmed().split(' ');
                    messages.push_back(
                        {fields.value(0).toUInt(), fields.value(1).toLongLong(), fields.value(2).toLongLong()});
                }
                return messages.size() >= count;
            },
            10000);
        return messages;
    }

    QStringList registryFiles() const { return QDir(m_runtime.path()).entryList(QDir::Files | QDir::System); }

    QString socketOf(HWND handle) const
    {
        return m_runtime.filePath(QStringLiteral("%1.sock").arg(handle, 16, 16, QLatin1Char('0')));
    }

private:
    static void stop(QProcess& process)
    {
        if (process.state() == QProcess::NotRunning)
            return;
        ::kill(pid_t(process.processId()), SIGCONT);
        process.kill();
        process.waitForFinished(5000);
    }

    QTemporaryDir m_runtime;
    QByteArray m_oldRuntime;
    std::vector<std::unique_ptr<QProcess>> m_programs;
};

// A connection made by hand, as a program of another make (or a flood of them) makes it.
class RawConnection {
public:
    explicit RawConnection(const QString& socketPath)
        : m_fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        const QByteArray native = QFile::encodeName(socketPath);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
        EXPECT_EQ(::connect(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0)
            << std::strerror(errno);
    }
    ~RawConnection() { ::close(m_fd); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    void send(const QByteArray& bytes)
    {
        EXPECT_EQ(::send(m_fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL), bytes.size());
    }

    // True once the window has closed its end.
    bool closedByPeer() const
    {
        pollfd poller {m_fd, POLLRDHUP, 0};
        return ::poll(&poller, 1, 0) > 0 && (poller.revents & (POLLRDHUP | POLLHUP)) != 0;
    }

private:
    int m_fd;
};

// A frame as the header describes it.
QByteArray FrameBytes(quint32 msg, qint64 wParam, qint64 lParam)
{
    QByteArray bytes(28, '\0');
    qToLittleEndian<quint32>(0x314D575A, bytes.data());
    qToLittleEndian<quint32>(msg, bytes.data() + 4);
    qToLittleEndian<qint64>(wParam, bytes.data() + 8);
    qToLittleEndian<qint64>(lParam, bytes.data() + 16);
    return bytes;
}

std::set<int> OpenDescriptors(qint64 pid)
{
    std::set<int> descriptors;
    const QDir folder(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QString& name : folder.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        descriptors.insert(name.toInt());
    return descriptors;
}

// The descriptor limit that leaves the process `free` more descriptors than it has open now.
rlim_t LimitLeaving(qint64 pid, int free)
{
    const std::set<int> open = OpenDescriptors(pid);
    int limit = 0;
    for (int unused = 0; unused < free; ++limit) {
        if (!open.contains(limit))
            ++unused;
    }
    return rlim_t(limit);
}

// Records what a window in this process receives.
struct Receiver {
    explicit Receiver(const QString& className, const QString& caption = {})
        : window(std::make_unique<TMessageWindow>(className, caption))
    {
        QObject::connect(window.get(), &TMessageWindow::messageReceived, [this](quint32 msg, qint64 w, qint64 l) {
            received.push_back({msg, w, l});
        });
    }
    std::unique_ptr<TMessageWindow> window;
    std::vector<Message> received;
};

}  // namespace

struct FindCase {
    const char* className;
    const char* caption;
    bool found;
};

void PrintTo(const FindCase& c, std::ostream* os) { *os << '"' << c.className << "\" \"" << c.caption << '"'; }

class FindWindowTest : public WindowMessagesTest, public ::testing::WithParamInterface<FindCase> { };

TEST_P(FindWindowTest, FindsAnotherProgramsWindowByClassAndCaption)
{
    const FindCase& c = GetParam();
    startWindow(QStringLiteral("TfrmKasiyerPassword"), QStringLiteral("Kasiyer Şifresi"));
    const HWND handle = FindWindow(QString::fromUtf8(c.className), QString::fromUtf8(c.caption));
    EXPECT_EQ(handle != 0, c.found);
}

INSTANTIATE_TEST_SUITE_P(Lookups, FindWindowTest,
                         ::testing::Values(FindCase {"TfrmKasiyerPassword", "Kasiyer Şifresi", true},
                                           FindCase {"tfrmkasiyerpassword", "KASIYER ŞIFRESI", true},
                                           FindCase {"", "Kasiyer Şifresi", true},
                                           FindCase {"TfrmKasiyerPassword", "", true},
                                           FindCase {"TfrmMain", "Kasiyer Şifresi", false},
                                           FindCase {"TfrmKasiyerPassword", "Kasiyer Sifresi", false},
                                           FindCase {"TfrmKasiyerPassword", "Kasiyer", false}));

// The till asks for any of its forms' names at start: one look at the registry reads each
// entry once and hands back the window that fits.
TEST_F(WindowMessagesTest, OneLookFindsTheWindowAnyOfSeveralNamesFits)
{
    const TMessageWindow logs(QStringLiteral("TfrmLogs"), QStringLiteral("Zentoria"));
    const TMessageWindow main(QStringLiteral("TfrmMain"), QStringLiteral("Zentoria"));
    const QStringList captions {QStringLiteral("Kelvora Zentoria"), QStringLiteral("Zentoria")};
    QStringList seen;
    const auto lookFor = [&](const QString& wantedClass) {
        seen.clear();
        return FindWindow([&](const QString& className, const QString& caption) {
            seen << className + u'/' + caption;
            return className == wantedClass && captions.contains(caption);
        });
    };

    EXPECT_EQ(lookFor(QStringLiteral("TfrmMain")), main.handle());
    EXPECT_EQ(seen.count(QStringLiteral("TfrmMain/Zentoria")), 1);

    EXPECT_EQ(lookFor(QStringLiteral("TfrmKasiyerPassword")), 0u);
    seen.sort();
    EXPECT_EQ(seen, QStringList({QStringLiteral("TfrmLogs/Zentoria"), QStringLiteral("TfrmMain/Zentoria")}));
}

TEST_F(WindowMessagesTest, WindowOfAKilledProgramIsGoneAndItsEntryRemoved)
{
    QProcess& program = startWindow(QStringLiteral("TfrmMain"), QStringLiteral("Kelvora Zentoria"));
    const HWND handle = FindWindow(QStringLiteral("TfrmMain"), QStringLiteral("Kelvora Zentoria"));
    ASSERT_TRUE(PostMessage(handle, 3268, 0, 0));  // leaves a connection open to the living window

    program.kill();  // no chance to unregister
    ASSERT_TRUE(program.waitForFinished(5000));
    ASSERT_FALSE(registryFiles().isEmpty());

    EXPECT_EQ(FindWindow(QStringLiteral("TfrmMain"), QStringLiteral("Kelvora Zentoria")), 0u);
    EXPECT_TRUE(registryFiles().isEmpty()) << registryFiles().join(u' ').toStdString();
    EXPECT_FALSE(PostMessage(handle, 3268, 0, 0));
    EXPECT_FALSE(SendMessage(handle, 3268, 0, 0, 1000));
}

TEST_F(WindowMessagesTest, RegistryFollowsCaptionChangesAndDestruction)
{
    auto window = std::make_unique<TMessageWindow>(QStringLiteral("TfrmMain"), QStringLiteral("Zentoria"));
    ASSERT_NE(window->handle(), 0u);
    EXPECT_EQ(FindWindow(QStringLiteral("TfrmMain"), QStringLiteral("Zentoria")), window->handle());

    window->setCaption(QStringLiteral("Kelvora Zentoria"));
    EXPECT_EQ(FindWindow(QStringLiteral("TfrmMain"), QStringLiteral("Kelvora Zentoria")), window->handle());
    EXPECT_EQ(FindWindow(QStringLiteral("TfrmMain"), QStringLiteral("Zentoria")), 0u);

    const HWND handle = window->handle();
    window.reset();
    EXPECT_EQ(FindWindow(QStringLiteral("TfrmMain"), QString()), 0u);
    EXPECT_TRUE(registryFiles().isEmpty()) << registryFiles().join(u' ').toStdString();
    EXPECT_FALSE(PostMessage(handle, WM_CLOSE, 0, 0));
}

TEST_F(WindowMessagesTest, HandlesAreDistinctAcrossWindowsAndProcesses)
{
    startWindow(QStringLiteral("TfrmIngenico"), QStringLiteral("Kelvora Ingenico Arabirim Ver.1.5.01.01"));
    const TMessageWindow first(QStringLiteral("TfrmMain"), QStringLiteral("a"));
    const TMessageWindow second(QStringLiteral("TfrmMain"), QStringLiteral("b"));
    const HWND other = FindWindow(QStringLiteral("TfrmIngenico"), QString());
    EXPECT_NE(first.handle(), second.handle());
    EXPECT_NE(first.handle() >> 32, other >> 32);  // the process is part of the handle
    EXPECT_NE(other, 0u);
}

TEST_F(WindowMessagesTest, CharactersPostedToABusyProgramArriveInOrder)
{
    QProcess& program = startWindow(QStringLiteral("TfrmPos"), QStringLiteral("Kelvora - POS AraBirimi"), true);
    const HWND target = FindWindow(QString(), QStringLiteral("Kelvora - POS AraBirimi"));
    QString text;
    while (text.size() < 200)
        text += QStringLiteral("SAT~1~ÇĞİÖŞÜ çğıöşü~12,50~");
    text.truncate(200);

    // While the program does not read, the messages wait for it; none is lost or refused.
    ASSERT_EQ(::kill(pid_t(program.processId()), SIGSTOP), 0);
    std::vector<Message> sent;
    for (const QChar ch : text) {
        sent.push_back({MsgPosAraBirimi, 0, ch.unicode()});
        ASSERT_TRUE(PostMessage(target, MsgPosAraBirimi, 0, ch.unicode())) << sent.size();
    }
    ASSERT_EQ(::kill(pid_t(program.processId()), SIGCONT), 0);
    EXPECT_EQ(echoed(program, sent.size()), sent);
}

// A local socket holds a few hundred of our frames for a receiver that does not read; what does
// not fit waits in the sender, which still posts at once, and goes out in order as the socket drains.
TEST_F(WindowMessagesTest, MessagesPastWhatTheSocketHoldsWaitInTheSenderAndArriveInOrder)
{
    QProcess& program = startWindow(QStringLiteral("TfrmPos"), QStringLiteral("Kelvora - POS AraBirimi"), true);
    const HWND target = FindWindow(QStringLiteral("TfrmPos"), QString());
    ASSERT_EQ(::kill(pid_t(program.processId()), SIGSTOP), 0);
    std::vector<Message> sent;
    for (qint64 i = 0; i < 3000; ++i) {
        sent.push_back({2421, i, 'q'});
        ASSERT_TRUE(PostMessage(target, 2421, i, 'q')) << i;
    }
    ASSERT_EQ(::kill(pid_t(program.processId()), SIGCONT), 0);
    EXPECT_EQ(echoed(program, sent.size()), sent);
}

TEST_F(WindowMessagesTest, PostAndSendFromOneSenderKeepTheirOrder)
{
    QProcess& program = startWindow(QStringLiteral("TfrmPos"), QStringLiteral("Kelvora - POS AraBirimi"), true);
    const HWND target = FindWindow(QStringLiteral("TfrmPos"), QString());
    ASSERT_TRUE(PostMessage(target, 2421, 1, 'a'));
    ASSERT_TRUE(SendMessage(target, 2421, 1, 'b'));
    ASSERT_TRUE(PostMessage(target, 2421, 1, 0));
    const std::vector<Message> expected {{2421, 1, 'a'}, {2421, 1, 'b'}, {2421, 1, 0}};
    EXPECT_EQ(echoed(program, expected.size()), expected);
}

TEST_F(WindowMessagesTest, SendReturnsOnlyAfterTheReceiverHandledTheMessage)
{
    Receiver receiver(QStringLiteral("TfrmMain"), QStringLiteral("Kelvora Zentoria"));
    const std::vector<Message> messages {
        {2421, qint64(receiver.window->handle()), 'A'},
        {std::numeric_limits<quint32>::max(), std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()},
        {10900, -1, 0}};
    for (const Message& m : messages) {
        const size_t before = receiver.received.size();
        ASSERT_TRUE(SendMessage(receiver.window->handle(), m.msg, m.wParam, m.lParam));
        ASSERT_EQ(receiver.received.size(), before + 1);
        EXPECT_EQ(receiver.received.back(), m);
    }
}

TEST_F(WindowMessagesTest, AnotherProgramsSendWaitsUntilOurHandlerHasRun)
{
    Receiver receiver(QStringLiteral("TfrmMain"), QStringLiteral("Kelvora Zentoria"));
    QProcess sender;
    bool senderWaitedForHandler = false;
    QObject::connect(receiver.window.get(), &TMessageWindow::messageReceived, [&] {
        // The handler takes its time; the sender must not be released before it ends.
        senderWaitedForHandler = !WaitUntil([&] { return sender.state() == QProcess::NotRunning; }, 300);
    });
    sender.start(QCoreApplication::applicationDirPath() + QStringLiteral("/send_message"),
                 {QString::number(receiver.window->handle()), QStringLiteral("2421"), QStringLiteral("0"),
                  QStringLiteral("79")});
    ASSERT_TRUE(WaitUntil([&] { return sender.state() == QProcess::NotRunning; }, 10000));
    EXPECT_EQ(sender.exitCode(), 0) << sender.readAllStandardError().toStdString();
    EXPECT_EQ(receiver.received, (std::vector<Message> {{2421, 0, 79}}));
    EXPECT_TRUE(senderWaitedForHandler);
}

TEST_F(WindowMessagesTest, ReceiverMaySendOnWhileHandlingASentMessage)
{
    // The Ingenico exchange: the request is sent, and the answer comes back as messages to us.
    Receiver answers(QStringLiteral("TfrmMain"));
    TMessageWindow device(QStringLiteral("TfrmIngenico"), QString());
    QObject::connect(&device, &TMessageWindow::messageReceived, [&](quint32, qint64 wParam, qint64) {
        EXPECT_TRUE(SendMessage(HWND(wParam), 2421, 0, 'O'));
        EXPECT_TRUE(PostMessage(HWND(wParam), 2421, 0, 2));
    });
    ASSERT_TRUE(SendMessage(device.handle(), 2421, qint64(answers.window->handle()), 'X'));
    ASSERT_TRUE(WaitUntil([&] { return answers.received.size() == 2; }, 5000));
    EXPECT_EQ(answers.received, (std::vector<Message> {{2421, 0, 'O'}, {2421, 0, 2}}));
}

TEST_F(WindowMessagesTest, HandlerThatServesEventsGetsTheSendersNextMessageAfterItEnds)
{
    TMessageWindow window(QStringLiteral("TfrmMain"), QString());
    QStringList steps;
    QObject::connect(&window, &TMessageWindow::messageReceived, [&](quint32, qint64, qint64 lParam) {
        steps << QStringLiteral("begin %1").arg(lParam);
        if (lParam == 1) {
            EXPECT_TRUE(PostMessage(window.handle(), 2421, 0, 2));
            WaitUntil([&] { return steps.size() > 1; }, 200);  // serves events meanwhile
        }
        steps << QStringLiteral("end %1").arg(lParam);
    });
    ASSERT_TRUE(PostMessage(window.handle(), 2421, 0, 1));
    ASSERT_TRUE(WaitUntil([&] { return steps.size() == 4; }, 5000));
    EXPECT_EQ(steps, (QStringList {"begin 1", "end 1", "begin 2", "end 2"}));
}

TEST_F(WindowMessagesTest, WindowDeletedByItsOwnHandlerDropsTheRest)
{
    auto* window = new TMessageWindow(QStringLiteral("TfrmMasa"), QString());
    const HWND handle = window->handle();
    int handled = 0;
    QObject::connect(window, &TMessageWindow::messageReceived, [&](quint32 msg, qint64, qint64) {
        ++handled;
        if (msg == WM_CLOSE)
            delete window;
    });
    ASSERT_TRUE(PostMessage(handle, WM_CLOSE, 0, 0));
    ASSERT_TRUE(PostMessage(handle, 10900, 0, 0));
    EXPECT_TRUE(WaitUntil([&] { return FindWindow(QStringLiteral("TfrmMasa"), QString()) == 0; }, 5000));
    EXPECT_FALSE(SendMessage(handle, 10900, 0, 0, 500));
    EXPECT_EQ(handled, 1);
}

TEST_F(WindowMessagesTest, SendToAStoppedProgramTimesOutWithinItsBound)
{
    QProcess& program = startWindow(QStringLiteral("TfrmPos"), QStringLiteral("Kelvora - POS AraBirimi"), true);
    const HWND target = FindWindow(QStringLiteral("TfrmPos"), QString());
    ASSERT_TRUE(SendMessage(target, MsgPosAraBirimi, 0, 'Z'));  // alive and answering

    ASSERT_EQ(::kill(pid_t(program.processId()), SIGSTOP), 0);
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(SendMessage(target, MsgPosAraBirimi, 0, 'R', 300));
    EXPECT_GE(clock.elapsed(), 250);
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_EQ(FindWindow(QStringLiteral("TfrmPos"), QString()), target);  // stopped is not dead

    // Once it runs again, the late message is handled and later sends are answered in turn.
    ASSERT_EQ(::kill(pid_t(program.processId()), SIGCONT), 0);
    EXPECT_TRUE(SendMessage(target, MsgPosAraBirimi, 0, 0));
    const std::vector<Message> expected {{MsgPosAraBirimi, 0, 'Z'}, {MsgPosAraBirimi, 0, 'R'}, {MsgPosAraBirimi, 0, 0}};
    EXPECT_EQ(echoed(program, expected.size()), expected);

    ASSERT_TRUE(PostMessage(target, WM_CLOSE, 0, 0));
    EXPECT_TRUE(program.waitForFinished(5000));
    EXPECT_EQ(program.exitCode(), 0);
}

TEST_F(WindowMessagesTest, NoWindowNoDelivery)
{
    EXPECT_EQ(FindWindow(QStringLiteral("TfrmMain"), QString()), 0u);
    EXPECT_FALSE(PostMessage(0, WM_CLOSE, 0, 0));
    EXPECT_FALSE(SendMessage(0, WM_CLOSE, 0, 0, 100));
    EXPECT_FALSE(PostMessage(0x7fffffff00000001ULL, WM_CLOSE, 0, 0));
}

TEST_F(WindowMessagesTest, WindowOutOfDescriptorsReceivesAgainOnceTheConnectionsAreGone)
{
    QProcess& program = startWindow(QStringLiteral("TfrmPos"), QStringLiteral("Kelvora - POS AraBirimi"), true);
    const HWND target = FindWindow(QStringLiteral("TfrmPos"), QString());
    const qint64 pid = program.processId();
    rlimit limit {};
    ASSERT_EQ(::prlimit(pid_t(pid), RLIMIT_NOFILE, nullptr, &limit), 0);
    constexpr int Free = 4;
    limit.rlim_cur = LimitLeaving(pid, Free);
    ASSERT_EQ(::prlimit(pid_t(pid), RLIMIT_NOFILE, &limit, nullptr), 0);

    {
        std::vector<std::unique_ptr<RawConnection>> held;
        for (int i = 0; i < 4 * Free; ++i)
            held.push_back(std::make_unique<RawConnection>(socketOf(target)));
        QByteArray errors;
        ASSERT_TRUE(WaitUntil(
            [&] {
                errors += program.readAllStandardError();
                return errors.contains("cannot take a connection");
            },
            10000))
            << "the window did not run out of descriptors: " << errors.toStdString();
    }

    EXPECT_EQ(FindWindow(QStringLiteral("TfrmPos"), QString()), target);
    QProcess sender;
    sender.start(QCoreApplication::applicationDirPath() + QStringLiteral("/send_message"),
                 {QString::number(target), QString::number(MsgPosAraBirimi), QStringLiteral("0"), QStringLiteral("75"),
                  QStringLiteral("15000")});
    ASSERT_TRUE(sender.waitForFinished(20000));
    EXPECT_EQ(sender.exitCode(), 0) << program.readAllStandardError().toStdString();
    EXPECT_EQ(echoed(program, 1), (std::vector<Message> {{MsgPosAraBirimi, 0, 75}}));
}

TEST_F(WindowMessagesTest, SendersBeyondTheConnectionLimitWaitUntilOthersEnd)
{
    QProcess& program = startWindow(QStringLiteral("TfrmPos"), QStringLiteral("Kelvora - POS AraBirimi"), true);
    const HWND target = FindWindow(QStringLiteral("TfrmPos"), QString());
    const qint64 pid = program.processId();
    const size_t before = OpenDescriptors(pid).size();

    constexpr int Waiting = 8;
    std::vector<std::unique_ptr<RawConnection>> senders;
    for (int i = 0; i < MaxConnectionsPerWindow + Waiting; ++i) {
        senders.push_back(std::make_unique<RawConnection>(socketOf(target)));
        senders.back()->send(FrameBytes(2421, 0, i));
    }
    const std::vector<Message> taken = echoed(program, MaxConnectionsPerWindow);
    ASSERT_EQ(taken.size(), size_t(MaxConnectionsPerWindow));
    EXPECT_LE(OpenDescriptors(pid).size(), before + MaxConnectionsPerWindow);

    std::set<qint64> seen;
    for (const Message& m : taken) {
        seen.insert(m.lParam);
        senders.at(size_t(m.lParam)).reset();
    }
    for (const Message& m : echoed(program, Waiting))
        seen.insert(m.lParam);
    EXPECT_EQ(seen.size(), size_t(MaxConnectionsPerWindow + Waiting));
}

TEST_F(WindowMessagesTest, ConnectionsThatBringNoWholeMessageAreDroppedAndOthersStay)
{
    QProcess& program = startWindow(QStringLiteral("TfrmPos"), QStringLiteral("Kelvora - POS AraBirimi"), true);
    const HWND target = FindWindow(QStringLiteral("TfrmPos"), QString());
    RawConnection half(socketOf(target));
    half.send(FrameBytes(2421, 0, 'H').left(10));
    const RawConnection silent(socketOf(target));
    RawConnection whole(socketOf(target));
    whole.send(FrameBytes(2421, 0, 'W'));
    EXPECT_EQ(echoed(program, 1), (std::vector<Message> {{2421, 0, 'W'}}));

    EXPECT_TRUE(WaitUntil([&] { return half.closedByPeer() && silent.closedByPeer(); }, 15000));
    EXPECT_FALSE(whole.closedByPeer());
    whole.send(FrameBytes(2421, 0, 'X'));
    EXPECT_EQ(echoed(program, 1), (std::vector<Message> {{2421, 0, 'X'}}));
}

TEST_F(WindowMessagesTest, AFloodOfBadConnectionsIsDroppedQuietlyAndReportedOnce)
{
    QProcess& program = startWindow(QStringLiteral("TfrmPos"), QStringLiteral("Kelvora - POS AraBirimi"), true);
    const HWND target = FindWindow(QStringLiteral("TfrmPos"), QString());
    std::vector<std::unique_ptr<RawConnection>> flood;
    for (int i = 0; i < 300; ++i) {
        flood.push_back(std::make_unique<RawConnection>(socketOf(target)));
        flood.back()->send(QByteArray("GET / HTTP/1.0\r\nHost: till\r\n\r\n").leftJustified(28, ' ', true));
        if (i % 2 == 0)
            flood.pop_back();  // half of them hang up at once
    }
    ASSERT_TRUE(WaitUntil(
        [&] { return std::all_of(flood.begin(), flood.end(), [](const auto& c) { return c->closedByPeer(); }); },
        15000));

    ASSERT_TRUE(SendMessage(target, 2421, 0, 'Z'));
    EXPECT_EQ(echoed(program, 1), (std::vector<Message> {{2421, 0, 'Z'}}));
    ASSERT_TRUE(PostMessage(target, WM_CLOSE, 0, 0));
    ASSERT_TRUE(program.waitForFinished(5000));
    const QList<QByteArray> lines = program.readAllStandardError().trimmed().split('\n');
    EXPECT_LE(lines.size(), 2) << lines.join('\n').toStdString();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const QByteArray& l) { return l.contains("dropped"); }), 1)
        << lines.join('\n').toStdString();
}

// Garbage connections of every kind (hanging up at once, after a few bytes, after a frame that
// is not ours, in the middle of a frame, right after a frame that wants an answer) leave nothing
// in the log but the summary.
TEST_F(WindowMessagesTest, EveryKindOfGarbageConnectionEndsInTheSummaryAlone)
{
    QProcess& program = startWindow(QStringLiteral("TfrmPos"), QStringLiteral("Kelvora - POS AraBirimi"));
    const HWND target = FindWindow(QStringLiteral("TfrmPos"), QString());
    QByteArray wantsAnswer = FrameBytes(2421, 0, 'G');
    qToLittleEndian<quint32>(1, wantsAnswer.data() + 24);
    const QByteArray garbage[] = {
        QByteArray(), QByteArray("GET / HTTP/1.0\r\n\r\n"), QByteArray(28, '\x7F'), FrameBytes(2421, 0, 'G').left(10),
        wantsAnswer,  wantsAnswer + wantsAnswer.left(5)};
    for (int i = 0; i < 3000; ++i) {
        RawConnection connection(socketOf(target));
        const QByteArray& bytes = garbage[i % std::size(garbage)];
        if (!bytes.isEmpty())
            connection.send(bytes);
    }
    ASSERT_TRUE(SendMessage(target, 2421, 0, 'Z', 20000));
    ASSERT_TRUE(PostMessage(target, WM_CLOSE, 0, 0));
    ASSERT_TRUE(program.waitForFinished(5000));
    const QByteArray log = program.readAllStandardError().trimmed();
    const QList<QByteArray> lines = log.split('\n');
    EXPECT_LE(lines.size(), 1) << log.toStdString();
    EXPECT_TRUE(log.isEmpty() || log.contains("dropped connections")) << log.toStdString();
}

// At the connection limit the oldest half-open connection makes room: a real message sent while
// many more are held open is handled within its bound, long before they would stall out.
TEST_F(WindowMessagesTest, HalfOpenConnectionsAtTheLimitMakeRoomForARealMessage)
{
    QProcess& program = startWindow(QStringLiteral("TfrmPos"), QStringLiteral("Kelvora - POS AraBirimi"), true);
    const HWND target = FindWindow(QStringLiteral("TfrmPos"), QString());
    std::vector<std::unique_ptr<RawConnection>> halfOpen;
    for (int i = 0; i < 4 * MaxConnectionsPerWindow; ++i) {
        halfOpen.push_back(std::make_unique<RawConnection>(socketOf(target)));
        halfOpen.back()->send(FrameBytes(2421, 0, 'H').left(10));
    }
    RawConnection whole(socketOf(target));  // one of ours that has brought its frame and stays
    whole.send(FrameBytes(2421, 0, 'W'));

    EXPECT_TRUE(SendMessage(target, 2421, 0, 'R', 2000));
    EXPECT_EQ(echoed(program, 2), (std::vector<Message> {{2421, 0, 'W'}, {2421, 0, 'R'}}));
    EXPECT_FALSE(whole.closedByPeer()) << "a connection that brought its frame keeps its place";
    whole.send(FrameBytes(2421, 0, 'X'));
    EXPECT_EQ(echoed(program, 1), (std::vector<Message> {{2421, 0, 'X'}}));
}

// Tills of the make before this one sent their messages through Qt's local socket and listened on
// Qt's local server; a till of this make and one of those must keep hearing one another.
TEST_F(WindowMessagesTest, AQtLocalSocketSendsToOurWindowAndGetsItsAcknowledgement)
{
    Receiver receiver(QStringLiteral("TfrmMain"));
    QLocalSocket peer;
    peer.connectToServer(socketOf(receiver.window->handle()));
    ASSERT_TRUE(peer.waitForConnected(5000)) << peer.errorString().toStdString();
    QByteArray waiting = FrameBytes(2421, 7, 'x');
    qToLittleEndian<quint32>(1, waiting.data() + 24);  // the sender waits
    peer.write(FrameBytes(2421, 7, 'w') + waiting);

    EXPECT_TRUE(WaitUntil([&] { return peer.bytesAvailable() > 0; }));
    EXPECT_EQ(peer.readAll(), QByteArray("\x06"));
    EXPECT_EQ(receiver.received, (std::vector<Message> {{2421, 7, 'w'}, {2421, 7, 'x'}}));
}

TEST_F(WindowMessagesTest, OurPostsAndSendsReachAWindowOnQtsLocalServer)
{
    std::vector<Message> received;
    QByteArray pending;
    QLocalServer server;
    const HWND handle = (HWND(1) << 32) | 1;
    ASSERT_TRUE(server.listen(socketOf(handle))) << server.errorString().toStdString();
    QObject::connect(&server, &QLocalServer::newConnection, [&] {
        QLocalSocket* peer = server.nextPendingConnection();
        QObject::connect(peer, &QLocalSocket::readyRead, [&, peer] {
            for (pending += peer->readAll(); pending.size() >= 28; pending.remove(0, 28)) {
                const char* frame = pending.constData();
                received.push_back({qFromLittleEndian<quint32>(frame + 4), qFromLittleEndian<qint64>(frame + 8),
                                    qFromLittleEndian<qint64>(frame + 16)});
                if (qFromLittleEndian<quint32>(frame + 24) & 1)
                    peer->write("\x06", 1);
            }
        });
    });

    ASSERT_TRUE(PostMessage(handle, 2421, 1, 'a'));
    ASSERT_TRUE(SendMessage(handle, 2421, 1, 'b'));
    EXPECT_EQ(received, (std::vector<Message> {{2421, 1, 'a'}, {2421, 1, 'b'}}));
}
