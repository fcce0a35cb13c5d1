#include "tables/forms/BantliBoyama.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>

namespace {

// Device rows of one band of the frame: its picture is laid a span a row for each stretch of the
// paint, two beside the grid, and a band stays under the 96 spans that Qt hands to other threads.
constexpr int FrameBandRows = 46;
// The columns at either side of the frame that its upright lines (the outline, the inner line,
// the shadow) stand in.
constexpr int FrameSideColumns = 3;
// The rows at the frame's top and bottom that its lines run along.
constexpr int FrameEdgeRows = 6;

// Whether the painter paints a widget as it stands: a scaled or turned painter (a printed or
// magnified copy) is left to the style.
bool Straight(const QPainter* Painter)
{
    return Painter && Painter->worldTransform().type() <= QTransform::TxTranslate;
}

// The part of the area the painter paints: what the widget's paint covers of it.
QRect Painted(const QPainter* Painter, const QRect& Area)
{
    const QPaintEngine* engine = Painter->paintEngine();
    const QRegion painted = engine ? engine->systemClip() : QRegion();
    if (painted.isEmpty())
        return Area;
    return Painter->deviceTransform().inverted().mapRect(painted.boundingRect()) & Area;
}

}  // namespace

void TBantliBoyama::drawPrimitive(PrimitiveElement Element, const QStyleOption* Option, QPainter* Painter,
                                  const QWidget* Widget) const
{
    if (Element != PE_FrameTabWidget || !Option || !Straight(Painter)) {
        ListScrollBarStyle::drawPrimitive(Element, Option, Painter, Widget);
        return;
    }
    // The style's frame reaches a row below and a column right of its rectangle (its shadow).
    const QRect area = Option->rect.adjusted(0, 0, 1, 1);
    const QRect painted = Painted(Painter, area);
    // Only the frame's upright lines run the height of the window: a paint of its inside (a new
    // text, the grid's rows) leaves them out, and a short one has none too tall.
    const bool sides
        = painted.left() < area.left() + FrameSideColumns || painted.right() > area.right() - FrameSideColumns;
    if (!sides || painted.height() <= FrameBandRows) {
        ListScrollBarStyle::drawPrimitive(Element, Option, Painter, Widget);
        return;
    }
    const auto frame = [&](QPainter* Band) { ListScrollBarStyle::drawPrimitive(Element, Option, Band, Widget); };
    const int rows = std::max(1, int(FrameBandRows / Painter->device()->devicePixelRatioF()));
    // Between the frame's top and bottom lines every row is alike: one picture serves each band there.
    const int linesTop = area.top() + FrameEdgeRows;
    const int linesEnd = area.bottom() + 1 - FrameEdgeRows;
    QImage edge;
    QImage alike;
    for (int top = painted.top(); top <= painted.bottom();) {
        // A band ends where the frame's lines start or stop, so that those between them are alike.
        const int end = top < linesTop ? linesTop : top < linesEnd ? std::min(top + rows, linesEnd) : top + rows;
        const QRect band(area.left(), top, area.width(), std::min(end, painted.bottom() + 1) - top);
        top = band.bottom() + 1;
        const bool between = band.top() >= linesTop && band.bottom() < linesEnd;
        if (between && alike.deviceIndependentSize().height() >= band.height()) {
            LayBand(Painter, alike, band);
            continue;
        }
        QImage& picture = between ? alike : edge;
        picture = QImage();
        PaintBand(Painter, picture, band, frame);
    }
}
