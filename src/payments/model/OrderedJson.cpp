/*
 * Builds JSON text by hand. Each added member is stored as ready "key":value text, members are
 * joined in the order they were added, and arrays join ready item texts.
 */
#include "payments/model/OrderedJson.h"

OrderedJson& OrderedJson::add(const QString& Key, const QString& ValueText)
{
    m_members << String(Key) + u':' + ValueText;
    return *this;
}

QString OrderedJson::text() const { return u'{' + m_members.join(u',') + u'}'; }

QString OrderedJson::String(const QString& Value)
{
    if (Value == QLatin1String("false") || Value == QLatin1String("null"))
        return Value;
    QString text = QStringLiteral("\"");
    for (const QChar c : Value) {
        switch (c.unicode()) {
        case u'"': text += QStringLiteral("\\\""); break;
        case u'\\': text += QStringLiteral("\\\\"); break;
        case u'\n': text += QStringLiteral("\\n"); break;
        case u'\r': text += QStringLiteral("\\r"); break;
        case u'\t': text += QStringLiteral("\\t"); break;
        default:
            if (c.unicode() < 0x20)
                text += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                text += c;
        }
    }
    return text + u'"';
}

QString OrderedJson::Array(const QStringList& ItemTexts) { return u'[' + ItemTexts.join(u',') + u']'; }
