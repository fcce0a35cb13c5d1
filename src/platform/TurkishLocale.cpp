/*
 * Converts the till's numbers, dates and letter case to and from their Turkish written forms, and
 * bytes in UTF-8 or Windows-1254 to and from text. Numbers are rounded through Qt's scientific
 * form, and the decimal comma is then placed by hand. Parsing first checks the Turkish shape with
 * a pattern and then turns the comma into a dot. The Windows-1254 decoder reads one byte at a time
 * through a table. The encoder builds its reverse table once from that decoder, so each letter the
 * decoder produces maps back to its byte.
 */
#include "platform/TurkishLocale.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>

#include <cmath>
#include <cstdlib>

namespace {

// Both the number of significant digits kept and the decimal exponent from which the scientific
// form is used.
constexpr int GeneralPrecision = 15;
constexpr int SmallestFixedExponent = -5;  // 0,00001 is still written without an exponent

// Windows-1254 bytes 0x80..0x9F; positions the code page leaves undefined keep their own value.
constexpr char16_t Cp1254High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x008E, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x009E, 0x0178,
};

// 0x80..0x9F go through the table and the six bytes below are the exceptions; every other byte
// keeps its own code point, as in Latin-1.
char16_t cp1254ToUnicode(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return Cp1254High[byte - 0x80];
    switch (byte) {  // where the code page differs from Latin-1
    case 0xD0: return u'Ğ';
    case 0xDD: return u'İ';
    case 0xDE: return u'Ş';
    case 0xF0: return u'ğ';
    case 0xFD: return u'ı';
    case 0xFE: return u'ş';
    default: return byte;
    }
}

// Example: digits "12" with pointAfter -3 gives "0,00012", "12" with 2 gives "12", and "1234565"
// with 4 gives "1234,565".
QString withDecimalComma(QString digits, int pointAfter)
{
    // digits has no trailing zeros; pointAfter = digits before the decimal mark (may be <= 0)
    if (pointAfter <= 0)
        return QStringLiteral("0") + DecimalSeparator + QString(-pointAfter, u'0') + digits;
    // The value is whole, so the remaining places are filled with zeros and no comma is written.
    if (pointAfter >= digits.size())
        return digits + QString(pointAfter - digits.size(), u'0');
    digits.insert(pointAfter, DecimalSeparator);
    return digits;
}

}  // namespace

QLocale TurkishLocale() { return QLocale(QLocale::Turkish, QLocale::Turkey); }

QString FormatFloatGeneral(double v)
{
    if (std::isnan(v))
        return QStringLiteral("NAN");
    if (std::isinf(v))
        return v > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (v == 0)
        return QStringLiteral("0");

    // "d.dddddddddddddde±x": the value rounded to 15 significant digits
    const QString sci = QString::number(std::fabs(v), 'e', GeneralPrecision - 1);
    const qsizetype ePos = sci.indexOf(u'e');
    // For 1234.565 Qt gives "1.23456500000000e+03", so the digits are "123456500000000" and the
    // exponent is 3.
    QString digits = sci.left(ePos).remove(u'.');
    const int exponent = sci.mid(ePos + 1).toInt();
    // Trailing zeros go, but the leading digit stays; it is never zero because v is not zero. Here
    // that leaves "1234565".
    while (digits.size() > 1 && digits.endsWith(u'0'))
        digits.chop(1);

    const QString sign = v < 0 ? QStringLiteral("-") : QString();
    // For example, 1.5e20 becomes "1,5E20". 0.00001 has exponent -5 and so still stays fixed.
    if (exponent >= GeneralPrecision || exponent < SmallestFixedExponent) {
        QString mantissa = digits.left(1);
        if (digits.size() > 1)
            mantissa += DecimalSeparator + digits.mid(1);
        return sign + mantissa + u'E' + QString::number(exponent);
    }
    // The digits before the mark number exponent + 1: 4 for 1234.565, and -3 for 0.00012, whose
    // exponent is -4.
    return sign + withDecimalComma(digits, exponent + 1);
}

bool ParseFloatTr(const QString& text, double& out)
{
    // Accepts "12", "12,", ",5" and "-1,5e3"; a dot, a thousand separator or a bare comma fails
    // here.
    static const QRegularExpression pattern(QStringLiteral(R"(^\s*[+-]?(\d+(,\d*)?|,\d+)([eE][+-]?\d+)?\s*$)"));
    if (!pattern.match(text).hasMatch())
        return false;
    QString cText = text.trimmed();
    cText.replace(DecimalSeparator, u'.');
    bool ok = false;
    const double value = cText.toDouble(&ok);
    // A value too large for a double, such as "1E400", is refused rather than stored.
    if (!ok || !std::isfinite(value))
        return false;
    out = value;
    return true;
}

