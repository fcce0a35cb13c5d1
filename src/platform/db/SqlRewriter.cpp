/*
 * Turns T-SQL batches into statements SQLite can run. Tokenizer cuts a batch into tokens, each
 * keeping the blanks and comments before it; splitTokens groups them into statements at the
 * semicolons sqlite3_complete confirms; StatementRewriter walks one statement's tokens once,
 * copying them to an output list while replacing server-only forms and refusing, with
 * EDatabaseError, those it cannot map. The output is joined back from prefixes and texts, so
 * untouched parts read as written. SplitStatements only splits; RewriteTSql also rewrites and
 * reports the columns converted to BIT.
 */
#include "platform/db/SqlRewriter.h"

#include "platform/db/Database.h"
#include "platform/db/SqliteFunctions.h"

#include <sqlite3.h>

#include <QSet>

#include <optional>

namespace db {

namespace {

// Parameter is '@name' or ':name'; End closes the token list and each statement, carrying only a
// prefix.
enum class Kind { Word, Number, String, Quoted, Parameter, Punct, End };

// text is the source as written, quotes included; unquoted strips them for Quoted tokens only.
struct Token {
    Kind kind = Kind::End;
    QString text;
    QString prefix;  // blanks and comments before the token, kept so the text reads as written
    // splitTokens cuts the source at it to ask SQLite whether a statement is complete.
    qsizetype end = 0;  // source position after the token
};

using Tokens = std::vector<Token>;

// refuse("TOP … PERCENT") raises "'TOP … PERCENT' is not supported by the embedded database."
[[noreturn]] void refuse(const QString& construct)
{
    throw EDatabaseError(QStringLiteral("'%1' is not supported by the embedded database.").arg(construct));
}

// '@' and '#' start words, so '@P' and '#T' are single tokens; '$' may follow but not start one.
bool isWordStart(QChar c) { return c.isLetter() || c == u'_' || c == u'@' || c == u'#'; }
bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'@' || c == u'#' || c == u'$'; }

// Holds a reference to the source, which must outlive run().
class Tokenizer {
public:
    explicit Tokenizer(const QString& source)
        : m_s(source)
    {
    }

    // Ends with exactly one End token, whose prefix holds the trailing blanks and comments; an
    // empty source gives only that token.
    Tokens run()
    {
        Tokens tokens;
        for (;;) {
            Token token;
            token.prefix = readPrefix();
            if (m_i >= m_s.size()) {
                token.end = m_i;
                tokens.push_back(std::move(token));
                return tokens;
            }
            const qsizetype start = m_i;
            token.kind = readToken();
            token.text = m_s.mid(start, m_i - start);
            token.end = m_i;
            tokens.push_back(std::move(token));
        }
    }

private:
    QChar at(qsizetype i) const { return i < m_s.size() ? m_s[i] : QChar(); }

    // Loops so that blanks and any number of comments in a row form one prefix; an unclosed block
    // comment takes the rest of the source.
    QString readPrefix()
    {
        const qsizetype start = m_i;
        for (;;) {
            while (m_i < m_s.size() && m_s[m_i].isSpace())
                ++m_i;
            if (at(m_i) == u'-' && at(m_i + 1) == u'-') {
                const qsizetype eol = m_s.indexOf(u'\n', m_i);
                m_i = eol < 0 ? m_s.size() : eol + 1;
            } else if (at(m_i) == u'/' && at(m_i + 1) == u'*') {
                const qsizetype close = m_s.indexOf(QStringLiteral("*/"), m_i + 2);
                m_i = close < 0 ? m_s.size() : close + 2;
            } else {
                return m_s.mid(start, m_i - start);
            }
        }
    }

    // Reads up to the closing character; the closing character doubled stands for itself.
    void readEnclosed(QChar close)
    {
        // Starts past the opening character: 'it''s' is one String token; without a close the rest
        // is scanned and EDatabaseError raised.
        for (++m_i; m_i < m_s.size(); ++m_i) {
            if (m_s[m_i] != close)
                continue;
            if (at(m_i + 1) != close) {
                ++m_i;
                return;
            }
            // Steps onto the second of a doubled close, which the loop's increment then passes.
            ++m_i;
        }
        if (close == u'\'')
            throw EDatabaseError(QStringLiteral("Unclosed quotation mark in the statement."));
        throw EDatabaseError(QStringLiteral("Unclosed identifier quote %1 in the statement.").arg(close));
    }

