/*
 * Shows the waiters read from the database as a full-screen list of touch cards, one per name,
 * with the name as each card's data. A touch stores the name for GarsonAdi and ends the dialog
 * with 1, and VAZGEÇ ends it with 2. The button's context menu asks for the card width and font
 * size, stores them in the ini file and rebuilds the list.
 */
#include "tables/forms/untKasiyerListesi.h"

#include "tables/forms/KartListesi.h"
#include "tables/model/MasaPlanAyarlari.h"
#include "tables/model/MasaPlanData.h"

#include "sales/forms/widgets/InputBox.h"

#include "core/data/untIniSettings.h"
#include "core/widgets/untTouchStyle.h"

#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Asks one size; a non-blank answer is stored, a number other than 0 is given back to use.
std::optional<int> BoyutSor(const QString& Soru, const char* Anahtar, int Simdiki, QWidget* Parent)
{
    const std::optional<QString> cevap
        = InputBox::Ask(QStringLiteral("Kelvora"), Soru, QString::number(Simdiki), Parent);
    // Cancelling the question, or giving a blank answer, stores nothing and changes nothing.
    if (!cevap || cevap->trimmed().isEmpty())
        return std::nullopt;
    // The answer is stored as typed. It takes effect now only when SifirdanFarkliSayi turns it
    // into a number other than 0.
    WriteIniValue("SETTINGS", QString::fromLatin1(Anahtar), *cevap);
    const int sayi = SifirdanFarkliSayi(*cevap);
    return sayi != 0 ? std::optional<int>(sayi) : std::nullopt;
}

}  // namespace

TfrmKasiyerListesi::TfrmKasiyerListesi(db::TDbConnection& Connection, QWidget* parent)
    : QDialog(parent)
    , fConnection(Connection)
{
    setObjectName("frmKasiyerListesi");
    setWindowTitle(QStringLiteral("Garson Listesi"));
    grdKasiyer = new KartListesi(false, this);
    grdKasiyer->setObjectName("grdKasiyer");
    grdKasiyer->setSpacing(5);
    btnVazgec = NewTouchButton(QStringLiteral("VAZGEÇ"), TouchRole::Cancel, this);
    btnVazgec->setObjectName("btnVazgec");
    btnVazgec->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* column = new QVBoxLayout(this);
    column->addWidget(grdKasiyer, 1);
    column->addWidget(btnVazgec);

    // Cancel ends with 2, not QDialog::Rejected, while Escape still gives Rejected, so a caller
    // must check both codes.
    connect(btnVazgec, &QPushButton::clicked, this, [this] { done(2); });
    connect(btnVazgec, &QWidget::customContextMenuRequested, this, [this](const QPoint& At) {
        QMenu menu(this);
        menu.addAction(QStringLiteral("Hücre ve Font Boyutu"), this, &TfrmKasiyerListesi::HucreVeFontBoyutu);
        menu.exec(btnVazgec->mapToGlobal(At));
    });
    connect(grdKasiyer, &QAbstractItemView::clicked, this, [this](const QModelIndex& Index) {
        // The name comes from the card's Qt::UserRole data, which ReadKasiyerler set to the name
        // itself.
        fGarsonAdi = Index.data(Qt::UserRole).toString();
        done(1);
    });

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    // Once the window fills the screen's available area, the default cards are 40 pixels narrower
    // than the window and 110 high. AyarlariUygula then applies any stored values.
    grdKasiyer->SetKartBoyutu(QSize(width() - 40, 110));
    AyarlariUygula();
    ReadKasiyerler();
}

void TfrmKasiyerListesi::AyarlariUygula()
{
    // A missing or 0 setting keeps the default. The stored width replaces only the width, and the
    // height stays the same.
    if (const int width = SifirdanFarkliSayi(ReadIniValue("SETTINGS", "GARSONWIDTH")))
        grdKasiyer->SetKartBoyutu(QSize(width, grdKasiyer->KartBoyutu().height()));
    if (const int size = SifirdanFarkliSayi(ReadIniValue("SETTINGS", "GARSONFONTSIZE")))
        grdKasiyer->SetKartFontSize(size);
}

void TfrmKasiyerListesi::ReadKasiyerler()
{
    // Clearing first keeps the cards from doubling when the list is read again after a size
    // change.
    grdKasiyer->Clear();
    for (const QString& ad : TMasaPlanData(fConnection).ReadGarsonAdlari())
        grdKasiyer->AddKart({ad}, ad);
}

void TfrmKasiyerListesi::HucreVeFontBoyutu()
{
    if (const auto width
        = BoyutSor(QStringLiteral("Masa Genişliğini Giriniz"), "GARSONWIDTH", grdKasiyer->KartBoyutu().width(), this))
        grdKasiyer->SetKartBoyutu(QSize(*width, grdKasiyer->KartBoyutu().height()));
    if (const auto size
        = BoyutSor(QStringLiteral("Font Büyüklüğünü Giriniz"), "GARSONFONTSIZE", grdKasiyer->KartFontSize(), this))
        grdKasiyer->SetKartFontSize(*size);
    // The list is built again so that every card takes the new width and font size.
    ReadKasiyerler();
}
