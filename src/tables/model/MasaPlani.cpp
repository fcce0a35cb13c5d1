#include "tables/model/MasaPlani.h"

#include "core/data/untDbHelpers.h"
#include "core/data/untIniSettings.h"
#include "platform/TimeService.h"

namespace {

// A table's place as this till keeps it: the [MASA] key as a number, else the stored value.
int YerelDeger(int MasaID, const char* Anahtar, int Varsayilan)
{
    bool ok = false;
    const int value
        = ReadIniValue("MASA", QStringLiteral("%1_%2").arg(MasaID).arg(QLatin1String(Anahtar))).trimmed().toInt(&ok);
    return ok ? value : Varsayilan;
}

}  // namespace

TMasaPlani::TMasaPlani(db::TDbConnection& Connection, const TMasaPlanAyarlari& Ayarlar, int FirstPageIndex)
    : fData(Connection)
    , fAyarlar(Ayarlar)
    , fFirstPageIndex(FirstPageIndex)
{
}

int TMasaPlani::IlkSayfa(int SayfaSayisi, int DefaultBolum, int AktifBolum)
{
    const int istenen = DefaultBolum >= 0 ? DefaultBolum : AktifBolum;
    return istenen >= 0 && istenen <= SayfaSayisi - 1 ? istenen : 0;
}

void TMasaPlani::CreateBolumler()
{
    if (fAyarlar.ManuelAdisyon && fData.ReadBolumler(ManuelBolumAdi).empty())
        fData.BolumEkle(ManuelBolumAdi);
    fBolumler.clear();
    fMasalar.clear();
    int page = fFirstPageIndex;
    for (const TBolum& bolum : fData.ReadBolumler()) {
        TBolumSayfasi sayfa {bolum, page++, bolum.BolumAdi == ManuelBolumAdi, {}};
        fBolumler.push_back(sayfa);
    }
    for (TBolumSayfasi& sayfa : fBolumler)
        CreateMasalar(sayfa);
}

TMasa TMasaPlani::Geometri(TMasa Masa, bool Yerel, int PageIndex) const
{
    Masa.SetPageIndex(PageIndex);
    if (Yerel) {
        Masa.SetTop(YerelDeger(Masa.ID(), "TOP", Masa.Top()));
        Masa.SetLeft(YerelDeger(Masa.ID(), "LEFT", Masa.Left()));
        Masa.SetWidth(YerelDeger(Masa.ID(), "WIDTH", Masa.Width()));
        Masa.SetHeight(YerelDeger(Masa.ID(), "HEIGHT", Masa.Height()));
    }
    return Masa;
}

void TMasaPlani::CreateMasalar(TBolumSayfasi& Bolum)
{
    for (const QString& name : Bolum.Masalar)
        fMasalar.erase(name);
    Bolum.Masalar.clear();
    const QDateTime serverZamani = GetServerDate();
    const QDateTime simdi = Now();
    const bool yerel = ReadIniValue("BOLUM", QString::number(Bolum.Bolum.ID)).trimmed() == QLatin1String("1");
    for (const TMasa& masa : fData.ReadMasalar(Bolum.Bolum.ID)) {
        auto durum = std::make_unique<TMasaDurumu>();
        durum->Masa = Geometri(masa, yerel, Bolum.PageIndex);
        Draw(*durum, {-1, serverZamani, {}, false, {}}, simdi);
        Bolum.Masalar.push_back(masa.ButtonName());
        fMasalar[masa.ButtonName()] = std::move(durum);
    }
}

TBolumSayfasi* TMasaPlani::ManuelBolum()
{
    for (TBolumSayfasi& sayfa : fBolumler) {
        if (sayfa.Gizli)
            return &sayfa;
    }
    return nullptr;
}

TMasaDurumu* TMasaPlani::Masa(const QString& ButtonName)
{
    const auto it = fMasalar.find(ButtonName);
    return it == fMasalar.end() ? nullptr : it->second.get();
}

void TMasaPlani::Draw(TMasaDurumu& Durum, const TMasaCizimIstegi& Istek, const QDateTime& Simdi)
{
    Durum.Cizim = DrawMasa(Durum.Masa, Durum.Adisyonlar, Istek, fAyarlar.MasaTutar, Simdi);
}

// A table is drawn once per bill as its list grows: it shows the guests and amount of all its
// bills and the state, cashier and note of the last one.
void TMasaPlani::AddAdisyon(TMasaDurumu& Durum, const TAcikAdisyon& Satir, const QDateTime& Simdi)
{
    Durum.Adisyonlar.Add(std::make_unique<TAdisyon>(
        Durum.Masa, QString::number(Satir.ID), Satir.BelgeKodu, Satir.CariID, Satir.CariKodu, Satir.CariAdi,
        Satir.AdresID, Satir.Aciklama, Satir.Rumuz, Satir.Tutar, Satir.KisiSayisi, Satir.SonDurumTarihi, Satir.Tarih,
        Satir.Durum, Satir.IsHesapPrint, Satir.HarcamaLimiti));
    Draw(Durum, {Satir.Durum, Satir.ServerZamani, Satir.KasiyerAdi, Satir.Tarih.isValid(), Satir.Aciklama}, Simdi);
}

void TMasaPlani::RefreshMasalar()
{
    const std::vector<TRezervasyonKontrol> rezervasyonlar = fData.ReadRezervasyonlar();
    const QDateTime serverZamani = GetServerDate();
    const QDateTime simdi = Now();
    for (auto& [name, durum] : fMasalar) {
        durum->Adisyonlar.Clear();
        durum->Masa.SetIsRezervasyon(false);
        const int masaId = durum->Masa.ID();
        const auto rezervasyon = std::find_if(rezervasyonlar.begin(), rezervasyonlar.end(),
                                              [masaId](const auto& r) { return r.MasaID == masaId; });
        if (rezervasyon == rezervasyonlar.end()) {
            Draw(*durum, {-1, serverZamani, {}, false, {}}, simdi);
            continue;
        }
        durum->Masa.SetIsRezervasyon(true);
        Draw(*durum, {5, serverZamani, rezervasyon->MusteriAdi + "<BR>" + rezervasyon->Telefon, false, {}}, simdi);
    }
    fAcikAdisyonlar = fData.ReadAcikAdisyonlar();
    for (const TAcikAdisyon& satir : fAcikAdisyonlar) {
        if (TMasaDurumu* durum = Masa(satir.ButtonName))
            AddAdisyon(*durum, satir, simdi);
    }
    fBosMasalar = fData.ReadBosMasalar();
}

void TMasaPlani::ReloadMasa(const QString& ButtonName)
{
    TMasaDurumu* durum = Masa(ButtonName);
    if (!durum)
        return;
    durum->Adisyonlar.Clear();
    const std::vector<TAcikAdisyon> satirlar = fData.ReadMasaAdisyonlari(durum->Masa.ID());
    const QDateTime simdi = Now();
    Draw(*durum, {-1, GetServerDate(), {}, false, {}}, simdi);
    for (const TAcikAdisyon& satir : satirlar)
        AddAdisyon(*durum, satir, simdi);
    RefreshKartlar();
}

void TMasaPlani::RefreshKartlar()
{
    fAcikAdisyonlar = fData.ReadAcikAdisyonlar();
    fBosMasalar = fData.ReadBosMasalar();
}
