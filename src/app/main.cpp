// The till program: start-up to message loop.
#include "core/startup/untStartup.h"
#include "platform/Shell.h"
#include "sales/forms/untMain.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SetDesktopBell([] { QApplication::beep(); });
    return RunZentoria([]() -> std::unique_ptr<IMainForm> {
        auto form = std::make_unique<TfrmMain>();
        if (!form->Created())
            return nullptr;
        return form;
    });
}
