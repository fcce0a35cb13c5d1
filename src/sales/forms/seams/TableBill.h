#pragma once
// The table bill on the sales screen (filled in by the table-bill work): loading a bill's
// lines into the receipt, locking its table, storing it and its cover charge. The defaults
// load nothing, refuse no table, store nothing and leave the screen as it is.

#include "platform/Currency.h"

class TAdisyon;
class TSaleSession;

class ITableBill {
public:
    virtual ~ITableBill() = default;

    // `TfrmMain.SetAdisyon`: the form has taken the bill (nullptr: none) as `fAdisyon`; this
    // loads its lines into the receipt and locks its table for the cashier. False when another
    // cashier holds the table: the bill was not loaded, the cashier was told and the table
    // plan comes back.
    virtual bool SetAdisyon(TSaleSession& /*Session*/, TAdisyon* /*Adisyon*/) { return true; }
    // `TfrmMain.AdisyonIslemKontrol`: false, after telling the cashier, when another cashier
    // holds the table.
    virtual bool AdisyonIslemKontrol(TSaleSession& /*Session*/, int /*MasaID*/) { return true; }
    // `TfrmMain.SaveAdisyon`: stores the sale's bill in one transaction (AIsHesap: as the
    // first step of taking its payment). The bill id; -1 when there is no bill or the paid
    // amount refuses it; 0 when a step failed and was rolled back.
    virtual int SaveAdisyon(TSaleSession& /*Session*/, bool /*AIsHesap*/) { return -1; }
    // The part payments already taken on the loaded bill ("SP_ADISYON_ODEME_LIST;1").
    virtual Currency ParcaliOdemeToplami(TSaleSession& /*Session*/) { return Currency(); }
    // `TfrmMain.KuverHesapla`: recomputes the cover charge of the loaded table bill before the
    // list is rebuilt and after a surcharge.
    virtual void KuverHesapla(TSaleSession& /*Session*/) { }
    // `TfrmMain.btnMasaListesiClick`: the table-list keys leave the bill (keeping the payments
    // taken as part payments when the cashier says so) and bring the table plan back.
    virtual void btnMasaListesiClick(TSaleSession& /*Session*/) { }
};
