/*
 * Drives the loyalty member dialog as a page machine on pgMain. The constructor wires the buttons,
 * running service steps through RunGuarded, and FormCreate loads the sector discounts into both
 * discount lists. The shared Devam button dispatches on the current page to the member lookup, the
 * registration or the point-spending step. Registration opens the SMS panel, whose Devam confirms
 * the code and closes with mrUye. Spending opens the password panel, whose Devam closes with
 * mrPuan. The two overlay panels are re-placed on resize, and the name fields bring up the
 * on-screen keyboard while they have focus.
 */
#include "payments/forms/untPuvenixMain.h"

#include "payments/forms/PuvenixFormHelpers.h"
#include "payments/model/PuvenixService.h"

#include "core/dialogs/GuardedHandler.h"
#include "core/dialogs/untMessage.h"
#include "core/dialogs/untShowMessage.h"
#include "core/widgets/untFormHelpers.h"
#include "platform/TurkishLocale.h"

#include <QEvent>
#include <QScreen>
#include <QStyle>

TfrmPuvenixMain::TfrmPuvenixMain(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    // All four fields take digits only: both phone numbers, the SMS code and the password.
    for (QLineEdit* edit : {edtPhone, edtPhoneSave, edtSms, edtSmsSifre})
        DigitsOnly(edit);
    // The overlays and the keyboard start hidden; ShowInFront and the name fields' focus bring
    // them up.
    pnlSms->hide();
    pnlSmsSifre->hide();
    AdvKeboard->hide();
    TKeyPreview::EnterMovesFocus(this);
    connect(ColorButton1, &QPushButton::clicked, this, [this] { RunGuarded([this] { ColorButton1Click(); }); });
    // Buttons 2 and 3 both cancel with mrIptal without reaching the service.
    connect(ColorButton2, &QPushButton::clicked, this, [this] { done(mrIptal); });
    connect(ColorButton3, &QPushButton::clicked, this, [this] { done(mrIptal); });
    connect(ColorButton4, &QPushButton::clicked, this, [this] { RunGuarded([this] { ColorButton4Click(); }); });
    connect(btnSifreGonder, &QPushButton::clicked, this, [this] { RunGuarded([this] { btnSifreGonderClick(); }); });
    connect(btnSifreDevam, &QPushButton::clicked, this, [this] { RunGuarded([this] { btnSifreDevamClick(); }); });
    // Cancelling the password panel only hides it, so the dialog stays on the shopping page.
    connect(btnSifreIptal, &QPushButton::clicked, pnlSmsSifre, &QWidget::hide);
    connect(cbxIndirimOraniSave, &QComboBox::currentIndexChanged, this, &TfrmPuvenixMain::cbxIndirimOraniSaveChange);
    // The filter is installed only on the two name fields, so only they raise the keyboard.
    for (QLineEdit* name : {edtAdSave, edtSoyadSave})
        name->installEventFilter(this);
    FormCreate();
}

void TfrmPuvenixMain::FormCreate()
{
    // Points start at 0, so a caller reading Puan after a cancel or a failed lookup sees none.
    Puan = 0;
    pgMain->setCurrentWidget(tsMusteriKontrol);
    const TPuvenixHesap hesap = ReadPuvenixHesap();
    const TPuvenixAnswer answer = CreateIService1Proxy()->UyeIsYeriBilgiler(hesap.Kadi, hesap.Sifre);
    // An undelivered call ends here with both discount lists empty, and GetIndirimID then gives 0.
    if (!answer.Delivered()) {
        ShowMessageForm(answer.Error, mtError, true);
        return;
    }
    // A service error is shown, but any discount items in the answer are still loaded.
    if (!answer.Hata().isEmpty())
        ShowMessage(answer.Hata() + QStringLiteral("\r\nLütfen Kullanıcı Adı ve Şifrenizi Puvenix'tan Tekrar Alınız.!"),
                    this);
    for (const TSoapObject& indirim : answer.Result.Items("indirimListe")) {
        // Both lists get the same items in the same order, which is what lets an index be copied
        // between them unchanged.
        const QString oran = FormatFloatGeneral(indirim.Number("oran"));
        const int id = int(indirim.Integer("id"));
        cbxIndirimOrani->addItem(oran, id);
        cbxIndirimOraniSave->addItem(oran, id);
    }
}

