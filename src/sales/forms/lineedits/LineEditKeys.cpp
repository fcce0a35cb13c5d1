#include "sales/forms/lineedits/LineEditKeys.h"

#include "ui_untMain.h"

#include "sales/forms/keypad/KeypadPanel.h"
#include "sales/forms/widgets/WrapButton.h"

#include "sales/forms/lineedits/OzellikListDelegate.h"
#include "sales/forms/untMain.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

QPushButton* NewKey(const char* Name, const QString& Caption, QWidget* Parent)
{
    auto* key = new QPushButton(Caption, Parent);
    key->setObjectName(QString::fromLatin1(Name));
    key->setFocusPolicy(Qt::NoFocus);
    key->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return key;
}

// A key whose caption wraps at word boundaries within the width its row gives it.
QPushButton* NewWrapKey(const char* Name, const QString& Caption, QWidget* Parent)
{
    auto* key = new WrapButton(Caption, Parent);
    key->setObjectName(QString::fromLatin1(Name));
    key->setFocusPolicy(Qt::NoFocus);
    return key;
}

// A key of a panel's key row: as wide as the row gives, as high as the skin says.
QPushButton* NewPanelKey(const char* Name, const QString& Caption, QWidget* Parent)
{
    QPushButton* key = NewKey(Name, Caption, Parent);
    key->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return key;
}

}  // namespace

LineEditKeys::LineEditKeys(TfrmMain& Form)
    : QObject(&Form)
{
    setObjectName(QStringLiteral("LineEditKeys"));
    CreateKeypadKeys(Form);
    CreateAdisyonKeys(Form);
    CreatePopupKeys(Form);
    CreateAciklamaPanel(Form);
    CreateOzellikKeys(Form);
}

// A column of keys between the keypad and the command keys.
void LineEditKeys::CreateKeypadKeys(TfrmMain& Form)
{
    auto* panel = new QFrame(Form.ui->pnlButtons);
    panel->setObjectName(QStringLiteral("pnlIndirim"));
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(Form.Keypad().Grid()->spacing());
    btnIndYuzde = NewKey("btnIndYuzde", QStringLiteral("-%"), panel);
    btnIndTutar = NewKey("btnIndTutar", QStringLiteral("-TL"), panel);
    btnArttirimYuzde = NewKey("btnArttirimYuzde", QStringLiteral("+ %"), panel);
    btnArttirimTutar = NewKey("btnArttirimTutar", QStringLiteral("+ TL"), panel);
    btnAraToplam = NewKey("btnAraToplam", QStringLiteral("TOPLAM"), panel);
    btnYuvarlama = NewKey("btnYuvarlama", QStringLiteral("YUVARLA"), panel);
    btnFisNotu = NewKey("btnFisNotu", QStringLiteral("FİŞ NOTU"), panel);
    int tag = 0;
    for (QPushButton* key : {btnIndYuzde, btnIndTutar, btnArttirimYuzde, btnArttirimTutar}) {
        key->setProperty("tag", tag);
        grid->addWidget(key, tag / 2, tag % 2);
        ++tag;
    }
    grid->addWidget(btnAraToplam, 2, 0, 1, 2);
    grid->addWidget(btnYuvarlama, 3, 0, 1, 2);
    grid->addWidget(btnFisNotu, 4, 0, 1, 2);
    Form.ui->layButtons->insertWidget(1, panel, 2);
}

void LineEditKeys::CreateAdisyonKeys(TfrmMain& Form)
{
    // The bill's key row shares a small screen's width with the table's name: captions wrap.
    btnAdisyonAraToplam = NewWrapKey("btnAdisyonAraToplam", QStringLiteral("ARA TOPLAM"), Form.ui->pnlAdisyon);
    btnAdisyonFisNotu = NewWrapKey("btnAdisyonFisNotu", QStringLiteral("NOT"), Form.ui->pnlAdisyon);
    for (QPushButton* key : {btnAdisyonAraToplam, btnAdisyonFisNotu})
        Form.ui->layAdisyon->addWidget(key);
}

