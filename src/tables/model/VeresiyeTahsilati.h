#pragma once
// The collection of a customer's chosen open-account invoices: registered on the Inpos fiscal
// device first, then booked ("SP_FATURA_TAHSILAT;1") in one transaction. The device is the
// only one that registers collections; a till with another device collects nothing.

#include "payments/model/FiscalResult.h"
#include "payments/model/FiscalSettings.h"

#include <QDate>
#include <QString>

class TFis;
class TVeresiyeListesi;

// Whether payment type n of "Program.ini" is an open account: [KREDI] "ISTICKET" + n is not a
// non-zero number and [KREDI] "BKM" + n is missing or -1. Cash (0) never is.
bool IsAcikOdemeTipi(int KrediNo);

struct TTahsilatIstegi {
    int CariId = 0;
    int KrediNo = 0;
    QString Bkm;  // the payment type's bank code
    QString SeriNo;  // the paper document's series and number
    QDate Tarih;  // the paper document's date
    QString KasaNo;  // [SETTINGS] KASANO
};

enum class TTahsilatSonucu {
    Kaydedildi,  // registered and booked
    InposYok,  // the till's device is not Inpos: nothing sent, nothing booked
    CihazAlmadi,  // the device refused or did not answer: nothing booked
    KayitYapilamadi,  // the device registered it but the booking failed and was rolled back
};

struct TTahsilat {
    TTahsilatSonucu Sonuc = TTahsilatSonucu::Kaydedildi;
    FiscalResult Cihaz;  // the device's answer
    QString Mesaj;  // what the cashier is told for InposYok and KayitYapilamadi
};

inline constexpr const char* InposGerekirMesaji
    = "Veresiye tahsilatı yalnızca Inpos yazar kasa arabirimi ile yapılabilir. Tahsilat yapılmadı.";

// Sends the chosen invoices' total as one collection to the Inpos device (the customer is the
// receipt's) and books it against the chosen invoices. A failed booking after the device took
// it is written to the program log.
TTahsilat VeresiyeTahsilEt(TFis& Fis, const TVeresiyeListesi& Liste, const TTahsilatIstegi& Istek,
                           const FiscalSettings& Ayarlar);
