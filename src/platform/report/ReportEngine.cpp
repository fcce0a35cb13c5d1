#include "platform/report/ReportEngine.h"

#include "platform/AppDir.h"
#include "platform/report/Code128.h"
#include "platform/report/ReportTextMeasure.h"

#include <QFileInfo>

#include <algorithm>
#include <type_traits>

namespace {

constexpr double Epsilon = 0.001;

// A band laid out from its own top left corner.
struct Placed {
    std::vector<PreparedItem> items;
    double height = 0;
};

void moveItem(PreparedItem& item, double dx, double dy)
{
    std::visit(
        [&](auto& i) {
            if constexpr (std::is_same_v<std::decay_t<decltype(i)>, PreparedLine>)
                i.line.translate(dx, dy);
            else
                i.rect.translate(dx, dy);
        },
        item);
}

bool isBuiltIn(const QString& name) { return name == u"PAGE" || name == u"PAGES" || name == u"LINE"; }

class Layout : public ReportScope {
public:
    Layout(const ReportTemplate& report, const ReportDataSets& data, const ReportEnvironment& environment)
        : m_report(report)
        , m_data(data)
        , m_env(environment)
        , m_current(size_t(data.count()), 0)
    {
    }

    void check() const
    {
        for (const std::optional<ReportBand>* band : {&m_report.pageHeader, &m_report.pageFooter}) {
            if (band->has_value())
                checkBand(**band);
        }
        for (const ReportBand& band : m_report.body)
            checkBand(band);
    }

    PreparedReport run(int totalPages)
    {
        m_totalPages = totalPages;
        m_result = PreparedReport();
        m_result.name = m_report.name;
        m_result.printer = m_report.page.printer;
        m_page = 0;
        m_headerHeight = pageBandHeight(m_report.pageHeader);
        m_footerHeight = pageBandHeight(m_report.pageFooter);
        startPage();
        for (const ReportBand& band : m_report.body)
            printBand(band);
        finishPages();
        return std::move(m_result);
    }

    // ReportScope
    ReportValue field(const QString& dataSet, const QString& name) const override
    {
        const int set = m_data.indexOf(dataSet);
        const db::TRecordSet& rows = m_data.rows(set);
        if (rows.isEmpty())
            return {};
        return ReportValue::fromField(rows, rows.indexOf(name), m_current[size_t(set)]);
    }

    ReportValue variable(const QString& name) const override
    {
        if (name == u"PAGE")
            return ReportValue::number(Currency(m_page + 1));
        if (name == u"PAGES")
            return ReportValue::number(Currency(m_totalPages));
        if (name == u"LINE")
            return ReportValue::number(Currency(m_lineNo));
        if (m_env.variables) {
            if (auto value = m_env.variables(name))
                return *value;
        }
        throw ReportError(QStringLiteral("\"%1\" değişkeni tanımlı değil").arg(name));
    }

    Currency sum(const QString& dataSet, const QString& name) const override
    {
        const db::TRecordSet& rows = m_data.rows(m_data.indexOf(dataSet));
        const int column = rows.indexOf(name);
        Currency total;
        for (int r = 0; r < rows.rowCount(); ++r) {
            const auto n = ReportValue::fromField(rows, column, r).toNumber();
            if (!n)
                throw ReportError(QStringLiteral("SUM: \"%1\" alanı sayı değil").arg(name));
            total += *n;
        }
        return total;
    }

    int count(const QString& dataSet) const override { return m_data.rows(m_data.indexOf(dataSet)).rowCount(); }

    QString words(Currency amount) const override { return m_env.words(amount); }

private:
    [[noreturn]] void fail(int line, const QString& message) const
    {
        throw ReportError(QStringLiteral("%1 satır %2: %3").arg(m_report.name).arg(line).arg(message));
    }

    // --- names checked before anything is laid out --------------------------------------------

