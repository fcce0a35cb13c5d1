#pragma once
// The keypad modes of the till: the value of every mode and what entering or leaving one does
// to the sale's screen (the data timer, the keys, the prompt, the mode's panel and buffer), read
// from one table of mode descriptors. Also the keys that act on the active mode: İPTAL and the
// arrows.

#include "sales/model/keypad/KeypadInput.h"
#include "sales/model/keypad/KeypadMode.h"

#include "sales/forms/keypad/KomutPanel.h"
#include "sales/forms/keypad/NamedWidgets.h"

#include "platform/Currency.h"

#include <QPointer>

#include <array>

class IEInvoiceUsers;
class IHeadOffice;
class ILineEdits;
class IModeEntry;
class IPaymentKeys;
class IShortCuts;
class TSaleSession;

// The parts of the till that item entry and its keypad modes hand work to: ENTER and the arrows
// in the modes the mode entry owns, the round-down amount and a new line's options to the line
// edits, the single-item sale's cash payment and the payment-type menu's one type to the payment
// keys, the shortcut page's buttons and letter keys to the shortcuts, the stock count to the head
// office, a customer's e-invoice registration to the e-invoice users. A missing one is skipped,
// as its do-nothing default would be.
struct TKeypadPeers {
    IModeEntry* ModeEntry = nullptr;
    ILineEdits* LineEdits = nullptr;
    IPaymentKeys* PaymentKeys = nullptr;
    IShortCuts* ShortCuts = nullptr;
    IHeadOffice* HeadOffice = nullptr;
    IEInvoiceUsers* EInvoiceUsers = nullptr;
};

class TillKeypadModes {
public:
    explicit TillKeypadModes(const TKeypadPeers& Peers = {})
        : Peers(Peers)
    {
    }

    // The mode's write accessor: stores Value, then enters the mode (Value not 0) or leaves
    // it (0) as its descriptor says.
    void Set(TSaleSession& Session, TKeypadMode Mode, int Value);
    int Value(TKeypadMode Mode) const { return m_values[static_cast<size_t>(Mode)]; }
    bool On(TKeypadMode Mode) const { return Value(Mode) != 0; }
    // Leaves every mode that is on (a new receipt is being started: leaving a collection or
    // payment does not start another one meanwhile).
    void LeaveAll(TSaleSession& Session);
    bool LeavingAll() const { return m_leavingAll; }
    // The modes as the keypad buffer's rules read them.
    TKeypadModes Snapshot(const TSaleSession& Session) const;
    // Whether a mode with a keypad entry of its own is on (the cash, customer, menu, question
    // and document modes), so that İPTAL leaves modes rather than just emptying the buffer.
    bool AnyEntryMode() const;

    // `btnIptalClick` and the arrow keys `btnUpClick` / `btnDownClick`.
    void btnIptalClick(TSaleSession& Session);
    void btnUpClick(TSaleSession& Session);
    void btnDownClick(TSaleSession& Session);

    // `WarningMessage`: shown on `pnlError` at the bottom of the left panel; empty hides it.
    void SetWarningMessage(TSaleSession& Session, const QString& Text);

    // The price and amount typed for the next product, and the amount the payment-type menu
    // shows; each is 0 when none.
    Currency GirilenFiyat;
    Currency GirilenTutar;
    Currency KrediMenuTutari;
    void ResetKrediMenuNo() { m_krediMenuNo = 0; }

    // The command column whose table-list key İPTAL presses after the guest count.
    QPointer<KomutPanel> Komut;
    // The parts the modes hand work to.
    const TKeypadPeers Peers;

    // A widget of the sale's screen by its object name, searched for once while it lives.
    QWidget* Widget(const TSaleSession& Session, const QString& Name) const;

private:
    void KrediMenuNext(TSaleSession& Session);
    void KrediMenuPrevious(TSaleSession& Session);
    void ShowKrediMenuLine(TSaleSession& Session, int KrediNo, const QString& Adi);
    int KrediMenuNo(TSaleSession& Session) const;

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
