#pragma once
// A new delivery bill for a customer, handed to the sales screen in order entry: the table
// plan, if open, closes and is forgotten (its close leaves this bill on the screen), the screen starts a new receipt,
// and the bill stands on the delivery pseudo table ("PAKET SERVİS", table 0). A new bill no other till can see takes no
// table lock.

#include <QString>

class TSaleSession;

struct TPaketMusterisi {
    QString CariID;
    QString CariKodu;
    QString CariAdi;
    QString AdresID;  // empty: the customer has no delivery address
};

// False when the screen did not take the bill.
bool YeniPaketAdisyonu(TSaleSession& Session, const TPaketMusterisi& Musteri);

// Closes the table plan on screen without a hand-over, as its hidden close does.
void CloseMasaPlani();