    // '1.5e-3' and '.5' are single numbers; an 'e' with no digit after it, as in '3e', is left to
    // become a word.
    void readNumber()
    {
        while (at(m_i).isDigit())
            ++m_i;
        if (at(m_i) == u'.') {
            ++m_i;
            while (at(m_i).isDigit())
                ++m_i;
        }
        const QChar e = at(m_i);
        if (e == u'e' || e == u'E') {
            const qsizetype digit = (at(m_i + 1) == u'+' || at(m_i + 1) == u'-') ? m_i + 2 : m_i + 1;
            if (at(digit).isDigit()) {
                m_i = digit;
                while (at(m_i).isDigit())
                    ++m_i;
            }
        }
    }

    Kind readToken()
    {
        const QChar c = m_s[m_i];
        if (c == u'\'') {
            readEnclosed(u'\'');
            return Kind::String;
        }
        if (c == u'"' || c == u'`' || c == u'[') {
            readEnclosed(c == u'[' ? QChar(u']') : c);
            return Kind::Quoted;
        }
        // A '.' starts a number only before a digit, so 't.col' stays word, '.', word.
        if (c.isDigit() || (c == u'.' && at(m_i + 1).isDigit())) {
            readNumber();
            return Kind::Number;
        }
        // ':' begins a parameter only when a word start follows; a lone ':' is punctuation.
        if (isWordStart(c) || (c == u':' && isWordStart(at(m_i + 1)))) {
            for (++m_i; isWordChar(at(m_i));)
                ++m_i;
            return (c == u'@' || c == u':') ? Kind::Parameter : Kind::Word;
        }
        // Two-character operators stay one token, so '<>' is never split; any other character, ';'
        // included, is a token of its own.
        static const QStringList pairs {"<>", "<=", ">=", "!=", "||", "==", "!<", "!>"};
        m_i += pairs.contains(m_s.mid(m_i, 2)) ? 2 : 1;
        return Kind::Punct;
    }

    const QString& m_s;
    qsizetype m_i = 0;
};

// Groups the tokens of a batch into statements, each closed by an End token that keeps what
// stood before its ';'. A ';' ends a statement only where SQLite agrees (not inside a
// trigger body).
std::vector<Tokens> splitTokens(const QString& batch)
{
    const Tokens tokens = Tokenizer(batch).run();
    std::vector<Tokens> statements;
    Tokens current;
    // Source position where the current statement's text begins.
    qsizetype start = 0;
    for (const Token& token : tokens) {
        const bool semicolon = token.kind == Kind::Punct && token.text == u";";
        // sqlite3_complete sees the text from start through this ';'; inside 'CREATE TRIGGER …
        // BEGIN …;' it says no, so the ';' stays in the statement.
        if (semicolon && !sqlite3_complete(batch.mid(start, token.end - start).toUtf8().constData())) {
            current.push_back(token);
            continue;
        }
        if (!semicolon && token.kind != Kind::End) {
            current.push_back(token);
            continue;
        }
        // Empty statements, as from ';;' or a trailing ';', are dropped; the End token keeps the
        // prefix of the ';' or final token, so a comment before it survives.
        if (!current.empty()) {
            Token end;
            end.prefix = token.prefix;
            current.push_back(std::move(end));
            statements.push_back(std::move(current));
        }
        current.clear();
        start = token.end;
    }
    return statements;
}

// Trimming drops the first token's prefix and any trailing blanks.
QString joinTokens(const Tokens& tokens)
{
    QString text;
    for (const Token& t : tokens)
        text += t.prefix + t.text;
    return text.trimmed();
}

QString unquoted(const Token& t) { return t.kind == Kind::Quoted ? t.text.mid(1, t.text.size() - 2) : t.text; }

// The default single blank keeps an inserted word apart from the one before it.
Token makeToken(Kind kind, const QString& text, const QString& prefix = QStringLiteral(" "))
{
    Token t;
    t.kind = kind;
    t.text = text;
    t.prefix = prefix;
    return t;
}

// Words after which no operand has ended, so a '+' following one is a sign: in 'SELECT +1' the '+'
// is not checked.
const QSet<QString> OperatorKeywords {
    "SELECT", "WHERE", "AND",    "OR",      "NOT",   "THEN",   "ELSE",   "WHEN",   "CASE",     "ON",    "SET",  "BY",
    "IN",     "IS",    "LIKE",   "BETWEEN", "AS",    "VALUES", "HAVING", "RETURN", "DISTINCT", "TOP",   "FROM", "JOIN",
    "UNION",  "ALL",   "EXISTS", "ESCAPE",  "LIMIT", "OFFSET", "WITH",   "INTO",   "ORDER",    "GROUP",
};

// Rewrites one statement whose tokens end with End; m_carriedPrefix and m_openedParen carry state
// from one put to the next, so tokens must be put in output order.
class StatementRewriter {
public:
    explicit StatementRewriter(Tokens tokens)
        : m_t(std::move(tokens))
    {
    }