    void checkReferences(const std::vector<ReportReference>& refs, int line) const
    {
        for (const ReportReference& r : refs) {
            switch (r.kind) {
            case ReportReference::Kind::Field: {
                const int set = checkDataSet(r.dataSet, line);
                if (m_data.rows(set).indexOf(r.name) < 0)
                    fail(line, QStringLiteral("\"%1\" veri kümesinde \"%2\" alanı yok").arg(r.dataSet, r.name));
                break;
            }
            case ReportReference::Kind::DataSet: checkDataSet(r.dataSet, line); break;
            case ReportReference::Kind::Variable:
                if (!isBuiltIn(r.name) && !(m_env.variables && m_env.variables(r.name)))
                    fail(line, QStringLiteral("\"%1\" değişkeni tanımlı değil").arg(r.name));
                break;
            case ReportReference::Kind::Words:
                if (!m_env.words)
                    fail(line, QStringLiteral("WORDS için tutarı yazıya çeviren işlev verilmedi"));
                break;
            }
        }
    }

    int checkDataSet(const QString& name, int line) const
    {
        const int set = m_data.indexOf(name);
        if (set < 0)
            fail(line, QStringLiteral("\"%1\" veri kümesi yok").arg(name));
        return set;
    }

    void checkBand(const ReportBand& band) const
    {
        if (band.kind == ReportBandKind::Detail)
            checkDataSet(band.dataSet, band.line);
        std::vector<ReportReference> refs;
        for (const auto* e : {&band.condition, &band.groupBy}) {
            if (e->has_value())
                (*e)->collectReferences(refs);
        }
        checkReferences(refs, band.line);
        for (const ReportItem& item : band.items) {
            refs.clear();
            item.content.collectReferences(refs);
            checkReferences(refs, item.line);
        }
        for (const ReportBand& child : band.children)
            checkBand(child);
    }

    // --- bands --------------------------------------------------------------------------------

    bool holds(const std::optional<ReportExpression>& condition, int line) const
    {
        if (!condition)
            return true;
        try {
            return condition->evaluate(*this).toBool();
        } catch (const ReportError& e) {
            fail(line, e.message());
        }
    }

    void printBand(const ReportBand& band)
    {
        if (band.kind == ReportBandKind::Detail) {
            printDetail(band);
            return;
        }
        if (holds(band.condition, band.line))
            place(layoutBand(band));
    }

    void printDetail(const ReportBand& band)
    {
        const size_t set = size_t(m_data.indexOf(band.dataSet));
        const int rows = m_data.rows(int(set)).rowCount();
        const int savedRow = m_current[set];
        const int savedLine = m_lineNo;
        std::vector<std::optional<ReportValue>> groupValues(band.children.size());
        m_lineNo = 0;
        for (int r = 0; r < rows; ++r) {
            m_current[set] = r;
            if (!holds(band.condition, band.line))
                continue;
            ++m_lineNo;
            printGroups(band, groupValues);
            place(layoutBand(band));
            for (const ReportBand& child : band.children) {
                if (child.kind == ReportBandKind::Detail)
                    printDetail(child);
            }
        }
        m_current[set] = savedRow;
        m_lineNo = savedLine;
    }

    void printGroups(const ReportBand& detail, std::vector<std::optional<ReportValue>>& lastValues)
    {
        for (size_t i = 0; i < detail.children.size(); ++i) {
            const ReportBand& group = detail.children[i];
            if (group.kind != ReportBandKind::Group)
                continue;
            ReportValue value;
            try {
                value = group.groupBy->evaluate(*this);
            } catch (const ReportError& e) {
                fail(group.line, e.message());
            }
            if (lastValues[i] && ReportValue::compare(*lastValues[i], value) == 0)
                continue;
            lastValues[i] = value;
            if (holds(group.condition, group.line))
                place(layoutBand(group));
        }
    }

    // --- items --------------------------------------------------------------------------------

