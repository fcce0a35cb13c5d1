/*
 * Builds the bill information dialog in code and keeps its list in step with a TAdisyonBilgi that
 * owns the bill's receipt. Each tree item carries a pointer to its receipt row in column 0's user
 * data, and Row reads it back. On a click, TiklaIsaret or BaslikIsaret decides whether a line may
 * take the mark. Saving collects the checked sales lines and hands them to ServisEdildi.
 * fDialogAcik pauses the bring-to-front timer while the dialog's own prompts are up.
 */
#include "tables/forms/untAdisyonBilgi.h"

#include "tables/forms/KartListesi.h"
#include "tables/model/AdisyonBilgi.h"

#include "core/data/untAdisyon.h"
#include "core/data/untNotifier.h"
#include "core/dialogs/untKasiyerYetki.h"
#include "core/widgets/untFormHelpers.h"
#include "core/widgets/untTouchStyle.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Interval of the bring-to-front timer, in milliseconds.
constexpr int OneGetirmeMs = 1000;

// Voided lines red, complimentary ones bold orange, options bold italic teal.
void BilgiBoya(QTreeWidgetItem* Item, const TRow* Row, const QFont& Font)
{
    // The defaults are copies of the list's font and black, and a plain sales line keeps both.
    QFont font = Font;
    QColor renk = Qt::black;
    // Any row that is not a sales line is drawn as an option row.
    if (const auto* line = dynamic_cast<const TSatisRow*>(Row)) {
        if (line->IsIptal()) {
            renk = TillRengi(0x0000FF);
        } else if (line->IsIkram()) {
            renk = TillRengi(0x0080FF);
            font.setBold(true);
        }
    } else {
        renk = TillRengi(0x808000);
        font.setBold(true);
        font.setItalic(true);
        // Option text is four fifths of the list's pixel size; for example, 15 px gives 12 px. A
        // font set in points reports a pixel size of -1, so 12 pixels is used then.
        font.setPixelSize(Font.pixelSize() > 0 ? Font.pixelSize() * 4 / 5 : 12);
    }
    // Every column gets the same colour and font.
    for (int column = 0; column < Item->columnCount(); ++column) {
        Item->setForeground(column, renk);
        Item->setFont(column, font);
    }
}

}  // namespace

// fBilgi is made from the source bill's id in the initialiser, ahead of the widgets, so the
// RefreshList call at the end can read it.
TfrmAdisyonBilgi::TfrmAdisyonBilgi(const TAdisyon& AKaynakAdisyon, QWidget* parent)
    : QDialog(parent)
    , fBilgi(std::make_unique<TAdisyonBilgi>(AKaynakAdisyon.AdisyonID()))
{
    setObjectName("frmAdisyonBilgi");
    setWindowTitle(QStringLiteral("Adisyon Bilgisi"));
    lblKaynakInfo = new QLabel(AKaynakAdisyon.Masa().MasaAdi(), this);
    lblKaynakInfo->setObjectName("lblKaynakInfo");
    lblKaynakInfo->setAlignment(Qt::AlignCenter);
    lstAdisyon = new QTreeWidget(this);
    lstAdisyon->setObjectName("lstAdisyon");
    lstAdisyon->setRootIsDecorated(false);
    lstAdisyon->setSelectionMode(QAbstractItemView::NoSelection);
    lstAdisyon->setFocusPolicy(Qt::NoFocus);
    lstAdisyon->setHeaderLabels({QStringLiteral("Ürün"), QStringLiteral("Durum"), QStringLiteral("Sipariş Zamanı"),
                                 QStringLiteral("Son Durum Zamanı"), QStringLiteral("Süre"), QStringLiteral("Garson")});
    lstAdisyon->header()->setSectionsClickable(true);
    lstAdisyon->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    lstAdisyon->header()->setStretchLastSection(true);
    edtKaynakToplam = new QLineEdit(this);
    edtKaynakToplam->setObjectName("edtKaynakToplam");
    edtKaynakToplam->setReadOnly(true);
    edtKaynakToplam->setAlignment(Qt::AlignRight);
    btnOk = NewTouchButton(QStringLiteral("SERVİS EDİLDİ OLARAK KAYDET"), TouchRole::Ok, this);
    btnOk->setObjectName("btnOk");
    btnClose = NewTouchButton(QStringLiteral("KAPAT"), TouchRole::Cancel, this);
    btnClose->setObjectName("btnClose");

    auto* alt = new QHBoxLayout;
    alt->addWidget(btnClose);
    alt->addWidget(btnOk);
    alt->addStretch(1);
    alt->addWidget(edtKaynakToplam);
    auto* column = new QVBoxLayout(this);
    column->addWidget(lblKaynakInfo);
    column->addWidget(lstAdisyon, 1);
    column->addLayout(alt);

    connect(btnOk, &QPushButton::clicked, this, &TfrmAdisyonBilgi::btnOkClick);
    connect(btnClose, &QPushButton::clicked, this, &TfrmAdisyonBilgi::btnCloseClick);
    connect(lstAdisyon, &QTreeWidget::itemClicked, this, &TfrmAdisyonBilgi::lstAdisyonClick);
    connect(lstAdisyon->header(), &QHeaderView::sectionClicked, this, &TfrmAdisyonBilgi::lstAdisyonColumnClick);
    // The timer runs from construction until reject stops it.
    Timer1 = new QTimer(this);
    Timer1->setInterval(OneGetirmeMs);
    connect(Timer1, &QTimer::timeout, this, &TfrmAdisyonBilgi::Timer1Timer);
    Timer1->start();
    resize(1000, 700);
    RefreshList();
}

