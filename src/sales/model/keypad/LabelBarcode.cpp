/*
 * Decodes label-scale barcodes by matching their first two characters against the prefix lists of
 * TTartiFlags, in the order weight, count, amount. tryList reads each comma-separated entry with
 * readEntry and cuts the product code from the scanned text. For a 13-character code it then reads
 * the value after the code with readValue and stores it by kind through applyValue.
 */
#include "sales/model/keypad/LabelBarcode.h"

#include <QStringList>

namespace {

constexpr int LabelLength = 13;

struct LabelEntry {
    QString prefix;
    int codeLength = 0;
    int valueLength = 0;
};

int digitAt(const QString& text, qsizetype position)
{
    return position < text.size() && text[position].isDigit() ? text[position].digitValue() : 0;
}

LabelEntry readEntry(const QString& entry) { return {entry.left(2), digitAt(entry, 2), digitAt(entry, 3)}; }

// The digits as a whole number; anything else (a letter, a blank, nothing at all) reads as 0.
Currency readValue(const QString& digits)
{
    if (digits.isEmpty())
        return Currency();
    for (const QChar c : digits)
        if (c < u'0' || c > u'9')
            return Currency();
    Currency value;
    return Currency::tryParse(digits, value) ? value : Currency();
}

void applyValue(TBarkodRec& rec, const Currency& value)
{
    switch (rec.BarkodType) {
    // Entry "2855" on "2812345006500" gives the code "2812345" and the digits "00650", read as
    // 650. A weight label stores 650/1000 = 0,65 and an amount label stores 650/100 = 6,50.
    case TBarkodType::btTarti: rec.Miktar = value / Currency(1000); break;
    case TBarkodType::btAdet: rec.Miktar = value; break;
    case TBarkodType::btTutar: rec.Tutar = value / Currency(100); break;
    case TBarkodType::btNormal: break;
    }
}

bool tryList(TBarkodRec& rec, const QString& barcode, const QString& list, TBarkodType type)
{
    for (const QString& text : list.split(u',')) {
        const LabelEntry entry = readEntry(text);
        if (entry.prefix != barcode.left(2))
            continue;
        rec.BarkodType = type;
        // The kept code includes the two prefix characters.
        rec.Barkod = barcode.left(entry.codeLength + 2);
        if (barcode.size() == LabelLength)
            applyValue(rec, readValue(barcode.mid(entry.codeLength + 2, entry.valueLength)));
        return true;
    }
    return false;
}

}  // namespace

TBarkodRec ParseTartiBarkod(const QString& ABarkod, Currency AMiktar, Currency ATutar, const TTartiFlags& flags)
{
    TBarkodRec rec {TBarkodType::btNormal, ABarkod, AMiktar, ATutar};
    // Needed because an empty setting splits into one empty entry whose empty prefix equals the
    // first two characters of an empty code, so an empty code would match.
    if (ABarkod.isEmpty())
        return rec;
    tryList(rec, ABarkod, flags.Tarti, TBarkodType::btTarti) || tryList(rec, ABarkod, flags.Adet, TBarkodType::btAdet)
        || tryList(rec, ABarkod, flags.Tutar, TBarkodType::btTutar);
    return rec;
}
