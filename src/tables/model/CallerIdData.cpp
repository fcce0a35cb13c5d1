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
    // A row another till claimed first is gone when the list is read again, so each turn takes
    // a row or moves past one; a row listed again after a lost claim ends the poll rather than
    // spinning on it.
    std::optional<int> kaybedilen;
    for (;;) {
        db::TDbCall list(Connection, "SP_CALLER_ID_LIST");
        const db::TStoredProc& sp = list.set("@RECORDCOUNT", 1).open();
        if (sp.isEmpty())
            return std::nullopt;
        const int id = sp.fieldByName("ID").asInteger();
        if (kaybedilen == id)
            return std::nullopt;
        const QString numara = sp.fieldByName("TELEFONNUMARASI").asString();
        db::TDbCall claim(Connection, "SP_CALLER_ID_CLAIM");
        if (claim.set("@ID", id).firstValue().toInt() == 1)
            return numara;
        kaybedilen = id;
    }
}
