#pragma once
// Asks for a guest count or a short code ("Bekletme Kodunu Giriniz"): Enter in the field is
// the answer, even on an empty field. The caller reads edtKisiSayisi after OK.

#include "core/widgets/TouchDialog.h"

class QKeyEvent;
class QLineEdit;

class TfrmKisiSayisi : public TouchDialog {
    Q_OBJECT
public:
    explicit TfrmKisiSayisi(QWidget* parent = nullptr);

    QLineEdit* edtKisiSayisi;
    TTouchKeyboard* TouchKeyboard1;

private:
    bool edtKisiSayisiKeyDown(QKeyEvent* Key);
};
