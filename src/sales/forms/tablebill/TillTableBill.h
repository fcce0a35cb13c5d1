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
class IModeEntry;
class IParkedReceipts;
class TAdisyon;
struct TAdisyonBaslik;
struct TAdisyonSatir;

class TillTableBill : public ITableBill {
public:
    TillTableBill(IItemEntry& Entry, ILineEdits& LineEdits, IParkedReceipts& Parked, IModeEntry& Modes)
        : m_entry(Entry)
        , m_lineEdits(LineEdits)
        , m_parked(Parked)
        , m_modes(Modes)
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
    void LoadStored(TSaleSession& Session, const TAdisyon& Adisyon);
    void LoadNew(TSaleSession& Session, const TAdisyon& Adisyon);
    void ShowBaslik(TSaleSession& Session, const TAdisyon& Adisyon, const TAdisyonBaslik& Baslik);
    void AddSatir(TSaleSession& Session, const TAdisyonSatir& Satir);
    void ReplayYuvarlama(TSaleSession& Session, const QString& AdisyonID);
    void ReplayIndirim(TSaleSession& Session, const TAdisyonBaslik& Baslik);
    void LoadOdemeler(TSaleSession& Session, const QString& AdisyonID);
    void ShowMusteri(TSaleSession& Session);
    void PrintTickets(TSaleSession& Session, const TAdisyon& Adisyon, int AdisyonID, bool Existing);
    // Keeps the payments taken as part payments; false when they could not be stored.
    bool KeepParcaliOdemeler(TSaleSession& Session);
    void LeaveKeypadModes(TSaleSession& Session);

    IItemEntry& m_entry;
    ILineEdits& m_lineEdits;
    IParkedReceipts& m_parked;
    IModeEntry& m_modes;
};
