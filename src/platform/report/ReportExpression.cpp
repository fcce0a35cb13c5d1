#include "platform/report/ReportExpression.h"

#include "platform/TurkishLocale.h"
#include "platform/report/ReportFormat.h"
#include "platform/report/ReportResult.h"

#include <array>

struct ReportExpression::Node {
    enum class Type { Literal, Field, Variable, Unary, Binary, Call };
    Type type = Type::Literal;
    ReportValue literal;
    QString op;  // operator, or the function name in upper case
    QString dataSet;  // Field
    QString name;  // Field: field name; Variable: variable name
    std::vector<std::shared_ptr<const Node>> args;
};

namespace {

using Node = ReportExpression::Node;
using NodePtr = std::shared_ptr<const Node>;

struct Function {
    const char* name;
    int minArgs;
    int maxArgs;
};

constexpr std::array<Function, 10> Functions {{
    {"IF", 3, 3},
    {"WORDS", 1, 1},
    {"FORMAT", 2, 2},
    {"UPPER", 1, 1},
    {"LOWER", 1, 1},
    {"TRIM", 1, 1},
    {"ABS", 1, 1},
    {"ROUND", 1, 2},
    {"SUM", 1, 1},
    {"COUNT", 1, 1},
}};

const Function* findFunction(const QString& name)
{
    for (const Function& f : Functions) {
        if (name.compare(QLatin1String(f.name), Qt::CaseInsensitive) == 0)
            return &f;
    }
    return nullptr;
}

struct Token {
    enum class Type { End, Number, Text, Name, QuotedName, Symbol };
    Type type = Type::End;
    QString text;
    qsizetype position = 0;
};

class Tokenizer {
public:
    explicit Tokenizer(const QString& text)
        : m_text(text)
    {
    }

    std::vector<Token> run()
    {
        std::vector<Token> tokens;
        for (;;) {
            skipBlanks();
            if (m_pos >= m_text.size()) {
                tokens.push_back({Token::Type::End, QString(), m_pos});
                return tokens;
            }
            tokens.push_back(next());
        }
    }

private:
    void skipBlanks()
    {
        while (m_pos < m_text.size() && m_text[m_pos].isSpace())
            ++m_pos;
    }

    Token next()
    {
        const qsizetype start = m_pos;
        const QChar c = m_text[m_pos];
        if (c.isDigit())
            return {Token::Type::Number, takeWhile([](QChar x) { return x.isDigit() || x == u'.'; }), start};
        if (c.isLetter() || c == u'_')
            return {Token::Type::Name, takeWhile([](QChar x) { return x.isLetterOrNumber() || x == u'_'; }), start};
        if (c == u'\'')
            return {Token::Type::Text, quoted(u'\''), start};
        if (c == u'"')
            return {Token::Type::QuotedName, quoted(u'"'), start};
        for (const char* two : {"<>", "<=", ">=", "!="}) {
            if (m_text.mid(m_pos, 2) == QLatin1String(two)) {
                m_pos += 2;
                return {Token::Type::Symbol,
                        QString::fromLatin1(two) == u"!=" ? QStringLiteral("<>") : QString::fromLatin1(two), start};
            }
        }
        if (QStringLiteral("=<>+-*/(),.").contains(c)) {
            ++m_pos;
            return {Token::Type::Symbol, QString(c), start};
        }
        throw ReportError(QStringLiteral("\"%1\" karakteri ifadede kullanılamaz").arg(c));
    }

    template <typename Pred> QString takeWhile(Pred pred)
    {
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && pred(m_text[m_pos]))
            ++m_pos;
        return m_text.mid(start, m_pos - start);
    }

    // A quoted text; the quote doubled stands for itself.
    QString quoted(QChar quote)
    {
        QString out;
        ++m_pos;
        while (m_pos < m_text.size()) {
            const QChar c = m_text[m_pos++];
            if (c != quote) {
                out += c;
            } else if (m_pos < m_text.size() && m_text[m_pos] == quote) {
                out += quote;
                ++m_pos;
            } else {
                return out;
            }
        }
        throw ReportError(QStringLiteral("kapanmayan tırnak: %1").arg(quote));
    }

