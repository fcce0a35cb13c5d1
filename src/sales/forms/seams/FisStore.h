#pragma once
// Storing the finished receipt (filled in by the storing work). The default stores nothing.

#include <QString>

class TSaleSession;

class IFisStore {
public:
    virtual ~IFisStore() = default;

    // `TfrmMain.SaveFis`: writes the sale's receipt (or the cash movement of the active
    // mode, with its payment type AKrediNo and name AKrediAdi; receipts pass -1 and nothing) to
    // the branch database in one transaction. The new document's id (> 0); 0 when a step
    // failed and was rolled back (the failure was shown); -1 when there was nothing to store.
    virtual int SaveFis(TSaleSession& /*Session*/, int /*AKrediNo*/, const QString& /*AKrediAdi*/) { return -1; }
};
