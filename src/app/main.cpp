// The till program: start-up to message loop.
#include "core/startup/QtTranslations.h"
#include "core/startup/untStartup.h"
#include "core/widgets/untTouchStyle.h"
#include "platform/Shell.h"
#include "sales/forms/untMain.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    LoadTouchSkin();
    if (!LoadQtTranslations())
        qWarning("Qt'nin Türkçe çevirileri bulunamadı (paket qt6-translations-l10n)");
    SetDesktopBell([] { QApplication::beep(); });
    return RunZentoria([] { return std::make_unique<TfrmMain>(); });
}
