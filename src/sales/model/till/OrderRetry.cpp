/*
 * Holds the last failed order ID; an empty key clears it.
 */
#include "sales/model/till/OrderRetry.h"

bool TOrderRetry::ShouldTry(const QString& OrderID)
{
    if (OrderID.isEmpty()) {
        fFailed.clear();
        return false;
    }
    return OrderID != fFailed;
}
