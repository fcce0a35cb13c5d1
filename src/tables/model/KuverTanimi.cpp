#include "tables/model/KuverTanimi.h"

#include "core/data/untDataModule.h"
#include "platform/db/DbCall.h"

namespace {

int IdOf(const db::TField& Field) { return Field.isNull() ? 0 : Field.asInteger(); }

void SetId(db::TDbCall& Call, const char* Name, int Id)
{
    if (Id > 0)
        Call.set(QString::fromLatin1(Name), Id);
}

}  // namespace

std::optional<TKuverTanimKaydi> ReadKuverTanimKaydi()
{
    db::TDbCall call(dmdPrj->connDB, QStringLiteral("SP_ZENTORIA_KUVER_TANIM_LIST;1"));
    const db::TStoredProc& kuver = call.open();
    if (kuver.isEmpty())
        return std::nullopt;
    TKuverTanimKaydi tanim;
    tanim.KuverTipi = kuver.fieldByName("KUVERTIPI").asInteger();
    tanim.TutarOran = kuver.fieldByName("TUTARORAN").asCurrency();
    tanim.KuverStokId = IdOf(kuver.fieldByName("KUVERSTOKID"));
    tanim.StokAdi = kuver.fieldByName("STOKADI").asString();
    tanim.BahsisStokId = IdOf(kuver.fieldByName("BAHSISSTOKID"));
    tanim.BahsisStokAdi = kuver.fieldByName("BAHSISSTOKADI").asString();
    tanim.MasaBedeliStokId = IdOf(kuver.fieldByName("MASABEDELISTOKID"));
    tanim.MasaBedeliStokAdi = kuver.fieldByName("MASABEDELISTOKADI").asString();
    tanim.Servis = kuver.fieldByName("SERVIS").asBoolean();
    tanim.GrupTipi = kuver.fieldByName("GRUPTIPI").asInteger();
    tanim.GrupId = IdOf(kuver.fieldByName("GRUPID"));
    tanim.GrupAdi = kuver.fieldByName("GRUPADI").asString();
    tanim.UrunAdedi = kuver.fieldByName("URUNADEDI").asInteger();
    return tanim;
}

QString KuverTanimUyarisi(const TKuverTanimKaydi& Tanim)
{
    if (Tanim.Servis && Tanim.GrupId <= 0)
        return QStringLiteral("Lütfen Servis Grubunu Seçiniz");
    if (Tanim.Servis && Tanim.UrunAdedi <= 0)
        return QStringLiteral("Lütfen Ürün Adedini Seçiniz");
    if (Tanim.KuverTipi > 0 && Tanim.KuverStokId <= 0)
        return QStringLiteral("Lütfen Kuver Ürününü Seçiniz");
    if (Tanim.KuverTipi > 0 && Tanim.TutarOran <= Currency())
        return QStringLiteral("Lütfen Oran / Tutar Giriniz");
    return QString();
}

TKuverTanimKaydi KaydedilecekTanim(TKuverTanimKaydi Tanim)
{
    if (!Tanim.Servis) {
        Tanim.GrupId = 0;
        Tanim.GrupAdi.clear();
        Tanim.UrunAdedi = 0;
    }
    return Tanim;
}

void SaveKuverTanim(const TKuverTanimKaydi& Tanim)
{
    db::TDbCall call(dmdPrj->connDB, QStringLiteral("SP_ZENTORIA_KUVER_TANIM_INSERT_UPDATE;1"));
    call.set("@KUVERTIPI", Tanim.KuverTipi).set("@TUTARORAN", Tanim.TutarOran);
    SetId(call, "@KUVERSTOKID", Tanim.KuverStokId);
    SetId(call, "@BAHSISSTOKID", Tanim.BahsisStokId);
    SetId(call, "@MASABEDELISTOKID", Tanim.MasaBedeliStokId);
    call.set("@SERVIS", Tanim.Servis).set("@GRUPTIPI", Tanim.GrupTipi);
    SetId(call, "@GRUPID", Tanim.GrupId);
    call.set("@URUNADEDI", Tanim.UrunAdedi);
    call.execute();
}