    // Items with the same top form a line of the band. A line whose text wraps grows, a line
    // whose items all collapse (empty text marked collapse, missing optional picture) takes no
    // room, and the lines below it move by the difference.
    Placed layoutBand(const ReportBand& band)
    {
        std::vector<const ReportItem*> items;
        for (const ReportItem& item : band.items)
            items.push_back(&item);
        std::stable_sort(items.begin(), items.end(),
                         [](const ReportItem* a, const ReportItem* b) { return a->box.top() < b->box.top(); });
        Placed placed;
        placed.height = band.minHeight;
        std::vector<std::pair<double, double>> moved;  // a line's bottom in the template, its growth
        for (size_t first = 0; first < items.size();) {
            const double top = items[first]->box.top();
            double shift = 0;
            for (const auto& [bottom, growth] : moved) {
                if (bottom <= top + Epsilon)
                    shift += growth;
            }
            double boxBottom = top;
            double bottom = top;
            size_t end = first;
            for (; end < items.size() && items[end]->box.top() <= top + Epsilon; ++end) {
                const size_t drawn = placed.items.size();
                bottom = std::max(bottom, top + layoutItemAt(*items[end], placed.items));
                boxBottom = std::max(boxBottom, items[end]->box.bottom());
                for (size_t i = drawn; i < placed.items.size(); ++i)
                    moveItem(placed.items[i], 0, shift);
            }
            moved.emplace_back(boxBottom, bottom - boxBottom);
            placed.height = std::max(placed.height, bottom + shift);
            first = end;
        }
        return placed;
    }

    double layoutItemAt(const ReportItem& item, std::vector<PreparedItem>& out)
    {
        try {
            return layoutItem(item, out);
        } catch (const ReportError& e) {
            fail(item.line, e.message());
        }
    }

    // Adds what the item draws and gives its height: more than its box when its text grew, 0
    // when it collapsed.
    double layoutItem(const ReportItem& item, std::vector<PreparedItem>& out)
    {
        switch (item.kind) {
        case ReportItemKind::Text: return layoutText(item, out);
        case ReportItemKind::Line:
            out.push_back(PreparedLine {QLineF(item.box.topLeft(), item.box.bottomRight()), item.pen, item.dashed});
            break;
        case ReportItemKind::Rect: out.push_back(PreparedRect {item.box, item.pen}); break;
        case ReportItemKind::Barcode: {
            const QString code = item.content.evaluate(*this);
            const ReportResult<Code128> bars = Code128::encode(code);
            if (!bars.ok())
                throw ReportError(bars.message());
            out.push_back(PreparedBarcode {item.box, bars.value().widths, code, item.showText, item.font});
            break;
        }
        case ReportItemKind::Image: return layoutImage(item, out);
        }
        return item.box.height();
    }

    double layoutText(const ReportItem& item, std::vector<PreparedItem>& out)
    {
        const QString text = item.content.evaluate(*this);
        if (item.collapse && text.isEmpty())
            return 0;
        const QStringList lines = m_measure.lines(text, item.font, item.box.width(), item.wrap);
        const double lineHeight = m_measure.lineHeight(item.font);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (!item.wrap && m_measure.width(lines[i], item.font) > item.box.width() + Epsilon)
                reportOverflow(item, lines[i]);
            const QRectF rect(item.box.left(), item.box.top() + double(i) * lineHeight, item.box.width(), lineHeight);
            out.push_back(PreparedText {rect, lines[i], item.font, item.align});
        }
        return std::max(item.box.height(), double(lines.size()) * lineHeight);
    }

    // Once per item and text: a page header repeats on every page.
    void reportOverflow(const ReportItem& item, const QString& text)
    {
        // One pass of arg(): the text itself may hold "%1" (a VAT rate).
        const QString message = QStringLiteral("satır %1: \"%2\" %3 mm genişliğe sığmıyor")
                                    .arg(QString::number(item.line), text, QString::number(item.box.width()));
        if (!m_result.overflows.contains(message))
            m_result.overflows << message;
    }

