#include "core/data/untDoviz.h"

#include <algorithm>

TDoviz& TDovizList::Add(std::unique_ptr<TDoviz> Doviz)
{
    fItems.push_back(std::move(Doviz));
    return *fItems.back();
}

TDoviz* TDovizList::FindDoviz(const QString& DovizKodu) const
{
    const auto it
        = std::find_if(fItems.begin(), fItems.end(), [&](const auto& item) { return item->DovizKodu() == DovizKodu; });
    return it == fItems.end() ? nullptr : it->get();
}
