#include "core/lists/ListScrollBarStyle.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QStyleOptionComplex>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Device rows of one band: a rectangle's outline has two spans a row, and the band stays under
// the 96 spans that Qt hands to other threads.
constexpr int BandRows = 32;

// The band's painter starts as the bar's painter stands.
void TakeState(QPainter& Band, const QPainter& Bar)
{
    Band.setPen(Bar.pen());
    Band.setBrush(Bar.brush());
    Band.setFont(Bar.font());
    Band.setBackground(Bar.background());
    Band.setBackgroundMode(Bar.backgroundMode());
    Band.setRenderHints(Bar.renderHints());
    Band.setLayoutDirection(Bar.layoutDirection());
}

// The rows of an upright bar that the style paints alike: its groove between its ends, away from
// its handle and its arrows, which the style shades across the bar, not along it.
class AlikeRows {
public:
    AlikeRows(const QStyle& Style, const QStyleOptionComplex* Option, const QWidget* Widget)
        : m_groove(Rows(Style, Option, Widget, QStyle::SC_ScrollBarGroove).adjusted(0, EdgeRows, 0, -EdgeRows))
    {
        for (const QStyle::SubControl part :
             {QStyle::SC_ScrollBarSlider, QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine})
            m_uneven.push_back(Rows(Style, Option, Widget, part).adjusted(0, -EdgeRows, 0, EdgeRows));
    }
    // Whether every row of the band is alike.
    bool Hold(const QRect& Band) const
    {
        return Band.top() >= m_groove.top() && Band.bottom() <= m_groove.bottom()
            && std::none_of(m_uneven.begin(), m_uneven.end(), [&](const QRect& Part) {
                   return Part.isValid() && Band.top() <= Part.bottom() && Part.top() <= Band.bottom();
               });
    }

private:
    // The rows that a part's own drawing may reach beyond it (its outline, a shadow).
    static constexpr int EdgeRows = 2;

    static QRect Rows(const QStyle& Style, const QStyleOptionComplex* Option, const QWidget* Widget,
                      QStyle::SubControl Part)
    {
        return Style.subControlRect(QStyle::CC_ScrollBar, Option, Part, Widget);
    }

    QRect m_groove;
    std::vector<QRect> m_uneven;
};

}  // namespace

void ListScrollBarStyle::PaintPicture(const QPainter* Painter, QImage& Picture, const QRect& Band,
                                      const std::function<void(QPainter*)>& Paint)
{
    if (Picture.isNull()) {
        const qreal ratio = Painter->device()->devicePixelRatioF();
        Picture = QImage(int(std::ceil(Band.width() * ratio)), int(std::ceil(Band.height() * ratio)),
                         QImage::Format_ARGB32_Premultiplied);
        Picture.setDevicePixelRatio(ratio);
    }
    Picture.fill(Qt::transparent);
    QPainter bandPainter(&Picture);
    TakeState(bandPainter, *Painter);
    // Clipped to a rectangle, Qt writes a line's pixels straight rather than a span for each of
    // them, which a line as long as the picture is wide would hand to other threads.
    bandPainter.setClipRect(QRect(QPoint(0, 0), Band.size()));
    bandPainter.translate(-Band.topLeft());
    Paint(&bandPainter);
}

void ListScrollBarStyle::LayBand(QPainter* Painter, const QImage& Picture, const QRect& Band)
{
    if (Picture.deviceIndependentSize().toSize() == Band.size()) {
        Painter->drawImage(Band.topLeft(), Picture);
        return;
    }
    const qreal ratio = Picture.devicePixelRatio();
    Painter->drawImage(QPointF(Band.topLeft()), Picture, QRectF(0, 0, Band.width() * ratio, Band.height() * ratio));
}

void ListScrollBarStyle::PaintBand(QPainter* Painter, QImage& Picture, const QRect& Band,
                                   const std::function<void(QPainter*)>& Paint)
{
    PaintPicture(Painter, Picture, Band, Paint);
    LayBand(Painter, Picture, Band);
}

void ListScrollBarStyle::drawComplexControl(ComplexControl Control, const QStyleOptionComplex* Option,
                                            QPainter* Painter, const QWidget* Widget) const
{
    // A scaled or turned painter (a printed or magnified copy of the bar) is left to the style.
    if (Control != CC_ScrollBar || !Option || !Painter || !Painter->device()
        || Painter->worldTransform().type() > QTransform::TxTranslate) {
        QProxyStyle::drawComplexControl(Control, Option, Painter, Widget);
        return;
    }
    // A horizontal bar is a few rows high, but its lines run its length; Qt's raster painting
    // makes a span of every pixel of a line when the painter has no clip of its own, and hands a
    // line of 96 pixels or more to other threads in pieces. Clipped to a rectangle it writes the
    // line's pixels straight, with the same blending: the bar's own rectangle leaves the bar as
    // the style paints it.
    if (Option->state & State_Horizontal) {
        Painter->save();
        Painter->setClipRect(Option->rect, Qt::IntersectClip);
        QProxyStyle::drawComplexControl(Control, Option, Painter, Widget);
        Painter->restore();
        return;
    }
    const QRect area = Option->rect;
    const int band = std::max(1, int(BandRows / Painter->device()->devicePixelRatioF()));
    const auto bar = [&](QPainter* Band) { QProxyStyle::drawComplexControl(Control, Option, Band, Widget); };
    const AlikeRows alike(*proxy(), Option, Widget);
    QImage picture;
    QImage groove;
    for (int top = area.top(); top <= area.bottom(); top += band) {
        const QRect strip(area.left(), top, area.width(), band);
        if (!alike.Hold(strip)) {
            PaintBand(Painter, picture, strip, bar);
            continue;
        }
        if (groove.isNull())
            PaintPicture(Painter, groove, strip, bar);
        LayBand(Painter, groove, strip);
    }
}
