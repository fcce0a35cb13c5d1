#pragma once
// Processes and the desktop shell: starting programs and documents, finding and ending
// companion programs by their executable name, the computer name, the bell, and restarting
// or ending this process. Code calls Shell(); tests install a recording stand-in with SetShell.

#include <QString>
#include <QStringList>

#include <functional>

enum class TShowMode { Normal, Hidden, Minimized, Maximized };

struct TStartResult {
    bool ok = false;  // started, and when waited for: ended normally within the time limit
    qint64 pid = 0;
    int exitCode = 0;  // only when waited for
    QString error;
};

class IPlatformShell {
public:
    virtual ~IPlatformShell() = default;

    // Starts a program. wait = block until it ends, serving Qt events meanwhile (the screen
    // repaints; user input waits until the program has ended), with no time limit unless
    // timeoutMs >= 0. A program still running at its time limit is ended and reported as failed.
    virtual TStartResult startProgram(const QString& program, const QStringList& args, TShowMode mode, bool wait,
                                      const QString& workDir, int timeoutMs = -1)
        = 0;
    // Shell verb "open", "runas" or "" on a file or folder, without waiting: executables run
    // directly, ".bat"/".cmd" (and ".sh" without the execute bit) through /bin/sh, folders and
    // documents go to xdg-open. params is one command-line text. "runas" runs with the till's own
    // rights (no elevation). False for a missing file, another verb, or when it cannot start.
    virtual bool shellExecute(const QString& verb, const QString& file, const QString& params, const QString& workDir,
                              TShowMode mode)
        = 0;
    // By executable file name (any folder), case-insensitive; see ExeNameMatches.
    virtual bool isProcessRunning(const QString& exeName) = 0;
    // Ends every matching process; true when there was one and all of them ended.
    virtual bool killProcess(const QString& exeName) = 0;
    virtual QString computerName() = 0;  // host name; "" when unreadable
    // One tone of the error signal. The desktop and terminal bells have no pitch or length to
    // choose, so the real one rings once and returns at once; callers keep their own pauses.
    virtual void beep(int frequencyHz, int durationMs) = 0;
    // Starts this process's own command line again (same arguments, the executable's folder as
    // working folder, a process of its own that outlives this one). False when it could not start.
    virtual bool restartSelf() = 0;
    // Ends this process at once: no destructors, no close handlers.
    [[noreturn]] virtual void terminateSelf(int exitCode) = 0;
};

IPlatformShell& Shell();
void SetShell(IPlatformShell* shell);  // nullptr restores the real one

// Whether a running executable whose file name is runningName answers to the name a caller
// gives (wanted). Only file names count: a folder in wanted (with "/" or "\") is ignored.
// Case-insensitive. A Windows name ending ".exe" also answers for the same name without it,
// so "VerEvozaZiza.exe" finds a Linux build called "VerEvozaZiza".
bool ExeNameMatches(const QString& wanted, const QString& runningName);

// The real implementation on Linux. Processes are found through /proc: the file name of the
// executable (/proc/<pid>/exe) or of the first argument (/proc/<pid>/cmdline), never this
// process itself. The 15-character kernel name (comm) is not used: it cuts long names.
// Show modes cannot be imposed on another program's windows here; they are accepted and left
// to the program.
class LinuxShell final : public IPlatformShell {
public:
    // killGraceMs: how long killProcess waits after the polite signal before it forces the end.
    explicit LinuxShell(int killGraceMs = 2000);

    TStartResult startProgram(const QString& program, const QStringList& args, TShowMode mode, bool wait,
                              const QString& workDir, int timeoutMs = -1) override;
    bool shellExecute(const QString& verb, const QString& file, const QString& params, const QString& workDir,
                      TShowMode mode) override;
    bool isProcessRunning(const QString& exeName) override;
    bool killProcess(const QString& exeName) override;
    QString computerName() override;
    void beep(int frequencyHz, int durationMs) override;
    bool restartSelf() override;
    [[noreturn]] void terminateSelf(int exitCode) override;

private:
    int m_killGraceMs;
};

// The desktop's bell belongs to the windowing layer above this one: the program installs it at
// start-up. Without it the real shell rings the terminal bell when there is a terminal.
void SetDesktopBell(std::function<void()> Bell);
