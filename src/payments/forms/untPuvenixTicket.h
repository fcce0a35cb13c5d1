#pragma once
// The voucher form of a meal-voucher payment: the service sends the member the voucher password,
// the member's balance is asked for the amount and shown green when it covers it, red with
// "HESAP BAKİYESİ YETERSİZ" when not. Results: 1 the balance covers the amount (the payment then
// reads `edtPhone` and `edtSmsSifre`); 2 cancelled or not enough.

#include "ui_untPuvenixTicket.h"

#include "platform/Currency.h"

#include <QDialog>

class TfrmPuvenixTicket : public QDialog, public Ui::TfrmPuvenixTicket {
    Q_OBJECT
public:
    static constexpr int mrYeterli = 1;
    static constexpr int mrIptal = 2;

    TfrmPuvenixTicket(const QString& APhone, Currency ATutar, QWidget* parent = nullptr);

    // Whether the balance shown is below the amount.
    bool Yetersiz() const { return FYetersiz; }

public slots:
    void btnSifreGonderClick();
    void btnSifreDevamClick();
    void ColorButton1Click();

protected:
    void showEvent(QShowEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    Currency FTutar;
    bool FYetersiz = false;
};
