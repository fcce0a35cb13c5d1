#pragma once
// The head office as the sales screen reaches it: the day's movement files after a document,
// the movement files of a range of days, the stock count's file and the touch terminals'
// promotion files on the data timer. The work is the head-office model's; this part hands it the
// server's date and the sale's message lines, shows its failures in the sale's alert window and
// gives the screen back after a count.

#include "headoffice/model/SayimListesi.h"
#include "sales/forms/seams/HeadOffice.h"

#include <optional>

class TillHeadOffice : public IHeadOffice {
public:
    void tmrDataTimer(TSaleSession& Session) override;
    void tmrPosMesajTimer(TSaleSession& Session) override;
    bool ImportRunning() const override;
    bool btnMerkezTransferClick(TSaleSession& Session) override;
    void CreateHareketDosyasi(TSaleSession& Session) override;
    bool CreateHareketDosyalari(TSaleSession& Session, QDate IlkTarih, QDate SonTarih) override;
    void AddSayim(TSaleSession& Session, const TSayimRow& Row) override;
    void LoadSayim(TSaleSession& Session) override;
    void SayimBitir(TSaleSession& Session) override;

private:
    // The branch of this till (`AktifSubeID`), read once it is known.
    int SubeID();

    TSayimListesi m_sayim;
    std::optional<int> m_subeID;
};
