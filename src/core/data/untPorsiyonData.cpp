#include "core/data/untPorsiyonData.h"

#include "core/data/untDataModule.h"
#include "platform/db/DbCall.h"

std::vector<TStokPorsiyonu> StokPorsiyonlari(const QString& Barkod)
{
    db::TDbCall call(dmdPrj->connDB, "SP_STOK_PORSIYON_LIST;1");
    db::TStoredProc& sp = call.set("@BARKOD", Barkod).open();
    std::vector<TStokPorsiyonu> porsiyonlar;
    for (; !sp.eof(); sp.next())
        porsiyonlar.push_back({sp.fieldByName("MIKTAR").asCurrency(), sp.fieldByName("FIYAT").asCurrency()});
    return porsiyonlar;
}
