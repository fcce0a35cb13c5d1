#pragma once
// Storing the receipt on the sales form: gathers what the store reads of the screen (the
// receipt, the table bill, the settings panel, the keypad's cash-movement modes, the recalled
// parked receipt, the list as shown), has ReceiptStore write it and shows a failure, and what
// the e-document writer had to say, once the transaction is over.

#include "sales/forms/seams/FisStore.h"

class IEDocumentWriter;
class IItemEntry;
class IParkedReceipts;

class TillFisStore : public IFisStore {
public:
    // Writer: the e-document writer (nullptr: the till writes no e-documents).
    TillFisStore(IItemEntry& ItemEntry, IParkedReceipts& Parked, IEDocumentWriter* Writer)
        : m_itemEntry(ItemEntry)
        , m_parked(Parked)
        , m_writer(Writer)
    {
    }

    int SaveFis(TSaleSession& Session, int AKrediNo, const QString& AKrediAdi) override;

private:
    IItemEntry& m_itemEntry;
    IParkedReceipts& m_parked;
    IEDocumentWriter* m_writer;
};
