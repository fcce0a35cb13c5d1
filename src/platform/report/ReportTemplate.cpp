#include "platform/report/ReportTemplate.h"

#include "platform/TurkishLocale.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <functional>

namespace {

struct Attribute {
    QString key;  // upper case
    QString value;  // "" for a flag
};

// Splits at blanks, keeping "quoted values" (quotes removed) together.
QStringList splitWords(const QString& text)
{
    QStringList words;
    QString current;
    bool quoted = false;
    bool any = false;
    for (QChar c : text) {
        if (c == u'"') {
            quoted = !quoted;
            any = true;
        } else if (c.isSpace() && !quoted) {
            if (any)
                words << current;
            current.clear();
            any = false;
        } else {
            current += c;
            any = true;
        }
    }
    if (quoted)
        throw ReportError(QStringLiteral("kapanmayan tırnak"));
    if (any)
        words << current;
    return words;
}

// The first ":" outside double quotes separates an item's settings from its content.
qsizetype contentColon(const QString& text)
{
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'"')
            quoted = !quoted;
        else if (text[i] == u':' && !quoted)
            return i;
    }
    return -1;
}

double number(const QString& text, const QString& what)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok)
        throw ReportError(QStringLiteral("%1 için sayı bekleniyordu: \"%2\"").arg(what, text));
    return value;
}

std::vector<Attribute> attributes(const QStringList& words, qsizetype from)
{
    std::vector<Attribute> out;
    for (qsizetype i = from; i < words.size(); ++i) {
        const qsizetype eq = words[i].indexOf(u'=');
        if (eq < 0)
            out.push_back({words[i].toUpper(), QString()});
        else
            out.push_back({words[i].left(eq).toUpper(), words[i].mid(eq + 1)});
    }
    return out;
}

bool applyFontAttribute(ReportFont& font, const Attribute& a)
{
    if (a.key == u"FONT")
        font.family = a.value;
    else if (a.key == u"SIZE")
        font.size = number(a.value, QStringLiteral("size"));
    else if (a.key == u"BOLD")
        font.bold = true;
    else if (a.key == u"ITALIC")
        font.italic = true;
    else
        return false;
    if (font.size <= 0)
        throw ReportError(QStringLiteral("size sıfırdan büyük olmalı"));
    return true;
}

Qt::Alignment alignment(const QString& value)
{
    const QString v = value.toLower();
    if (v == u"left")
        return Qt::AlignLeft;
    if (v == u"center")
        return Qt::AlignHCenter;
    if (v == u"right")
        return Qt::AlignRight;
    throw ReportError(QStringLiteral("align left, center ya da right olabilir: \"%1\"").arg(value));
}

QMarginsF margins(const QString& value)
{
    const QStringList parts = value.split(u',');
    if (parts.size() == 1) {
        const double m = number(parts[0], QStringLiteral("margin"));
        return {m, m, m, m};
    }
    if (parts.size() != 4)
        throw ReportError(QStringLiteral("margin bir ya da dört sayı alır (sol,üst,sağ,alt)"));
    return {number(parts[0], QStringLiteral("margin")), number(parts[1], QStringLiteral("margin")),
            number(parts[2], QStringLiteral("margin")), number(parts[3], QStringLiteral("margin"))};
}

struct ItemKeyword {
    const char* word;
    ReportItemKind kind;
    bool hasContent;
};

const ItemKeyword ItemKeywords[] = {
    {"TEXT", ReportItemKind::Text, true},   {"LINE", ReportItemKind::Line, false},
    {"RECT", ReportItemKind::Rect, false},  {"BARCODE", ReportItemKind::Barcode, true},
    {"IMAGE", ReportItemKind::Image, true},
};

const ItemKeyword* itemKeyword(const QString& word)
{
    for (const ItemKeyword& k : ItemKeywords) {
        if (word == QLatin1String(k.word))
            return &k;
    }
    return nullptr;
}

struct BandKeyword {
    const char* word;
    ReportBandKind kind;
};

