/*
 * Each function runs one stored procedure on the project's database connection and maps its
 * result: the cover definition, a till's branch, the current currency rates row by row, or the
 * deletion of a cashier's table locks.
 */
#include "sales/model/till/TillData.h"

#include "core/data/untDataModule.h"
#include "core/data/untTextHelpers.h"
#include "platform/TurkishLocale.h"
#include "platform/db/DbCall.h"

std::optional<TKuverTanim> ReadKuverTanim()
{
    db::TDbCall call(dmdPrj->connDB, "SP_ZENTORIA_KUVER_TANIM_LIST;1");
    const db::TStoredProc& kuver = call.open();
    // An empty result gives none; the fields are read from the row the procedure leaves current.
    if (kuver.isEmpty())
        return std::nullopt;
    return TKuverTanim {kuver.fieldByName("KUVERTIPI").asInteger(), kuver.fieldByName("TUTARORAN").asCurrency(),
                        kuver.fieldByName("STOKKODU").asString(), kuver.fieldByName("BAHSISSTOKKODU").asString(),
                        kuver.fieldByName("MASABEDELISTOKKODU").asString()};
}

std::optional<int> ReadKasaSubeID(const QString& KasaNo)
{
    db::TDbCall call(dmdPrj->connDB, "SP_KASA_MAIN_LIST;1");
    // The procedure takes the till code as three digits, so "7" is sent as "007".
    call.set("@KASAKODU", PadLeftZero(KasaNo, 3));
    const db::TStoredProc& kasa = call.open();
    // A till that is found but has a null SUBEID counts as having no branch, not as branch 0.
    if (kasa.isEmpty() || kasa.fieldByName("SUBEID").isNull())
        return std::nullopt;
    return kasa.fieldByName("SUBEID").asInteger();
}

std::vector<TDoviz> ReadGuncelKurlar()
{
    db::TDbCall call(dmdPrj->connDB, "SP_DOVIZ_GUNCEL_KUR_LIST;1");
    call.set("@ALISSATIS", QStringLiteral("S"));
    db::TStoredProc& kurlar = call.open();
    std::vector<TDoviz> rows;
    // Every row is read to the end of the result; a null LASTUPDATE gives an empty text in place
    // of a formatted time.
    for (; !kurlar.eof(); kurlar.next()) {
        const db::TField& lastUpdate = kurlar.fieldByName("LASTUPDATE");
        rows.emplace_back(kurlar.fieldByName("DOVIZID").asInteger(), kurlar.fieldByName("DOVIZKODU").asString(),
                          kurlar.fieldByName("DOVIZADI").asString(),
                          lastUpdate.isNull() ? QString() : FormatDateTimeTr(lastUpdate.asDateTime()),
                          kurlar.fieldByName("DOVIZKURU").asCurrency());
    }
    return rows;
}

void ReleaseKasiyerTables(const QString& KasiyerKodu)
{
    // The call is built, given its parameter and run in one expression, and no result is read.
    db::TDbCall(dmdPrj->connDB, "SP_ADISYON_ISLEM_DELETE;1").set("@KASIYERKODU", KasiyerKodu).execute();
}
