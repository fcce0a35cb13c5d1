#include "core/dialogs/untFaturaSeri.h"

#include "platform/TimeService.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr int SeriNoLength = 7;

}  // namespace

TfrmFaturaSeri::TfrmFaturaSeri(QWidget* parent)
    : TouchDialog({.caption = QStringLiteral("Fatura Seri - Tarih Girişi"),
                   .ok = QStringLiteral("TAMAM"),
                   .cancel = QStringLiteral("VAZGEÇ"),
                   .keyboard = true,
                   .enterMovesFocus = true},
                  parent)
    , btnRezervasyonSave(okButton())
    , btnCancel(cancelButton())
    , TouchKeyboard1(keyboard())
{
    edtSeriNo = new QLineEdit(this);
    edtSeriNo->setObjectName(QStringLiteral("edtSeriNo"));
    edtSeriNo->setMaxLength(SeriNoLength);
    edtSeriNo->setAlignment(Qt::AlignCenter);
    edtTarih = new QDateEdit(Now().date(), this);
    edtTarih->setObjectName(QStringLiteral("edtTarih"));
    edtTarih->setCalendarPopup(true);
    edtTarih->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    lblInfo = new QLabel(this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setAlignment(Qt::AlignCenter);

    auto* fields = new QFormLayout;
    fields->setSpacing(12);
    fields->addRow(QStringLiteral("Evrak Seri - No"), edtSeriNo);
    fields->addRow(QStringLiteral("Evrak Tarihi"), edtTarih);
    fieldArea()->addLayout(fields);
    fieldArea()->addWidget(lblInfo);
    setFirstField(edtSeriNo);
}

void TfrmFaturaSeri::accept()
{
    if (edtSeriNo->text().trimmed().length() == SeriNoLength)
        TouchDialog::accept();
    else
        lblInfo->setText(QStringLiteral("Seri Numarası 7 Hane Olmalıdır.!"));
}
