// The demo folder as the demo program makes it: a cashier trying the till can pay by card, by
// meal voucher and on account, and can read the change before the next receipt starts; a
// waiter's first order is asked its guests, priced at the table's prices and prints its kitchen
// and bar tickets, and the waiter may move what the README says.
#include "WholeTillSupport.h"
#include "fixtures/AppFolderFixture.h"
#include "fixtures/CaseNames.h"

#include "sales/forms/seams/TablePlan.h"
#include "sales/model/payment/KrediTipi.h"
#include "sales/model/payment/PaymentRules.h"
#include "sales/model/payment/TillPrinter.h"

#include "core/data/untAdisyon.h"
#include "core/data/untTextHelpers.h"
#include "core/data/untYetki.h"
#include "platform/IniFile.h"
#include "platform/db/Database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Runs the demo program into the folder; its failure is the test's.
void MakeDemo(const QTemporaryDir& Folder)
{
    ASSERT_TRUE(Folder.isValid());
    QProcess maker;
    maker.start(QCoreApplication::applicationDirPath() + "/../src/app/zentoria-makedemo", {Folder.path()});
    ASSERT_TRUE(maker.waitForFinished(60000));
    ASSERT_EQ(maker.exitCode(), 0) << maker.readAllStandardError().toStdString();
}

class DemoSettings : public DbTest {
protected:
    bool withDemoData() const override { return true; }
    // Runs the demo program into a folder of its own and takes its payment types into the
    // test's application folder.
    void SetUp() override
    {
        DbTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(MakeDemo(demo));
        QFile::remove(app->file("Program.ini"));
        ASSERT_TRUE(QFile::copy(demo.filePath("Program.ini"), app->file("Program.ini")));
    }
    QString typeName(int KrediNo)
    {
        db::TQuery q(dataModule->connDB);
        q.setSQL(QStringLiteral("SELECT ACIKLAMA FROM TBL_POS_KREDI WHERE KREDINO = %1").arg(KrediNo));
        q.open();
        return q.isEmpty() ? QString() : q.fields(0).value().toString();
    }
    QTemporaryDir demo;
};

TEST_F(DemoSettings, TheDemoTillPaysByCardVoucherAndAccountAndShowsTheChange)
{
    const struct {
        int no;
        const char* name;
        bool acikHesap;
        bool ticket;
    } types[] = {
        {1, "KREDİ KARTI", false, false},
        {2, "YEMEK KARTI", false, true},
        {3, "VERESİYE", true, false},
        {6, "BANKA KARTI", false, false},
    };
    for (const auto& t : types) {
        SCOPED_TRACE(t.no);
        const TKrediTipi tip = ReadKrediTipi(t.no);
        EXPECT_EQ(tip.Adi, QString::fromUtf8(t.name));
        EXPECT_EQ(tip.IsAcikHesap(), t.acikHesap) << "a card type without its bank would be taken for open account";
        EXPECT_EQ(tip.IsTicket, t.ticket);
        EXPECT_EQ(typeName(t.no), QString::fromUtf8(t.name)) << "the branch database knows the type by the same name";
    }
    EXPECT_GE(IniRead(demo.filePath("Zentoria.ini"), "SETTINGS", "KAYITBEKLEMESURESI").toInt(), 2)
        << "seconds the change due stays readable";
    db::TDbConnection demoDb;
    demoDb.setConnectionString("Provider=SQLite;Data Source=" + demo.filePath("zentoria.db"));
    demoDb.open();
    db::TQuery bills(demoDb);
    bills.setSQL("SELECT MIN(TARIH), MAX(TARIH) FROM TBL_ADISYON_MAIN");
    bills.open();
    const QDateTime first = bills.fields(0).value().toDateTime();
    const QDateTime last = bills.fields(1).value().toDateTime();
    const qint64 age = last.secsTo(QDateTime::currentDateTime());
    EXPECT_TRUE(age >= 60 && age <= 3600) << "the newest open bill is minutes old, not " << age << " s";
    EXPECT_EQ(first.secsTo(last), 30 * 60) << "the bills keep their order and spacing";
    const QString klavye = IniRead(demo.filePath("Zentoria.ini"), "SETTINGS", "EKRANKLAVYESIPROGRAMI");
    EXPECT_FALSE(QStandardPaths::findExecutable(klavye).isEmpty())
        << klavye.toStdString() << ": the screen keyboard the demo names is installed with the other packages";
}

