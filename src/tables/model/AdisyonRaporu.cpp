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

void OdemeTipiniDegistir(const TAdisyonRaporSatiri& Satir, int KrediNo, const QString& KrediTipi)
{
    db::TDbCall call(dmdPrj->connDB, QStringLiteral("SP_ADISYON_ODEME_DEGISTIR;1"));
    if (YalnizFis(Satir))
        call.set("@FISID", Satir.FISID);
    else
        call.set("@ADISYONID", Satir.ID);
    call.set("@KREDINO", KrediNo).set("@KREDITIPI", KrediTipi).execute();
}