    const QString& m_text;
    qsizetype m_pos = 0;
};

class Parser {
public:
    explicit Parser(const QString& text)
        : m_tokens(Tokenizer(text).run())
    {
    }

    NodePtr parseAll()
    {
        NodePtr root = parseOr();
        if (peek().type != Token::Type::End)
            throw ReportError(QStringLiteral("beklenmeyen \"%1\"").arg(peek().text));
        return root;
    }

private:
    const Token& peek() const { return m_tokens[m_index]; }
    Token take() { return m_tokens[m_index++]; }

    bool isSymbol(const char* s) const { return peek().type == Token::Type::Symbol && peek().text == QLatin1String(s); }
    bool isKeyword(const char* k) const
    {
        return peek().type == Token::Type::Name && peek().text.compare(QLatin1String(k), Qt::CaseInsensitive) == 0;
    }
    void expect(const char* s)
    {
        if (!isSymbol(s))
            throw ReportError(QStringLiteral("\"%1\" bekleniyordu").arg(QLatin1String(s)));
        ++m_index;
    }

    static NodePtr makeBinary(QString op, NodePtr left, NodePtr right)
    {
        auto node = std::make_shared<Node>();
        node->type = Node::Type::Binary;
        node->op = std::move(op);
        node->args = {std::move(left), std::move(right)};
        return node;
    }

    static NodePtr makeUnary(QString op, NodePtr operand)
    {
        auto node = std::make_shared<Node>();
        node->type = Node::Type::Unary;
        node->op = std::move(op);
        node->args = {std::move(operand)};
        return node;
    }

    NodePtr parseOr()
    {
        NodePtr left = parseAnd();
        while (isKeyword("OR")) {
            ++m_index;
            left = makeBinary(QStringLiteral("OR"), left, parseAnd());
        }
        return left;
    }

    NodePtr parseAnd()
    {
        NodePtr left = parseNot();
        while (isKeyword("AND")) {
            ++m_index;
            left = makeBinary(QStringLiteral("AND"), left, parseNot());
        }
        return left;
    }

    NodePtr parseNot()
    {
        if (isKeyword("NOT")) {
            ++m_index;
            return makeUnary(QStringLiteral("NOT"), parseNot());
        }
        return parseComparison();
    }

    NodePtr parseComparison()
    {
        NodePtr left = parseSum();
        for (const char* op : {"=", "<>", "<", ">", "<=", ">="}) {
            if (isSymbol(op)) {
                ++m_index;
                return makeBinary(QString::fromLatin1(op), left, parseSum());
            }
        }
        return left;
    }

    NodePtr parseSum()
    {
        NodePtr left = parseProduct();
        while (isSymbol("+") || isSymbol("-")) {
            const QString op = take().text;
            left = makeBinary(op, left, parseProduct());
        }
        return left;
    }

    NodePtr parseProduct()
    {
        NodePtr left = parseUnary();
        while (isSymbol("*") || isSymbol("/")) {
            const QString op = take().text;
            left = makeBinary(op, left, parseUnary());
        }
        return left;
    }

    NodePtr parseUnary()
    {
        if (isSymbol("-")) {
            ++m_index;
            return makeUnary(QStringLiteral("-"), parseUnary());
        }
        return parsePrimary();
    }

    NodePtr parsePrimary()
    {
        const Token token = take();
        auto node = std::make_shared<Node>();
        switch (token.type) {
        case Token::Type::Number: {
            Currency value;
            if (!Currency::tryParse(token.text, value))
                throw ReportError(QStringLiteral("\"%1\" bir sayı değil").arg(token.text));
            node->literal = ReportValue::number(value);
            return node;
        }
        case Token::Type::Text: node->literal = ReportValue::text(token.text); return node;
        case Token::Type::Name: return parseName(token);
        case Token::Type::Symbol:
            if (token.text == u"(") {
                NodePtr inner = parseOr();
                expect(")");
                return inner;
            }
            break;
        default: break;
        }
        if (token.type == Token::Type::End)
            throw ReportError(QStringLiteral("ifade eksik"));
        throw ReportError(QStringLiteral("beklenmeyen \"%1\"").arg(token.text));
    }