// The demo's receipt limit fits its own menu: every bill and receipt of the demo can be paid by a
// receipt, and so can a table of twenty guests.
TEST_F(DemoSettings, TheReceiptLimitFitsTheDemosBills)
{
    const Currency limit = FisLimiti(IniRead(demo.filePath("Zentoria.ini"), "SETTINGS", "FISLIMITI"));
    db::TDbConnection demoDb;
    demoDb.setConnectionString("Provider=SQLite;Data Source=" + demo.filePath("zentoria.db"));
    demoDb.open();
    db::TQuery most(demoDb);
    most.setSQL("SELECT MAX(TUTAR) FROM (SELECT TUTAR FROM TBL_ADISYON_MAIN UNION ALL SELECT TUTAR FROM "
                "TBL_POS_FIS_MAIN WHERE TIP = 0)");
    most.open();
    const Currency largest = most.fields(0).asCurrency();
    EXPECT_GT(largest, Currency(900)) << "the demo has bills the default limit refuses";
    EXPECT_FALSE(FisLimitiAsildi(0, largest, limit)) << largest.toString().toStdString();
    db::TQuery kebap(demoDb);
    kebap.setSQL("SELECT MAX(F.FIYAT) FROM TBL_STOK_FIYAT F JOIN TBL_STOK_MAIN S ON S.ID = F.STOKID "
                 "WHERE F.FIYATTIPID = 3 AND S.TARTILI = 'H'");
    kebap.open();
    EXPECT_FALSE(FisLimitiAsildi(0, kebap.fields(0).asCurrency() * Currency(20), limit))
        << "twenty guests at a table, each with the dearest item of the menu at the table price";
}

// A waiter prints the bill and the check from the table plan: both name a printer the demo
// makes, or the plan refuses with "Hesap Printer Seçimi Yapılmamış.!".
TEST_F(DemoSettings, TheBillAndTheCheckPrintOnAPrinterOfTheDemo)
{
    for (const char* key : {"ADISYONPRINTER", "HESAPPRINTER"}) {
        const QString printer = IniRead(demo.filePath("Zentoria.ini"), "SETTINGS", key);
        EXPECT_FALSE(printer.isEmpty()) << key;
        EXPECT_TRUE(QFileInfo(demo.filePath("VirtualPrinters/" + printer)).isDir())
            << key << " names " << printer.toStdString() << ", which the demo does not make";
    }
}

TEST_F(DemoSettings, TheWaiterMovesOrdersWithoutASupervisorAsTheReadmeSays)
{
    // MASA TRANSFER, ÜRÜN TRANSFER, ADİSYON BİRLEŞTİR.
    for (const char* kod : {"MSADEG", "URNTRN", "ADSTRN"}) {
        EXPECT_TRUE(TipYetkili("R", kod)) << kod;
        EXPECT_TRUE(TipYetkili("X", kod)) << kod << ": the cashier has the waiter's rights";
    }
}

