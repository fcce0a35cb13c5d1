#include "sales/model/keypad/CashEntry.h"

#include "core/data/untDbHelpers.h"

namespace {

const Currency EnBuyukKasaTutari(9999999);

}  // namespace

bool KasaAciklamasiYeterli(const QString& Aciklama) { return Aciklama.trimmed().size() > 2; }

// The drawer holds whole kuruş: a movement of 12,345 would be stored and summed in the day's
// totals as what no slip shows, and one of 0,004 would pass as more than zero.
Currency KasaTutari(const QString& Barkod) { return RoundMoney(StrToCurrNoGroup(Barkod, Currency()), 2); }

TKasaTutariHatasi KasaTutariHatasi(Currency Tutar)
{
    if (Tutar <= Currency())
        return TKasaTutariHatasi::Sifir;
    if (Tutar > EnBuyukKasaTutari)
        return TKasaTutariHatasi::CokBuyuk;
    return TKasaTutariHatasi::Yok;
}

std::optional<QDate> KeypadTarihi(const QString& Barkod)
{
    if (Barkod.size() != 8)
        return std::nullopt;
    for (const QChar c : Barkod) {
        if (!c.isDigit())
            return std::nullopt;
    }
    const QDate tarih(Barkod.mid(4, 4).toInt(), Barkod.mid(2, 2).toInt(), Barkod.left(2).toInt());
    if (!tarih.isValid())
        return std::nullopt;
    return tarih;
}