const BandKeyword BandKeywords[] = {
    {"HEADER", ReportBandKind::Header},         {"BAND", ReportBandKind::Band},
    {"FOOTER", ReportBandKind::Footer},         {"DETAIL", ReportBandKind::Detail},
    {"GROUP", ReportBandKind::Group},           {"PAGEHEADER", ReportBandKind::PageHeader},
    {"PAGEFOOTER", ReportBandKind::PageFooter},
};

const BandKeyword* bandKeyword(const QString& word)
{
    for (const BandKeyword& k : BandKeywords) {
        if (word == QLatin1String(k.word))
            return &k;
    }
    return nullptr;
}

class TemplateParser {
public:
    explicit TemplateParser(QString name) { m_result.name = std::move(name); }

    ReportTemplate run(const QString& text)
    {
        const QStringList lines = text.split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            m_line = int(i) + 1;
            const QString line = lines[i].trimmed();
            if (line.isEmpty() || line.startsWith(u'#'))
                continue;
            statement(line);
        }
        if (!m_sawReport)
            throw ReportError(QStringLiteral("bir Zentoria rapor şablonu değil (ilk satır \"REPORT 1\" olmalı)"));
        if (!m_open.empty()) {
            m_line = m_open.back()->line;
            throw ReportError(QStringLiteral("bu bandın END satırı yok"));
        }
        return std::move(m_result);
    }

    int line() const { return m_line; }

