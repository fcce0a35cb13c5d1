#pragma once
// Asks for a price, an amount or a quantity ("Tutar Değiştirme", "Miktar Değiştirme"): the
// caller sets the caption and the start value and reads edtFiyat after OK. Enter answers.

#include "core/widgets/TouchDialog.h"

class TCurrencyEdit;

class TfrmFiyatDegisiklik : public TouchDialog {
    Q_OBJECT
public:
    explicit TfrmFiyatDegisiklik(QWidget* parent = nullptr);

    TCurrencyEdit* edtFiyat;
    QPushButton* btnNakit;  // "TAMAM"
    QPushButton* btnClose;  // "İPTAL"
    TTouchKeyboard* TouchKeyboard1;
};
