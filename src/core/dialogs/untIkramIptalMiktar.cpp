#include "core/dialogs/untIkramIptalMiktar.h"

#include "core/data/untDbHelpers.h"
#include "platform/TurkishLocale.h"

#include <QLabel>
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
    : TouchDialog({.caption = QStringLiteral("İkram"),
                   .ok = QStringLiteral("Tamam"),
                   .cancel = QStringLiteral("Vazgeç"),
                   .enterMovesFocus = true},
                  parent)
    , btnOk(okButton())
    , btnCancel(cancelButton())
{
    const int miktar = wholeQuantity(Miktar);
    setFixedSize(640, 320);

    lblIsim = new QLabel(Isim, this);
    lblIsim->setObjectName(QStringLiteral("lblIsim"));
    lblIsim->setAlignment(Qt::AlignCenter);
    lblIsim->setWordWrap(true);

    edtMiktar = new QSpinBox(this);
    edtMiktar->setObjectName(QStringLiteral("edtMiktar"));
    edtMiktar->setMinimum(1);
    edtMiktar->setMaximum(miktar);
    edtMiktar->setValue(miktar);
    edtMiktar->setSingleStep(1);
    edtMiktar->setAlignment(Qt::AlignCenter);

    fieldArea()->addWidget(lblIsim, 1);
    fieldArea()->addWidget(edtMiktar, 0, Qt::AlignHCenter);
    setFirstField(edtMiktar, true);
}
