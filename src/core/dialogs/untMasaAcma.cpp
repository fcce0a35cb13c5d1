#include "core/dialogs/untMasaAcma.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TfrmMasaAcma::TfrmMasaAcma(QWidget* parent)
    : TouchDialog({.caption = QStringLiteral("Masa Açma"),
                   .ok = QStringLiteral("MASA AÇ"),
                   .cancel = QStringLiteral("VAZGEÇ"),
                   .keyboard = true,
                   .enterMovesFocus = true},
                  parent)
    , btnRezervasyonSave(okButton())
    , btnCancel(cancelButton())
    , TouchKeyboard1(keyboard())
{
    auto* lblMasaAdi = new QLabel(QStringLiteral("Masa Adı"), this);
    lblMasaAdi->setObjectName(QStringLiteral("lblMasaAdi"));
    edtMasaAdi = new QLineEdit(this);
    edtMasaAdi->setObjectName(QStringLiteral("edtMasaAdi"));
    edtMasaAdi->setMaxLength(50);

    auto* entry = new QHBoxLayout;
    entry->addWidget(lblMasaAdi);
    entry->addWidget(edtMasaAdi, 1);
    fieldArea()->addLayout(entry);
    setFirstField(edtMasaAdi);
}