void LineEditKeys::CreatePopupKeys(TfrmMain& Form)
{
    QWidget* popup = Form.ui->pnlPopup;
    btnSatirIptal = NewKey("btnSatirIptal", QStringLiteral("Ürün İptal"), popup);
    btnFiyatDegistir = NewKey("btnFiyatDegistir", QStringLiteral("Fiyat Değ"), popup);
    btnTutarDegistir = NewKey("btnTutarDegistir", QStringLiteral("Tutar Değ"), popup);
    btnUrunNotu = NewKey("btnUrunNotu", QStringLiteral("Ürün Notu"), popup);
    // The close key stays last, under the keys added here, beside the quantity-change key;
    // while a setting hides that key, the close key takes the whole row. The pop-up keeps six
    // rows so that it fits beside the list of a 1024x768 screen.
    QGridLayout* grid = Form.ui->layPopup;
    const int row = grid->rowCount() - 1;
    grid->removeWidget(Form.ui->btnMiktarDegistir);
    grid->removeWidget(Form.ui->btnPopupClose);
    grid->addWidget(btnSatirIptal, row, 0);
    grid->addWidget(btnUrunNotu, row, 1);
    grid->addWidget(btnFiyatDegistir, row + 1, 0);
    grid->addWidget(btnTutarDegistir, row + 1, 1);
    auto* last = new QHBoxLayout;
    last->addWidget(Form.ui->btnMiktarDegistir);
    last->addWidget(Form.ui->btnPopupClose);
    grid->addLayout(last, row + 2, 0, 1, 2);
}

void LineEditKeys::CreateAciklamaPanel(TfrmMain& Form)
{
    QWidget* panel = Form.ui->pnlAciklama;
    auto* layout = new QVBoxLayout(panel);
    lblAciklama = new QLabel(panel);
    lblAciklama->setObjectName(QStringLiteral("lblAciklama"));
    lstAciklama = new QListWidget(panel);
    lstAciklama->setObjectName(QStringLiteral("lstAciklama"));
    lstAciklama->setFocusPolicy(Qt::NoFocus);
    edtAciklama = new QLineEdit(panel);
    edtAciklama->setObjectName(QStringLiteral("edtAciklama"));
    btnAciklamaOk = NewPanelKey("btnAciklamaOk", QStringLiteral("TAMAM"), panel);
    btnAciklamaVazgec = NewPanelKey("btnAciklamaVazgec", QStringLiteral("VAZGEÇ"), panel);
    auto* keys = new QHBoxLayout;
    keys->addWidget(btnAciklamaOk);
    keys->addWidget(btnAciklamaVazgec);
    layout->addWidget(lblAciklama);
    layout->addWidget(lstAciklama, 1);
    layout->addWidget(edtAciklama);
    layout->addLayout(keys);
    edtAciklama->installEventFilter(this);
    lstAciklama->viewport()->installEventFilter(this);
}

bool LineEditKeys::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::MouseButtonDblClick) {
        if (Watched == edtAciklama)
            emit edtAciklamaDoubleClicked();
        else if (Watched == lstAciklama->viewport())
            emit lstAciklamaDoubleClicked();
    }
    return QObject::eventFilter(Watched, Event);
}

void LineEditKeys::CreateOzellikKeys(TfrmMain& Form)
{
    QWidget* panel = Form.ui->pnlOzellik;
    lblOzellikBaslik = new QLabel(panel);
    lblOzellikBaslik->setObjectName(QStringLiteral("lblOzellikBaslik"));
    btnOzellikOk = NewPanelKey("btnOzellikOk", QStringLiteral("TAMAM"), panel);
    btnOzellikClose = NewPanelKey("btnOzellikClose", QStringLiteral("KAPAT"), panel);
    auto* keys = new QHBoxLayout;
    keys->addWidget(btnOzellikOk);
    keys->addWidget(btnOzellikClose);
    Form.ui->layOzellik->insertWidget(0, lblOzellikBaslik);
    Form.ui->layOzellik->addLayout(keys);
    // Each option's price stays in view at the right edge; a long option is cut short instead.
    QListWidget* list = Form.ui->lstOzellik;
    list->setItemDelegate(new OzellikListDelegate(list));
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setTextElideMode(Qt::ElideRight);
}
