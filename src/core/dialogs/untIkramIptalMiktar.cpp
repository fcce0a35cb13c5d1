#include "core/dialogs/untIkramIptalMiktar.h"

#include "core/data/untDbHelpers.h"
#include "core/widgets/untFormHelpers.h"
#include "core/widgets/untTouchStyle.h"
#include "platform/TurkishLocale.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The quantity's text read as a whole number, as the line shows it ("3", never "2,5").
int wholeQuantity(double miktar)
{
    const QString text = FormatFloatGeneral(miktar);
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' geçerli bir tam sayı değil").arg(text).toStdString());
    return value;
}

}  // namespace

TfrmIkramIptalMiktar::TfrmIkramIptalMiktar(const QString& Isim, double Miktar, QWidget* parent)
    : QDialog(parent)
{
    const int miktar = wholeQuantity(Miktar);
    setWindowTitle(QStringLiteral("İkram"));
    ApplyTouchStyle(this);
    setFixedSize(640, 320);

    lblIsim = new QLabel(Isim, this);
    lblIsim->setAlignment(Qt::AlignCenter);
    lblIsim->setWordWrap(true);
    lblIsim->setStyleSheet(QStringLiteral("QLabel { font-size: 26px; font-weight: bold; color: #1a237e; }"));

    edtMiktar = new QSpinBox(this);
    edtMiktar->setMinimum(1);
    edtMiktar->setMaximum(miktar);
    edtMiktar->setValue(miktar);
    edtMiktar->setSingleStep(1);
    edtMiktar->setAlignment(Qt::AlignCenter);
    edtMiktar->setMinimumSize(240, 72);
    edtMiktar->setStyleSheet(QStringLiteral("QSpinBox { font-size: 36px; font-weight: bold; }"
                                            "QSpinBox::up-button, QSpinBox::down-button { width: 60px; }"));

    btnOk = NewTouchButton(QStringLiteral("Tamam"), TouchOkColor, this);
    btnCancel = NewTouchButton(QStringLiteral("Vazgeç"), TouchCancelColor, this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnOk);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(16);
    layout->addWidget(lblIsim, 1);
    layout->addWidget(edtMiktar, 0, Qt::AlignHCenter);
    layout->addLayout(buttons);

    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    TKeyPreview::EnterMovesFocus(this);
}

void TfrmIkramIptalMiktar::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    edtMiktar->setFocus(Qt::OtherFocusReason);
    edtMiktar->selectAll();
}
