/*
 * Runs the quick customer card. The fields are filled from the customer whose id is in the hidden
 * edtID, and every move (search, code lookup, prior, last, save, delete) works by setting that id
 * and calling FindRecord. A change to edtID's text is what loads a card, through LoadCari, so
 * clearing it first forces the same customer to be read again. Buttons, function keys and the two
 * field signals all run through RunGuarded. Saving accepts the dialog, and HizliCariKodu reads the
 * code whenever edtID is not empty at close.
 */
#include "tables/forms/untHizliCariTanim.h"

#include "tables/forms/CariAlanlari.h"
#include "tables/forms/EkranaSigdir.h"

#include "sales/model/session/SaleSession.h"

#include "core/data/untIniSettings.h"
#include "core/data/untKasiyer.h"
#include "core/data/untYetki.h"
#include "core/dialogs/GuardedHandler.h"
#include "core/dialogs/untError.h"
#include "core/dialogs/untMessage.h"
#include "core/dialogs/untYetkiliPassword.h"
#include "core/lists/untlstCariDokunmatik.h"
#include "core/widgets/untFormHelpers.h"
#include "core/widgets/untTouchKeyboard.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

TfrmHizliCariTanim::TfrmHizliCariTanim(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmHizliCariTanim"));
    setWindowTitle(QStringLiteral("Hızlı Müşteri Tanım Ekranı"));
    auto* column = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    pgMain = new QTabWidget(this);
    pgMain->setObjectName(QStringLiteral("pgMain"));
    pgMain->addTab(BuildFields(), QStringLiteral("MÜŞTERİ TANIMI"));
    top->addWidget(pgMain, 1);
    top->addWidget(BuildButtons());
    column->addLayout(top, 1);
    TouchKeyboard1 = new TTouchKeyboard(this);
    TouchKeyboard1->setObjectName(QStringLiteral("TouchKeyboard1"));
    column->addWidget(TouchKeyboard1);
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    // One second after it starts, the timer stops itself and brings the card to the front, so this
    // happens only once.
    connect(Timer1, &QTimer::timeout, this, [this] {
        Timer1->stop();
        BringToFront(*this);
    });
    Timer1->start();
    // What the card's handlers raise is shown, and the card stays with what was typed.
    connect(edtID, &QLineEdit::textChanged, this, [this] { RunGuarded([this] { LoadCari(); }); });
    // A typed code is looked up when its editing ends, not on each key.
    connect(edtCariKodu, &QLineEdit::editingFinished, this, [this] { RunGuarded([this] { edtCariKoduExit(); }); });
    // A form id of 0 means the form's record could not be read; showEvent warns about it at the
    // first showing.
    fFormID = ReadFormID(QStringLiteral("frmCariTanim"));
    fVarsayilan = ReadYeniCariVarsayilan();
}

