// The till's printing on virtual printers: kitchen and bar tickets routed to the product
// groups' printers and the lines they mark, the print routine's parameters, printer choice and
// failures, reprints, the cash drawer and the design buttons. Tests read the text dumps and the
// journal the virtual printers write, and the database.
#include "sales/model/payment/TillPrinter.h"
#include "sales/model/payment/untPrinterGrupList.h"

#include "PrintTestSupport.h"
#include "core/data/DefaultTemplates.h"
#include "core/data/SettingsKeys.h"
#include "core/data/untNotifier.h"
#include "core/data/untPrintItem.h"
#include "core/dialogs/ReportRunner.h"
#include "fixtures/AppFolderFixture.h"
#include "fixtures/CaseNames.h"
#include "fixtures/RecordingShell.h"
#include "platform/IniFile.h"
#include "platform/db/DbCall.h"
#include "platform/report/VirtualPrinter.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// A table bill with one line in each of the groups 3 (Menemen), 5 (Adana Kebap), 6 (Künefe),
// 7 (Bahşiş) and 9 (Nargile, a group of the test's own); nothing sent to the kitchen yet. A
// receipt with lines of groups 3 and 5, an invoice and a return.
const char* const Documents = R"(
INSERT INTO TBL_ADISYON_MAIN (ID, BELGEKODU, BELGETIPI, TARIH, KASANO, MASAID, MASANO, MASAADI, KISISAYISI, TUTAR,
                              KASIYERKODU, KASIYERADI)
VALUES (1, '1042', 9, '2025-03-07 13:10:00.000', 1, 3, 3, 'SALON 3', 2, 1000, '2', 'Zeynep Şen');
INSERT INTO TBL_ADISYON_DETAY (ID, ADISYONID, SATIRNO, PLUNO, BARKOD, STOKADI, BIRIM, KDV, MIKTAR, FIYAT, TUTAR,
                               ISPRINT, CREATEKASIYERADI)
VALUES (1, 1, 1, 303, '303', 'Menemen', 'PORSİYON', 10, 1, 150, 150, 0, 'Zeynep Şen'),
       (2, 1, 2, 501, '501', 'Adana Kebap', 'PORSİYON', 10, 1, 380, 380, 0, 'Zeynep Şen'),
       (3, 1, 3, 601, '601', 'Künefe', 'PORSİYON', 10, 1, 150, 150, 0, 'Zeynep Şen'),
       (4, 1, 4, 702, '702', 'Bahşiş', 'ADET', 10, 1, 20, 20, 0, 'Zeynep Şen'),
       (5, 1, 5, 901, '901', 'Nargile', 'ADET', 20, 1, 300, 300, 0, 'Zeynep Şen');
INSERT INTO TBL_POS_FIS_MAIN (ID, KASANO, BELGEKODU, TARIH, TIP, TUTAR, KASIYERKODU, KASIYERADI)
VALUES (1, 1, '000123', '2025-03-07 14:05:00.000', 0, 530, '3', 'Burak Güler'),
       (2, 1, '000124', '2025-03-07 15:30:00.000', 1, 380, '3', 'Burak Güler'),
       (3, 1, '000125', '2025-03-07 16:10:00.000', 2, 150, '3', 'Burak Güler');
INSERT INTO TBL_POS_FIS_DETAY (FISID, SATIRNO, TIP, PLUNO, BARKOD, STOKADI, BIRIM, KDV, DEPARTMAN, MIKTAR, FIYAT,
                               TUTAR)
VALUES (1, 1, 'SAT', 303, '303', 'Menemen', 'PORSİYON', 10, 2, 1, 150, 150),
       (1, 2, 'SAT', 501, '501', 'Adana Kebap', 'PORSİYON', 10, 2, 1, 380, 380),
       (2, 1, 'SAT', 501, '501', 'Adana Kebap', 'PORSİYON', 10, 2, 1, 380, 380),
       (3, 1, 'SAT', 303, '303', 'Menemen', 'PORSİYON', 10, 2, 1, 150, 150);
)";

// Fixture for every test below: a database with demo data plus the Nargile group and the documents
// above, the default templates in the Print folder, three virtual printers, and a list of every
// message sent to the error notifier. The printer list has three entries, and index tests read it
// as 1 = BAR, 2 = KASA, 3 = MUTFAK. A printer name with no folder under VirtualPrinters (NARGILE,
// KONTROL) is a printer that is not installed.
class TillPrinting : public DbTest {
protected:
    bool withDemoData() const override { return true; }

