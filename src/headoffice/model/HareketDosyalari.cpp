#include "headoffice/model/HareketDosyalari.h"

#include "core/data/untDataModule.h"
#include "core/data/untIniSettings.h"
#include "core/data/untTextHelpers.h"
#include "core/system/untNetDir.h"
#include "headoffice/model/ClipTextFile.h"
#include "platform/AppDir.h"
#include "platform/TimeService.h"
#include "platform/TurkishLocale.h"
#include "platform/db/DbCall.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

struct THareketTuru {
    const char* Tip;
    TDosyaAdi DosyaAdi;
};

constexpr THareketTuru HareketTurleri[] = {
    {"HR", GetHrFileName},
    {"HD", GetHdFileName},
    {"HI", GetHiFileName},
    {"TO", GetToFileName},
};

// What goes to the share per till and day: the four kinds and the day's stock count.
constexpr TDosyaAdi PaylasilanDosyalar[] = {GetHrFileName, GetHdFileName, GetHiFileName, GetSymFileName, GetToFileName};

constexpr int TarihGenisligi = 20;
constexpr int SonBekleme = 2000;

struct TAyarlar {
    QString PathHareket;
    int KasaNo = 0;
    bool TumKasalar = false;  // "ZENTORIAKASA": the till writes every till's files of the branch
    bool FisYok = false;  // "ZENTORIAKASAFIS" = "1": no "To" files
};

struct TKasa {
    int No = 0;
    QString Adi;  // the number as the procedure gives it, for the file name
};

bool NonZeroNumber(const QString& Text)
{
    bool ok = false;
    const int value = Text.trimmed().toInt(&ok);
    return ok && value != 0;
}

TAyarlar ReadAyarlar()
{
    TAyarlar ayarlar;
    ayarlar.PathHareket = ReadIniValue("SETTINGS", "PATHHAREKET").trimmed();
    ayarlar.KasaNo = ReadIniValue("SETTINGS", "KASANO").trimmed().toInt();
    ayarlar.TumKasalar = NonZeroNumber(ReadDBSetting("ZENTORIAKASA"));
    ayarlar.FisYok = ReadDBSetting("ZENTORIAKASAFIS").trimmed() == u"1";
    return ayarlar;
}

QString HareketKlasoru() { return QDir(AppDir()).filePath(QStringLiteral("HAREKET")); }

QString YerelDosya(const QString& Ad) { return QDir(HareketKlasoru()).filePath(Ad); }

void HareketKlasoruHazirla()
{
    if (!QDir().mkpath(HareketKlasoru()))
        throw std::runtime_error(QStringLiteral("%1 klasörü oluşturulamadı").arg(HareketKlasoru()).toStdString());
}

void Basarili(const QString& Hata)
{
    if (!Hata.isEmpty())
        throw std::runtime_error(Hata.toStdString());
}

std::vector<THareketTuru> Turler(const TAyarlar& Ayarlar)
{
    std::vector<THareketTuru> turler(std::begin(HareketTurleri), std::end(HareketTurleri));
    if (Ayarlar.FisYok)
        turler.pop_back();
    return turler;
}

std::vector<TKasa> KasaListesi(const TAyarlar& Ayarlar, QDate Gun)
{
    db::TDbCall call(dmdPrj->connDB, QStringLiteral("SP_POS_HAREKET_KASA_LIST"));
    call.set("@TARIH", FormatDateTr(Gun));
    if (!Ayarlar.TumKasalar)
        call.set("@KASANO", Ayarlar.KasaNo);
    db::TStoredProc& proc = call.open();
    std::vector<TKasa> kasalar;
    for (; !proc.eof(); proc.next()) {
        const db::TField kasaNo = proc.fieldByName(QStringLiteral("KASANO"));
        kasalar.push_back({kasaNo.asInteger(), kasaNo.asString().trimmed()});
    }
    return kasalar;
}