    // The start of the statement and SELECT … INTO are refused before any output; the End token is
    // put too, keeping trailing comments.
    RewrittenStatement run()
    {
        checkStatementStart();
        checkSelectInto();
        Tokens out;
        putRange(startOfBody(out), m_t.size(), out);
        return {joinTokens(out), m_booleanColumns};
    }

private:
    bool isWord(size_t i, const char* word) const
    {
        return i < m_t.size() && m_t[i].kind == Kind::Word
            && m_t[i].text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }
    bool isPunct(size_t i, const char* p) const
    {
        return i < m_t.size() && m_t[i].kind == Kind::Punct && m_t[i].text == QLatin1String(p);
    }
    QString upperText(size_t i) const { return i < m_t.size() ? m_t[i].text.toUpper() : QString(); }

    // Only the first token counts: 'IF' is refused as 'IF … END block', 'EXEC' as 'EXEC …'.
    void checkStatementStart() const
    {
        for (const char* word : {"EXEC", "EXECUTE", "DECLARE", "IF", "BEGIN"}) {
            if (isWord(0, word))
                refuse(QString::fromLatin1(word) + (isWord(0, "IF") || isWord(0, "BEGIN") ? " … END block" : " …"));
        }
    }

    // From each SELECT, scans up to the next FROM or until a ')' closes the SELECT's enclosing
    // parenthesis; only an INTO outside any parenthesis opened in that span is refused. 'INSERT
    // INTO t SELECT …' passes, its INTO coming before SELECT.
    void checkSelectInto() const
    {
        for (size_t i = 0; i < m_t.size(); ++i) {
            if (!isWord(i, "SELECT"))
                continue;
            int depth = 0;
            for (size_t j = i + 1; j < m_t.size() && depth >= 0 && !isWord(j, "FROM"); ++j) {
                if (isPunct(j, "("))
                    ++depth;
                else if (isPunct(j, ")"))
                    --depth;
                else if (depth == 0 && isWord(j, "INTO"))
                    refuse(QStringLiteral("SELECT … INTO"));
            }
        }
    }

    // TRUNCATE TABLE x becomes DELETE FROM x; returns where the ordinary rewriting starts.
    size_t startOfBody(Tokens& out)
    {
        // The rest, table name included, goes through ordinary rewriting: 'TRUNCATE TABLE dbo.T'
        // becomes 'DELETE FROM T'.
        if (!isWord(0, "TRUNCATE") || !isWord(1, "TABLE"))
            return 0;
        out.push_back(makeToken(Kind::Word, QStringLiteral("DELETE"), m_t[0].prefix));
        out.push_back(makeToken(Kind::Word, QStringLiteral("FROM"), m_t[1].prefix));
        return 2;
    }

    size_t matchingParen(size_t open) const
    {
        // open must be a '('; nesting is counted so inner pairs are skipped, and running out of
        // tokens raises EDatabaseError.
        int depth = 0;
        for (size_t i = open; i < m_t.size(); ++i) {
            if (isPunct(i, "("))
                ++depth;
            else if (isPunct(i, ")") && --depth == 0)
                return i;
        }
        throw EDatabaseError(QStringLiteral("Incorrect syntax: a '(' is not closed."));
    }

    // Argument ranges [begin, end) between the parentheses at open and close.
    std::vector<std::pair<size_t, size_t>> arguments(size_t open, size_t close) const
    {
        // Commas in nested parentheses do not split: 'f(a, g(b, c))' gives two ranges; '()' gives
        // one empty range.
        std::vector<std::pair<size_t, size_t>> args;
        size_t begin = open + 1;
        int depth = 0;
        for (size_t i = open + 1; i < close; ++i) {
            if (isPunct(i, "("))
                ++depth;
            else if (isPunct(i, ")"))
                --depth;
            else if (depth == 0 && isPunct(i, ",")) {
                args.emplace_back(begin, i);
                begin = i + 1;
            }
        }
        args.emplace_back(begin, close);
        return args;
    }

