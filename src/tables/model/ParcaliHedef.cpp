#include "tables/model/ParcaliHedef.h"

#include "core/data/untAdisyon.h"
#include "platform/db/Database.h"

QString AltAdisyonKodu(const QString& BelgeKodu, int Sayi) { return BelgeKodu + u'-' + QChar(64 + Sayi); }

// The bill itself and its own sub-bills ("<code>-X") only, with the code bound: a bill whose
// code merely begins like it ("31700" for "3170") takes no letter, and "%" or "_" in a code
// are plain characters.
int AltAdisyonSayisi(db::TDbConnection& Connection, const QString& BelgeKodu)
{
    db::TQuery query(Connection);
    query.setSQL(QStringLiteral("SELECT COUNT(*) FROM TBL_ADISYON_MAIN WHERE BELGEKODU = @KOD "
                                "OR (LEN(BELGEKODU) = LEN(@KOD) + 2 AND LEFT(BELGEKODU, LEN(@KOD)) = @KOD "
                                "AND SUBSTRING(BELGEKODU, LEN(@KOD) + 1, 1) = '-')"));
    query.addParam(QStringLiteral("@KOD"), BelgeKodu);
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
