#pragma once
// The prices at which the items of a composite menu sell. A menu with a price shares it over
// its items in proportion to their own prices, each rounded to two decimals, the last item
// taking what is left so that the lines add up to the menu's price exactly. A menu without a
// price sells each item at its own price.

#include "platform/Currency.h"

#include <optional>
#include <vector>

// The price of each item, in the order of ListPrices; none when the items sell at their own
// prices (menu price 0, or items that cost nothing together).
std::optional<std::vector<Currency>> MenuLinePrices(Currency MenuPrice, const std::vector<Currency>& ListPrices);
