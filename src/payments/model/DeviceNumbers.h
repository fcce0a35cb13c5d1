#pragma once
// Numbers and texts as the fiscal devices take them, made from `Currency` exactly: a device
// integer never comes from truncating a float (4,35 × 100 is 435, 1,015 × 1000 is 1015).

#include "platform/Currency.h"

#include <QString>

#include <optional>

// Value × Factor as a whole number, halves away from zero (amounts × 100, quantities × 1000).
qint64 DeviceInteger(Currency Value, int Factor);
// Value rounded to Digits decimals (0..4), halves away from zero, as the database rounds.
Currency RoundHalfUp(Currency Value, int Digits);
// Whether the value has a fractional part (a weighed quantity).
bool HasFraction(Currency Value);
// A fiscal receipt number from a device answer: trimmed, zeros on the left up to 6 characters.
QString PadBelgeKodu(const QString& Number);
// A fiscal receipt number a device reports, as the receipt's number field takes it: trimmed,
// 1 to 20 ASCII letters, digits or '-'; none for anything else (a text, control characters).
std::optional<QString> DeviceBelgeKodu(const QString& Number);
// An item name as the Ingenico and Inpos devices print it: ASCII letters upper-cased, Turkish
// letters folded to ASCII, 20 characters.
QString DeviceItemName(const QString& Name);