    double layoutImage(const ReportItem& item, std::vector<PreparedItem>& out)
    {
        const QString file = item.content.evaluate(*this).trimmed();
        const QString path = ResolvePath(m_env.imageFolder, file);
        const QImage image = QFileInfo(path).isFile() ? QImage(path) : QImage();
        if (image.isNull()) {
            if (item.optional)
                return 0;
            throw ReportError(QStringLiteral("resim bulunamadı: %1").arg(file));
        }
        out.push_back(PreparedImage {item.box, image, item.align});
        return item.box.height();
    }

    // --- pages --------------------------------------------------------------------------------

    bool autoHeight() const { return m_report.page.height <= 0; }
    double bodyTop() const { return m_report.page.margins.top() + m_headerHeight; }
    double bodyBottom() const { return m_report.page.height - m_report.page.margins.bottom() - m_footerHeight; }

    double pageBandHeight(const std::optional<ReportBand>& band) { return band ? layoutBand(*band).height : 0; }

    void startPage()
    {
        m_result.pages.push_back(PreparedPage {QSizeF(m_report.page.width, m_report.page.height), {}});
        m_y = bodyTop();
    }

    void place(Placed placed)
    {
        if (!autoHeight() && m_y + placed.height > bodyBottom() + Epsilon && m_y > bodyTop() + Epsilon) {
            startPage();
            m_page = int(m_result.pages.size()) - 1;
        }
        const double height = placed.height;
        append(m_result.pages.back(), std::move(placed), m_y);
        m_y += height;
    }

    void append(PreparedPage& page, Placed placed, double top) const
    {
        for (PreparedItem& item : placed.items) {
            moveItem(item, m_report.page.margins.left(), top);
            page.items.push_back(std::move(item));
        }
    }

    // Page header and footer go on every page once the body is laid out, so that they can show
    // the page number and the number of pages.
    void finishPages()
    {
        const ReportPage& page = m_report.page;
        if (autoHeight())
            m_result.pages.back().size.setHeight(m_y + m_footerHeight + page.margins.bottom());
        const double footerTop = autoHeight() ? m_y : bodyBottom();
        for (size_t p = 0; p < m_result.pages.size(); ++p) {
            m_page = int(p);
            if (holdsPageBand(m_report.pageHeader))
                append(m_result.pages[p], layoutBand(*m_report.pageHeader), page.margins.top());
            if (holdsPageBand(m_report.pageFooter))
                append(m_result.pages[p], layoutBand(*m_report.pageFooter), footerTop);
        }
        m_page = 0;
    }

    bool holdsPageBand(const std::optional<ReportBand>& band) const
    {
        return band && holds(band->condition, band->line);
    }

    const ReportTemplate& m_report;
    const ReportDataSets& m_data;
    const ReportEnvironment& m_env;
    ReportTextMeasure m_measure;
    std::vector<int> m_current;
    PreparedReport m_result;
    double m_headerHeight = 0;
    double m_footerHeight = 0;
    double m_y = 0;
    int m_page = 0;
    int m_totalPages = 0;
    int m_lineNo = 0;
};

}  // namespace

ReportResult<PreparedReport> ReportEngine::prepare(const ReportTemplate& report, const ReportDataSets& data,
                                                   const ReportEnvironment& environment)
{
    try {
        Layout layout(report, data, environment);
        layout.check();
        PreparedReport prepared = layout.run(0);
        if (report.usesVariable(QStringLiteral("PAGES")))
            prepared = layout.run(int(prepared.pages.size()));
        return ReportResult<PreparedReport>::success(std::move(prepared));
    } catch (const ReportError& e) {
        return ReportResult<PreparedReport>::failure(e.message());
    } catch (const std::exception& e) {
        return ReportResult<PreparedReport>::failure(
            QStringLiteral("%1: %2").arg(report.name, QString::fromLocal8Bit(e.what())));
    }
}
