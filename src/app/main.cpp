// The till program: start-up to message loop.
#include "core/untStartup.h"
#include "sales/untMain.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return RunZentoria([] { return std::make_unique<TfrmMain>(); });
}
