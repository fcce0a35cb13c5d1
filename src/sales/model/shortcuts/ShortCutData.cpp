/*
 * Runs stored procedures on dmdPrj->connDB for the sales screen's shortcut pages and buttons and
 * for a product lookup by barcode. Each function builds a TDbCall and sets only the parameters it
 * has. It then either executes the call or reads the returned rows by field name into plain
 * structs. ReadMenuPages creates the pages inside one transaction when the list comes back empty,
 * then reads them again.
 */
#include "sales/model/shortcuts/ShortCutData.h"

#include "core/data/untDataModule.h"
#include "platform/db/DbCall.h"

namespace {

std::vector<TMenuPage> ListMenuPages()
{
    db::TDbCall call(dmdPrj->connDB, "SP_ADISYON_MENU_LIST;1");
    db::TStoredProc& rows = call.open();
    std::vector<TMenuPage> pages;
    for (; !rows.eof(); rows.next()) {
        // The braces follow TMenuPage's field order: SiraNo, Menu, Visible.
        pages.push_back({rows.fieldByName("SIRANO").asInteger(), rows.fieldByName("MENU").asString(),
                         rows.fieldByName("VISIBLE").asBoolean()});
    }
    return pages;
}

}  // namespace

std::vector<TMenuPage> ReadMenuPages()
{
    std::vector<TMenuPage> pages = ListMenuPages();
    // Pages are created only when none are listed. Otherwise the stored pages are returned as they
    // are.
    if (!pages.empty())
        return pages;
    // The inserts for pages 1 to ShortCutPageTotal are committed together by commit() after the
    // loop.
    db::TTransaction transaction(dmdPrj->connDB);
    db::TDbCall call(dmdPrj->connDB, "SP_ADISYON_MENU_INSERT_UPDATE;1");
    for (int siraNo = 1; siraNo <= ShortCutPageTotal; ++siraNo) {
        // The single call object is reset before each page, so each execute carries only that
        // page's number and visibility.
        call.reset();
        call.set("@SIRANO", siraNo).set("@VISIBLE", true).execute();
    }
    transaction.commit();
    // Listing again returns the rows as stored, including the Menu values that the insert
    // procedure gave them.
    return ListMenuPages();
}

void WriteMenuPage(int SiraNo, const std::optional<QString>& Menu, std::optional<bool> Visible)
{
    db::TDbCall call(dmdPrj->connDB, "SP_ADISYON_MENU_INSERT_UPDATE;1");
    call.set("@SIRANO", SiraNo);
    // When Menu or Visible is not given, its parameter is left unset rather than sent empty.
    if (Menu)
        call.set("@MENU", *Menu);
    if (Visible)
        call.set("@VISIBLE", *Visible);
    call.execute();
}

std::vector<TShortCutRow> ReadShortCuts(int AdisyonDetayID, std::optional<int> MenuSiraNo)
{
    db::TDbCall call(dmdPrj->connDB, "SP_ADISYON_MENU_DETAY_LIST;1");
    call.set("@ADISYONDETAYID", AdisyonDetayID);
    // Without MenuSiraNo the page parameter is left unset, so the procedure gets only the group.
    if (MenuSiraNo)
        call.set("@MENUSIRANO", *MenuSiraNo);
    db::TStoredProc& rows = call.open();
    std::vector<TShortCutRow> buttons;
    for (; !rows.eof(); rows.next()) {
        // The braces follow TShortCutRow's field order, from ID through UrunFiyat.
        buttons.push_back({rows.fieldByName("ID").asInteger(), rows.fieldByName("MENUSIRANO").asInteger(),
                           rows.fieldByName("SIRANO").asInteger(), rows.fieldByName("BARKOD").asString(),
                           rows.fieldByName("STOKADI").asString(), rows.fieldByName("RESIM").asString(),
                           rows.fieldByName("TIP").asString(), rows.fieldByName("FIYAT").asCurrency(),
                           rows.fieldByName("DARAMIKTARI").asCurrency(), rows.fieldByName("URUNFIYAT").asCurrency()});
    }
    return buttons;
}

void WriteShortCut(const TShortCutPlace& Place, const QString& Barkod, const QString& StokAdi, const QString& Resim,
                   const QString& Tip, Currency Fiyat, Currency DaraMiktari)
{
    db::TDbCall call(dmdPrj->connDB, "SP_ADISYON_MENU_DETAY_INSERT_UPDATE;1");
    // An AdisyonDetayID of 0 or below leaves the group parameter unset, which is the case for a
    // page's own buttons.
    if (Place.AdisyonDetayID > 0)
        call.set("@ADISYONDETAYID", Place.AdisyonDetayID);
    call.set("@MENUSIRANO", Place.MenuSiraNo).set("@SIRANO", Place.SiraNo);
    call.set("@BARKOD", Barkod).set("@STOKADI", StokAdi).set("@RESIM", Resim).set("@TIP", Tip);
    call.set("@FIYAT", Fiyat).set("@DARAMIKTARI", DaraMiktari);
    call.execute();
}

void DeleteShortCut(int ID) { db::TDbCall(dmdPrj->connDB, "SP_ADISYON_MENU_DETAY_DELETE;1").set("@ID", ID).execute(); }

void SortShortCuts(int AdisyonDetayID, int MenuSiraNo)
{
    db::TDbCall call(dmdPrj->connDB, "SP_ADISYON_MENU_SIRALA");
    // The same rule applies as in WriteShortCut: a group ID of 0 or below is not sent.
    if (AdisyonDetayID > 0)
        call.set("@ADISYONDETAYID", AdisyonDetayID);
    call.set("@MENUSIRANO", MenuSiraNo).execute();
}

std::optional<TStokBilgi> ReadStokBilgi(const QString& Barkod, int FiyatTipID)
{
    db::TDbCall call(dmdPrj->connDB, "SP_POS_STOK_MAIN_LIST;1");
    call.set("@BARKOD", Barkod).set("@FIYATTIPID", FiyatTipID);
    const db::TStoredProc& stok = call.open();
    // An empty result gives no value. Otherwise the name and price are taken from the row the call
    // returned.
    if (stok.isEmpty())
        return std::nullopt;
    return TStokBilgi {stok.fieldByName("STOKADI").asString(), stok.fieldByName("FIYAT").asCurrency()};
}
