#include "TSqlStatementSource.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>

namespace {

// Units in an engine's own dialect, never sent as the program's T-SQL: the embedded engine's
// internals, the server's catalogue queries, the demo script for the embedded file.
const QStringList OwnDialectUnits {
    QStringLiteral("app/makedemo.cpp"),
    QStringLiteral("platform/db/OdbcBackend.cpp"),
    QStringLiteral("platform/db/SqlRewriter.cpp"),
    QStringLiteral("platform/db/SqliteBackend.cpp"),
    QStringLiteral("platform/db/SqliteCheckpointer.cpp"),
    QStringLiteral("platform/db/SqliteFunctions.cpp"),
    QStringLiteral("platform/db/SqliteGetParams.cpp"),
};

// What the "%1" of a statement built with QString::arg stands for at its call sites, by unit.
const QHash<QString, QStringList> ArgSamples {
    {QStringLiteral("core/data/untDbHelpers.cpp"), {QStringLiteral("1234.565"), QStringLiteral("2")}},
    {QStringLiteral("einvoice/model/EDocumentWriter.cpp"), {QStringLiteral("VERGINO")}},
    {QStringLiteral("sales/model/tablebill/AdisyonData.cpp"), {QStringLiteral("ISKUVER")}},
};

const QRegularExpression StatementStart(QStringLiteral(R"(^\s*(SELECT|INSERT|UPDATE|DELETE|TRUNCATE|MERGE|WITH)\s)"),
                                        QRegularExpression::CaseInsensitiveOption);
const QRegularExpression PieceStart(
    QStringLiteral(R"(^\s*(AND|OR|WHERE|FROM|SET|VALUES|HAVING|UNION|ORDER\s+BY|GROUP\s+BY|(LEFT|INNER)?\s*JOIN)\s)"),
    QRegularExpression::CaseInsensitiveOption);

// The C++ string literals of a unit, adjacent ones joined, with the line each starts on.
class LiteralScanner {
public:
    explicit LiteralScanner(const QString& source)
        : m_s(source)
    {
    }

    std::vector<std::pair<int, QString>> run()
    {
        std::vector<std::pair<int, QString>> literals;
        int line = 1;
        bool joining = false;
        while (m_i < m_s.size()) {
            const QChar c = m_s[m_i];
            if (c == u'\n')
                ++m_line;
            if (c == u'/' && (at(1) == u'/' || at(1) == u'*')) {
                skipComment(at(1) == u'/' ? QStringLiteral("\n") : QStringLiteral("*/"));
                continue;
            } else if (c == u'\'' && (m_i == 0 || !m_s[m_i - 1].isDigit())) {  // not a digit separator
                skipQuoted(u'\'');
            } else if (c == u'"') {
                if (!joining)
                    line = m_line;
                const QString text = readString();
                if (joining)
                    literals.back().second += text;
                else
                    literals.emplace_back(line, text);
                joining = true;
                continue;
            } else if (!c.isSpace() && !isPrefixOfString()) {
                joining = false;
            }
            ++m_i;
        }
        return literals;
    }

private:
    QChar at(qsizetype offset) const { return m_i + offset < m_s.size() ? m_s[m_i + offset] : QChar(); }

    // "u8", "u", "L", "U" or "R" right before a '"'.
    bool isPrefixOfString() const
    {
        qsizetype j = m_i;
        while (j < m_s.size() && QStringLiteral("u8LUR").contains(m_s[j]))
            ++j;
        return j > m_i && j < m_s.size() && m_s[j] == u'"';
    }

    // Past a comment: a line comment up to its line's end, a block comment past its close.
    void skipComment(const QString& end)
    {
        const qsizetype found = m_s.indexOf(end, m_i + 2);
        const qsizetype stop = found < 0 ? m_s.size() : end == u"\n" ? found : found + end.size();
        m_line += int(QStringView(m_s).mid(m_i, stop - m_i).count(u'\n'));
        m_i = stop;
    }

    void skipQuoted(QChar quote)
    {
        for (++m_i; m_i < m_s.size() && m_s[m_i] != quote; ++m_i) {
            if (m_s[m_i] == u'\\')
                ++m_i;
        }
    }

    QString readString()
    {
        const bool raw = m_i > 0 && m_s[m_i - 1] == u'R';
        QString text;
        if (raw) {
            const qsizetype open = m_s.indexOf(u'(', m_i);
            const QString close = u')' + m_s.mid(m_i + 1, open - m_i - 1) + u'"';
            const qsizetype end = open < 0 ? -1 : m_s.indexOf(close, open);
            if (end < 0) {
                m_i = m_s.size();
                return text;
            }
            text = m_s.mid(open + 1, end - open - 1);
            m_line += int(text.count(u'\n'));
            m_i = end + close.size();
            return text;
        }
        for (++m_i; m_i < m_s.size() && m_s[m_i] != u'"'; ++m_i) {
            if (m_s[m_i] != u'\\') {
                text += m_s[m_i];
                continue;
            }
            const QChar escaped = m_s[++m_i];
            text += escaped == u'n' ? QChar(u'\n') : escaped == u't' ? QChar(u'\t') : escaped;
        }
        ++m_i;
        return text;
    }

    const QString& m_s;
    qsizetype m_i = 0;
    int m_line = 1;
};

QString withArgSamples(const QString& unit, QString text)
{
    const QStringList samples = ArgSamples.value(unit);
    for (qsizetype n = 0; n < samples.size(); ++n)
        text.replace(QStringLiteral("%%1").arg(n + 1), samples[n]);
    return text;
}

}  // namespace

void CollectFrom(const QString& unit, const QString& source, CollectedStatements& found)
{
    for (const auto& [line, text] : LiteralScanner(source).run()) {
        const FoundStatement statement {QStringLiteral("%1:%2").arg(unit).arg(line), withArgSamples(unit, text)};
        if (StatementStart.match(text).hasMatch())
            found.statements.push_back(statement);
        else if (PieceStart.match(text).hasMatch())
            found.pieces.push_back(statement);
    }
}

CollectedStatements CollectStatements(const QString& sourceDir)
{
    CollectedStatements found;
    QDirIterator it(sourceDir, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString unit = QDir(sourceDir).relativeFilePath(path);
        if (OwnDialectUnits.contains(unit))
            continue;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            CollectFrom(unit, QString::fromUtf8(file.readAll()), found);
    }
    return found;
}
