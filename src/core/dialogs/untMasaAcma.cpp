#include "core/dialogs/untMasaAcma.h"

#include "core/widgets/untFormHelpers.h"
#include "core/widgets/untTouchKeyboard.h"
#include "core/widgets/untTouchStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmMasaAcma::TfrmMasaAcma(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Masa Açma"));
    ApplyTouchStyle(this);
    setMinimumWidth(900);

    auto* lblMasaAdi = new QLabel(QStringLiteral("Masa Adı"), this);
    lblMasaAdi->setStyleSheet(QStringLiteral("QLabel { font-size: 22px; font-weight: bold; }"));
    edtMasaAdi = new QLineEdit(this);
    edtMasaAdi->setMaxLength(50);
    edtMasaAdi->setMinimumHeight(60);

    btnRezervasyonSave = NewTouchButton(QStringLiteral("MASA AÇ"), TouchOkColor, this);
    btnCancel = NewTouchButton(QStringLiteral("VAZGEÇ"), TouchCancelColor, this);

    TouchKeyboard1 = new TTouchKeyboard(this);

    auto* entry = new QHBoxLayout;
    entry->addWidget(lblMasaAdi);
    entry->addWidget(edtMasaAdi, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnRezervasyonSave);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    layout->addLayout(entry);
    layout->addLayout(buttons);
    layout->addWidget(TouchKeyboard1);

    connect(btnRezervasyonSave, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmMasaAcma::btnCancelClick);
    TKeyPreview::EnterMovesFocus(this);
}

void TfrmMasaAcma::btnCancelClick()
{
    reject();
}

void TfrmMasaAcma::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    edtMasaAdi->setFocus(Qt::OtherFocusReason);
}
