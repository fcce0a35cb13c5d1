#pragma once
// A folder test that cannot hang on a dead network share: the test runs on a worker thread
// and the caller waits for it at most 300 ms. Used before every read or write on the shared
// folders (movement files, e-document hand-over, hold-slot files, the ONLINE indicator), and the
// reads and writes themselves run bounded the same way (RunOnShare below).

#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QThread>

#include <functional>
#include <memory>
#include <optional>

enum TTestResult { trNoDirectory, trDirectoryExists, trTimeout };

class TNetDirThread : public QThread {
    Q_OBJECT
public:
    using DirectoryTest = std::function<bool(const QString&)>;

    TNetDirThread();

    // Tests the folder on this thread and waits at most timeoutMSecs. On time-out the thread
    // is left to end on its own and frees itself; the caller must not free it then. An
    // exception raised by the test is raised again here.
    TTestResult TestForDir(const QString& dirname, int timeoutMSecs);

    // The test every new thread runs (a plain folder-exists test unless replaced; tests put a
    // slow one here to stand in for a share that does not answer). nullptr restores the plain test.
    static void SetDirectoryTest(DirectoryTest test);

protected:
    void run() override;

private:
    DirectoryTest FTest;
    QString FDirname;
    QString FErr;
    QString FErrclass;  // empty when the test raised nothing
    bool FResult = false;
};

// True only when the folder answers within 300 ms and exists. Paths starting "C:" or "D:" are
// tested directly; any other path needs a live network first (CheckNetworkAlive). An empty
// path and any failure give false. A folder whose earlier test has not come back is false at
// once, without a new test: a share that hangs holds no caller and piles up no threads.
bool NetDirectoryExists(const QString& Path);

// Runs Work, a read or write on the share Folder, on a worker thread of its own and waits for
// it at most 2000 ms (times the test time scale, never under the folder test's 300 ms). False
// when the share is away: its folder test or an earlier call on it has not come back, or this
// call did not end in time; the share then stays away, for NetDirectoryExists too, until the
// call left behind ends. Work owns what it needs and what it gives (it may outlive the caller);
// an exception it raises in time is raised again here.
bool RunOnShare(const QString& Folder, std::function<void()> Work);

// What Work gives, run as RunOnShare runs it; none when the share is away or the call did not
// end in time.
template <class T> std::optional<T> ResultOnShare(const QString& Folder, std::function<T()> Work)
{
    auto result = std::make_shared<T>();
    if (!RunOnShare(Folder, [Work = std::move(Work), result] { *result = Work(); }))
        return std::nullopt;
    return std::move(*result);
}

// The hand-over of a share call whose work has a commit point: Commit gives the caller the
// result unless the caller gave up waiting. Only after its commit may the work change the share
// (delete the file it read, say), so a call left behind never takes away what the caller did not get.
template <class T> class TShareCommit {
public:
    // False when the caller gave up: the work must then leave the share as it found it.
    bool Commit(T Result)
    {
        const QMutexLocker lock(&m_mutex);
        if (m_closed)
            return false;
        m_result = std::move(Result);
        return true;
    }
    // The caller's end of the wait: what was committed, if anything; no commit is taken after it.
    std::optional<T> Close()
    {
        const QMutexLocker lock(&m_mutex);
        m_closed = true;
        return m_result;
    }

private:
    QMutex m_mutex;
    bool m_closed = false;
    std::optional<T> m_result;
};

// What Work commits, run as RunOnShare runs it. A commit made before the wait ended is given
// even when the rest of the work (the delete after it) is still running or raised; Work that had
// not committed by then is refused its commit. None when the share is away or nothing was
// committed; an exception Work raises in time before any commit is raised again here.
template <class T> std::optional<T> CommittedOnShare(const QString& Folder, std::function<void(TShareCommit<T>&)> Work)
{
    auto commit = std::make_shared<TShareCommit<T>>();
    try {
        RunOnShare(Folder, [Work = std::move(Work), commit] { Work(*commit); });
    } catch (...) {
        if (std::optional<T> committed = commit->Close())
            return committed;
        throw;
    }
    return commit->Close();
}

// The back-office share's state: [SETTINGS] PATHHAREKET set and answering.
bool PathHareketReachable();

// True when the network test is switched off or the machine has a network connection up.
bool CheckNetworkAlive();

// The network test switch; off until the sales form sets it from [SETTINGS] NETWORKKONTROLUYAPILMASIN.
void SetNetworkTestEnabled(bool Enabled);
bool NetworkTestEnabled();
// The switch as the setting gives it: the whole number with its lowest bit flipped, so an empty
// setting or 0 switches the test on and 1 switches it off.
void SetNetworkTestFromSettings();