    // DbTest::SetUp must run first because the scripts below need its connection; the group script
    // runs before the documents.
    void SetUp() override
    {
        DbTest::SetUp();
        dataModule->connDB.executeScript(QString::fromUtf8(NargileGrubu));
        dataModule->connDB.executeScript(QString::fromUtf8(Documents));
        // ADISYONGRUP.FR3, ADISYONKONTROL.FR3, FIS.FR3 and the other templates the tests expect
        // come from this install; an ASSERT here stops the test before its body runs.
        ASSERT_TRUE(InstallDefaultTemplates(app->file("Print")).ok());
        // Only these folders exist, so a setting naming any other printer shows the path taken
        // when a printer is missing.
        for (const char* printer : {"BAR", "KASA", "MUTFAK"})
            ASSERT_TRUE(QDir(app->path()).mkpath(QStringLiteral("VirtualPrinters/") + printer));
        // The lambda captures this, so TearDown clears it before the fixture is destroyed.
        SetErrorNotifier([this](const QString& text) { errors << text; });
    }
    void TearDown() override
    {
        SetErrorNotifier({});
        // One test installs a call listener that captures a local vector by reference; clearing it
        // here keeps later tests from calling into a dead frame.
        db::SetCallListener({});
        DbTest::TearDown();
    }

    // ASSERT inside a void helper only returns from the helper, so a failed write is reported but
    // the test goes on.
    void setting(const char* section, const QString& key, const QString& value) const
    {
        ASSERT_TRUE(IniWrite(app->file("Zentoria.ini"), section, key, value));
    }
    // The text dumps a virtual printer wrote, in job order.
    QStringList dumps(const QString& printer) const
    {
        // Files are sorted by name and only names that start with a digit are kept, so job order
        // depends on the printer naming its dumps so that they sort in print order.
        const QString folder = QStringLiteral("VirtualPrinters/") + printer;
        QStringList texts;
        for (const QString& file :
             QDir(app->file(folder)).entryList({"*.txt"}, QDir::Files, QDir::Name).filter(QRegularExpression("^\\d")))
            texts << QString::fromUtf8(app->readFile(folder + u'/' + file));
        return texts;
    }
    QString markedLines() const
    {
        db::TQuery query(dataModule->connDB);
        query.setSQL("SELECT group_concat(BARKOD) AS B FROM (SELECT BARKOD FROM TBL_ADISYON_DETAY "
                     "WHERE ADISYONID = 1 AND ISPRINT = 1 ORDER BY ID)");
        query.open();
        return query.fieldByName("B").asString();
    }

    // Declared before printer, which holds a reference to it, so it is constructed first and
    // destroyed last.
    VirtualOutput output;
    TillPrinter printer {output};
    QStringList errors;
};

// Groups 3 and 7 go to MUTFAK, 5 to BAR, and 9 to the missing NARGILE; group 6 has no entry, and
// group 5 also gets a copy on MUTFAK.
TEST_F(TillPrinting, KitchenTicketsGoCopiesFirstAndMarkOnlyTheLinesThatReallyPrinted)
{
    setting("PRINTERS", "3", "MUTFAK");
    setting("PRINTERS", "7", "MUTFAK");
    setting("PRINTERS", "5", "BAR");
    setting("PRINTERS", "9", "NARGILE");  // not installed
    setting("COPYPRINTERS", "5", "MUTFAK");

    // The call returns false because the NARGILE ticket could not print, even though every other
    // ticket did.
    EXPECT_FALSE(printer.PrintAdisyonGrup("1", true, false, "Zeynep Şen"));

    // Three jobs: the copy first, then the two main tickets.
    ASSERT_EQ(output.jobs.size(), 3u);
    EXPECT_EQ(output.jobs[0].printer, "MUTFAK");
    EXPECT_EQ(output.jobs[0].groups, "5");
    std::vector<std::pair<QString, QString>> mains;
    // The loop starts at 1 because job 0 is the copy, checked above.
    for (size_t i = 1; i < output.jobs.size(); ++i) {
        EXPECT_EQ(output.jobs[i].templateFile, "ADISYONGRUP.FR3");
        mains.emplace_back(output.jobs[i].printer, output.jobs[i].groups);
    }
    // The two main tickets are compared as a sorted set, since the test does not fix their order.
    std::sort(mains.begin(), mains.end());
    EXPECT_EQ(mains, (std::vector<std::pair<QString, QString>> {{"BAR", "5"}, {"MUTFAK", "3,7"}}));

    // The copy and the main ticket land on the same printer, so dump 0 is the copy with group 5's
    // line only, and dump 1 is the main ticket for groups 3 and 7.
    const QStringList kitchen = dumps("MUTFAK");
    ASSERT_EQ(kitchen.size(), 2);
    EXPECT_TRUE(kitchen[0].contains("Adana Kebap"));
    EXPECT_FALSE(kitchen[0].contains("Menemen"));
    EXPECT_TRUE(kitchen[1].contains("Menemen") && kitchen[1].contains("Bahşiş"));
    EXPECT_FALSE(kitchen[1].contains("Adana Kebap") || kitchen[1].contains("Nargile"));
    ASSERT_EQ(dumps("BAR").size(), 1);
    EXPECT_TRUE(dumps("BAR")[0].contains("Adana Kebap"));

    EXPECT_EQ(markedLines(), "303,501,702");  // Nargile and Künefe wait for the next run
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("\"NARGILE\" yazıcısı bulunamadı")) << errors[0].toStdString();

    // The next run prints only what is still unprinted: nothing for the kitchen or the bar.
    output.jobs.clear();
    // The second run sends no ticket: 303, 501 and 702 are marked, group 6 has no printer and
    // group 9's printer is still missing.
    EXPECT_FALSE(printer.PrintAdisyonGrup("1", true, false, "Zeynep Şen"));
    EXPECT_TRUE(output.jobs.empty());
    EXPECT_EQ(markedLines(), "303,501,702");
}

