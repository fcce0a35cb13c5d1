#include "core/dialogs/untFaturaSeri.h"

#include "core/widgets/untFormHelpers.h"
#include "core/widgets/untTouchKeyboard.h"
#include "core/widgets/untTouchStyle.h"
#include "platform/TimeService.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int SeriNoLength = 7;

}  // namespace

TfrmFaturaSeri::TfrmFaturaSeri(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Fatura Seri - Tarih Girişi"));
    ApplyTouchStyle(this);
    setMinimumWidth(900);

    edtSeriNo = new QLineEdit(this);
    edtSeriNo->setMaxLength(SeriNoLength);
    edtSeriNo->setAlignment(Qt::AlignCenter);
    edtTarih = new QDateEdit(Now().date(), this);
    edtTarih->setCalendarPopup(true);
    edtTarih->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    lblInfo = new QLabel(this);
    lblInfo->setStyleSheet(QStringLiteral("QLabel { color: #c62828; font-weight: bold; font-size: 20px; }"));
    lblInfo->setAlignment(Qt::AlignCenter);

    btnRezervasyonSave = NewTouchButton(QStringLiteral("TAMAM"), TouchOkColor, this);
    btnCancel = NewTouchButton(QStringLiteral("VAZGEÇ"), TouchCancelColor, this);
    TouchKeyboard1 = new TTouchKeyboard(this);

    auto* fields = new QFormLayout;
    fields->setSpacing(12);
    fields->addRow(QStringLiteral("Evrak Seri - No"), edtSeriNo);
    fields->addRow(QStringLiteral("Evrak Tarihi"), edtTarih);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnRezervasyonSave);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    layout->addLayout(fields);
    layout->addWidget(lblInfo);
    layout->addLayout(buttons);
    layout->addWidget(TouchKeyboard1);

    connect(btnRezervasyonSave, &QPushButton::clicked, this, &TfrmFaturaSeri::btnRezervasyonSaveClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmFaturaSeri::btnCancelClick);
    TKeyPreview::EnterMovesFocus(this);
}

void TfrmFaturaSeri::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    edtSeriNo->setFocus(Qt::OtherFocusReason);
}

void TfrmFaturaSeri::btnRezervasyonSaveClick()
{
    if (edtSeriNo->text().trimmed().length() == SeriNoLength)
        accept();
    else
        lblInfo->setText(QStringLiteral("Seri Numarası 7 Hane Olmalıdır.!"));
}

void TfrmFaturaSeri::btnCancelClick()
{
    reject();
}
