/*
 * Replays an earlier order into the sale on screen by driving the sales screen as the cashier
 * would. Each line item sets the session's quantity and barcode and presses ENTER, and its option
 * items tick their options only when that line was just added. An options panel with ticked
 * options is confirmed before the next line and at the end, and a panel left open is closed.
 * Table-plan replays raise the repeat flag around the run and copy each line's portion.
 */
#include "tables/forms/SiparisTekrari.h"

#include "sales/model/receipt/untFis.h"
#include "sales/model/session/SaleSession.h"

namespace {

// The options panel of the line entered last is confirmed when it offers options.
void OzellikleriOnayla(ISalesScreen& Screen)
{
    if (Screen.OzellikSayisi() > 0 && Screen.IsOzellikPanelVisible())
        Screen.PressKey(QStringLiteral("btnOzellikOk"));
}

// The newest sale line takes the old line's portion, its price and amount following it.
void PorsiyonuAl(TSaleSession& Session, const TSatisRow& Eski)
{
    const QList<TSatisRow*> satirlar = Session.Fis->SatisRows();
    // A line whose portion is 1 is left as entered.
    if (satirlar.isEmpty() || Eski.Porsiyon() == Currency(1))
        return;
    satirlar.last()->SetPorsiyon(Eski.Porsiyon());
    Session.Screen().RefreshList();
}

}  // namespace

void SiparisiTekrarla(TSaleSession& Session, const std::vector<TTekrarKalemi>& Kalemler, TTekrarTuru Tur)
{
    ISalesScreen& screen = Session.Screen();
    const bool masaPlani = Tur == TTekrarTuru::MasaPlani;
    if (masaPlani)
        screen.SetIsRepeatOrderCallerID(true);
    const TSatisRow* alinan = nullptr;  // the old line entered last
    bool sonOzellik = false;
    for (const TTekrarKalemi& kalem : Kalemler) {
        if (kalem.Ozellik) {
            if (alinan && kalem.Satir == alinan) {
                screen.OzellikSec(kalem.Ozellik->OzellikID());
                sonOzellik = true;
            }
            continue;
        }
        if (sonOzellik)
            OzellikleriOnayla(screen);
        sonOzellik = false;
        const int once = Session.Fis->SatisRows().size();
        Session.Miktar = kalem.Satir->Miktar();
        Session.Barkod = kalem.Satir->Barkod();
        screen.PressKey(QStringLiteral("btnEnter"));
        // A line counts as taken only when ENTER added a row, so options of a rejected line are
        // skipped.
        alinan = Session.Fis->SatisRows().size() > once ? kalem.Satir : nullptr;
        if (alinan && masaPlani)
            PorsiyonuAl(Session, *alinan);
    }
    if (sonOzellik)
        OzellikleriOnayla(screen);
    if (screen.IsOzellikPanelVisible())
        screen.PressKey(QStringLiteral("btnOzellikClose"));
    if (masaPlani)
        screen.SetIsRepeatOrderCallerID(false);
}
