#include "core/data/untTextHelpers.h"

#include "platform/Currency.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>

#include <array>
#include <cstdint>
#include <utility>

namespace {

QString padWith(const QString& text, const QString& pad, int width, bool left)
{
    QString result = text;
    for (qsizetype missing = width - text.size(); missing > 0; --missing)
        result = left ? pad + result : result + pad;
    return result;
}

const QHash<char16_t, QChar>& asciiFolding()
{
    // The Turkish letters and the characters they turn into when code page 857 text is read
    // as Windows-1252 or Latin-1.
    static const QHash<char16_t, QChar> table {
        {0x0081, u'u'}, {0x008D, u'i'}, {0x009E, u'S'}, {0x00A6, u'G'}, {0x00A7, u'g'}, {0x00C7, u'C'},
        {0x00D6, u'O'}, {0x00DC, u'U'}, {0x00E7, u'c'}, {0x00F6, u'o'}, {0x00FC, u'u'}, {0x011E, u'G'},
        {0x011F, u'g'}, {0x0130, u'I'}, {0x0131, u'i'}, {0x015E, u'S'}, {0x015F, u's'}, {0x0161, u'U'},
        {0x0178, u's'}, {0x02DC, u'I'}, {0x201D, u'o'}, {0x2021, u'c'}, {0x20AC, u'C'}, {0x2122, u'O'},
    };
    return table;
}

constexpr std::array<const char16_t*, 10> Birler {u"",    u"BİR",  u"İKİ",  u"ÜÇ",    u"DÖRT",
                                                  u"BEŞ", u"ALTI", u"YEDİ", u"SEKİZ", u"DOKUZ"};
constexpr std::array<const char16_t*, 10> Onlar {u"",     u"ON",     u"YİRMİ",  u"OTUZ",   u"KIRK",
                                                 u"ELLİ", u"ALTMIŞ", u"YETMİŞ", u"SEKSEN", u"DOKSAN"};
constexpr std::array<const char16_t*, 10> Yuzler {u"",       u"YÜZ",     u"İKİYÜZ",  u"ÜÇYÜZ",    u"DÖRTYÜZ",
                                                  u"BEŞYÜZ", u"ALTIYÜZ", u"YEDİYÜZ", u"SEKİZYÜZ", u"DOKUZYÜZ"};
constexpr std::array<const char16_t*, 6> Gruplar {u"", u"BİN", u"MİLYON", u"MİLYAR", u"TRİLYON", u"TRİLYAR"};

// 0..999 in words written together: 56 -> ELLİALTI, 100 -> YÜZ, 0 -> "".
QString threeDigitWords(int64_t n)
{
    return QString::fromUtf16(Yuzler[size_t(n / 100)]) + QString::fromUtf16(Onlar[size_t(n / 10 % 10)])
        + QString::fromUtf16(Birler[size_t(n % 10)]);
}

// The amount in hundredths, halves rounded away from zero.
int64_t toKurus(Currency amount)
{
    const int64_t raw = amount.raw();
    int64_t kurus = raw / 100;
    const int64_t rest = raw % 100;
    if (rest >= 50)
        ++kurus;
    else if (rest <= -50)
        --kurus;
    return kurus;
}

QString movementFileName(const char* prefix, const QString& kasaNo, QDate tarih)
{
    return QString::fromLatin1(prefix) + tarih.toString(QStringLiteral("ddMMyy")) + '.' + PadLeftZero(kasaNo, 3);
}

}  // namespace

QString PadLeftWith(const QString& Text, const QString& Pad, int Width) { return padWith(Text, Pad, Width, true); }
QString PadRightWith(const QString& Text, const QString& Pad, int Width) { return padWith(Text, Pad, Width, false); }
QString PadLeftZero(const QString& Text, int Width) { return PadLeftWith(Text, QStringLiteral("0"), Width); }
QString PadRightZero(const QString& Text, int Width) { return PadRightWith(Text, QStringLiteral("0"), Width); }
QString PadLeftSpace(const QString& Text, int Width) { return PadLeftWith(Text, QStringLiteral(" "), Width); }
QString PadRightSpace(const QString& Text, int Width) { return PadRightWith(Text, QStringLiteral(" "), Width); }

QString CenterText(const QString& Text, QChar Fill, int Width)
{
    const qsizetype side = (Width - Text.size()) / 2;
    const QString fill = side > 0 ? QString(side, Fill) : QString();
    QString result = fill + Text.trimmed() + fill;
    if (result.size() < Width)
        result += QString(Width - result.size(), Fill);
    return result;
}

QString BlankSpecialChars(const QString& Text)
{
    static const QString rejected = QStringLiteral("\"'*/;\\");
    QString result = Text;
    for (QChar& c : result) {
        if (c.unicode() < 32 || c.unicode() > 126 || rejected.contains(c))
            c = u' ';
    }
    return result;
}

QString TurkishToLowerAscii(const QString& Text)
{
    static const QHash<char16_t, QChar> folding {
        {u'Ç', u'c'}, {u'ç', u'c'}, {u'Ö', u'o'}, {u'ö', u'o'}, {u'Ü', u'u'}, {u'ü', u'u'},
        {u'Ğ', u'g'}, {u'ğ', u'g'}, {u'İ', u'i'}, {u'ı', u'i'}, {u'Ş', u's'}, {u'ş', u's'},
    };
    QString result;
    result.reserve(Text.size());
    for (const QChar c : Text) {
        if (const auto it = folding.constFind(c.unicode()); it != folding.cend())
            result += *it;
        else if (c >= u'A' && c <= u'Z')
            result += QChar(c.unicode() + (u'a' - u'A'));
        else
            result += c;
    }
    return result;
}