QString FormatDateTr(QDate date) { return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }

QString FormatTimeTr(QTime time) { return time.isValid() ? time.toString(QStringLiteral("HH:mm:ss")) : QString(); }

QString FormatDateTimeTr(const QDateTime& dateTime)
{
    if (!dateTime.isValid())
        return QString();
    const QString date = FormatDateTr(dateTime.date());
    // A value holding only a date is written as "dd.MM.yyyy" and reads back the same way.
    if (dateTime.time() == QTime(0, 0))
        return date;
    return date + u' ' + FormatTimeTr(dateTime.time());
}

bool ParseDateTimeTr(const QString& text, QDateTime& out)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\s*(\d{1,2})\.(\d{1,2})\.(\d{4})(?:\s+(\d{1,2}):(\d{2})(?::(\d{2}))?)?\s*$)"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return false;
    // Groups that took no part give empty text and so 0: "1.2.2024" yields 00:00:00, and a missing
    // ":ss" gives 0 seconds.
    const QDate date(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    // QDate and QTime reject fields out of range, such as 31.02.2024 or 24:00.
    if (!date.isValid() || !time.isValid())
        return false;
    // The date and time are combined in local time, which can still be invalid for a time a clock
    // change skips.
    const QDateTime result(date, time);
    if (!result.isValid())
        return false;
    out = result;
    return true;
}

QString TurkishUpper(const QString& text)
{
    QString dotted = text;
    dotted.replace(u'i', u'İ').replace(u'ı', u'I');
    return TurkishLocale().toUpper(dotted);
}

QString TurkishLower(const QString& text)
{
    QString dotted = text;
    dotted.replace(u'İ', u'i').replace(u'I', u'ı');
    return TurkishLocale().toLower(dotted);
}

bool SameNameIgnoringCase(const QString& a, const QString& b)
{
    // Both tests are needed: "fis" matches "FIS" only through the plain test, because the Turkish
    // upper form of "fis" is "FİS".
    return a.compare(b, Qt::CaseInsensitive) == 0 || TurkishUpper(a) == TurkishUpper(b);
}

std::optional<QString> DecodeStrictUtf8(const QByteArray& bytes)
{
    // Stateless: a sequence cut off by the end of the bytes is an error, not a letter held back
    // for a next call that never comes (a Windows-1254 file ending in "Ç" would lose it).
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    // Because the decoder is stateless, hasError covers both a malformed sequence and one cut off
    // at the end.
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return std::nullopt;
    return text;
}

QString DecodeWindows1254(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes)
        text.append(QChar(cp1254ToUnicode(static_cast<unsigned char>(byte))));
    return text;
}

QString DecodeUtf8OrWindows1254(const QByteArray& bytes)
{
    static const QByteArray bom("\xEF\xBB\xBF");
    // The BOM is cut here, so neither decoder starts the text with U+FEFF or with three
    // Windows-1254 letters.
    const QByteArray text = bytes.startsWith(bom) ? bytes.mid(bom.size()) : bytes;
    if (std::optional<QString> utf8 = DecodeStrictUtf8(text))
        return *std::move(utf8);
    return DecodeWindows1254(text);
}

std::optional<QByteArray> EncodeWindows1254(const QString& text)
{
    // The reverse table is built once by decoding 0x80..0xFF with the same decoder.
    static const QHash<char16_t, char> bytes = [] {
        QByteArray high;
        for (int byte = 0x80; byte <= 0xFF; ++byte)
            high.append(char(byte));
        const QString letters = DecodeWindows1254(high);
        QHash<char16_t, char> table;
        for (qsizetype i = 0; i < letters.size(); ++i)
            table.insert(letters[i].unicode(), high[i]);
        return table;
    }();
    QByteArray encoded;
    encoded.reserve(text.size());
    for (const QChar letter : text) {
        // Below 0x80 both encodings agree byte for byte.
        if (letter.unicode() < 0x80) {
            encoded.append(char(letter.unicode()));
            continue;
        }
        const auto found = bytes.constFind(letter.unicode());
        // A letter outside the code page, a surrogate included, fails the whole text, and nothing
        // partial is returned.
        if (found == bytes.constEnd())
            return std::nullopt;
        encoded.append(*found);
    }
    return encoded;
}
