/*
 * Converts Currency values and device texts into the integers, rounded amounts and bounded strings
 * the fiscal devices take, working only on Currency's raw integer so no float rounding enters.
 */
#include "payments/model/DeviceNumbers.h"

#include "core/data/untTextHelpers.h"

#include <algorithm>

namespace {

qint64 DivideHalfUp(qint64 Value, qint64 Divisor)
{
    const qint64 half = Divisor / 2;
    // Rounds the magnitude and then restores the sign, because integer division truncates toward
    // zero: 15/10 gives (15+5)/10 = 2, and -15 gives -2.
    return Value >= 0 ? (Value + half) / Divisor : -((-Value + half) / Divisor);
}

}  // namespace

qint64 DeviceInteger(Currency Value, int Factor) { return DivideHalfUp(Value.raw() * Factor, Currency::Scale); }

Currency RoundHalfUp(Currency Value, int Digits)
{
    qint64 unit = 1;
    // With Digits 2, unit is 100, which clears the last two of the four raw decimals; with Digits
    // 4 or more, unit stays 1 and the value is unchanged.
    for (int i = Digits; i < 4; ++i)
        unit *= 10;
    return Currency::fromRaw(DivideHalfUp(Value.raw(), unit) * unit);
}

bool HasFraction(Currency Value) { return Value.raw() % Currency::Scale != 0; }

QString PadBelgeKodu(const QString& Number) { return Number.trimmed().rightJustified(6, u'0'); }

std::optional<QString> DeviceBelgeKodu(const QString& Number)
{
    constexpr qsizetype BelgeKoduLength = 20;
    const QString number = Number.trimmed();
    const auto allowed = [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'-';
    };
    if (number.isEmpty() || number.size() > BelgeKoduLength || !std::all_of(number.begin(), number.end(), allowed))
        return std::nullopt;
    return number;
}

QString DeviceItemName(const QString& Name)
{
    QString upper = Name;
    for (QChar& c : upper) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    }
    return TurkishToAscii(upper).left(20);
}
