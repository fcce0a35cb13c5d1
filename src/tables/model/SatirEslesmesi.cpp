/*
 * Decides whether two sale lines are the same sale. It compares their plain fields, their discount
 * per unit and their options as a sorted list of id, price and note, so option order does not
 * matter.
 */
#include "tables/model/SatirEslesmesi.h"

#include "sales/model/receipt/untFisRows.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

using TOzellikAnahtari = std::tuple<int, double, QString>;

std::vector<TOzellikAnahtari> Ozellikler(const TSatisRow& Line)
{
    std::vector<TOzellikAnahtari> keys;
    for (const TOzellikRow* o : Line.Ozellikler())
        keys.emplace_back(o->OzellikID(), o->Fiyat(), o->Aciklama());
    // Sorting makes the order of options irrelevant; a repeated option still counts twice.
    std::sort(keys.begin(), keys.end());
    return keys;
}

// The absolute value, so the discount row's sign does not matter; no discount row counts as 0.
Currency Indirim(const TSatisRow& Line) { return Line.IndirimRow() ? Line.IndirimRow()->Tutar().abs() : Currency(); }

// The discounts per unit compared without dividing: a x qty(b) = b x qty(a).
bool AyniBirimIndirimi(const TSatisRow& A, const TSatisRow& B)
{
    // A discount of 6 on quantity 3 and one of 4 on quantity 2 match, since 6 × 2 = 4 × 3, both 2
    // per unit.
    return Indirim(A) * B.Miktar() == Indirim(B) * A.Miktar();
}

}  // namespace

bool AyniSatis(const TSatisRow& A, const TSatisRow& B)
{
    return A.PluNo() == B.PluNo() && A.Barkod() == B.Barkod() && A.Fiyat() == B.Fiyat() && A.IsIkram() == B.IsIkram()
        && A.Porsiyon() == B.Porsiyon() && A.PorsiyonFiyati() == B.PorsiyonFiyati() && A.Aciklama() == B.Aciklama()
        && AyniBirimIndirimi(A, B) && Ozellikler(A) == Ozellikler(B);
}
