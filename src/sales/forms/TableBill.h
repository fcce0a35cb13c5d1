#pragma once
// The table bill on the sales screen (filled in by the table-bill work): loading a bill's
// lines into the receipt and locking its table. The default loads nothing.

class TAdisyon;
class TfrmMain;

class ITableBill {
public:
    virtual ~ITableBill() = default;

    // `TfrmMain.SetAdisyon`: the form has taken the bill (nullptr: none) as `fAdisyon`; this
    // loads its lines into the receipt and locks its table for the cashier.
    virtual void SetAdisyon(TfrmMain& /*Form*/, TAdisyon* /*Adisyon*/) { }
};