QString TurkishToAscii(const QString& Text)
{
    const auto& table = asciiFolding();
    QString result = Text;
    for (QChar& c : result) {
        if (const auto it = table.constFind(c.unicode()); it != table.cend())
            c = *it;
    }
    return result;
}

QString FixTurkishUtf8(const QString& Text)
{
    // Order matters: the Windows-1252 readings come before the Latin-1 ones.
    static const std::array<std::pair<const char16_t*, const char16_t*>, 17> pairs {{
        {u"\u00C4\u00B1", u"ı"},
        {u"\u00C4\u00B0", u"İ"},
        {u"\u00C4\u0178", u"ğ"},
        {u"\u00C4\u009E", u"Ğ"},
        {u"\u00C3\u00BC", u"ü"},
        {u"\u00C3\u0153", u"Ü"},
        {u"\u00C5\u0178", u"ş"},
        {u"\u00C5\u009E", u"Ş"},
        {u"\u00C3\u00B6", u"ö"},
        {u"\u00C3\u2013", u"Ö"},
        {u"\u00C3\u00A7", u"ç"},
        {u"\u00C3\u2021", u"Ç"},
        {u"\u00C3\u0087", u"Ç"},
        {u"\u00C3\u009C", u"Ü"},
        {u"\u00C3\u0096", u"Ö"},
        {u"\u00C4\u009F", u"ğ"},
        {u"\u00C5\u009F", u"ş"},
    }};
    QString result = Text;
    for (const auto& [from, to] : pairs)
        result.replace(QString::fromUtf16(from), QString::fromUtf16(to), Qt::CaseInsensitive);
    return result;
}

QString RemoveQuotes(const QString& Text)
{
    QString result = Text;
    result.remove(u'"');
    return result;
}

namespace {

// Walks JSON text character by character and tells which characters belong to a string (its
// quotes included); an escaped quote keeps the string open.
class JsonQuotes {
public:
    bool In() const { return m_in; }
    // True when C is part of a string.
    bool Step(QChar C)
    {
        if (!m_in) {
            m_in = C == u'"';
            return m_in;
        }
        if (m_escaped)
            m_escaped = false;
        else if (C == u'\\')
            m_escaped = true;
        else if (C == u'"')
            m_in = false;
        return true;
    }

private:
    bool m_in = false;
    bool m_escaped = false;
};

// A JSON string token ("…", escapes included) as the text it stands for.
QString DecodeJsonString(const QString& Token)
{
    const QJsonDocument document = QJsonDocument::fromJson((u'[' + Token + u']').toUtf8());
    return document.array().at(0).toString();
}

}  // namespace

QString StripBlanksOutsideQuotes(const QString& Text)
{
    QString result;
    result.reserve(Text.size());
    JsonQuotes quotes;
    for (const QChar c : Text) {
        if (quotes.Step(c) || !c.isSpace())
            result += c;
    }
    return result;
}

QStringList JsonMemberNames(const QString& Text)
{
    const QString json = StripBlanksOutsideQuotes(Text);
    QStringList names;
    if (!json.startsWith(u'{'))
        return names;
    int depth = 0;
    bool expectName = false;
    qsizetype nameStart = -1;
    JsonQuotes quotes;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const QChar c = json[i];
        const bool wasIn = quotes.In();
        if (quotes.Step(c)) {
            if (!wasIn && depth == 1 && expectName)
                nameStart = i;
            if (!wasIn)
                expectName = false;
            if (!quotes.In() && nameStart >= 0) {
                names << DecodeJsonString(json.mid(nameStart, i - nameStart + 1));
                nameStart = -1;
            }
        } else if (c == u'{' || c == u'[') {
            expectName = ++depth == 1;
        } else if (c == u'}' || c == u']') {
            --depth;
        } else if (c == u',' && depth == 1) {
            expectName = true;
        }
    }
    return names;
}

QString JsonText(const QJsonValue& Value)
{
    const QByteArray array = QJsonDocument(QJsonArray {Value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

QString TutarYaziyla(const QString& Amount)
{
    Currency value;
    if (!Currency::tryParse(Amount, value))
        return QString();
    const int64_t kurus = toKurus(value);
    const bool negative = kurus < 0;
    const int64_t whole = (negative ? -kurus : kurus) / 100;
    const int64_t cents = (negative ? -kurus : kurus) % 100;

    QString result;
    int64_t rest = whole;
    for (size_t group = 0; rest > 0 && group < Gruplar.size(); ++group, rest /= 1000) {
        const int64_t digits = rest % 1000;
        // A single thousand is read "BİN", never "BİRBİN" (1.000 as well as 2.001.000).
        const QString words = group == 1 && digits == 1 ? QString() : threeDigitWords(digits);
        if (digits != 0)
            result = words + QString::fromUtf16(Gruplar[group]) + result;
    }
    const QString kurusText = cents > 0 ? threeDigitWords(cents) + QStringLiteral(" KR") : QString();
    result = result.trimmed() + (kurusText.isEmpty() ? QStringLiteral(" TL ") : QStringLiteral(" TL, ") + kurusText);
    if (negative)
        result.prepend(QStringLiteral("EKSİ "));
    return result;
}

QString GetToFileName(const QString& KasaNo, QDate Tarih) { return movementFileName("To", KasaNo, Tarih); }
QString GetHrFileName(const QString& KasaNo, QDate Tarih) { return movementFileName("Hr", KasaNo, Tarih); }
QString GetHdFileName(const QString& KasaNo, QDate Tarih) { return movementFileName("Hd", KasaNo, Tarih); }
QString GetHiFileName(const QString& KasaNo, QDate Tarih) { return movementFileName("Hi", KasaNo, Tarih); }
QString GetSymFileName(const QString& KasaNo, QDate Tarih) { return movementFileName("Sym", KasaNo, Tarih); }
