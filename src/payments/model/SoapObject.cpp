/*
 * Keeps one slot per field, parallel to the class's field table, and converts slot values to and
 * from their XML Schema text. Set and Add mark a slot specified, Write emits only specified slots
 * in field order, and Read fills a new object from an answer element by matching child names
 * through IndexOf. An object holds a pointer to its TSoapClass, so the class must outlive every
 * object made from it.
 */
#include "payments/model/SoapObject.h"

#include "core/net/XmlAnswer.h"

#include <QLocale>
#include <QXmlStreamWriter>

#include <algorithm>

namespace {

QString WireText(TSoapType Type, const QVariant& Value)
{
    switch (Type) {
    // Doubles go through SoapDouble, so the decimal mark never depends on the locale.
    case TSoapType::Double: return SoapDouble(Value.toDouble());
    case TSoapType::Int:
    case TSoapType::Long:
    case TSoapType::UnsignedByte: return QString::number(Value.toLongLong());
    case TSoapType::Boolean: return Value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case TSoapType::DateTime: return Value.toDateTime().toString(Qt::ISODateWithMs);
    case TSoapType::String:
    // String and Array fall through to the plain text; Write never passes an array's slot here.
    case TSoapType::Array: break;
    }
    return Value.toString();
}

QVariant WireValue(TSoapType Type, const QString& Text)
{
    const QString text = Text.trimmed();
    switch (Type) {
    case TSoapType::Double: {
        // Text that is no number is kept as it came, so that an amount can tell it from 0.
        bool number = false;
        const double value = text.toDouble(&number);
        // For example, "12.50" becomes the double 12.5, while "abc" stays the QString "abc", which
        // Amount then rejects because its type is not Double.
        return number ? QVariant(value) : QVariant(Text);
    }
    case TSoapType::Int:
    case TSoapType::Long: return text.toLongLong();
    // Out-of-range bytes are clamped: "300" reads as 255 and "-4" as 0. Text that is no number
    // reads as 0.
    case TSoapType::UnsignedByte: return std::clamp(text.toLongLong(), 0LL, 255LL);
    // Only "true" or "1" after trimming is true; anything else, "TRUE" included, is false.
    case TSoapType::Boolean: return text == QLatin1String("true") || text == QLatin1String("1");
    // Text not in ISO form gives an invalid QDateTime.
    case TSoapType::DateTime: return QDateTime::fromString(text, Qt::ISODateWithMs);
    case TSoapType::String:
    case TSoapType::Array: break;
    }
    return Text;
}

}  // namespace

int TSoapClass::IndexOf(const char* Field) const
{
    // This is a linear search with an exact C-string comparison, so case matters.
    for (std::size_t i = 0; i < Fields.size(); ++i) {
        if (qstrcmp(Fields[i].Name, Field) == 0)
            return int(i);
    }
    return -1;
}

TSoapObject::TSoapObject(const TSoapClass& Class)
    : m_class(&Class)
    , m_slots(Class.Fields.size())
{
}

const TSoapObject::Slot& TSoapObject::SlotOf(const char* Field) const
{
    // An unknown name asserts in debug builds; in release the shared empty slot comes back, so the
    // getters give empty values.
    static const Slot none;
    const int index = m_class->IndexOf(Field);
    Q_ASSERT_X(index >= 0, "TSoapObject", Field);
    return index >= 0 ? m_slots[std::size_t(index)] : none;
}

TSoapObject::Slot& TSoapObject::SlotOf(const char* Field)
{
    // The non-const overload reuses the const lookup. Set and Add check IndexOf first, so they
    // never write to the shared empty slot.
    return const_cast<Slot&>(std::as_const(*this).SlotOf(Field));
}

void TSoapObject::Set(const char* Field, const QVariant& Value)
{
    if (m_class->IndexOf(Field) < 0)
        return;
    Slot& slot = SlotOf(Field);
    slot.Value = Value;
    slot.Specified = true;
}

void TSoapObject::Add(const char* Array, const TSoapObject& Item)
{
    if (m_class->IndexOf(Array) < 0)
        return;
    Slot& slot = SlotOf(Array);
    slot.Items << Item;
    slot.Specified = true;
}

bool TSoapObject::Specified(const char* Field) const { return SlotOf(Field).Specified; }
QString TSoapObject::Text(const char* Field) const { return SlotOf(Field).Value.toString(); }
double TSoapObject::Number(const char* Field) const { return SlotOf(Field).Value.toDouble(); }
std::optional<Currency> TSoapObject::Amount(const char* Field) const
{
    const Slot& slot = SlotOf(Field);
    // An unspecified money field reads as a zero amount, not as none.
    if (!slot.Specified)
        return Currency();
    Currency amount;
    // A value not read as a double (text that was no number), or one Currency cannot hold, yields
    // none.
    if (slot.Value.typeId() != QMetaType::Double || !Currency::tryFromDouble(slot.Value.toDouble(), amount))
        return std::nullopt;
    return amount;
}
qint64 TSoapObject::Integer(const char* Field) const { return SlotOf(Field).Value.toLongLong(); }
bool TSoapObject::Flag(const char* Field) const { return SlotOf(Field).Value.toBool(); }
QDateTime TSoapObject::Time(const char* Field) const { return SlotOf(Field).Value.toDateTime(); }
const QList<TSoapObject>& TSoapObject::Items(const char* Field) const { return SlotOf(Field).Items; }

void TSoapObject::Write(QXmlStreamWriter& Xml, const QString& Ns) const
{
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        const Slot& slot = m_slots[i];
        const TSoapField& field = m_class->Fields[i];
        if (!slot.Specified)
            continue;
        Xml.writeStartElement(Ns, QString::fromUtf8(field.Name));
        // An array field wraps each item in an element named after the item's class and writes the
        // item's own fields inside it.
        if (field.Type == TSoapType::Array) {
            for (const TSoapObject& item : slot.Items) {
                Xml.writeStartElement(Ns, item.Class().Name);
                item.Write(Xml, Ns);
                Xml.writeEndElement();
            }
        } else {
            Xml.writeCharacters(WireText(field.Type, slot.Value));
        }
        Xml.writeEndElement();
    }
}

TSoapObject TSoapObject::Read(const TSoapClass& Class, const XmlElement& Element)
{
    TSoapObject object(Class);
    for (const XmlElement& child : Element.Children) {
        // Child names are matched as UTF-8 against the field table; unknown children are skipped.
        const int index = Class.IndexOf(child.Name.toUtf8().constData());
        if (index < 0)
            continue;
        const TSoapField& field = Class.Fields[std::size_t(index)];
        Slot& slot = object.m_slots[std::size_t(index)];
        // A field present in the answer is marked even when its text is empty.
        slot.Specified = true;
        if (field.Type != TSoapType::Array) {
            slot.Value = WireValue(field.Type, child.Text);
            continue;
        }
        // Each array item is read with the field's Item class, whatever the element is named; an
        // Array field therefore needs a non-null Item.
        for (const XmlElement& item : child.Children)
            slot.Items << Read(*field.Item, item);
    }
    return object;
}

// The 'f' format with FloatingPointShortest gives the shortest digits that read back to the same
// double, in fixed notation with a point.
QString SoapDouble(double Value) { return QString::number(Value, 'f', QLocale::FloatingPointShortest); }