// The file's bytes; none when the procedure has no rows for it (an older file then stays).
// Text of nothing but blanks and line breaks makes an empty file.
std::optional<QByteArray> HareketMetni(const TKasa& Kasa, QDate Gun, const char* Tip)
{
    db::TDbCall call(dmdPrj->connDB, QStringLiteral("SP_POS_HAREKET_LIST;1"));
    call.set("@KASANO", Kasa.No).set("@TARIH", FormatDateTr(Gun)).set("@TIP", QString::fromLatin1(Tip));
    const db::TRecordSet* rows = call.open().currentRecordset();
    if (rows == nullptr || rows->isEmpty())
        return std::nullopt;
    QString metin = ClipText(*rows);
    metin += QStringLiteral("\r\n");
    return OnlyBlanks(metin) ? QByteArray() : AnsiBytes(metin);
}

// Every local file of the day's tills that exists goes to the share; the failures come back.
QStringList GunuPaylas(const TAyarlar& Ayarlar, QDate Gun)
{
    QStringList hatalar;
    for (const TKasa& kasa : KasaListesi(Ayarlar, Gun)) {
        for (TDosyaAdi dosyaAdi : PaylasilanDosyalar) {
            const QString ad = dosyaAdi(kasa.Adi, Gun);
            if (QFileInfo::exists(YerelDosya(ad)))
                hatalar += CopyIntoShare(YerelDosya(ad), Ayarlar.PathHareket, ad);
        }
    }
    hatalar.removeAll(QString());
    return hatalar;
}

// What reached the share in one single-day export.
struct TTeslim {
    std::optional<QDate> IlkEksikGun;  // the first day whose files did not all reach the share
    bool Kopyalandi = false;  // a changed file reached the share
    QStringList Hatalar;

    void Eksik(QDate Gun, const QStringList& GunHatalari)
    {
        if (GunHatalari.isEmpty())
            return;
        IlkEksikGun = std::min(IlkEksikGun.value_or(Gun), Gun);
        Hatalar += GunHatalari;
    }
};

// The days from the last upload up to the day of the export are handed over again, past a failed copy, so that
// a share that was away for a while gets every day it missed.
void Yetistir(const TAyarlar& Ayarlar, QDate Bugun, TTeslim& Teslim)
{
    const std::optional<QDate> sonYukleme = SonYukleme();
    if (Ayarlar.PathHareket.size() < EnKisaPaylasim || !sonYukleme || *sonYukleme == Bugun)
        return;
    for (QDate gun = *sonYukleme; gun <= Bugun; gun = gun.addDays(1)) {
        try {
            Teslim.Eksik(gun, GunuPaylas(Ayarlar, gun));
        } catch (const std::exception& e) {
            Teslim.Eksik(gun, {QString::fromUtf8(e.what())});
        }
    }
    for (const QString& hata : std::as_const(Teslim.Hatalar))
        LogExchange(QStringLiteral("Hareket dosyası paylaşıma kopyalanamadı: ") + hata);
    Teslim.Hatalar.clear();
}

// A file whose lines the share already holds is written nowhere; a changed one is written
// locally and then copied over the share's.
void PaylasimaYaz(const TAyarlar& Ayarlar, const QString& Ad, const QByteArray& Metin, QDate Gun, TTeslim& Teslim)
{
    const QString paylasilan = QDir(Ayarlar.PathHareket).filePath(Ad);
    if (SameLines(ReadShareFile(Ayarlar.PathHareket, paylasilan, SameLinesLimit(Metin.size())).value_or(QByteArray()),
                  Metin))
        return;
    Basarili(PutFile(YerelDosya(Ad), Metin, db::TDurability::ProgramEnd));
    const QString hata = CopyIntoShare(YerelDosya(Ad), Ayarlar.PathHareket, Ad);
    if (hata.isEmpty())
        Teslim.Kopyalandi = true;
    else
        Teslim.Eksik(Gun, {hata});
}