// A group's copy is a copy of its main ticket: while the main printer is not installed the
// group's lines stay unprinted and go to neither, so each later order prints them on no copy
// again; once the main printer is there, the main and the copy get them once.
TEST_F(TillPrinting, ACopyWaitsForItsMainPrinterAndPrintsTheOrderOnce)
{
    // Group 9's main printer is missing, but its copy printer BAR is installed.
    setting("PRINTERS", "3", "MUTFAK");
    setting("PRINTERS", "9", "NARGILE");  // not installed yet
    setting("COPYPRINTERS", "9", "BAR");
    const auto nargile = [this](const QString& printer) { return dumps(printer).filter("Nargile").size(); };

    // Two runs show that the unprinted Nargile line never reaches the copy printer, however often
    // the bill is sent.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        EXPECT_FALSE(printer.PrintAdisyonGrup("1", true, false, "Zeynep Şen"));
        EXPECT_EQ(nargile("BAR"), 0);
    }
    // Only the MUTFAK ticket's own line is marked; 501, 601 and 702 stay unmarked while a main
    // ticket fails.
    EXPECT_EQ(markedLines(), "303");

    ASSERT_TRUE(QDir(app->path()).mkpath("VirtualPrinters/NARGILE"));
    // Once the folder exists every main ticket prints, so the call succeeds and the whole bill is
    // marked, lines without a printer included.
    EXPECT_TRUE(printer.PrintAdisyonGrup("1", true, false, "Zeynep Şen"));
    EXPECT_EQ(nargile("NARGILE"), 1);
    EXPECT_EQ(nargile("BAR"), 1);
    EXPECT_EQ(markedLines(), "303,501,601,702,901");
}

TEST_F(TillPrinting, WhenEveryMainTicketPrintsEveryLineOfTheBillIsMarked)
{
    setting("PRINTERS", "3", "MUTFAK");
    // Group 5's NoPrinter value means no ticket and no error, and "bar" finds the BAR folder, so
    // two jobs print and nothing fails.
    setting("PRINTERS", "9", "bar");  // names compare without regard to case
    setting("PRINTERS", "5", QString::fromUtf8(NoPrinter));

    EXPECT_TRUE(printer.PrintAdisyonGrup("1", true, false, "Zeynep Şen"));

    EXPECT_EQ(output.jobs.size(), 2u);
    EXPECT_EQ(markedLines(), "303,501,601,702,901");
    EXPECT_TRUE(errors.isEmpty());
}

// Another till saves on the bill while a kitchen ticket prints: a new line of a group on that
// ticket, or new options on a line sent already, which sets it back to unsent. The ticket
// printed neither, so neither is marked sent: the next ticket takes them to the kitchen.
struct SavedWhilePrinting {
    // Shown by PrintTo and used as the instantiated test's name.
    const char* name;
    std::vector<std::pair<const char*, const char*>> printers;  // [PRINTERS] group, printer
    // Passed as PrintAdisyonGrup's second argument.
    bool onlyNew;
    const char* change;  // "line": a new Menemen (group 3); "options": options on the sent Adana (line 2)
    const char* unsentAfter;  // the lines left unsent by the ticket, by barcode in line order
};
// Lets gtest name a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const SavedWhilePrinting& c, std::ostream* os) { *os << c.name; }

class KitchenTicketUnderTwoTills : public TillPrinting, public ::testing::WithParamInterface<SavedWhilePrinting> {
protected:
    // Mirror of markedLines: barcodes of bill 1's lines with ISPRINT = 0, in ID order.
    QString unsentLines() const
    {
        db::TQuery query(dataModule->connDB);
        query.setSQL("SELECT group_concat(BARKOD) AS B FROM (SELECT BARKOD FROM TBL_ADISYON_DETAY "
                     "WHERE ADISYONID = 1 AND ISPRINT = 0 ORDER BY ID)");
        query.open();
        return query.fieldByName("B").asString();
    }
};

