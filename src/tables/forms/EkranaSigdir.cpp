/*
 * Sizes and centres a window on its screen.
 */
#include "tables/forms/EkranaSigdir.h"

#include <QScreen>
#include <QWidget>

void EkranaSigdir(QWidget& Pencere, QSize Istenen)
{
    const QScreen* ekran = Pencere.screen();
    if (!ekran)
        return;
    const QRect alan = ekran->availableGeometry();
    // Hint 400x300, wanted 800x600, screen 1024x700: 800x600.
    Pencere.resize(Pencere.sizeHint().expandedTo(Istenen).boundedTo(alan.size()));
    Pencere.move(alan.center() - Pencere.rect().center());
}