QWidget* TfrmHizliCariTanim::BuildFields()
{
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    edtCariKodu = NewCariEdit(page, "edtCariKodu", 20);
    edtCariAdi = NewCariEdit(page, "edtCariAdi", 50);
    edtVergiDairesi = NewCariEdit(page, "edtVergiDairesi", 20);
    edtVergiNo = NewCariEdit(page, "edtVergiNo", 15);
    edtEMail = NewCariEdit(page, "edtEMail");
    edtBakiye = NewCariEdit(page, "edtBakiye");
    edtBakiye->setReadOnly(true);
    edtBakiye->setAlignment(Qt::AlignRight);
    edtBakiye->setFocusPolicy(Qt::NoFocus);
    edtCariAdres = NewAdresEdit(page);
    edtCariIlce = NewCariEdit(page, "edtCariIlce", 20);
    edtCariIl = NewCariEdit(page, "edtCariIl", 20);
    edtCariTelefon = NewTelefonEdit(page);
    // These two hold the customer's id and the address id; they are hidden and are set only from
    // code.
    edtID = NewCariEdit(page, "edtID");
    edtCariAdresID = NewCariEdit(page, "edtCariAdresID");
    edtID->hide();
    edtCariAdresID->hide();
    // Label, field, and where a row has two fields, the second one's label and field.
    const struct {
        const char* etiket;
        QWidget* sol;
        const char* sagEtiket;
        QWidget* sag;
    } satirlar[] = {
        {"Cari Kodu", edtCariKodu, "Bakiye", edtBakiye},    {"Cari Adı", edtCariAdi, nullptr, nullptr},
        {"Vergi D. / No", edtVergiDairesi, "", edtVergiNo}, {"E-Posta Adresi", edtEMail, nullptr, nullptr},
        {"Cari Adresi", edtCariAdres, nullptr, nullptr},    {"İlçe / İl", edtCariIlce, "", edtCariIl},
        {"Telefon No", edtCariTelefon, nullptr, nullptr},
    };
    int row = 0;
    for (const auto& s : satirlar) {
        grid->addWidget(new QLabel(QString::fromUtf8(s.etiket), page), row, 0);
        // A row without a second field lets its field span columns 1 to 3. A row with one keeps
        // the first field in column 1 and puts the second label and field in columns 2 and 3; an
        // empty second label, as for "Vergi D. / No", still fills its cell with a blank label.
        grid->addWidget(s.sol, row, 1, 1, s.sag ? 1 : 3);
        if (s.sag) {
            grid->addWidget(new QLabel(QString::fromUtf8(s.sagEtiket), page), row, 2);
            grid->addWidget(s.sag, row, 3);
        }
        ++row;
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    // Stretching the row after the last one keeps the field rows packed at the top.
    grid->setRowStretch(row, 1);
    return page;
}

// Two columns of keys, so that the card and its keyboard fit a 1024x768 screen.
QWidget* TfrmHizliCariTanim::BuildButtons()
{
    auto* panel = new QWidget(this);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    int index = 0;
    // key places each button by a running index: 0 and 1 go to row 0, 2 and 3 to row 1, and so on,
    // so the six keys fill rows 0 to 2.
    const auto key = [&](const char* Name, const QString& Caption, void (TfrmHizliCariTanim::*Click)()) {
        auto* button = new QPushButton(Caption, panel);
        button->setObjectName(QString::fromLatin1(Name));
        button->setFocusPolicy(Qt::NoFocus);
        button->setMinimumSize(140, 70);
        grid->addWidget(button, index / 2, index % 2);
        ++index;
        connect(button, &QPushButton::clicked, this,
                [this, Click] { RunGuarded([this, Click] { (this->*Click)(); }); });
        return button;
    };
    btnNew = key("btnNew", QStringLiteral("YENİ\r\n[F2]"), &TfrmHizliCariTanim::btnNewClick);
    btnSave = key("btnSave", QStringLiteral("KAYDET\r\nSEÇ\r\n[F3]"), &TfrmHizliCariTanim::btnSaveClick);
    btnDelete = key("btnDelete", QStringLiteral("KAYIT SİL\r\n[F4]"), &TfrmHizliCariTanim::btnDeleteClick);
    btnSearch = key("btnSearch", QStringLiteral("KAYIT ARA\r\n[F10]"), &TfrmHizliCariTanim::btnSearchClick);
    btnPrior = key("btnPrior", QStringLiteral("ÖNCEKİ KAYIT\r\n[F8]"), &TfrmHizliCariTanim::btnPriorClick);
    btnLast = key("btnLast", QStringLiteral("SON KAYIT\r\n[F9]"), &TfrmHizliCariTanim::btnLastClick);
    grid->setRowStretch(3, 1);
    // Moving the index to 8 puts KAPAT at row 4, column 0, below the stretched row 3, so it sits
    // apart at the bottom.
    index = 8;
    btnCancel = key("btnCancel", QStringLiteral("KAPAT"), &QDialog::reject);
    btnSave->setProperty("role", QStringLiteral("ok"));
    btnCancel->setProperty("role", QStringLiteral("cancel"));
    btnDelete->setProperty("role", QStringLiteral("warning"));
    return panel;
}

void TfrmHizliCariTanim::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Every showing fits the card to the screen with 1000x740 and focuses the name. The warnings
    // below come only at the first showing.
    EkranaSigdir(*this, QSize(1000, 740));
    edtCariAdi->setFocus();
    if (fUyarilarGosterildi)
        return;
    fUyarilarGosterildi = true;
    if (fFormID == 0)
        ShowMessageForm(QStringLiteral("FORM BİLGİSİ ALINAMADI"), mtWarning, true);
    for (const QString& uyari : fVarsayilan.Uyarilar)
        ShowMessageForm(uyari, mtWarning, true);
}

