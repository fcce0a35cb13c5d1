/*
 * The reservation dialog of one table. It shows a stored reservation or a blank one, saves it, or
 * marks it closed or cancelled. The constructor builds the fields, the buttons and the touch
 * keyboard, and loads the reservation when its ID is positive and can be read. On the first show,
 * a reservation that is not stored starts over through btnYeniClick, which takes its times from
 * the server. Saving checks the record with RezervasyonKontrol before writing. Each write runs
 * through Kaydet, which turns a database error into a notification and leaves the dialog open; a
 * write that succeeds accepts the dialog.
 */
#include "tables/forms/untRezervasyon.h"

#include "tables/model/Rezervasyon.h"

#include "core/data/untDbHelpers.h"
#include "core/data/untNotifier.h"
#include "core/dialogs/untError.h"
#include "core/dialogs/untShowMessage.h"
#include "core/widgets/untFormHelpers.h"
#include "core/widgets/untTouchKeyboard.h"
#include "core/widgets/untTouchStyle.h"
#include "platform/db/Database.h"

#include <QDateTimeEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A picker that shows minutes but no seconds, with a calendar popup for the date.
QDateTimeEdit* TarihSecici(const char* Name, QWidget* Parent)
{
    auto* edit = new QDateTimeEdit(Parent);
    edit->setObjectName(Name);
    edit->setDisplayFormat(QStringLiteral("dd.MM.yyyy HH:mm"));
    edit->setCalendarPopup(true);
    return edit;
}

QLineEdit* Alan(const char* Name, QWidget* Parent)
{
    auto* edit = new QLineEdit(Parent);
    edit->setObjectName(Name);
    return edit;
}

// The expanding policy lets the five buttons grow to fill the right-hand column instead of keeping
// their natural height.
QPushButton* Buton(const QString& Caption, const char* Name, TouchRole Role, QWidget* Parent)
{
    QPushButton* button = NewTouchButton(Caption, Role, Parent);
    button->setObjectName(Name);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return button;
}

}  // namespace

TfrmRezervasyon::TfrmRezervasyon(int ARezervasyonID, int AMasaID, int AMasaNo, const QString& AMasaAdi, QWidget* parent)
    : QDialog(parent)
    , fRezervasyonID(ARezervasyonID)
    , fMasaID(AMasaID)
    , fMasaNo(AMasaNo)
    , fMasaAdi(AMasaAdi)
{
    setObjectName("frmRezervasyon");
    setWindowTitle(QStringLiteral("Rezervasyon Kayıt"));
    edtRezervasyonMasaAdi = Alan("edtRezervasyonMasaAdi", this);
    edtRezervasyonMasaAdi->setReadOnly(true);
    edtRezervasyonMasaAdi->setFocusPolicy(Qt::NoFocus);
    edtRezervasyonBasTarih = TarihSecici("edtRezervasyonBasTarih", this);
    edtRezervasyonBitTarih = TarihSecici("edtRezervasyonBitTarih", this);
    edtRezervasyonMusteriAdi = Alan("edtRezervasyonMusteriAdi", this);
    edtRezervasyonTelefon = Alan("edtRezervasyonTelefon", this);
    edtRezervasyonAciklama = Alan("edtRezervasyonAciklama", this);
    TouchKeyboard1 = new TTouchKeyboard(this);
    btnYeni = Buton(QStringLiteral("YENİ REZERVASYON"), "btnYeni", TouchRole::Neutral, this);
    btnKaydet = Buton(QStringLiteral("REZERVASYONU KAYDET"), "btnKaydet", TouchRole::Ok, this);
    btnKapat = Buton(QStringLiteral("REZERVASYONU KAPAT"), "btnKapat", TouchRole::Warning, this);
    btnIptal = Buton(QStringLiteral("REZERVASYONU İPTAL ET"), "btnIptal", TouchRole::Warning, this);
    btnCikis = Buton(QStringLiteral("ÇIKIŞ"), "btnCikis", TouchRole::Cancel, this);

    auto* tarihler = new QHBoxLayout;
    tarihler->addWidget(edtRezervasyonBasTarih, 1);
    tarihler->addWidget(new QLabel(QStringLiteral("-"), this));
    tarihler->addWidget(edtRezervasyonBitTarih, 1);
    auto* alanlar = new QFormLayout;
    alanlar->addRow(QStringLiteral("Masa"), edtRezervasyonMasaAdi);
    alanlar->addRow(QStringLiteral("Tarih Aralığı"), tarihler);
    alanlar->addRow(QStringLiteral("Müşteri Adı"), edtRezervasyonMusteriAdi);
    alanlar->addRow(QStringLiteral("Telefon No"), edtRezervasyonTelefon);
    alanlar->addRow(QStringLiteral("Açıklama"), edtRezervasyonAciklama);
    auto* pnlButonlar = new QWidget(this);
    pnlButonlar->setObjectName("pnlButonlar");
    auto* butonlar = new QVBoxLayout(pnlButonlar);
    butonlar->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* b : {btnYeni, btnKaydet, btnKapat, btnIptal, btnCikis})
        butonlar->addWidget(b);
    auto* ust = new QHBoxLayout;
    ust->addLayout(alanlar, 1);
    ust->addWidget(pnlButonlar);
    auto* column = new QVBoxLayout(this);
    column->addLayout(ust, 1);
    column->addWidget(TouchKeyboard1);

    connect(btnYeni, &QPushButton::clicked, this, &TfrmRezervasyon::btnYeniClick);
    connect(btnKaydet, &QPushButton::clicked, this, &TfrmRezervasyon::btnKaydetClick);
    connect(btnKapat, &QPushButton::clicked, this, &TfrmRezervasyon::btnKapatClick);
    connect(btnIptal, &QPushButton::clicked, this, &TfrmRezervasyon::btnIptalClick);
    connect(btnCikis, &QPushButton::clicked, this, &QDialog::reject);
    TKeyPreview::EnterMovesFocus(this);
    resize(1000, 660);

    edtRezervasyonMasaAdi->setText(fMasaAdi);
    // An ID of 0 or less is never read. An ID that cannot be read is set to 0, so the form behaves
    // as if it held a new reservation.
    const std::optional<TRezervasyon> kayitli = fRezervasyonID > 0 ? ReadRezervasyon(fRezervasyonID) : std::nullopt;
    if (!kayitli)
        fRezervasyonID = 0;
    // Closing and cancelling need a stored reservation. DurumDegistir checks the same thing again
    // through fRezervasyonID, since btnYeniClick can clear the ID after load.
    btnKapat->setEnabled(kayitli.has_value());
    btnIptal->setEnabled(kayitli.has_value());
    if (kayitli) {
        edtRezervasyonAciklama->setText(kayitli->Aciklama);
        edtRezervasyonBasTarih->setDateTime(kayitli->BaslangicTarihi);
        edtRezervasyonBitTarih->setDateTime(kayitli->BitisTarihi);
        edtRezervasyonMusteriAdi->setText(kayitli->MusteriAdi);
        edtRezervasyonTelefon->setText(kayitli->Telefon);
    }
}

