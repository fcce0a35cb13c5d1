// The sales form of the demo till from its creation to its first shown screen at 1024x768,
// and the same form with every shortcut page touched once, next to Qt's own cost of a window
// with one page of 35 push buttons under the same skin, measured in the same run. The form's
// figures are read as ratios to that window.

#include "BenchMain.h"
#include "sales/forms/TillParts.h"
#include "sales/forms/untMain.h"

#include "core/data/untDataModule.h"
#include "core/data/untDemoData.h"
#include "core/data/untKasiyer.h"
#include "core/widgets/untTouchStyle.h"
#include "platform/IniFile.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QImage>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

constexpr QSize TillScreen(1024, 768);

QString HomeFile(const QString& Name) { return QDir(qEnvironmentVariable("ZENTORIA_HOME")).filePath(Name); }

void OpenForm(TfrmMain& Form)
{
    Form.resize(TillScreen);
    Form.show();
    QApplication::processEvents();
}

void BM_SalesFormOpens(benchmark::State& state)
{
    for (auto _ : state) {
        TillParts parts(nullptr);
        TfrmMain form(parts.Services());
        OpenForm(form);
        if (!form.findChild<QWidget*>(QStringLiteral("btnSc001")))
            throw std::runtime_error("the first shortcut page was not made");
    }
}
BENCHMARK(BM_SalesFormOpens)->Unit(benchmark::kMillisecond);

// The form, and then each shortcut page shown once, as a cashier who looks at every page.
void BM_SalesFormEveryPageShown(benchmark::State& state)
{
    for (auto _ : state) {
        TillParts parts(nullptr);
        TfrmMain form(parts.Services());
        OpenForm(form);
        auto* pages = form.findChild<QTabWidget*>(QStringLiteral("pgShortCuts"));
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            QApplication::processEvents();
        }
    }
}
BENCHMARK(BM_SalesFormEveryPageShown)->Unit(benchmark::kMillisecond);

// Qt's cost of a comparable window: one page of 35 buttons in a grid, shown.
void BM_QtWindowOf35Buttons(benchmark::State& state)
{
    for (auto _ : state) {
        QWidget window;
        auto* grid = new QGridLayout(&window);
        for (int i = 0; i < 35; ++i)
            grid->addWidget(new QPushButton(QString::number(i), &window), i / 7, i % 7);
        window.resize(TillScreen);
        window.show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_QtWindowOf35Buttons)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("ZENTORIA_HOME", home.path().toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    LoadTouchSkin();
    const QString connection = "Provider=SQLite;Data Source=" + HomeFile("bench.db");
    const QString ini = HomeFile("Zentoria.ini");
    IniWrite(ini, "SETTINGS", "CONNSTR", connection);
    IniWrite(ini, "SETTINGS", "USERCODE", "001");
    IniWrite(ini, "SETTINGS", "KASANO", "1");
    // The program's icon, without which the form warns in a message box on its first show.
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(Qt::darkGreen);
    icon.save(HomeFile("Zentoria.ico"), "ICO");
    db::SetSqliteDefinitionDir(BranchDbDefinitionDir);
    TdmdPrj dataModule;
    dataModule.connDB.setConnectionString(connection);
    SetTillSession(dataModule.connDB);
    dataModule.connDB.open();
    LoadDemoData(dataModule.connDB);
    dmdPrj = &dataModule;
    AktifKasiyer = TKasiyer {"1", "1234", "1", "KASIYER", "A", true};
    return RunBenchmarksWith(dataModule, argc, argv);
}
