#pragma once
// The open-account invoices of one customer on the bill report's second page, with the
// selection the cashier makes among them: the count and the exact total of the remaining
// amounts chosen, and the list of invoices and amounts the collection books.

#include "platform/Currency.h"

#include <QString>

#include <vector>

struct TVeresiyeBelgesi {
    int Id = 0;
    QString BelgeKodu;
    QString BelgeTarihi;
    Currency BelgeTutari;
    Currency KalanTutar;
    bool Sec = true;
};

class TVeresiyeListesi {
public:
    // The customer's open-account invoices that still owe ("SP_FATURA_MAIN_ODEME_BROWSE;1",
    // @HAREKETTIPID 2), every one chosen. Database errors pass to the caller.
    void Load(int CariId);
    void Clear();

    const std::vector<TVeresiyeBelgesi>& Belgeler() const { return fBelgeler; }
    // A click on the row's mark.
    void Toggle(int Row);
    // A click on the mark column's header: every row to one state, the other one next time
    // (the first click after a load clears them all).
    void HeaderClick();

    int SeciliSayisi() const;
    // `SelectTotal`: the remaining amounts chosen, exactly.
    Currency SelectTotal() const;
    // "31~1450.75,47~99.25": each chosen invoice and its remaining amount, in row order.
    QString FaturaValues() const;
    // "Seçilen Belge Sayısı : 2 Adet" and "Seçilen Belge Tutarı : 1.550,00 TL".
    QString SayiEtiketi() const;
    QString TutarEtiketi() const;

private:
    std::vector<TVeresiyeBelgesi> fBelgeler;
    bool fSonrakiBaslik = false;  // the state the next header click gives every row
};
