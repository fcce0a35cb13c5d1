/*
 * Small helpers for the document keys. They pad a typed number, bound a person count, match a
 * typed 1, 2 or 3 against a fixed table of price types, and read a price-type id from a setting.
 */
#include "sales/model/keypad/DocumentModeRules.h"

#include <array>

namespace {

constexpr int BelgeNoWidth = 6;
constexpr int VarsayilanFiyatTipId = 2;

constexpr std::array<TFiyatTipiSecimi, 3> FiyatTipleri = {{
    {1, "FIYATTIPID1", "TEZGAH"},
    {2, "FIYATTIPID2", "MASA"},
    {3, "FIYATTIPID3", "PAKET"},
}};

}  // namespace

// rightJustified never cuts: "123" becomes "000123", and a seven-digit "1234567" stays as typed.
QString BelgeNumarasi(const QString& Barkod) { return Barkod.rightJustified(BelgeNoWidth, u'0'); }

std::optional<int> KisiSayisiOf(const QString& Barkod)
{
    bool ok = false;
    const int kisi = Barkod.trimmed().toInt(&ok);
    if (!ok || kisi < 1 || kisi > MaxKisiSayisi)
        return std::nullopt;
    return kisi;
}

std::optional<TFiyatTipiSecimi> FiyatTipiSecimi(const QString& Barkod)
{
    for (const TFiyatTipiSecimi& tip : FiyatTipleri) {
        if (Barkod == QString::number(tip.No))
            return tip;
    }
    return std::nullopt;
}

int FiyatTipIdOf(const QString& IniValue)
{
    bool ok = false;
    const int id = IniValue.trimmed().toInt(&ok);
    return ok ? id : VarsayilanFiyatTipId;
}
