#include "sales/model/keypad/KasiyerYetki.h"

#include "core/data/untKasiyer.h"
#include "core/data/untYetki.h"

// The cashier is found as the login finds one: blanks find nobody.
bool KasiyerYetkiKontrol(const QString& Sifre, const QString& YetkiKodu)
{
    const std::optional<TKasiyerKaydi> kasiyer = FindKasiyerBySifre(Sifre);
    return kasiyer && TipYetkili(kasiyer->Kasiyer.Yetki, YetkiKodu);
}
