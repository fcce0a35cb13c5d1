#include "sales/forms/keypad/TillKeyboard.h"

#include "ui_untMain.h"

#include "sales/forms/keypad/FormKeys.h"
#include "sales/forms/keypad/KeyboardControl.h"
#include "sales/forms/shortcuts/ShortCutButton.h"
#include "sales/forms/shortcuts/ShortCutKeys.h"
#include "sales/forms/untMain.h"
#include "sales/model/keypad/KeyMap.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QTabWidget>

#include <algorithm>
#include <limits>

namespace {

// The PC keyboard's arrows run over the first five document types only.
constexpr int BelgeTipiPcWrap = 5;
constexpr int MusteriAdiTag = 3;
constexpr int MusteriUnvanTag = 6;

IKeyboardControl* KeyboardControl = nullptr;

IKeyboardControl& Keyboard()
{
    static SystemKeyboardControl system;
    return KeyboardControl ? *KeyboardControl : system;
}

bool IsAncestorOf(const QObject* Ancestor, const QObject* Child)
{
    for (const QObject* o = Child ? Child->parent() : nullptr; o; o = o->parent()) {
        if (o == Ancestor)
            return true;
    }
    return false;
}

}  // namespace

void TillKeyboard::SetKeyboardControl(IKeyboardControl* Control) { KeyboardControl = Control; }

TillKeyboard::TillKeyboard(TfrmMain& Form, IShortCutKeys& ShortCuts)
    : QObject(&Form)
    , m_form(Form)
    , m_shortCuts(ShortCuts)
{
    m_clock.start();
    qApp->installEventFilter(this);
}

TillKeyboard::~TillKeyboard()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool TillKeyboard::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() != QEvent::KeyPress)
        return false;
    return Handle(Watched, static_cast<QKeyEvent*>(Event));
}

bool TillKeyboard::Handle(QObject* Watched, QKeyEvent* Key)
{
    auto* widget = qobject_cast<QWidget*>(Watched);
    if (!widget || widget->window() != &m_form)
        return false;
    if (Key == m_passed && IsAncestorOf(Watched, m_passedTo))
        return false;
    bool consumed = false;
    RunGuarded([&] {
        const int vk = VirtualKeyOf(Key->key(), Key->modifiers().testFlag(Qt::KeypadModifier));
        consumed = FormKeyDown(vk, Key->text());
    });
    if (!consumed && !Key->text().isEmpty() && Key->text().at(0).isPrint() && !TypingAllowed())
        consumed = true;
    m_passed = consumed ? nullptr : Key;
    m_passedTo = Watched;
    return consumed;
}

bool TillKeyboard::Visible(const char* Name) const
{
    const QWidget* panel = m_form.findChild<QWidget*>(QString::fromLatin1(Name));
    return panel && panel->isVisible();
}

bool TillKeyboard::TypingAllowed() const
{
    // The settings panel's fields are typed into as well.
    for (const char* panel : {"pnlKrediAtama", "pnlAciklama", "pnlMenu", "pnlRapor", "pnlSettings"}) {
        if (Visible(panel))
            return true;
    }
    return false;
}

bool TillKeyboard::FormKeyDown(int Vk, const QString& Text)
{
    if (Visible("pnlAciklama") || Visible("pnlSettings"))
        return false;
    if (SetKeyboardValue(Vk))
        return true;
    if (Visible("pnlKrediAtama"))
        return false;
    if (LetterMode() && LetterShortCut(Text))
        return true;
    if (Visible("pnlBelgeTipi")) {
        BelgeTipiKey(Vk);
    } else if (m_form.ui->pnlMain->isEnabled()) {
        const TKeyCommand command = MainKeyCommand(Vk, m_lastKey);
        if (command.Action == TKeyAction::AppendBarkod) {
            m_form.Session().Barkod += command.Text;
            return false;
        }
        MainKey(Vk);
    }
    if (Vk == VirtualKey::F4)
        return false;
    if (KeepsAsLastKey(Vk))
        m_lastKey = Vk;
    return true;
}