    void put(Tokens& out, Token token)
    {
        // A carried prefix fills only an empty one, so the token's own blank or comment wins.
        if (!m_carriedPrefix.isEmpty() && token.prefix.isEmpty())
            token.prefix = m_carriedPrefix;
        // A prefix of blanks only right after '(' is cleared; one holding a comment is kept.
        if (m_openedParen && token.prefix.trimmed().isEmpty())
            token.prefix.clear();
        m_carriedPrefix.clear();
        m_openedParen = token.kind == Kind::Punct && token.text == u"(";
        out.push_back(std::move(token));
    }

    // A dropped token leaves its leading blank to the next one, so words do not run together.
    void drop(size_t i)
    {
        // When several tokens are dropped in a row, the first one's prefix is the one carried.
        if (m_carriedPrefix.isEmpty())
            m_carriedPrefix = m_t[i].prefix;
    }

    void putRange(size_t begin, size_t end, Tokens& out)
    {
        for (size_t i = begin; i < end;)
            i = putAt(i, end, out);
    }

    size_t putAt(size_t i, size_t end, Tokens& out)
    {
        // Returns the index of the first token not yet consumed; the patterns are tried in this
        // order, hints and 'dbo.' first.
        const Token& t = m_t[i];
        // 'FROM T WITH (NOLOCK) WHERE' becomes 'FROM T WHERE'.
        if (isWord(i, "WITH") && isPunct(i + 1, "(") && isWord(i + 2, "NOLOCK") && isPunct(i + 3, ")")) {
            drop(i);
            return i + 4;
        }
        if (isPunct(i, "(") && isWord(i + 1, "NOLOCK") && isPunct(i + 2, ")")) {
            drop(i);
            return i + 3;
        }
        // Drops 'dbo.' or '[dbo].' before a name: 'dbo.T' becomes 'T'.
        if ((isWord(i, "dbo") || (t.kind == Kind::Quoted && unquoted(t).compare(u"dbo", Qt::CaseInsensitive) == 0))
            && isPunct(i + 1, ".")) {
            drop(i);
            return i + 2;
        }
        // Only the name changes; the '(' and the arguments go on through the ordinary path.
        if (isWord(i, "ISNULL") && isPunct(i + 1, "(")) {
            put(out, makeToken(Kind::Word, QStringLiteral("IFNULL"), t.prefix));
            return i + 1;
        }
        if (isWord(i, "SUBSTRING") && isPunct(i + 1, "(")) {
            put(out, makeToken(Kind::Word, QStringLiteral("SUBSTR"), t.prefix));
            return i + 1;
        }
        if (isWord(i, "LEN") && isPunct(i + 1, "("))
            return putLen(i, out);
        if (isWord(i, "LEFT") && isPunct(i + 1, "("))
            return putLeft(i, out);
        if (isWord(i, "SELECT"))
            return putSelect(i, end, out);
        // A TOP here did not directly follow SELECT, DISTINCT or ALL, which putSelect consumes.
        if (isWord(i, "TOP"))
            refuse(QStringLiteral("TOP outside a SELECT"));
        if (isWord(i, "CONVERT") && isPunct(i + 1, "("))
            return putConvert(i, out);
        if (isWord(i, "CAST") && isPunct(i + 1, "("))
            return putCast(i, out);
        if (isPunct(i, "+"))
            checkPlus(i);
        put(out, t);
        return i + 1;
    }

    // LEN(x) -> LENGTH(RTRIM(x)): the server counts a text without its trailing blanks.
    size_t putLen(size_t i, Tokens& out)
    {
        // LEN('ab  ') becomes LENGTH(RTRIM('ab  ')), which is 2; the argument is rewritten too.
        const size_t close = matchingParen(i + 1);
        put(out, makeToken(Kind::Word, QStringLiteral("LENGTH"), m_t[i].prefix));
        put(out, makeToken(Kind::Punct, QStringLiteral("("), QString()));
        put(out, makeToken(Kind::Word, QStringLiteral("RTRIM"), QString()));
        put(out, makeToken(Kind::Punct, QStringLiteral("("), QString()));
        putRange(i + 2, close, out);
        put(out, makeToken(Kind::Punct, QStringLiteral(")"), QString()));
        put(out, makeToken(Kind::Punct, QStringLiteral(")"), QString()));
        return close + 1;
    }

