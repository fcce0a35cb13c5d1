#pragma once
// The body of "/CompleteSale": the receipt's live lines with their unit and VAT-group codes,
// its payments on the terminal's payment mediators, its discounts as price effects, the
// customer of an invoice and the two lines printed at the bottom of the terminal's document.
//
// Each item carries its own surcharge and its share of the receipt surcharge, and the sale's
// gross and total are the sum of the items sent, so that items less price effects always equal
// the payments the terminal is asked to take.

#include "payments/model/PavoTill.h"

#include "platform/Currency.h"

#include <QString>

class TFis;

class TCompleteSaleRequest {
public:
    // Builds the whole body and gives the receipt its new order number (the request's time,
    // "yyyyMMddHHmmss").
    TCompleteSaleRequest(TFis& Fis, const PavoTill& Till);

    const QString& JSONText() const { return m_text; }

    static QString GetBirimKodu(const QString& Birim);
    static QString GetKdvGrupKodu(Currency Kdv);

private:
    QString m_text;
};
