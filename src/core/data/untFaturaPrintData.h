#pragma once
// The data behind the bulk invoice-lines editor: the lines it starts with, the VAT rates it
// offers, and the store of the lines into TBL_FATURA_PRINT for the invoice template. The lines
// stored always add up to the invoice amount, so the printed invoice shows the total the receipt
// was paid with.

#include "platform/Currency.h"

#include <QString>
#include <QStringList>

#include <vector>

// One row of the editor. No is the row number (1-based), which also names the settings keys the
// row is remembered under ([FATURAPRINT] ACIKLAMAn and KDVn).
struct TFaturaKalemi {
    int No = 0;
    QString Aciklama;
    QString Kdv;
    Currency Tutar;

    friend bool operator==(const TFaturaKalemi&, const TFaturaKalemi&) = default;
};

inline constexpr int FaturaKalemSayisi = 10;

// The rows remembered last time, the first carrying the invoice amount in kuruş; without any, one
// row "Yemek Bedeli" at 8 % with that amount.
std::vector<TFaturaKalemi> BaslangicKalemleri(Currency FaturaTutari);

// The VAT rates of "SP_KDV_MAIN_LIST;1"; empty when they cannot be read.
QStringList KdvOranlari();

// Stores the editor's rows (every row, described or not) for an invoice of FaturaTutari:
// refuses an amount without a description, a negative amount, a total of nothing or a total other
// than the invoice amount (both rounded to kuruş: a weighed sale's 12,345 is met by 12,35); otherwise replaces
// TBL_FATURA_PRINT with the described rows that carry an amount, in one transaction, and then remembers every described
// row for next time. Gives the message for the cashier, empty when stored; on a refusal or a database error nothing
// changes.
QString FaturaKalemleriniKaydet(const std::vector<TFaturaKalemi>& Satirlar, Currency FaturaTutari);
