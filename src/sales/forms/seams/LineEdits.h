#pragma once
// What the sales form's list calls of the line edits (options, voids, complimentary lines,
// discounts, surcharges, the subtotal and the round-down; filled in by the line-edits work). The
// defaults do nothing.

class TfrmMain;
class TSaleSession;
class TSatisRow;

class ILineEdits {
public:
    virtual ~ILineEdits() = default;

    // `TfrmMain.ShowOzellik`: whether the line's product has options; IsShow opens the option
    // panel for the line, IsShowPorsiyon the portion dialog where the product has portions.
    // Asked with neither, it only answers (the pop-up's `btnOzellikler` is enabled accordingly).
    virtual bool ShowOzellik(TfrmMain& /*Form*/, TSatisRow& /*Line*/, bool /*IsShow*/, bool /*IsShowPorsiyon*/)
    {
        return false;
    }
    // The discount and surcharge keys (`btnIndYuzdeClick`, Tag 0 "-%", 1 "-TL", 2 "+ %",
    // 3 "+ TL") on the typed buffer; AskYetki false replays a stored bill discount without
    // asking the cashier's permission again.
    virtual void btnIndYuzdeClick(TfrmMain& /*Form*/, int /*Tag*/, bool /*AskYetki*/) { }
    // The subtotal keys `btnAraToplam` and `btnAdisyonAraToplam`.
    virtual void btnAraToplamClick(TSaleSession& /*Session*/) { }
    // `TfrmMain.DeleteAraToplamRows`: the subtotal-time rows out of the receipt and the list.
    virtual void DeleteAraToplamRows(TSaleSession& /*Session*/) { }
    // The round-down key (`btnYuvarlamaClick`).
    virtual void btnYuvarlamaClick(TfrmMain& /*Form*/) { }
    // ENTER in round-down mode with no target yet: the typed buffer is the new total to pay.
    virtual void EnterYuvarlamaTutari(TfrmMain& /*Form*/) { }
    // What a new receipt forgets of the line edits: the rounding target and the pending
    // complimentary and void quantities.
    virtual void ClearPendingEdits(TfrmMain& /*Form*/) { }
    // Run once by the form's creation: the line edits put the keys and panel parts they need
    // on the form (the discount, subtotal, round-down and note keys, the void, price and note
    // keys of the line pop-up, the reason panel, the option panel's keys) and take their clicks.
    virtual void CreateLineEditKeys(TfrmMain& /*Form*/) { }
};
