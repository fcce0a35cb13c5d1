#include "platform/report/ReportPainter.h"

#include "platform/report/ReportTextMeasure.h"

#include <QFile>
#include <QPageSize>
#include <QPdfWriter>

#include <numeric>

namespace {

constexpr int PdfDpi = 600;
constexpr int QuietZoneModules = 10;
constexpr double MmPerInch = 25.4;

class PagePainter {
public:
    explicit PagePainter(QPainter& painter)
        : m_p(painter)
        , m_pxPerMmX(painter.device()->logicalDpiX() / MmPerInch)
        , m_pxPerMmY(painter.device()->logicalDpiY() / MmPerInch)
    {
    }

    void operator()(const PreparedText& t)
    {
        m_p.setFont(font(t.font));
        m_p.setPen(Qt::black);
        m_p.drawText(px(t.rect), int(t.align | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip), t.text);
    }

    void operator()(const PreparedLine& l)
    {
        m_p.setPen(pen(l.pen, l.dashed ? Qt::DashLine : Qt::SolidLine));
        m_p.drawLine(QLineF(px(l.line.p1()), px(l.line.p2())));
    }

    void operator()(const PreparedRect& r)
    {
        m_p.setPen(pen(r.pen, Qt::SolidLine));
        m_p.setBrush(Qt::NoBrush);
        m_p.drawRect(px(r.rect));
    }

    void operator()(const PreparedBarcode& b)
    {
        const QRectF area = px(b.rect);
        const double textHeight = b.showText ? QFontMetricsF(font(b.font), m_p.device()).lineSpacing() : 0;
        const int modules = std::accumulate(b.widths.begin(), b.widths.end(), 0) + 2 * QuietZoneModules;
        const double module = area.width() / modules;
        double x = area.left() + QuietZoneModules * module;
        for (size_t i = 0; i < b.widths.size(); ++i) {
            const double w = b.widths[i] * module;
            if (i % 2 == 0)
                m_p.fillRect(QRectF(x, area.top(), w, area.height() - textHeight), Qt::black);
            x += w;
        }
        if (b.showText) {
            m_p.setFont(font(b.font));
            m_p.setPen(Qt::black);
            m_p.drawText(QRectF(area.left(), area.bottom() - textHeight, area.width(), textHeight),
                         int(Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip), b.text);
        }
    }

    void operator()(const PreparedImage& i)
    {
        const QRectF box = px(i.rect);
        QSizeF size = QSizeF(i.image.size()).scaled(box.size(), Qt::KeepAspectRatio);
        double left = box.left();
        if (i.align & Qt::AlignHCenter)
            left += (box.width() - size.width()) / 2;
        else if (i.align & Qt::AlignRight)
            left += box.width() - size.width();
        m_p.drawImage(QRectF(QPointF(left, box.top()), size), i.image);
    }

private:
    QRectF px(const QRectF& mm) const
    {
        return {mm.left() * m_pxPerMmX, mm.top() * m_pxPerMmY, mm.width() * m_pxPerMmX, mm.height() * m_pxPerMmY};
    }
    QPointF px(const QPointF& mm) const { return {mm.x() * m_pxPerMmX, mm.y() * m_pxPerMmY}; }

    QPen pen(double widthMm, Qt::PenStyle style) const
    {
        QPen p(Qt::black, std::max(1.0, widthMm * m_pxPerMmX), style);
        p.setCapStyle(Qt::FlatCap);
        return p;
    }

    const QFont& font(const ReportFont& spec)
    {
        const QString key
            = QStringLiteral("%1|%2|%3%4").arg(spec.family).arg(spec.size).arg(int(spec.bold)).arg(int(spec.italic));
        auto it = m_fonts.find(key);
        if (it == m_fonts.end())
            it = m_fonts.insert(key, ReportTextMeasure::font(spec));
        return *it;
    }

    QPainter& m_p;
    double m_pxPerMmX;
    double m_pxPerMmY;
    QHash<QString, QFont> m_fonts;
};

QPageSize pageSizeOf(const PreparedPage& page)
{
    return QPageSize(page.size, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
}

}  // namespace

void ReportPainter::paintPage(QPainter& painter, const PreparedPage& page)
{
    PagePainter draw(painter);
    for (const PreparedItem& item : page.items)
        std::visit(draw, item);
}

ReportStatus ReportPainter::paint(const PreparedReport& report, QPagedPaintDevice& device)
{
    if (report.pages.empty())
        return ReportStatus::failure(QStringLiteral("%1: yazdırılacak sayfa yok").arg(report.name));
    device.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    if (!device.setPageSize(pageSizeOf(report.pages.front())))
        return ReportStatus::failure(QStringLiteral("%1: sayfa boyutu ayarlanamadı").arg(report.name));
    QPainter painter;
    if (!painter.begin(&device))
        return ReportStatus::failure(QStringLiteral("%1: yazdırma başlatılamadı").arg(report.name));
    for (size_t i = 0; i < report.pages.size(); ++i) {
        if (i > 0) {
            device.setPageSize(pageSizeOf(report.pages[i]));
            if (!device.newPage()) {
                painter.end();
                return ReportStatus::failure(QStringLiteral("%1: yeni sayfa açılamadı").arg(report.name));
            }
        }
        paintPage(painter, report.pages[i]);
    }
    if (!painter.end())
        return ReportStatus::failure(QStringLiteral("%1: yazdırma tamamlanamadı").arg(report.name));
    return ReportStatus::success();
}

ReportStatus ReportPainter::writePdf(const PreparedReport& report, QIODevice& device)
{
    QPdfWriter writer(&device);
    writer.setResolution(PdfDpi);
    writer.setCreator(QStringLiteral("Zentoria"));
    writer.setTitle(report.name);
    return paint(report, writer);
}

ReportStatus ReportPainter::writePdf(const PreparedReport& report, const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return ReportStatus::failure(QStringLiteral("%1 yazılamadı: %2").arg(fileName, file.errorString()));
    const ReportStatus status = writePdf(report, file);
    if (!status.ok || !file.flush()) {
        file.remove();
        return status.ok ? ReportStatus::failure(QStringLiteral("%1 yazılamadı: %2").arg(fileName, file.errorString()))
                         : status;
    }
    return status;
}

QImage ReportPainter::pageImage(const PreparedPage& page, int dpi)
{
    const double pxPerMm = dpi / MmPerInch;
    QImage image(qMax(1, qRound(page.size.width() * pxPerMm)), qMax(1, qRound(page.size.height() * pxPerMm)),
                 QImage::Format_RGB32);
    const int dotsPerMeter = qRound(pxPerMm * 1000);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintPage(painter, page);
    return image;
}
