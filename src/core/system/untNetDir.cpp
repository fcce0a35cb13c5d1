#include "core/system/untNetDir.h"

#include "core/data/untIniSettings.h"
#include "platform/TimeService.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QMutex>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <typeinfo>

#include <ifaddrs.h>
#include <net/if.h>

namespace {

constexpr int NetDirTimeoutMs = 300;
// One read or write of a file on a share: a movement file is a few hundred kilobytes.
constexpr int ShareCallTimeoutMs = 2000;

std::atomic<bool> networkTestEnabled {false};

QMutex testMutex;
TNetDirThread::DirectoryTest directoryTest;

bool folderExists(const QString& path) { return QFileInfo(path).isDir(); }

// The folders whose test has not come back yet: a share that hangs gets no second thread
// while its first one waits, and is reported away at once meanwhile.
QMutex pendingMutex;
QSet<QString> pendingFolders;

bool claimTest(const QString& path)
{
    QMutexLocker lock(&pendingMutex);
    if (pendingFolders.contains(path))
        return false;
    pendingFolders.insert(path);
    return true;
}

void releaseTest(const QString& path)
{
    QMutexLocker lock(&pendingMutex);
    pendingFolders.remove(path);
}

// Tests the folder on a thread of its own. The folder is released when its test ends, also one
// still running after the wait: the release is connected before the test starts, since a thread
// left running frees itself and is not to be touched after the wait.
bool testOnThread(const QString& path)
{
    if (!claimTest(path))
        return false;
    auto thread = std::make_unique<TNetDirThread>();
    QObject::connect(thread.get(), &QThread::finished, [path] { releaseTest(path); });
    const TTestResult result = thread->TestForDir(path, NetDirTimeoutMs);
    if (result == trTimeout) {
        thread.release();  // frees itself when the test finally returns
        return false;
    }
    if (!thread->isFinished())  // never started, so no end released the folder
        releaseTest(path);
    return result == trDirectoryExists;
}

// Set up before a worker starts whose caller may give up waiting for it; gives the caller's
// giving up. The worker's end and the giving up each arrive once, and the later of the two frees
// the thread, so neither side touches it after the other may have freed it. On giving up the
// thread goes to the application's thread: the caller's own (the slot pictures', say) may have
// ended by the time the worker does, and a deletion posted to an ended thread never runs. The
// deletion is asked for from that thread's own event handling, where the event loop it is in
// carries it out (one asked for from elsewhere waits for an event loop to be entered).
std::function<void()> FreeOnLaterArrival(QThread* Thread)
{
    auto arrivals = std::make_shared<std::atomic<int>>(0);
    const auto arrive = [Thread, arrivals] {
        if (arrivals->fetch_add(1) == 1)
            QMetaObject::invokeMethod(Thread, &QObject::deleteLater, Qt::QueuedConnection);
    };
    QObject::connect(Thread, &QThread::finished, Thread, arrive, Qt::DirectConnection);
    return [Thread, arrive] {
        if (QCoreApplication* application = QCoreApplication::instance())
            Thread->moveToThread(application->thread());
        arrive();
    };
}

TNetDirThread::DirectoryTest currentTest()
{
    QMutexLocker lock(&testMutex);
    return directoryTest ? directoryTest : TNetDirThread::DirectoryTest(folderExists);
}

}  // namespace

TNetDirThread::TNetDirThread()
    : FTest(currentTest())
{
}

void TNetDirThread::SetDirectoryTest(DirectoryTest test)
{
    QMutexLocker lock(&testMutex);
    directoryTest = std::move(test);
}

void TNetDirThread::run()
{
    try {
        FResult = FTest(FDirname);
    } catch (const std::exception& e) {
        FErr = QString::fromUtf8(e.what());
        FErrclass = QString::fromLatin1(typeid(e).name());
    } catch (...) {
        FErr = QStringLiteral("Klasör testi bilinmeyen bir hata verdi");
        FErrclass = QStringLiteral("unknown");
    }
}

TTestResult TNetDirThread::TestForDir(const QString& dirname, int timeoutMSecs)
{
    FDirname = dirname;
    const std::function<void()> giveUp = FreeOnLaterArrival(this);
    start();
    if (!wait(QDeadlineTimer(timeoutMSecs))) {
        giveUp();
        return trTimeout;
    }
    if (!FErrclass.isEmpty())
        throw std::runtime_error(FErr.toStdString());
    return FResult ? trDirectoryExists : trNoDirectory;
}

bool NetDirectoryExists(const QString& Path)
{
    if (Path.isEmpty())
        return false;
    try {
        if (Path.startsWith(QLatin1String("C:")) || Path.startsWith(QLatin1String("D:")))
            return folderExists(Path);
        if (!CheckNetworkAlive())
            return false;
        return testOnThread(Path);
    } catch (...) {
        return false;
    }
}

bool RunOnShare(const QString& Folder, std::function<void()> Work)
{
    if (Folder.isEmpty() || !claimTest(Folder))
        return false;
    auto failure = std::make_shared<std::exception_ptr>();
    std::unique_ptr<QThread> thread(QThread::create([Work = std::move(Work), failure] {
        try {
            Work();
        } catch (...) {
            *failure = std::current_exception();
        }
    }));
    // Released when the work ends, also work left running: connected before it starts.
    QObject::connect(thread.get(), &QThread::finished, [Folder] { releaseTest(Folder); });
    const std::function<void()> giveUp = FreeOnLaterArrival(thread.get());
    thread->start();
    const int timeoutMs = std::max(NetDirTimeoutMs, int(ShareCallTimeoutMs * TimeService::TimeScale()));
    if (!thread->wait(QDeadlineTimer(timeoutMs))) {
        thread.release();
        giveUp();
        return false;
    }
    if (*failure)
        std::rethrow_exception(*failure);
    return true;
}

bool PathHareketReachable()
{
    const QString hareket = ReadIniValue("SETTINGS", "PATHHAREKET");
    return !hareket.isEmpty() && NetDirectoryExists(hareket);
}

bool CheckNetworkAlive()
{
    if (!networkTestEnabled)
        return true;
    // The system's own list: every interface, with or without an address, is there once as a
    // link, with the flags Qt's interface list shows too.
    ifaddrs* first = nullptr;
    if (::getifaddrs(&first) != 0)
        return false;
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> interfaces(first, ::freeifaddrs);
    for (const ifaddrs* item = interfaces.get(); item; item = item->ifa_next) {
        const unsigned flags = item->ifa_flags;
        if ((flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK))
            return true;
    }
    return false;
}

void SetNetworkTestEnabled(bool Enabled) { networkTestEnabled = Enabled; }
bool NetworkTestEnabled() { return networkTestEnabled; }

void SetNetworkTestFromSettings()
{
    bool ok = false;
    const int value = ReadIniValue("SETTINGS", "NETWORKKONTROLUYAPILMASIN").trimmed().toInt(&ok);
    SetNetworkTestEnabled(((ok ? value : 0) ^ 1) != 0);
}
