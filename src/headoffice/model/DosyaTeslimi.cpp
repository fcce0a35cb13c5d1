#include "headoffice/model/DosyaTeslimi.h"

#include "core/data/untIniSettings.h"
#include "core/data/untTextHelpers.h"
#include "core/system/untNetDir.h"
#include "einvoice/model/XmlHandOver.h"
#include "headoffice/model/ClipTextFile.h"
#include "headoffice/model/HareketDosyalari.h"
#include "platform/AppDir.h"
#include "platform/TurkishLocale.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace {

// This till's files of a day, in the order they go to the share.
constexpr TDosyaAdi TillDosyalari[] = {GetHrFileName, GetHdFileName, GetHiFileName, GetToFileName, GetSymFileName};

QStringList XmlTeslimi()
{
    QStringList hatalar;
    for (const FolderFileResult& sonuc : HandOverXmlFiles(ReadIniValue("EARCHIVE", "XMLPATH"))) {
        if (!sonuc.Ok)
            hatalar << QStringLiteral("XML %1: %2").arg(sonuc.Name, sonuc.Error);
    }
    return hatalar;
}

// One file to the share when its lines differ from the share's copy, off the UI thread and
// within the share's bound; the failure, empty when the file is there.
QString DosyaTeslimEt(const QString& Paylasim, const QString& Yerel, const QString& Ad)
{
    const std::optional<QString> hata = ResultOnShare<QString>(Paylasim, [Paylasim, Yerel, Ad] {
        return IsFileDifferent(Yerel, QDir(Paylasim).filePath(Ad)) ? CopyIntoFolder(Yerel, Paylasim, Ad) : QString();
    });
    return hata ? *hata : ShareStalled(Ad);
}

// The failures of one day's files.
QStringList GunuTeslimEt(const QString& Paylasim, const QString& KasaNo, QDate Gun)
{
    const QDir hareket(AppFile(QStringLiteral("HAREKET")));
    QStringList hatalar;
    for (TDosyaAdi dosyaAdi : TillDosyalari) {
        const QString ad = dosyaAdi(KasaNo, Gun);
        const QString yerel = hareket.filePath(ad);
        if (QFileInfo::exists(yerel))
            hatalar << DosyaTeslimEt(Paylasim, yerel, ad);
    }
    hatalar.removeAll(QString());
    return hatalar;
}

// The days from LASTUPLOADDATE (yesterday on a fresh till) to Bugun; the date the next
// hand-over starts from is written back whatever happened.
QStringList HareketTeslimi(const QString& Paylasim, QDate Bugun)
{
    QStringList hatalar;
    std::optional<QDate> ilkEksik;
    if (Paylasim.size() >= EnKisaPaylasim) {
        if (ReadIniValue("SERVER", "LASTUPLOADDATE").isEmpty())
            WriteIniValue("SERVER", "LASTUPLOADDATE", FormatDateTr(Bugun.addDays(-1)));
        const QString kasaNo = ReadIniValue("SETTINGS", "KASANO").trimmed();
        const std::optional<QDate> baslangic = SonYukleme();
        for (QDate gun = baslangic.value_or(Bugun.addDays(1)); gun <= Bugun; gun = gun.addDays(1)) {
            const QStringList gunHatalari = GunuTeslimEt(Paylasim, kasaNo, gun);
            if (!gunHatalari.isEmpty() && !ilkEksik)
                ilkEksik = gun;
            hatalar += gunHatalari;
        }
    }
    WriteIniValue("SERVER", "LASTUPLOADDATE", FormatDateTr(ilkEksik.value_or(Bugun)));
    return hatalar;
}

}  // namespace

QStringList SendHareketDosyalari(QDate Bugun)
{
    QStringList hatalar = XmlTeslimi();
    if (!QDir().mkpath(AppFile(QStringLiteral("HAREKET"))))
        hatalar << QStringLiteral("%1 klasörü oluşturulamadı").arg(AppFile(QStringLiteral("HAREKET")));
    const QString paylasim = ReadIniValue("SETTINGS", "PATHHAREKET");
    if (NetDirectoryExists(paylasim))
        hatalar += HareketTeslimi(paylasim, Bugun);
    return hatalar;
}

bool IsFileDifferent(const QString& Yerel, const QString& Paylasilan)
{
    const QByteArray yerel = ReadWholeFile(Yerel).value_or(QByteArray());
    return TextLines(yerel)
        != TextLines(ReadFileWithin(Paylasilan, SameLinesLimit(yerel.size())).value_or(QByteArray()));
}
