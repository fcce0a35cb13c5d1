#pragma once
// A stored receipt or invoice read back from the branch database and made a receipt again, as
// the store step wrote it: the header, the promotions, each sale line at its stored gross amount
// with its own discount and surcharge rows, its portion and its options, the void that follows
// a line, the receipt's discount and surcharge, and the payments. Nothing is recomputed but what
// the stored rows leave out (the option amounts, price × quantity as the screen rings them).

#include "sales/model/parked/FisRecall.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <memory>
#include <vector>

class TFis;

namespace db {
class TDbConnection;
}

// The header a return reads, and what the document's file needs besides.
struct StoredEDocumentHeader {
    TStoredFisHeader Fis;
    QString KasaNo;
    QDateTime Tarih;
    QString BelgeKodu;
    QString UUID;
    QString Type;
    QString Aciklama;

    // Documents without an e-document number and voided ones (amount 0) have no file to rebuild.
    bool HasEDocument() const { return !Fis.EFaturaKodu.isEmpty() && !Fis.Tutar.isZero(); }
};

// The stored document with that id, or those dated from the start of Ilk to the end of Son,
// in date order ("SP_POS_FIS_MAIN_LIST;1"). Database errors pass to the caller.
std::vector<StoredEDocumentHeader> ReadStoredEDocuments(db::TDbConnection& Connection, int ID);
std::vector<StoredEDocumentHeader> ReadStoredEDocuments(db::TDbConnection& Connection, QDate Ilk, QDate Son);

// The document as a receipt without a view. Database errors pass to the caller.
std::unique_ptr<TFis> RebuildStoredFis(db::TDbConnection& Connection, const StoredEDocumentHeader& Header);