private:
    void statement(const QString& line)
    {
        const qsizetype space = line.indexOf(u' ');
        const QString keyword = (space < 0 ? line : line.left(space)).toUpper();
        const QString rest = space < 0 ? QString() : line.mid(space + 1).trimmed();
        if (!m_sawReport) {
            if (keyword != u"REPORT" || rest.section(u' ', 0, 0) != u"1")
                throw ReportError(QStringLiteral("bir Zentoria rapor şablonu değil (ilk satır \"REPORT 1\" olmalı)"));
            m_sawReport = true;
            return;
        }
        if (keyword == u"PAGE")
            return pageStatement(rest);
        if (keyword == u"END")
            return endStatement();
        if (const BandKeyword* band = bandKeyword(keyword))
            return openBand(band->kind, rest);
        if (m_open.empty())
            throw ReportError(QStringLiteral("\"%1\" bir bandın içinde olmalı").arg(keyword));
        if (keyword == u"IF")
            return conditionStatement(rest);
        if (keyword == u"HEIGHT") {
            m_open.back()->minHeight = number(rest, QStringLiteral("HEIGHT"));
            return;
        }
        if (const ItemKeyword* item = itemKeyword(keyword))
            return itemStatement(*item, rest);
        throw ReportError(QStringLiteral("\"%1\" diye bir komut yok").arg(keyword));
    }

    void pageStatement(const QString& rest)
    {
        if (!m_open.empty() || m_sawBand)
            throw ReportError(QStringLiteral("PAGE bantlardan önce gelmeli"));
        ReportPage& page = m_result.page;
        for (const Attribute& a : attributes(splitWords(rest), 0)) {
            if (a.key == u"WIDTH")
                page.width = number(a.value, QStringLiteral("width"));
            else if (a.key == u"HEIGHT")
                page.height = a.value.compare(u"auto", Qt::CaseInsensitive) == 0
                    ? 0
                    : number(a.value, QStringLiteral("height"));
            else if (a.key == u"MARGIN")
                page.margins = margins(a.value);
            else if (a.key == u"PRINTER")
                page.printer = a.value;
            else if (!applyFontAttribute(page.font, a))
                throw ReportError(QStringLiteral("PAGE için bilinmeyen ayar \"%1\"").arg(a.key.toLower()));
        }
        const double usable = page.width - page.margins.left() - page.margins.right();
        if (usable <= 0 || (page.height > 0 && page.height <= page.margins.top() + page.margins.bottom()))
            throw ReportError(QStringLiteral("kenar boşlukları sayfadan büyük"));
    }

    void openBand(ReportBandKind kind, const QString& rest)
    {
        ReportBand band;
        band.kind = kind;
        band.line = m_line;
        const bool nested = !m_open.empty();
        const bool inDetail = nested && m_open.back()->kind == ReportBandKind::Detail;
        if (kind == ReportBandKind::Group && !inDetail)
            throw ReportError(QStringLiteral("GROUP yalnızca bir DETAIL bandının içinde olabilir"));
        if (kind != ReportBandKind::Group && kind != ReportBandKind::Detail && nested)
            throw ReportError(QStringLiteral("bantlar iç içe olamaz (END eksik mi?)"));
        if (kind == ReportBandKind::Detail && nested && !inDetail)
            throw ReportError(QStringLiteral("alt DETAIL yalnızca bir DETAIL bandının içinde olabilir"));
        if (kind == ReportBandKind::Detail) {
            band.dataSet = rest.section(u' ', 0, 0);
            if (band.dataSet.isEmpty() || rest.contains(u' '))
                throw ReportError(QStringLiteral("DETAIL tek bir veri kümesi adı ister: DETAIL Data_1"));
        } else if (kind == ReportBandKind::Group) {
            if (rest.isEmpty())
                throw ReportError(QStringLiteral("GROUP bir ifade ister"));
            band.groupBy = ReportExpression::parse(rest);
        } else if (!rest.isEmpty()) {
            throw ReportError(QStringLiteral("%1 satırında fazladan yazı: \"%2\"").arg(bandName(kind), rest));
        }
        m_sawBand = true;
        place(std::move(band), nested);
    }

    static QString bandName(ReportBandKind kind)
    {
        for (const BandKeyword& k : BandKeywords) {
            if (k.kind == kind)
                return QString::fromLatin1(k.word);
        }
        return QString();
    }

    void place(ReportBand band, bool nested)
    {
        if (nested) {
            m_open.back()->children.push_back(std::move(band));
            m_open.push_back(&m_open.back()->children.back());
            return;
        }
        std::optional<ReportBand>* pageBand = band.kind == ReportBandKind::PageHeader ? &m_result.pageHeader
            : band.kind == ReportBandKind::PageFooter                                 ? &m_result.pageFooter
                                                                                      : nullptr;
        if (pageBand) {
            if (pageBand->has_value())
                throw ReportError(QStringLiteral("%1 bir kez olabilir").arg(bandName(band.kind)));
            pageBand->emplace(std::move(band));
            m_open.push_back(&**pageBand);
            return;
        }
        m_result.body.push_back(std::move(band));
        m_open.push_back(&m_result.body.back());
    }

    void endStatement()
    {
        if (m_open.empty())
            throw ReportError(QStringLiteral("açık bant yokken END"));
        m_open.pop_back();
    }

    void conditionStatement(const QString& rest)
    {
        ReportBand& band = *m_open.back();
        if (band.condition)
            throw ReportError(QStringLiteral("bir bantta tek IF olabilir"));
        if (rest.isEmpty())
            throw ReportError(QStringLiteral("IF bir koşul ister"));
        band.condition = ReportExpression::parse(rest);
    }

    void itemStatement(const ItemKeyword& keyword, const QString& rest)
    {
        const qsizetype colon = contentColon(rest);
        if (keyword.hasContent && colon < 0)
            throw ReportError(QStringLiteral("%1 satırında \":\" ve içerik eksik").arg(QLatin1String(keyword.word)));
        if (!keyword.hasContent && colon >= 0)
            throw ReportError(QStringLiteral("%1 içerik almaz").arg(QLatin1String(keyword.word)));
        const QStringList words = splitWords(colon < 0 ? rest : rest.left(colon));
        if (words.size() < 4)
            throw ReportError(
                QStringLiteral("%1 dört sayı ister: x y genişlik yükseklik").arg(QLatin1String(keyword.word)));
        ReportItem item;
        item.kind = keyword.kind;
        item.line = m_line;
        item.font = m_result.page.font;
        item.box = QRectF(number(words[0], QStringLiteral("x")), number(words[1], QStringLiteral("y")),
                          number(words[2], QStringLiteral("genişlik")), number(words[3], QStringLiteral("yükseklik")));
        if (item.box.width() < 0 || item.box.height() < 0)
            throw ReportError(QStringLiteral("genişlik ve yükseklik eksi olamaz"));
        for (const Attribute& a : attributes(words, 4))
            applyItemAttribute(item, a);
        if (keyword.hasContent) {
            QString content = rest.mid(colon + 1);
            if (content.startsWith(u' '))
                content.remove(0, 1);
            item.content = ReportText::parse(content);
        }
        m_open.back()->items.push_back(std::move(item));
    }

    static void applyItemAttribute(ReportItem& item, const Attribute& a)
    {
        const bool text = item.kind == ReportItemKind::Text || item.kind == ReportItemKind::Barcode;
        const bool stroke = item.kind == ReportItemKind::Line || item.kind == ReportItemKind::Rect;
        if (a.key == u"ALIGN" && item.kind != ReportItemKind::Line && item.kind != ReportItemKind::Rect)
            item.align = alignment(a.value);
        else if (text && applyFontAttribute(item.font, a))
            return;
        else if (a.key == u"WRAP" && item.kind == ReportItemKind::Text)
            item.wrap = true;
        else if (a.key == u"COLLAPSE" && item.kind == ReportItemKind::Text)
            item.collapse = true;
        else if (a.key == u"PEN" && stroke)
            item.pen = number(a.value, QStringLiteral("pen"));
        else if (a.key == u"DASH" && item.kind == ReportItemKind::Line)
            item.dashed = true;
        else if (a.key == u"TEXT" && item.kind == ReportItemKind::Barcode)
            item.showText = true;
        else if (a.key == u"OPTIONAL" && item.kind == ReportItemKind::Image)
            item.optional = true;
        else
            throw ReportError(QStringLiteral("bilinmeyen ayar \"%1\"").arg(a.key.toLower()));
    }

    ReportTemplate m_result;
    std::vector<ReportBand*> m_open;
    int m_line = 0;
    bool m_sawReport = false;
    bool m_sawBand = false;
};

