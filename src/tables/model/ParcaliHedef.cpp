#include "tables/model/ParcaliHedef.h"

#include "core/data/untAdisyon.h"
#include "platform/db/Database.h"

QString AltAdisyonKodu(const QString& BelgeKodu, int Sayi) { return BelgeKodu + u'-' + QChar(64 + Sayi); }

// Compared as a prefix rather than with LIKE, so a code holding "%" or "_" counts only the
// bills that really begin like it.
int AltAdisyonSayisi(db::TDbConnection& Connection, const QString& BelgeKodu)
{
    db::TQuery query(Connection);
    query.setSQL(
        QStringLiteral("SELECT COUNT(*) FROM TBL_ADISYON_MAIN WHERE SUBSTR(BELGEKODU, 1, LENGTH(@ONEK)) = @ONEK"));
    query.addParam(QStringLiteral("@ONEK"), BelgeKodu.left(14));
    query.open();
    return query.isEmpty() ? 0 : query.fields(0).value().toInt();
}

std::unique_ptr<TAdisyon> ParcaliHedefAdisyon(const TAdisyon& Kaynak, const QString& AdisyonKodu,
                                              const QDateTime& ServerZamani)
{
    return std::make_unique<TAdisyon>(Kaynak.Masa(), QString(), AdisyonKodu, Kaynak.AdisyonCariID(),
                                      Kaynak.AdisyonCariKodu(), Kaynak.AdisyonCariAdi(), Kaynak.AdisyonAdresID(),
                                      Kaynak.Aciklama(), Kaynak.Rumuz(), 0.0, Kaynak.KisiSayisi(), ServerZamani,
                                      Kaynak.CreateDate(), 0, Kaynak.IsHesapPrint(), Kaynak.HarcamaLimiti());
}
