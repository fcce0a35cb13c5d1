#include "tables/forms/untParcaliTahsilat.h"

#include "tables/forms/AdisyonListesi.h"
#include "tables/forms/untParcaliTahsilat2.h"
#include "tables/model/ParcaliTahsilat.h"

#include "core/widgets/untTouchStyle.h"
#include "platform/TimeService.h"

#include <QGuiApplication>
#include <QTimer>

#include <QPushButton>
#include <QVBoxLayout>

TfrmParcaliTahsilat::TfrmParcaliTahsilat(const TAdisyon& Kaynak, const TAdisyon& Hedef, const TKasiyer& Kasiyer,
                                         QWidget* parent)
    : AktarimPenceresi(std::make_unique<TParcaliTahsilat>(Kaynak, Hedef, Kasiyer),
                       QStringLiteral("Parçalı Hesap Alma Ekranı"), QStringLiteral("TAHSİL EDİLECEK ÜRÜNLER"), 100,
                       parent)
{
    setObjectName("frmParcaliTahsilat");
    btnAllLeft = NewTouchButton(QStringLiteral("<<"), TouchRole::Neutral, this);
    btnAllLeft->setObjectName("btnAllLeft");
    btnAllLeft->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    Butonlar()->insertWidget(3, btnAllLeft, 1);
    connect(btnAllLeft, &QPushButton::clicked, this, &TfrmParcaliTahsilat::btnAllLeftClick);
    connect(btnOk, &QPushButton::clicked, this, &TfrmParcaliTahsilat::btnOkClick);
}

TfrmParcaliTahsilat::~TfrmParcaliTahsilat() = default;

TParcaliTahsilat& TfrmParcaliTahsilat::Tahsilat() const { return static_cast<TParcaliTahsilat&>(Aktarim()); }

std::optional<QString> TfrmParcaliTahsilat::Ac()
{
    std::optional<QString> red = Tahsilat().Ac();
    if (red)
        return red;
    Yenile();
    if (QGuiApplication::screens().size() >= 2) {
        fAyna = std::make_unique<TfrmParcaliTahsilat2>(*this);
        fAyna->show();
    }
    return std::nullopt;
}

void TfrmParcaliTahsilat::btnAllLeftClick()
{
    Tahsilat().TumunuSol();
    Yenile();
}

void TfrmParcaliTahsilat::btnOkClick()
{
    const TAktarimKaydi kayit = Tahsilat().Kaydet();
    if (kayit.Sonuc == TAktarimSonucu::Kaydedildi)
        done(mrOk);
    else if (kayit.Sonuc == TAktarimSonucu::Tumu)
        done(mrAll);
    else
        Bildir(kayit);
}

// Whatever the result, a table of which nothing was stored is given back. The mirror gets a
// second to show the last state before it goes.
void TfrmParcaliTahsilat::done(int Result)
{
    Tahsilat().Kapat();
    if (fAyna) {
        fAyna->Timer1->stop();
        TimeService::Delay(1000);
        fAyna.reset();
    }
    AktarimPenceresi::done(Result);
}
