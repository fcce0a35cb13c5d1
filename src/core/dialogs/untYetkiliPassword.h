#pragma once
// The back-office user prompt: a program user who holds a back-office setting (or an
// administrator user) types their password to let one operation through. Accepted means granted.

#include "core/dialogs/untSifreIstemi.h"

class QLineEdit;

class TfrmYetkiliPassword : public TfrmSifreIstemi {
    Q_OBJECT
public:
    // Looks the setting's description up; database errors pass to the caller.
    explicit TfrmYetkiliPassword(const QString& AYetkiName, QWidget* parent = nullptr);

    QLineEdit* edtYetkiID;  // hidden: the setting's id

protected:
    void SifreGirildi(const QString& Sifre) override;
};