    NodePtr parseName(const Token& token)
    {
        auto node = std::make_shared<Node>();
        if (token.text.compare(u"TRUE", Qt::CaseInsensitive) == 0
            || token.text.compare(u"FALSE", Qt::CaseInsensitive) == 0) {
            node->literal = ReportValue::boolean(token.text.compare(u"TRUE", Qt::CaseInsensitive) == 0);
            return node;
        }
        if (isSymbol("("))
            return parseCall(token.text);
        if (isSymbol(".")) {
            ++m_index;
            const Token field = take();
            if (field.type != Token::Type::QuotedName && field.type != Token::Type::Name)
                throw ReportError(QStringLiteral("%1 veri kümesinden sonra alan adı bekleniyordu").arg(token.text));
            node->type = Node::Type::Field;
            node->dataSet = token.text;
            node->name = field.text;
            return node;
        }
        node->type = Node::Type::Variable;
        node->name = token.text;
        return node;
    }

    NodePtr parseCall(const QString& name)
    {
        const Function* function = findFunction(name);
        if (!function)
            throw ReportError(QStringLiteral("\"%1\" diye bir işlev yok").arg(name));
        expect("(");
        auto node = std::make_shared<Node>();
        node->type = Node::Type::Call;
        node->op = QString::fromLatin1(function->name);
        if (!isSymbol(")")) {
            node->args.push_back(parseOr());
            while (isSymbol(",")) {
                ++m_index;
                node->args.push_back(parseOr());
            }
        }
        expect(")");
        const int count = int(node->args.size());
        if (count < function->minArgs || count > function->maxArgs)
            throw ReportError(QStringLiteral("%1 işlevine %2 değer verilmiş").arg(node->op).arg(count));
        checkAggregate(*node);
        return node;
    }

    static void checkAggregate(const Node& call)
    {
        if (call.op == u"SUM" && call.args[0]->type != Node::Type::Field)
            throw ReportError(QStringLiteral("SUM bir alan ister: SUM(Data_1.\"TUTAR\")"));
        if (call.op == u"COUNT" && call.args[0]->type != Node::Type::Variable)
            throw ReportError(QStringLiteral("COUNT bir veri kümesi adı ister: COUNT(Data_1)"));
    }

    std::vector<Token> m_tokens;
    size_t m_index = 0;
};

Currency numberOf(const ReportValue& value, const QString& op)
{
    const auto number = value.toNumber();
    if (!number)
        throw ReportError(QStringLiteral("\"%1\" bir sayı değil (%2)").arg(value.toText(), op));
    return *number;
}

bool isPlainNumber(const ReportValue& v)
{
    return v.kind() == ReportValue::Kind::Number || v.kind() == ReportValue::Kind::Null
        || v.kind() == ReportValue::Kind::Boolean;
}

ReportValue evaluateNode(const Node& node, const ReportScope& scope);

ReportValue arithmetic(const QString& op, const ReportValue& a, const ReportValue& b)
{
    if (op == u"+" && !(isPlainNumber(a) && isPlainNumber(b)))
        return ReportValue::text(a.toText() + b.toText());
    const Currency x = numberOf(a, op);
    const Currency y = numberOf(b, op);
    if (op == u"+")
        return ReportValue::number(x + y);
    if (op == u"-")
        return ReportValue::number(x - y);
    if (op == u"*")
        return ReportValue::number(x * y);
    if (y.isZero())
        throw ReportError(QStringLiteral("sıfıra bölme"));
    return ReportValue::number(x / y);
}

