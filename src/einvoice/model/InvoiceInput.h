#pragma once
// What the sections of one e-document are written from: the receipt, its customer after the
// writer's corrections, the till (branch connection, seller settings, till number, cashier),
// the date of the run and the receipt's VAT groups. Amounts are rounded by the database server
// on the till's connection, as the stored receipts are.

#include "sales/model/edocs/EDocuments.h"
#include "sales/model/receipt/untFis.h"

#include "platform/db/ServerRounding.h"

#include <QDateTime>
#include <QString>

// The unnamed consumer's identity number.
inline const QString NihaiTuketiciVKN = QStringLiteral("11111111111");

struct InvoiceInput {
    const TFis& Fis;
    const EDocumentCustomer& Customer;
    const EDocumentTill& Till;
    QDateTime Tarih;
    const TKDVList& KDV;

    const EDocumentSettings& Settings() const { return Till.Settings; }
    bool IsEArsiv() const { return !Customer.IsEFatura; }
    int Entegrator() const { return Till.Settings.Entegrator; }
    // yyyy-MM-dd and HH:mm:ss of the run.
    QString Date() const { return Tarih.date().toString(QStringLiteral("yyyy-MM-dd")); }
    QString Time() const { return Tarih.time().toString(QStringLiteral("HH:mm:ss")); }
    // "ELEKTRONIK" when the receipt kept an e-mail address, else "KAGIT".
    QString DeliveryKind() const
    {
        return Customer.EPostaAdresi.isEmpty() ? QStringLiteral("KAGIT") : QStringLiteral("ELEKTRONIK");
    }
    // Database errors raise.
    Currency Round(Currency Value, int Decimals) const { return db::ServerRound(Till.Connection, Value, Decimals); }
    // Two decimals, shortest text with ".": 12.5, 10, 0.07.
    QString Money(Currency Value) const { return Round(Value, 2).toDotString(); }
    // Three decimals, the same form.
    QString Quantity(Currency Value) const { return Round(Value, 3).toDotString(); }
};

// An identification's schemeID: "TCKN" for exactly 11 characters, else "VKN".
inline QString SchemeOf(const QString& Number)
{
    return Number.size() == 11 ? QStringLiteral("TCKN") : QStringLiteral("VKN");
}
