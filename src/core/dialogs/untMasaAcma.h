#pragma once
// Asks for the name of a table to open; the caller reads edtMasaAdi after OK.

#include <QDialog>

class QLineEdit;
class QPushButton;
class TTouchKeyboard;

class TfrmMasaAcma : public QDialog {
    Q_OBJECT
public:
    explicit TfrmMasaAcma(QWidget* parent = nullptr);

    QLineEdit* edtMasaAdi;
    QPushButton* btnRezervasyonSave;  // "MASA AÇ"
    QPushButton* btnCancel;           // "VAZGEÇ"
    TTouchKeyboard* TouchKeyboard1;

public slots:
    void btnCancelClick();

protected:
    void showEvent(QShowEvent* event) override;  // FormShow
};
