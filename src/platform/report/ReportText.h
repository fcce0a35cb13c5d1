#pragma once
// The content of a template item: plain text with expressions in square brackets, each with an
// optional display format after "|":
//   Toplam: [Data_0."TUTAR" | "0,.#0"] TL      Tarih: [Data_0."TARIH" | dd.mm.yyyy]
// "[[" and "]]" stand for the brackets themselves.

#include "platform/report/ReportExpression.h"

#include <QString>

#include <optional>
#include <vector>

class ReportText {
public:
    // Raises ReportError for an unclosed bracket or a bad expression.
    static ReportText parse(const QString& text);

    // Raises ReportError from the expressions and formats.
    QString evaluate(const ReportScope& scope) const;
    void collectReferences(std::vector<ReportReference>& out) const;

private:
    struct Part {
        QString literal;
        std::optional<ReportExpression> expression;
        QString format;
    };
    std::vector<Part> m_parts;
};
