/*
 * Collects a receipt's lines into one VAT group per rate and sums the groups. AddKDV looks the
 * rate up with FindKDV, creates the group when it is missing, then adds each of the three amounts
 * to it; both sums round every group to two decimals with RoundMoney before adding.
 */
#include "sales/model/receipt/untKDV.h"

#include "core/data/untDbHelpers.h"

void TKDVList::AddKDV(Currency KDVOrani, Currency Tutar, Currency TaxableAmount, Currency KDVTutari)
{
    TKDV* group = FindKDV(KDVOrani);
    if (!group) {
        m_groups.push_back(std::make_unique<TKDV>());
        group = m_groups.back().get();
        group->SetKDVOrani(KDVOrani);
    }
    group->SetTutar(group->Tutar() + Tutar);
    group->SetTaxableAmount(group->TaxableAmount() + TaxableAmount);
    group->SetKDVTutari(group->KDVTutari() + KDVTutari);
}

TKDV* TKDVList::FindKDV(Currency KDVOrani) const
{
    for (const auto& group : m_groups) {
        if (group->KDVOrani() == KDVOrani)
            return group.get();
    }
    return nullptr;
}

Currency TKDVList::KDVToplami() const
{
    Currency sum;
    for (const auto& group : m_groups)
        sum += RoundMoney(group->KDVTutari(), 2);
    return sum;
}

Currency TKDVList::KDVMatrahi() const
{
    Currency sum;
    for (const auto& group : m_groups)
        sum += RoundMoney(group->TaxableAmount(), 2);
    return sum;
}
