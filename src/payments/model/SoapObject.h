#pragma once
// The values a SOAP 1.1 service (document style, literal parts) exchanges, described by tables
// rather than written out class by class: a class is a name and its fields in declaration order
// with their wire types; a request is an object whose class is the operation's parameter list.
// Each field has its "specified" mark: setting a field marks it, only marked fields are written,
// and a field found in an answer is marked. Numbers go on the wire in the XML Schema forms (a
// point before the decimals), whatever the till's locale.

#include "platform/Currency.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include <initializer_list>
#include <optional>
#include <vector>

class QXmlStreamWriter;
class XmlElement;

enum class TSoapType { String, Double, Int, Long, UnsignedByte, Boolean, DateTime, Array };

struct TSoapClass;

struct TSoapField {
    const char* Name;
    TSoapType Type;
    const TSoapClass* Item = nullptr;  // the class of an array's elements
};

struct TSoapClass {
    QString Name;
    std::vector<TSoapField> Fields;
    // The field's position; -1 when the class has no field of that name.
    int IndexOf(const char* Field) const;
};

class TSoapObject {
public:
    explicit TSoapObject(const TSoapClass& Class);

    const TSoapClass& Class() const { return *m_class; }

    // Stores the value and marks the field specified.
    void Set(const char* Field, const QVariant& Value);
    void Add(const char* Array, const TSoapObject& Item);
    bool Specified(const char* Field) const;

    // The field's value; the type's empty value when it is not specified.
    QString Text(const char* Field) const;
    double Number(const char* Field) const;
    // A money field: 0 when it is not specified; none when the service wrote something that is
    // no amount (not a number, "NaN", "INF", or too large for the till's money).
    std::optional<Currency> Amount(const char* Field) const;
    qint64 Integer(const char* Field) const;
    bool Flag(const char* Field) const;
    QDateTime Time(const char* Field) const;
    const QList<TSoapObject>& Items(const char* Field) const;

    // The specified fields as child elements of the current element, in the class's order, in
    // the namespace Ns (an array's elements are named after their class).
    void Write(QXmlStreamWriter& Xml, const QString& Ns) const;
    // The fields of an answer's element, found by their local names; the elements of an array
    // are read whatever they are named (a service may send a derived class's name).
    static TSoapObject Read(const TSoapClass& Class, const XmlElement& Element);

private:
    struct Slot {
        bool Specified = false;
        QVariant Value;
        QList<TSoapObject> Items;
    };
    const Slot& SlotOf(const char* Field) const;
    Slot& SlotOf(const char* Field);

    const TSoapClass* m_class;
    std::vector<Slot> m_slots;
};

// A number as XML Schema writes it: "37.5", "-2", "0.1".
QString SoapDouble(double Value);
