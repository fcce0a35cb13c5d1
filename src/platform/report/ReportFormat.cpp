#include "platform/report/ReportFormat.h"

#include "platform/report/ReportResult.h"

#include <QList>

#include <algorithm>

namespace {

constexpr int MaxCurrencyDecimals = 4;

bool isNumberChar(QChar c) { return c == u'0' || c == u'#' || c == u',' || c == u'.'; }

struct NumberPattern {
    QString prefix;
    QString suffix;
    bool thousands = false;
    int minIntegerDigits = 1;
    int decimals = 0;  // placeholders after the point
    int requiredDecimals = 0;  // up to the last "0" after the point
};

QString withoutQuotes(QString text)
{
    text.remove(u'"');
    text.remove(u'\'');
    return text;
}

// Which characters of the pattern stand inside quotes ("..." or '...'), the quotes included.
QList<bool> quotedChars(const QString& pattern)
{
    QList<bool> quoted(pattern.size(), false);
    QChar quote;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (!quote.isNull()) {
            quoted[i] = true;
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quoted[i] = true;
            quote = c;
        }
    }
    return quoted;
}

// The digits, marks and point of the pattern are those outside quotes: quoted text around it
// ("0 'adet.'", "0,.#0 'TL, KDV dahil'") is kept whole, whatever it holds.
NumberPattern parseNumberPattern(const QString& pattern)
{
    NumberPattern p;
    const QList<bool> quoted = quotedChars(pattern);
    const auto placeholder = [&](qsizetype i) { return !quoted[i] && isNumberChar(pattern[i]); };
    qsizetype first = 0;
    while (first < pattern.size() && !placeholder(first))
        ++first;
    qsizetype last = pattern.size() - 1;
    while (last >= first && !placeholder(last))
        --last;
    p.prefix = withoutQuotes(pattern.left(first));
    p.suffix = withoutQuotes(pattern.mid(last + 1));
    const QString body = pattern.mid(first, last - first + 1);
    const qsizetype point = body.indexOf(u'.');
    const QString integerPart = point < 0 ? body : body.left(point);
    const QString decimalPart = point < 0 ? QString() : body.mid(point + 1);
    p.thousands = integerPart.contains(u',');
    p.minIntegerDigits = std::max<int>(1, int(integerPart.count(u'0')));
    for (QChar c : decimalPart) {
        if (c == u'0' || c == u'#')
            ++p.decimals;
        if (c == u'0')
            p.requiredDecimals = p.decimals;
    }
    return p;
}

QString padInteger(QString text, int minDigits)
{
    const bool negative = text.startsWith(u'-');
    const qsizetype start = negative ? 1 : 0;
    qsizetype digits = 0;
    while (start + digits < text.size() && text[start + digits].isDigit())
        ++digits;
    if (digits < minDigits)
        text.insert(start, QString(minDigits - digits, u'0'));
    return text;
}

// Takes optional trailing zeros off the decimals; drops the comma when none are left.
QString trimDecimals(QString text, int keep)
{
    const qsizetype comma = text.indexOf(u',');
    if (comma < 0)
        return text;
    qsizetype end = text.size();
    while (end > comma + 1 + keep && text[end - 1] == u'0')
        --end;
    if (end == comma + 1)
        end = comma;
    text.truncate(end);
    return text;
}

bool isDateLetter(QChar c)
{
    const QChar l = c.toLower();
    return l == u'd' || l == u'y' || l == u'h' || l == u'n' || l == u's' || l == u'z';
}

// Digit placeholders make a number pattern whatever text stands around them ("0 adet").
bool isDatePattern(const QString& pattern)
{
    QChar quote;
    bool dateLetters = false;
    for (QChar c : pattern) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'0' || c == u'#') {
            return false;
        } else if (isDateLetter(c)) {
            dateLetters = true;
        }
    }
    return dateLetters;
}

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QChar(u'0')); }

QString dateToken(const QDateTime& m, QChar letter, qsizetype count, bool minutes)
{
    const QDate d = m.date();
    const QTime t = m.time();
    switch (letter.toLower().unicode()) {
    case 'd': return count >= 2 ? twoDigits(d.day()) : QString::number(d.day());
    case 'y': return count >= 4 ? QString::number(d.year()) : twoDigits(d.year() % 100);
    case 'm':
        if (minutes)
            return count >= 2 ? twoDigits(t.minute()) : QString::number(t.minute());
        return count >= 2 ? twoDigits(d.month()) : QString::number(d.month());
    case 'h': return count >= 2 ? twoDigits(t.hour()) : QString::number(t.hour());
    case 'n': return count >= 2 ? twoDigits(t.minute()) : QString::number(t.minute());
    case 's': return count >= 2 ? twoDigits(t.second()) : QString::number(t.second());
    case 'z': return QStringLiteral("%1").arg(t.msec(), 3, 10, QChar(u'0'));
    default: return QString(count, letter);
    }
}

}  // namespace

QString FormatReportNumber(Currency value, const QString& pattern)
{
    const NumberPattern p = parseNumberPattern(pattern);
    const int shown = std::min(p.decimals, MaxCurrencyDecimals);
    QString text = value.fixed(shown, p.thousands);
    if (p.decimals > shown)
        text += QString(p.decimals - shown, u'0');
    text = trimDecimals(text, p.requiredDecimals);
    if (!p.thousands)
        text = padInteger(text, p.minIntegerDigits);
    return p.prefix + text + p.suffix;
}

QString FormatReportDateTime(const QDateTime& moment, const QString& pattern)
{
    QString out;
    bool afterHour = false;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        if (c == u'"' || c == u'\'') {
            const qsizetype close = pattern.indexOf(c, i + 1);
            const qsizetype end = close < 0 ? pattern.size() : close;
            out += pattern.mid(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        if (!c.isLetter()) {
            out += c;
            ++i;
            continue;
        }
        qsizetype count = 1;
        while (i + count < pattern.size() && pattern[i + count].toLower() == c.toLower())
            ++count;
        const bool isMonthLetter = c.toLower() == u'm';
        out += dateToken(moment, c, count, isMonthLetter && afterHour);
        afterHour = c.toLower() == u'h';
        i += count;
    }
    return out;
}

QString FormatReportValue(const ReportValue& value, const QString& pattern)
{
    if (value.isNull())
        return QString();
    if (isDatePattern(pattern)) {
        const auto moment = value.toDateTime();
        if (!moment)
            throw ReportError(
                QStringLiteral("\"%1\" bir tarih değil, \"%2\" biçimi uygulanamaz").arg(value.toText(), pattern));
        return FormatReportDateTime(*moment, pattern);
    }
    const auto number = value.toNumber();
    if (!number)
        throw ReportError(
            QStringLiteral("\"%1\" bir sayı değil, \"%2\" biçimi uygulanamaz").arg(value.toText(), pattern));
    return FormatReportNumber(*number, pattern);
}