// The list beside the number holds the choice: the registration list's changes are copied to it.
int TfrmPuvenixMain::GetIndirimID() const
{
    // With no items, currentIndex is -1 and the id is 0.
    return cbxIndirimOrani->currentIndex() < 0 ? 0 : cbxIndirimOrani->currentData().toInt();
}

double TfrmPuvenixMain::KullanilacakPuan() const
{
    double puan = 0;
    // Empty or unparsable text gives 0.
    return ParseFloatTr(edtKullanilacakPuan->text().trimmed(), puan) ? puan : 0;
}

// Copies the registration page's choice back, because GetIndirimID reads only cbxIndirimOrani.
void TfrmPuvenixMain::cbxIndirimOraniSaveChange(int Index) { cbxIndirimOrani->setCurrentIndex(Index); }

void TfrmPuvenixMain::ColorButton1Click()
{
    // Any page other than the lookup and registration pages is taken as the shopping page.
    if (pgMain->currentWidget() == tsMusteriKontrol)
        MusteriKontrol();
    else if (pgMain->currentWidget() == tsUyeKayit)
        UyeKaydet();
    else
        AlisverisBilgisi();
}

// The service's answer for an unknown number is no member: it leads to the registration page.
void TfrmPuvenixMain::MusteriKontrol()
{
    // An empty number only refocuses the field; nothing is asked of the service.
    if (edtPhone->text().isEmpty()) {
        edtPhone->setFocus();
        return;
    }
    const TPuvenixHesap hesap = ReadPuvenixHesap();
    const TPuvenixAnswer answer = CreateIService1Proxy()->AlisverisBilgi(edtPhone->text(), 0, hesap.Kadi, hesap.Sifre);
    if (!answer.Delivered()) {
        ShowMessageForm(answer.Error, mtError, true);
        return;
    }
    Puan = answer.Result.Number("puan");
    MusteriAdi = answer.Result.Text("ad") + QLatin1Char(' ') + answer.Result.Text("soyad");
    lblMusteriAdi->setText(MusteriAdi);
    edtMevcutPuan->setText(FormatFloatGeneral(Puan));
    // The number is carried to the registration page, so a non-member registers under the number
    // just looked up.
    edtPhoneSave->setText(edtPhone->text());
    if (answer.Result.Flag("uyeMi")) {
        pgMain->setCurrentWidget(tsAlisverisBilgisi);
        edtKullanilacakPuan->setFocus();
    } else {
        // The registration list opens with the lookup page's choice, and its change signal copies
        // that choice straight back.
        cbxIndirimOraniSave->setCurrentIndex(cbxIndirimOrani->currentIndex());
        pgMain->setCurrentWidget(tsUyeKayit);
        edtAdSave->setFocus();
    }
}

// A registration the service refuses is shown like a failed call: no SMS code is on its way.
void TfrmPuvenixMain::UyeKaydet()
{
    const TPuvenixHesap hesap = ReadPuvenixHesap();
    const TPuvenixAnswer answer
        = CreateIService1Proxy()->UyeKayit(hesap.Kadi, hesap.Sifre, edtPhoneSave->text(), edtAdSave->text(),
                                           edtSoyadSave->text(), chkAvantaj->isChecked(), 0, GetIndirimID());
    // Failure() gives non-empty text both for a refused registration and for a call that failed,
    // and either case stops here.
    if (const QString hata = answer.Failure(); !hata.isEmpty()) {
        ShowMessage(QStringLiteral("Üye Kaydı Sırasında Hata : ") + hata, this);
        return;
    }
    // The name comes from the typed fields, because this step has no answer that carries a name.
    MusteriAdi = edtAdSave->text() + QLatin1Char(' ') + edtSoyadSave->text();
    ShowInFront(this, pnlSms);
    edtSms->setFocus();
}

