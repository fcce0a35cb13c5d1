/*
 * Reads one document's header by id through a stored procedure: its id, type, e-archive flag and
 * total, or nothing when no row comes back.
 */
#include "sales/model/parked/FisListHeader.h"

#include "core/data/untDataModule.h"
#include "platform/db/DbCall.h"

std::optional<TFisListHeader> FindFisListHeader(int FisID)
{
    db::TDbCall call(dmdPrj->connDB, QStringLiteral("SP_POS_FIS_MAIN_BROWSE;1"));
    const db::TStoredProc& sp = call.set("@ID", FisID).open();
    if (sp.isEmpty())
        return std::nullopt;
    return TFisListHeader {sp.fieldByName("ID").asInteger(), sp.fieldByName("TIP").asInteger(),
                           sp.fieldByName("ISEARSIV").asBoolean(), sp.fieldByName("TUTAR").asCurrency()};
}
