#pragma once
// Reading what a widget really draws, skin and all.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>

// Whether some pixel of the area is exactly the colour (the cores of glyph strokes are).
inline bool Draws(QWidget* Widget, const QRect& Area, const QColor& Colour)
{
    const QImage image = Widget->grab(Area).toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).rgb() == Colour.rgb())
                return true;
        }
    }
    return false;
}
