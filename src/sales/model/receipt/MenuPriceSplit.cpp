/*
 * Shares a menu price over its items in proportion to their list prices, rounding each share to
 * cents and giving the remainder to the last item.
 */
#include "sales/model/receipt/MenuPriceSplit.h"

#include <algorithm>

namespace {

// Two decimals, halves away from zero, as the database rounds money.
Currency RoundTwoDecimals(Currency Value)
{
    constexpr int64_t step = Currency::Scale / 100;
    const int64_t raw = Value.raw();
    const int64_t half = raw < 0 ? -step / 2 : step / 2;
    // Adding half a cent before the truncating division rounds halves away from zero on either
    // sign: 1.235 becomes 1.24 and -1.235 becomes -1.24.
    return Currency::fromRaw((raw + half) / step * step);
}

}  // namespace

std::optional<std::vector<Currency>> MenuLinePrices(Currency MenuPrice, const std::vector<Currency>& ListPrices)
{
    Currency toplam;
    for (Currency price : ListPrices)
        toplam += price;
    if (MenuPrice <= Currency() || toplam <= Currency() || ListPrices.empty())
        return std::nullopt;
    const Currency oran = MenuPrice / toplam;
    std::vector<Currency> prices;
    Currency dagitilan;
    for (size_t i = 0; i + 1 < ListPrices.size(); ++i) {
        prices.push_back(RoundTwoDecimals(ListPrices[i] * oran));
        dagitilan += prices.back();
    }
    // The last item takes whatever the rounded shares left, clamped at zero so that rounding drift
    // never gives it a negative price.
    prices.push_back(std::max(Currency(), MenuPrice - dagitilan));
    return prices;
}
