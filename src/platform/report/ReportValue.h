#pragma once
// One value of a report expression: nothing, a text, a number (money, quantities and counts
// alike, as Currency), a yes/no or a date and time.

#include "platform/Currency.h"
#include "platform/db/Database.h"

#include <QDateTime>
#include <QString>

#include <optional>

class ReportValue {
public:
    enum class Kind { Null, Text, Number, Boolean, DateTime };

    ReportValue() = default;
    static ReportValue text(QString text);
    static ReportValue number(Currency number);
    static ReportValue boolean(bool value);
    static ReportValue dateTime(QDateTime moment);
    // A cell of a data set read as its declared type: numbers (money, integers, floats) become
    // Currency rounded to 4 decimals, date columns dates, bit columns yes/no, NULL nothing.
    static ReportValue fromField(const db::TRecordSet& set, int column, int row);

    Kind kind() const { return m_kind; }
    bool isNull() const { return m_kind == Kind::Null; }

    // What a field shows without a format: numbers "1234,5", dates "07.03.2025 14:05:00" (the
    // date alone at midnight), yes/no "True"/"False", nothing "".
    QString toText() const;
    // A number, or a text that reads as one ("12,5", "12.5"); nothing counts as 0, yes/no as
    // 1/0 (bit columns compare with 0 and 1). No value for other texts and dates.
    std::optional<Currency> toNumber() const;
    // A date, or a text in ISO ("2025-03-07 14:05:00") or Turkish ("07.03.2025 14:05") form.
    std::optional<QDateTime> toDateTime() const;
    // Conditions: yes/no as it is, numbers other than 0, texts "True"/"1"; nothing is false.
    bool toBool() const;

    // "=" of the expressions: numbers compare as numbers when both sides read as numbers, dates
    // as dates, everything else as text; nothing equals "" and 0.
    static int compare(const ReportValue& a, const ReportValue& b);

private:
    Kind m_kind = Kind::Null;
    QString m_text;
    Currency m_number;
    bool m_bool = false;
    QDateTime m_moment;
};
