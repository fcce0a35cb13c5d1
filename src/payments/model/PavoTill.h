#pragma once
// What a Pavo terminal exchange reads of the till: the terminal's address and serial number,
// the till number and receipt paper that go into the requests, the cover-charge product and
// the customer fields the sales screen shows for an invoice.

#include <QString>

struct PavoTill {
    QString Url;  // [SETTINGS] ARABIRIMIP as typed: scheme and host ("http://192.168.1.20")
    QString PortNo;  // [SETTINGS] ARABIRIMPORTNO
    QString SeriNo;  // [SETTINGS] POSSERINO
    QString KasaNo;  // [SETTINGS] KASANO
    bool ReceiptInformation = false;  // [SETTINGS] POSPAPERSIZE 1: the 80 mm paper
    QString KuverStokKodu;  // the product code of the cover charge
    // The sales screen's tax office, province and district fields (an invoice's customer).
    QString VergiDairesi;
    QString Il;
    QString Ilce;
};

// The settings as they stand now; the screen's fields are left empty.
PavoTill ReadPavoTill(const QString& KuverStokKodu);
