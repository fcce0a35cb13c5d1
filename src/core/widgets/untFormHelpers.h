#pragma once
// Keyboard handling shared by the dialogs: the form's key preview and Enter moving the focus
// to the next control, as touch and keyboard tills are used to.

#include <QObject>
#include <QString>

#include <functional>

class QKeyEvent;
class QWidget;

// When Key is Enter (or the keypad's Enter) and the form is showing, moves the focus from the
// active control to the next control of that control's form and sets Key to 0. Any failure is
// swallowed.
void EnterToNextControl(QWidget* Form, int& Key);

// The form sees every key press of itself and its controls before they do; the handler returns
// true to swallow the key. Lives as long as the form (the form is its parent).
class TKeyPreview : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<bool(QKeyEvent*)>;
    TKeyPreview(QWidget* Form, Handler OnKey);

    // For the common case: Enter moves the focus to the next control.
    static TKeyPreview* EnterMovesFocus(QWidget* Form);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_form;
    Handler m_onKey;
};

// Raises and activates a window that keeps itself in front of the till (a prompt a touch must
// not lose behind another window), unless a modal window stands over it: the message or
// question it opened keeps the front and the touches. An open pop-up (a menu, a drop-down list)
// is a window of its own, which the raised window would hide while it still held the mouse and
// the keys, so it keeps the front too. True when the window was raised.
bool BringToFront(QWidget& Window);

// The digit a key stands for inside a key sequence of the programmable POS keyboard: "0".."9"
// for the digit keys of the main row and of the numeric pad, "" for every other key.
QString KeyboardChar(const QKeyEvent& Event);
