#include "core/dialogs/untFiyatDegisiklik.h"

#include "core/widgets/untCurrencyEdit.h"

#include <QPushButton>
#include <QVBoxLayout>

TfrmFiyatDegisiklik::TfrmFiyatDegisiklik(QWidget* parent)
    : TouchDialog({.caption = QStringLiteral("Fiyat Değiştirme"),
                   .ok = QStringLiteral("TAMAM"),
                   .cancel = QStringLiteral("İPTAL"),
                   .keyboard = true},
                  parent)
    , btnNakit(okButton())
    , btnClose(cancelButton())
    , TouchKeyboard1(keyboard())
{
    edtFiyat = new TCurrencyEdit(this);
    edtFiyat->setObjectName(QStringLiteral("edtFiyat"));
    fieldArea()->addWidget(edtFiyat);
    btnNakit->setDefault(true);
    setFirstField(edtFiyat, true);
}