void TekGun(QDate Tarih)
{
    const TAyarlar ayarlar = ReadAyarlar();
    HareketKlasoruHazirla();
    const bool paylasim = NetDirectoryExists(ayarlar.PathHareket);
    TTeslim teslim;
    if (paylasim)
        Yetistir(ayarlar, Tarih, teslim);
    for (const TKasa& kasa : KasaListesi(ayarlar, Tarih)) {
        for (const THareketTuru& tur : Turler(ayarlar)) {
            const std::optional<QByteArray> metin = HareketMetni(kasa, Tarih, tur.Tip);
            if (!metin)
                continue;
            const QString ad = tur.DosyaAdi(kasa.Adi, Tarih);
            if (paylasim)
                PaylasimaYaz(ayarlar, ad, *metin, Tarih, teslim);
            else
                Basarili(PutFile(YerelDosya(ad), *metin, db::TDurability::ProgramEnd));
        }
    }
    if (teslim.Kopyalandi)
        WriteIniValue("SERVER", "LASTUPLOADDATE", FormatDateTr(std::min(teslim.IlkEksikGun.value_or(Tarih), Tarih)));
    if (!teslim.Hatalar.isEmpty())
        throw std::runtime_error(
            (QStringLiteral("paylaşıma kopyalanamadı: ") + teslim.Hatalar.join(QStringLiteral(", "))).toStdString());
}

void GunuYaz(const TAyarlar& Ayarlar, QDate Gun)
{
    for (const TKasa& kasa : KasaListesi(Ayarlar, Gun)) {
        for (const THareketTuru& tur : Turler(Ayarlar)) {
            if (const std::optional<QByteArray> metin = HareketMetni(kasa, Gun, tur.Tip))
                Basarili(PutFile(YerelDosya(tur.DosyaAdi(kasa.Adi, Gun)), *metin, db::TDurability::ProgramEnd));
        }
    }
}

void Aralik(QDate IlkTarih, QDate SonTarih, const TShowMyMessage& ShowMyMessage)
{
    const TAyarlar ayarlar = ReadAyarlar();
    HareketKlasoruHazirla();
    for (QDate gun = IlkTarih; gun <= SonTarih; gun = gun.addDays(1)) {
        ShowMyMessage(PadRightSpace(FormatDateTr(gun), TarihGenisligi), QStringLiteral("DOSYA OLUŞTURULUYOR."));
        GunuYaz(ayarlar, gun);
    }
    if (ayarlar.PathHareket.size() < EnKisaPaylasim || !NetDirectoryExists(ayarlar.PathHareket))
        return;
    QStringList hatalar;
    for (QDate gun = IlkTarih; gun <= SonTarih; gun = gun.addDays(1))
        hatalar += GunuPaylas(ayarlar, gun);
    if (!hatalar.isEmpty())
        throw std::runtime_error(
            (QStringLiteral("paylaşıma kopyalanamadı: ") + hatalar.join(QStringLiteral(", "))).toStdString());
}

bool Raporla(const std::exception& Hata)
{
    ReportExchangeError(QStringLiteral("Hareket dosyaları oluşturulamadı: ") + QString::fromUtf8(Hata.what()));
    return false;
}

}  // namespace

std::optional<QDate> SonYukleme()
{
    QString text = ReadIniValue("SERVER", "LASTUPLOADDATE").trimmed();
    QDateTime tarih;
    if (text.isEmpty() || !ParseDateTimeTr(text.replace(u'/', u'.'), tarih))
        return std::nullopt;
    return tarih.date();
}

bool CreateHareketDosyasi(QDate Tarih)
{
    try {
        if (!NonZeroNumber(ReadIniValue("SETTINGS", "HAREKETDOSYASIOLUSMASIN")))
            TekGun(Tarih);
        return true;
    } catch (const std::exception& e) {
        return Raporla(e);
    }
}

bool CreateHareketDosyalari(QDate IlkTarih, QDate SonTarih, const TShowMyMessage& ShowMyMessage)
{
    try {
        if (IlkTarih.isValid() && SonTarih.isValid())
            Aralik(IlkTarih, SonTarih, ShowMyMessage);
    } catch (const std::exception& e) {
        return Raporla(e);
    }
    ShowMyMessage(QStringLiteral(" HAREKET  DOSYALARI "), QStringLiteral("     OLUŞTURULDU    "));
    TimeService::Delay(SonBekleme);
    return true;
}
