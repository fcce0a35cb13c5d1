/*
 * Drives the loyalty member form and keeps the member state it fills. It passes the payment's
 * closing and voucher calls to the service proxy, and turns failed deliveries and error texts into
 * the TPuvenixCevap the payment reads. ShortCutClick fills the state first. AlisverisSon then
 * closes the receipt's purchase and sets m_alisverisKapandi, which holds until Reset.
 */
#include "payments/forms/TillLoyalty.h"

#include "payments/forms/untPuvenixMain.h"
#include "payments/forms/untPuvenixTicket.h"
#include "payments/model/PuvenixService.h"

#include "sales/model/payment/KrediTipi.h"
#include "sales/model/session/SaleSession.h"

#include "platform/TurkishLocale.h"

#include <QAbstractButton>

void TillLoyalty::Reset()
{
    // Only Reset clears the closed flag; Forget keeps it, so a cancelled form never reopens a
    // closed purchase.
    Forget();
    m_alisverisKapandi = false;
}

void TillLoyalty::Forget()
{
    m_puvenix.Reset();
    if (m_button)
        m_button->setText(QString());
}

bool TillLoyalty::ShortCutClick(TSaleSession& Session, QAbstractButton& Button)
{
    if (m_alisverisKapandi) {
        Session.Screen().ShowErrorDialog(QStringLiteral("BU BELGENİN PUVENIX ALIŞVERİŞİ KAPANDI.!"));
        return false;
    }
    // Kept so that Forget can clear the caption later; the QPointer drops it if the button is
    // deleted.
    m_button = &Button;
    TfrmPuvenixMain form(Session.Screen().Form());
    const int result = form.exec();
    // Any other result, such as a cancel, also forgets a member picked earlier.
    if (result != TfrmPuvenixMain::mrUye && result != TfrmPuvenixMain::mrPuan) {
        Forget();
        return false;
    }
    // Starts from empty, so points or an SMS code from an earlier pick never stay with the new
    // member.
    m_puvenix.Reset();
    m_puvenix.SetSektorIndirimID(form.GetIndirimID());
    m_puvenix.SetTelefonNo(form.edtPhone->text());
    m_puvenix.SetMusteriAdi(form.MusteriAdi);
    Button.setText(m_puvenix.TelefonNo());
    // A member-only pick has no points to pay, so false is returned and the barcode entry is left
    // alone.
    if (result != TfrmPuvenixMain::mrPuan)
        return false;
    m_puvenix.SetPuan(form.KullanilacakPuan());
    m_puvenix.SetSmsSifre(form.edtSmsSifre->text());
    // The points to use go into the session's barcode entry as text; true marks a points pick.
    Session.Barkod = FormatFloatGeneral(m_puvenix.Puan());
    return true;
}

TPuvenixCevap TillLoyalty::AlisverisSon(TSaleSession& Session, int KrediNo)
{
    const TPuvenixHesap hesap = ReadPuvenixHesap();
    const bool puanOdemesi = KrediNo == PuvenixPuanKrediNo;
    const double puan = puanOdemesi ? m_puvenix.Puan() : 0;
    const TPuvenixAnswer answer = CreateIService1Proxy()->AlisverisSon(
        hesap.Kadi, hesap.Sifre, m_puvenix.TelefonNo(), Session.Fis->ToplamTutar().toDouble(),
        m_puvenix.SektorIndirimID(), 0, puan, 0, m_puvenix.SmsSifre(), PuvenixKayitYeriKasa);
    // Checked before the general failure, so a points payment gets the failure text back instead
    // of a dialog.
    if (!answer.Delivered() && puanOdemesi)
        return {answer.Error, Currency()};
    if (!answer.Delivered()) {
        Session.Screen().ShowErrorDialog(QStringLiteral("PUVENIX PUAN BİLGİSİ İŞLENEMEDİ.!\r\nHata:") + answer.Error);
        return {};
    }
    if (!answer.Hata().isEmpty())
        return {answer.Hata(), Currency()};
    // An empty phone makes PuvenixPhone report no open purchase.
    m_puvenix.SetTelefonNo(QString());
    m_alisverisKapandi = true;
    return {};
}

TPuvenixTicket TillLoyalty::ShowPuvenixTicket(TSaleSession& Session, const QString& Phone, Currency Tutar)
{
    TfrmPuvenixTicket form(Phone, Tutar, Session.Screen().Form());
    // Any result but mrYeterli gives a default-made ticket.
    if (form.exec() != TfrmPuvenixTicket::mrYeterli)
        return {};
    return {true, form.edtPhone->text(), form.edtSmsSifre->text()};
}

TPuvenixCevap TillLoyalty::PuvenixYAlisverisIsle(const QString& Phone, Currency Tutar, const QString& SmsSifre)
{
    const TPuvenixHesap hesap = ReadPuvenixHesap();
    const TPuvenixAnswer answer = CreateIService1Proxy()->PuvenixYAlisverisIsle(
        hesap.Kadi, hesap.Sifre, Phone, Tutar.toDouble(), SmsSifre, PuvenixKayitYeriYemekCeki);
    if (!answer.Delivered())
        return {answer.Error, Currency()};
    // The error text alone says whether the voucher was debited: a booked spend is spent
    // whatever balance came with it, so that the payment is never debited again. A balance
    // that is no amount is shown as 0 beside a refusal.
    return {answer.Hata(), answer.Result.Amount("bakiye").value_or(Currency())};
}
