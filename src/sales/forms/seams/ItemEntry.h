#pragma once
// What the sales form's shell calls of item entry (the keypad modes, the ENTER key, prices,
// the scale and the hold-slot file; filled in by the ringing-items work). The defaults do
// nothing: no stock figures, no price types, ENTER sells nothing.

#include "platform/Currency.h"
#include "sales/model/keypad/CariLookup.h"
#include "sales/model/keypad/KeypadMode.h"
#include "sales/model/till/SayimFile.h"

#include <QString>

class KeypadPanel;
class KomutPanel;
class TFis;
class TSaleSession;

class IItemEntry {
public:
    virtual ~IItemEntry() = default;

    // `GetStokKalan`: the stock left today of a product (less what the receipt Fis holds of it), shown in the list's
    // status column while daily stock tracking (`chkDepoGiris`) is on.
    virtual double GetStokKalan(const TFis* /*Fis*/, int /*PluNo*/) { return 0; }
    // Whether daily stock tracking refuses one more of the product on the session's receipt: the
    // tracking on, a document that takes from the stock (never a return), and none left.
    bool StokBitti(TSaleSession& Session, int PluNo);
    // `SetBelgeFiyatTipId`: the price type of the receipt being rung up.
    virtual void SetBelgeFiyatTipId(TSaleSession& /*Session*/, int /*FiyatTipId*/) { }
    // The write accessor of a keypad mode (`SetIsKasaGiris`, `SetIsLockAllKeys` ...): enters
    // the mode with Value (a step, or 1) or leaves it with 0, with the mode's timer, keys,
    // prompt and clean-up. Mode reads the value the mode has now.
    virtual void SetMode(TSaleSession& /*Session*/, TKeypadMode /*Mode*/, int /*Value*/) { }
    virtual int Mode(TKeypadMode /*Mode*/) const { return 0; }
    // Keypad modes: table-bill mode, the payment-type menu, and the keypad's warning text.
    virtual void SetIsAdisyon(TSaleSession& /*Session*/, bool /*Value*/) { }
    virtual void SetIsKrediMenu(TSaleSession& /*Session*/, bool /*Value*/) { }
    virtual void SetWarningMessage(TSaleSession& /*Session*/, const QString& /*Text*/) { }
    // Priced-sale mode (`IsFiyatliSatis`): the next ENTER sells at this price.
    virtual void SetIsFiyatliSatis(TSaleSession& /*Session*/, bool /*Value*/, Currency /*Fiyat*/) { }
    // One keypad key (`KeypadValue`): 0 to 9 a digit, 10 the decimal point, 11 SİL (the last
    // character off), 12 X (the buffer becomes the quantity); any other value redraws the lines.
    virtual void KeypadValue(TSaleSession& /*Session*/, int /*Key*/) { }
    // The ENTER key: sells `Session.Barkod` with `Session.Miktar` (`btnEnterClick`).
    virtual void btnEnterClick(TSaleSession& /*Session*/) { }
    // ENTER as its key presses it, for the parts that sell through it (shortcuts, menus, the
    // cover charge): nothing happens while the key is switched off.
    virtual void PressEnter(TSaleSession& Session) { btnEnterClick(Session); }
    // The İPTAL key (`btnIptalClick`) and the arrow keys (`btnUpClick`, `btnDownClick`).
    virtual void btnIptalClick(TSaleSession& /*Session*/) { }
    virtual void btnUpClick(TSaleSession& /*Session*/) { }
    virtual void btnDownClick(TSaleSession& /*Session*/) { }
    // `BekleyenPorsiyon`: the portion chosen for the next line (0: none); SİL drops it.
    virtual void SetBekleyenPorsiyon(Currency /*Porsiyon*/) { }
    // `KrediMenuTutari`: the amount the payment-type menu shows, fixed as the menu opens.
    virtual void SetKrediMenuTutari(Currency /*Tutar*/) { }
    // The online order whose lines are being sold through ENTER, and the amount of the line
    // about to be sold (its unit price is that amount over the quantity); an empty id when the
    // loading ends.
    virtual void SetPlatformSiparisSatiri(const QString& /*SiparisID*/, Currency /*Tutar*/) { }
    // The scale: the weight (`SetTeraziMiktar`) and the tares `TeraziDara` and `UrunDara`,
    // which a new receipt sets to 0.
    virtual void SetTeraziMiktar(Currency /*Value*/) { }
    virtual void ClearDara() { }
    // The keypad and the command column with ENTER, handed over by the screen that made them.
    virtual void SetKeypad(KeypadPanel& /*Keypad*/, KomutPanel& /*Komut*/) { }
    // The scale's port (`MSCommTerazi`) has just been opened: its weights are read from now on.
    virtual void TeraziPortOpened(TSaleSession& /*Session*/) { }
    // What a new receipt forgets of the keypad: the customer key's busy flag, the entry
    // started by a shortcut or a recalled parked receipt, the shortcut whose definition menu
    // was opened, the cash in/out reason, the repeated caller-ID order, the keypad's pending
    // value, the amount fixed by the payment menu and the pending amount and price of the
    // amount-sale and price-sale modes.
    virtual void ClearPendingEntry(TSaleSession& /*Session*/) { }
    // `TfrmMain.SaveAski`: rewrites the current hold-slot file (AIsShare: also on the share).
    virtual void SaveAski(TSaleSession& /*Session*/, bool /*AIsShare*/) { }
    // `TfrmMain.SetCariBakiye`: refreshes the customer's remaining credit on the screen.
    virtual void SetCariBakiye(TSaleSession& /*Session*/) { }
    // The shortcut buttons: the tare of the product a shortcut sells next (`UrunDara`), the
    // "DARA" shortcut (the scale's net weight becomes `TeraziDara`, shown on `lblTerazi`) and a
    // portion shortcut's portion, which the next product sold takes and then forgets.
    virtual void SetUrunDara(Currency /*Value*/) { }
    virtual void DaraAl(TSaleSession& /*Session*/) { }
    virtual void SetPorsiyon(Currency /*Value*/) { }
    // `KasaGirisCikisAciklama`: the reason typed for the cash in or cash out being entered,
    // which the receipt store writes on the movement.
    virtual QString KasaGirisCikisAciklama() const { return QString(); }
    virtual void SetKasaGirisCikisAciklama(const QString& /*Aciklama*/) { }
    // `GetAdisyonKodu`: the code the next table bill gets.
    virtual QString GetAdisyonKodu() { return QString(); }
    // `GetIsMasaProgress`: whether a sale is under way that a call must not interrupt: no table
    // plan open, a receipt with lines or a customer, the keys not locked, no cashier's login awaited.
    virtual bool GetIsMasaProgress(const TSaleSession& /*Session*/) const { return false; }
    // `spCariAfterScroll`: the customer list stands on Cari; it becomes the receipt's customer
    // (with its price type and e-invoice registration) and the message lines show it.
    virtual void spCariAfterScroll(TSaleSession& /*Session*/, const TCariSecim& /*Cari*/) { }
    // A stock count resumed from its file: the list shows these counted lines in place of what
    // it showed, keeps them as the count's own, and scrolls to the last.
    virtual void ShowSayim(TSaleSession& /*Session*/, const std::vector<TSayimSatiri>& /*Satirlar*/) { }
    // The arrow keys made usable: a customer look-up by name found several to step through.
    virtual void EnableArrowKeys(TSaleSession& /*Session*/) { }
};
