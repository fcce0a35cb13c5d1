#pragma once
// The keypad modes of the till: the value of every mode and what entering or leaving one does
// to the sales form (the data timer, the keys, the prompt, the mode's panel and buffer), read
// from one table of mode descriptors. Also the keys that act on the active mode: İPTAL and the
// arrows.

#include "sales/model/keypad/KeypadInput.h"
#include "sales/model/keypad/KeypadMode.h"

#include "sales/forms/keypad/NamedWidgets.h"

#include "platform/Currency.h"

#include <QPointer>

#include <array>

class TfrmMain;

class TillKeypadModes {
public:
    // The mode's write accessor: stores Value, then enters the mode (Value not 0) or leaves
    // it (0) as its descriptor says.
    void Set(TfrmMain& Form, TKeypadMode Mode, int Value);
    int Value(TKeypadMode Mode) const { return m_values[static_cast<size_t>(Mode)]; }
    bool On(TKeypadMode Mode) const { return Value(Mode) != 0; }
    // Leaves every mode that is on (a new receipt is being started: leaving a collection or
    // payment does not start another one meanwhile).
    void LeaveAll(TfrmMain& Form);
    bool LeavingAll() const { return m_leavingAll; }
    // The modes as the keypad buffer's rules read them.
    TKeypadModes Snapshot(const TfrmMain& Form) const;
    // Whether a mode with a keypad entry of its own is on (the cash, customer, menu, question
    // and document modes), so that İPTAL leaves modes rather than just emptying the buffer.
    bool AnyEntryMode() const;

    // `btnIptalClick` and the arrow keys `btnUpClick` / `btnDownClick`.
    void btnIptalClick(TfrmMain& Form);
    void btnUpClick(TfrmMain& Form);
    void btnDownClick(TfrmMain& Form);

    // `WarningMessage`: shown on `pnlError` at the bottom of the left panel; empty hides it.
    void SetWarningMessage(TfrmMain& Form, const QString& Text);

    // The price and amount typed for the next product, and the amount the payment-type menu
    // shows; each is 0 when none.
    Currency GirilenFiyat;
    Currency GirilenTutar;
    Currency KrediMenuTutari;
    void ResetKrediMenuNo() { m_krediMenuNo = 0; }

    // A widget of the form by its object name, searched for once while it lives.
    QWidget* Widget(const TfrmMain& Form, const QString& Name) const;

private:
    void KrediMenuNext(TfrmMain& Form);
    void KrediMenuPrevious(TfrmMain& Form);
    void ShowKrediMenuLine(TfrmMain& Form, int KrediNo, const QString& Adi);
    int KrediMenuNo(TfrmMain& Form) const;

    static constexpr size_t ModeCount = static_cast<size_t>(TKeypadMode::IsAdisyon) + 1;
    std::array<int, ModeCount> m_values {};
    bool m_leavingAll = false;
    // The payment type the menu shows (`btnKrediMenu.Tag`, kept here too for a form without
    // the key).
    int m_krediMenuNo = 0;
    mutable NamedWidgets m_widgets;
    // The form whose table-bill layout has been set at least once.
    QPointer<const QWidget> m_arrangedFor;
};
