#pragma once
// What the sales form's list calls of the line edits (options, voids, complimentary lines,
// discounts and the cover charge of a table bill; filled in by the line-edits work). The
// defaults do nothing.

class TfrmMain;
class TSatisRow;

class ILineEdits {
public:
    virtual ~ILineEdits() = default;

    // `TfrmMain.ShowOzellik` asked without showing anything: whether the line's product has
    // options (the pop-up's `btnOzellikler` is enabled accordingly).
    virtual bool HasOzellik(TfrmMain& /*Form*/, TSatisRow& /*Line*/) { return false; }
    // `TfrmMain.KuverHesapla`: recomputes the cover charge of the loaded table bill before
    // the list is rebuilt.
    virtual void KuverHesapla(TfrmMain& /*Form*/) { }
    // What a new receipt forgets of the line edits: the rounding target and the pending
    // complimentary and void quantities.
    virtual void ClearPendingEdits(TfrmMain& /*Form*/) { }
};
