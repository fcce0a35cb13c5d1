#include "tables/model/AdisyonRaporu.h"

#include "core/data/untDataModule.h"
#include "platform/TurkishLocale.h"
#include "platform/db/DbCall.h"

namespace {

constexpr int BelgeTipiFis = 0;
constexpr int BelgeTipi88 = 88;
constexpr QLatin1StringView IslemTipiTezgah("TEZGAH");

}  // namespace

void OpenAdisyonRaporu(db::TDbCall& Browse, const TAdisyonRaporKriteri& Kriter)
{
    Browse.reset();
    Browse.set("@ILKTARIH", Kriter.IlkTarih)
        .set("@SONTARIH", Kriter.SonTarih)
        .set("@ISLEMTIPI", Kriter.IslemTipi)
        .set("@ADISYONTIPI", Kriter.AdisyonTipi)
        .set("@ISPOSFISTARIH", Kriter.KapanisTarihi)
        .open();
}

QString AdisyonRaporBasligi(const TAdisyonRaporKriteri& Kriter)
{
    return QStringLiteral(" [ ") + FormatDateTr(Kriter.IlkTarih.date()) + QStringLiteral(" - ")
        + FormatDateTr(Kriter.SonTarih.date()) + QStringLiteral(" ]");
}

TAdisyonRaporSatiri AdisyonRaporSatiri(const db::TStoredProc& Browse)
{
    return {Browse.fieldByName("ID").asInteger(),        Browse.fieldByName("FISID").asInteger(),
            Browse.fieldByName("BELGETIPI").asInteger(), Browse.fieldByName("MASAADI").asString(),
            Browse.fieldByName("TUTAR").asCurrency(),    Browse.fieldByName("ISLEMTIPI").asString() == IslemTipiTezgah};
}

bool AcilabilirAdisyon(const TAdisyonRaporSatiri& Satir)
{
    return !Satir.Tezgah && Satir.FISID >= 1 && (Satir.BELGETIPI == BelgeTipiFis || Satir.BELGETIPI == BelgeTipi88)
        && Satir.ID >= 1;
}

bool OdemesiDegisebilir(const TAdisyonRaporSatiri& Satir) { return Satir.ID > 0 || Satir.FISID > 0; }

bool YalnizFis(const TAdisyonRaporSatiri& Satir) { return Satir.ID == Satir.FISID; }

QString AdisyonSorusu(const TAdisyonRaporSatiri& Satir, const QString& Soru)
{
    return Satir.MASAADI + u' ' + Satir.TUTAR.display(2) + QStringLiteral(" TL Tutarlı \r\n\r\n") + Soru;
}

void AdisyonuAc(const TAdisyonRaporSatiri& Satir)
{
    db::TDbCall(dmdPrj->connDB, QStringLiteral("SP_ADISYON_RELOAD;1")).set("@ADISYONID", Satir.ID).execute();
}

bool CarisizAcikOdeme(const TAdisyonRaporSatiri& Satir, int KrediNo)
{
    db::TQuery tip(dmdPrj->connDB);
    tip.setSQL(QStringLiteral("SELECT COUNT(*) FROM TBL_POS_KREDI WITH (NOLOCK) WHERE KREDINO = @KREDINO AND TIP = 3"));
    tip.addParam(QStringLiteral("@KREDINO"), KrediNo);
    tip.open();
    if (tip.isEmpty() || tip.fields(0).value().toInt() == 0)
        return false;
    db::TQuery cari(dmdPrj->connDB);
    if (YalnizFis(Satir)) {
        cari.setSQL(QStringLiteral("SELECT ISNULL(CARIKODU, '') FROM TBL_POS_FIS_MAIN WITH (NOLOCK) WHERE ID = @ID"));
        cari.addParam(QStringLiteral("@ID"), Satir.FISID);
    } else {
        cari.setSQL(QStringLiteral("SELECT ISNULL(CASE WHEN F.ID IS NULL THEN A.CARIKODU ELSE F.CARIKODU END, '') "
                                   "FROM TBL_ADISYON_MAIN A WITH (NOLOCK) LEFT JOIN TBL_POS_FIS_MAIN F WITH (NOLOCK) "
                                   "ON F.ID = A.FISID WHERE A.ID = @ID"));
        cari.addParam(QStringLiteral("@ID"), Satir.ID);
    }
    cari.open();
    return !cari.isEmpty() && cari.fields(0).value().toString().trimmed().isEmpty();
}

void OdemeTipiniDegistir(const TAdisyonRaporSatiri& Satir, int KrediNo, const QString& KrediTipi)
{
    db::TDbCall call(dmdPrj->connDB, QStringLiteral("SP_ADISYON_ODEME_DEGISTIR;1"));
    if (YalnizFis(Satir))
        call.set("@FISID", Satir.FISID);
    else
        call.set("@ADISYONID", Satir.ID);
    call.set("@KREDINO", KrediNo).set("@KREDITIPI", KrediTipi).execute();
}
