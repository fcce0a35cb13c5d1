#pragma once
// Asks how many of a line's pieces to give away or to void ("İkram Miktarını Belirtiniz",
// "İptal Miktarını Belirtiniz"): 1 up to the line's quantity. The caller reads edtMiktar
// after OK.

#include "core/widgets/TouchDialog.h"

class QLabel;
class QSpinBox;

class TfrmIkramIptalMiktar : public TouchDialog {
    Q_OBJECT
public:
    // Raises EConvertError (and builds nothing) when Miktar is not a whole number.
    TfrmIkramIptalMiktar(const QString& Isim, double Miktar, QWidget* parent = nullptr);

    QLabel* lblIsim;
    QSpinBox* edtMiktar;
    QPushButton* btnOk;
    QPushButton* btnCancel;
};
