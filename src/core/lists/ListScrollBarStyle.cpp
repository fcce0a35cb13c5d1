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

void ListScrollBarStyle::drawComplexControl(ComplexControl Control, const QStyleOptionComplex* Option,
                                            QPainter* Painter, const QWidget* Widget) const
{
    // A scaled or turned painter (a printed or magnified copy of the bar) is left to the style.
    if (Control != CC_ScrollBar || !Option || !Painter || !Painter->device()
        || Painter->worldTransform().type() > QTransform::TxTranslate) {
        QProxyStyle::drawComplexControl(Control, Option, Painter, Widget);
        return;
    }
    const QRect area = Option->rect;
    const qreal ratio = Painter->device()->devicePixelRatioF();
    const int band = std::max(1, int(BandRows / ratio));
    QImage picture(int(std::ceil(area.width() * ratio)), int(std::ceil(band * ratio)),
                   QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    for (int top = area.top(); top <= area.bottom(); top += band) {
        picture.fill(Qt::transparent);
        QPainter bandPainter(&picture);
        TakeState(bandPainter, *Painter);
        bandPainter.translate(-area.left(), -top);
        QProxyStyle::drawComplexControl(Control, Option, &bandPainter, Widget);
        bandPainter.end();
        Painter->drawImage(QPoint(area.left(), top), picture);
    }
}