// A whole till on the demo's own settings: the demo program's settings file and its kitchen and
// bar printers, but the test's database and folder, and no table plan (the bill is handed over
// as the plan hands it).
class DemoOrder : public WholeTillTest {
protected:
    void SetUp() override
    {
        WholeTillTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(MakeDemo(demo));
        takeDemoSettings();
        WriteIniValue("SETTINGS", "MASA", "0");
        ASSERT_TRUE(QDir(app->path()).mkpath("VirtualPrinters/MUTFAK"));
    }
    // Every key of the demo's settings file but those naming its own folder and database.
    void takeDemoSettings()
    {
        const QString ini = demo.filePath("Zentoria.ini");
        QFile file(ini);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        static const QRegularExpression section(QStringLiteral("^\\[(\\w+)\\]"));
        static const QRegularExpression key(QStringLiteral("^(\\w+)="));
        QString current;
        while (!file.atEnd()) {
            const QString line = QString::fromLatin1(file.readLine()).trimmed();
            if (const QRegularExpressionMatch m = section.match(line); m.hasMatch()) {
                current = m.captured(1);
                continue;
            }
            const QRegularExpressionMatch m = key.match(line);
            if (!m.hasMatch() || QStringList {"CONNSTR", "PATHRESIM", "DEFAULTPRINTERINDEX"}.contains(m.captured(1)))
                continue;
            IniWrite(app->file("Zentoria.ini"), current, m.captured(1), IniRead(ini, current, m.captured(1)));
        }
    }
    // A new bill of a table (number 0: a delivery), as the plan makes it.
    static std::unique_ptr<TAdisyon> newBill(int MasaNo, const QString& MasaAdi)
    {
        TMasa masa;
        masa.SetID(MasaNo);
        masa.SetMasaNo(MasaNo);
        masa.SetMasaAdi(MasaAdi);
        const QDateTime now = QDateTime::currentDateTime();
        return std::make_unique<TAdisyon>(masa, "", "A" + QString::number(MasaNo), "", "", "", "", "", "", 0.0, 0, now,
                                          now, 0, false, Currency());
    }
    // A new bill of SALON 5 handed to the sales screen for order entry.
    void handOverNewBill()
    {
        form->Clear();
        form->SetIsAdisyon(true);
        ASSERT_TRUE(form->SetAdisyon(newBill(5, "SALON 5")));
    }
    // The templates a virtual printer printed, in order.
    QStringList printedOn(const QString& printer) const
    {
        QStringList documents;
        for (const QString& line : QString::fromUtf8(app->readFile("VirtualPrinters/" + printer + "/journal.txt"))
                                       .split(u'\n', Qt::SkipEmptyParts))
            documents << line.section(u'\t', 2, 2);
        return documents;
    }
    // The text copy of a virtual printer's first job.
    QString firstTicket(const QString& printer) const
    {
        const QStringList texts = QDir(app->file("VirtualPrinters/" + printer)).entryList({"000001_*.txt"});
        return texts.isEmpty() ? QString()
                               : QString::fromUtf8(app->readFile("VirtualPrinters/" + printer + "/" + texts[0]));
    }

    QTemporaryDir demo;
};

struct DemoOrderCase {
    const char* name;
    bool groupPrinters;  // the demo's [PRINTERS] kept, else taken away
    QStringList mutfak;  // what the kitchen printed
    QStringList kasa;  // what the bar's printer printed
    bool notice;  // the waiter is told that nothing went to a printer
};
using CaseNames::PrintTo;

class DemoFirstOrder : public DemoOrder, public ::testing::WithParamInterface<DemoOrderCase> { };

