#pragma once
// "Kısayol Atama": what one shortcut button sells (kind "U": a product by its barcode), opens
// (kind "G": a group) or sells as a composite menu (kind "M", with the menu's price), with its
// caption, picture, price and tare. Reads the button's present definition and writes the new
// one to its place.

#include "core/widgets/TouchDialog.h"

#include <QSize>

class QLabel;
class QLineEdit;
class QPushButton;

class TfrmShortCutUrunTanim : public TouchDialog {
    Q_OBJECT
public:
    // The place (open group or 0, page number, button number from 1), the kind and the size
    // of the shortcut buttons (for the picture preview). Database errors pass to the caller.
    TfrmShortCutUrunTanim(int AAdisyonDetayID, int AMenuNo, int AButtonNo, const QString& ATip, QSize AButtonSize,
                          QWidget* parent = nullptr);

    QLabel* lblInfo;
    QLabel* lblBarkod;
    QLineEdit* edtBarkod;
    QPushButton* btnBarkodList;
    QLabel* lblStokAdi;
    QLineEdit* edtStokAdi;
    QLineEdit* edtFileName;
    QPushButton* btnFileName;
    QLabel* lblFiyat;
    QLineEdit* edtFiyat;
    QLineEdit* edtDaraMiktari;
    QLabel* btnSc1;  // picture preview

public slots:
    void btnOkClick();
    void edtBarkodButtonClick();
    void edtBarkodEnter();
    void edtFileNameButtonClick();

private:
    void ReadDefinition();
    void ShowKind();
    void ShowPicture();
    QString PictureFolder() const;

    int fAdisyonDetayID;
    int fMenuNo;
    int fButtonNo;
    QString fTip;
    QSize fPictureSize;
};
