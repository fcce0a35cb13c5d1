#include "tables/model/MasaPlanAyarlari.h"

#include "core/data/untIniSettings.h"

namespace {

QString Ayar(const char* Key) { return ReadIniValue("SETTINGS", QString::fromLatin1(Key)).trimmed(); }
bool Acik(const char* Key) { return SifirdanFarkliSayi(Ayar(Key)) != 0; }
bool Bir(const char* Key) { return Ayar(Key) == QLatin1String("1"); }

int SayfaAyari(const char* Key)
{
    bool ok = false;
    const int value = Ayar(Key).toInt(&ok);
    return ok ? value : -1;
}

}  // namespace

int SifirdanFarkliSayi(const QString& Value)
{
    bool ok = false;
    const int number = Value.trimmed().toInt(&ok);
    return ok ? number : 0;
}

TMasaPlanAyarlari ReadMasaPlanAyarlari()
{
    TMasaPlanAyarlari a;
    a.ManuelAdisyon = Acik("MANUELADISYON");
    a.BolumGenisligi = SifirdanFarkliSayi(Ayar("BOLUMGENISLIGI"));
    a.BolumYuksekligi = SifirdanFarkliSayi(Ayar("BOLUMYUKSEKLIGI"));
    a.BolumFontSize = SifirdanFarkliSayi(Ayar("BOLUMFONTSIZE"));
    a.AcikMasaWidth = SifirdanFarkliSayi(Ayar("ACIKMASAWIDTH"));
    a.AcikMasaFontSize = SifirdanFarkliSayi(Ayar("ACIKMASAFONTSIZE"));
    a.IsHideSettings = Acik("ISHIDESETTINGS");
    a.DefaultBolum = SayfaAyari("DEFAULTBOLUM");
    a.AktifBolum = SayfaAyari("AKTIFBOLUM");
    a.MasaTutar = Bir("MASATUTAR");
    a.MasaUyariSuresi = SifirdanFarkliSayi(Ayar("MASAUYARISURESI"));
    a.HideAcikMasa = Bir("HIDEACIKMASA");
    a.HideSerbestMasa = Bir("HIDESERBESTMASA");
    a.IsHidePaketServis = Bir("ISHIDEPAKETSERVIS");
    a.AdisyonKasiyer = Acik("ADISYONKASIYER");
    a.CokluAdisyon = Acik("COKLUADISYON");
    a.AdisyonNotSor = Acik("ADISYONNOTSOR");
    return a;
}

void WriteAktifBolum(int PageIndex) { WriteIniValue("SETTINGS", "AKTIFBOLUM", QString::number(PageIndex)); }
