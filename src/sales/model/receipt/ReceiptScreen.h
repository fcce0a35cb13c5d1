#pragma once
// The parts of the sales screen that one receipt reaches, given to that receipt when it is
// made. Each part may be missing: a receipt built where no sales form shows it (tests,
// table-bill forms, document regeneration) runs with none, and nothing it does reaches the
// screen.

#include "sales/model/receipt/ReceiptContext.h"
#include "sales/model/receipt/ReceiptDisplay.h"
#include "sales/model/receipt/ReceiptLiveCopy.h"

struct ReceiptScreen {
    IReceiptDisplay* Display = nullptr;
    IReceiptLiveCopy* LiveCopy = nullptr;
    IReceiptContext* Context = nullptr;
};
