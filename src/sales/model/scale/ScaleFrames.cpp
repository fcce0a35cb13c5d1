#include "sales/model/scale/ScaleFrames.h"

#include "core/data/SettingsKeys.h"

#include <utility>

namespace {

constexpr char CarriageReturn = '\r';
constexpr char LineFeed = '\n';
constexpr char Stx = '\x02';
constexpr int ScaleModelAclass = 14;
// Far more than any model's frame: a line this long without its end is noise (a wrong baud rate,
// a scale set to another terminator), and the reader must not keep it without bound.
constexpr qsizetype MaxFrameLength = 64;

// A decimal number with the given mark, blanks around it allowed; anything else reads as 0.
Currency readWeight(QString text, QChar decimalMark)
{
    text = text.trimmed();
    qsizetype i = text.startsWith(u'+') || text.startsWith(u'-') ? 1 : 0;
    bool digits = false;
    bool mark = false;
    for (; i < text.size(); ++i) {
        if (text[i] >= u'0' && text[i] <= u'9')
            digits = true;
        else if (text[i] == decimalMark && !mark)
            mark = true;
        else
            return Currency();
    }
    if (!digits)
        return Currency();
    if (decimalMark != u'.')
        text.replace(decimalMark, u'.');
    Currency weight;
    return Currency::tryParse(text, weight) ? weight : Currency();
}

QString withoutUnit(QString text)
{
    return text.remove(QStringLiteral("kg")).remove(QStringLiteral("KG")).remove(u' ');
}

// The six characters before the first unit, or nothing when the frame has no unit.
std::optional<QString> beforeUnit(const QString& frame, const QString& unit)
{
    const qsizetype at = frame.indexOf(unit);
    if (at < 0)
        return std::nullopt;
    const qsizetype from = std::max<qsizetype>(0, at - 6);
    return frame.mid(from, at - from).trimmed();
}

std::optional<QString> beforeEitherUnit(const QString& frame)
{
    const auto lower = beforeUnit(frame, QStringLiteral("kg"));
    return lower ? lower : beforeUnit(frame, QStringLiteral("KG"));
}

// A stable-weight frame ("ST,GS,+ 001.234kg") carries the weight's sign before the number's
// place: a "-" there is a weight below zero (the container lifted after a tare), not one above.
QString withSign(const QString& frame, qsizetype numberAt, qsizetype numberLength)
{
    const QString number = frame.mid(numberAt, numberLength).trimmed();
    return frame.left(numberAt).contains(u'-') ? u'-' + number : number;
}

std::optional<QString> temFrame(const QString& frame)
{
    if (frame.startsWith(QStringLiteral("ST")))
        return withSign(frame, 9, 6);
    if (frame.startsWith(u'+'))
        return frame.mid(1, 8);
    return std::nullopt;
}

// The number text of a frame by the model's rule; nothing when the frame does not follow it.
std::optional<QString> weightText(int model, const QString& frame)
{
    switch (model) {
    case 0: return frame.startsWith(u'0') ? std::optional(frame) : std::nullopt;
    case 1:
    case 9: return temFrame(frame);
    case 2: {
        const qsizetype s = frame.indexOf(u'S');
        return s < 0 ? std::nullopt : std::optional(frame.mid(s + 1, 7));
    }
    case 3:
    case 4: return frame.trimmed();
    case 5: {
        const QStringList fields = frame.split(u',');
        return fields.size() < 4 ? std::nullopt : std::optional(withoutUnit(fields[3].trimmed()));
    }
    case 6: return frame.startsWith(u'+') ? std::optional(frame.mid(1, 8).trimmed()) : std::nullopt;
    case 7: return frame.mid(7, 7);
    case 8:
        return frame.contains(QStringLiteral("Net Ag.:")) ? std::optional(frame.mid(8, 7).remove(u' ')) : std::nullopt;
    case 10: return frame.startsWith(QStringLiteral("ST")) ? std::optional(withSign(frame, 9, 8)) : std::nullopt;
    case 11:
    case ScaleModelAclass: return beforeUnit(frame, QStringLiteral("KG"));
    case 12: return withoutUnit(frame.trimmed());
    case 13: return beforeEitherUnit(frame);
    default: return std::nullopt;
    }
}

}  // namespace

int ScaleModelOfName(const QString& name)
{
    const SettingKey* key = SettingKeyOfControl(QStringLiteral("cbxTeraziTip"));
    return key ? int(key->items.indexOf(name)) : -1;
}

QByteArray ScaleRequest(int model)
{
    switch (model) {
    case 3:
    case 4:
    case 12: return QByteArrayLiteral("$");
    case 5: return QByteArrayLiteral("W\r\n");
    case 11: return QByteArrayLiteral("W\r");
    default: return {};
    }
}

TScaleFrameResult DecodeScaleFrame(int model, const QString& frame)
{
    if (model == ScaleModelCaserJr && frame.contains(u'-'))
        return {std::nullopt, true};
    const std::optional<QString> text = weightText(model, frame);
    if (!text)
        return {};
    return {readWeight(*text, model == ScaleModelAclass ? u',' : u'.'), false};
}

// What remains of an overlong line after it was dropped is no frame of its own: its tail up to
// the next end would read as another weight (" 1.755" cut to "755").
std::optional<QString> TScaleFrameReader::feed(char c)
{
    if (c == CarriageReturn || (m_model == ScaleModelAclass && c == Stx)) {
        if (std::exchange(m_dropping, false))
            return std::nullopt;
        return m_buffer;
    }
    if (c == LineFeed || m_dropping)
        return std::nullopt;
    if (m_buffer.size() >= MaxFrameLength) {
        m_buffer.clear();
        m_dropping = true;
        return std::nullopt;
    }
    m_buffer.append(QChar::fromLatin1(c));
    return std::nullopt;
}