ReportValue binary(const Node& node, const ReportScope& scope)
{
    const QString& op = node.op;
    const ReportValue a = evaluateNode(*node.args[0], scope);
    if (op == u"AND")
        return ReportValue::boolean(a.toBool() && evaluateNode(*node.args[1], scope).toBool());
    if (op == u"OR")
        return ReportValue::boolean(a.toBool() || evaluateNode(*node.args[1], scope).toBool());
    const ReportValue b = evaluateNode(*node.args[1], scope);
    if (op == u"+" || op == u"-" || op == u"*" || op == u"/")
        return arithmetic(op, a, b);
    const int c = ReportValue::compare(a, b);
    if (op == u"=")
        return ReportValue::boolean(c == 0);
    if (op == u"<>")
        return ReportValue::boolean(c != 0);
    if (op == u"<")
        return ReportValue::boolean(c < 0);
    if (op == u">")
        return ReportValue::boolean(c > 0);
    if (op == u"<=")
        return ReportValue::boolean(c <= 0);
    return ReportValue::boolean(c >= 0);
}

ReportValue roundTo(Currency value, int decimals)
{
    if (decimals < 0 || decimals > 4)
        throw ReportError(QStringLiteral("ROUND 0 ile 4 arası basamak ister"));
    return ReportValue::number(Currency::fromString(value.fixed(decimals, false)));
}

ReportValue call(const Node& node, const ReportScope& scope)
{
    const QString& f = node.op;
    if (f == u"IF")
        return evaluateNode(*node.args[evaluateNode(*node.args[0], scope).toBool() ? 1 : 2], scope);
    if (f == u"SUM")
        return ReportValue::number(scope.sum(node.args[0]->dataSet, node.args[0]->name));
    if (f == u"COUNT")
        return ReportValue::number(Currency(scope.count(node.args[0]->name)));
    const ReportValue a = evaluateNode(*node.args[0], scope);
    if (f == u"WORDS")
        return ReportValue::text(scope.words(numberOf(a, f)));
    if (f == u"FORMAT")
        return ReportValue::text(FormatReportValue(a, evaluateNode(*node.args[1], scope).toText()));
    if (f == u"UPPER")
        return ReportValue::text(TurkishUpper(a.toText()));
    if (f == u"LOWER")
        return ReportValue::text(TurkishLower(a.toText()));
    if (f == u"TRIM")
        return ReportValue::text(a.toText().trimmed());
    if (f == u"ABS")
        return ReportValue::number(numberOf(a, f).abs());
    const int decimals = node.args.size() > 1 ? int(numberOf(evaluateNode(*node.args[1], scope), f).trunc()) : 0;
    return roundTo(numberOf(a, f), decimals);
}

ReportValue evaluateNode(const Node& node, const ReportScope& scope)
{
    switch (node.type) {
    case Node::Type::Literal: return node.literal;
    case Node::Type::Field: return scope.field(node.dataSet, node.name);
    case Node::Type::Variable: return scope.variable(node.name);
    case Node::Type::Unary: {
        const ReportValue v = evaluateNode(*node.args[0], scope);
        if (node.op == u"NOT")
            return ReportValue::boolean(!v.toBool());
        return ReportValue::number(-numberOf(v, node.op));
    }
    case Node::Type::Binary: return binary(node, scope);
    case Node::Type::Call: return call(node, scope);
    }
    return {};
}

void collect(const Node& node, std::vector<ReportReference>& out)
{
    if (node.type == Node::Type::Field)
        out.push_back({ReportReference::Kind::Field, node.dataSet, node.name});
    if (node.type == Node::Type::Variable)
        out.push_back({ReportReference::Kind::Variable, QString(), node.name});
    if (node.type == Node::Type::Call && node.op == u"COUNT") {
        out.push_back({ReportReference::Kind::DataSet, node.args[0]->name, QString()});
        return;
    }
    if (node.type == Node::Type::Call && node.op == u"WORDS")
        out.push_back({ReportReference::Kind::Words, QString(), QString()});
    for (const NodePtr& arg : node.args)
        collect(*arg, out);
}

}  // namespace

ReportExpression ReportExpression::parse(const QString& text)
{
    ReportExpression e;
    e.m_root = Parser(text).parseAll();
    e.m_source = text.trimmed();
    return e;
}

ReportValue ReportExpression::evaluate(const ReportScope& scope) const
{
    return m_root ? evaluateNode(*m_root, scope) : ReportValue();
}

void ReportExpression::collectReferences(std::vector<ReportReference>& out) const
{
    if (m_root)
        collect(*m_root, out);
}
