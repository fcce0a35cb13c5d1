/*
 * Runs single lookups and one delete on the data module's shared connection. Customer rows are
 * read by code or by tax number, and the bill's part payments are deleted through a stored
 * procedure. Empty results turn into defaults or nothing. Database errors are not caught here.
 */
#include "sales/model/payment/PaymentData.h"

#include "core/data/untDataModule.h"
#include "platform/db/DbCall.h"

TCariKredi ReadCariKredi(const QString& CariKodu)
{
    db::TQuery qry(dmdPrj->connDB);
    qry.setSQL("SELECT BAKIYE, KREDILIMITI FROM TBL_CARI_MAIN WITH (NOLOCK) WHERE CARIKODU = :CARIKODU");
    qry.addParam("CARIKODU", QVariant(CariKodu));
    qry.open();
    // No row gives the default record: balance 0 and limit 0, which the credit check treats as no
    // limit.
    if (qry.isEmpty())
        return {};
    return {qry.fieldByName("BAKIYE").asCurrency(), qry.fieldByName("KREDILIMITI").asCurrency()};
}

std::optional<bool> ReadCariVeresiye(const QString& CariKodu)
{
    db::TDbCall call(dmdPrj->connDB, "SP_CARI_MAIN_LIST;1");
    // Only active customers are searched (@AKTIF true), so an inactive customer reads as not
    // found.
    db::TStoredProc& rows = call.set("@CARIKODU", CariKodu).set("@AKTIF", true).open();
    if (rows.isEmpty())
        return std::nullopt;
    return rows.fieldByName("ISVERESIYE").asBoolean();
}

QString ReadCariVergiDairesi(const QString& VKN)
{
    db::TQuery qry(dmdPrj->connDB);
    qry.setSQL("SELECT VERGIDAIRESI FROM TBL_CARI_MAIN WHERE VERGINO = :VERGINO");
    qry.addParam("VERGINO", QVariant(VKN));
    qry.open();
    // Several rows with the same tax number yield the first row's office, trimmed.
    return qry.isEmpty() ? QString() : qry.fieldByName("VERGIDAIRESI").asString().trimmed();
}

void DeleteAdisyonOdeme(int AdisyonID)
{
    // Uses the sales form's command timeout, since this runs while the payment is being finished.
    db::TDbCall(dmdPrj->connDB, "SP_ADISYON_ODEME_DELETE;1")
        .setCommandTimeout(SalesFormCommandTimeout)
        .set("@ADISYONID", AdisyonID)
        .execute();
}
