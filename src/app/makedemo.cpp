// Makes a demo application folder: the three INI files and a branch database with the demo
// data set. Usage: zentoria-makedemo <folder>
#include "core/data/untDataModule.h"
#include "core/data/untDemoData.h"
#include "platform/IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace {

void writeSettings(const QDir& home, const QString& connectionString)
{
    const QString ini = home.filePath("Zentoria.ini");
    const struct { const char* key; QString value; } settings[] = {
        {"CONNSTR", connectionString},
        {"USERCODE", "001"},
        {"KASANO", "1"},
        {"AYARLAR", "0"},
        {"LOG", "1"},
        {"MASA", "1"},
        {"KASATIP", "0"},
    };
    for (const auto& s : settings)
        IniWrite(ini, "SETTINGS", s.key, s.value);
    IniWrite(home.filePath("Program.ini"), "KREDIMENU", "FONT_SIZE", "14");
    IniWrite(home.filePath("Reklam.ini"), "FILES", "COUNT", "0");
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: zentoria-makedemo <folder>\n");
        return 2;
    }
    const QDir home(QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath());
    if (!QDir().mkpath(home.path())) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(home.path()));
        return 1;
    }
    const QString connectionString = "Provider=SQLite;Data Source=" + home.filePath("zentoria.db");
    try {
        db::SetSqliteDefinitionDir(BranchDbDefinitionDir);
        TdmdPrj dm;
        dm.connDB.setConnectionString(connectionString);
        dm.connDB.open();
        LoadDemoData(dm.connDB);
        writeSettings(home, connectionString);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "demo database: %s\n", e.what());
        return 1;
    }
    std::printf("demo folder ready: %s\n", qPrintable(home.path()));
    return 0;
}
