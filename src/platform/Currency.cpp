#include "platform/Currency.h"

#include <QStringView>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string_view>

namespace {

__extension__ typedef __int128 int128;
__extension__ typedef unsigned __int128 uint128;

constexpr uint64_t MaxMagnitude = uint64_t(1) << 63;  // |INT64_MIN|
constexpr int MaxDecimals = 4;
constexpr uint64_t Pow10[] = {1, 10, 100, 1000, 10000};

[[noreturn]] void throwOverflow() { throw std::overflow_error("Tutar sınırların dışında"); }

int64_t toInt64(int128 value)
{
    if (value < std::numeric_limits<int64_t>::min() || value > std::numeric_limits<int64_t>::max())
        throwOverflow();
    return int64_t(value);
}

uint64_t magnitude(int64_t raw) { return raw < 0 ? uint64_t(0) - uint64_t(raw) : uint64_t(raw); }

uint128 magnitude128(int128 value) { return value < 0 ? uint128(0) - uint128(value) : uint128(value); }

// n / d to the nearest integer, halves to the even neighbour; d is not zero.
int128 divideHalfEven(int128 n, int128 d)
{
    const uint128 un = magnitude128(n);
    const uint128 ud = magnitude128(d);
    uint128 q = un / ud;
    const uint128 r = un % ud;
    const uint128 rest = ud - r;
    if (r > rest || (r == rest && (q & 1)))
        ++q;
    return ((n < 0) != (d < 0)) ? -int128(q) : int128(q);
}

// Reads exact decimal text into raw units of 0,0001: optional sign, digits with at most one
// decimal mark ("," or "."), at least one digit. Digits past the fourth decimal round half to
// even on the exact digits. Returns false for malformed text; a value out of range throws.
template <typename Ch> bool parseDecimal(std::basic_string_view<Ch> text, int64_t& raw)
{
    // Whole parts above this cannot fit even before the decimals are added, and below it
    // whole * 10 + 9 cannot wrap.
    constexpr uint64_t WholeLimit = MaxMagnitude / Currency::Scale + 1;

    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == Ch('+') || text[i] == Ch('-'))) {
        negative = text[i] == Ch('-');
        ++i;
    }
    uint64_t whole = 0;
    uint64_t fraction = 0;  // the first four decimals, as units of 0,0001 once scaled
    int decimals = -1;  // -1 while reading the whole part
    int firstDropped = 0;  // the fifth decimal
    bool restDropped = false;  // any non-zero decimal after the fifth
    bool anyDigit = false;
    for (; i < text.size(); ++i) {
        const Ch c = text[i];
        if (c == Ch(',') || c == Ch('.')) {
            if (decimals >= 0)
                return false;
            decimals = 0;
            continue;
        }
        if (c < Ch('0') || c > Ch('9'))
            return false;
        const int digit = int(c - Ch('0'));
        anyDigit = true;
        if (decimals < 0) {
            whole = whole * 10 + uint64_t(digit);
            if (whole > WholeLimit)
                throwOverflow();
        } else if (decimals < MaxDecimals) {
            fraction = fraction * 10 + uint64_t(digit);
            ++decimals;
        } else if (decimals == MaxDecimals) {
            firstDropped = digit;
            ++decimals;
        } else {
            restDropped = restDropped || digit != 0;
        }
    }
    if (!anyDigit)
        return false;

    const int kept = std::clamp(decimals, 0, MaxDecimals);
    uint64_t units = whole * uint64_t(Currency::Scale) + fraction * Pow10[MaxDecimals - kept];
    if (firstDropped > 5 || (firstDropped == 5 && (restDropped || (units & 1))))
        ++units;
    if (units > (negative ? MaxMagnitude : MaxMagnitude - 1))
        throwOverflow();
    raw = negative ? int64_t(uint64_t(0) - units) : int64_t(units);
    return true;
}

// Decimals needed to show fraction (units of 0,0001) without trailing zeros.
int significantDecimals(uint64_t fraction)
{
    int decimals = MaxDecimals;
    while (decimals > 0 && fraction % 10 == 0) {
        fraction /= 10;
        --decimals;
    }
    return decimals;
}

