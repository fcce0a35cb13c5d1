/*
 * Sorts a shortcut button into a kind and builds its caption from its barcode, type letter, name
 * and prices. Barcodes found in the CommandWords table take precedence over the type letter. Other
 * buttons are mapped by their trimmed, upper-cased Tip and default to Product.
 */
#include "sales/model/shortcuts/ShortCutKind.h"

#include <array>
#include <optional>

namespace {

struct TCommandWord {
    const char* Barkod;
    TShortCutKind Kind;
    const char* Caption;  // nullptr: the product's caption
};

// A command whose Caption is nullptr gets its kind from this table but is captioned like a
// product.
const std::array<TCommandWord, 7> CommandWords = {{
    {"CEKMECEAC", TShortCutKind::Cekmece, nullptr},
    {"CARIKART", TShortCutKind::CariKart, "MÜŞTERİ TANIMLAMA"},
    {"BEKLETME", TShortCutKind::Bekletme, "ÜRÜN BEKLETME"},
    {"BEKLETMELISTESI", TShortCutKind::BekletmeListesi, "BEKLETME LİSTESİ"},
    {"YUVARLAMA", TShortCutKind::Yuvarlama, "YUVARLAMA İŞLEMİ"},
    {"SIMGE", TShortCutKind::Simge, nullptr},
    {"DARA", TShortCutKind::Dara, "DARA ALMA"},
}};

const TCommandWord* CommandWordOf(const QString& Barkod)
{
    for (const TCommandWord& word : CommandWords) {
        // The match is exact and case-sensitive on the whole barcode.
        if (Barkod == QLatin1String(word.Barkod))
            return &word;
    }
    return nullptr;
}

}  // namespace

TShortCutKind ShortCutKindOf(const QString& Barkod, const QString& Tip)
{
    if (const TCommandWord* word = CommandWordOf(Barkod))
        return word->Kind;
    // Example: " g " becomes "G" and gives Group. An empty or unknown letter falls through to
    // Product.
    const QString tip = Tip.trimmed().toUpper();
    if (tip == u"A")
        return TShortCutKind::Back;
    if (tip == u"G")
        return TShortCutKind::Group;
    if (tip == u"P")
        return TShortCutKind::Portion;
    if (tip == u"M")
        return TShortCutKind::Menu;
    if (tip == u"T")
        return TShortCutKind::Loyalty;
    return TShortCutKind::Product;
}

TShortCutCaption ShortCutCaption(const QString& Barkod, const QString& Tip, const QString& StokAdi, Currency Fiyat,
                                 Currency UrunFiyat, bool HidePrice)
{
    // A command with a fixed caption returns that text with the second member set.
    if (const TCommandWord* word = CommandWordOf(Barkod); word && word->Caption)
        return {QString::fromUtf8(word->Caption), true, false};
    // A loyalty button with this barcode gets no text and has the third member set.
    if (ShortCutKindOf(Barkod, Tip) == TShortCutKind::Loyalty && Barkod == u"PUVENIX")
        return {QString(), false, true};
    QString text = StokAdi;
    // A zero button price falls back to the product's price. The price line is added only when it
    // is positive and HidePrice is false, for example "name\n" followed by display(2) of the
    // price.
    const Currency fiyat = Fiyat.isZero() ? UrunFiyat : Fiyat;
    if (!HidePrice && fiyat > Currency())
        text += QLatin1Char('\n') + fiyat.display(2);
    return {text, false, false};
}
