/*
 * Walks the stock group list once and keeps, in list order, each group whose PRINTERS entry under
 * its ID is neither blank nor the NoPrinter marker.
 */
#include "tables/model/MutfakGruplari.h"

#include "core/data/SettingsKeys.h"
#include "core/data/untDataModule.h"
#include "core/data/untIniSettings.h"
#include "platform/db/DbCall.h"

std::vector<TMutfakGrubu> ReadMutfakGruplari()
{
    std::vector<TMutfakGrubu> gruplar;
    db::TDbCall call(dmdPrj->connDB, "SP_STOK_GRUP_LIST;1");
    for (db::TStoredProc& g = call.open(); !g.eof(); g.next()) {
        const int id = g.fieldByName("ID").asInteger();
        // Whitespace around the entry is trimmed first, so an entry of blanks counts as no
        // printer.
        const QString yazici = ReadIniValue("PRINTERS", QString::number(id)).trimmed();
        if (!yazici.isEmpty() && yazici != QString::fromUtf8(NoPrinter))
            gruplar.push_back({id, g.fieldByName("GRUPADI").asString()});
    }
    return gruplar;
}
