#include "sales/model/keypad/CariLookup.h"

#include "core/data/untDataModule.h"
#include "platform/db/DbCall.h"

std::optional<TCariEFaturaRec> FindCariEFatura(const QString& VergiNo)
{
    db::TDbCall call(dmdPrj->connDB, "SP_CARI_EFATURA_STATUS_BROWSE;1");
    const db::TStoredProc& sp = call.set("@IDENTIFIER", VergiNo).open();
    if (sp.isEmpty())
        return std::nullopt;
    return TCariEFaturaRec {sp.fieldByName("ALIAS").asString(), sp.fieldByName("TYPE").asString(),
                            sp.fieldByName("TITLE").asString()};
}

std::optional<TCariBakiyeRec> FindCariBakiye(const QString& CariKodu)
{
    db::TQuery q(dmdPrj->connDB);
    q.setSQL(QStringLiteral("SELECT BAKIYE, KREDILIMITI FROM TBL_CARI_MAIN WHERE CARIKODU = @CARIKODU"));
    q.addParam(QStringLiteral("@CARIKODU"), CariKodu);
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    return TCariBakiyeRec {q.fieldByName("BAKIYE").asCurrency(), q.fieldByName("KREDILIMITI").asCurrency()};
}
