/*
 * Builds the two-bill move window: a source panel, a middle column of buttons and a target panel,
 * with each panel made by AktarimPaneli. The TAdisyonAktarimi it owns carries out the moves, and
 * after one Yenile refills both lists and totals from its source and target receipts. A timer
 * keeps raising the window but skips its turn while Bildir has a message open. Because the
 * constructor is protected, a derived window makes it, adds buttons through Butonlar and reports
 * store results through Bildir.
 */
#include "tables/forms/AktarimPenceresi.h"

#include "tables/forms/AdisyonListesi.h"
#include "tables/model/AdisyonAktarimi.h"

#include "core/dialogs/untShowMessage.h"
#include "core/widgets/untFormHelpers.h"
#include "core/widgets/untTouchStyle.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

// The widgets go back through the reference parameters so that the caller can keep them as
// members; every one is parented to Parent.
QVBoxLayout* AktarimPaneli(QLabel*& Baslik, AdisyonListesi*& Liste, QLineEdit*& Toplam, const QString& Name,
                           QWidget* Parent)
{
    Baslik = new QLabel(Parent);
    Baslik->setObjectName("lbl" + Name + "Info");
    Baslik->setAlignment(Qt::AlignCenter);
    Liste = new AdisyonListesi(Parent);
    Liste->setObjectName("lst" + Name);
    Toplam = new QLineEdit(Parent);
    Toplam->setObjectName("edt" + Name + "Toplam");
    Toplam->setReadOnly(true);
    Toplam->setAlignment(Qt::AlignRight);
    auto* column = new QVBoxLayout;
    column->addWidget(Baslik);
    // Only the list stretches, so the caption and the total keep their height.
    column->addWidget(Liste, 1);
    column->addWidget(Toplam);
    return column;
}

AktarimPenceresi::AktarimPenceresi(std::unique_ptr<TAdisyonAktarimi> Aktarim, const QString& Baslik,
                                   const QString& HedefBaslik, int OneGetirMs, QWidget* parent)
    : QDialog(parent)
    , fAktarim(std::move(Aktarim))
{
    setWindowTitle(Baslik);
    auto* row = new QHBoxLayout(this);
    // Stretch 1 on both panels splits the spare width evenly between them, while the button column
    // keeps its own width.
    row->addLayout(AktarimPaneli(lblKaynakInfo, lstKaynak, edtKaynakToplam, "Kaynak", this), 1);
    fButonlar = new QVBoxLayout;
    btnRight = NewTouchButton(QStringLiteral(">"), TouchRole::Neutral, this);
    btnRight->setObjectName("btnRight");
    btnAllRight = NewTouchButton(QStringLiteral(">>"), TouchRole::Neutral, this);
    btnAllRight->setObjectName("btnAllRight");
    btnOk = NewTouchButton(QStringLiteral("TAMAM"), TouchRole::Ok, this);
    btnOk->setObjectName("btnOk");
    btnClose = NewTouchButton(QStringLiteral("KAPAT"), TouchRole::Cancel, this);
    btnClose->setObjectName("btnClose");
    // From top to bottom the buttons are >, >>, KAPAT and TAMAM; each expands, and TAMAM takes a
    // double share of the height.
    for (QPushButton* b : {btnRight, btnAllRight, btnClose, btnOk}) {
        b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        fButonlar->addWidget(b, b == btnOk ? 2 : 1);
    }
    row->addLayout(fButonlar);
    row->addLayout(AktarimPaneli(lblHedefInfo, lstHedef, edtHedefToplam, "Hedef", this), 1);
    // The source caption is the table name of the source bill.
    lblKaynakInfo->setText(fAktarim->KaynakAdisyon().Masa().MasaAdi());
    lblHedefInfo->setText(HedefBaslik);
    connect(btnRight, &QPushButton::clicked, this, &AktarimPenceresi::btnRightClick);
    connect(btnAllRight, &QPushButton::clicked, this, &AktarimPenceresi::btnAllRightClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    resize(1000, 700);
    tmrBringToFront = new QTimer(this);
    tmrBringToFront->setInterval(OneGetirMs);
    // fMesajAcik is true only while Bildir's message is shown, so the window is not raised over
    // its own message.
    connect(tmrBringToFront, &QTimer::timeout, this, [this] {
        if (!fMesajAcik)
            BringToFront(*this);
    });
    tmrBringToFront->start();
}

AktarimPenceresi::~AktarimPenceresi() = default;

void AktarimPenceresi::Yenile()
{
    lstKaynak->Doldur(fAktarim->KaynakFis());
    lstHedef->Doldur(fAktarim->HedefFis());
    // Each total is the receipt's AraToplam shown with 2 decimals.
    edtKaynakToplam->setText(fAktarim->KaynakFis().AraToplam().display(2));
    edtHedefToplam->setText(fAktarim->HedefFis().AraToplam().display(2));
}

void AktarimPenceresi::btnRightClick()
{
    const int row = lstKaynak->currentRow();
    // No selection (row -1) or a row that is not a TSatisRow gives nullptr, and nothing moves.
    auto* line = dynamic_cast<TSatisRow*>(lstKaynak->Row(row));
    // When Sag returns false nothing changed, so the lists are not rebuilt.
    if (!line || !fAktarim->Sag(line))
        return;
    Yenile();
    // The same index is selected again if it still exists: if the source shrank from 5 items to 4,
    // row 4 is gone and nothing is selected.
    if (row < lstKaynak->count()) {
        lstKaynak->setCurrentRow(row);
        lstKaynak->scrollToItem(lstKaynak->item(row));
    }
    lstKaynak->setFocus();
}

void AktarimPenceresi::btnAllRightClick()
{
    // Unlike ">", the lists are refilled whatever TumunuSag did.
    fAktarim->TumunuSag();
    Yenile();
}

void AktarimPenceresi::Bildir(const TAktarimKaydi& Kayit)
{
    // An empty message shows nothing; the flag is set around the modal message so that the timer
    // does not raise the window meanwhile.
    if (!Kayit.Mesaj.isEmpty()) {
        fMesajAcik = true;
        ShowMessage(Kayit.Mesaj, this);
        fMesajAcik = false;
    }
    // Only a Degisti result rebuilds the lists.
    if (Kayit.Sonuc == TAktarimSonucu::Degisti)
        Yenile();
}
