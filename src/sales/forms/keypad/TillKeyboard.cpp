/*
 * Every key press the application delivers passes through the event filter, and only presses bound
 * for the sale screen's window are acted on. Each becomes an on-screen key press, a keypad digit
 * or a shortcut click. A press goes first to the POS keyboard decoder, timed by the clock; only a
 * key that decoder leaves goes on to the PC keyboard path, which handles letter shortcuts in the
 * text-entry modes, the document-type panel's keys or the main key table. A press nothing consumed
 * is followed by its event address and receiver, so that its delivery to the receiver's parents is
 * not handled a second time.
 */
#include "sales/forms/keypad/TillKeyboard.h"

#include "sales/forms/keypad/FormKeys.h"
#include "sales/forms/keypad/KeyboardControl.h"
#include "sales/forms/seams/SalesFormServices.h"
#include "sales/forms/shortcuts/ShortCutButton.h"
#include "sales/forms/shortcuts/ShortCutKeys.h"
#include "sales/model/keypad/KeyMap.h"
#include "sales/model/session/SaleSession.h"
#include "sales/model/session/SalesScreen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>

#include <limits>

namespace {

// The PC keyboard's arrows run over the first five document types only.
constexpr int BelgeTipiPcWrap = 5;

// The control a test installs; while it is null, Keyboard() falls back to the system's own.
IKeyboardControl* KeyboardControl = nullptr;

IKeyboardControl& Keyboard()
{
    // A function-local static, built on first use and shared by every TillKeyboard.
    static SystemKeyboardControl system;
    return KeyboardControl ? *KeyboardControl : system;
}

}  // namespace

// The pointer is only stored, so the caller keeps the control alive while it is installed; passing
// null returns to the system control.
void TillKeyboard::SetKeyboardControl(IKeyboardControl* Control) { KeyboardControl = Control; }

// The object is parented to the sale screen's form, so Qt deletes it with the form. Installed on
// qApp, the filter sees events for every widget, and Handle narrows them down to the form's
// window.
TillKeyboard::TillKeyboard(TSaleSession& Session, IShortCutKeys& ShortCuts)
    : QObject(Session.Screen().Form())
    , m_session(Session)
    , m_shortCuts(ShortCuts)
{
    // The decoder gets each key's time in milliseconds since construction, taken from this clock.
    m_clock.start();
    qApp->installEventFilter(this);
}

TillKeyboard::~TillKeyboard()
{
    // By the time the form is torn down, qApp may already be gone.
    if (qApp)
        qApp->removeEventFilter(this);
}

bool TillKeyboard::eventFilter(QObject* Watched, QEvent* Event)
{
    // A press has travelled as far as it goes once its key is released: the next press is a new
    // key, even when Qt makes it at the same address.
    if (Event->type() == QEvent::KeyRelease)
        m_passed = nullptr;
    // Only presses are handled. Every other event, releases included, passes on untouched.
    if (Event->type() != QEvent::KeyPress)
        return false;
    return Handle(Watched, static_cast<QKeyEvent*>(Event));
}

bool TillKeyboard::Handle(QObject* Watched, QKeyEvent* Key)
{
    auto* widget = qobject_cast<QWidget*>(Watched);
    // Presses for other windows, such as dialogs or other forms, are left to Qt.
    if (!widget || widget->window() != m_session.Screen().Form())
        return false;
    // The press a receiver left goes on to its parent, and on up: it was handled at the first.
    if (Key == m_passed && m_passedTo && widget == m_passedTo->parentWidget()) {
        // Following the press up one level lets the next parent's delivery match as well, all the
        // way up the chain.
        m_passedTo = widget;
        return false;
    }
    bool consumed = false;
    RunGuarded([&] {
        // The keypad modifier goes in with the key code, so the map can tell keypad keys from the
        // main row.
        const int vk = VirtualKeyOf(Key->key(), Key->modifiers().testFlag(Qt::KeypadModifier));
        consumed = FormKeyDown(vk, Key->text());
    });
    // A printable character that nothing consumed is swallowed unless a typing panel is shown, so
    // stray letters never reach an edit. Keys with empty text, such as arrows and function keys,
    // pass on.
    if (!consumed && !Key->text().isEmpty() && Key->text().at(0).isPrint() && !TypingAllowed())
        consumed = true;
    // Only unconsumed presses are followed to the parents, because a consumed press is not
    // delivered again.
    m_passed = consumed ? nullptr : Key;
    m_passedTo = widget;
    return consumed;
}

