#pragma once
// What a receipt asks of the till it is rung up on: the daily stock tracking of the settings
// panel with the stock left of a product, and the persons of the table bill on the screen.
// The sales form implements it for the receipt it rings up.

class IReceiptContext {
public:
    virtual ~IReceiptContext() = default;

    // The settings check box `chkDepoGiris` (daily stock tracking) is ticked.
    virtual bool IsDepoGiris() const = 0;
    // Stock left today for a product (`GetStokKalan`).
    virtual double GetStokKalan(int PluNo) = 0;
    // Persons of the table bill loaded on the sales screen; 0 when none is loaded.
    virtual int AdisyonKisiSayisi() const = 0;
};
