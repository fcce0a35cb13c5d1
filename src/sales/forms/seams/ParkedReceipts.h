#pragma once
// Parked receipts, the live database copy of the open receipt and the hold-slot indicators
// (filled in by the parked-receipts work). The defaults keep no copy and show no slots.

#include "sales/model/parked/BelgeTekrar.h"

#include <QString>

#include <optional>

class AskiButtons;
class TSaleSession;

// What the recall of a stored receipt for a return came to. A refused document (a return or a
// cancellation) has told the cashier why on the message lines, so ENTER stops there.
enum class TFisRecall { Recalled, NotFound, Refused };

class IParkedReceipts {
public:
    virtual ~IParkedReceipts() = default;

    // A new receipt empties `AktifBekletmeKodu` (the parked receipt recalled into it).
    virtual void ClearAktifBekletmeKodu(TSaleSession& /*Session*/) { }
    // `TfrmMain.SaveBekletme`: parks the open receipt under Kod (empty: a code made from the
    // server's time); 1 parked, 0 not (the refusal or failure was shown).
    virtual int SaveBekletme(TSaleSession& /*Session*/, const QString& /*Kod*/) { return 0; }
    // A scanned 17-character code read as the code of a parked receipt (`LoadBekletme`) or,
    // on an empty return, as the document barcode of a stored receipt (`LoadFisByBarkod`):
    // true (`TFisRecall::Recalled`) when one was found and recalled into the receipt. A code that
    // matches nothing leaves the open receipt as it was.
    virtual bool LoadBekletme(TSaleSession& /*Session*/, const QString& /*Kod*/) { return false; }
    virtual TFisRecall LoadFisByBarkod(TSaleSession& /*Session*/, const QString& /*Barkod*/)
    {
        return TFisRecall::NotFound;
    }
    // The live copy of the receipt being rung up: the header (true when it was written; a
    // product is not added otherwise), then its lines.
    virtual bool SavePosBekletmeMain(TSaleSession& /*Session*/) { return true; }
    virtual void SavePosBekletmeDetay(TSaleSession& /*Session*/) { }
    // `tmrAskiTimer`: one tick of the hold-slot indicators.
    virtual void tmrAskiTimer(TSaleSession& /*Session*/) { }

    // The parked receipt recalled into the open receipt (`AktifBekletmeKodu`); empty when none.
    // Storing the receipt or a table bill deletes the parked rows of this code.
    virtual QString AktifBekletmeKodu() const { return {}; }
    // Replay markers read by ENTER: the lines of a parked receipt (`IsBekletmeYukleniyor`: no
    // label decoding, weighing, price prompt or option panel for them) or of a hold slot
    // (`IsAskiYukleniyor`: no weighing) are being rung again.
    virtual bool IsBekletmeYukleniyor() const { return false; }
    virtual bool IsAskiYukleniyor() const { return false; }
    // `BekletmeKoduGirisi`: the next ENTER carries a parking code whatever its length (set by
    // the parked list around the ENTER press that carries the chosen code).
    virtual void SetBekletmeKoduGirisi(bool /*Value*/) { }
    virtual bool BekletmeKoduGirisi() const { return false; }
    // The ten hold-slot keys the form made at its creation (shown on the function menus' page
    // "ASKI İŞLEMLERİ"), handed over for the slot in use (`AskiIndex`): the part takes their
    // presses and keeps their pictures.
    virtual void CreateAskiButtons(TSaleSession& /*Session*/, AskiButtons& /*Keys*/) { }
    // `QryTekrar` of the reprint mode: reads the newest stored documents and shows the newest
    // on the message lines (false when there is none); each move (1 older, -1 newer) shows the
    // one under the cursor (`QryTekrarAfterScroll`); the document under the cursor, for the
    // reprint.
    virtual bool OpenQryTekrar(TSaleSession& /*Session*/) { return false; }
    virtual void ScrollQryTekrar(TSaleSession& /*Session*/, int /*Step*/) { }
    virtual std::optional<TBelgeTekrar> QryTekrarBelge() const { return std::nullopt; }
};
