/*
 * Four database look-ups, each one stored procedure run on dmdPrj->connDB through a TDbCall whose
 * parameters are set by name before open, plus the rule of which document types take from the
 * stock.
 */
#include "sales/model/keypad/ItemLookup.h"

#include "core/data/untDataModule.h"
#include "platform/db/DbCall.h"

std::optional<TStokRec> FindStok(const QString& barkod, int fiyatTipId)
{
    db::TDbCall call(dmdPrj->connDB, "SP_POS_STOK_MAIN_LIST;1");
    const db::TStoredProc& sp = call.set("@BARKOD", barkod).set("@FIYATTIPID", fiyatTipId).open();
    if (sp.isEmpty())
        return std::nullopt;
    // The braces fill TStokRec in declaration order, so this list must follow Fiyat, StokAdi,
    // Birim, KDV, PluNo, Departman.
    return TStokRec {sp.fieldByName("FIYAT").asCurrency(), sp.fieldByName("STOKADI").asString(),
                     sp.fieldByName("BIRIM").asString(),   sp.fieldByName("KDV").asCurrency(),
                     sp.fieldByName("PLUNO").asInteger(),  sp.fieldByName("DEPARTMAN").asInteger()};
}

double StokKalanMiktar(int pluNo, Currency kaydedilmemis)
{
    db::TDbCall call(dmdPrj->connDB, "SP_DEPO_GIRIS_KALAN_MIKTAR");
    const db::TStoredProc& sp = call.set("@PLUNO", pluNo).set("@KAYDEDILMEMISMIKTAR", kaydedilmemis.toDouble()).open();
    return sp.fieldByName("KALANMIKTAR").asFloat();
}

bool StoktanDuser(int belgeTipi) { return belgeTipi != 2; }

QString NextAdisyonKodu()
{
    db::TDbCall call(dmdPrj->connDB, "SP_ADISYON_FIS_COUNT;1");
    // Of the four calls, only this one sets a command timeout.
    call.setCommandTimeout(SalesFormCommandTimeout);
    return call.open().fieldByName("FISCOUNT").asString();
}