TEST_P(DemoFirstOrder, IsAskedItsGuestsPricedForTheTableAndSentToTheKitchenAndBar)
{
    const DemoOrderCase& c = GetParam();
    if (!c.groupPrinters) {
        for (int grup = 1; grup <= 7; ++grup)
            IniWrite(app->file("Zentoria.ini"), "PRINTERS", QString::number(grup), QString());
    }
    TfrmMain& f = openTill();
    handOverNewBill();
    EXPECT_EQ(MessageLines(f)[0].trimmed(), "KİŞİ SAYISINI GİRİNZ") << "a table bill asks for its guests";
    ASSERT_TRUE(ScreenFis()->Rows().isEmpty()) << "no cover before the guests are known";
    ring("2");
    ring("402");
    ring("101");
    EXPECT_EQ(sold(), (QStringList {"KUVER 2 x 30 = 60", "402 1 x 120 = 120", "101 1 x 17,5 = 17,5"}))
        << "a cover for each guest, the table's prices";

    key("btnAdisyonKaydet")->click();
    ASSERT_TRUE(f.tmrMasa->isActive()) << "the order went back to the tables";
    f.tmrMasa->stop();
    f.tmrMasaTimer();

    EXPECT_EQ(scalar("SELECT KISISAYISI FROM TBL_ADISYON_MAIN WHERE MASAID = 5 AND ISIPTAL = 0").toInt(), 2);
    EXPECT_EQ(printedOn("MUTFAK"), c.mutfak);
    EXPECT_EQ(printedOn("KASA"), c.kasa);
    if (!c.mutfak.isEmpty()) {
        const QString ticket = firstTicket("MUTFAK");
        EXPECT_TRUE(ticket.contains("Ezogelin") && !ticket.contains(QString::fromUtf8("Çay"))
                    && !ticket.contains("Kuver"))
            << ticket.toStdString();
        EXPECT_TRUE(ticket.contains(QString::fromUtf8("Kişi: 2"))) << ticket.toStdString();
    }
    const QStringList notice {CenterText(QString::fromUtf8(YaziciyaGitmedi1), u' ', 20),
                              CenterText(QString::fromUtf8(YaziciyaGitmedi2), u' ', 20)};
    EXPECT_EQ(MessageLines(f) == notice, c.notice) << MessageLines(f).join('|').toStdString();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TBL_ADISYON_DETAY D JOIN TBL_ADISYON_MAIN M ON M.ID = D.ADISYONID "
                     "WHERE M.MASAID = 5 AND D.ISPRINT = 0")
                  .toInt(),
              0)
        << "every line counts as sent";
}

