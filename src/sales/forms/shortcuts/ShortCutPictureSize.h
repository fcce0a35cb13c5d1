#pragma once
// "Font Ayarları" of the shortcut popup: the size the pictures of the shortcut buttons are made
// to (Program.ini [SHORTCUTS] RESIMWIDTH and RESIMHEIGHT; the first button's size less its
// margins when not set). "Uygula" keeps the size; the caller loads the pages again.

#include "core/widgets/TouchDialog.h"

class QSpinBox;

class ShortCutPictureSize : public TouchDialog {
    Q_OBJECT
public:
    // ButtonSize: the size of the first shortcut button.
    ShortCutPictureSize(QSize ButtonSize, QWidget* parent = nullptr);

    QSpinBox* edtShortCutWidth;
    QSpinBox* edtShortCutHeight;

    // `btnShortCutApplyClick`: writes both values and closes.
    void btnShortCutApplyClick();

    // The size the settings give, or the default for a button of ButtonSize.
    static QSize PictureSize(QSize ButtonSize);
};
