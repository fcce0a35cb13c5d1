/*
 * Lists one table's open bills as cards and turns the touched cards into a TAdisyonSecimi that the
 * caller reads after the dialog closes. SecimDegisti keeps fSiralama, the chosen rows in touch
 * order, in step with the selection model. Topla maps those rows to the card values and passes
 * them to SecimiTopla. Both action buttons call Topla before closing, with mrOk or mrYes.
 */
#include "tables/forms/untlstAcikAdisyon.h"

#include "tables/forms/KartListesi.h"
#include "tables/model/MasaPlanData.h"

#include "core/widgets/untFormHelpers.h"
#include "core/widgets/untTouchStyle.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTimer>
#include <QVBoxLayout>

TfrmlstAcikAdisyon::TfrmlstAcikAdisyon(db::TDbConnection& Connection, int AMasaId, bool IsMultiSelect, QWidget* parent)
    : QDialog(parent)
    , fMultiSelect(IsMultiSelect)
{
    setObjectName("frmlstAcikAdisyon");
    setWindowTitle(QStringLiteral("Adisyon Listesi"));
    resize(960, 520);
    grdAdisyon = new KartListesi(true, this);
    grdAdisyon->setObjectName("grdAdisyon");
    grdAdisyon->SetKartBoyutu(QSize(300, 330));
    grdAdisyon->SetBosMetin(QStringLiteral("<Gösterilecek Veri Bulunamadı>"));
    grdAdisyon->setSelectionMode(fMultiSelect ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
    for (const TAcikAdisyon& a : TMasaPlanData(Connection).ReadMasaAcikAdisyonlari(AMasaId)) {
        // Each card's value is the bill's ID; Topla reads it back by row.
        grdAdisyon->AddKart({a.MasaAdi, QStringLiteral("%1 TL").arg(Currency::fromDouble(a.Tutar).display(2)),
                             a.KasiyerAdi, a.DurumAciklama, a.Tarih.toString("dd.MM.yyyy HH:mm"), a.KisiAciklama,
                             a.Aciklama},
                            a.ID);
    }
    connect(grdAdisyon->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TfrmlstAcikAdisyon::SecimDegisti);

    btnBirlestirHesapAl = NewTouchButton(QStringLiteral("BİRLEŞTİR \nHESAP AL"), TouchRole::Warning, this);
    btnBirlestirHesapAl->setObjectName("btnBirlestirHesapAl");
    // Stays hidden until SetIsBirlestir turns merging on and more than one card is chosen.
    btnBirlestirHesapAl->hide();
    btnOk = NewTouchButton(QStringLiteral("SEÇ"), TouchRole::Ok, this);
    btnOk->setObjectName("btnOk");
    btnClose = NewTouchButton(QStringLiteral("KAPAT"), TouchRole::Cancel, this);
    btnClose->setObjectName("btnClose");
    connect(btnOk, &QPushButton::clicked, this, &TfrmlstAcikAdisyon::btnOkClick);
    connect(btnBirlestirHesapAl, &QPushButton::clicked, this, &TfrmlstAcikAdisyon::btnBirlestirHesapAlClick);
    connect(btnClose, &QPushButton::clicked, this, [this] { done(mrCancel); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnBirlestirHesapAl);
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnClose);
    auto* column = new QVBoxLayout(this);
    column->addWidget(grdAdisyon, 1);
    column->addLayout(buttons);

    tmrBringToFront = new QTimer(this);
    tmrBringToFront->setInterval(3000);
    // Every 3000 ms BringToFront is called on the dialog again, for as long as the timer runs.
    connect(tmrBringToFront, &QTimer::timeout, this, [this] { BringToFront(*this); });
    tmrBringToFront->start();
}

void TfrmlstAcikAdisyon::SetIsBirlestir(bool Value)
{
    fIsBirlestir = Value;
    btnBirlestirHesapAl->setVisible(fIsBirlestir && fSiralama.size() > 1);
}

void TfrmlstAcikAdisyon::SecimDegisti(const QItemSelection& Secilen, const QItemSelection& Birakilan)
{
    // Dropped rows are removed wherever they stand and new ones are appended, so touching rows 2,
    // 0, 1 gives [2, 0, 1].
    for (const QModelIndex& index : Birakilan.indexes())
        fSiralama.removeAll(index.row());
    for (const QModelIndex& index : Secilen.indexes())
        fSiralama.append(index.row());
    if (fIsBirlestir)
        btnBirlestirHesapAl->setVisible(fSiralama.size() > 1);
}

void TfrmlstAcikAdisyon::Topla()
{
    QStringList idler;
    for (const int row : std::as_const(fSiralama))
        idler << grdAdisyon->Deger(row).toString();
    // The ids go in touch order; with nothing chosen, an empty list is passed.
    fSecim = SecimiTopla(idler);
}

void TfrmlstAcikAdisyon::btnOkClick()
{
    Topla();
    done(mrOk);
}

void TfrmlstAcikAdisyon::btnBirlestirHesapAlClick()
{
    // With no card chosen the merge does nothing and the dialog stays open.
    if (fSiralama.isEmpty())
        return;
    Topla();
    done(mrYes);
}