    // LEFT(x, n) -> SUBSTR(x, 1, n)
    size_t putLeft(size_t i, Tokens& out)
    {
        // 'LEFT(name, 3)' becomes 'SUBSTR(name, 1, 3)'; each argument is rewritten on its own.
        const size_t close = matchingParen(i + 1);
        const auto args = arguments(i + 1, close);
        if (args.size() != 2)
            refuse(QStringLiteral("LEFT without two arguments"));
        put(out, makeToken(Kind::Word, QStringLiteral("SUBSTR"), m_t[i].prefix));
        put(out, makeToken(Kind::Punct, QStringLiteral("("), QString()));
        putRange(args[0].first, args[0].second, out);
        put(out, makeToken(Kind::Punct, QStringLiteral(","), QString()));
        put(out, makeToken(Kind::Number, QStringLiteral("1")));
        put(out, makeToken(Kind::Punct, QStringLiteral(","), QString()));
        putRange(args[1].first, args[1].second, out);
        put(out, makeToken(Kind::Punct, QStringLiteral(")"), QString()));
        return close + 1;
    }

    // SELECT [DISTINCT|ALL] TOP n … -> SELECT [DISTINCT|ALL] … LIMIT n
    size_t putSelect(size_t i, size_t end, Tokens& out)
    {
        // 'SELECT TOP 5 a FROM t ORDER BY a' becomes 'SELECT a FROM t ORDER BY a LIMIT 5'; in
        // parentheses, '(SELECT TOP 1 x FROM t)' becomes '(SELECT x FROM t LIMIT 1)'.
        put(out, m_t[i]);
        size_t top = i + 1;
        if (isWord(top, "DISTINCT") || isWord(top, "ALL"))
            put(out, m_t[top++]);
        // Without TOP the rest is copied by the caller's loop from the returned index.
        if (!isWord(top, "TOP"))
            return top;
        size_t limit = top + 1;
        size_t after = top + 2;
        // 'TOP (n)' is taken only with a single token inside the parentheses.
        if (isPunct(top + 1, "(")) {
            const size_t close = matchingParen(top + 1);
            if (close != top + 3)
                refuse(QStringLiteral("TOP (expression)"));
            limit = top + 2;
            after = close + 1;
        }
        if (m_t[limit].kind != Kind::Number && m_t[limit].kind != Kind::Parameter)
            refuse(QStringLiteral("TOP ") + m_t[limit].text);
        if (isWord(after, "PERCENT"))
            refuse(QStringLiteral("TOP … PERCENT"));
        if (isWord(after, "WITH") && isWord(after + 1, "TIES"))
            refuse(QStringLiteral("TOP … WITH TIES"));
        // The first dropped token, TOP, leaves its blank to the token after the count.
        for (size_t k = top; k < after; ++k)
            drop(k);
        const size_t selectEnd = endOfSelect(after, end);
        putRange(after, selectEnd, out);
        put(out, makeToken(Kind::Word, QStringLiteral("LIMIT")));
        put(out, makeToken(m_t[limit].kind, m_t[limit].text));
        // selectEnd is not consumed: the ')' or End token is copied after LIMIT by the caller.
        return selectEnd;
    }

    // The token that ends the SELECT starting before `from`: the ')' closing its
    // parenthesis, or the end of the statement.
    size_t endOfSelect(size_t from, size_t end) const
    {
        // depth-- == 0 marks a ')' at depth zero, the close of the parenthesis around the SELECT.
        // A top-level UNION, EXCEPT or INTERSECT is refused, since a LIMIT at the end would limit
        // the whole compound.
        int depth = 0;
        for (size_t i = from; i < end; ++i) {
            if (isPunct(i, "("))
                ++depth;
            else if (isPunct(i, ")") && depth-- == 0)
                return i;
            else if (m_t[i].kind == Kind::End)
                return i;
            else if (depth == 0 && (isWord(i, "UNION") || isWord(i, "EXCEPT") || isWord(i, "INTERSECT")))
                refuse(QStringLiteral("TOP in a compound SELECT"));
        }
        return end;
    }

