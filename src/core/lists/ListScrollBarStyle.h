#pragma once
// Paints a pick list's scroll bar as the application's style does, a band of rows at a time.
// Qt's raster painting splits a fill of 96 or more rows into pieces for the global thread pool
// and waits until every piece is done; the scroll bar is the one thing a search repaints that
// is that tall (its groove, its edges and its handle), and each search waited for up to five
// other threads. On a loaded till each of them waited its turn for a processor first, several
// milliseconds in all. Each band is painted whole into a picture as high as the band, which no
// fill can exceed, and copied onto the bar: the style's groove covers the bar with an opaque
// fill first, so the pixels are those the style paints straight onto the bar. The style shades
// the groove across the bar, not along it, so the bands of the groove clear of its ends, its
// handle and its arrows are alike and share one picture.
// A horizontal bar, whose fills are a few rows high but whose lines run its length, is painted
// whole, clipped to itself, which keeps each line's pixels off the thread pool.

#include <QProxyStyle>

#include <functional>

class QImage;

class ListScrollBarStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    void drawComplexControl(ComplexControl Control, const QStyleOptionComplex* Option, QPainter* Painter,
                            const QWidget* Widget = nullptr) const override;

protected:
    // Paints what Paint draws within the band, a strip of the painter's rows, whole, on the
    // picture standing where the band does; the picture is of the band's size, made when it has
    // none.
    static void PaintPicture(const QPainter* Painter, QImage& Picture, const QRect& Band,
                             const std::function<void(QPainter*)>& Paint);
    // Copies the picture's top rows onto the band, which is no taller than the picture. A pixel
    // the drawing left partly clear is laid over what the painter holds, as the drawing itself
    // would have laid it.
    static void LayBand(QPainter* Painter, const QImage& Picture, const QRect& Band);
    // Paints the band's picture and copies it onto the band.
    static void PaintBand(QPainter* Painter, QImage& Picture, const QRect& Band,
                          const std::function<void(QPainter*)>& Paint);
};
