#pragma once
// One open table bill line by line with the kitchen state of each line, as the bill-details
// window shows it: the bill on a receipt of its own (type 9) with its lines, options and line
// discounts, the time every line's minutes are counted to (the server's, read once with the
// bill), the list's texts and check rules, and the checked lines marked served.

#include "sales/model/receipt/untFis.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

// One item of the list: a sale line with its five columns (state, order time, last state
// time, minutes between them, waiter), or an option under its line without columns.
struct TAdisyonBilgiSatiri {
    QString Metin;
    QStringList Sutunlar;
    TRow* Row = nullptr;
    bool Isaretli = false;  // a served line
};

// The items of the receipt in row order: voided lines with "-" before quantity and amount and
// without their options; discounts make no item. Minutes are whole minutes of the absolute
// difference to Referans.
std::vector<TAdisyonBilgiSatiri> AdisyonBilgiListesi(const TFis& Fis, const QDateTime& Referans);

// The check mark a click leaves on the item of Row: never on an option or a voided line,
// exactly the served state on a line past "HAZIR", toggled on any other line.
bool TiklaIsaret(const TRow* Row, bool Isaretli);
// The check mark a header click gives the item of Row when the open lines become Tum: served
// lines checked, open lines Tum; none where the mark stays (options, voided or cancelled).
std::optional<bool> BaslikIsaret(const TRow* Row, bool Tum);

class TAdisyonBilgi {
public:
    // Reads the bill; one the database does not know leaves the receipt empty and the time
    // the server's now. Database errors pass to the caller.
    explicit TAdisyonBilgi(const QString& AdisyonID);
    TAdisyonBilgi(const TAdisyonBilgi&) = delete;
    TAdisyonBilgi& operator=(const TAdisyonBilgi&) = delete;

    TFis& Fis() { return *fFis; }
    const QDateTime& Referans() const { return fReferans; }

    // Marks the lines served ("SP_ADISYON_DETAY_DURUM_INSERT;1", state 3) in one transaction,
    // those already past "HAZIR" left out; nothing given commits nothing. A failure rolls every
    // mark back and is returned as "HATA : " and the database's message; empty when stored.
    QString ServisEdildi(const std::vector<const TSatisRow*>& Lines);

private:
    void Load(const QString& AdisyonID);

    std::unique_ptr<TFis> fFis;
    QDateTime fReferans;
};
