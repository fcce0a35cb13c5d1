#include "headoffice/model/SayimListesi.h"

#include "core/data/untIniSettings.h"
#include "core/data/untTextHelpers.h"
#include "core/system/untNetDir.h"
#include "headoffice/model/ClipTextFile.h"
#include "platform/AppDir.h"
#include "platform/TurkishLocale.h"
#include "sales/model/receipt/untFisRows.h"
#include "sales/model/till/SayimFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

const QString SayimDosyasi = QStringLiteral("Sayim.Txt");
const QString SatirSonu = QStringLiteral("\r\n");

QString SayimYolu() { return AppFile(SayimDosyasi); }

// A rename that replaces the target in one step, as the count file must.
QString YerineTasi(const QString& Kaynak, const QString& Hedef)
{
    if (std::rename(QFile::encodeName(Kaynak).constData(), QFile::encodeName(Hedef).constData()) == 0)
        return QString();
    return Hedef + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
}

// A field on one line: a line break in it (an imported product's name may hold one) would split
// the count line in two, neither of them a count. A run of breaks becomes one blank.
QString TekSatir(const QString& Alan)
{
    static const QRegularExpression satirSonu(QStringLiteral("[\\r\\n]+"));
    QString alan = Alan;
    return alan.replace(satirSonu, QStringLiteral(" "));
}

bool Bildir(const QString& Hata)
{
    ReportExchangeError(QStringLiteral("Sayım dosyası yazılamadı: ") + Hata);
    return false;
}

}  // namespace

TSayimListesi::TSayimListesi(DeviceFilter Filter)
    : m_filter(std::move(Filter))
{
}

QString TSayimListesi::SayimSatiri(const TSayimRow& Row)
{
    return TekSatir(Row.Barkod()) + u';' + TekSatir(Row.StokAdi()) + u';' + TekSatir(Row.Birim()) + u';'
        + FormatFloatGeneral(Row.Miktar());
}

bool TSayimListesi::AddSayim(const TSayimRow& Row)
{
    m_satirlar.append(SayimSatiri(Row));
    const QString hata = Kaydet();
    return hata.isEmpty() || Bildir(hata);
}

QString TSayimListesi::Kaydet() const
{
    QString metin;
    for (const QString& satir : m_satirlar)
        metin += satir + SatirSonu;
    return PutFile(SayimYolu(), AnsiBytes(metin), db::TDurability::PowerCut, m_filter);
}

void TSayimListesi::LoadSayim() { m_satirlar = ReadSayimLines(SayimYolu()).value_or(QStringList()); }

bool TSayimListesi::SayimBitir(QDate SunucuTarihi)
{
    const QString sayim = SayimYolu();
    // A line whose write failed is only in the list, and this is its last write.
    if (!m_satirlar.isEmpty()) {
        if (const QString hata = Kaydet(); !hata.isEmpty())
            return Bildir(hata);
    }
    if (!QFileInfo::exists(sayim)) {
        m_satirlar.clear();
        return true;
    }
    const QString klasor = QDir(AppDir()).filePath(QStringLiteral("HAREKET"));
    if (!QDir().mkpath(klasor))
        return Bildir(klasor);
    // One name for the local file and the share's copy: a count ended at midnight is one day's.
    const QString ad = GetSymFileName(ReadIniValue("SETTINGS", "KASANO").trimmed(), SunucuTarihi);
    const QString hedef = QDir(klasor).filePath(ad);
    if (const QString hata = YerineTasi(sayim, hedef); !hata.isEmpty())
        return Bildir(hata);
    m_satirlar.clear();
    const QString paylasim = ReadIniValue("SETTINGS", "PATHHAREKET").trimmed();
    if (!NetDirectoryExists(paylasim))
        return true;
    const QString hata = CopyIntoShare(hedef, paylasim, ad);
    return hata.isEmpty() || Bildir(hata);
}