    size_t putConvert(size_t i, Tokens& out)
    {
        // Takes two forms only: CONVERT(BIT, x) becomes CAST(x AS INTEGER), with BIT a single
        // token, and CONVERT(SMALLDATETIME, CONVERT(VARCHAR(n), x, 102)) becomes date(x). Any
        // other type or shape is refused.
        const size_t close = matchingParen(i + 1);
        const auto args = arguments(i + 1, close);
        const QString type = upperText(args[0].first);
        if (type == u"BIT" && args.size() == 2 && args[0].second == args[0].first + 1) {
            put(out, makeToken(Kind::Word, QStringLiteral("CAST"), m_t[i].prefix));
            put(out, makeToken(Kind::Punct, QStringLiteral("("), QString()));
            putRange(args[1].first, args[1].second, out);
            put(out, makeToken(Kind::Word, QStringLiteral("AS")));
            put(out, makeToken(Kind::Word, QStringLiteral("INTEGER")));
            put(out, makeToken(Kind::Punct, QStringLiteral(")"), QString()));
            // An alias is recorded unquoted and upper-cased: 'CONVERT(BIT, f) AS [Active]' adds
            // ACTIVE to the boolean columns.
            if (isWord(close + 1, "AS") && (m_t[close + 2].kind == Kind::Word || m_t[close + 2].kind == Kind::Quoted))
                m_booleanColumns << unquoted(m_t[close + 2]).toUpper();
            return close + 1;
        }
        if (type == u"SMALLDATETIME" && args.size() == 2) {
            if (const auto column = dateOfStyle102(args[1].first, args[1].second)) {
                put(out, makeToken(Kind::Word, QStringLiteral("date"), m_t[i].prefix));
                put(out, makeToken(Kind::Punct, QStringLiteral("("), QString()));
                putRange(column->first, column->second, out);
                put(out, makeToken(Kind::Punct, QStringLiteral(")"), QString()));
                return close + 1;
            }
        }
        refuse(QStringLiteral("CONVERT(%1, …)").arg(type));
    }

    // The expression range of "CONVERT(VARCHAR[(n)], expr, 102)" spanning [begin, end).
    std::optional<std::pair<size_t, size_t>> dateOfStyle102(size_t begin, size_t end) const
    {
        // The inner CONVERT must span the whole argument, and its style must be the single token
        // 102; the VARCHAR length is not looked at.
        if (!isWord(begin, "CONVERT") || !isPunct(begin + 1, "(") || matchingParen(begin + 1) != end - 1)
            return std::nullopt;
        const auto args = arguments(begin + 1, end - 1);
        if (args.size() != 3 || !isWord(args[0].first, "VARCHAR") || args[2].second != args[2].first + 1
            || m_t[args[2].first].text != u"102")
            return std::nullopt;
        return args[1];
    }

    // CAST(<number> AS DECIMAL(p, s)) -> '<number rounded to s decimals>': the exact digits
    // reach ROUND as text instead of as a binary REAL.
    size_t putCast(size_t i, Tokens& out)
    {
        // 'CAST(-1.23456 AS DECIMAL(10,2))' becomes the text '-1.23'.
        const size_t close = matchingParen(i + 1);
        size_t as = i + 2;
        // Finds the AS at the CAST's own depth, starting at the first token inside its '('.
        for (int depth = 0; as < close && !(depth == 0 && isWord(as, "AS")); ++as)
            depth += isPunct(as, "(") ? 1 : isPunct(as, ")") ? -1 : 0;
        // Any other target type: only CAST is copied, and the rest, parentheses included, goes
        // through ordinary rewriting.
        if (!isWord(as + 1, "DECIMAL") && !isWord(as + 1, "NUMERIC")) {
            put(out, m_t[i]);
            return i + 1;
        }
        // Without '(p, s)' the precision is 18 and the scale 0.
        int precision = 18;
        int scale = 0;
        if (isPunct(as + 2, "(")) {
            const auto args = arguments(as + 2, matchingParen(as + 2));
            precision = m_t[args[0].first].text.toInt();
            scale = args.size() > 1 ? m_t[args[1].first].text.toInt() : 0;
        }
        if (as == i + 3 && m_t[i + 2].kind == Kind::Parameter)
            return putParameterCast(i, scale, close, out);
        size_t number = i + 2;
        const bool negative = isPunct(number, "-");
        if (negative || isPunct(number, "+"))
            ++number;
        // Only a single, optionally signed number literal before AS is taken.
        if (number + 1 != as || m_t[number].kind != Kind::Number)
            refuse(QStringLiteral("CAST(expression AS DECIMAL)"));
        const QString literal = (negative ? QStringLiteral("-") : QString()) + m_t[number].text;
        const std::optional<std::string> rounded = RoundDecimalText(literal.toStdString(), scale);
        const QString text = QString::fromStdString(rounded.value_or(std::string()));
        QString integerPart = text.section(u'.', 0, 0);
        integerPart.remove(u'-');
        // Overflow when the rounded integer part has more digits than p − s: CAST(123.4 AS
        // DECIMAL(4,2)) has 3 against 2. An integer part of 0 always fits, as 0.5 in DECIMAL(2,2);
        // a number RoundDecimalText cannot round is refused the same way.
        if (!rounded || (integerPart != u"0" && integerPart.size() > precision - scale))
            throw EDatabaseError(QStringLiteral("Arithmetic overflow converting %1 to decimal(%2,%3).")
                                     .arg(literal)
                                     .arg(precision)
                                     .arg(scale));
        put(out, makeToken(Kind::String, u'\'' + text + u'\'', m_t[i].prefix));
        return close + 1;
    }

