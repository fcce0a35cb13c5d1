#pragma once
// The table bill on the till's sales screen: loading a chosen bill into the receipt after
// taking its table for the cashier, storing it back, refusing a table another cashier holds,
// the cover charge and table fee of its list, and the way back to the table plan.
//
// The bill discount and round-down are replayed through the line edits' keys, the keypad
// modes are item entry's, the parked receipt recalled into the bill is the parked receipts'.
// A new bill's customer chosen from the touch list is entered as the customer key enters it;
// the e-invoice mailbox of a bill taken for payment is the customer entry's.

#include "sales/forms/seams/TableBill.h"

class IItemEntry;
class ILineEdits;
class IParkedReceipts;
class TAdisyon;
class TfrmMain;
struct TAdisyonBaslik;
struct TAdisyonSatir;

class TillTableBill : public ITableBill {
public:
    TillTableBill(IItemEntry& Entry, ILineEdits& LineEdits, IParkedReceipts& Parked)
        : m_entry(Entry)
        , m_lineEdits(LineEdits)
        , m_parked(Parked)
    {
    }

    bool SetAdisyon(TSaleSession& Session, TAdisyon* Adisyon) override;
    bool AdisyonIslemKontrol(TSaleSession& Session, int MasaID) override;
    int SaveAdisyon(TSaleSession& Session, bool AIsHesap) override;
    Currency ParcaliOdemeToplami(TSaleSession& Session) override;
    void KuverHesapla(TSaleSession& Session) override;
    void btnMasaListesiClick(TSaleSession& Session) override;

private:
    // Order entry (`IsAdisyon`) rather than taking the payment.
    bool IsAdisyon() const;
    void LoadStored(TfrmMain& Form, const TAdisyon& Adisyon);
    void LoadNew(TfrmMain& Form, const TAdisyon& Adisyon);
    void ShowBaslik(TfrmMain& Form, const TAdisyon& Adisyon, const TAdisyonBaslik& Baslik);
    void AddSatir(TfrmMain& Form, const TAdisyonSatir& Satir);
    void ReplayYuvarlama(TfrmMain& Form, const QString& AdisyonID);
    void ReplayIndirim(TfrmMain& Form, const TAdisyonBaslik& Baslik);
    void LoadOdemeler(TfrmMain& Form, const QString& AdisyonID);
    void ShowMusteri(TfrmMain& Form);
    void PrintTickets(TfrmMain& Form, const TAdisyon& Adisyon, int AdisyonID, bool Existing);
    // Keeps the payments taken as part payments; false when they could not be stored.
    bool KeepParcaliOdemeler(TfrmMain& Form);
    void LeaveKeypadModes(TfrmMain& Form);

    IItemEntry& m_entry;
    ILineEdits& m_lineEdits;
    IParkedReceipts& m_parked;
};
