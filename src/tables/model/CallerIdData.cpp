#include "tables/model/CallerIdData.h"

#include "core/data/untDataModule.h"
#include "platform/db/DbCall.h"

std::optional<TArayanCari> FindArayanCari(const QString& Telefon)
{
    db::TDbCall call(dmdPrj->connDB, "SP_CARI_MAIN_PHONE_FIND");
    const db::TStoredProc& sp = call.set("@TELEFON", Telefon).open();
    if (sp.isEmpty())
        return std::nullopt;
    return TArayanCari {sp.fieldByName("CARIID").asString(), sp.fieldByName("CARIKODU").asString(),
                        sp.fieldByName("CARIADI").asString(), sp.fieldByName("BAKIYE").asCurrency()};
}

std::optional<QString> TakeBekleyenCagri(db::TDbConnection& Connection)
{
    // A row another till claimed first is handled when the list is read again: each turn
    // either takes a row or finds it gone.
    for (;;) {
        db::TDbCall list(Connection, "SP_CALLER_ID_LIST");
        const db::TStoredProc& sp = list.set("@RECORDCOUNT", 1).open();
        if (sp.isEmpty())
            return std::nullopt;
        const int id = sp.fieldByName("ID").asInteger();
        const QString numara = sp.fieldByName("TELEFONNUMARASI").asString();
        db::TDbCall claim(Connection, "SP_CALLER_ID_CLAIM");
        if (claim.set("@ID", id).firstValue().toInt() == 1)
            return numara;
    }
}