    // CAST(@P AS DECIMAL(p, s)) -> ROUND(@P, s): the bound value rounded to s decimals, halves
    // away from zero, as the server's conversion rounds. A value bound as text keeps every digit.
    size_t putParameterCast(size_t i, int scale, size_t close, Tokens& out)
    {
        // 'CAST(@P AS DECIMAL(19,4))' becomes 'ROUND(@P, 4)'.
        put(out, makeToken(Kind::Word, QStringLiteral("ROUND"), m_t[i].prefix));
        put(out, makeToken(Kind::Punct, QStringLiteral("("), QString()));
        put(out, makeToken(Kind::Parameter, m_t[i + 2].text, QString()));
        put(out, makeToken(Kind::Punct, QStringLiteral(","), QString()));
        put(out, makeToken(Kind::Number, QString::number(scale)));
        put(out, makeToken(Kind::Punct, QStringLiteral(")"), QString()));
        return close + 1;
    }

    bool endsOperand(size_t i) const
    {
        // Whether token i can end an operand: a literal, parameter, name or ')'; an operator
        // keyword cannot.
        const Token& t = m_t[i];
        switch (t.kind) {
        case Kind::Number:
        case Kind::String:
        case Kind::Quoted:
        case Kind::Parameter: return true;
        case Kind::Word: return !OperatorKeywords.contains(t.text.toUpper());
        case Kind::Punct: return t.text == u")";
        default: return false;
        }
    }

    // SQLite adds texts as numbers where the server concatenates them, so a binary '+' runs
    // only where an operand is a number literal and none is a text literal.
    void checkPlus(size_t i) const
    {
        // 'qty + 1' runs; 'a + b' is refused, neither being a number literal, and so is a text
        // literal such as 'x' + 1. Signs after '+' are skipped, so 'a + -1' looks at 1; only the
        // one token before '+' is looked at, so 'f(x) + 1' runs.
        if (i == 0 || !endsOperand(i - 1))
            return;
        size_t right = i + 1;
        while (isPunct(right, "-") || isPunct(right, "+"))
            ++right;
        const Kind left = m_t[i - 1].kind;
        const Kind next = right < m_t.size() ? m_t[right].kind : Kind::End;
        const bool text = left == Kind::String || next == Kind::String;
        if (text || (left != Kind::Number && next != Kind::Number))
            refuse(QStringLiteral("'+' on operands that may be text (use || to join texts)"));
    }

    Tokens m_t;
    // Upper-case aliases of CONVERT(BIT, …) columns, returned with the text by run().
    QStringList m_booleanColumns;
    // The prefix a dropped token left for the next token put.
    QString m_carriedPrefix;
    bool m_openedParen = false;  // a blank right after "(" is dropped: "CAST( x" reads "CAST(x"
};

}  // namespace

QStringList SplitStatements(const QString& batch)
{
    // Splits without rewriting: each statement is trimmed and has no ';'.
    QStringList statements;
    for (const Tokens& tokens : splitTokens(batch))
        statements << joinTokens(tokens);
    return statements;
}

std::vector<RewrittenStatement> RewriteTSql(const QString& batch)
{
    // Statements are rewritten one by one in order; the first refusal raises and nothing is
    // returned.
    std::vector<RewrittenStatement> statements;
    for (Tokens& tokens : splitTokens(batch))
        statements.push_back(StatementRewriter(std::move(tokens)).run());
    return statements;
}

}  // namespace db
