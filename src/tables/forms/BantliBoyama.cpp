#include "tables/forms/BantliBoyama.h"

#include <QPainter>
#include <QStyleOption>

namespace {

// Device rows of one band: the frame's outline and its inner line give four spans a row, and
// the band stays under the 96 spans that Qt hands to other threads.
constexpr int BandRows = 20;

}  // namespace

void TBantliBoyama::drawPrimitive(PrimitiveElement Element, const QStyleOption* Option, QPainter* Painter,
                                  const QWidget* Widget) const
{
    if (Element != PE_FrameTabWidget || !Option || !Painter
        || Painter->worldTransform().type() > QTransform::TxTranslate) {
        ListScrollBarStyle::drawPrimitive(Element, Option, Painter, Widget);
        return;
    }
    // The style's frame reaches a row below and a column right of its rectangle (its shadow).
    const QRect area = Option->rect.adjusted(0, 0, 1, 1);
    for (int top = area.top(); top <= area.bottom(); top += BandRows) {
        Painter->save();
        Painter->setClipRect(QRect(area.left(), top, area.width(), BandRows), Qt::IntersectClip);
        ListScrollBarStyle::drawPrimitive(Element, Option, Painter, Widget);
        Painter->restore();
    }
}

// A horizontal bar is a few rows high: its long spans run along the rows, which bands of rows do
// not shorten, so the style paints it straight onto the bar.
void TBantliBoyama::drawComplexControl(ComplexControl Control, const QStyleOptionComplex* Option, QPainter* Painter,
                                       const QWidget* Widget) const
{
    if (Control == CC_ScrollBar && Option && (Option->state & State_Horizontal)) {
        QProxyStyle::drawComplexControl(Control, Option, Painter, Widget);
        return;
    }
    ListScrollBarStyle::drawComplexControl(Control, Option, Painter, Widget);
}
