#include "core/dialogs/untFiyatDegisiklik.h"

#include "core/widgets/untCurrencyEdit.h"
#include "core/widgets/untTouchKeyboard.h"
#include "core/widgets/untTouchStyle.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TfrmFiyatDegisiklik::TfrmFiyatDegisiklik(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Fiyat Değiştirme"));
    ApplyTouchStyle(this);
    setMinimumWidth(900);

    edtFiyat = new TCurrencyEdit(this);
    edtFiyat->setMinimumHeight(72);
    edtFiyat->setStyleSheet(QStringLiteral("QLineEdit { font-size: 36px; font-weight: bold; }"));

    btnNakit = new QPushButton(QStringLiteral("TAMAM"), this);
    btnClose = NewTouchButton(QStringLiteral("İPTAL"), TouchCancelColor, this);
    SetButtonColor(btnNakit, TouchOkColor);
    btnNakit->setDefault(true);

    TouchKeyboard1 = new TTouchKeyboard(this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnClose);
    buttons->addWidget(btnNakit);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    layout->addWidget(edtFiyat);
    layout->addLayout(buttons);
    layout->addWidget(TouchKeyboard1);

    connect(btnNakit, &QPushButton::clicked, this, &TfrmFiyatDegisiklik::btnNakitClick);
    connect(btnClose, &QPushButton::clicked, this, &TfrmFiyatDegisiklik::btnCloseClick);
}

void TfrmFiyatDegisiklik::btnNakitClick()
{
    accept();
}

void TfrmFiyatDegisiklik::btnCloseClick()
{
    reject();
}

void TfrmFiyatDegisiklik::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    edtFiyat->setFocus(Qt::OtherFocusReason);
    edtFiyat->selectAll();
}