// Sign, whole part (grouped by three with "." when asked), mark and the first `decimals`
// digits of fraction (units of 0,0001).
QString formatParts(bool negative, uint64_t whole, uint64_t fraction, int decimals, char mark, bool group)
{
    char digits[20];
    int count = 0;
    do {
        digits[count++] = char('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);

    char text[40];
    int length = 0;
    if (negative)
        text[length++] = '-';
    for (int i = count - 1; i >= 0; --i) {
        text[length++] = digits[i];
        if (group && i > 0 && i % 3 == 0)
            text[length++] = '.';
    }
    if (decimals > 0) {
        text[length++] = mark;
        for (int i = 1; i <= decimals; ++i)
            text[length++] = char('0' + fraction / Pow10[MaxDecimals - i] % 10);
    }
    return QString::fromLatin1(text, length);
}

QString formatShortest(int64_t raw, char mark)
{
    const uint64_t units = magnitude(raw);
    const uint64_t fraction = units % Currency::Scale;
    return formatParts(raw < 0, units / Currency::Scale, fraction, significantDecimals(fraction), mark, false);
}

}  // namespace

Currency Currency::fromDouble(double value)
{
    // Anything this large cannot fit; the bound also keeps the text below short.
    if (!std::isfinite(value) || std::fabs(value) >= 1e16)
        throwOverflow();
    // The double is taken as the shortest decimal text that reads back to it (the value as it
    // was written), so 0.57 is 0,57 and 0.00005 is a tie, not the binary neighbour above it.
    char text[400];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    int64_t raw = 0;
    if (result.ec != std::errc() || !parseDecimal(std::string_view(text, size_t(result.ptr - text)), raw))
        throwOverflow();
    return fromRaw(raw);
}

bool Currency::tryFromDouble(double value, Currency& out)
{
    try {
        out = fromDouble(value);
        return true;
    } catch (const std::overflow_error&) {
        return false;
    }
}

bool Currency::tryParse(const QString& text, Currency& out)
{
    const QStringView trimmed = QStringView(text).trimmed();
    int64_t raw = 0;
    try {
        if (!parseDecimal(std::u16string_view(trimmed.utf16(), size_t(trimmed.size())), raw))
            return false;
    } catch (const std::overflow_error&) {
        // Typed or read text too large for money is bad input like any other.
        return false;
    }
    out = fromRaw(raw);
    return true;
}

Currency Currency::fromString(const QString& text, Currency def)
{
    Currency value;
    return tryParse(text, value) ? value : def;
}

QString Currency::toString() const { return formatShortest(m_raw, ','); }

QString Currency::toDotString() const { return formatShortest(m_raw, '.'); }

QString Currency::display(int decimals) const { return fixed(decimals, true); }

QString Currency::fixed(int decimals, bool thousands) const
{
    decimals = std::clamp(decimals, 0, MaxDecimals);
    const uint64_t step = Pow10[MaxDecimals - decimals];
    const uint64_t units = magnitude(m_raw);
    uint64_t steps = units / step;
    if ((units % step) * 2 >= step)
        ++steps;  // halves away from zero
    const uint64_t rounded = steps * step;
    // A value that rounds to zero shows no sign.
    return formatParts(m_raw < 0 && rounded != 0, rounded / Scale, rounded % Scale, decimals, ',', thousands);
}

Currency Currency::operator-() const
{
    if (m_raw == std::numeric_limits<int64_t>::min())
        throwOverflow();
    return fromRaw(-m_raw);
}

Currency& Currency::operator+=(Currency other)
{
    int64_t sum = 0;
    if (__builtin_add_overflow(m_raw, other.m_raw, &sum))
        throwOverflow();
    m_raw = sum;
    return *this;
}

Currency& Currency::operator-=(Currency other)
{
    int64_t difference = 0;
    if (__builtin_sub_overflow(m_raw, other.m_raw, &difference))
        throwOverflow();
    m_raw = difference;
    return *this;
}

Currency& Currency::operator*=(Currency other)
{
    m_raw = toInt64(divideHalfEven(int128(m_raw) * other.m_raw, Scale));
    return *this;
}

Currency& Currency::operator/=(Currency other)
{
    if (other.m_raw == 0)
        throw std::domain_error("Tutar sıfıra bölünemez");
    m_raw = toInt64(divideHalfEven(int128(m_raw) * Scale, other.m_raw));
    return *this;
}

Currency Currency::abs() const { return m_raw < 0 ? -*this : *this; }
