#pragma once
// The supervisor prompt: a refused cashier asks a cashier who holds the permission (or an
// administrator) to type their password, which lets the one operation through. Accepted means
// granted; nothing is recorded.

#include "core/dialogs/untSifreIstemi.h"

class QLineEdit;
class QTimer;

// Set by every key typed into the prompt's password field, cleared after every refused
// attempt (and by the bill-details form when it closes). While set, the prompt does not pull
// itself to the front.
extern bool YetkiKeyBusy;

class TfrmKasiyerYetki : public TfrmSifreIstemi {
    Q_OBJECT
public:
    // Looks the permission's name up; database errors pass to the caller.
    explicit TfrmKasiyerYetki(const QString& AYetkiKodu, QWidget* parent = nullptr);

    QLineEdit* edtYetkiKodu;  // hidden: the code asked for
    QTimer* tmrBringToFront;

public slots:
    void tmrBringToFrontTimer();

protected:
    void SifreGirildi(const QString& Sifre) override;
    void TusBasildi() override;

private:
    void reddet(const QString& Mesaj);
};

// The permission pattern of the till: the logged-in cashier's own permission (with the refusal
// message when ShowMessage), else the supervisor prompt for it; true when either grants it.
bool YetkiVeyaYetkiliOnayi(const QString& AYetkiKodu, QWidget* Parent, bool ShowMessage = false);
