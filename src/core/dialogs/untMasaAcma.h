#pragma once
// Asks for the name of a table to open; the caller reads edtMasaAdi after OK.

#include "core/widgets/TouchDialog.h"

class QLineEdit;

class TfrmMasaAcma : public TouchDialog {
    Q_OBJECT
public:
    explicit TfrmMasaAcma(QWidget* parent = nullptr);

    QLineEdit* edtMasaAdi;
    QPushButton* btnRezervasyonSave;  // "MASA AÇ"
    QPushButton* btnCancel;  // "VAZGEÇ"
    TTouchKeyboard* TouchKeyboard1;
};
