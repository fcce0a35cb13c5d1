#pragma once
// The head office as the sales screen reaches it: the day's movement files after a document,
// the movement files of a range of days, the stock count's file, and the data timer's tick (the
// touch terminals' promotion files, the share's state on the status bar, the hand-over of
// e-document and movement files or the mapping script while the share is away, the head-office
// message file). The work is the head-office model's; this part hands it the server's date and
// the sale's message lines, shows its failures in the sale's alert window and gives the screen
// back after a count.

#include "headoffice/model/SayimListesi.h"
#include "headoffice/model/TickAlerts.h"
#include "sales/forms/seams/HeadOffice.h"

#include <QDateTime>
#include <QStringList>

#include <functional>
#include <optional>

class TillHeadOffice : public IHeadOffice {
public:
    // Gives the embedded database its data-file import.
    TillHeadOffice();

    void tmrDataTimer(TSaleSession& Session) override;
    void tmrPosMesajTimer(TSaleSession& Session) override;
    bool ImportRunning() const override;
    void SendHareketDosyalari(TSaleSession& Session) override;
    bool btnMerkezTransferClick(TSaleSession& Session) override;
    void CreateHareketDosyasi(TSaleSession& Session) override;
    bool CreateHareketDosyalari(TSaleSession& Session, QDate IlkTarih, QDate SonTarih) override;
    void AddSayim(TSaleSession& Session, const TSayimRow& Row) override;
    void LoadSayim(TSaleSession& Session) override;
    void SayimBitir(TSaleSession& Session) override;

private:
    // The branch of this till (`AktifSubeID`), read once it is known.
    int SubeID();
    // Runs one step of the tick: each step stands alone, so a step that fails or raises does not
    // stop the others. The failures its last run did not report; the log gets a failure when it
    // starts and when it ends.
    QStringList Step(const QString& Name, const std::function<QStringList()>& Work);
    QStringList HandOver(TSaleSession& Session);
    // "Mapping.Bat" while the share is away: at once the first time, then once more than five
    // whole minutes have passed since the last attempt.
    void MappingBatTekrar();
    // After a head-office import the timer that waited for it runs again.
    void ResumeAfterImport(TSaleSession& Session);

    TSayimListesi m_sayim;
    std::optional<int> m_subeID;
    TTickAlerts m_alerts;
    std::optional<QDateTime> m_sonMapping;
    bool m_heldForImport = false;
};