TEST_P(KitchenTicketUnderTwoTills, WhatTheTicketDidNotReadStaysUnsentForTheNextTicket)
{
    const SavedWhilePrinting& c = GetParam();
    for (const auto& [grup, yazici] : c.printers)
        setting("PRINTERS", grup, yazici);
    dataModule->connDB.executeScript("UPDATE TBL_ADISYON_DETAY SET ISPRINT = 1 WHERE ID = 2");
    // A second connection to the same database, so its writes come from outside the printer's own
    // session.
    OtherTill other(app->connectionString());
    bool saved = false;
    // The hook runs while a job prints; saved limits it to the first MUTFAK job, so the change
    // happens exactly once and mid-ticket.
    output.meanwhile = [&](const PrintedJob& job) {
        if (saved || job.printer != "MUTFAK")
            return;
        saved = true;
        if (QLatin1String(c.change) == QLatin1String("line"))
            other.AddLine(1, 6, "303", "Menemen");
        else
            other.AddOption(2, "Acılı");
    };

    // The result is not checked, since the first case expects a failure from the missing NARGILE.
    printer.PrintAdisyonGrup("1", c.onlyNew, false, "Zeynep Şen");

    // If no MUTFAK ticket printed, the other till changed nothing and the check below would mean
    // nothing.
    ASSERT_TRUE(saved) << "the kitchen ticket printed";
    EXPECT_EQ(unsentLines(), QString::fromUtf8(c.unsentAfter));

    // The next ticket with only the unsent lines takes the other till's change to the kitchen.
    output.jobs.clear();
    output.meanwhile = {};
    // Only unsent lines this time, with the hook cleared; the kitchen now holds the first ticket
    // and this one.
    printer.PrintAdisyonGrup("1", true, false, "Zeynep Şen");
    const QStringList kitchen = dumps("MUTFAK");
    ASSERT_EQ(kitchen.size(), 2);
    EXPECT_TRUE(kitchen[1].contains(QLatin1String(c.change) == QLatin1String("line") ? "Menemen" : "Acılı"))
        << kitchen[1].toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, KitchenTicketUnderTwoTills,
    ::testing::Values(
        // A main ticket that did not print keeps the whole bill from being marked: only the
        // tickets' own marks run.
        SavedWhilePrinting {
            "NewLineWhileAGroupTicketPrints", {{"3", "MUTFAK"}, {"9", "NARGILE"}}, true, "line", "601,702,901,303"},
        SavedWhilePrinting {"NewLineWhileEveryTicketPrints", {{"3", "MUTFAK"}}, true, "line", "303"},
        SavedWhilePrinting {
            "OptionsOnASentLineWhileTheBillPrintsWhole", {{"3", "MUTFAK"}, {"5", "MUTFAK"}}, false, "options", "501"},
        SavedWhilePrinting {
            "OptionsOnASentLineWhileOnlyNewLinesPrint", {{"3", "MUTFAK"}, {"5", "MUTFAK"}}, true, "options", "501"}),
    [](const auto& info) { return std::string(info.param.name); });

// With a control printer set, the control ticket names every group of the bill (3,5,6,7,9), while
// only group 5 has a printer of its own, so there are two jobs.
TEST_F(TillPrinting, TheControlTicketGoesFirstToTheControlPrinterWithEveryGroup)
{
    setting("SETTINGS", "KONTROLPRINTER", "KASA");
    setting("PRINTERS", "5", "BAR");

    EXPECT_TRUE(printer.PrintAdisyonGrup("1", false, false, "Zeynep Şen"));

    ASSERT_EQ(output.jobs.size(), 2u);
    EXPECT_EQ(output.jobs[0].templateFile, "ADISYONKONTROL.FR3");
    EXPECT_EQ(output.jobs[0].printer, "KASA");
    EXPECT_EQ(output.jobs[0].groups, "3,5,6,7,9");
    EXPECT_EQ(output.jobs[1].printer, "BAR");

    // A control printer that is not installed is a failure the cashier is told of.
    output.jobs.clear();
    setting("SETTINGS", "KONTROLPRINTER", "KONTROL");
    // The control printer's failure makes the call return false and is reported once, but the BAR
    // ticket still prints.
    EXPECT_FALSE(printer.PrintAdisyonGrup("1", false, false, "Zeynep Şen"));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith("\"KONTROL\" yazıcısı bulunamadı")) << errors[0].toStdString();
    ASSERT_EQ(output.jobs.size(), 1u);
    EXPECT_EQ(output.jobs[0].printer, "BAR");
}

