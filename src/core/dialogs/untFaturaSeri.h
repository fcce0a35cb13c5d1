#pragma once
// Asks for the series and number (7 characters) and the date of a paper invoice. The caller
// reads edtSeriNo and edtTarih after OK.

#include <QDialog>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class TTouchKeyboard;

class TfrmFaturaSeri : public QDialog {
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
    void btnRezervasyonSaveClick();
    void btnCancelClick();

protected:
    void showEvent(QShowEvent* event) override;  // FormShow
};
