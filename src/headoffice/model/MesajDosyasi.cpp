#include "headoffice/model/MesajDosyasi.h"

#include "core/data/untDataModule.h"
#include "core/data/untIniSettings.h"
#include "core/data/untTextHelpers.h"
#include "core/system/ShareNames.h"
#include "core/system/untNetDir.h"
#include "headoffice/model/ClipTextFile.h"
#include "platform/AppDir.h"
#include "platform/TimeService.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/DbCall.h"
#include "sales/model/session/SalesScreen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <exception>
#include <optional>

namespace {

struct TMesajKodu {
    const char* Kod;
    const char* Tur;  // the kind's word on the message lines
    const char* Dosya;
    int FileType;
    int FileTypeSon1;  // when line 1 ends in "1"
};

constexpr TMesajKodu MesajKodlari[] = {
    {"107", "ÜRÜN", "URUN.DAT", 107, 1071},   {"108", "CARİ", "CARI.DAT", 108, 1081},
    {"109", "KSYR", "KASIYER.DAT", 109, 109}, {"126", "RYON", "REYON.DAT", 126, 126},
    {"113", "PROM", "PROMO.DAT", 113, 113},
};

const QString Islendi = QStringLiteral("300000000000000");
const QString Hatali = QStringLiteral("400000000000000 ");
constexpr int CevapBeklemesi = 1100;
constexpr int KasaNoGenisligi = 3;
// A message is a line of a few characters; a data file is a branch's whole product or customer
// list, some tens of megabytes at most. A file past its bound is not read.
constexpr qint64 MesajSiniri = 64 * 1024;
constexpr qint64 VeriDosyasiSiniri = 64 * 1024 * 1024;

QString Klasor(const char* Key)
{
    QString klasor = ReadIniValue("SETTINGS", Key).trimmed();
    while (klasor.size() > 1 && (klasor.endsWith(u'\\') || klasor.endsWith(u'/')))
        klasor.chop(1);
    return klasor;
}

struct TOkunan {
    QByteArray Bytes;
    QString Hata;
};

TOkunan Oku(const QString& Yol)
{
    QFile file(Yol);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.read(MesajSiniri + 1);
        if (bytes.size() > MesajSiniri)
            return {{},
                    QStringLiteral("%1 %2 KB sınırını aşıyor, okunmadı")
                        .arg(QFileInfo(Yol).fileName())
                        .arg(MesajSiniri / 1024)};
        if (file.error() == QFileDevice::NoError)
            return {bytes, QString()};
    }
    return {{}, QStringLiteral("%1 okunamadı: %2").arg(QFileInfo(Yol).fileName(), file.errorString())};
}

// The data file copied beside the program from the data folder's share, off the UI thread within
// the share's bound: a failure's answer, empty when it is here; none when the share stalled.
std::optional<QString> VeriyiKopyala(const QString& VeriKlasoru, const QString& Dosya)
{
    return ResultOnShare<QString>(VeriKlasoru, [kaynak = QDir(VeriKlasoru).filePath(Dosya), Dosya]() -> QString {
        const QFileInfo bilgi(kaynak);
        if (!bilgi.isFile())
            return Hatali + QStringLiteral("%1 veri klasöründe bulunamadı").arg(Dosya);
        if (bilgi.size() > VeriDosyasiSiniri)
            return Hatali
                + QStringLiteral("%1 %2 MB sınırını aşıyor").arg(Dosya).arg(VeriDosyasiSiniri / (1024 * 1024));
        if (const QString hata = CopyIntoFolder(kaynak, AppDir(), Dosya); !hata.isEmpty())
            return Hatali + QStringLiteral("kopyalanamadı: ") + hata;
        return QString();
    });
}

// The data file imported once it is here; the answer's text.
QString Aktar(const TMesajIstegi& Istek, const QString& VeriKlasoru)
{
    try {
        db::TDbCall(dmdPrj->connDB, QStringLiteral("SP_POS_IMPORT_FILE;1"))
            .setCommandTimeout(SalesFormCommandTimeout)
            .set("@FILENAME",
                 ImportFileName(dmdPrj->connDB.connectionString(), AppFile(Istek.Dosya),
                                QDir(VeriKlasoru).filePath(Istek.Dosya), MountTable()))
            .set("@FILETYPE", Istek.FileType)
            .execute();
    } catch (const std::exception& e) {
        return Hatali + QString::fromUtf8(e.what());
    }
    return Islendi;
}

// The message file read off the UI thread within the share's bound: none when there is none, or
// when the share stalled (Stalled set).
std::optional<TOkunan> MesajiOku(const QString& Klasor, const QString& Yol, bool& Stalled)
{
    const std::optional<std::optional<TOkunan>> okunan
        = ResultOnShare<std::optional<TOkunan>>(Klasor, [Yol]() -> std::optional<TOkunan> {
              if (!QFileInfo(Yol).isFile())
                  return std::nullopt;
              return Oku(Yol);
          });
    Stalled = !okunan;
    return okunan.value_or(std::nullopt);
}

