/*
 * Collects what ReceiptStore reads from the session, the keypad modes, the parked receipts and the
 * screen into one TReceiptStoreInput. It then runs the store with a callback that hands each
 * receipt to the e-document writer. Only after the store has returned does it show on the screen
 * what that writer reported. After a stored document, the chosen receipt ids or the active hold
 * code are cleared, and a failure that carries a message is shown as an alert.
 */
#include "sales/forms/payment/TillFisStore.h"

#include "sales/forms/seams/ItemEntry.h"
#include "sales/forms/seams/ParkedReceipts.h"
#include "sales/model/edocs/EBelgeNo.h"
#include "sales/model/payment/ReceiptStore.h"
#include "sales/model/receipt/untFis.h"
#include "sales/model/session/SaleSession.h"
#include "sales/model/session/SalesScreen.h"

#include "core/data/untDoviz.h"
#include "core/data/untKasiyer.h"

#include <stdexcept>
#include <vector>

namespace {

// Copies each shown item's caption and row in the order the list shows them; an empty list gives
// an empty vector.
std::vector<TReceiptStoreLine> ShownLines(const ISalesScreen& Screen)
{
    std::vector<TReceiptStoreLine> lines;
    for (const TReceiptListItem& item : Screen.Shown().Items)
        lines.push_back({item.Caption, item.Row});
    return lines;
}

// What the e-document writer tells the cashier, kept until the store's transaction is over: a
// box shown while it is open would hold the branch database's write lock for as long as the box
// stands.
class DeferredEDocumentCalls : public IEDocumentForm {
public:
    explicit DeferredEDocumentCalls(const EDocumentSettings& Settings)
        : m_settings(Settings)
    {
    }

    // A dialog is recorded with no error detail; only alerts carry one.
    void ShowErrorDialog(const QString& Text) override { m_shown.push_back({true, Text, false, QString()}); }
    void ShowErrorAlert(const QString& Text, const std::exception* Error) override
    {
        // The exception's text is copied now because Error need not outlive this call, and
        // hasError keeps a null Error apart from one with an empty message.
        m_shown.push_back({false, Text, Error != nullptr, Error ? QString::fromUtf8(Error->what()) : QString()});
    }
    // Numbers are not deferred: the writer needs them while it writes, so they are looked up at
    // once from the settings.
    QString GetEBelgeNo(EBelgeKind Kind) override { return ::GetEBelgeNo(Kind, m_settings); }

    // Replays the messages in the order they were recorded. For an alert a runtime_error is
    // rebuilt from the copied text and passed only when one was recorded, so the screen gets null
    // exactly where the writer passed null.
    void ShowOn(ISalesScreen& Screen) const
    {
        for (const Shown& shown : m_shown) {
            if (shown.dialog) {
                Screen.ShowErrorDialog(shown.text);
                continue;
            }
            const std::runtime_error error(shown.error.toStdString());
            Screen.ShowErrorAlert(shown.text, shown.hasError ? &error : nullptr);
        }
    }

private:
    struct Shown {
        bool dialog;
        QString text;
        bool hasError;
        QString error;
    };
    // A reference into the caller's settings (in SaveFis, the input's EBelge), so this object must
    // not outlive them.
    const EDocumentSettings& m_settings;
    std::vector<Shown> m_shown;
};

}  // namespace

int TillFisStore::SaveFis(TSaleSession& Session, int AKrediNo, const QString& AKrediAdi)
{
    // No receipt: -1, the "nothing to store" result, and nothing is shown.
    if (!Session.Fis)
        return -1;
    ISalesScreen& screen = Session.Screen();
    TReceiptStoreInput input;
    input.AKrediNo = AKrediNo;
    input.AKrediAdi = AKrediAdi;
    input.IsKasaGiris = m_itemEntry.Mode(TKeypadMode::IsKasaGiris);
    input.IsKasaCikis = m_itemEntry.Mode(TKeypadMode::IsKasaCikis);
    input.IsTahsilat = m_itemEntry.Mode(TKeypadMode::IsTahsilat);
    input.IsOdeme = m_itemEntry.Mode(TKeypadMode::IsOdeme);
    input.Barkod = Session.Barkod;
    input.KasaGirisCikisAciklama = m_itemEntry.KasaGirisCikisAciklama();
    input.SecilenFisIDs = Session.SecilenFisIDs;
    // Any positive printer type counts as a fiscal printer.
    input.YazarKasaVar = Session.Ayarlar.YazarKasaTip > 0;
    input.EBelge = screen.CurrentEDocumentSettings();
    input.ManuelMasa = Session.Ayarlar.ManuelMasa;
    input.Adisyon = screen.Adisyon();
    input.AktifBekletmeKodu = m_parked.AktifBekletmeKodu();
    input.PlatformSiparisID = Session.PlatformSiparisID;
    input.AskiIndex = screen.AskiNo();
    input.Lines = ShownLines(screen);
    input.Dovizler = &Session.DovizList;
    input.KasiyerKodu = AktifKasiyer.KasiyerNo;
    input.KasiyerAdi = AktifKasiyer.KasiyerAdi;

    // Declared before the store so the callback's reference to it stays valid for as long as the
    // store can call it.
    DeferredEDocumentCalls eDocumentCalls(input.EBelge);
    ReceiptStore store(*Session.Fis, input, [&](const TFis& AFis, const QDateTime& Tarih, const EDocumentTill& Till) {
        // A till without a writer writes no e-documents.
        return m_writer ? m_writer->CreateEFaturaXML(AFis, Tarih, Till, eDocumentCalls) : EDocumentResult();
    });
    const TReceiptStoreResult result = store.SaveFis();
    // Shown whatever the outcome, and only once SaveFis has returned.
    eDocumentCalls.ShowOn(screen);
    // After a stored cash movement the chosen receipt ids are dropped; otherwise a stored receipt
    // recalled from the parked list has its hold code cleared. A cash movement leaves the hold
    // code as it is.
    if (result.Stored()) {
        if (store.IsKasaHareketi())
            Session.SecilenFisIDs.clear();
        else if (!input.AktifBekletmeKodu.isEmpty())
            m_parked.ClearAktifBekletmeKodu(Session);
    } else if (!result.Hata.isEmpty()) {
        // A failure with an empty Hata shows nothing here; Mesaj becomes the alert's error detail.
        const std::runtime_error error(result.Mesaj.toStdString());
        screen.ShowErrorAlert(result.Hata, &error);
    }
    // Returned in every outcome, so the caller tells success from failure by this id alone.
    return result.FisID;
}
