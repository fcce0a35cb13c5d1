#include "sales/model/TillData.h"

#include "core/data/untDataModule.h"
#include "core/system/untTextHelpers.h"
#include "platform/db/DbCall.h"

std::optional<TKuverTanim> ReadKuverTanim()
{
    db::TDbCall call(dmdPrj->connDB, "SP_ZENTORIA_KUVER_TANIM_LIST;1");
    const db::TStoredProc& kuver = call.open();
    if (kuver.isEmpty())
        return std::nullopt;
    return TKuverTanim {kuver.fieldByName("KUVERTIPI").asInteger(), kuver.fieldByName("TUTARORAN").asCurrency(),
                        kuver.fieldByName("STOKKODU").asString()};
}

std::optional<int> ReadKasaSubeID(const QString& KasaNo)
{
    db::TDbCall call(dmdPrj->connDB, "SP_KASA_MAIN_LIST;1");
    call.set("@KASAKODU", PadLeftZero(KasaNo, 3));
    const db::TStoredProc& kasa = call.open();
    if (kasa.isEmpty() || kasa.fieldByName("SUBEID").isNull())
        return std::nullopt;
    return kasa.fieldByName("SUBEID").asInteger();
}

void ReleaseKasiyerTables(const QString& KasiyerKodu)
{
    db::TDbCall(dmdPrj->connDB, "SP_ADISYON_ISLEM_DELETE;1").set("@KASIYERKODU", KasiyerKodu).execute();
}