bool TillKeyboard::TypingAllowed() const
{
    // The settings panel's fields are typed into as well.
    const ISalesScreen& screen = m_session.Screen();
    return screen.IsPanelShown(TKeyboardPanel::KrediAtama) || screen.IsPanelShown(TKeyboardPanel::Aciklama)
        || m_shortCuts.MenusShown() || screen.IsPanelShown(TKeyboardPanel::Settings);
}

// The order matters. On the text panels nothing is intercepted. POS keyboard sequences come before
// anything else, so their keys never reach the PC tables. The credit-assignment panel takes typed
// text but no sale keys.
bool TillKeyboard::FormKeyDown(int Vk, const QString& Text)
{
    ISalesScreen& screen = m_session.Screen();
    if (screen.IsPanelShown(TKeyboardPanel::Aciklama) || screen.IsPanelShown(TKeyboardPanel::Settings))
        return false;
    if (SetKeyboardValue(Vk))
        return true;
    if (screen.IsPanelShown(TKeyboardPanel::KrediAtama))
        return false;
    if (LetterMode() && LetterShortCut(Text))
        return true;
    if (screen.IsPanelShown(TKeyboardPanel::BelgeTipi)) {
        BelgeTipiKey(Vk);
    } else if (screen.SalesKeysEnabled()) {
        const TKeyCommand command = MainKeyCommand(Vk, m_lastKey);
        // Barcode characters only grow the session buffer and are reported unconsumed; returning
        // here also leaves m_lastKey as it was.
        if (command.Action == TKeyAction::AppendBarkod) {
            m_session.Barkod += command.Text;
            return false;
        }
        MainKey(Vk);
    }
    // F4 is acted on but reported unconsumed, so it travels on to its receiver and never becomes
    // the last key.
    if (Vk == VirtualKey::F4)
        return false;
    // MainKeyCommand reads the last key on the next press.
    if (KeepsAsLastKey(Vk))
        m_lastKey = Vk;
    return true;
}

bool TillKeyboard::SetKeyboardValue(int Vk)
{
    // Ended is set when a sequence completes. Until then, Consumed says whether the key belongs to
    // a sequence in progress.
    const TPosKeyboard::TResult result = m_pos.Key(Vk, m_clock.elapsed());
    if (!result.Ended)
        return result.Consumed;
    // When a finished sequence yields code 0, Num Lock is switched on and all keys are released
    // before the code is dispatched.
    if (result.Code == 0) {
        Keyboard().NumLockOn();
        Keyboard().ReleaseAllKeys();
    }
    DispatchCode(result.Code);
    return true;
}

bool TillKeyboard::LetterMode() const
{
    IItemEntry& entry = m_shortCuts.Seams().ItemEntry;
    // Letters act as shortcuts in three cases: while a customer name is typed in the customer
    // mode, during tax-office entry, and at step 1 (the description step) of cash in or cash out.
    if (entry.Mode(TKeypadMode::IsMusteriGor) != 0 && m_session.Screen().MusteriAdiYaziliyor())
        return true;
    return entry.Mode(TKeypadMode::IsVergiDairesiGirisi) != 0 || entry.Mode(TKeypadMode::IsKasaGiris) == 1
        || entry.Mode(TKeypadMode::IsKasaCikis) == 1;
}