TEST_F(TillPrinting, WithThePrintQueueTheBillIsOnlyQueued)
{
    setting("PRINTERS", "3", "MUTFAK");

    // With the queue flag set nothing prints; the bill is written to TBL_ADISYON_PRINT.
    EXPECT_TRUE(printer.PrintAdisyonGrup("1", true, true, "Zeynep Şen"));
    EXPECT_TRUE(printer.PrintAdisyonGrup("1", true, true, "Burak Güler"));  // queued again: one job

    EXPECT_TRUE(output.jobs.empty());
    db::TQuery queue(dataModule->connDB);
    queue.setSQL("SELECT COUNT(*) AS N, MAX(GARSONADI) AS G, MAX(ISLEMTIPI) AS T, MAX(ISPRINT) AS P "
                 "FROM TBL_ADISYON_PRINT WHERE ADISYONID = 1");
    queue.open();
    // Queuing the same bill twice leaves one row, which takes the second call's waiter name.
    EXPECT_EQ(queue.fieldByName("N").asInteger(), 1);
    EXPECT_EQ(queue.fieldByName("G").asString(), "Burak Güler");
    EXPECT_EQ(queue.fieldByName("T").asInteger(), 0);
    EXPECT_EQ(queue.fieldByName("P").asInteger(), 0);
    // Queued lines stay unmarked until something prints them.
    EXPECT_EQ(markedLines(), "");
}

// Receipt 1 has Menemen (group 3) and Adana (group 5); COPYPRINTERS2 is the copy section used for
// these receipt tickets, and the copy goes first as with table bills.
TEST_F(TillPrinting, CounterGroupTicketsUseTheSameRoutingAndMarkNothing)
{
    setting("PRINTERS", "3", "MUTFAK");
    setting("PRINTERS", "5", "MUTFAK");
    setting("COPYPRINTERS2", "3", "BAR");

    EXPECT_TRUE(printer.PrintFisGrup("1"));

    ASSERT_EQ(output.jobs.size(), 2u);
    EXPECT_EQ(output.jobs[0].templateFile, "TEZGAHGRUP.FR3");
    EXPECT_EQ(output.jobs[0].printer, "BAR");
    EXPECT_EQ(output.jobs[0].groups, "3");
    EXPECT_EQ(output.jobs[1].printer, "MUTFAK");
    EXPECT_EQ(output.jobs[1].groups, "3,5");
    EXPECT_TRUE(dumps("MUTFAK")[0].contains("Menemen"));
    // Receipt tickets mark no table bill line.
    EXPECT_EQ(markedLines(), "");
}

// Repeating group 3 adds nothing, while 33 is kept apart from 3, so matching is by whole ID.
// GrupIDs keeps a trailing comma that GrupIDList drops. Printer names here are case-sensitive, so
// "Mutfak" is a third entry.
TEST(PrinterGrupList, OneEntryPerPrinterAndEachGroupOnce)
{
    TPrinterGrupList list;
    list.AddPrinterGrup("MUTFAK", "3");
    list.AddPrinterGrup("BAR", "5");
    list.AddPrinterGrup("MUTFAK", "7");
    list.AddPrinterGrup("MUTFAK", "3");
    list.AddPrinterGrup("MUTFAK", "33");
    list.AddPrinterGrup("Mutfak", "12");  // another name
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Items()[0].GrupIDs, "3,7,33,");
    EXPECT_EQ(list.Items()[0].GrupIDList(), "3,7,33");
    EXPECT_EQ(list.Items()[1].GrupIDList(), "5");
    EXPECT_EQ(list.Items()[2].PrinterAdi, "Mutfak");
}

// A template of the test's own that names its own printer.
const QByteArray OwnPrinterTemplate = "REPORT 1\nPAGE width=80 margin=4 printer=\"MUTFAK\"\n"
                                      "HEADER\nTEXT 0 0 72 5 : Kasa [KASANO]\nEND\n";

struct PrinterIndexCase {
    // A one-based position in the printer list; 0 or less keeps the printer the template names.
    int index;
    const char* printer;  // where the job lands; "" when it fails
    // The exact status message, and the notifier's single message; "" when the job prints.
    const char* error;
};

void PrintTo(const PrinterIndexCase& c, std::ostream* os) { *os << "printer index " << c.index; }

class PrinterChoice : public TillPrinting, public ::testing::WithParamInterface<PrinterIndexCase> { };

