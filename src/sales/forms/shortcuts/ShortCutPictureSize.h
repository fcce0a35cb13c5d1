#pragma once
// The size the pictures of the shortcut buttons are made to: Program.ini [SHORTCUTS]
// RESIMWIDTH and RESIMHEIGHT, or the first button's size less its margins when not set. The
// font panel (pnlFont) changes it.

#include <QSize>

class ShortCutPictureSize {
public:
    // The size the settings give, or the default for a button of ButtonSize.
    static QSize PictureSize(QSize ButtonSize);
};
