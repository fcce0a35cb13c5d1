#pragma once
// The payment-type editor of the sales form (`pnlKrediAtama`): one payment type of
// "Program.ini" [KREDI] in controls. It knows the rules between its controls (a currency type
// is no meal ticket and has no bank, a voucher type is a meal ticket); what is saved and when
// is decided by the payment keys.

#include "sales/model/payment/KrediTipi.h"

#include "core/data/untDoviz.h"

#include <QFrame>

#include <vector>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class KrediAtamaPanel : public QFrame {
    Q_OBJECT
public:
    explicit KrediAtamaPanel(QWidget* Parent);

    // The currency picker: "< Seçim Yapılmamış >" (none), then each currency by its code.
    void SetDovizTipleri(const std::vector<TDoviz>& Dovizler);
    // Shows the type's keys; the bank picker at the code's entry of the bank table (the empty
    // entry for an unknown code), the currency picker at its code.
    void Load(const TKrediTipi& Tip);
    // The type as the controls hold it (the editor number, the chosen bank's code, the
    // chosen currency's code or empty).
    TKrediTipi Read() const;
    // The Pavo controls are shown only with the Pavo device.
    void SetPavoVisible(bool Visible);

    QSpinBox* edtKrediNo;
    QLineEdit* edtKrediAdi;
    QComboBox* cbxBkmNo;
    QCheckBox* chkTicket;
    QCheckBox* chkPuvenix;
    QCheckBox* chkPos;
    QCheckBox* chkEftPos;
    QCheckBox* chkKrediIndirim;
    QComboBox* cbxDovizTipi;
    QLabel* lblPavoOdemeId;
    QSpinBox* edtPavoOdemeId;
    QPushButton* btnPavoOdemeId;
    QPushButton* btnKrediOk;
    QPushButton* btnKrediCancel;

signals:
    void krediOk();
    void krediCancel();

private:
    void edtKrediNoChange();
    void cbxDovizTipiChange();
    void chkPuvenixClick();

    QFormLayout* m_form;
    bool m_loading = false;
};
