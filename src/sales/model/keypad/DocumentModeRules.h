#pragma once
// The rules of the document keys that need no screen: the six-digit number of an invoice or a
// return, the number of persons a table bill may take, and the price type the FİYAT key picks
// with a typed 1, 2 or 3.

#include <QString>

#include <optional>

// A document number as the keypad typed it, padded on the left with zeros to six digits.
QString BelgeNumarasi(const QString& Barkod);

// The most persons a table bill takes: the persons multiply the cover and the table fee, so a
// slip of the keypad must not turn into a bill of thousands.
inline constexpr int MaxKisiSayisi = 999;
// The persons typed: a whole number from 1 to MaxKisiSayisi; none otherwise (empty, not a
// number, 0, too many).
std::optional<int> KisiSayisiOf(const QString& Barkod);

// The price type of the counter (1), the table (2) or the delivery (3) sale.
struct TFiyatTipiSecimi {
    int No = 0;
    const char* IniKey = nullptr;  // [SETTINGS] key holding the type's id
    const char* Adi = nullptr;  // shown on the first message line
};
// The choice a typed buffer makes: "1", "2" or "3"; none for anything else.
std::optional<TFiyatTipiSecimi> FiyatTipiSecimi(const QString& Barkod);
// The price-type id a setting holds: its number, 2 when it is empty or not a number.
int FiyatTipIdOf(const QString& IniValue);
