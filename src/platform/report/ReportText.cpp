#include "platform/report/ReportText.h"

#include "platform/report/ReportFormat.h"
#include "platform/report/ReportResult.h"

namespace {

// Index of the "]" that closes the expression opened before start, skipping quoted texts.
qsizetype closingBracket(const QString& text, qsizetype start)
{
    QChar quote;
    for (qsizetype i = start; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u']') {
            return i;
        }
    }
    return -1;
}

// Index of the "|" that starts the format, outside quoted texts; -1 when there is none.
qsizetype formatBar(const QString& inner)
{
    QChar quote;
    for (qsizetype i = 0; i < inner.size(); ++i) {
        const QChar c = inner[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u'|') {
            return i;
        }
    }
    return -1;
}

QString unquoted(QString format)
{
    format = format.trimmed();
    if (format.size() >= 2 && (format.front() == u'"' || format.front() == u'\'') && format.back() == format.front())
        return format.mid(1, format.size() - 2);
    return format;
}

}  // namespace

ReportText ReportText::parse(const QString& text)
{
    ReportText result;
    QString literal;
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        const bool doubled = i + 1 < text.size() && text[i + 1] == c;
        if ((c == u'[' || c == u']') && doubled) {
            literal += c;
            i += 2;
            continue;
        }
        if (c != u'[') {
            literal += c;
            ++i;
            continue;
        }
        const qsizetype close = closingBracket(text, i + 1);
        if (close < 0)
            throw ReportError(QStringLiteral("\"[\" kapanmamış: %1").arg(text.mid(i)));
        const QString inner = text.mid(i + 1, close - i - 1);
        const qsizetype bar = formatBar(inner);
        Part part {literal, ReportExpression::parse(bar < 0 ? inner : inner.left(bar)),
                   bar < 0 ? QString() : unquoted(inner.mid(bar + 1))};
        result.m_parts.push_back(std::move(part));
        literal.clear();
        i = close + 1;
    }
    if (!literal.isEmpty() || result.m_parts.empty())
        result.m_parts.push_back({literal, std::nullopt, QString()});
    return result;
}

QString ReportText::evaluate(const ReportScope& scope) const
{
    QString out;
    for (const Part& part : m_parts) {
        out += part.literal;
        if (!part.expression)
            continue;
        const ReportValue value = part.expression->evaluate(scope);
        out += part.format.isEmpty() ? value.toText() : FormatReportValue(value, part.format);
    }
    return out;
}

void ReportText::collectReferences(std::vector<ReportReference>& out) const
{
    for (const Part& part : m_parts) {
        if (part.expression)
            part.expression->collectReferences(out);
    }
}
