#include "platform/report/ReportTextMeasure.h"

#include <QFontMetricsF>
#include <QTextLayout>

namespace {

constexpr int ReferenceDpi = 1200;
constexpr double TextMmPerInch = 25.4;

QString key(const ReportFont& spec)
{
    return QStringLiteral("%1|%2|%3%4").arg(spec.family).arg(spec.size).arg(int(spec.bold)).arg(int(spec.italic));
}

}  // namespace

ReportTextMeasure::ReportTextMeasure()
    : m_reference(1, 1, QImage::Format_Mono)
{
    const int dotsPerMeter = qRound(ReferenceDpi / TextMmPerInch * 1000.0);
    m_reference.setDotsPerMeterX(dotsPerMeter);
    m_reference.setDotsPerMeterY(dotsPerMeter);
}

QFont ReportTextMeasure::font(const ReportFont& spec)
{
    QFont f(spec.family);
    f.setPointSizeF(spec.size);
    f.setBold(spec.bold);
    f.setItalic(spec.italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

const ReportTextMeasure::Measured& ReportTextMeasure::measured(const ReportFont& spec)
{
    const QString k = key(spec);
    auto it = m_cache.find(k);
    if (it == m_cache.end()) {
        Measured m {font(spec), m_reference.logicalDpiX() / TextMmPerInch, 0};
        m.lineHeightMm = QFontMetricsF(m.font, &m_reference).lineSpacing() / m.pxPerMm;
        it = m_cache.insert(k, m);
    }
    return *it;
}

double ReportTextMeasure::width(const QString& text, const ReportFont& spec)
{
    const Measured& m = measured(spec);
    return QFontMetricsF(m.font, &m_reference).horizontalAdvance(text) / m.pxPerMm;
}

double ReportTextMeasure::lineHeight(const ReportFont& spec) { return measured(spec).lineHeightMm; }

QStringList ReportTextMeasure::lines(const QString& text, const ReportFont& spec, double widthMm, bool wrap)
{
    QString plain = text;
    plain.remove(u'\r');
    const QStringList paragraphs = plain.split(u'\n');
    if (!wrap)
        return paragraphs;
    const Measured& m = measured(spec);
    QStringList out;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (const QString& paragraph : paragraphs) {
        if (paragraph.isEmpty()) {
            out << QString();
            continue;
        }
        QTextLayout layout(paragraph, m.font, &m_reference);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(widthMm * m.pxPerMm);
            out << paragraph.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
    }
    return out;
}
