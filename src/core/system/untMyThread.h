#pragma once
// The one-shot start-up thread: opens the e-document export folder [EARCHIVE] XMLPATH in the
// desktop's file manager, so the staff see at once whether the integrator's folder is there.
// It reads one settings key and asks the shell to open a folder; it touches no database
// connection and no widget.

#include <QThread>

class TMyThread final : public QThread {
    Q_OBJECT
public:
    // Not suspended: starts at once.
    explicit TMyThread(bool CreateSuspended);
    ~TMyThread() override;  // waits for the thread to finish

    void Execute();

protected:
    void run() override { Execute(); }
};
