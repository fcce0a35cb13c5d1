// Makes a demo application folder: the three INI files, a branch database with the demo data
// set, the pictures of its shortcut buttons, the default report templates in "Print" and two
// virtual printers, KASA (the receipt printer) and MUTFAK, so the demo prints without a printer.
// Usage: zentoria-makedemo <folder>
#include "DemoPictures.h"

#include "core/data/DefaultTemplates.h"
#include "core/data/untDataModule.h"
#include "core/data/untDemoData.h"
#include "core/widgets/PrinterList.h"
#include "platform/IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <stdexcept>

namespace {

// The payment types of the demo branch's TBL_POS_KREDI: two card types with their banks' codes,
// a meal voucher, open account (a type without a bank) and two foreign currencies.
void writePaymentTypes(const QString& programIni)
{
    const QList<IniEntry> types = {
        {"KREDI", "ADI1", "KREDİ KARTI"}, {"KREDI", "BKM1", "62"},          {"KREDI", "ADI2", "YEMEK KARTI"},
        {"KREDI", "ISTICKET2", "1"},      {"KREDI", "BKM2", "9055"},        {"KREDI", "ADI3", "VERESİYE"},
        {"KREDI", "ADI4", "USD"},         {"KREDI", "DOVIZ4", "USD"},       {"KREDI", "ADI5", "EUR"},
        {"KREDI", "DOVIZ5", "EUR"},       {"KREDI", "ADI6", "BANKA KARTI"}, {"KREDI", "BKM6", "46"},
        {"KREDIMENU", "FONT_SIZE", "12"},
    };
    if (!IniWriteMany(programIni, types))
        throw std::runtime_error("the payment types could not be written");
}

// The printers of the product groups of 04_products.sql: the kitchen's tickets go to MUTFAK,
// the drinks' to KASA, where the bar is. The services (the cover) are not prepared anywhere.
void writeKitchenPrinters(const QString& ini)
{
    const QList<IniEntry> printers = {
        {"PRINTERS", "1", "KASA"},  // Sıcak İçecekler
        {"PRINTERS", "2", "KASA"},  // Soğuk İçecekler
        {"PRINTERS", "3", "MUTFAK"},  // Kahvaltı
        {"PRINTERS", "4", "MUTFAK"},  // Çorbalar
        {"PRINTERS", "5", "MUTFAK"},  // Ana Yemekler
        {"PRINTERS", "6", "MUTFAK"},  // Tatlılar
    };
    if (!IniWriteMany(ini, printers))
        throw std::runtime_error("the printers of the product groups could not be written");
}

void writeSettings(const QDir& home, const QString& connectionString)
{
    const QString ini = home.filePath("Zentoria.ini");
    const struct {
        const char* key;
        QString value;
    } settings[] = {
        {"CONNSTR", connectionString},
        {"USERCODE", "001"},
        {"KASANO", "1"},
        {"AYARLAR", "0"},
        {"LOG", "1"},
        {"MASA", "1"},
        {"KASATIP", "0"},
        // The demo's scale prints weight labels only: "27", the 5-digit PLU, then 5 digits of
        // grams. No count or amount labels.
        {"TARTFLAG", "2755"},
        {"ADETFLAG", ""},
        {"TUTARFLAG", ""},
        // The pictures of the shortcut buttons.
        {"PATHRESIM", home.filePath("Resimler") + "/"},
        // The change due stays on the message lines long enough to be read.
        {"KAYITBEKLEMESURESI", "3"},
        // A receipt may be as large as a crowded table's bill of the demo's menu; without it the
        // 900,00 default refused most of the demo's own table bills.
        {"FISLIMITI", "20000"},
        // The screen keyboard Debian ships for touch screens (scripts/install-deps).
        {"EKRANKLAVYESIPROGRAMI", "matchbox-keyboard"},
        // The price types of 03_branch.sql: counter, tables, delivery.
        {"FIYATTIPID1", "2"},
        {"FIYATTIPID2", "3"},
        {"FIYATTIPID3", "4"},
        // A table bill asks for its guests, who each pay the cover; a delivery has none.
        {"KISI", "1"},
        // A delivery order is cooked too: its lines go to the kitchen as a table's do.
        {"PAKETGRUPPRINT", "1"},
        // The bill and the check a waiter prints from the table plan come out at the till.
        {"ADISYONPRINTER", "KASA"},
        {"HESAPPRINTER", "KASA"},
    };
    for (const auto& s : settings)
        IniWrite(ini, "SETTINGS", s.key, s.value);
    writeKitchenPrinters(ini);
    writePaymentTypes(home.filePath("Program.ini"));
    IniWrite(home.filePath("Reklam.ini"), "FILES", "COUNT", "0");
}

// Templates a shop has edited stay as they are; missing ones come from the program.
void installPrinting(const QDir& home)
{
    const auto installed = InstallDefaultTemplates(home.filePath("Print"));
    if (!installed.ok())
        throw std::runtime_error(installed.message().toStdString());
    for (const char* printer : {"KASA", "MUTFAK"}) {
        if (!home.mkpath(QStringLiteral("VirtualPrinters/") + printer))
            throw std::runtime_error("the virtual printers could not be made");
    }
}

// The demo's receipt printer is its virtual printer KASA. The setting keeps a position in the
// list the till offers (the machine's own printers, then the virtual ones), so it is worked out
// here, on the machine the demo is made on.
void chooseReceiptPrinter(const QDir& home)
{
    // The virtual printers are the folders of the application folder the till runs in.
    qputenv("ZENTORIA_HOME", QFile::encodeName(home.path()));
    const int index = int(AllPrinterNames().indexOf(QStringLiteral("KASA")));
    if (index < 0)
        throw std::runtime_error("the virtual receipt printer is missing");
    IniWrite(home.filePath("Zentoria.ini"), "SETTINGS", "DEFAULTPRINTERINDEX", QString::number(index + 1));
}

// The program icon beside the executable: the shortcut buttons show it until their own
// pictures are loaded.
bool writeIcon(const QDir& home)
{
    QImage icon(64, 64, QImage::Format_ARGB32);
    icon.fill(QColor(0x1b, 0x5e, 0x20));
    QPainter painter(&icon);
    painter.fillRect(QRect(12, 12, 40, 8), Qt::white);
    painter.fillRect(QRect(12, 44, 40, 8), Qt::white);
    painter.setPen(QPen(Qt::white, 8));
    painter.drawLine(48, 20, 16, 44);
    painter.end();
    return icon.save(home.filePath("Zentoria.ico"), "ICO");
}

// The demo's open bills were opened on a fixed day; a till shows their age, so the demo folder
// moves every time of them to the day it is made, the last one ten minutes ago.
void bringOpenBillsToToday(db::TDbConnection& connection)
{
    static const char* const times[][2] = {
        {"TBL_ADISYON_MAIN", "TARIH"},  {"TBL_ADISYON_DETAY", "CREATEDATE"},  {"TBL_ADISYON_DETAY", "SONDURUMZAMANI"},
        {"TBL_ADISYON_ODEME", "TARIH"}, {"TBL_ADISYON_DETAY_DURUM", "TARIH"},
    };
    QString script = QStringLiteral(
        "CREATE TEMP TABLE DEMO_KAYMA AS SELECT CAST(strftime('%s', 'now', 'localtime', '-10 minutes') AS INTEGER)"
        " - CAST(strftime('%s', MAX(TARIH)) AS INTEGER) AS SANIYE FROM TBL_ADISYON_ODEME;");
    for (const auto& [table, column] : times)
        script += QStringLiteral("UPDATE %1 SET %2 = strftime('%Y-%m-%d %H:%M:%f', %2, (SELECT SANIYE FROM DEMO_KAYMA)"
                                 " || ' seconds') WHERE %2 IS NOT NULL;")
                      .arg(QLatin1String(table), QLatin1String(column));
    script += QStringLiteral("DROP TABLE DEMO_KAYMA;");
    connection.executeScript(script);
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
        bringOpenBillsToToday(dm.connDB);
        writeSettings(home, connectionString);
        if (!writeIcon(home))
            std::fprintf(stderr, "demo: the program icon could not be written\n");
        installPrinting(home);
        chooseReceiptPrinter(home);
        if (!WriteDemoPictures(home.filePath("Resimler")))
            std::fprintf(stderr, "demo: the pictures of the shortcut buttons could not be written\n");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "demo database: %s\n", e.what());
        return 1;
    }
    std::printf("demo folder ready: %s\n", qPrintable(home.path()));
    return 0;
}
