/*
 * NumLock is switched on only when numlockx is found on the PATH; it runs hidden with the argument
 * on.
 */
#include "sales/forms/keypad/KeyboardControl.h"

#include "platform/Shell.h"

#include <QStandardPaths>

void SystemKeyboardControl::NumLockOn()
{
    const QString numlockx = QStandardPaths::findExecutable(QStringLiteral("numlockx"));
    if (!numlockx.isEmpty())
        Shell().shellExecute("open", numlockx, QStringLiteral("on"), QString(), TShowMode::Hidden);
}
