/*
 * Reads the power-off command from the settings, gives the text for when none is set, and runs the
 * command, turning a failure into a message for the cashier.
 */
#include "sales/model/till/KapatmaKomutu.h"

#include "core/data/untIniSettings.h"
#include "platform/AppDir.h"
#include "platform/Shell.h"

#include <QProcess>

namespace {

// A shut-down command hands the work to the system and returns; one that hangs is given up.
constexpr int KapatmaBeklemeMs = 30000;

}  // namespace

// QProcess::splitCommand honours quotes, so a quoted program path with spaces stays one item; a
// blank setting gives an empty list.
QStringList KapatmaKomutu() { return QProcess::splitCommand(ReadIniValue("SETTINGS", "KAPATMAKOMUTU").trimmed()); }

QString KapatmaKomutuYok()
{
    return QStringLiteral("Bilgisayarı kapatma komutu tanımlı değil: Zentoria.ini [SETTINGS] KAPATMAKOMUTU");
}

std::optional<QString> RunKapatmaKomutu(QStringList Komut)
{
    // takeFirst needs a non-empty list; the items left after it are passed as the arguments.
    const QString program = Komut.takeFirst();
    const TStartResult kapatma
        = Shell().startProgram(program, Komut, TShowMode::Hidden, true, AppDir(), KapatmaBeklemeMs);
    if (kapatma.ok && kapatma.exitCode == 0)
        return std::nullopt;
    // A program that ran reports its exit code; one the shell could not run reports the shell's
    // error text.
    const QString neden = kapatma.ok ? QStringLiteral("çıkış kodu %1").arg(kapatma.exitCode) : kapatma.error;
    return QStringLiteral("Bilgisayar kapatılamadı: %1 (%2)").arg(program, neden);
}
