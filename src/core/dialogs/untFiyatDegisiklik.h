#pragma once
// Asks for a price, an amount or a quantity ("Tutar Değiştirme", "Miktar Değiştirme"): the
// caller sets the caption and the start value and reads edtFiyat after OK.

#include <QDialog>

class QPushButton;
class TCurrencyEdit;
class TTouchKeyboard;

class TfrmFiyatDegisiklik : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFiyatDegisiklik(QWidget* parent = nullptr);

    TCurrencyEdit* edtFiyat;
    QPushButton* btnNakit;  // "TAMAM"
    QPushButton* btnClose;  // "İPTAL"
    TTouchKeyboard* TouchKeyboard1;

public slots:
    void btnNakitClick();
    void btnCloseClick();

protected:
    void showEvent(QShowEvent* event) override;  // FormShow
};
