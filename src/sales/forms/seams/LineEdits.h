#pragma once
// What the sales form's list calls of the line edits (options, voids, complimentary lines,
// discounts, surcharges, the subtotal and the round-down; filled in by the line-edits work). The
// defaults do nothing.

class LineEditKeys;
class TLinePopup;
class TSaleSession;
class TSatisRow;

class ILineEdits {
public:
    virtual ~ILineEdits() = default;

    // `TfrmMain.ShowOzellik`: whether the line's product has options; IsShow opens the option
    // panel for the line, IsShowPorsiyon the portion dialog where the product has portions.
    // Asked with neither, it only answers (the pop-up's `btnOzellikler` is enabled accordingly).
    virtual bool ShowOzellik(TSaleSession& /*Session*/, TSatisRow& /*Line*/, bool /*IsShow*/, bool /*IsShowPorsiyon*/)
    {
        return false;
    }
    // The discount and surcharge keys (`btnIndYuzdeClick`, Tag 0 "-%", 1 "-TL", 2 "+ %",
    // 3 "+ TL") on the typed buffer; AskYetki false replays a stored bill discount without
    // asking the cashier's permission again.
    virtual void btnIndYuzdeClick(TSaleSession& /*Session*/, int /*Tag*/, bool /*AskYetki*/) { }
    // The subtotal keys `btnAraToplam` and `btnAdisyonAraToplam`.
    virtual void btnAraToplamClick(TSaleSession& /*Session*/) { }
    // `TfrmMain.DeleteAraToplamRows`: the subtotal-time rows out of the receipt and the list.
    virtual void DeleteAraToplamRows(TSaleSession& /*Session*/) { }
    // The round-down key (`btnYuvarlamaClick`).
    virtual void btnYuvarlamaClick(TSaleSession& /*Session*/) { }
    // ENTER in round-down mode with no target yet: the typed buffer is the new total to pay.
    virtual void EnterYuvarlamaTutari(TSaleSession& /*Session*/) { }
    // What a new receipt forgets of the line edits: the rounding target and the pending
    // complimentary and void quantities.
    virtual void ClearPendingEdits(TSaleSession& /*Session*/) { }
    // Run once by the form's creation: the line edits take the line pop-up and its panels (the
    // form made them and places them) and their keys, and make the keys the form puts beside the
    // keypad and on the table-bill panel (the discount, subtotal, round-down and note keys). None:
    // the form shows no such keys.
    virtual LineEditKeys* CreateLineEditKeys(TSaleSession& /*Session*/, TLinePopup& /*Popup*/) { return nullptr; }
};
