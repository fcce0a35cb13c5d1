/*
 * Keeps a receipt's promotions in the order they were added. Clear, Remove and RemoveIf (which
 * RemoveAraToplamPromosyonlari calls with a test for a missing sale line) all move ownership into
 * m_removed instead of deleting.
 */
#include "sales/model/receipt/untPromosyon.h"

#include <algorithm>
#include <iterator>

TPromosyon::TPromosyon(const QString& APromosyonTipi, Currency AIndYuzde, Currency AIndTutar, const QString& AAciklama,
                       TSatisRow* ASatisRow)
    : fSatisRow(ASatisRow)
    , fPromosyonTipi(APromosyonTipi)
    , fIndTutar(AIndTutar)
    , fIndYuzde(AIndYuzde)
    , fAciklama(AAciklama)
{
}

TPromosyon* TPromosyonList::AddPromosyon(const QString& PromosyonTipi, Currency IndYuzde, Currency IndTutar,
                                         const QString& Aciklama, TSatisRow* SatisRow)
{
    m_items.push_back(std::make_unique<TPromosyon>(PromosyonTipi, IndYuzde, IndTutar, Aciklama, SatisRow));
    return m_items.back().get();
}

void TPromosyonList::Clear()
{
    // Moving leaves null pointers behind in m_items, which the clear below then drops.
    std::move(m_items.begin(), m_items.end(), std::back_inserter(m_removed));
    m_items.clear();
}

bool TPromosyonList::Remove(TPromosyon* APromosyon)
{
    // Found by address; a promotion already taken out lives in m_removed, so removing it twice
    // gives false.
    const auto it = std::find_if(m_items.begin(), m_items.end(),
                                 [APromosyon](const auto& item) { return item.get() == APromosyon; });
    if (it == m_items.end())
        return false;
    m_removed.push_back(std::move(*it));
    m_items.erase(it);
    return true;
}

void TPromosyonList::RemoveIf(const std::function<bool(const TPromosyon&)>& Test)
{
    // stable_partition puts the promotions to keep first, in their order, and returns where those
    // to remove begin.
    const auto kept
        = std::stable_partition(m_items.begin(), m_items.end(), [&Test](const auto& item) { return !Test(*item); });
    std::move(kept, m_items.end(), std::back_inserter(m_removed));
    m_items.erase(kept, m_items.end());
}

void TPromosyonList::RemoveAraToplamPromosyonlari()
{
    RemoveIf([](const TPromosyon& p) { return p.SatisRow() == nullptr; });
}
