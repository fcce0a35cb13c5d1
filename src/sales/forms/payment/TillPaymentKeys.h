#pragma once
// The payment keys of the till: the cash key, the three payment-type keys, the payment-menu
// key with its twenty menu keys (the form's `pnlKredi`), the bill-save keys, and the
// payment-type editor (`pnlKrediAtama`) that administrators open from the keys' pop-up menu. The
// keys are made when the form asks for them; a press goes to the payment routine.

#include "sales/forms/payment/PaymentRoutine.h"
#include "sales/forms/seams/PaymentDevices.h"
#include "sales/forms/seams/PaymentKeys.h"

#include "platform/Currency.h"

#include <QPointer>

#include <functional>

class HesapPanel;
class IModeEntry;
class KrediAtamaPanel;
class KrediPanel;
class QPoint;
class QPushButton;

class TillPaymentKeys : public IPaymentKeys {
public:
    // ModeEntry: the customer entry, which an invoice without a tax number goes back to.
    TillPaymentKeys(IItemEntry& Entry, ILineEdits& LineEdits, ITableBill& TableBill, IFisStore& Store,
                    IPaymentDevices& Devices, IModeEntry& ModeEntry);

    TPaymentKeyWidgets CreateKeys(TSaleSession& Session, KrediPanel& Menu) override;
    void LoadKrediButtons(TSaleSession& Session) override;
    void OdemeAl(TSaleSession& Session, int KrediNo) override;
    void FillDovizTipleri(TSaleSession& Session, const std::vector<TDoviz>& Dovizler) override;
    void KrediLimitYaz(TSaleSession& Session) override;

    // The amount the payment-menu key fixed for the payment that follows (0: none).
    Currency KrediMenuTutari() const { return m_krediMenuTutari; }

private:
    // A key of the part: its pop-up menu, and its press run as the framework runs an event.
    void Prepare(TSaleSession& Session, QPushButton* Key, const std::function<void()>& Handler);
    // The key of this part with the name (nullptr: none).
    QPushButton* OwnKey(const QString& Name) const;
    void btnKredi1Click(TSaleSession& Session, QPushButton* Key);
    void btnKrediMenuClick(TSaleSession& Session);
    void btnAdisyonKaydetClick(TSaleSession& Session);
    bool RefuseInOrderEntry(TSaleSession& Session);
    // The amount the menu fixed while it is up; 0 once it is left.
    Currency MenuTutari() const;
    void ShowPopup(TSaleSession& Session, QPushButton* Key, const QPoint& At);
    void KrediTuuAtama1Click(TSaleSession& Session, QPushButton* Key);
    void btnKrediOkClick(TSaleSession& Session);
    void btnKrediCancelClick(TSaleSession& Session);
    void btnPavoOdemeIdClick(TSaleSession& Session);
    void K2Click(TSaleSession& Session);

    IItemEntry& m_entry;
    ILineEdits& m_lineEdits;
    IPaymentDevices& m_devices;
    PaymentRoutine m_routine;
    Currency m_krediMenuTutari;
    // The keys on the form: the column beside the keypad, the form's payment-type menu, the
    // bill's save key of the simple screen, and the payment-type editor.
    QPointer<HesapPanel> m_keys;
    QPointer<KrediPanel> m_menu;
    QPointer<QPushButton> m_adisyonKaydet;
    QPointer<KrediAtamaPanel> m_editor;
    // The key whose pop-up opened the editor, when it carries a type of its own (HelpContext).
    QPointer<QPushButton> m_bindButton;
};
