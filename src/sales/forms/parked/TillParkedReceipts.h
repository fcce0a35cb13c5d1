#pragma once
// Receipts kept aside on the till: parking under a code and the recall of a parked receipt,
// the recall of a stored receipt for a return, the list the reprint mode browses, and the ten
// hold slots with their keys. Keeps the live copy's behaviour.
//
// The recalls and the slot replay ring the lines again through the ENTER key of item entry, so
// each line is looked up afresh and sold at today's price, with every refusal ENTER makes.

#include "sales/forms/parked/AskiButtons.h"
#include "sales/forms/parked/TillLiveCopy.h"
#include "sales/model/parked/AskiSlots.h"
#include "sales/model/parked/BelgeTekrar.h"

#include <QPointer>

#include <memory>

class IItemEntry;
class ISalesScreen;
class TAskiThread;

class TillParkedReceipts : public TillLiveCopy {
public:
    // Item entry rings the recalled lines; line edits own the void key the slot replay presses.
    // Neither is used before the form's first call.
    explicit TillParkedReceipts(IItemEntry& Entry);
    ~TillParkedReceipts() override;
    TillParkedReceipts(const TillParkedReceipts&) = delete;
    TillParkedReceipts& operator=(const TillParkedReceipts&) = delete;

    void ClearAktifBekletmeKodu(TSaleSession& Session) override;
    int SaveBekletme(TSaleSession& Session, const QString& Kod) override;
    bool LoadBekletme(TSaleSession& Session, const QString& Kod) override;
    TFisRecall LoadFisByBarkod(TSaleSession& Session, const QString& Barkod) override;
    void tmrAskiTimer(TSaleSession& Session) override;

    QString AktifBekletmeKodu() const override { return m_aktifBekletmeKodu; }
    bool IsBekletmeYukleniyor() const override { return m_isBekletmeYukleniyor; }
    bool IsAskiYukleniyor() const override { return m_isAskiYukleniyor; }
    void SetBekletmeKoduGirisi(bool Value) override { m_bekletmeKoduGirisi = Value; }
    bool BekletmeKoduGirisi() const override { return m_bekletmeKoduGirisi; }

    void CreateAskiButtons(TSaleSession& Session, AskiButtons& Keys) override;
    // A slot key (`btnAski1Click`): the current slot with a receipt pushes the receipt to the
    // shared folder; any other press switches to the slot and rings its receipt again.
    void btnAski1Click(TSaleSession& Session, int Slot);
    // `SetAskiIndex`: the current slot (one outside 1 to 10 counts as 1) and every key's
    // picture.
    void SetAskiIndex(TSaleSession& Session, int Slot);

    bool OpenQryTekrar(TSaleSession& Session) override;
    void ScrollQryTekrar(TSaleSession& Session, int Step) override;
    std::optional<TBelgeTekrar> QryTekrarBelge() const override;

    // The slot keys handed over by the form; nullptr before CreateAskiButtons.
    AskiButtons* Buttons() const { return m_buttons; }

private:
    void PushAski(TSaleSession& Session);
    void SwitchAski(TSaleSession& Session, int Slot);
    void ReplayAski(TSaleSession& Session, const QByteArray& Content);
    static bool StoredAlready(const QString& Kimlik);
    void ShowQryTekrar(ISalesScreen& Screen);
    void SetAskiIndex(TSaleSession& Session, int Slot, const TShareTest& ShareAnswers);
    void ApplyPictures(int Current, const QList<int>& Pictures);

    IItemEntry& m_entry;
    QString m_aktifBekletmeKodu;
    bool m_isBekletmeYukleniyor = false;
    bool m_isAskiYukleniyor = false;
    bool m_bekletmeKoduGirisi = false;
    QPointer<AskiButtons> m_buttons;
    std::unique_ptr<TAskiThread> m_askiThread;
    TBelgeTekrarList m_qryTekrar;
};
