#pragma once
// The payment keys of the till: the cash key, the three payment-type keys, the payment-menu
// key with its twenty menu keys (`pnlKredi`), the bill-save keys, and the payment-type editor
// (`pnlKrediAtama`) that administrators open from the keys' pop-up menu. The keys are made on
// the form the first time it loads them; a press goes to the payment routine.

#include "sales/forms/payment/PaymentRoutine.h"
#include "sales/forms/seams/PaymentDevices.h"
#include "sales/forms/seams/PaymentKeys.h"

#include "platform/Currency.h"

#include <QPointer>

#include <functional>

class KrediAtamaPanel;
class QPushButton;
class QWidget;
class TfrmMain;

class TillPaymentKeys : public IPaymentKeys {
public:
    TillPaymentKeys(IItemEntry& Entry, ILineEdits& LineEdits, ITableBill& TableBill, IFisStore& Store,
                    IPaymentDevices& Devices);

    void LoadKrediButtons(TSaleSession& Session) override;
    void OdemeAl(TSaleSession& Session, int KrediNo) override;
    void FillDovizTipleri(TSaleSession& Session, const std::vector<TDoviz>& Dovizler) override;
    void KrediLimitYaz(TSaleSession& Session) override;

    // The amount the payment-menu key fixed for the payment that follows (0: none).
    Currency KrediMenuTutari() const { return m_krediMenuTutari; }

private:
    // Makes the keys and the editor on the form, once.
    void Install(TfrmMain& Form);
    QPushButton* NewKey(TfrmMain& Form, QWidget* Parent, const QString& Name, const QString& Caption);
    void LoadKrediButtons(TfrmMain& Form);
    void OdemeAl(TfrmMain& Form, int KrediNo);
    void OnPress(TfrmMain& Form, QPushButton* Key, const std::function<void()>& Handler);
    void btnKredi1Click(TfrmMain& Form, QPushButton* Key);
    void btnKrediMenuClick(TfrmMain& Form);
    void btnAdisyonKaydetClick(TfrmMain& Form);
    bool RefuseInOrderEntry(TfrmMain& Form);
    void ShowPopup(TfrmMain& Form, QPushButton* Key, const QPoint& At);
    void KrediTuuAtama1Click(TfrmMain& Form, QPushButton* Key);
    void btnKrediOkClick(TfrmMain& Form);
    void btnKrediCancelClick(TfrmMain& Form);
    void btnPavoOdemeIdClick(TfrmMain& Form);
    void K2Click(TfrmMain& Form);

    IItemEntry& m_entry;
    ILineEdits& m_lineEdits;
    IPaymentDevices& m_devices;
    PaymentRoutine m_routine;
    Currency m_krediMenuTutari;
    // The payment-type editor of the form, made with the keys.
    QPointer<KrediAtamaPanel> m_editor;
    // The key whose pop-up opened the editor, when it carries a type of its own (HelpContext).
    QPointer<QPushButton> m_bindButton;
};
