/*
 * Works out the cover charge of a table bill. A line is a cover line when its barcode equals the
 * definition's stock code; an empty stock code matches nothing. The charge is computed only for
 * cover type 1, with the number of people taken from a cover line. KuverKontrol checks whether a
 * live cover line may leave its bill.
 */
#include "tables/model/KuverPayi.h"

#include "sales/model/tablebill/KuverHesabi.h"
#include "sales/model/till/TillData.h"
#include "sales/model/receipt/untFis.h"

#include "core/data/untIniSettings.h"

namespace {

bool CanliKuverVar(const TFis& Fis, const TKuverTanim& Tanim)
{
    const QList<TSatisRow*> lines = Fis.SatisRows();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const TSatisRow* line) { return !line->IsIptal() && IsKuverSatiri(*line, Tanim); });
}

int KisiSayisi(const TFis& Fis, const TKuverTanim& Tanim)
{
    int kisi = 1;
    for (const TSatisRow* line : Fis.SatisRows()) {
        if (IsKuverSatiri(*line, Tanim))
            kisi = line->Miktar() >= Currency(1) ? int(line->Miktar().raw() / Currency::Scale) : 1;
    }
    return kisi;
}

}  // namespace

bool IsKuverSatiri(const TSatisRow& Line, const TKuverTanim& Tanim)
{
    return !Tanim.StokKodu.isEmpty() && Line.Barkod() == Tanim.StokKodu;
}

Currency ReadHarcamaLimiti()
{
    Currency limit;
    return Currency::tryParse(ReadIniValue("SETTINGS", "HARCAMALIMITI").trimmed(), limit) ? limit : Currency();
}

bool KuverPayiHesapla(TFis& Fis, const std::optional<TKuverTanim>& Tanim, Currency HarcamaLimiti)
{
    if (!Tanim || Tanim->KuverTipi != 1)
        return false;
    return KuverHesapla(Fis, *Tanim, KisiSayisi(Fis, *Tanim), HarcamaLimiti);
}

bool KuverKontrol(const TFis& Kaynak, const TFis* Hedef, const std::optional<TKuverTanim>& Tanim)
{
    if (!Tanim)
        return true;
    // False only when the source has a live cover line and the target is missing or has none.
    return !(CanliKuverVar(Kaynak, *Tanim) && !(Hedef && CanliKuverVar(*Hedef, *Tanim)));
}
