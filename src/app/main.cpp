// The till program: start-up to message loop.
#include "core/startup/untStartup.h"
#include "core/widgets/untTouchStyle.h"
#include "platform/Shell.h"
#include "sales/forms/untMain.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    LoadTouchSkin();
    SetDesktopBell([] { QApplication::beep(); });
    return RunZentoria([] { return std::make_unique<TfrmMain>(); });
}