// The template names MUTFAK, so index 0 and -1 land there, 1 to 3 pick from the list, and 4
// overruns a list of three and fails.
TEST_P(PrinterChoice, IndexCountsTheListFromOneAndZeroOrLessKeepsTheTemplatesOwn)
{
    app->writeFile("Print/SAYI.FR3", OwnPrinterTemplate);
    TPrintItem pi("SAYI.FR3", "", false, false, false);
    pi.SetPrinterIndex(GetParam().index);

    const ReportStatus status = printer.SendPrint(pi);

    const QString expected = QString::fromUtf8(GetParam().printer);
    // The job succeeds exactly when a printer is expected.
    EXPECT_EQ(status.ok, !expected.isEmpty()) << status.message.toStdString();
    // Exactly one dump, and only on the expected printer.
    for (const QString name : {"BAR", "KASA", "MUTFAK"})
        EXPECT_EQ(dumps(name).size(), name == expected ? 1 : 0) << name.toStdString();
    EXPECT_EQ(status.message, QString::fromUtf8(GetParam().error));
    // The notifier receives the message only when there is one.
    EXPECT_EQ(errors, GetParam().error[0] ? QStringList {QString::fromUtf8(GetParam().error)} : QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Table, PrinterChoice,
    ::testing::Values(PrinterIndexCase {1, "BAR", ""}, PrinterIndexCase {2, "KASA", ""},
                      PrinterIndexCase {0, "MUTFAK", ""}, PrinterIndexCase {-1, "MUTFAK", ""},
                      PrinterIndexCase {4, "",
                                        "SAYI.FR3 yazdırılamadı: 4. yazıcı yok, yazıcı listesinde 3 yazıcı var"}),
    [](const ::testing::TestParamInfo<PrinterIndexCase>& info) {
        const int index = info.param.index;
        // A gtest name cannot hold '-', so -1 becomes IndexMinus1.
        return index < 0 ? "IndexMinus" + std::to_string(-index) : "Index" + std::to_string(index);
    });

TEST_F(TillPrinting, TheParametersOfEveryDataSetFollowTheCall)
{
    std::vector<std::pair<QString, QString>> calls;  // procedure, its parameters as set
    // Records each data-set procedure call with only the parameters it set, as "name=value" pairs.
    db::SetCallListener([&](const QString& procedure, const db::TParameters& parameters) {
        QStringList set;
        for (const db::TParameter& p : parameters) {
            if (p.isSet())
                set << p.name() + u'=' + p.value().toString();
        }
        calls.emplace_back(procedure, set.join(u' '));
    });
    // A fixed tax number, so the receipt's @GONDERENVKN is predictable.
    printer.VergiNo = [] { return QStringLiteral("1234567890"); };
    app->writeFile("Print/SAYI.FR3", OwnPrinterTemplate);
    TPrintItem pi("SAYI.FR3", "PR_ADISYON_MAIN,PR_ADISYON_DETAY", false, false, false);
    pi.SetPrinterIndex(3);

    // Group 0 with a list "3,7" sets @GRUPIDS on both procedures and no @GRUPID.
    ASSERT_TRUE(printer.SendPrint(pi, "1", false, 0, "3,7").ok) << errors.join('\n').toStdString();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].second, "@ID=1 @GRUPIDS=3,7");  // @ISPRINT keeps its default
    EXPECT_EQ(calls[1].second, "@ID=1 @GRUPIDS=3,7");

    calls.clear();
    // With the third argument true, @ISPRINT is set to false, and group 5 goes as the single
    // @GRUPID.
    ASSERT_TRUE(printer.SendPrint(pi, "1", true, 5).ok);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].second, "@ID=1 @ISPRINT=false @GRUPID=5");
    EXPECT_EQ(calls[1].second, "@ID=1 @ISPRINT=false @GRUPID=5");

    calls.clear();
    TPrintItem receipt("SAYI.FR3", "PR_POS_FIS_MAIN", false, false, false);
    receipt.SetPrinterIndex(2);
    ASSERT_TRUE(printer.SendPrint(receipt, "1").ok);
    ASSERT_EQ(calls.size(), 1u);
    // Only the receipt procedure receives the tax number from VergiNo.
    EXPECT_EQ(calls[0].second, "@ID=1 @GONDERENVKN=1234567890");
}

using CaseNames::PrintTo;  // prints a case by its name

struct FailureCase {
    const char* name;
    const char* file;
    const char* procedures;
    // Passed as SendPrint's third argument.
    bool isPrint;
    // The status message must start with this text; the rest may vary.
    const char* message;
};

class SendPrintFailure : public TillPrinting, public ::testing::WithParamInterface<FailureCase> { };

