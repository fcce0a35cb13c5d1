#include "tables/model/AdisyonBilgi.h"

#include "tables/model/AdisyonSatirListesi.h"

#include "sales/model/tablebill/AdisyonData.h"

#include "core/data/untDataModule.h"
#include "core/data/untDbHelpers.h"
#include "platform/TurkishLocale.h"
#include "platform/db/DbCall.h"

#include <cstdlib>

namespace {

constexpr int SatirGenisligi = 32;
constexpr int ServisEdildiDurumu = 3;

TSatisRow* BilgiSatisSatiri(const TAdisyonSatir& Satir)
{
    auto* line = new TSatisRow(Satir.Barkod, Satir.StokAdi, Satir.Birim, Satir.Miktar, Satir.Fiyat, Satir.Tutar,
                               Satir.KDV, Satir.PluNo, Satir.Departman, Satir.PlasiyerKodu, Satir.PlasiyerAdi,
                               TBarkodType(Satir.BarkodType));
    line->SetPorsiyon(Currency::fromDouble(Satir.Porsiyon));
    line->SetTutar(Satir.Tutar);
    line->SetIsIkram(Satir.IsIkram);
    line->SetIsIptal(Satir.IsIptal);
    line->SetID(Satir.ID);
    line->SetDurumu(Satir.Durum);
    line->SetSiparisZamani(Satir.CreateDate);
    // A line whose state never changed has been in it since it was ordered.
    line->SetDurumZamani(Satir.SonDurumZamani.isValid() ? Satir.SonDurumZamani : Satir.CreateDate);
    line->SetAciklama(Satir.Aciklama);
    line->SetCreateKasiyerAdi(Satir.CreateKasiyerAdi);
    const double netMiktar = line->NetMiktar().toDouble();
    for (const TAdisyonOzellik& o : Satir.Ozellikler)
        line->AddOzellik(new TOzellikRow(line, o.OzellikID, o.Aciklama, o.Fiyat, netMiktar * o.Fiyat, o.IsGenel));
    return line;
}

qint64 DakikaFarki(const QDateTime& From, const QDateTime& To) { return std::llabs(From.secsTo(To)) / 60; }

QString ZamanMetni(const QDateTime& Zaman, const QDateTime& Referans)
{
    return FormatTimeTr(Zaman.time()) + "(" + QString::number(DakikaFarki(Zaman, Referans)) + " dk)";
}

TAdisyonBilgiSatiri SatisSatiriOgesi(TSatisRow& Line, const QDateTime& Referans)
{
    const QString iptal = Line.IsIptal() ? QStringLiteral("-") : QString();
    const QString ad = Line.StokAdi().left(16).leftJustified(16);
    const QString miktar = iptal + MiktarMetni(Line.Miktar());
    const QString metin = Line.Porsiyon() == Currency(1) ? miktar + " X " + ad
                                                         : miktar + "(" + MiktarMetni(Line.Porsiyon()) + ")X" + ad;
    const Currency tutar = Line.Tutar() - Line.IndirimRow()->Tutar().abs();
    const QString tutarMetni = iptal + tutar.display(2);
    return {metin + tutarMetni.rightJustified(SatirGenisligi - int(metin.size())),
            {Line.DurumAciklama(), ZamanMetni(Line.SiparisZamani(), Referans), ZamanMetni(Line.DurumZamani(), Referans),
             QString::number(DakikaFarki(Line.SiparisZamani(), Line.DurumZamani())) + " dk", Line.CreateKasiyerAdi()},
            &Line,
            Line.Durumu() == ServisEdildiDurumu};
}

TAdisyonBilgiSatiri OzellikOgesi(TOzellikRow& Ozellik)
{
    return {QString(5, u' ') + Ozellik.Aciklama().left(15).leftJustified(15)
                + Ozellik.Tutar().display(2).rightJustified(12),
            {},
            &Ozellik,
            false};
}

// Whether the line is stored and not voided now: another till may have voided it since the
// window read the bill, and a voided item is never brought to the table.
bool HalaCanli(int DetayID)
{
    db::TQuery query(dmdPrj->connDB);
    query.setSQL(QStringLiteral("SELECT ISIPTAL FROM TBL_ADISYON_DETAY WHERE ID = @ID"));
    query.addParam(QStringLiteral("@ID"), DetayID);
    query.open();
    return !query.isEmpty() && !query.fields(0).asBoolean();
}

}  // namespace

std::vector<TAdisyonBilgiSatiri> AdisyonBilgiListesi(const TFis& Fis, const QDateTime& Referans)
{
    std::vector<TAdisyonBilgiSatiri> satirlar;
    for (TRow* row : Fis.Rows()) {
        auto* line = dynamic_cast<TSatisRow*>(row);
        if (!line)
            continue;
        satirlar.push_back(SatisSatiriOgesi(*line, Referans));
        if (line->IsIptal())
            continue;
        for (TOzellikRow* ozellik : line->Ozellikler())
            satirlar.push_back(OzellikOgesi(*ozellik));
    }
    return satirlar;
}

bool TiklaIsaret(const TRow* Row, bool Isaretli)
{
    const auto* line = dynamic_cast<const TSatisRow*>(Row);
    if (!line || line->IsIptal())
        return false;
    if (line->Durumu() > 2)
        return line->Durumu() == ServisEdildiDurumu;
    return !Isaretli;
}

std::optional<bool> BaslikIsaret(const TRow* Row, bool Tum)
{
    const auto* line = dynamic_cast<const TSatisRow*>(Row);
    if (!Row)
        return false;
    if (!line || line->IsIptal() || line->Durumu() > ServisEdildiDurumu)
        return std::nullopt;
    return line->Durumu() == ServisEdildiDurumu ? true : Tum;
}

TAdisyonBilgi::TAdisyonBilgi(const QString& AdisyonID)
    : fFis(std::make_unique<TFis>())
    , fReferans(GetServerDate())
{
    Load(AdisyonID);
}

void TAdisyonBilgi::Load(const QString& AdisyonID)
{
    const std::optional<TAdisyonBaslik> baslik = ReadAdisyonBaslik(AdisyonID);
    if (!baslik)
        return;
    fFis->SetBelgeTipi(9);
    fReferans = baslik->ServerZamani;
    for (const TAdisyonSatir& satir : ReadAdisyonSatirlari(AdisyonID)) {
        TSatisRow* line = BilgiSatisSatiri(satir);
        fFis->Rows().Add(line);
        auto* indirim
            = new TIndirimRow(line, QStringLiteral("04"), false, int(satir.IndYuzde.toDouble()), satir.IndTutar);
        line->SetIndirimRow(indirim);
        if (!satir.IndTutar.isZero())
            fFis->Rows().Add(indirim);
    }
}

QString TAdisyonBilgi::ServisEdildi(const std::vector<const TSatisRow*>& Lines)
{
    try {
        db::TTransaction tx(dmdPrj->connDB);
        for (const TSatisRow* line : Lines) {
            if (line->Durumu() >= ServisEdildiDurumu || !HalaCanli(line->ID()))
                continue;
            db::TDbCall(dmdPrj->connDB, "SP_ADISYON_DETAY_DURUM_INSERT;1")
                .set("@ADISYONDETAYID", line->ID())
                .set("@DURUM", ServisEdildiDurumu)
                .execute();
        }
        tx.commit();
    } catch (const db::EDatabaseError& e) {
        return QStringLiteral("HATA : ") + e.message();
    }
    return QString();
}