bool TillKeyboard::LetterShortCut(const QString& Text)
{
    if (Text.trimmed().isEmpty())
        return false;
    // Both sides are upper-cased with Turkish rules, so dotted and dotless i match their own
    // capitals.
    const QString letter = QLocale(QLocale::Turkish).toUpper(Text);
    for (int number = 1; number <= m_shortCuts.ButtonCount(); ++number) {
        ShortCutButton* button = m_shortCuts.ActiveButton(number);
        // The search stops at the first missing button, so numbers past a gap are never tried.
        if (!button)
            break;
        if (QLocale(QLocale::Turkish).toUpper(button->text()) == letter) {
            button->click();
            return true;
        }
    }
    return false;
}

void TillKeyboard::MainKey(int Vk)
{
    const TKeyCommand command = MainKeyCommand(Vk, m_lastKey);
    IItemEntry& entry = m_shortCuts.Seams().ItemEntry;
    switch (command.Action) {
    case TKeyAction::Letter: {
        // The letter is the key's offset from VirtualKey::A, so for example A+2 gives 'C'. It is
        // lower-cased in e-mail entry, and the keypad also gets the key's value.
        const QChar letter(u'A' + (command.Value - VirtualKey::A));
        const bool email = entry.Mode(TKeypadMode::IsEMailGirisi) != 0;
        m_session.Barkod += email ? letter.toLower() : letter;
        entry.KeypadValue(m_session, command.Value);
        return;
    }
    case TKeyAction::Keypad: entry.KeypadValue(m_session, command.Value); return;
    case TKeyAction::Press:
    // Press and PressDown both press the named button once.
    case TKeyAction::PressDown: m_session.Screen().PressKey(QString::fromLatin1(command.Target)); return;
    default: return;
    }
}

void TillKeyboard::BelgeTipiKey(int Vk)
{
    const TKeyCommand command = BelgeTipiKeyCommand(Vk);
    switch (command.Action) {
    case TKeyAction::Press: m_session.Screen().PressKey(QString::fromLatin1(command.Target)); return;
    case TKeyAction::SelectPrevious: m_session.Screen().MoveBelgeTipi(-1, BelgeTipiPcWrap); return;
    case TKeyAction::SelectNext: m_session.Screen().MoveBelgeTipi(1, BelgeTipiPcWrap); return;
    default: return;
    }
}

void TillKeyboard::DispatchCode(int Code)
{
    ISalesScreen& screen = m_session.Screen();
    // With the document-type panel shown, POS codes move the selection with no wrap limit
    // (INT_MAX), unlike the PC arrows' five.
    if (screen.IsPanelShown(TKeyboardPanel::BelgeTipi)) {
        const TPosCommand command = PosBelgeTipiCommand(Code);
        if (command.Action == TPosAction::Press)
            screen.PressKey(QString::fromLatin1(command.Button));
        else if (command.Action == TPosAction::SelectPrevious || command.Action == TPosAction::SelectNext)
            screen.MoveBelgeTipi(command.Action == TPosAction::SelectNext ? 1 : -1, std::numeric_limits<int>::max());
        return;
    }
    const TPosCommand command = PosKeyCommand(Code);
    const QString button = command.Button ? QString::fromLatin1(command.Button) : QString();
    switch (command.Action) {
    case TPosAction::Page: m_shortCuts.ShowPage(command.Value); return;
    case TPosAction::ShortCut:
        if (ShortCutButton* key = m_shortCuts.ActiveButton(command.Value); key && key->isEnabled())
            key->click();
        return;
    case TPosAction::Press: screen.PressKey(button); return;
    case TPosAction::PressTwice:
        // This action presses the same button twice in a row.
        screen.PressKey(button);
        screen.PressKey(button);
        return;
    case TPosAction::PressAlways: screen.PressKeyAlways(button); return;
    case TPosAction::MenuKey:
        // The menu key turns the shortcut menu's page when it can, and otherwise presses its
        // button.
        if (!m_shortCuts.TurnMenuPage())
            screen.PressKey(button);
        return;
    default: return;
    }
}
