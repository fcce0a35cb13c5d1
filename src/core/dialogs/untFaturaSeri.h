#pragma once
// Asks for the series and number (7 characters) and the date of a paper invoice. The caller
// reads edtSeriNo and edtTarih after OK.

#include "core/widgets/TouchDialog.h"

class QDateEdit;
class QLabel;
class QLineEdit;

class TfrmFaturaSeri : public TouchDialog {
    Q_OBJECT
public:
    explicit TfrmFaturaSeri(QWidget* parent = nullptr);

    QLineEdit* edtSeriNo;  // "Evrak Seri - No"
    QDateEdit* edtTarih;  // "Evrak Tarihi"
    QLabel* lblInfo;
    QPushButton* btnRezervasyonSave;  // "TAMAM"
    QPushButton* btnCancel;  // "VAZGEÇ"
    TTouchKeyboard* TouchKeyboard1;

public slots:
    // Only a series of exactly 7 characters is an answer; anything else is refused on lblInfo.
    void accept() override;
};