TfrmAdisyonBilgi::~TfrmAdisyonBilgi() = default;

TRow* TfrmAdisyonBilgi::Row(const QTreeWidgetItem* Item)
{
    // A null item gives a null row. Otherwise the pointer is the one RefreshList stored for that
    // item.
    return Item ? static_cast<TRow*>(Item->data(0, Qt::UserRole).value<void*>()) : nullptr;
}

void TfrmAdisyonBilgi::RefreshList()
{
    lstAdisyon->ensurePolished();  // the options are drawn smaller than the skin's font
    lstAdisyon->clear();
    // Each entry gives the first column's text, the other columns' texts, the row, and whether the
    // line starts marked.
    for (const TAdisyonBilgiSatiri& satir : AdisyonBilgiListesi(fBilgi->Fis(), fBilgi->Referans())) {
        auto* item = new QTreeWidgetItem(lstAdisyon, QStringList {satir.Metin} + satir.Sutunlar);
        item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(satir.Row)));
        // The box is not the view's to toggle: a touch on it, as on the line, goes through the
        // click's rule, so a voided or cancelled line never takes the mark and is not saved served.
        item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        item->setCheckState(0, satir.Isaretli ? Qt::Checked : Qt::Unchecked);
        BilgiBoya(item, satir.Row, lstAdisyon->font());
    }
    // No current item after a rebuild, so no line looks chosen.
    lstAdisyon->setCurrentItem(nullptr);
    // The total is the receipt's subtotal shown to two decimals.
    edtKaynakToplam->setText(fBilgi->Fis().AraToplam().display(2));
}

void TfrmAdisyonBilgi::lstAdisyonClick(QTreeWidgetItem* Item)
{
    // TiklaIsaret gets the row and its present mark and returns the new one. The box shows only
    // what it decides, so a refused line stays unmarked.
    Item->setCheckState(0, TiklaIsaret(Row(Item), Item->checkState(0) == Qt::Checked) ? Qt::Checked : Qt::Unchecked);
}

void TfrmAdisyonBilgi::lstAdisyonColumnClick()
{
    // The flag flips before the loop, so the first header click marks and the second clears.
    fTumu = !fTumu;
    for (int i = 0; i < lstAdisyon->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = lstAdisyon->topLevelItem(i);
        // An empty answer leaves that item's box as it is.
        if (const std::optional<bool> isaret = BaslikIsaret(Row(item), fTumu))
            item->setCheckState(0, *isaret ? Qt::Checked : Qt::Unchecked);
    }
}

void TfrmAdisyonBilgi::btnOkClick()
{
    // Set around the prompt so the timer does not raise the dialog over it.
    fDialogAcik = true;
    const bool yetkili = YetkiVeyaYetkiliOnayi(QStringLiteral("SRVETM"), this);
    fDialogAcik = false;
    if (!yetkili)
        return;
    // Only checked sales lines are sent; option rows fail the cast and are left out.
    std::vector<const TSatisRow*> isaretli;
    for (int i = 0; i < lstAdisyon->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = lstAdisyon->topLevelItem(i);
        if (const auto* line = dynamic_cast<const TSatisRow*>(Row(item)); line && item->checkState(0) == Qt::Checked)
            isaretli.push_back(line);
    }
    // Empty text means saved, and the dialog ends with mrOk. Otherwise the error is shown and the
    // dialog stays open with its marks.
    const QString hata = fBilgi->ServisEdildi(isaretli);
    if (hata.isEmpty()) {
        done(mrOk);
        return;
    }
    fDialogAcik = true;
    NotifyError(hata);
    fDialogAcik = false;
}

void TfrmAdisyonBilgi::btnCloseClick() { reject(); }

void TfrmAdisyonBilgi::reject()
{
    // The timer is stopped first, so it no longer raises the dialog once it closes.
    Timer1->stop();
    YetkiKeyBusy = false;
    QDialog::reject();
}

void TfrmAdisyonBilgi::Timer1Timer()
{
    // Each tick brings the dialog forward unless one of its own prompts is up.
    if (!fDialogAcik)
        BringToFront(*this);
}
