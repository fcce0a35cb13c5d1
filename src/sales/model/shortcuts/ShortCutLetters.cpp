/*
 * Maps a 1-based button number to its caption on the letter keyboard from a fixed table of 35
 * captions. In e-mail mode three letters and the first blank are swapped for characters an address
 * needs.
 */
#include "sales/model/shortcuts/ShortCutLetters.h"

#include <array>

namespace {

constexpr int LetterKeyCount = 35;

const std::array<const char*, LetterKeyCount> Letters = {
    "A", "B", "C", "Ç", "D", "E", "F", "G", "Ğ", "H", "I", "İ", "J", "K", "L", "M", "N", "O",
    "Ö", "P", "R", "S", "Ş", "T", "U", "Ü", "V", "Y", "Z", " ", " ", " ", " ", " ", " ",
};

// The first blank types "_"; the others stay blanks.
constexpr int UnderscoreKey = 30;

// Button 30 is index 29, the first blank after the 29 letters, so only that blank becomes "_".
QString EMailKey(const QString& Letter, int Button)
{
    if (Letter == QStringLiteral("Ğ"))
        return QStringLiteral("@");
    if (Letter == QStringLiteral("Ö"))
        return QStringLiteral(".");
    if (Letter == QStringLiteral("Ü"))
        return QStringLiteral("-");
    if (Button == UnderscoreKey)
        return QStringLiteral("_");
    return Letter;
}

}  // namespace

QString ShortCutLetter(int Button, bool EMail)
{
    // Numbers outside 1 to 35 return an empty string, so the table is only indexed from 0 to 34.
    if (Button < 1 || Button > LetterKeyCount)
        return QString();
    const QString letter = QString::fromUtf8(Letters[size_t(Button - 1)]);
    return EMail ? EMailKey(letter, Button) : letter;
}
