#include "headoffice/model/PromosyonDosyalari.h"

#include "core/data/untDataModule.h"
#include "core/data/untIniSettings.h"
#include "core/data/untNotifier.h"
#include "core/data/untTextHelpers.h"
#include "core/system/untNetDir.h"
#include "headoffice/model/ClipTextFile.h"
#include "platform/TurkishLocale.h"
#include "platform/db/DbCall.h"

#include <QDir>

#include <stdexcept>

namespace {

constexpr int BirYil = 365;
const QString PromosyonMesaji = QStringLiteral("113000000000000\r\n");

QString VeriKlasoru()
{
    QString klasor = ReadIniValue("SETTINGS", "PATHDATA").trimmed();
    while (klasor.endsWith(u'\\') || klasor.endsWith(u'/'))
        klasor.chop(1);
    return klasor;
}

QDateTime SonAktarim(const QDateTime& Simdi)
{
    QDateTime tarih;
    if (ParseDateTimeTr(ReadIniValue("CONTROL", "PROMOSYONKONTROLDATETIME"), tarih))
        return tarih;
    return Simdi.addDays(-BirYil);
}

// A name the database gives may only name a file in the data folder itself.
bool DuzDosyaAdi(const QString& Ad)
{
    return !Ad.isEmpty() && !Ad.contains(u'/') && !Ad.contains(u'\\') && Ad != u"." && Ad != u"..";
}

// One file put in the data folder's share, off the UI thread within the share's bound.
void Yaz(const QString& Klasor, const QString& Ad, const QByteArray& Bytes)
{
    const std::optional<QString> hata
        = ResultOnShare<QString>(Klasor, [yol = QDir(Klasor).filePath(Ad), Bytes] { return PutFile(yol, Bytes); });
    if (!hata)
        throw std::runtime_error(ShareStalled(Ad).toStdString());
    if (!hata->isEmpty())
        throw std::runtime_error(hata->toStdString());
}

void PromosyonDosyasiYaz(const QString& Klasor, const QString& Ad, const db::TRecordSet& Satirlar)
{
    if (!DuzDosyaAdi(Ad)) {
        LogExchange(QStringLiteral("Promosyon dosyası yazılmadı, dosya adı geçersiz: \"%1\"").arg(Ad));
        return;
    }
    Yaz(Klasor, Ad, AnsiBytes(ClipText(Satirlar)));
    Yaz(Klasor, QStringLiteral("MESAJ.") + PadLeftZero(ReadIniValue("SETTINGS", "KASANO").trimmed(), 3),
        AnsiBytes(PromosyonMesaji));
}

void PromosyonlariYaz(const QString& Klasor, int AktifSubeID)
{
    db::TDbCall call(dmdPrj->connDB, QStringLiteral("SP_POS_DOKUNMATIK_PROMOSYON_BROWSE;1"));
    db::TStoredProc& dsBrowse = call.set("@SUBEID", AktifSubeID).open();
    if (dsBrowse.isEmpty())
        return;
    QString ad;
    int sira = 0;
    do {
        const db::TRecordSet& kume = *dsBrowse.currentRecordset();
        if (sira % 2 == 1)
            PromosyonDosyasiYaz(Klasor, ad, kume);
        else
            ad = dsBrowse.isEmpty() ? QString() : dsBrowse.fieldByName(QStringLiteral("FILENAME")).asString().trimmed();
        ++sira;
    } while (dsBrowse.nextRecordset());
}

TPromosyonKontrolu Kontrol(int AktifSubeID, const QDateTime& Simdi)
{
    db::TDbCall spPromosyonKontrol(dmdPrj->connDB, QStringLiteral("SP_PROMOSYON_DATE_KONTROL;1"));
    const db::TStoredProc& kontrol = spPromosyonKontrol.set("@TARIH", SonAktarim(Simdi)).open();
    if (kontrol.isEmpty() || kontrol.fieldByName(QStringLiteral("ADET")).asInteger() <= 0)
        return {true, QString()};
    const QString klasor = VeriKlasoru();
    if (!NetDirectoryExists(klasor))
        return {false, QStringLiteral("Promosyon dosyaları yazılmadı: veri klasörü (PATHDATA) \"%1\" yok").arg(klasor)};
    PromosyonlariYaz(klasor, AktifSubeID);
    WriteIniValue("CONTROL", "PROMOSYONKONTROLDATETIME", FormatDateTimeTr(Simdi));
    return {true, QString()};
}

}  // namespace

TPromosyonKontrolu PromosyonKontrol(int AktifSubeID, const QDateTime& SunucuZamani)
{
    try {
        return Kontrol(AktifSubeID, SunucuZamani);
    } catch (const std::exception& e) {
        NotifyError(QStringLiteral("Promosyon dosyaları yazılamadı: ") + QString::fromUtf8(e.what()));
        return {false, QString()};
    }
}
