#pragma once
// "Yeni Adres Tanımı": a new delivery address of a customer (address, district and city,
// phone), stored at once by "KAYDET"; "KAPAT" closes without storing.

#include "core/widgets/TouchDialog.h"

class QLineEdit;
class QPlainTextEdit;

class TfrmAdresKayit : public TouchDialog {
    Q_OBJECT
public:
    explicit TfrmAdresKayit(const QString& ACariID, QWidget* parent = nullptr);

    QPlainTextEdit* edtCariAdres;
    QLineEdit* edtCariIlce;
    QLineEdit* edtCariIl;
    QLineEdit* edtCariTelefon;
    QPushButton* btnSave;
    QPushButton* btnCancel;

public slots:
    // Stores the address and closes; a missing address or region, or the database's refusal,
    // is shown and the dialog stays.
    void accept() override;

private:
    QString CariID;
};
