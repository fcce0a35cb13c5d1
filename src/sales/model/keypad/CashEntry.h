#pragma once
// What the keypad's cash-movement and date-range entries accept: the reason of a cash in or
// out, the amount of a movement and a date typed as DDMMYYYY.

#include "platform/Currency.h"

#include <QDate>
#include <QString>

#include <optional>

// A reason counts when it has more than two characters without the blanks around it.
bool KasaAciklamasiYeterli(const QString& Aciklama);

enum class TKasaTutariHatasi {
    Yok,
    Sifir,  // nothing, or nothing above 0, was typed
    CokBuyuk,  // above 9.999.999,00
};

// The amount of a cash movement as the buffer holds it, rounded to whole kuruş by the database
// server (an empty or non-numeric buffer reads 0).
Currency KasaTutari(const QString& Barkod);
TKasaTutariHatasi KasaTutariHatasi(Currency Tutar);

// The day a date-range step's buffer names: exactly eight digits, day, month and four-digit
// year; nothing for anything else or a day the calendar does not have.
std::optional<QDate> KeypadTarihi(const QString& Barkod);
