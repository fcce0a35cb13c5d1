#pragma once
// The keyboard of the sales form (`FormKeyDown`, `FormKeyPress`, `SetKeyboardValue`): every key
// the form's window receives is seen here first. Keys of the PC keyboard are turned into presses
// of the on-screen keys by one table (KeyMap); sequences of the POS keyboard into the presses
// of its code table (PosKeyboard). Typed characters reach an edit only on the panels that take
// typing.

#include "sales/model/keypad/PosKeyboard.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

class IKeyboardControl;
class QKeyEvent;
class QWidget;
class TSaleSession;
class IShortCutKeys;

class TillKeyboard : public QObject {
    Q_OBJECT
public:
    // Watches the application's key events for the window of the sale's screen.
    TillKeyboard(TSaleSession& Session, IShortCutKeys& ShortCuts);
    ~TillKeyboard() override;

    // `FormKeyDown` of one key (its virtual-key code and typed text): true when consumed.
    bool FormKeyDown(int Vk, const QString& Text);
    // `SetKeyboardValue`: the key belongs to the POS keyboard (true: consumed).
    bool SetKeyboardValue(int Vk);
    // `FormKeyPress`: whether a typed character may reach the focused control.
    bool TypingAllowed() const;

    int LastKey() const { return m_lastKey; }
    // The machine's keyboard; the form's own unless a test gives another.
    static void SetKeyboardControl(IKeyboardControl* Control);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    bool LetterShortCut(const QString& Text);
    bool LetterMode() const;
    void MainKey(int Vk);
    void BelgeTipiKey(int Vk);
    void DispatchCode(int Code);
    bool Handle(QObject* Watched, QKeyEvent* Key);

    TSaleSession& m_session;
    IShortCutKeys& m_shortCuts;
    TPosKeyboard m_pos;
    QElapsedTimer m_clock;
    int m_lastKey = 0;
    // A key event that was not consumed travels on to the parents of its receiver; it is
    // handled once. Qt may make the next key's event at the same address, so the press is
    // followed from receiver to parent and forgotten when its key is released.
    const QEvent* m_passed = nullptr;
    QPointer<QWidget> m_passedTo;
};
