#pragma once
// Money, prices and quantities: a signed 64-bit fixed-point value with four decimals
// (1 is stored as 10000), with the arithmetic of the fixed-point type the stored data and
// the devices were made with: products and quotients are rounded to 4 decimals, halves to
// even. Overflow raises std::overflow_error; it never wraps.

#include <QString>

#include <compare>
#include <cstdint>

class Currency {
public:
    static constexpr int64_t Scale = 10000;

    constexpr Currency() { }
    // Whole units: Currency(12) is 12,0000.
    constexpr Currency(int units)
        : m_raw(int64_t(units) * Scale)
    {
    }

    static constexpr Currency fromRaw(int64_t raw)
    {
        Currency c;
        c.m_raw = raw;
        return c;
    }
    // Nearest 4-decimal value (halves to even, as the fixed-point type converts a float).
    static Currency fromDouble(double value);
    // As fromDouble, false (out untouched) for a value that is not finite or does not fit: a
    // number that comes from outside is checked this way before it becomes money.
    static bool tryFromDouble(double value, Currency& out);
    // Exact decimal text, "," or "." as the decimal mark, optional sign and blanks around it:
    // "1234,5", "1234.5", "-0,005". More than 4 decimals round half to even. Thousand
    // separators are not accepted. Returns false (and leaves out untouched) on bad text,
    // including a number too large for the type.
    static bool tryParse(const QString& text, Currency& out);
    // As tryParse, giving def for text that does not convert.
    static Currency fromString(const QString& text, Currency def = Currency());

    constexpr int64_t raw() const { return m_raw; }
    double toDouble() const { return double(m_raw) / Scale; }
    // Whole part, truncated toward zero.
    constexpr int64_t trunc() const { return m_raw / Scale; }

    // Shortest exact text with "," as decimal mark and no thousand separators: "1234,5", "-0,005", "12".
    QString toString() const;
    // Same with "." as decimal mark (files and protocols).
    QString toDotString() const;
    // Turkish display with thousand separators and exactly `decimals` decimals (0..4), halves
    // rounded away from zero; the money format "0,.#0" is display(2): 1234,5 -> "1.234,50",
    // 12,4875 -> "12,49", -3,3333 -> "-3,33".
    QString display(int decimals = 2) const;
    // Fixed number of decimals (0..4), halves rounded away from zero, Turkish marks: fixed(2, true) -> "1.234,50".
    QString fixed(int decimals, bool thousands) const;

    Currency operator-() const;
    Currency& operator+=(Currency other);
    Currency& operator-=(Currency other);
    Currency& operator*=(Currency other);
    Currency& operator/=(Currency other);  // division by zero raises std::domain_error

    friend Currency operator+(Currency a, Currency b) { return a += b; }
    friend Currency operator-(Currency a, Currency b) { return a -= b; }
    friend Currency operator*(Currency a, Currency b) { return a *= b; }
    friend Currency operator/(Currency a, Currency b) { return a /= b; }

    friend constexpr bool operator==(Currency a, Currency b) = default;
    friend constexpr auto operator<=>(Currency a, Currency b) = default;

    constexpr bool isZero() const { return m_raw == 0; }
    Currency abs() const;

private:
    int64_t m_raw = 0;
};
