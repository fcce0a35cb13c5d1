#pragma once
// The rules of the sales screen's keypad buffer: which digit a mode lets in, what the two
// message lines show while typing, and the quantity the X key takes. The form holds the modes;
// it hands their values here as one snapshot.

#include "platform/Currency.h"

#include <QString>

#include <optional>
#include <utility>

struct TKeypadModes {
    int IsTahsilat = 0;
    int IsOdeme = 0;
    int IsKasaGiris = 0;
    int IsKasaCikis = 0;
    int HareketDosyaOlusturma = 0;
    int EArsivDosyaOlusturma = 0;
    bool IsFiyatliSatis = false;
    bool IsTutarliSatis = false;
    bool IsKrediMenu = false;
    bool IsMusteriGor = false;
    bool IsEMailGirisi = false;
    bool IsVergiDairesiGirisi = false;
    bool IsFaturaNo = false;
    bool IsKisi = false;
    bool IsShowMenu = false;
    bool IsShowRapor = false;
    bool IsXRaporu = false;
    bool IsZRaporu = false;
    int MusteriStep = 0;  // the customer key's step (its Tag)
    bool OdemeVar = false;  // a payment is on the receipt
};

// A typed code or number is at most this long, beyond modes of their own.
inline constexpr int KeypadMaxLength = 21;
// The largest quantity X takes.
inline const Currency KeypadMaxMiktar = Currency::fromRaw(9'999'900);

// Whether a digit may be appended to the buffer in these modes: a date takes 8 digits, a
// document number 6, an e-mail address or tax office any number; otherwise at most 21
// characters, with three decimals for a quantity and two for money.
bool KeypadAcceptsDigit(const TKeypadModes& modes, const QString& barkod);

// Whether any mode that has a prompt of its own is on (SİL then keeps that prompt when the
// buffer runs empty).
bool AnyKeypadMode(const TKeypadModes& modes);

// The two message lines while typing (not yet fitted to 20 characters).
std::pair<QString, QString> KeypadLines(const TKeypadModes& modes, const QString& barkod, Currency miktar);

// The quantity X takes from the buffer: 1 for an empty or non-numeric buffer, nothing (refused)
// above 999,99.
std::optional<Currency> KeypadXMiktar(const QString& barkod);
