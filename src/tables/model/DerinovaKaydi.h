#pragma once
// Registering the business with the Derinova marketplace: the checks before asking, the JSON
// document the marketplace takes, the address it is sent to, the answer read as the firm id,
// and the [DERINOVA] keys of "Zentoria.ini" the registration is kept in.

#include <QString>

struct TDerinovaFirma {
    QString CategoryId;
    QString StoreName;
    QString UserFullName;
    QString TaxName;
    QString TaxNo;
    QString MinOrderPrice;  // as typed, a decimal with "," or "."
    bool PaymentTypeCash = true;
    bool PaymentTypeCreditCard = true;
    bool PaymentTypeOnlineCreditCard = true;
    bool IsDelivery = true;
    QString Iban;
    QString GsmNumber;
    QString Address;
    QString BuildingNo;
    QString DoorNo;
};

// Why the firm cannot be registered: no name, no address, or a firm id already on the page;
// empty when it can.
QString DerinovaRed(const TDerinovaFirma& Firma, const QString& FirmaID);

// The document, fields in the marketplace's order: "{ " first, ", " between fields, ": " after
// each key, "}" right after the last value; text values JSON-escaped between quotes, the
// minimum order in whole hundredths and the flags as true or false, unquoted.
QString DerinovaJson(const TDerinovaFirma& Firma);

// Where the registration goes: with [DERINOVA] TEST = "1" the local test service on port
// 2545, otherwise the marketplace on port 8090 ([DERINOVA] URL when set, for a marketplace
// that moved); the service path follows.
QString DerinovaAdresi();

struct TDerinovaCevabi {
    bool Kayitli = false;
    QString FirmaID;  // the id the marketplace gave
    QString Mesaj;  // shown to the cashier
};

// Sends the registration and reads the answer: only status 200 with a non-empty id (quotes
// removed, not starting with "hata", one word without control characters) registers the firm;
// anything else, or no answer at all, comes back as its message.
TDerinovaCevabi DerinovaKaydet(const TDerinovaFirma& Firma);

// Writes the firm id and every registration value to [DERINOVA] in one write; false when the
// file could not be written (nothing of it is then stored).
bool SaveDerinovaAyarlari(const TDerinovaFirma& Firma, const QString& FirmaID);
