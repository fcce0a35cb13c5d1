#include "core/dialogs/untKasiyerYetki.h"

#include "core/data/untKasiyer.h"
#include "core/data/untYetki.h"
#include "core/widgets/untFormHelpers.h"

#include <QLineEdit>
#include <QTimer>

bool YetkiKeyBusy = false;

namespace {

constexpr int BringToFrontMs = 3000;

}  // namespace

TfrmKasiyerYetki::TfrmKasiyerYetki(const QString& AYetkiKodu, QWidget* parent)
    : TfrmSifreIstemi("Yetkili Kasiyer Şifresi", parent)
{
    ShowYetki(YetkiAdi(AYetkiKodu));
    edtYetkiKodu = new QLineEdit(AYetkiKodu, this);
    edtYetkiKodu->setVisible(false);
    tmrBringToFront = new QTimer(this);
    tmrBringToFront->setInterval(BringToFrontMs);
    connect(tmrBringToFront, &QTimer::timeout, this, &TfrmKasiyerYetki::tmrBringToFrontTimer);
    tmrBringToFront->start();
}

void TfrmKasiyerYetki::tmrBringToFrontTimer()
{
    if (!YetkiKeyBusy)
        BringToFront(*this);
}

void TfrmKasiyerYetki::TusBasildi() { YetkiKeyBusy = true; }

void TfrmKasiyerYetki::SifreGirildi(const QString& Sifre)
{
    if (Sifre.trimmed().isEmpty()) {
        reddet("Lütfen Yetkili Kasiyer Şifresini Girin.!");
        return;
    }
    const std::optional<TKasiyerKaydi> kayit = FindKasiyerBySifre(Sifre);
    if (!kayit) {
        reddet("Şifre Geçerli Değil.!");
        return;
    }
    if (!TipYetkili(kayit->Kasiyer.Yetki, edtYetkiKodu->text())) {
        reddet("Girmiş Olduğunu Şifreye Ait Kasiyer Yetkili Değil.!");
        return;
    }
    accept();
}

void TfrmKasiyerYetki::reddet(const QString& Mesaj)
{
    YetkiKeyBusy = false;
    Reddet(Mesaj);
}

bool YetkiVeyaYetkiliOnayi(const QString& AYetkiKodu, QWidget* Parent, bool ShowMessage)
{
    if (YetkiKontrol(AYetkiKodu, ShowMessage))
        return true;
    TfrmKasiyerYetki supervisor(AYetkiKodu, Parent);
    return supervisor.exec() == QDialog::Accepted;
}