bool TillKeyboard::SetKeyboardValue(int Vk)
{
    const TPosKeyboard::TResult result = m_pos.Key(Vk, m_clock.elapsed());
    if (!result.Ended)
        return result.Consumed;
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
    if (entry.Mode(TKeypadMode::IsMusteriGor) != 0) {
        const QObject* musteri = FormKey(m_form, QStringLiteral("btnMusteri"));
        const int tag = musteri ? musteri->property("Tag").toInt() : MusteriAdiTag;
        if (tag == MusteriAdiTag || tag == MusteriUnvanTag)
            return true;
    }
    return entry.Mode(TKeypadMode::IsVergiDairesiGirisi) != 0 || entry.Mode(TKeypadMode::IsKasaGiris) == 1
        || entry.Mode(TKeypadMode::IsKasaCikis) == 1;
}

bool TillKeyboard::LetterShortCut(const QString& Text)
{
    if (Text.trimmed().isEmpty())
        return false;
    const QString letter = QLocale(QLocale::Turkish).toUpper(Text);
    for (int number = 1; number <= m_shortCuts.ButtonCount(); ++number) {
        ShortCutButton* button = m_shortCuts.ActiveButton(m_form, number);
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
        const QChar letter(u'A' + (command.Value - VirtualKey::A));
        const bool email = entry.Mode(TKeypadMode::IsEMailGirisi) != 0;
        m_form.Session().Barkod += email ? letter.toLower() : letter;
        entry.KeypadValue(m_form.Session(), command.Value);
        return;
    }
    case TKeyAction::Keypad: entry.KeypadValue(m_form.Session(), command.Value); return;
    case TKeyAction::Press:
    case TKeyAction::PressDown: PressFormKey(m_form, QString::fromLatin1(command.Target)); return;
    default: return;
    }
}

void TillKeyboard::BelgeTipiKey(int Vk)
{
    const TKeyCommand command = BelgeTipiKeyCommand(Vk);
    switch (command.Action) {
    case TKeyAction::Press: PressFormKey(m_form, QString::fromLatin1(command.Target)); return;
    case TKeyAction::SelectPrevious: MoveBelgeTipi(-1, BelgeTipiPcWrap); return;
    case TKeyAction::SelectNext: MoveBelgeTipi(1, BelgeTipiPcWrap); return;
    default: return;
    }
}

// Moves the document-type choice one step, wrapping within the first Wrap items (and never
// past the items there are).
void TillKeyboard::MoveBelgeTipi(int Step, int Wrap)
{
    auto* panel = m_form.findChild<QWidget*>(QStringLiteral("pnlBelgeTipi"));
    auto* list = panel ? panel->findChild<QAbstractItemView*>() : nullptr;
    if (!list || !list->model())
        return;
    const int count = std::min(Wrap, list->model()->rowCount());
    if (count <= 0)
        return;
    const int current = list->currentIndex().isValid() ? list->currentIndex().row() : 0;
    const int next = ((current + Step) % count + count) % count;
    list->setCurrentIndex(list->model()->index(next, 0));
}

void TillKeyboard::DispatchCode(int Code)
{
    if (Visible("pnlBelgeTipi")) {
        const TPosCommand command = PosBelgeTipiCommand(Code);
        if (command.Action == TPosAction::Press)
            PressFormKey(m_form, QString::fromLatin1(command.Button));
        else if (command.Action == TPosAction::SelectPrevious || command.Action == TPosAction::SelectNext)
            MoveBelgeTipi(command.Action == TPosAction::SelectNext ? 1 : -1, std::numeric_limits<int>::max());
        return;
    }
    const TPosCommand command = PosKeyCommand(Code);
    const QString button = command.Button ? QString::fromLatin1(command.Button) : QString();
    switch (command.Action) {
    case TPosAction::Page: m_form.ui->pgShortCuts->setCurrentIndex(command.Value); return;
    case TPosAction::ShortCut:
        if (ShortCutButton* key = m_shortCuts.ActiveButton(m_form, command.Value); key && key->isEnabled())
            key->click();
        return;
    case TPosAction::Press: PressFormKey(m_form, button); return;
    case TPosAction::PressTwice:
        PressFormKey(m_form, button);
        PressFormKey(m_form, button);
        return;
    case TPosAction::PressAlways: PressFormKey(m_form, button, true); return;
    case TPosAction::MenuKey:
        if (!m_shortCuts.TurnMenuPage())
            PressFormKey(m_form, button);
        return;
    default: return;
    }
}
