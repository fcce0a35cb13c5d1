#include "platform/report/PreparedReport.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double ColumnMm = 1.5;
constexpr double SameRowMm = 1.0;

struct Run {
    double y;
    double left;
    double right;
    Qt::Alignment align;
    QString text;
    bool rule = false;  // a line: always a row of its own, above texts at the same height
};

template <class... Ts> struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <class... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;

int column(double mm) { return int(std::lround(mm / ColumnMm)); }

std::vector<Run> runsOf(const PreparedPage& page)
{
    std::vector<Run> runs;
    for (const PreparedItem& item : page.items) {
        std::visit(Overloaded {
                       [&](const PreparedText& t) {
                           if (!t.text.isEmpty())
                               runs.push_back({t.rect.top(), t.rect.left(), t.rect.right(), t.align, t.text});
                       },
                       [&](const PreparedLine& l) {
                           if (qFuzzyCompare(l.line.y1() + 1, l.line.y2() + 1)) {
                               const double x1 = std::min(l.line.x1(), l.line.x2());
                               const double x2 = std::max(l.line.x1(), l.line.x2());
                               runs.push_back({l.line.y1(), x1, x2, Qt::AlignLeft,
                                               QString(std::max(1, column(x2) - column(x1)), u'-'), true});
                           }
                       },
                       [&](const PreparedBarcode& b) {
                           runs.push_back({b.rect.top(), b.rect.left(), b.rect.right(), Qt::AlignHCenter,
                                           QStringLiteral("||| %1 |||").arg(b.text)});
                       },
                       [](const PreparedRect&) {},
                       [](const PreparedImage&) {},
                   },
                   item);
    }
    const auto order = [](const Run& r) { return std::make_pair(std::lround(r.y * 100), r.rule ? 0 : 1); };
    std::stable_sort(runs.begin(), runs.end(), [&](const Run& a, const Run& b) { return order(a) < order(b); });
    return runs;
}

int startColumn(const Run& run)
{
    const int length = int(run.text.size());
    if (run.align & Qt::AlignRight)
        return column(run.right) - length;
    if (run.align & Qt::AlignHCenter)
        return column((run.left + run.right) / 2) - length / 2;
    return column(run.left);
}

// Texts of one row in their columns; a text never overwrites the one before it.
QString rowText(std::vector<Run> row)
{
    std::stable_sort(row.begin(), row.end(), [](const Run& a, const Run& b) { return a.left < b.left; });
    QString line;
    for (const Run& run : row) {
        int start = std::max(0, startColumn(run));
        if (!line.isEmpty())
            start = std::max<int>(start, int(line.size()) + 1);
        line += QString(start - line.size(), u' ');
        line += run.text;
    }
    return line;
}

QString pageText(const PreparedPage& page)
{
    QStringList lines;
    const std::vector<Run> runs = runsOf(page);
    for (size_t i = 0; i < runs.size();) {
        size_t end = i + 1;
        while (!runs[i].rule && end < runs.size() && !runs[end].rule && runs[end].y - runs[i].y < SameRowMm)
            ++end;
        lines << rowText({runs.begin() + qsizetype(i), runs.begin() + qsizetype(end)});
        i = end;
    }
    return lines.join(u'\n');
}

}  // namespace

QString PreparedReport::textDump() const
{
    QStringList out;
    for (size_t i = 0; i < pages.size(); ++i) {
        if (pages.size() > 1)
            out << QStringLiteral("--- sayfa %1 ---").arg(i + 1);
        out << pageText(pages[i]);
    }
    return out.join(u'\n') + u'\n';
}