bool namesVariable(const std::vector<ReportReference>& refs, const QString& name)
{
    return std::any_of(refs.begin(), refs.end(), [&](const ReportReference& r) {
        return r.kind == ReportReference::Kind::Variable && r.name.compare(name, Qt::CaseInsensitive) == 0;
    });
}

bool expressionUses(const std::optional<ReportExpression>& expression, const QString& name)
{
    std::vector<ReportReference> refs;
    if (expression)
        expression->collectReferences(refs);
    return namesVariable(refs, name);
}

bool textUses(const ReportText& text, const QString& name)
{
    std::vector<ReportReference> refs;
    text.collectReferences(refs);
    return namesVariable(refs, name);
}

// A band's condition counts as well as its items: a page footer kept for the last page by
// "IF PAGE = PAGES" needs the number of pages as much as one that prints it.
bool bandUses(const ReportBand& band, const QString& name)
{
    if (expressionUses(band.condition, name) || expressionUses(band.groupBy, name))
        return true;
    for (const ReportItem& item : band.items) {
        if (textUses(item.content, name))
            return true;
    }
    for (const ReportBand& child : band.children) {
        if (bandUses(child, name))
            return true;
    }
    return false;
}

}  // namespace

ReportResult<ReportTemplate> ReportTemplate::parse(const QString& text, const QString& name)
{
    TemplateParser parser(name);
    try {
        return ReportResult<ReportTemplate>::success(parser.run(text));
    } catch (const ReportError& e) {
        return ReportResult<ReportTemplate>::failure(
            QStringLiteral("%1 satır %2: %3").arg(name).arg(parser.line()).arg(e.message()));
    }
}

ReportResult<ReportTemplate> ReportTemplate::load(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.exists())
        return ReportResult<ReportTemplate>::failure(QStringLiteral("%1 şablon dosyası bulunamadı").arg(path));
    if (!file.open(QIODevice::ReadOnly))
        return ReportResult<ReportTemplate>::failure(QStringLiteral("%1 okunamadı: %2").arg(path, file.errorString()));
    return parse(DecodeUtf8OrWindows1254(file.readAll()), name);
}

bool ReportTemplate::usesVariable(const QString& name) const
{
    for (const std::optional<ReportBand>* band : {&pageHeader, &pageFooter}) {
        if (band->has_value() && bandUses(**band, name))
            return true;
    }
    for (const ReportBand& band : body) {
        if (bandUses(band, name))
            return true;
    }
    return false;
}
