#pragma once
// Moving items from the open bill of one table to a bill of another table (one it has, or a
// new one): moves go one way only, persons stay, and both bills are stored in one
// transaction; an emptied bill is cancelled. The store checks inside its transaction that no
// other cashier holds either table and that both bills are as they were read, and refuses a
// source bill that was paid in part, whose money would otherwise be orphaned. A new target bill
// is refused when another till stored a bill on its table since the transfer read it, so the
// table does not get a second bill that nobody chose.

#include "tables/model/AdisyonAktarimi.h"

class TUrunTransfer : public TAdisyonAktarimi {
public:
    // Hedef: the target table's bill; without an id a new bill for that table.
    TUrunTransfer(const TAdisyon& Kaynak, const TAdisyon& Hedef, const TKasiyer& Kasiyer);

    // Reads the cover definition and both bills.
    void Ac();
    TAktarimKaydi Kaydet();

private:
    void TamamenTasindi(TSatisRow& Line) override;
    // A line with two or more options never joins another on the target: each unit moved
    // becomes a line of its own.
    bool Eslesir(const TSatisRow& Moved, const TSatisRow& Line) const override;
    std::optional<TAktarimKaydi> Kontrol() const;
    void Yaz();
    int YazKaynak();
    void YazHedef(int SatirNo);
    void Iptal(const TAdisyon& Adisyon, const QString& Aciklama);

    int fHedefMasaAdisyonSayisi = 0;  // the open bills of a new target's table when read
};