void TfrmRezervasyon::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only the first show sets the focus or starts a new reservation; later shows keep whatever
    // was entered.
    if (fGosterildi)
        return;
    fGosterildi = true;
    if (fRezervasyonID > 0)
        edtRezervasyonBasTarih->setFocus();
    else
        btnYeniClick();
}

void TfrmRezervasyon::btnYeniClick()
{
    edtRezervasyonMasaAdi->setText(fMasaAdi);
    // Clearing the ID makes the next save a new record, even after an existing reservation was
    // loaded. The close and cancel buttons are disabled below to match.
    fRezervasyonID = 0;
    edtRezervasyonAciklama->clear();
    edtRezervasyonMusteriAdi->clear();
    edtRezervasyonTelefon->clear();
    // Both at the same whole minute, as the pickers show it: a reservation is not stored
    // until its end is moved past its start.
    QDateTime simdi = GetServerDate();
    // Seconds and milliseconds are dropped; for example, 14:37:52.410 becomes 14:37:00.
    simdi.setTime(QTime(simdi.time().hour(), simdi.time().minute()));
    edtRezervasyonBasTarih->setDateTime(simdi);
    edtRezervasyonBitTarih->setDateTime(simdi);
    edtRezervasyonBasTarih->setFocus();
    btnKapat->setEnabled(false);
    btnIptal->setEnabled(false);
}

void TfrmRezervasyon::btnKaydetClick()
{
    TRezervasyon rezervasyon;
    rezervasyon.ID = fRezervasyonID;
    rezervasyon.MasaID = fMasaID;
    rezervasyon.MasaNo = fMasaNo;
    rezervasyon.MasaAdi = edtRezervasyonMasaAdi->text();
    rezervasyon.BaslangicTarihi = edtRezervasyonBasTarih->dateTime();
    rezervasyon.BitisTarihi = edtRezervasyonBitTarih->dateTime();
    rezervasyon.MusteriAdi = edtRezervasyonMusteriAdi->text();
    rezervasyon.Telefon = edtRezervasyonTelefon->text();
    rezervasyon.Aciklama = edtRezervasyonAciklama->text();
    // SaveRezervasyon runs only when the check passes, and any error it returns replaces hata.
    // When Kaydet catches a database error, NotifyError has already reported it and the dialog
    // stays open with nothing changed.
    std::optional<TRezervasyonHatasi> hata = RezervasyonKontrol(rezervasyon);
    if (!hata && !Kaydet([&] { hata = SaveRezervasyon(rezervasyon); }))
        return;
    if (!hata) {
        accept();
        return;
    }
    // Check and save errors both land here. A missing customer name sends focus to the name field;
    // any other error sends it to the start date.
    ShowMessage(RezervasyonHataMesaji(*hata), this);
    if (*hata == TRezervasyonHatasi::MusteriAdiYok)
        edtRezervasyonMusteriAdi->setFocus();
    else
        edtRezervasyonBasTarih->setFocus();
}

void TfrmRezervasyon::btnKapatClick()
{
    DurumDegistir(QStringLiteral("Rezervasyonu Kapatmak İstiyor musunuz?"), TRezervasyonDurumu::Kapali);
}

void TfrmRezervasyon::btnIptalClick()
{
    DurumDegistir(QStringLiteral("Rezervasyonu İptal Etmek İstiyor musunuz?"), TRezervasyonDurumu::Iptal);
}

void TfrmRezervasyon::DurumDegistir(const QString& Soru, TRezervasyonDurumu Durum)
{
    // Nothing happens without a stored reservation or without a yes answer.
    if (fRezervasyonID <= 0 || !ConfirmYesNo(this, Soru))
        return;
    const int id = fRezervasyonID;
    // The ID and state are captured by value, so the work does not read the form's fields. The
    // dialog is accepted only when the state change did not throw.
    if (Kaydet([id, Durum] { SetRezervasyonDurumu(id, Durum); }))
        accept();
}

// Runs the work and reports whether it finished. Only db::EDatabaseError is caught, reported
// through NotifyError and turned into false; any other exception reaches the caller.
bool TfrmRezervasyon::Kaydet(const std::function<void()>& Work)
{
    try {
        Work();
        return true;
    } catch (const db::EDatabaseError& e) {
        NotifyError(e.message());
        return false;
    }
}