void TfrmHizliCariTanim::keyPressEvent(QKeyEvent* event)
{
    // F3 and F4 act only without modifiers; the other keys act whatever modifiers are held. Enter
    // and Return only move focus and go no further.
    const bool plain = event->modifiers() == Qt::NoModifier;
    switch (event->key()) {
    case Qt::Key_Escape: reject(); return;
    case Qt::Key_F2: btnNew->click(); return;
    case Qt::Key_F3:
        if (plain)
            btnSave->click();
        return;
    case Qt::Key_F4:
        if (plain)
            btnDelete->click();
        return;
    case Qt::Key_F8: btnPrior->click(); return;
    case Qt::Key_F9: btnLast->click(); return;
    case Qt::Key_F10: btnSearch->click(); return;
    case Qt::Key_Return:
    case Qt::Key_Enter: focusNextChild(); return;
    default: QDialog::keyPressEvent(event);
    }
}

void TfrmHizliCariTanim::LoadCari()
{
    // Runs on every change to edtID. An empty id, as after ClearFields, loads nothing, and an id
    // with no card leaves the fields as they were.
    if (edtID->text().isEmpty())
        return;
    const std::optional<TCariKart> kart = ReadCariKart(edtID->text().toInt());
    if (!kart)
        return;
    edtCariKodu->setText(kart->CariKodu);
    // fOncekiKod keeps the code as loaded and is passed to SaveCariKart along with the edited
    // card.
    fOncekiKod = kart->CariKodu;
    edtCariAdi->setText(kart->CariAdi);
    edtVergiDairesi->setText(kart->VergiDairesi);
    edtVergiNo->setText(kart->VergiNo);
    edtBakiye->setText(kart->Bakiye.display(2));
    edtEMail->setText(kart->EMail);
    edtCariAdresID->setText(kart->AdresID);
    edtCariAdres->setPlainText(kart->Adres);
    edtCariIl->setText(kart->Il);
    edtCariIlce->setText(kart->Ilce);
    edtCariTelefon->setText(kart->Telefon);
}

void TfrmHizliCariTanim::edtCariKoduExit()
{
    // Only a code the user changed is looked up. Clearing the modified flag keeps a second
    // editingFinished, as when focus leaves after Enter, from looking it up again. An unknown code
    // leaves the card as it is.
    if (!edtCariKodu->isModified() || edtCariKodu->text().isEmpty())
        return;
    edtCariKodu->setModified(false);
    const int id = FindCariIDByKodu(edtCariKodu->text());
    if (id == 0)
        return;
    // Setting the id loads the card through LoadCari; FindRecord(0) then reads it again and puts
    // the record count in the title.
    edtID->setText(QString::number(id));
    FindRecord(0);
}

void TfrmHizliCariTanim::FindRecord(int Kind)
{
    // Kind indexes this table, so it must be 0 to 4. The letter goes to FindCariKaydi with the
    // current id; for example btnPriorClick passes 2 and so 'P'.
    static const QChar yonler[] = {u'C', u'F', u'P', u'N', u'L'};
    const TCariKonumu konum = FindCariKaydi(edtID->text().toInt(), yonler[Kind]);
    setWindowTitle(QStringLiteral("Hızlı Cari Açma Ekranı [ Kayıt Sayısı : %1 ]").arg(konum.RecordCount));
    if (konum.ID > 0) {
        // Clearing before setting makes textChanged fire even when the found id equals the shown
        // one, so the card is read again.
        edtID->clear();
        edtID->setText(QString::number(konum.ID));
    } else {
        // When no record is found, the card is emptied.
        ClearFields();
    }
}

void TfrmHizliCariTanim::ClearFields()
{
    fOncekiKod.clear();
    // Clearing edtID also runs LoadCari, which returns at once on the empty id.
    for (QLineEdit* edit : {edtID, edtCariKodu, edtCariAdi, edtCariAdresID, edtVergiDairesi, edtVergiNo, edtEMail,
                            edtCariIl, edtCariIlce, edtCariTelefon})
        edit->clear();
    edtCariAdres->clear();
    edtBakiye->setText(QStringLiteral("0"));
    pgMain->setCurrentIndex(0);
    edtCariAdi->setFocus();
}

void TfrmHizliCariTanim::btnNewClick() { ClearFields(); }

