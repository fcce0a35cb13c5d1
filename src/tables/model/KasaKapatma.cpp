#include "tables/model/KasaKapatma.h"

#include "sales/model/till/TillData.h"

#include "core/data/untIniSettings.h"
#include "core/data/untKasiyer.h"
#include "platform/AppDir.h"
#include "platform/Shell.h"

#include <QProcess>

namespace {

constexpr int KasaKapatmaBeklemeMs = 30000;

}  // namespace

std::optional<QString> KasayiKapat(const QString& KasiyerKodu)
{
    QStringList komut = QProcess::splitCommand(ReadIniValue("SETTINGS", "KAPATMAKOMUTU").trimmed());
    if (komut.isEmpty())
        return QStringLiteral("Bilgisayarı kapatma komutu tanımlı değil: Zentoria.ini [SETTINGS] KAPATMAKOMUTU");
    ReleaseKasiyerTables(KasiyerKodu);
    SetAktifKasiyerOffline();
    const QString program = komut.takeFirst();
    const TStartResult kapatma
        = Shell().startProgram(program, komut, TShowMode::Hidden, true, AppDir(), KasaKapatmaBeklemeMs);
    if (kapatma.ok && kapatma.exitCode == 0)
        return std::nullopt;
    const QString neden = kapatma.ok ? QStringLiteral("çıkış kodu %1").arg(kapatma.exitCode) : kapatma.error;
    return QStringLiteral("Bilgisayar kapatılamadı: %1 (%2)").arg(program, neden);
}
