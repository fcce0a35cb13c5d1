#include "tables/model/AdisyonIslemleri.h"

#include "sales/model/tablebill/AdisyonData.h"

#include "core/data/untDataModule.h"
#include "platform/db/DbCall.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <set>

namespace {

// The table of a bill that is still open; none when the bill is unknown, voided or closed.
std::optional<int> AcikAdisyonMasasi(int AdisyonID)
{
    db::TDbCall call(dmdPrj->connDB, "SP_ADISYON_MAIN_LIST;1");
    const db::TStoredProc& m = call.set("@ID", AdisyonID).set("@ISIPTAL", false).open();
    if (m.isEmpty() || !m.fieldByName("FISID").isNull())
        return std::nullopt;
    return m.fieldByName("MASAID").asInteger();
}

// The lock message of the first of the tables another cashier holds.
std::optional<QString> KilitliMasa(const std::set<int>& Masalar, const QString& KasiyerKodu)
{
    for (const int masaID : Masalar) {
        if (const auto islem = AdisyonIslemBul(masaID, KasiyerKodu))
            return AdisyonIslemMesaji(*islem);
    }
    return std::nullopt;
}

TAdisyonIslemSonucu Red(const QString& Mesaj) { return {false, Mesaj, 0}; }

// The tables of the bills, every bill still open; none when one is not.
std::optional<std::set<int>> AcikAdisyonMasalari(const std::vector<int>& Adisyonlar)
{
    std::set<int> masalar;
    for (const int id : Adisyonlar) {
        const std::optional<int> masa = AcikAdisyonMasasi(id);
        if (!masa)
            return std::nullopt;
        masalar.insert(*masa);
    }
    return masalar;
}

// The merge in one transaction: every bill open and every table free of other cashiers, then
// the procedure, which refuses (0) what it cannot merge.
TAdisyonIslemSonucu Birlestir(const std::vector<int>& Adisyonlar, const QString& KasiyerKodu,
                              const std::function<void(db::TDbCall&)>& Parametreler)
{
    db::TTransaction tx(dmdPrj->connDB);
    const std::optional<std::set<int>> masalar = AcikAdisyonMasalari(Adisyonlar);
    if (!masalar)
        return Red(AdisyonAcikDegilMesaji());
    if (const auto kilit = KilitliMasa(*masalar, KasiyerKodu))
        return Red(*kilit);
    db::TDbCall call(dmdPrj->connDB, "SP_ADISYON_BIRLESTIRME;1");
    Parametreler(call);
    call.execute();
    const int id = call.returnValue().toInt();
    if (id <= 0)
        return Red(AdisyonAcikDegilMesaji());
    tx.commit();
    return {true, QString(), id};
}

}  // namespace

QString AdisyonAcikDegilMesaji() { return QStringLiteral("Seçilen Adisyon Kapatılmış veya İptal Edilmiş.!"); }

TAdisyonIslemSonucu AdisyonIptalEt(int AdisyonID, const QString& IptalAciklama, const QString& KasiyerKodu)
{
    db::TTransaction tx(dmdPrj->connDB);
    const std::optional<int> masa = AcikAdisyonMasasi(AdisyonID);
    if (!masa)
        return Red(AdisyonAcikDegilMesaji());
    if (const auto kilit = KilitliMasa({*masa}, KasiyerKodu))
        return Red(*kilit);
    if (AdisyonOdemeToplami(QString::number(AdisyonID)) != Currency())
        return Red(QStringLiteral("Parçalı Tahsilat Yapılan Adisyon İptal Edilemez.!"));
    db::TDbCall(dmdPrj->connDB, "SP_ADISYON_MAIN_DELETE;1")
        .set("@ID", AdisyonID)
        .set("@IPTALACIKLAMA", IptalAciklama)
        .execute();
    tx.commit();
    return {true, QString(), AdisyonID};
}

TAdisyonIslemSonucu AdisyonlariBirlestir(const QString& AdisyonIds, const QString& KasiyerKodu)
{
    std::vector<int> ids;
    for (const QString& parca : AdisyonIds.split(u',', Qt::SkipEmptyParts)) {
        bool sayi = false;
        const int id = parca.trimmed().toInt(&sayi);
        if (!sayi)
            return Red(AdisyonAcikDegilMesaji());
        ids.push_back(id);
    }
    return Birlestir(ids, KasiyerKodu, [&](db::TDbCall& Call) { Call.set("@ADISYONIDS", AdisyonIds); });
}

TAdisyonIslemSonucu AdisyonBirlestir(int KaynakAdisyonID, int HedefAdisyonID, const QString& KasiyerKodu)
{
    return Birlestir({KaynakAdisyonID, HedefAdisyonID}, KasiyerKodu, [&](db::TDbCall& Call) {
        Call.set("@KAYNAKADISYONID", KaynakAdisyonID).set("@HEDEFADISYONID", HedefAdisyonID);
    });
}

TAdisyonIslemSonucu AdisyonTasi(int AdisyonID, const TMasa& Hedef, const QString& KasiyerKodu)
{
    db::TTransaction tx(dmdPrj->connDB);
    const std::optional<int> kaynak = AcikAdisyonMasasi(AdisyonID);
    if (!kaynak)
        return Red(AdisyonAcikDegilMesaji());
    if (const auto kilit = KilitliMasa({*kaynak, Hedef.ID()}, KasiyerKodu))
        return Red(*kilit);
    db::TDbCall(dmdPrj->connDB, "SP_ADISYON_MAIN_INSERT_UPDATE;1")
        .set("@ID", AdisyonID)
        .set("@MASAID", Hedef.ID())
        .set("@MASANO", Hedef.MasaNo())
        .set("@MASAADI", Hedef.MasaAdi())
        .set("@APPNAME", QStringLiteral("EXE"))
        .execute();
    tx.commit();
    return {true, QString(), AdisyonID};
}
