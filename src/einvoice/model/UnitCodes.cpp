#include "einvoice/model/UnitCodes.h"

#include <initializer_list>

namespace {

// Only A to Z become a to z; Turkish letters stay as they are.
QString AsciiLower(QString Text)
{
    for (QChar& c : Text) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
    return Text;
}

bool StartsWithAny(const QString& Text, int Length, std::initializer_list<const char*> Prefixes)
{
    const QString head = Text.left(Length);
    for (const char* prefix : Prefixes) {
        if (head == QString::fromUtf8(prefix))
            return true;
    }
    return false;
}

}  // namespace

QString UnitCodeOf(const QString& Birim)
{
    if (StartsWithAny(Birim, 2, {"AD"}))
        return QStringLiteral("NIU");
    if (StartsWithAny(Birim, 2, {"PA"}))
        return QStringLiteral("PA");
    if (StartsWithAny(Birim, 2, {"KU"}))
        return QStringLiteral("BX");
    if (StartsWithAny(Birim, 2, {"ÇU"}))
        return QStringLiteral("SA");
    if (AsciiLower(Birim.left(4)) == u"gram")
        return QStringLiteral("GRM");
    if (AsciiLower(Birim.left(5)) == u"metre")
        return QStringLiteral("MTR");
    if (StartsWithAny(Birim, 2, {"LT"}) || StartsWithAny(Birim, 5, {"Litre", "Lıtre", "LITRE", "LİTRE"}))
        return QStringLiteral("LTR");
    if (StartsWithAny(Birim, 2, {"KG", "KĞ"}) || StartsWithAny(Birim, 4, {"KILO", "KİLO", "Kilo", "Kılo"}))
        return QStringLiteral("KGM");
    return QStringLiteral("NIU");
}