INSTANTIATE_TEST_SUITE_P(
    Demo, DemoFirstOrder,
    ::testing::Values(DemoOrderCase {"KitchenAndBar", true, {"ADISYONGRUP.FR3"}, {"ADISYONGRUP.FR3"}, false},
                      DemoOrderCase {"NoGroupPrinter", false, {}, {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DemoOrder, ADeliveryOrderGoesToTheKitchenWithoutAGuestCount)
{
    TfrmMain& f = openTill();
    form->Clear();
    form->SetIsAdisyon(true);
    ASSERT_TRUE(form->SetAdisyon(newBill(0, "PAKET SERVİS")));
    ring("402");
    EXPECT_EQ(sold(), QStringList {"402 1 x 120 = 120"}) << "the delivery's price, no cover";

    key("btnAdisyonKaydet")->click();

    EXPECT_TRUE(f.tmrMasa->isActive()) << "the order went back to the tables";
    ASSERT_EQ(printedOn("MUTFAK"), QStringList {"ADISYONGRUP.FR3"});
    const QString ticket = firstTicket("MUTFAK");
    EXPECT_TRUE(ticket.contains("PAKET") && ticket.contains("Ezogelin")) << ticket.toStdString();
    EXPECT_FALSE(ticket.contains(QString::fromUtf8("Kişi")))
        << "a delivery has no guests to count: " << ticket.toStdString();
}

// An order stored from the table goes back to the tables with nothing left in the hold slot it
// was entered in: the bill is the table's, and a slot that still held its lines refused the Z
// ("ASKIDA BELGELER MEVCUT") until the next counter sale.
TEST_F(DemoOrder, AStoredOrderLeavesItsHoldSlotEmpty)
{
    TfrmMain& f = openTill();
    handOverNewBill();
    ring("2");
    ring("402");
    ASSERT_FALSE(ScreenFis()->Rows().isEmpty());

    key("btnAdisyonKaydet")->click();

    ASSERT_TRUE(f.tmrMasa->isActive()) << "the order went back to the tables";
    for (const QFileInfo& held : QDir(app->file("ASKI")).entryInfoList(QDir::Files))
        EXPECT_EQ(held.size(), 0) << held.fileName().toStdString() << ": "
                                  << app->readFile("ASKI/" + held.fileName()).toStdString();
}

// A paid table bill's store deletes the hold-slot files after its commit, and the screen's clear
// follows: the counter's price type is the new receipt's, and the paid bill's lines, priced for
// the table, are neither priced again nor written back into the slot, where they would count as
// a held receipt and refuse the Z.
TEST_F(DemoOrder, APaidTableBillLeavesItsHoldSlotEmpty)
{
    TfrmMain& f = openTill();
    handOverNewBill();
    ring("2");
    ring("101");
    ASSERT_EQ(sold(), (QStringList {"KUVER 2 x 30 = 60", "101 1 x 17,5 = 17,5"}));
    for (const QString& held : QDir(app->file("ASKI")).entryList(QDir::Files))
        ASSERT_TRUE(QFile::remove(app->file("ASKI/" + held))) << "as the store does after its commit";

    f.Clear();

    EXPECT_TRUE(ScreenFis()->Rows().isEmpty());
    EXPECT_EQ(ScreenFis()->FiyatTipID(), 2) << "the counter's prices for what is rung up next";
    for (const QFileInfo& held : QDir(app->file("ASKI")).entryInfoList(QDir::Files))
        EXPECT_EQ(held.size(), 0) << held.fileName().toStdString() << ": "
                                  << app->readFile("ASKI/" + held.fileName()).toStdString();
}

// The table plan as the till shows it, standing in for the plan's own window: it hands the bill
// chosen over to the sales screen for order entry, as a touch on a table or a new delivery does.
class PlanHandsOver : public ITablePlan {
public:
    void ShowMasa(TSaleSession& Session, bool, const QString&) override
    {
        if (!next)
            return;
        Session.Screen().Clear();
        Session.Screen().SetIsAdisyon(true);
        Session.Screen().SetAdisyon(std::move(next));
    }
    std::unique_ptr<TAdisyon> next;
};

struct DemoCoverCase {
    const char* name;
    int masaNo;  // 0: a delivery
    const char* masaAdi;
    const char* prompt;  // the first message line after the hand-over: a delivery asks for no guests
};

// The demo as a table till: the plan's timer hands a new bill over.
class DemoCover : public DemoOrder, public ::testing::WithParamInterface<DemoCoverCase> {
protected:
    void SetUp() override
    {
        DemoOrder::SetUp();
        WriteIniValue("SETTINGS", "MASA", IniRead(demo.filePath("Zentoria.ini"), "SETTINGS", "MASA"));
    }
    TSalesFormServices tillServices() override
    {
        TSalesFormServices services = parts.Services();
        services.TablePlan = &plan;
        return services;
    }
    PlanHandsOver plan;
};

TEST_P(DemoCover, ATableBillWaitsForItsGuestsAndADeliveryTakesNoCover)
{
    const DemoCoverCase& c = GetParam();
    TfrmMain& f = openTill();
    f.tmrMasa->stop();
    plan.next = newBill(c.masaNo, QString::fromUtf8(c.masaAdi));

    f.tmrMasaTimer();

    ASSERT_NE(f.Adisyon(), nullptr);
    EXPECT_EQ(f.Adisyon()->Masa().MasaNo(), c.masaNo);
    EXPECT_TRUE(sold().isEmpty()) << "no cover yet: " << sold().join(", ").toStdString();
    EXPECT_EQ(MessageLines(f)[0].trimmed(), QString::fromUtf8(c.prompt));
}

INSTANTIATE_TEST_SUITE_P(Demo, DemoCover,
                         ::testing::Values(DemoCoverCase {"Table", 5, "SALON 5", "KİŞİ SAYISINI GİRİNZ"},
                                           DemoCoverCase {"Delivery", 0, "PAKET SERVİS", "*** SATIŞ İŞLEMİ ***"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
