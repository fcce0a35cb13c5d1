/*
 * Reads a fresh FiscalSettings from the ini sections and the active cashier, putting defaults in
 * place of blank or unusable values.
 */
#include "payments/model/FiscalSettings.h"

#include "core/data/untIniSettings.h"
#include "core/data/untKasiyer.h"
#include "platform/AppDir.h"

#include <QDir>

namespace {

int IniInt(const char* Section, const char* Key, int Default)
{
    bool ok = false;
    // A blank or non-numeric value, such as "abc", gives Default; surrounding spaces are allowed.
    const int value = ReadIniValue(Section, Key).trimmed().toInt(&ok);
    return ok ? value : Default;
}

}  // namespace

QString FiscalSettings::PosFile(const QString& Name) const { return QDir(PosPath).filePath(Name); }

FiscalSettings ReadFiscalSettings(const QString& KuverStokKodu)
{
    FiscalSettings s;
    s.KasaTip = IniInt("SETTINGS", "KASATIP", 0);
    s.PosTipi = IniInt("POS", "POSTIPI", 0);
    s.PosPath = ReadIniValue("POS", "PATH").trimmed();
    if (s.PosPath.isEmpty())
        s.PosPath = AppDir();
    // Any non-blank VKN turns e-archive on.
    s.EArsivKullanilir = !ReadIniValue("EARCHIVE", "VKN").trimmed().isEmpty();
    s.ArabirimIp = ReadIniValue("SETTINGS", "ARABIRIMIP").trimmed();
    if (s.ArabirimIp.isEmpty())
        s.ArabirimIp = QStringLiteral("127.0.0.1");
    const int port = IniInt("SETTINGS", "ARABIRIMPORTNO", 6666);
    // A numeric port outside 1..65535, such as 0 or 70000, falls back to 6666, just as a
    // non-numeric one does.
    s.ArabirimPort = port > 0 && port <= 65535 ? quint16(port) : quint16(6666);
    s.KuverStokKodu = KuverStokKodu;
    s.KasiyerNo = AktifKasiyer.KasiyerNo;
    s.KasiyerSifre = AktifKasiyer.Sifre;
    s.Pavo = ReadPavoTill(KuverStokKodu);
    return s;
}
