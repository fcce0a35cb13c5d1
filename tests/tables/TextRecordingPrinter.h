#pragma once
// A printer that prints nothing and keeps every text painted on it, where it stands on the page:
// what a print preview's pages say, read back as text.

#include <QPageLayout>
#include <QPaintEngine>
#include <QPainter>
#include <QPrintEngine>
#include <QPrinter>
#include <QTextItem>

#include <climits>
#include <vector>

// A text as painted, in the page's pixels from the printable area's top left corner.
struct TPrintedText {
    QString Text;
    QRectF Box;  // from the text's start to its advance, its ascent to its descent
    qreal Scale;  // the painter's scale: 1 when printed at the font's own size
    int Page;  // from 0
};

class TextRecordingEngines : public QPaintEngine, public QPrintEngine {
public:
    TextRecordingEngines(const QPageLayout& Layout, int Resolution)
        : QPaintEngine(QPaintEngine::AllFeatures)
        , m_layout(Layout)
        , m_resolution(Resolution)
    {
    }

    const std::vector<TPrintedText>& Texts() const { return m_texts; }

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override { }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { }
    void drawTextItem(const QPointF& At, const QTextItem& Item) override
    {
        const QTransform toPage = painter()->combinedTransform();
        const QRectF box(At.x(), At.y() - Item.ascent(), Item.width(), Item.ascent() + Item.descent());
        m_texts.push_back({Item.text(), toPage.mapRect(box), toPage.m11(), m_page});
    }
    Type type() const override { return QPaintEngine::User; }

    bool newPage() override
    {
        ++m_page;
        return true;
    }
    bool abort() override { return false; }
    QPrinter::PrinterState printerState() const override { return QPrinter::Active; }
    void setProperty(PrintEnginePropertyKey, const QVariant&) override { }
    QVariant property(PrintEnginePropertyKey Key) const override
    {
        if (Key == PPK_QPageLayout)
            return QVariant::fromValue(m_layout);
        if (Key == PPK_Resolution)
            return m_resolution;
        return QVariant();
    }
    int metric(QPaintDevice::PaintDeviceMetric Metric) const override
    {
        switch (Metric) {
        case QPaintDevice::PdmWidth: return m_layout.paintRectPixels(m_resolution).width();
        case QPaintDevice::PdmHeight: return m_layout.paintRectPixels(m_resolution).height();
        case QPaintDevice::PdmWidthMM: return qRound(m_layout.paintRect(QPageLayout::Millimeter).width());
        case QPaintDevice::PdmHeightMM: return qRound(m_layout.paintRect(QPageLayout::Millimeter).height());
        case QPaintDevice::PdmDpiX:
        case QPaintDevice::PdmDpiY:
        case QPaintDevice::PdmPhysicalDpiX:
        case QPaintDevice::PdmPhysicalDpiY: return m_resolution;
        case QPaintDevice::PdmNumColors: return INT_MAX;
        case QPaintDevice::PdmDepth: return 32;
        case QPaintDevice::PdmDevicePixelRatio: return 1;
        case QPaintDevice::PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    QPageLayout m_layout;
    int m_resolution;
    std::vector<TPrintedText> m_texts;
    int m_page = 0;
};

// The engines come first, so that they outlive the printer that uses them.
class TextRecordingPrinter : private TextRecordingEngines, public QPrinter {
public:
    TextRecordingPrinter(const QPageLayout& Layout, int Resolution)
        : TextRecordingEngines(Layout, Resolution)
    {
        setEngines(this, this);
    }

    using TextRecordingEngines::Texts;
};