TEST_P(SendPrintFailure, ReturnsFalseNamingTheCauseAndPrintsNothing)
{
    TPrintItem pi(GetParam().file, GetParam().procedures, false, false, false);
    pi.SetPrinterIndex(2);

    // Index 2 would print on KASA, so an empty KASA folder proves nothing slipped out.
    const ReportStatus status = printer.SendPrint(pi, "1", GetParam().isPrint);

    EXPECT_FALSE(status.ok);
    EXPECT_TRUE(status.message.startsWith(QString::fromUtf8(GetParam().message))) << status.message.toStdString();
    // The cause is reported to the notifier exactly once, with the same text as the status.
    EXPECT_EQ(errors, QStringList {status.message});
    EXPECT_TRUE(output.jobs.empty());
    EXPECT_TRUE(dumps("KASA").isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Table, SendPrintFailure,
                         ::testing::Values(FailureCase {"MissingTemplate", "YOK.FR3", "PR_POS_FIS_MAIN", false,
                                                        "YOK.FR3 Dosya Print Klasöründe Bulunamadı.!"},
                                           // @ISPRINT must be declared by every data set of a job that asks for it.
                                           FailureCase {"DataSetFails", "FIS.FR3", "PR_ADISYON_DETAY,PR_POS_FIS_MAIN",
                                                        true, "PR_POS_FIS_MAIN isimli Rutinde Hata : "}),
                         [](const ::testing::TestParamInfo<FailureCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(TillPrinting, DesignOpensTheEditorAlsoOnAMissingTemplate)
{
    TPrintItem pi("YENI.FR3", "PR_POS_FIS_MAIN", true, false, true);
    // The design job opens even though YENI.FR3 is not in the Print folder, and SendPrint reports
    // success.
    EXPECT_TRUE(printer.SendPrint(pi).ok);
    ASSERT_EQ(output.jobs.size(), 1u);
    EXPECT_EQ(output.jobs[0].mode, ReportJob::Mode::Design);
    EXPECT_EQ(output.jobs[0].templateFile, "YENI.FR3");
}

TEST_F(TillPrinting, DesignButtonsOpenTheirTemplateOnTheDocumentsPrinter)
{
    // "Mutfak" resolves to the installed MUTFAK, invoice index 2 is KASA, and YOK names no
    // printer.
    setting("SETTINGS", "KONTROLPRINTER", "Mutfak");
    setting("SETTINGS", "FATURAPRINTERINDEX", "2");
    setting("SETTINGS", "ADISYONPRINTER", "YOK");

    // Fourteen design buttons are known.
    EXPECT_EQ(TemplateDesignButtons().size(), 14u);
    for (const char* button : {"btnKontrolDizayn", "btnTopluFaturaDizayn", "btnTezgahGrupDizayn"})
        EXPECT_TRUE(printer.DesignTemplate(button).ok) << button;
    // An unknown button fails and adds no job, so only three jobs are recorded.
    EXPECT_FALSE(printer.DesignTemplate("btnYokDizayn").ok);

    ASSERT_EQ(output.jobs.size(), 3u);
    EXPECT_EQ(output.jobs[0].templateFile, "ADISYONKONTROL.FR3");
    EXPECT_EQ(output.jobs[0].printer, "MUTFAK");
    EXPECT_EQ(output.jobs[1].templateFile, "TOPLUFATURA.FR3");
    EXPECT_EQ(output.jobs[1].printer, "KASA");
    // An empty printer on the job keeps the template's own.
    EXPECT_EQ(output.jobs[2].printer, "");  // an unknown name keeps the template's own
    for (const PrintedJob& job : output.jobs)
        EXPECT_EQ(job.mode, ReportJob::Mode::Design);
}

struct ReprintCase {
    // The document's TIP as stored in TBL_POS_FIS_MAIN: 0 receipt, 1 invoice, 2 return in the
    // documents above.
    int tip;
    bool isEArsiv;
    // The ID in TBL_POS_FIS_MAIN of the document to reprint.
    int fisID;
    const char* file;  // "" = nothing printed
    // The printer the job must land on.
    const char* printer;
};

void PrintTo(const ReprintCase& c, std::ostream* os) { *os << "TIP " << c.tip << (c.isEArsiv ? " e-Arşiv" : ""); }

class Reprint : public TillPrinting, public ::testing::WithParamInterface<ReprintCase> { };

TEST_P(Reprint, ChoosesTheTemplateAndPrinterByTypeAndMarksTheCopy)
{
    // Each document kind has its own printer index, so each case can tell which index was used.
    setting("SETTINGS", "DEFAULTPRINTERINDEX", "2");  // KASA
    setting("SETTINGS", "FATURAPRINTERINDEX", "3");  // MUTFAK
    setting("SETTINGS", "IADEPRINTERINDEX", "1");  // BAR
    const ReprintCase& c = GetParam();

    // The reprint reports success even when the type prints nothing.
    EXPECT_TRUE(printer.ReprintFis(c.fisID, c.tip, c.isEArsiv).ok);

    // The copy mark is cleared after the reprint, so a later normal print carries none.
    EXPECT_TRUE(printer.BelgeTekrari().isEmpty());
    if (!c.file[0]) {
        EXPECT_TRUE(output.jobs.empty());
        return;
    }
    ASSERT_EQ(output.jobs.size(), 1u);
    EXPECT_EQ(output.jobs[0].templateFile, c.file);
    EXPECT_EQ(output.jobs[0].printer, c.printer);
    EXPECT_EQ(output.jobs[0].belgeTekrari, "**** FİŞ KOPYASIDIR ****");
    const QStringList printed = dumps(c.printer);
    ASSERT_EQ(printed.size(), 1);
    EXPECT_TRUE(printed[0].contains("**** FİŞ KOPYASIDIR ****"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// An e-Arşiv receipt or invoice takes EARSIV.FR3 on the default printer, while type 3 keeps
// FIS.FR3 even with e-Arşiv set. A plain invoice goes to MUTFAK, a return to BAR, and type 5
// prints nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, Reprint,
    ::testing::Values(ReprintCase {0, false, 1, "FIS.FR3", "KASA"}, ReprintCase {0, true, 1, "EARSIV.FR3", "KASA"},
                      ReprintCase {3, true, 1, "FIS.FR3", "KASA"}, ReprintCase {1, false, 2, "FATURA.FR3", "MUTFAK"},
                      ReprintCase {1, true, 2, "EARSIV.FR3", "KASA"}, ReprintCase {2, false, 3, "IADE.FR3", "BAR"},
                      ReprintCase {5, false, 1, "", ""}),
    [](const ::testing::TestParamInfo<ReprintCase>& info) {
        return "Tip" + std::to_string(info.param.tip) + (info.param.isEArsiv ? "EArsiv" : "");
    });

TEST_F(TillPrinting, ReprintWithoutAPrinterForTheDocumentPrintsNothing)
{
    // A default index of 0 picks no printer, so the receipt is skipped but the call still
    // succeeds.
    setting("SETTINGS", "DEFAULTPRINTERINDEX", "0");
    EXPECT_TRUE(printer.ReprintFis(1, 0, false).ok);
    EXPECT_TRUE(output.jobs.empty());
}

class Drawer : public TillPrinting {
protected:
    // Records shell calls instead of running them.
    ScopedShell shell;
};

TEST_F(Drawer, WithoutTemplateOrBatchFileTheSignalFileIsStillWritten)
{
    QFile::remove(app->file("Print/CEKMECEAC.FR3"));
    // The old contents are replaced, not appended to.
    app->writeFile("CekmeceAc.Txt", "0\r\nold\r\n");

    printer.CekmeceAc(true);

    EXPECT_EQ(app->readFile("CekmeceAc.Txt"), "1\r\n");
    EXPECT_TRUE(output.jobs.empty());
    EXPECT_TRUE(shell->calls.empty());
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(Drawer, PrintsTheTemplateRunsTheBatchFileHiddenAndSignalsInThePosFolder)
{
    // DEFAULTPRINTERINDEX 2 sends the drawer template to KASA.
    setting("SETTINGS", "DEFAULTPRINTERINDEX", "2");
    app->writeFile("CekmeceAc.Bat", "echo 1\n");
    ASSERT_TRUE(QDir(app->path()).mkpath("hugin"));
    // POS/PATH moves the signal file into that folder; the app folder then gets none.
    setting("POS", "PATH", app->file("hugin") + u'/');

    printer.CekmeceAc(true);

    ASSERT_EQ(output.jobs.size(), 1u);
    EXPECT_EQ(output.jobs[0].templateFile, "CEKMECEAC.FR3");
    EXPECT_EQ(dumps("KASA").size(), 1);
    const auto started = shell->ofKind(ShellCall::Kind::ShellExecute);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].program, app->file("CekmeceAc.Bat"));
    EXPECT_EQ(started[0].mode, TShowMode::Hidden);
    // The batch file runs from the app folder.
    EXPECT_EQ(QDir(started[0].workDir), QDir(app->path()));
    EXPECT_EQ(app->readFile("hugin/CekmeceAc.Txt"), "1\r\n");
    EXPECT_FALSE(app->exists("CekmeceAc.Txt"));

    output.jobs.clear();
    // With false the drawer template is not printed; the shell and the signal file are not checked
    // here.
    printer.CekmeceAc(false);  // the payment key's drawer while the receipt goes to a printer
    EXPECT_TRUE(output.jobs.empty());
}

TEST_F(Drawer, AnUnwritableSignalFolderIsIgnored)
{
    QFile::remove(app->file("Print/CEKMECEAC.FR3"));
    // The folder does not exist, so the signal cannot be written there.
    setting("POS", "PATH", app->file("no/such/folder"));
    printer.CekmeceAc(true);
    EXPECT_FALSE(app->exists("no/such/folder/CekmeceAc.Txt"));
    // The failed write is not reported to the cashier.
    EXPECT_TRUE(errors.isEmpty());
}

}  // namespace