void TfrmPuvenixMain::ColorButton4Click()
{
    // The SMS Devam acts only on the registration page and only with a code typed; otherwise it
    // does nothing.
    if (edtSms->text().isEmpty() || pgMain->currentWidget() != tsUyeKayit)
        return;
    const TPuvenixHesap hesap = ReadPuvenixHesap();
    const TPuvenixAnswer answer = CreateIService1Proxy()->UyeKayitSmsOnay(
        hesap.Kadi, hesap.Sifre, edtPhoneSave->text(), edtAdSave->text(), edtSoyadSave->text(), chkAvantaj->isChecked(),
        edtSms->text(), 0, GetIndirimID(), PuvenixKayitYeriKasa);
    if (const QString hata = answer.Failure(); !hata.isEmpty()) {
        ShowMessage(QStringLiteral("Üye Kaydı Sırasında Hata : ") + hata, this);
        return;
    }
    // The number goes back to the lookup field, so edtPhone holds the member's number after mrUye,
    // just as after a lookup.
    edtPhone->setText(edtPhoneSave->text());
    done(mrUye);
}

// The points are not compared with the member's: the service decides when the purchase closes.
void TfrmPuvenixMain::AlisverisBilgisi()
{
    // Zero, negative or unreadable points close as an identified member without spending. For
    // example, "0" and "abc" both give mrUye.
    if (KullanilacakPuan() <= 0) {
        done(mrUye);
        return;
    }
    ShowInFront(this, pnlSmsSifre);
    edtSmsSifre->setFocus();
}

void TfrmPuvenixMain::btnSifreGonderClick()
{
    const TPuvenixHesap hesap = ReadPuvenixHesap();
    const TPuvenixAnswer answer = CreateIService1Proxy()->SifreGonder(hesap.Kadi, hesap.Sifre, edtPhone->text(), 0);
    // A failed send is shown but the panel stays open, so the cashier can resend or type a
    // password already received.
    if (const QString hata = answer.Failure(); !hata.isEmpty())
        ShowMessage(QStringLiteral("Şifre Gönderimi Sırasında Hata : ") + hata, this);
    edtSmsSifre->selectAll();
    edtSmsSifre->setFocus();
}

void TfrmPuvenixMain::btnSifreDevamClick()
{
    // Any non-empty password closes with mrPuan; its content is not checked here.
    if (!edtSmsSifre->text().isEmpty())
        done(mrPuan);
}

void TfrmPuvenixMain::resizeEvent(QResizeEvent* Event)
{
    QDialog::resizeEvent(Event);
    // Both panels are re-placed on every resize, whether they are shown or hidden.
    for (QWidget* panel : {static_cast<QWidget*>(pnlSms), static_cast<QWidget*>(pnlSmsSifre)})
        PlaceInFront(this, panel);
}

// The on-screen keyboard is there while a name is typed.
bool TfrmPuvenixMain::eventFilter(QObject* Watched, QEvent* Event)
{
    // Moving focus from one name field to the other delivers FocusOut first and then FocusIn, so
    // the keyboard hides and then shows again.
    if (Event->type() == QEvent::FocusIn)
        ShowKeyboard();
    else if (Event->type() == QEvent::FocusOut)
        AdvKeboard->hide();
    // Events are passed on and never consumed, so the fields still take focus.
    return QDialog::eventFilter(Watched, Event);
}

// The form grows to take the keyboard in full (as far as the screen allows), centred on it.
void TfrmPuvenixMain::ShowKeyboard()
{
    AdvKeboard->show();
    const QRect area = screen()->availableGeometry();
    // Each dimension takes the larger of the hint and the current size, capped at the screen. For
    // example, a 600×400 form with an 800×600 hint on a 1024×768 area becomes 800×600.
    const QSize need = sizeHint().expandedTo(size()).boundedTo(area.size());
    // The form is moved and centred on the available area only when its size actually changes.
    if (need != size())
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, need, area));
}
