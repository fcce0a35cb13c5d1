#pragma once
// The master-data transfer without its window: the fields and date range a notice or the manual
// entry gives, the pages it shows, "Listele", "Aktarıma Başla" with the head office's sending
// log, the automatic mode and the answer to the notice when the form closes.

#include "headoffice/model/HeadOfficeLists.h"
#include "headoffice/model/ImportRun.h"
#include "headoffice/model/TransferView.h"

#include <QDateTime>

#include <array>

namespace headoffice {

class TMerkezTransfer {
public:
    TMerkezTransfer(int AMesajID, int AMerkezID, int ALogID, const QString& AMesajNo, db::TDbConnection& Branch,
                    db::TDbConnection& Merkez, ITransferView& View);

    int GunSayisi() const { return m_gunSayisi; }
    bool StokAktifSube() const { return m_stokAktifSube; }
    bool Otomatik() const { return m_otomatik; }
    int MesajID() const { return m_mesajId; }
    int LogID() const { return m_logId; }
    const QString& MesajNo() const { return m_mesajNo; }

    QDateTime IlkTarih() const { return m_ilkTarih; }
    QDateTime SonTarih() const { return m_sonTarih; }
    void SetRange(const QDateTime& Ilk, const QDateTime& Son);
    bool PickersEnabled() const { return m_pickersEnabled; }
    bool PickersVisible() const { return m_pickersVisible; }
    bool PageVisible(int Page) const { return m_visible.at(size_t(Page)); }
    int ActivePage() const { return m_page; }

    // `pgMainChange`.
    void PageChanged(int Page);
    // `btnListClick`; nothing for a notice of a kind no page takes.
    void List();
    // `btnImportClick`; nothing for a notice of a kind no page takes.
    void Import();
    // The automatic mode of the first show, up to closing (the caller closes the form).
    void RunAutomatic();
    // `FormClose`: answers the notice on both databases.
    void AnswerOnClose();

    const THeadOfficeLists& Lists() const { return m_lists; }

private:
    void setRangeFromKeys(int Kind);
    bool writeStatus(int Durum);
    bool logBranchRequest();
    void answerNotice(bool Reconnect);

    db::TDbConnection& m_branch;
    db::TDbConnection& m_merkez;
    ITransferView& m_view;
    THeadOfficeLists m_lists;
    int m_mesajId;
    int m_merkezId;
    int m_logId;
    QString m_mesajNo;
    int m_gunSayisi;
    bool m_stokAktifSube;
    bool m_otomatik;
    QDateTime m_ilkTarih;
    QDateTime m_sonTarih;
    bool m_pickersEnabled = true;
    bool m_pickersVisible = true;
    std::array<bool, 8> m_visible {true, true, true, true, true, true, true, true};
    int m_page = 0;
    // An import committed, or found its listed page empty: the notice is done with.
    bool m_served = false;
    // False for a notice of a kind no page takes.
    bool m_kindKnown = true;
};

}  // namespace headoffice