struct TCevap {
    QString Hata;  // why the answer could not be put in place
    bool Yenilendi = false;  // the head office had written a new message: it stays, unanswered
};

// The answer put in place of the message read (Okunan), within the share's bound. A message the
// head office wrote anew while this one was imported is not this one: it is left for the next look.
TCevap Cevapla(const QString& Klasor, const QString& Yol, const QByteArray& Okunan, const QString& Cevap,
               const DeviceFilter& Filter)
{
    const QByteArray bytes = AnsiBytes(Cevap + QStringLiteral("\r\n"));
    return ResultOnShare<TCevap>(Klasor,
                                 [Yol, Okunan, bytes, Filter]() -> TCevap {
                                     if (ReadFileWithin(Yol, MesajSiniri) != Okunan)
                                         return {QString(), true};
                                     return {PutFile(Yol, bytes, db::TDurability::PowerCut, Filter)};
                                 })
        .value_or(TCevap {QStringLiteral("paylaşım klasörü cevap vermiyor")});
}

}  // namespace

QString ImportFileName(const QString& ConnectionString, const QString& LocalCopy, const QString& ShareFile,
                       const QString& Mounts)
{
    if (db::ParseConnectionString(ConnectionString).kind == db::BackendKind::Sqlite)
        return LocalCopy;
    const QString share = SharePathOf(ShareFile, Mounts);
    return share.isEmpty() ? LocalCopy : share;
}

std::optional<TMesajIstegi> MesajIstegi(const QByteArray& Bytes)
{
    if (Bytes.size() > MesajSiniri)
        return std::nullopt;
    const QStringList satirlar = TextLines(Bytes);
    if (satirlar.isEmpty())
        return std::nullopt;
    const QString& satir = satirlar.first();
    for (const TMesajKodu& kod : MesajKodlari) {
        if (satir.left(KasaNoGenisligi) == QLatin1String(kod.Kod))
            return TMesajIstegi {QString::fromUtf8(kod.Tur), QString::fromLatin1(kod.Dosya),
                                 satir.endsWith(u'1') ? kod.FileTypeSon1 : kod.FileType};
    }
    return std::nullopt;
}

QStringList ProcessMesajDosyasi(ISalesScreen& Screen, const DeviceFilter& Filter)
{
    const QString mesajKlasoru = Klasor("PATHMESAJ");
    const QString ad
        = QStringLiteral("MESAJ.") + PadLeftZero(ReadIniValue("SETTINGS", "KASANO").trimmed(), KasaNoGenisligi);
    const QString yol = QDir(mesajKlasoru).filePath(ad);
    if (!NetDirectoryExists(mesajKlasoru))
        return {};
    bool stalled = false;
    const std::optional<TOkunan> okunan = MesajiOku(mesajKlasoru, yol, stalled);
    if (stalled)
        return {ShareStalled(ad)};
    if (!okunan)
        return {};
    if (!okunan->Hata.isEmpty())
        return {okunan->Hata};
    const std::optional<TMesajIstegi> istek = MesajIstegi(okunan->Bytes);
    if (!istek)
        return {};
    const QString veriKlasoru = Klasor("PATHDATA");
    if (!NetDirectoryExists(veriKlasoru))
        return {QStringLiteral("%1 bekliyor: veri klasörüne (PATHDATA) \"%2\" ulaşılamadı").arg(ad, veriKlasoru)};
    Screen.ShowMyMessage(QStringLiteral("** %1 BİLGİLERİ **").arg(istek->Tur), QStringLiteral("**    ALINIYOR    **"));
    TimeService::Sleep(0);
    const std::optional<QString> kopya = VeriyiKopyala(veriKlasoru, istek->Dosya);
    if (!kopya) {
        Screen.ShowLastMessage();
        return {QStringLiteral("%1 bekliyor: %2").arg(ad, ShareStalled(istek->Dosya))};
    }
    const QString cevap = kopya->isEmpty() ? Aktar(*istek, veriKlasoru) : *kopya;
    Screen.ShowLastMessage();
    TimeService::Sleep(CevapBeklemesi);
    QStringList hatalar;
    if (cevap != Islendi)
        hatalar << QStringLiteral("%1 BİLGİLERİ ALINAMADI: %2").arg(istek->Tur, cevap.mid(Hatali.size()));
    const TCevap yazilan = Cevapla(mesajKlasoru, yol, okunan->Bytes, cevap, Filter);
    if (!yazilan.Hata.isEmpty())
        hatalar << QStringLiteral("%1 yazılamadı: %2").arg(ad, yazilan.Hata);
    if (yazilan.Yenilendi)
        LogExchange(QStringLiteral("%1 aktarım sırasında yeniden yazıldı, cevabı yazılmadı: %2").arg(ad, cevap));
    return hatalar;
}
