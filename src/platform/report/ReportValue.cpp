#include "platform/report/ReportValue.h"

#include "platform/TurkishLocale.h"
#include "platform/db/Backend.h"

ReportValue ReportValue::text(QString text)
{
    ReportValue v;
    v.m_kind = Kind::Text;
    v.m_text = std::move(text);
    return v;
}

ReportValue ReportValue::number(Currency number)
{
    ReportValue v;
    v.m_kind = Kind::Number;
    v.m_number = number;
    return v;
}

ReportValue ReportValue::boolean(bool value)
{
    ReportValue v;
    v.m_kind = Kind::Boolean;
    v.m_bool = value;
    return v;
}

ReportValue ReportValue::dateTime(QDateTime moment)
{
    ReportValue v;
    v.m_kind = Kind::DateTime;
    v.m_moment = std::move(moment);
    return v;
}

ReportValue ReportValue::fromField(const db::TRecordSet& set, int column, int row)
{
    const db::TField field(&set, column, row);
    if (field.isNull())
        return {};
    const QVariant value = field.value();
    switch (field.dataType()) {
    case db::TFieldType::Boolean: return boolean(field.asBoolean());
    case db::TFieldType::Currency:
    case db::TFieldType::Integer:
    case db::TFieldType::Float: return number(field.asCurrency());
    case db::TFieldType::DateTime: {
        const QDateTime moment = value.toDateTime();
        return moment.isValid() ? dateTime(moment) : text(value.toString());
    }
    default: break;
    }
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double: return number(field.asCurrency());
    case QMetaType::Bool: return boolean(value.toBool());
    case QMetaType::QDateTime: return dateTime(value.toDateTime());
    default: return text(field.asString());
    }
}

QString ReportValue::toText() const
{
    switch (m_kind) {
    case Kind::Null: return QString();
    case Kind::Text: return m_text;
    case Kind::Number: return m_number.toString();
    case Kind::Boolean: return m_bool ? QStringLiteral("True") : QStringLiteral("False");
    case Kind::DateTime: return FormatDateTimeTr(m_moment);
    }
    return QString();
}

std::optional<Currency> ReportValue::toNumber() const
{
    switch (m_kind) {
    case Kind::Null: return Currency();
    case Kind::Number: return m_number;
    case Kind::Boolean: return Currency(m_bool ? 1 : 0);
    case Kind::Text: {
        Currency parsed;
        if (Currency::tryParse(m_text, parsed))
            return parsed;
        return std::nullopt;
    }
    default: return std::nullopt;
    }
}

std::optional<QDateTime> ReportValue::toDateTime() const
{
    if (m_kind == Kind::DateTime)
        return m_moment;
    if (m_kind != Kind::Text)
        return std::nullopt;
    QDateTime moment = db::ParseIsoDateTime(m_text.trimmed());
    if (moment.isValid() || ParseDateTimeTr(m_text, moment))
        return moment;
    return std::nullopt;
}

bool ReportValue::toBool() const
{
    switch (m_kind) {
    case Kind::Boolean: return m_bool;
    case Kind::Number: return !m_number.isZero();
    case Kind::Text: return m_text.compare(u"True", Qt::CaseInsensitive) == 0 || m_text == u"1";
    default: return false;
    }
}

int ReportValue::compare(const ReportValue& a, const ReportValue& b)
{
    const bool numeric = a.kind() == Kind::Number || b.kind() == Kind::Number;
    if (numeric) {
        const auto x = a.toNumber();
        const auto y = b.toNumber();
        if (x && y)
            return *x < *y ? -1 : (*y < *x ? 1 : 0);
    }
    if (a.kind() == Kind::DateTime || b.kind() == Kind::DateTime) {
        const auto x = a.toDateTime();
        const auto y = b.toDateTime();
        if (x && y)
            return *x < *y ? -1 : (*y < *x ? 1 : 0);
    }
    if (a.kind() == Kind::Boolean && b.kind() == Kind::Boolean)
        return int(a.m_bool) - int(b.m_bool);
    return a.toText().compare(b.toText());
}
