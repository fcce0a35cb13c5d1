#pragma once
// JSON text with its members in the order they were added: the device interface programs
// read the documents of the fiscal exchanges with their members in a fixed order, which a
// QJsonObject (sorted by key) does not keep.
//
// String values "false" and "null" are written as the literals false and null: the interface
// programs take the closing flags and empty fields of the documents that way.

#include <QString>
#include <QStringList>

class OrderedJson {
public:
    // Appends a member whose value is already JSON text (see the value makers below).
    OrderedJson& add(const QString& Key, const QString& ValueText);
    OrderedJson& addString(const QString& Key, const QString& Value) { return add(Key, String(Value)); }
    OrderedJson& addNumber(const QString& Key, qint64 Value) { return add(Key, QString::number(Value)); }
    // The object as compact JSON text.
    QString text() const;

    static QString String(const QString& Value);
    static QString Bool(bool Value) { return Value ? QStringLiteral("true") : QStringLiteral("false"); }
    static QString Null() { return QStringLiteral("null"); }
    static QString Array(const QStringList& ItemTexts);

private:
    QStringList m_members;
};
