#pragma once
// Font sizes of the sales screen's controls, kept in [FONTS] of "Zentoria.ini" under each
// control's name, and the font panel pnlFont ("Font Ayarları") whose minus and plus buttons
// change a whole group of controls by one point and save the new sizes at once. The same
// panel changes the captions of the shortcut buttons ("Ürün Kısayolları") and keeps the size the
// shortcut buttons' pictures are made to ("Kısayol Resim Boyutu").

#include <QStringList>
#include <QWidget>

class QPushButton;
class QSpinBox;

class FontPanel : public QWidget {
    Q_OBJECT
public:
    // form: the sales form whose controls the sizes apply to.
    explicit FontPanel(QWidget* form, QWidget* parent = nullptr);

    // The controls that have a [FONTS] key, in the order they are applied.
    static const QStringList& FontKeys();

    // Gives every control of form with a non-empty [FONTS] value that size, over the skin's
    // (pgShortCuts: its tabs); btnKisi follows btnAdisyonFisNotu, and a ShortCuts size above 0
    // goes to every "btnSc" button but the shortcut buttons, whose pages size their captions. A value that is not a
    // whole number leaves its control as designed; once every other size is applied, such values
    // raise EConvertError naming them.
    static void ApplyFonts(QWidget* form);

    void btnMenuMinusClick() { changeGroup(0, -1); }
    void btnMenuPlusClick() { changeGroup(0, +1); }
    void btnIslemMinusClick() { changeGroup(1, -1); }
    void btnIslemPlusClick() { changeGroup(1, +1); }
    void btnHizliMinusClick() { changeGroup(2, -1); }
    void btnHizliPlusClick() { changeGroup(2, +1); }
    void btnUrunOzellikMinusClick() { changeGroup(3, -1); }
    void btnUrunOzellikPlusClick() { changeGroup(3, +1); }
    // Every shortcut button's caption one point smaller or larger; the size is kept in [FONTS]
    // "ShortCuts" for the buttons made later.
    void btnKisayolMinusClick() { changeShortCuts(-1); }
    void btnKisayolPlusClick() { changeShortCuts(+1); }
    void btnFontCloseClick() { hide(); }

    // The picture size of the shortcut buttons: ButtonSize is the first button's size, for the
    // default when none is kept. Fills the two fields, centres the panel on its parent and shows
    // it in front.
    void ShowPanel(QSize ButtonSize);
    // "Uygula": keeps both values in Program.ini [SHORTCUTS] and tells the pages to load their
    // pictures again at that size.
    void btnShortCutApplyClick();

    QSpinBox* edtShortCutWidth;
    QSpinBox* edtShortCutHeight;
    QPushButton* btnShortCutApply;

signals:
    void ShortCutPictureSizeApplied(QSize Size);

private:
    void changeGroup(int group, int points);
    void changeShortCuts(int points);

    QWidget* m_form;
};
