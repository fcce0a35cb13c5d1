#include "core/system/untExitProgram.h"

#include "core/data/untKasiyer.h"
#include "platform/AppDir.h"
#include "platform/Shell.h"
#include "platform/WindowMessages.h"

#include <QFile>

#include <cstdlib>
#include <exception>

namespace {

// "R.txt" beside the executable tells the restarted till that it was restarted on purpose.
void writeRestartMark()
{
    QFile file(AppFile("R.txt"));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write("1\n");
}

}  // namespace

void ExitProgram(bool Restart)
{
    try {
        SetAktifKasiyerOffline();
    } catch (const std::exception&) {
        // The way out stays open even when the database is gone; the flag is reset at the next login.
    }
    if (Restart) {
        writeRestartMark();
        // The new instance may reach its single-instance check before this process has ended:
        // this process's windows must be gone by then, or it takes this till for another one
        // running and ends.
        WithdrawMessageWindows();
        Shell().restartSelf();
    }
    Shell().terminateSelf(1);
    std::_Exit(1);  // a shell must not hand control back here
}

QString GetComputerNameStr()
{
    const QString name = Shell().computerName();
    return name.isEmpty() ? QStringLiteral("COMPUTER_ERROR") : name;
}
