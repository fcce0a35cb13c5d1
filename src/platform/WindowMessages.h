#pragma once
// Window messages between our forms, companion programs and other instances of the program.
//
// Every window that receives messages registers itself in the runtime folder
// ($ZENTORIA_RUNTIME_DIR, else $XDG_RUNTIME_DIR/zentoria-windows, else /tmp/zentoria-windows-<uid>):
//   <handle>.sock  a local stream socket (AF_UNIX) on which the window receives message frames;
//   <handle>.win   its class name and caption (UTF-8 JSON, replaced atomically).
// The handle is written as 16 hex digits. Socket paths must stay short (about 100 bytes), which
// is why the names and captions live in the .win file and not in the socket's own name.
//
// A message is a fixed binary frame of 28 bytes, little-endian: the magic 0x314D575A ("ZWM1"),
// message (32 bits), wParam and lParam (64 bits each), flags (32 bits; 1: the sender waits).
// Each process keeps one connection per target window, so the messages one process sends to a
// window arrive in the order they were sent, and a window handles them one at a time: one that
// arrives while a slot for an earlier one still runs (in a nested event loop) waits until that
// slot returns. A waiting sender gets one acknowledgement byte, written after the slots ran.
//
// A window holds at most MaxConnectionsPerWindow connections at once. At that limit a new
// sender takes the place of the oldest connection that holds only part of a frame (or nothing
// yet); when every one held has brought a whole frame, further senders wait until one ends. A
// connection that brings no whole frame within a few seconds of its start, or stops in the
// middle of one, or sends a frame that is not ours, is dropped; such drops are counted and
// reported at most once a minute, and nothing else is logged for a single connection. A window that runs out of file
// descriptors pauses and goes on accepting: it stays registered and receives again once some are free.
//
// Everything here belongs to the UI thread.

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

using HWND = quint64;  // 0 = none

constexpr int MaxConnectionsPerWindow = 64;

class TMessageWindow : public QObject {
    Q_OBJECT
public:
    TMessageWindow(const QString& className, const QString& caption, QObject* parent = nullptr);
    ~TMessageWindow() override;  // unregisters

    // 0 when the window could not be registered (runtime folder unusable, socket path too long).
    HWND handle() const;
    void setCaption(const QString& caption);  // re-registers under the new caption
    QString className() const;
    QString caption() const;

signals:
    void messageReceived(quint32 msg, qint64 wParam, qint64 lParam);

private:
    class Private;
    friend void WithdrawMessageWindows();
    std::unique_ptr<Private> d;
};

// Every window of this process leaves the registry and stops receiving, as if closed: for a
// process about to hand over to a new instance of the program, which must not find it.
void WithdrawMessageWindows();

// A living window with this class name and caption (compared without regard to case; an empty
// text matches any); 0 when none. Entries left behind by ended processes do not count and are
// removed. Works before the application object exists.
HWND FindWindow(const QString& className, const QString& caption);
// The first living window whose class name and caption `wanted` accepts (as registered, case and
// all); 0 when none. One look at the registry however many names are wanted.
HWND FindWindow(const std::function<bool(const QString& className, const QString& caption)>& wanted);

// Delivers without waiting for the receiver. False when the window does not exist.
bool PostMessage(HWND target, quint32 msg, qint64 wParam, qint64 lParam);

// Delivers and waits until the receiver has handled the message, serving incoming messages,
// timers and sockets meanwhile (user input waits). False on time-out or when the window does
// not exist or goes away.
bool SendMessage(HWND target, quint32 msg, qint64 wParam, qint64 lParam, int timeoutMs = 5000);
