/*
 * Runs the meal-voucher balance check. The cashier sends the password to the phone number and
 * types it; Devam then asks the service for the balance against FTutar. The result panel shows the
 * balance and whether it falls short, and its button closes with mrYeterli or mrIptal depending on
 * FYetersiz. Each service step reads the account again and makes a fresh proxy. The balance panel
 * is re-placed on every resize.
 */
#include "payments/forms/untPuvenixTicket.h"

#include "payments/forms/PuvenixFormHelpers.h"
#include "payments/model/PuvenixService.h"

#include "core/dialogs/GuardedHandler.h"
#include "core/dialogs/untMessage.h"
#include "core/dialogs/untShowMessage.h"
#include "core/widgets/untFormHelpers.h"
#include "core/widgets/untTouchStyle.h"

TfrmPuvenixTicket::TfrmPuvenixTicket(const QString& APhone, Currency ATutar, QWidget* parent)
    : QDialog(parent)
    , FTutar(ATutar)
{
    setupUi(this);
    DigitsOnly(edtPhone);
    DigitsOnly(edtSmsSifre);
    // The balance panel stays hidden until a balance has been read.
    pnlTutar->hide();
    edtPhone->setText(APhone);
    lblTutar->setText(ATutar.display(2));
    TKeyPreview::EnterMovesFocus(this);
    connect(btnSifreGonder, &QPushButton::clicked, this, [this] { RunGuarded([this] { btnSifreGonderClick(); }); });
    connect(btnSifreDevam, &QPushButton::clicked, this, [this] { RunGuarded([this] { btnSifreDevamClick(); }); });
    connect(ColorButton1, &QPushButton::clicked, this, [this] { RunGuarded([this] { ColorButton1Click(); }); });
    // The password panel's cancel button and ColorButton2 both close with mrIptal.
    for (QPushButton* iptal : {static_cast<QPushButton*>(btnSifreIptal), static_cast<QPushButton*>(ColorButton2)})
        connect(iptal, &QPushButton::clicked, this, [this] { done(mrIptal); });
}

void TfrmPuvenixTicket::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    edtPhone->setFocus();
}

void TfrmPuvenixTicket::resizeEvent(QResizeEvent* Event)
{
    QDialog::resizeEvent(Event);
    PlaceInFront(this, pnlTutar);
}

void TfrmPuvenixTicket::btnSifreGonderClick()
{
    // Nothing is sent without a number.
    if (edtPhone->text().isEmpty())
        return;
    const TPuvenixHesap hesap = ReadPuvenixHesap();
    const TPuvenixAnswer answer = CreateIService1Proxy()->SifreGonder(hesap.Kadi, hesap.Sifre, edtPhone->text(), 3);
    if (const QString hata = answer.Failure(); !hata.isEmpty()) {
        ShowMessage(QStringLiteral("Şifre Gönderimi Sırasında Hata : ") + hata, this);
        // After a failed send the focus stays where it was.
        return;
    }
    // The password field is selected, so a resent password replaces the old one.
    edtSmsSifre->selectAll();
    edtSmsSifre->setFocus();
}

// A balance the service refuses to give (a wrong password, say) is shown as its error, not as a
// balance of 0; so is a balance that is no amount.
void TfrmPuvenixTicket::btnSifreDevamClick()
{
    if (edtSmsSifre->text().isEmpty())
        return;
    const TPuvenixHesap hesap = ReadPuvenixHesap();
    const TPuvenixAnswer answer
        = CreateIService1Proxy()->PuvenixYBakiye(hesap.Kadi, hesap.Sifre, edtPhone->text(), FTutar.toDouble());
    if (const QString hata = answer.Failure(); !hata.isEmpty()) {
        ShowMessageForm(hata, mtError, true);
        return;
    }
    // A missing or non-amount balance gets its own message rather than reading as 0.
    const std::optional<Currency> bakiye = answer.Result.Amount("bakiye");
    if (!bakiye) {
        ShowMessageForm(QStringLiteral("PUVENIX BAKİYESİ OKUNAMADI.!"), mtError, true);
        return;
    }
    lblHesapBakiyesi->setText(bakiye->display(2));
    // The balance falls short only when the amount is strictly above it. For an amount of 50.00, a
    // balance of 50.00 is enough and 49.99 is not.
    FYetersiz = FTutar > *bakiye;
    // The touch state chosen here sets the panel's colour through the touch style.
    SetTouchState(pnlHesapBakiyesi, FYetersiz ? "yetersiz" : "yeterli");
    lblHeader->setText(FYetersiz ? QStringLiteral("HESAP BAKİYESİ YETERSİZ") : QStringLiteral("HESAP BAKİYESİ"));
    ShowInFront(this, pnlTutar);
    ColorButton1->setFocus();
}

// The result follows the last balance read; FYetersiz starts out false.
void TfrmPuvenixTicket::ColorButton1Click() { done(FYetersiz ? mrIptal : mrYeterli); }
