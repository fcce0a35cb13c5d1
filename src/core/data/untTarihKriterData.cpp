#include "core/data/untTarihKriterData.h"

#include "core/data/untDataModule.h"

namespace {

std::optional<QDateTime> tarih(db::TQuery& Query)
{
    Query.open();
    if (Query.isEmpty())
        return std::nullopt;
    return Query.fieldByName("TARIH").asDateTime();
}

}  // namespace

std::vector<TZRaporu> ZRaporlari(int KasaNo)
{
    db::TQuery q(dmdPrj->connDB);
    q.setSQL("SELECT ID, FISNO, TARIH FROM TBL_POS_XZ_LOG WHERE TIP = 'Z' AND KASANO = @KASANO ORDER BY TARIH DESC");
    q.addParam("@KASANO", KasaNo);
    q.open();
    std::vector<TZRaporu> raporlar;
    for (; !q.eof(); q.next())
        raporlar.push_back(
            {q.fieldByName("ID").asString(), q.fieldByName("FISNO").asString(), q.fieldByName("TARIH").asString()});
    return raporlar;
}

std::optional<QDateTime> ZRaporuTarihi(const QString& ID)
{
    db::TQuery q(dmdPrj->connDB);
    q.setSQL("SELECT TARIH FROM TBL_POS_XZ_LOG WHERE ID = @ID");
    q.addParam("@ID", ID.toLongLong());
    return tarih(q);
}

std::optional<QDateTime> OncekiZRaporuTarihi(int KasaNo, const QDateTime& Once)
{
    db::TQuery q(dmdPrj->connDB);
    q.setSQL("SELECT TOP 1 TARIH FROM TBL_POS_XZ_LOG WHERE TIP = 'Z' AND KASANO = @KASANO AND TARIH < @TARIH "
             "ORDER BY TARIH DESC");
    q.addParam("@KASANO", KasaNo);
    q.addParam("@TARIH", Once);
    return tarih(q);
}
