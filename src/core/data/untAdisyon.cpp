#include "core/data/untAdisyon.h"

#include "core/data/untIniSettings.h"
#include "platform/TimeService.h"

#include <algorithm>
#include <cstdlib>

TAdisyon::TAdisyon(const TMasa& AMasa, const QString& AAdisyonID, const QString& AAdisyonKodu,
                   const QString& AAdisyonCariID, const QString& AAdisyonCariKodu, const QString& AAdisyonCariAdi,
                   const QString& AAdisyonAdresID, const QString& AAdisyonAciklama, const QString& AAdisyonRumuz,
                   double AAdisyonTutari, int AKisiSayisi, const QDateTime& ASonDurumTarihi,
                   const QDateTime& ACreateDate, int ASonDurum, bool AIsHesapPrint, Currency AHarcamaLimiti)
    : fAdisyonID(AAdisyonID)
    , fAdisyonKodu(AAdisyonKodu)
    , fAdisyonCariAdi(AAdisyonCariAdi)
    , fAdisyonTutari(AAdisyonTutari)
    , fCreateDate(ACreateDate)
    , fSonDurumTarihi(ASonDurumTarihi)
    , fKisiSayisi(AKisiSayisi)
    , fHarcamaLimiti(AHarcamaLimiti)
    , fMasa(std::make_unique<TMasa>(AMasa))
    , fSonDurum(ASonDurum)
    , fAdisyonCariID(AAdisyonCariID)
    , fAdisyonAdresID(AAdisyonAdresID)
    , fAdisyonCariKodu(AAdisyonCariKodu)
    , fAciklama(AAdisyonAciklama)
    , fIsHesapPrint(AIsHesapPrint)
    , fRumuz(AAdisyonRumuz)
{
}

void TAdisyon::Assign(const TAdisyon& Source)
{
    fAdisyonID = Source.fAdisyonID;
    fAdisyonKodu = Source.fAdisyonKodu;
    fAdisyonAdresID = Source.fAdisyonAdresID;
    fAdisyonCariID = Source.fAdisyonCariID;
    fAdisyonCariKodu = Source.fAdisyonCariKodu;
    fAdisyonCariAdi = Source.fAdisyonCariAdi;
    fAdisyonTutari = Source.fAdisyonTutari;
    fAciklama = Source.fAciklama;
    fRumuz = Source.fRumuz;
    fKisiSayisi = Source.fKisiSayisi;
    fSonDurumTarihi = Source.fSonDurumTarihi;
    fSonDurum = Source.fSonDurum;
    fCreateDate = Source.fCreateDate;
    fOtoHesap = Source.fOtoHesap;
    fMasa = std::make_unique<TMasa>(*Source.fMasa);
}

TAdisyon& TAdisyonList::Add(std::unique_ptr<TAdisyon> Adisyon)
{
    fItems.push_back(std::move(Adisyon));
    return *fItems.back();
}

TAdisyon* TAdisyonList::FindAdisyon(const QString& AdisyonID) const
{
    const auto it
        = std::find_if(fItems.begin(), fItems.end(), [&](const auto& item) { return item->AdisyonID() == AdisyonID; });
    return it == fItems.end() ? nullptr : it->get();
}

QDateTime TAdisyonList::SonDurumTarihi() const
{
    QDateTime latest = Now().addDays(-365);
    for (const auto& item : fItems)
        latest = std::max(latest, item->SonDurumTarihi());
    return latest;
}

int TAdisyonList::ToplamKisi() const
{
    int total = 0;
    for (const auto& item : fItems)
        total += item->KisiSayisi();
    return total;
}

double TAdisyonList::ToplamTutar() const
{
    double total = 0;
    for (const auto& item : fItems)
        total += item->AdisyonTutari();
    return total;
}

bool TAdisyonList::IsHesapPrint() const
{
    return std::any_of(fItems.begin(), fItems.end(), [](const auto& item) { return item->IsHesapPrint(); });
}

bool TAdisyonList::IsMesgul(const QDateTime& ServerZamani) const
{
    // A table without bills is never late: the settings file is not read for it.
    if (fItems.empty())
        return false;
    bool ok = false;
    const int limit = ReadIniValue("SETTINGS", "MASAUYARISURESI").trimmed().toInt(&ok);
    if (!ok || limit < 1)
        return false;
    return std::any_of(fItems.begin(), fItems.end(), [&](const auto& item) {
        const qint64 minutes = std::abs(item->SonDurumTarihi().secsTo(ServerZamani)) / 60;
        return minutes >= limit;
    });
}
