/*
 * Builds the new-address form and, on KAYDET, passes its four fields to AddCariAdres. The dialog
 * closes only when that call returns an empty text. Any non-empty text is shown to the cashier and
 * the dialog stays open for a correction.
 */
#include "tables/forms/untAdresKayit.h"

#include "tables/forms/CariAlanlari.h"
#include "tables/model/CallerCardData.h"

#include "core/dialogs/GuardedHandler.h"
#include "core/dialogs/untMessage.h"
#include "core/dialogs/untShowMessage.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <optional>

TfrmAdresKayit::TfrmAdresKayit(const QString& ACariID, QWidget* parent)
    : TouchDialog({.caption = QStringLiteral("Yeni Adres Tanımı"),
                   .ok = QStringLiteral("KAYDET"),
                   .cancel = QStringLiteral("KAPAT"),
                   .keyboard = true,
                   .enterMovesFocus = true},
                  parent)
    , btnSave(okButton())
    , btnCancel(cancelButton())
    , CariID(ACariID)
{
    setObjectName(QStringLiteral("frmAdresKayit"));
    auto* form = new QFormLayout;
    edtCariAdres = NewAdresEdit(this);
    edtCariIlce = NewCariEdit(this, "edtCariIlce", 20);
    edtCariIl = NewCariEdit(this, "edtCariIl", 20);
    edtCariTelefon = NewTelefonEdit(this);
    auto* ilceIl = new QHBoxLayout;
    ilceIl->addWidget(edtCariIlce);
    ilceIl->addWidget(edtCariIl);
    form->addRow(QStringLiteral("Adres"), edtCariAdres);
    form->addRow(QStringLiteral("İlçe / İl"), ilceIl);
    form->addRow(QStringLiteral("Telefon No"), edtCariTelefon);
    fieldArea()->addLayout(form);
    setFirstField(edtCariAdres);
}

void TfrmAdresKayit::accept()
{
    // Stays unset when AddCariAdres raises inside RunGuarded. The error is then already shown, and
    // the early return keeps the dialog open without a second message.
    std::optional<QString> uyari;
    RunGuarded([&] {
        uyari = AddCariAdres(CariID, edtCariAdres->toPlainText(), edtCariIl->text(), edtCariIlce->text(),
                             edtCariTelefon->text());
    });
    if (!uyari)
        return;
    // The missing-address text gets the plain message box. Any other non-empty text gets the
    // warning form.
    if (*uyari == QLatin1String("Lütfen Adres Giriniz.!")) {
        ShowMessage(*uyari, this);
        return;
    }
    if (!uyari->isEmpty()) {
        ShowMessageForm(*uyari, mtWarning, true);
        return;
    }
    // Only an empty text from AddCariAdres means the address was stored.
    TouchDialog::accept();
}
