#pragma once
// Customer look-ups of the till: the e-invoice registration of a tax number and a customer's
// balance against its credit limit.

#include "platform/Currency.h"

#include <QString>

#include <optional>

// The customer row the customer list stands on (`spCari`).
struct TCariSecim {
    int ID = 0;
    QString CariKodu;
    QString CariAdi;
    Currency Bakiye;
    int AdresID = 0;
    QString VergiNo;
    int FiyatTipID = 0;
    bool IsEFatura = false;
    QString EMail;
    QString Adres;
};

struct TCariEFaturaRec {
    QString Alias;
    QString Type;
    QString Title;
};

// "SP_CARI_EFATURA_STATUS_BROWSE;1": the first registered mailbox of the tax number; nothing
// when the number is not registered for e-invoices.
std::optional<TCariEFaturaRec> FindCariEFatura(const QString& VergiNo);

struct TCariBakiyeRec {
    Currency Bakiye;
    Currency KrediLimiti;
};

// The customer's balance and credit limit; nothing for an unknown code.
std::optional<TCariBakiyeRec> FindCariBakiye(const QString& CariKodu);
