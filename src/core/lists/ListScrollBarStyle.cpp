#include "core/lists/ListScrollBarStyle.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QStyleOptionComplex>

#include <algorithm>
#include <cmath>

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

}  // namespace

void ListScrollBarStyle::PaintBand(QPainter* Painter, QImage& Picture, const QRect& Band,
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
    bandPainter.translate(-Band.topLeft());
    Paint(&bandPainter);
    bandPainter.end();
    Painter->drawImage(Band.topLeft(), Picture);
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
    QImage picture;
    for (int top = area.top(); top <= area.bottom(); top += band) {
        PaintBand(Painter, picture, QRect(area.left(), top, area.width(), band),
                  [&](QPainter* Band) { QProxyStyle::drawComplexControl(Control, Option, Band, Widget); });
    }
}
