#pragma once
// Expressions of the report templates (see docs/report-templates.md):
//   Data_1."TUTAR" * 2        fields: data set, ".", field name in double quotes (or bare)
//   KASANO                    variables: PAGE, PAGES, LINE, or whatever the caller answers
//   'SAT'  12.5  TRUE         texts in single quotes ('' for a quote), numbers with a point
//   = <> < > <= >=  AND OR NOT  + - * /   ( )
//   IF(c, a, b)  WORDS(x)  FORMAT(x, '0,.#0')  UPPER(s)  LOWER(s)  TRIM(s)  ABS(x)
//   ROUND(x, n)  SUM(Data_1."TUTAR")  COUNT(Data_1)
// "+" adds numbers (yes/no count as 1/0) and joins anything else as text.

#include "platform/report/ReportValue.h"

#include <QString>

#include <memory>
#include <vector>

// What an expression reads while the engine lays out a band. Implementations raise
// ReportError for a name they do not know.
class ReportScope {
public:
    virtual ~ReportScope() = default;
    // The field of the data set's current row; nothing when the set has no rows.
    virtual ReportValue field(const QString& dataSet, const QString& field) const = 0;
    virtual ReportValue variable(const QString& name) const = 0;
    // Over every row of the data set.
    virtual Currency sum(const QString& dataSet, const QString& field) const = 0;
    virtual int count(const QString& dataSet) const = 0;
    // An amount in words.
    virtual QString words(Currency amount) const = 0;
};

struct ReportReference {
    enum class Kind { Field, Variable, DataSet, Words };
    Kind kind;
    QString dataSet;  // Field, DataSet
    QString name;  // Field: the field; Variable: the variable
};

class ReportExpression {
public:
    // Raises ReportError for bad syntax, an unknown function or a wrong number of arguments.
    static ReportExpression parse(const QString& text);

    // Raises ReportError (a value of the wrong kind, division by zero, an unknown name).
    ReportValue evaluate(const ReportScope& scope) const;
    // Every field, variable and data set named, and WORDS, for the check before printing.
    void collectReferences(std::vector<ReportReference>& out) const;
    const QString& source() const { return m_source; }

    struct Node;

private:
    std::shared_ptr<const Node> m_root;
    QString m_source;
};
