#pragma once
// The live database copy of the open receipt for the back office: the header, then the lines
// under the header's id, with this till's number and the cashier on duty. Parking and recall
// are not handled here.

#include "sales/forms/seams/ParkedReceipts.h"

class TillLiveCopy : public IParkedReceipts {
public:
    // False when the header could not be written: the error is reported, and the caller does
    // not add the item, so the copy and the screen stay equal.
    bool SavePosBekletmeMain(TSaleSession& Session) override;
    void SavePosBekletmeDetay(TSaleSession& Session) override;

private:
    int m_fisId = 0;
};
