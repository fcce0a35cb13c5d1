#pragma once
// Reading the JSON answers of the card terminals and e-document services the way their
// answers are meant: a member found by its exact name, and every value taken as its JSON text
// with the double quotes removed, so that "12", 12 and "true" all read alike.

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// The member of Object whose name equals Name exactly (case-sensitive); none when missing.
std::optional<QJsonValue> FindJsonPair(const QJsonObject& Object, const QString& Name);

// The value's JSON text without double quotes: a string's own text, a number's digits,
// "true"/"false", "null"; an object or array as compact JSON text.
QString JsonPairText(const QJsonValue& Value);
// The value as an integer; 0 for anything that is not a whole number.
int JsonPairInt(const QJsonValue& Value);
// "true"/"false" in any letter case, or a number (0 = false); none for anything else.
std::optional<bool> JsonPairBool(const QJsonValue& Value);
