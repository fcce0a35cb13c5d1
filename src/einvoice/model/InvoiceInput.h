#pragma once
// What the sections of one e-document are written from: the receipt after the writer's
// corrections, the seller settings, the date of the run, the values read at each run and the
// receipt's VAT groups.

#include "einvoice/model/ServerRounding.h"

#include "sales/model/EDocumentSettings.h"
#include "sales/model/untFis.h"

#include <QDateTime>
#include <QString>

struct InvoiceInput {
    TFis& Fis;
    const EDocumentSettings& Settings;
    QDateTime Tarih;
    bool InternetSale = false;  // [EARCHIVE] or [SETTINGS] ISINTERNETSALE is "1"
    QString KasaNo;  // [SETTINGS] KASANO
    QString KasiyerAdi;  // the logged-in cashier
    const TKDVList& KDV;
    ServerRounding& Round;

    bool IsEArsiv() const { return !Fis.IsEFatura(); }
    int Entegrator() const { return Settings.Entegrator; }
    // yyyy-MM-dd and HH:mm:ss of the run.
    QString Date() const { return Tarih.date().toString(QStringLiteral("yyyy-MM-dd")); }
    QString Time() const { return Tarih.time().toString(QStringLiteral("HH:mm:ss")); }
    // "ELEKTRONIK" when the receipt kept an e-mail address, else "KAGIT".
    QString DeliveryKind() const
    {
        return Fis.EPostaAdresi().isEmpty() ? QStringLiteral("KAGIT") : QStringLiteral("ELEKTRONIK");
    }
};

// An identification's schemeID: "TCKN" for exactly 11 characters, else "VKN".
inline QString SchemeOf(const QString& Number)
{
    return Number.size() == 11 ? QStringLiteral("TCKN") : QStringLiteral("VKN");
}