// An empty ID in the result marks a new customer for btnSaveClick and SaveCariKart.
TCariKart TfrmHizliCariTanim::Kart() const
{
    TCariKart kart;
    kart.ID = edtID->text();
    kart.CariKodu = edtCariKodu->text();
    kart.CariAdi = edtCariAdi->text();
    kart.VergiDairesi = edtVergiDairesi->text();
    kart.VergiNo = edtVergiNo->text();
    kart.EMail = edtEMail->text();
    kart.AdresID = edtCariAdresID->text();
    kart.Adres = edtCariAdres->toPlainText();
    kart.Il = edtCariIl->text();
    kart.Ilce = edtCariIlce->text();
    kart.Telefon = edtCariTelefon->text();
    return kart;
}

bool TfrmHizliCariTanim::UpdatePermitted()
{
    // A new customer (empty id) can always be saved. Changing an existing one needs the
    // UPDATEYETKI setting or an accepted authorised-password dialog.
    if (edtID->text().isEmpty() || UserSettingPermission(QStringLiteral("UPDATEYETKI")))
        return true;
    TfrmYetkiliPassword password(QStringLiteral("UPDATEYETKI"), this);
    return password.exec() == QDialog::Accepted;
}

void TfrmHizliCariTanim::btnSaveClick()
{
    if (!UpdatePermitted()) {
        ShowMessageForm(QStringLiteral("Belge Düzenleme Yetkiniz Yok.!"), mtWarning, true);
        return;
    }
    TCariKart kart = Kart();
    const bool yeni = kart.ID.isEmpty();
    const TCariKaydi kayit
        = SaveCariKart(kart, fVarsayilan, fFormID, fOncekiKod, ReadDBSetting(QStringLiteral("OTOMATIKKOD")) == "1",
                       AktifUser ? AktifUser->UserID() : 0);
    // The code held in kart after the call is shown whether or not the save worked.
    edtCariKodu->setText(kart.CariKodu);
    // An ID of 0 means the save failed. An empty Hata shows nothing; otherwise Uyari chooses a
    // warning over an error. Either way the card stays open with what was typed.
    if (kayit.ID == 0) {
        if (!kayit.Hata.isEmpty())
            ShowMessageForm(kayit.Hata, kayit.Uyari ? mtWarning : mtError, true);
        return;
    }
    // A new customer gets its id, which loads it through LoadCari. FindRecord(0) then refreshes it
    // and the count, and accept closes the card for the caller to read.
    if (yeni)
        edtID->setText(QString::number(kayit.ID));
    FindRecord(0);
    accept();
}

void TfrmHizliCariTanim::btnDeleteClick()
{
    if (edtID->text().isEmpty()) {
        ShowMessageForm(QStringLiteral("Silmek İstediğiniz Kaydı Çağırınız.!"), mtError, true);
        return;
    }
    if (!ConfirmYesNo(this, QStringLiteral("Kaydı Silmek İstiyor musunuz?")))
        return;
    QString hata;
    // A failed delete with an empty hata shows nothing and keeps the card as it is.
    if (!DeleteCari(edtID->text().toInt(), fFormID, edtCariKodu->text(), hata)) {
        if (!hata.isEmpty())
            ShowMessageForm(hata, mtError, true);
        return;
    }
    // With the id cleared, FindRecord(4) asks for the last customer from id 0 and empties the card
    // when none is left.
    edtID->clear();
    FindRecord(4);
}

void TfrmHizliCariTanim::btnSearchClick()
{
    TfrmlstCariDokunmatik list(false, QString(), QString(), QString(), this);
    // A cancelled list, or one with no chosen rows, changes nothing; otherwise the ID of the first
    // chosen row is loaded.
    if (list.exec() != QDialog::Accepted || list.SubListCount() == 0)
        return;
    edtID->setText(list.SubListField(0, QStringLiteral("ID")).asString());
    FindRecord(0);
}

QString HizliCariKodu(TSaleSession& Session)
{
    TfrmHizliCariTanim kart(Session.Screen().Form());
    kart.exec();
    // The code is returned whenever edtID is set at close, so a customer only found and then
    // closed with KAPAT or Escape is returned like a saved one.
    return kart.edtID->text().isEmpty() ? QString() : kart.edtCariKodu->text();
}
