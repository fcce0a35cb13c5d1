#pragma once
// The look of a report window's pages, painted in bands of rows where they are tall. Qt's raster
// painting splits a fill or a line of 96 rows or more into pieces for the global thread pool and
// waits until every piece is done: the page control's frame, whose upright lines run the height of
// the window, handed some seventy pieces to other threads at every open, and the grid's scroll bar
// a dozen more; on a loaded till each piece waited its turn for a processor first. Each band is
// painted as a pick list's scroll bar is, on a picture of the band; the bands between the frame's
// top and bottom lines, whose rows are all alike, share one picture. The grid's scroll bars are
// painted as a pick list's is. Every pixel gets the same strokes in the same order, so the pages
// look as the style paints them. The pages' widgets take the look from the page control.

#include "core/lists/ListScrollBarStyle.h"

class TBantliBoyama : public ListScrollBarStyle {
    Q_OBJECT
public:
    using ListScrollBarStyle::ListScrollBarStyle;

    void drawPrimitive(PrimitiveElement Element, const QStyleOption* Option, QPainter* Painter,
                       const QWidget* Widget = nullptr) const override;
};
