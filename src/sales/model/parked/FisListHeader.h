#pragma once
// The header of one stored document as the receipt list reads it ("SP_POS_FIS_MAIN_BROWSE;1"):
// what a reprint needs to choose its template.

#include "platform/Currency.h"

#include <optional>

struct TFisListHeader {
    int ID = 0;
    int Tip = 0;
    bool IsEArsiv = false;
    Currency Tutar;
};

// Nothing when no document has the id. Database errors pass to the caller.
std::optional<TFisListHeader> FindFisListHeader(int FisID);
