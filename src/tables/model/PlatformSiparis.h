#pragma once
// An online order as the order program left it in the branch database: the customer the
// platform gave, the order's price change, and its lines (products, each followed by its
// options). Reads pass database errors to the caller.

#include "platform/Currency.h"

#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

struct TSiparisSatiri {
    QString Tip;  // "U" a product; anything else an option of the product before it
    QString Barkod;  // the product's barcode, or the option's id
    Currency Miktar;
    Currency Tutar;  // the line's amount as sold; a product of 0 is not rung up
    bool IsUrun() const { return Tip == QLatin1String("U"); }
    // The option's id (0 when the barcode is not a number).
    int OzellikID() const { return Barkod.trimmed().toInt(); }
};

// One row of "SP_SIPARIS_PLATFORM_GET_DETAY_LIST;1" as the database gave it.
struct TSiparisSatirDegerleri {
    QVariant Tip;
    QVariant Barkod;
    QVariant Miktar;
    QVariant Tutar;
};

struct TPlatformSiparis {
    QString Telefon;
    QString MusteriAdi;
    QString Adres;
    QString Il;
    QString Ilce;
    int FiyatFarki = 0;  // CHANGEINTOTAL in hundredths: above 0 a surcharge, below 0 a discount
    bool Satildi = false;  // a receipt was stored for it already
    std::vector<TSiparisSatiri> Satirlar;
    // Why the order cannot be rung up as sold, for the cashier; empty when it can.
    QString Red;
};

// The order's lines and price change from the rows as the database gave them. Every product line
// must be a sale: an amount of 0 or more (0: not rung up) and, when it is rung up, a quantity
// above 0, numbers that fit the till's money; and a discount no larger than the lines' total. The first row that is not
// makes Red, with the order's id and the line's number and barcode; the lines read until then
// stay.
void SiparisSatirlariniOku(TPlatformSiparis& Siparis, int SiparisID, const QVariant& FiyatFarki,
                           const std::vector<TSiparisSatirDegerleri>& Satirlar);

// The order id a mailbox holds: a positive whole number, or 0 for anything else.
int PlatformSiparisNo(const QString& Text);

// "SP_SIPARIS_PLATFORM_MAIN_LIST;1" and "SP_SIPARIS_PLATFORM_GET_DETAY_LIST;1"; none when the
// order is unknown. An order whose values are not a sale comes with its Red.
std::optional<TPlatformSiparis> ReadPlatformSiparis(int SiparisID);

// The barcode of the first product to be rung up that the catalogue does not know at the price
// type; empty when every one is known.
QString BilinmeyenSiparisUrunu(const TPlatformSiparis& Siparis, int FiyatTipID);

// The price change as the keypad takes it: its size over 100 as plain decimal text ("7,5").
QString FiyatFarkiMetni(int FiyatFarki);

// The phone number as the caller-ID look-up takes it: the digits of the text, then the last
// ten (or a local seven); none for anything else.
std::optional<QString> SiparisTelefonu(const QString& Telefon);
