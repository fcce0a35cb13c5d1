#pragma once
// VAT groups of a receipt: one group per rate, in the order the rates first appear, each with
// the lines' amount, the taxable base and the VAT, all held to four decimals. Rounding to two
// decimals happens only in the two sums, by the database.

#include "platform/Currency.h"

#include <memory>
#include <vector>

class TKDV {
public:
    Currency KDVOrani() const { return FKDVOrani; }
    void SetKDVOrani(Currency Value) { FKDVOrani = Value; }
    Currency Tutar() const { return FTutar; }
    void SetTutar(Currency Value) { FTutar = Value; }
    Currency KDVTutari() const { return fKDVTutari; }
    void SetKDVTutari(Currency Value) { fKDVTutari = Value; }
    // Never set by the system; reads 0.
    Currency Matrah() const { return fMatrah; }
    Currency TaxableAmount() const { return fTaxableAmount; }
    void SetTaxableAmount(Currency Value) { fTaxableAmount = Value; }

private:
    Currency FKDVOrani;
    Currency FTutar;
    Currency fKDVTutari;
    Currency fMatrah;
    Currency fTaxableAmount;
};

class TKDVList {
public:
    // Adds the amounts to the group of that rate (exact rate match), making the group at the
    // end of the list when there is none yet.
    void AddKDV(Currency KDVOrani, Currency Tutar, Currency TaxableAmount, Currency KDVTutari);
    TKDV* FindKDV(Currency KDVOrani) const;
    // Sums over the groups of the VAT amounts and of the taxable bases, each group rounded to
    // 2 decimals by the database first (one round trip per group).
    Currency KDVToplami() const;
    Currency KDVMatrahi() const;

    int Count() const { return int(m_groups.size()); }
    TKDV* operator[](int Index) const { return m_groups.at(size_t(Index)).get(); }

private:
    std::vector<std::unique_ptr<TKDV>> m_groups;
};
