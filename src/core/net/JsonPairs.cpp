#include "core/net/JsonPairs.h"

#include <QJsonArray>
#include <QJsonDocument>

std::optional<QJsonValue> FindJsonPair(const QJsonObject& Object, const QString& Name)
{
    const auto it = Object.constFind(Name);
    if (it == Object.constEnd())
        return std::nullopt;
    return it.value();
}

QString JsonPairText(const QJsonValue& Value)
{
    switch (Value.type()) {
    case QJsonValue::String: return Value.toString().remove(u'"');
    case QJsonValue::Null: return QStringLiteral("null");
    case QJsonValue::Undefined: return QString();
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(Value.toObject()).toJson(QJsonDocument::Compact)).remove(u'"');
    default: {
        // A bare number or literal is written inside an array and the brackets taken off.
        const QByteArray text = QJsonDocument(QJsonArray {Value}).toJson(QJsonDocument::Compact);
        return QString::fromUtf8(text.mid(1, text.size() - 2)).remove(u'"');
    }
    }
}

int JsonPairInt(const QJsonValue& Value)
{
    bool ok = false;
    const int number = JsonPairText(Value).trimmed().toInt(&ok);
    return ok ? number : 0;
}

std::optional<bool> JsonPairBool(const QJsonValue& Value)
{
    const QString text = JsonPairText(Value).trimmed().toLower();
    if (text == QLatin1String("true"))
        return true;
    if (text == QLatin1String("false"))
        return false;
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return number != 0;
}
