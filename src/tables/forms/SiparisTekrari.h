#pragma once
// Entering an earlier order again into the delivery bill on the sales screen, line by line as
// the cashier would: each ticked line is sold through ENTER with its quantity, and its ticked
// options are ticked in the options panel the new line opens. An option is taken only under
// its own line when that line was taken too.

#include "tables/forms/untCallarIDCustomer.h"

#include <vector>

class TSaleSession;

enum class TTekrarTuru {
    CallerID,  // as it came from a call
    MasaPlani,  // from the table plan: no portion question, the old line's portion is taken over
};

void SiparisiTekrarla(TSaleSession& Session, const std::vector<TTekrarKalemi>& Kalemler, TTekrarTuru Tur);
