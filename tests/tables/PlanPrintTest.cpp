// Printing from the table plan over a real bill and the virtual printers: the plan's kitchen
// tickets (one main and one copy job per product group, lines marked only where the main ticket
// printed), "ADİSYON YAZDIR", "HESAP YAZDIR" with its printed mark going only together with the
// paper, "MUTFAKTAN YAZDIR", the print queue of the print service, and the shipped templates as
// the plan's data sets fill them.

#include "tables/TablePlanFixture.h"

#include "fixtures/ModalHelpers.h"
#include "fixtures/UiHelpers.h"
#include "sales/ModalScript.h"
#include "sales/PrintTestSupport.h"

#include "tables/forms/KartListesi.h"
#include "tables/forms/MasaEtiketi.h"
#include "tables/forms/MasaKomutlari.h"
#include "tables/forms/untKasiyerListesi.h"
#include "tables/forms/untMasa.h"
#include "tables/forms/untPrintGrup.h"

#include "sales/forms/widgets/MessageDialog.h"

#include "core/data/DefaultTemplates.h"
#include "core/data/untNotifier.h"
#include "core/dialogs/untAciklama.h"
#include "core/dialogs/untKasiyerPassword.h"
#include "core/dialogs/untKasiyerYetki.h"
#include "core/dialogs/untMessage.h"
#include "platform/IniFile.h"

#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// SALON 8's bill for two: one line of each of the groups 2 (Su), 4 (Mercimek Çorbası), 6
// (Künefe) and 9 (Nargile, the tests' own group); nothing sent to the kitchen yet.
const char* const PlanPrintAdisyonu = R"(
INSERT INTO TBL_ADISYON_MAIN (ID, BELGEKODU, BELGETIPI, TARIH, KASANO, MASAID, MASANO, MASAADI, KISISAYISI, TUTAR,
                              KASIYERKODU, KASIYERADI)
VALUES (4300, '4300', 9, '2025-06-21 19:40:00.000', 1, 8, 8, 'SALON 8', 2, 575, '2', 'Zeynep Şen');
INSERT INTO TBL_ADISYON_DETAY (ID, ADISYONID, SATIRNO, PLUNO, BARKOD, STOKADI, MIKTAR, FIYAT, TUTAR, ISPRINT)
VALUES (9501, 4300, 1, 201, '201', 'Su 0,5 L', 1, 15, 15, 0),
       (9502, 4300, 2, 401, '401', 'Mercimek Çorbası', 1, 110, 110, 0),
       (9503, 4300, 3, 601, '601', 'Künefe', 1, 150, 150, 0),
       (9504, 4300, 4, 901, '901', 'Nargile', 1, 300, 300, 0);
INSERT INTO TBL_KASIYER_MAIN (KASIYERNO, KASIYERADI, KASIYERSIFRESI, YETKI, AKTIF) VALUES ('9', 'Murat', '9999', 'R', 1);
)";

class PlanPrint : public TablePlanKasiyerTest {
protected:
    void SetUp() override
    {
        // The base setup runs first so that Db() and app exist before the scripts, templates and
        // printer folders below rely on them.
        TablePlanKasiyerTest::SetUp();
        Db().executeScript(QString::fromUtf8(NargileGrubu));
        Db().executeScript(QString::fromUtf8(PlanPrintAdisyonu));
        // The templates are copied into the Print folder for each test, so a test that deletes
        // ADISYONGRUP.FR3 there affects only itself.
        ASSERT_TRUE(InstallDefaultTemplates(app->file("Print")).ok());
        // Only BAR, KASA and OCAK get a folder. YOK has none, which is how the tests model a
        // printer that is not installed, both for group 9's kitchen printer and for the bill and
        // account printer cases.
        for (const char* printer : {"BAR", "KASA", "OCAK"})
            ASSERT_TRUE(QDir(app->path()).mkpath(QStringLiteral("VirtualPrinters/") + printer));
        // Each error is recorded together with whether a transaction was open at that moment. This
        // lets the account test check that its mark was rolled back before the message appeared.
        SetErrorNotifier([this](const QString& Text) {
            hatalar << Text;
            acikIslemde << Db().inTransaction();
        });
        // Groups 2 and 4 go to OCAK, 6 to BAR, and 9 to the missing YOK. Only 6 and 9 have copy
        // printers, KASA and BAR. So a full kitchen run gives five jobs: OCAK 2, OCAK 4, BAR 6,
        // KASA 6, and BAR 9 from group 9's copy alone.
        Yazici("PRINTERS", "2", "OCAK");
        Yazici("PRINTERS", "4", "OCAK");
        Yazici("PRINTERS", "6", "BAR");
        Yazici("PRINTERS", "9", "YOK");
        Yazici("COPYPRINTERS", "6", "KASA");
        Yazici("COPYPRINTERS", "9", "BAR");
        // The plan writes its jobs into output rather than to real printers, so Isler() and
        // output.meanwhile can observe every job.
        plan = std::make_unique<TfrmMasa>(
            TMasaPlanBaglami {&Db(), AktifKasiyer, ReadMasaPlanAyarlari(), false, {}, &output});
        plan->pgMasa->setCurrentIndex(1);
    }
    void TearDown() override
    {
        // The plan holds pointers to Db() and to output, so it is destroyed before the notifier is
        // cleared and before the base teardown.
        plan.reset();
        SetErrorNotifier({});
        TablePlanKasiyerTest::TearDown();
    }

    // An ASSERT inside this void helper only leaves the helper. A failed write is reported, but
    // SetUp carries on with the next mapping.
    void Yazici(const char* Section, const QString& Grup, const QString& Printer) const
    {
        ASSERT_TRUE(IniWrite(app->file("Zentoria.ini"), Section, Grup, Printer));
    }
    // The jobs as template, printer and the groups of their lines, in print order.
    QStringList Isler() const
    {
        QStringList isler;
        for (const PrintedJob& job : output.jobs)
            isler << QStringLiteral("%1 %2 %3").arg(job.templateFile, job.printer, job.groups).trimmed();
        return isler;
    }
    // Returns the barcodes of bill 4300's lines marked as sent to the kitchen, in line ID order.
    QStringList Basilanlar()
    {
        return QueryRows(Db(),
                         "SELECT BARKOD FROM TBL_ADISYON_DETAY WHERE ADISYONID = 4300 AND ISPRINT = 1 ORDER BY ID");
    }
    // Each row comes back as its columns joined by '|', e.g. "4300|0|Kemal Aksoy|False". In these
    // tests, type 0 is kitchen tickets and type 1 is the bill or account, and False means the
    // service has not printed it yet.
    QStringList Kuyruk()
    {
        return QueryRows(Db(), "SELECT ADISYONID, ISLEMTIPI, GARSONADI, ISPRINT FROM TBL_ADISYON_PRINT");
    }
    // NULL names are shown as '-'. So "False|-|-" means the account was never marked, while
    // "True|Kemal Aksoy|" means the waiter column holds an empty string rather than NULL.
    QStringList HesapIsareti()
    {
        return QueryRows(Db(),
                         "SELECT ISHESAPPRINT, IFNULL(HESAPKASIYERADI, '-'), IFNULL(HESAPGARSONADI, '-') "
                         "FROM TBL_ADISYON_MAIN WHERE ID = 4300");
    }
    // The text the virtual printer dumped of its only job.
    QString Dokum(const QString& Printer) const
    {
        // journal.txt is skipped because the failure tests turn that name into a directory. Any
        // other .txt file counts as one job's dump.
        QDirIterator it(app->file("VirtualPrinters/" + Printer), {"*.txt"}, QDir::Files);
        QStringList dumps;
        while (it.hasNext()) {
            const QString file = it.next();
            if (!file.endsWith("journal.txt"))
                dumps << file;
        }
        // Returning the count instead of text makes a contains() check fail with a message showing
        // how many dumps there were.
        if (dumps.size() != 1)
            return QStringLiteral("%1 dumps").arg(dumps.size());
        QFile f(dumps.front());
        // simplified() collapses the template's column spacing, so expectations like "1 Su 0,5 L
        // 15,00" match regardless of alignment.
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).simplified() : QString();
    }
    // SALON 8's action panel is up.
    void Sec()
    {
        // Clicking SALON 8's button is what opens the action panel. Every button test depends on
        // this panel being visible.
        plan->MasaClick("btnMasa1008");
        ASSERT_TRUE(plan->pnlMenu->isVisibleTo(plan.get()));
    }

    // Answers one TfrmMessage by recording its text and pressing OK. Seen is captured by
    // reference, so it must outlive the script run.
    static ModalScript::Step Mesaj(QStringList& Seen)
    {
        return [&Seen](QWidget* w) {
            auto* box = qobject_cast<TfrmMessage*>(w);
            ASSERT_NE(box, nullptr) << w->metaObject()->className();
            Seen << box->lblMessage->text();
            box->btnOk->click();
        };
    }
    // Picks the waiter card whose text equals Ad with a real mouse click on the centre of its
    // cell. If no card matches, it records a failure and cancels, so the modal closes instead of
    // blocking the test.
    static ModalScript::Step Garson(const QString& Ad)
    {
        return [Ad](QWidget* w) {
            auto* picker = qobject_cast<TfrmKasiyerListesi*>(w);
            ASSERT_NE(picker, nullptr) << w->metaObject()->className();
            KartListesi* grid = picker->grdKasiyer;
            for (int r = 0; r < grid->Kartlar()->rowCount(); ++r) {
                if (grid->Kartlar()->item(r)->text() == Ad) {
                    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                                      grid->visualRect(grid->Kartlar()->index(r, 0)).center());
                    return;
                }
            }
            ADD_FAILURE() << "no waiter " << Ad.toStdString();
            picker->btnVazgec->click();
        };
    }

    VirtualOutput output;
    std::unique_ptr<TfrmMasa> plan;
    QStringList hatalar;
    QList<bool> acikIslemde;  // whether a transaction was open while each error was told
};

// The plan's kitchen tickets ------------------------------------------------------------------

TEST_F(PlanPrint, KitchenTicketsPrintPerGroupAndMarkOnlyWhatAMainPrinterPrinted)
{
    // The arguments are the bill, only-new lines, no print service, and the waiter name. The
    // returned list holds one cause per failed job and is empty on success.
    const QStringList hatalarIlk = plan->Komutlar().Yazdirma().PrintAdisyonGrup("4300", true, false, "Kemal Aksoy");
    EXPECT_TRUE(hatalarIlk.isEmpty()) << hatalarIlk.join('\n').toStdString();
    EXPECT_EQ(Isler(),
              (QStringList {"ADISYONGRUP.FR3 OCAK 2", "ADISYONGRUP.FR3 OCAK 4", "ADISYONGRUP.FR3 BAR 6",
                            "ADISYONGRUP.FR3 KASA 6", "ADISYONGRUP.FR3 BAR 9"}))
        << "one job per group on its printer, then its copy with the same lines; no control ticket";
    // 901 stays unmarked because its main printer YOK is missing. Its copy printed on BAR, but a
    // copy never marks a line.
    EXPECT_EQ(Basilanlar(), (QStringList {"201", "401", "601"})) << "the nargile's kitchen printer is not installed";

    // Now only 901 is unsent. Its main printer is still missing, so only the BAR copy prints again
    // and the line stays unsent for the next run.
    output.jobs.clear();
    EXPECT_TRUE(plan->Komutlar().Yazdirma().PrintAdisyonGrup("4300", true, false, "Kemal Aksoy").isEmpty());
    EXPECT_EQ(Isler(), QStringList {"ADISYONGRUP.FR3 BAR 9"}) << "only the line not sent yet, on its copy printer";

    output.jobs.clear();
    // With only-new false, all four lines print again, giving the same five jobs. No queue row is
    // written because the print service flag is false.
    plan->Komutlar().Yazdirma().PrintAdisyonGrup("4300", false, false, "Kemal Aksoy");
    EXPECT_EQ(output.jobs.size(), 5u) << "without only-new every group prints again";
    EXPECT_TRUE(Kuyruk().isEmpty());
}

struct PlanPrintFailure {
    const char* name;
    const char* broken;  // what is taken away: "template" or the printer whose journal cannot be written
    QStringList marked;
    // The expected number of returned causes, one per job that failed.
    int causes;
    const char* cause;  // a part of every cause
};
// gtest uses this to show a case by its name instead of a byte dump.
void PrintTo(const PlanPrintFailure& c, std::ostream* os) { *os << c.name; }

class PlanPrintFailures : public PlanPrint, public ::testing::WithParamInterface<PlanPrintFailure> { };

TEST_P(PlanPrintFailures, AFailedJobIsNotPrintedAndItsLinesStayUnmarked)
{
    const PlanPrintFailure& c = GetParam();
    // Removing the template makes all five jobs fail. Creating a directory where a printer's
    // journal.txt would go makes only that printer's jobs fail. OCAK fails its two jobs, for
    // groups 2 and 4, and only 601 from BAR is marked. KASA fails only group 6's copy, so the
    // marks are unchanged.
    if (QLatin1String(c.broken) == QLatin1String("template"))
        ASSERT_TRUE(QFile::remove(app->file("Print/ADISYONGRUP.FR3")));
    else
        ASSERT_TRUE(QDir(app->path()).mkpath(QStringLiteral("VirtualPrinters/%1/journal.txt").arg(c.broken)));

    const QStringList causes = plan->Komutlar().Yazdirma().PrintAdisyonGrup("4300", true, false, "Kemal Aksoy");

    EXPECT_EQ(Basilanlar(), c.marked);
    ASSERT_EQ(causes.size(), c.causes) << causes.join('\n').toStdString();
    for (const QString& cause : causes)
        EXPECT_TRUE(cause.contains(QString::fromUtf8(c.cause))) << cause.toStdString();
    // Causes go back to the caller, so nothing should reach the error notifier.
    EXPECT_TRUE(hatalar.isEmpty()) << "the causes are handed back, not shown";
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlanPrintFailures,
    ::testing::Values(
        PlanPrintFailure {"MissingTemplate", "template", {}, 5, "ADISYONGRUP.FR3 Dosya Print Klasöründe Bulunamadı.!"},
        PlanPrintFailure {"KitchenPrinterFails", "OCAK", {"601"}, 2, "OCAK"},
        PlanPrintFailure {"CopyPrinterFails", "KASA", {"201", "401", "601"}, 1, "KASA"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlanPrint, WithThePrintServiceKitchenTicketsAreOneQueueRow)
{
    // With the print service flag true, nothing prints locally. A single type-0 queue row carries
    // the whole request, and no line is marked.
    EXPECT_TRUE(plan->Komutlar().Yazdirma().PrintAdisyonGrup("4300", true, true, "Kemal Aksoy").isEmpty());
    EXPECT_TRUE(output.jobs.empty());
    EXPECT_EQ(Kuyruk(), QStringList {"4300|0|Kemal Aksoy|False"});
    EXPECT_TRUE(Basilanlar().isEmpty());
}

// "ADİSYON YAZDIR" --------------------------------------------------------------------------

struct PlanPrintBill {
    const char* name;
    // "1" sends the bill to the print service queue instead of a local printer.
    const char* zentoriaPrint;
    const char* printer;
    // The texts of the message boxes in the order they should appear. Each one gets one scripted
    // OK.
    QStringList messages;
    QStringList jobs;
    QStringList marked;
    QStringList queue;
};
void PrintTo(const PlanPrintBill& c, std::ostream* os) { *os << c.name; }

class PlanPrintBills : public PlanPrint, public ::testing::WithParamInterface<PlanPrintBill> { };

TEST_P(PlanPrintBills, BillPrint)
{
    const PlanPrintBill& c = GetParam();
    Ayar("ZENTORIAPRINT", c.zentoriaPrint);
    Ayar("ADISYONPRINTER", c.printer);
    Sec();
    QStringList seen;
    // One step per expected message, so any extra box shows up in script.unexpected().
    std::deque<ModalScript::Step> steps;
    for (int i = 0; i < c.messages.size(); ++i)
        steps.push_back(Mesaj(seen));
    ModalScript script(steps);

    plan->btnAdisyonYazdir1->click();

    EXPECT_EQ(seen, c.messages);
    EXPECT_TRUE(script.unexpected().isEmpty()) << script.unexpected().join(", ").toStdString();
    EXPECT_EQ(Isler(), c.jobs);
    EXPECT_EQ(Basilanlar(), c.marked);
    EXPECT_EQ(Kuyruk(), c.queue);
    // Whichever way the print ended, no dialog may stay open on the plan.
    EXPECT_FALSE(plan->IsDialogOpen());
}

// A bill printed locally marks all four lines as sent. An empty printer and "Yazıcıya
// Gönderilmesin" both give the "not chosen" message, while YOK, which has no folder, gives the
// "please choose" message. With the service on, an empty printer still yields a type-1 queue row.
INSTANTIATE_TEST_SUITE_P(
    Table, PlanPrintBills,
    ::testing::Values(
        PlanPrintBill {"Printed", "0", "KASA", {}, {"ADISYON.FR3 KASA 2,4,6,9"}, {"201", "401", "601", "901"}, {}},
        PlanPrintBill {"NoPrinterChosen", "0", "", {"Adisyon Printer Seçimi Yapılmamış.!"}, {}, {}, {}},
        PlanPrintBill {
            "NoPrinterSent", "0", "Yazıcıya Gönderilmesin", {"Adisyon Printer Seçimi Yapılmamış.!"}, {}, {}, {}},
        PlanPrintBill {"PrinterNotInstalled", "0", "YOK", {"Lütfen Adisyon Printer Seçimi Yapınız.!"}, {}, {}, {}},
        PlanPrintBill {"PrintService", "1", "", {}, {}, {}, {"4300|1|Kemal Aksoy|False"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlanPrint, TheShippedBillTemplatePrintsThePlansBill)
{
    Ayar("ADISYONPRINTER", "KASA");
    Sec();
    plan->btnAdisyonYazdir1->click();
    // KASA receives only the bill job here, so Dokum finds exactly one dump. TOPLAM 575,00 is 15 +
    // 110 + 150 + 300.
    const QString text = Dokum("KASA");
    for (const char* expected : {"ADİSYON", "SALON 8", "Adisyon No: 4300", "Kişi: 2", "1 Su 0,5 L 15,00",
                                 "1 Mercimek Çorbası 110,00", "1 Künefe 150,00", "1 Nargile 300,00", "TOPLAM 575,00"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
}

// Another till saves on the bill while the plan prints it ------------------------------------

// A new Künefe, and an option on the Künefe sent already (which sets it back to unsent), saved
// by another till while the plan's job on the printer prints: that job did not print them, so
// they stay unsent for the next kitchen ticket.
struct PlanPrintUnderTwoTills {
    const char* name;
    const char* printer;  // whose job the other till saves during
    QStringList unsent;  // the bill's unsent lines afterwards, by barcode in line order
};
void PrintTo(const PlanPrintUnderTwoTills& c, std::ostream* os) { *os << c.name; }

class PlanPrintsUnderTwoTills : public PlanPrint, public ::testing::WithParamInterface<PlanPrintUnderTwoTills> { };

TEST_P(PlanPrintsUnderTwoTills, WhatTheJobDidNotReadStaysUnsent)
{
    const PlanPrintUnderTwoTills& c = GetParam();
    // Künefe 9503 starts as sent, so the option the other till adds can set it back to unsent.
    Exec("UPDATE TBL_ADISYON_DETAY SET ISPRINT = 1 WHERE ID = 9503");
    // The second connection stands for another till writing to the same database while the plan
    // prints.
    OtherTill other(app->connectionString());
    bool saved = false;
    // The hook runs for each job as it prints. It saves only once, during the first job on
    // c.printer, so the plan's job has already read the bill without these changes.
    output.meanwhile = [&](const PrintedJob& job) {
        if (saved || job.printer != QLatin1String(c.printer))
            return;
        saved = true;
        other.AddLine(4300, 5, "601", "Künefe");
        other.AddOption(9503, "Dondurmalı");
    };

    // The case name chooses the path: the bill button on KASA, or kitchen tickets for all groups.
    if (QLatin1String(c.name) == QLatin1String("BillPrint")) {
        Ayar("ADISYONPRINTER", "KASA");
        Sec();
        plan->btnAdisyonYazdir1->click();
    } else {
        plan->Komutlar().Yazdirma().PrintAdisyonGrup("4300", false, false, "Kemal Aksoy");
    }

    // Proves a job actually reached c.printer, so the save did happen mid-print.
    ASSERT_TRUE(saved) << Isler().join(", ").toStdString();
    EXPECT_EQ(
        QueryRows(Db(), "SELECT BARKOD FROM TBL_ADISYON_DETAY WHERE ADISYONID = 4300 AND ISPRINT = 0 ORDER BY ID"),
        c.unsent);
}

// BillPrint leaves 9503 and the new Künefe unsent, both with barcode 601. KitchenTickets saves
// during BAR's first job, which is group 6's main, and also leaves 901 unsent. In ID order that
// gives 601, 901, 601.
INSTANTIATE_TEST_SUITE_P(Table, PlanPrintsUnderTwoTills,
                         ::testing::Values(PlanPrintUnderTwoTills {"BillPrint", "KASA", {"601", "601"}},
                                           // The nargile's kitchen printer is not installed.
                                           PlanPrintUnderTwoTills {"KitchenTickets", "BAR", {"601", "901", "601"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// "HESAP YAZDIR" ----------------------------------------------------------------------------

TEST_F(PlanPrint, TheAccountWithTheWaiterIsMarkedAndTheTableTurnsPurple)
{
    Ayar("HESAPPRINTER", "KASA");
    // "1" makes the account ask for a waiter, which the Garson step answers.
    Ayar("HESAPGARSON", "1");
    Sec();
    ModalScript script({Garson("Murat")});

    plan->btnHesapYazdir1->click();

    EXPECT_TRUE(script.unexpected().isEmpty()) << script.unexpected().join(", ").toStdString();
    EXPECT_EQ(Isler(), QStringList {"HESAP.FR3 KASA 2,4,6,9"});
    // The mark stores the active cashier and the picked waiter.
    EXPECT_EQ(HesapIsareti(), QStringList {"True|Kemal Aksoy|Murat"});
    EXPECT_TRUE(Basilanlar().isEmpty()) << "the account sends nothing to the kitchen";
    MasaEtiketi* etiket = plan->Etiket("btnMasa1008");
    EXPECT_EQ(etiket->property("state").toString(), "hesap");
    EXPECT_TRUE(etiket->text().contains("HESAP YAZDIRILDI")) << etiket->text().toStdString();
    // A fixed size gives the grab known dimensions. The pixel 3 px above the bottom edge, at the
    // middle, must be the purple 0x800080.
    etiket->resize(150, 110);
    const QImage face = etiket->grab().toImage();
    EXPECT_EQ(face.pixelColor(face.width() / 2, face.height() - 3), QColor(0x80, 0x00, 0x80));
    EXPECT_FALSE(plan->pnlMenu->isVisibleTo(plan.get()));
    const QString text = Dokum("KASA");
    for (const char* expected : {"HESAP", "SALON 8", "Adisyon No: 4300", "1 Nargile 300,00", "TOPLAM 575,00"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
}

TEST_F(PlanPrint, AFailedAccountPrintLeavesTheMarkUnsetAndNoTransactionBehindItsMessage)
{
    Ayar("HESAPPRINTER", "KASA");
    Ayar("HESAPGARSON", "1");
    // A directory named journal.txt keeps KASA's job from being written, so the account print
    // fails.
    ASSERT_TRUE(QDir(app->path()).mkpath("VirtualPrinters/KASA/journal.txt"));
    Sec();
    ModalScript script({Garson("Murat")});

    plan->btnHesapYazdir1->click();

    // Only the waiter picker was answered. The failure is reported through the notifier, not
    // through a scripted box.
    EXPECT_EQ(script.answered(), 1);
    ASSERT_EQ(hatalar.size(), 1);
    EXPECT_TRUE(hatalar.front().contains("KASA")) << hatalar.front().toStdString();
    // acikIslemde holds false for the single error, so the mark's transaction had ended before the
    // message was shown.
    EXPECT_EQ(acikIslemde, QList<bool> {false}) << "the mark was rolled back before the message";
    EXPECT_EQ(HesapIsareti(), QStringList {"False|-|-"});
    EXPECT_NE(plan->Etiket("btnMasa1008")->property("state").toString(), "hesap");
    EXPECT_FALSE(Db().inTransaction());
}

struct PlanPrintWaiter {
    const char* name;
    const char* zentoriaPrint;
    const char* hesapGarson;
    QStringList mark;
    QStringList queue;
    // The expected number of local print jobs.
    int jobs;
};
void PrintTo(const PlanPrintWaiter& c, std::ostream* os) { *os << c.name; }

class PlanPrintWaiters : public PlanPrint, public ::testing::WithParamInterface<PlanPrintWaiter> { };

// A local account stores the waiter picked, or none; a queued one sends the waiter picked, or
// the cashier.
TEST_P(PlanPrintWaiters, TheWaiterOfTheAccount)
{
    const PlanPrintWaiter& c = GetParam();
    Ayar("HESAPPRINTER", "KASA");
    Ayar("ZENTORIAPRINT", c.zentoriaPrint);
    Ayar("HESAPGARSON", c.hesapGarson);
    Sec();
    std::deque<ModalScript::Step> steps;
    // The picker appears only when HESAPGARSON is "1", so steps holds either one answer or none.
    if (QLatin1String(c.hesapGarson) == QLatin1String("1"))
        steps.push_back(Garson("Murat"));
    ModalScript script(steps);

    plan->btnHesapYazdir1->click();

    EXPECT_EQ(script.answered(), int(steps.size()));
    EXPECT_TRUE(script.unexpected().isEmpty()) << script.unexpected().join(", ").toStdString();
    EXPECT_EQ(HesapIsareti(), c.mark);
    EXPECT_EQ(Kuyruk(), c.queue);
    EXPECT_EQ(int(output.jobs.size()), c.jobs);
}

// Locally without a picker, the waiter column is an empty string rather than NULL. Queued accounts
// leave the bill unmarked and print nothing locally. The queue row carries Murat when picked and
// otherwise the cashier, Kemal Aksoy.
INSTANTIATE_TEST_SUITE_P(
    Table, PlanPrintWaiters,
    ::testing::Values(PlanPrintWaiter {"LocalWithoutPicker", "0", "0", {"True|Kemal Aksoy|"}, {}, 1},
                      PlanPrintWaiter {"QueuedWithPicker", "1", "1", {"False|-|-"}, {"4300|1|Murat|False"}, 0},
                      PlanPrintWaiter {
                          "QueuedWithoutPicker", "1", "0", {"False|-|-"}, {"4300|1|Kemal Aksoy|False"}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct PlanPrintRefusal {
    const char* name;
    const char* printer;
    const char* message;
};
void PrintTo(const PlanPrintRefusal& c, std::ostream* os) { *os << c.name; }

class PlanPrintRefusals : public PlanPrint, public ::testing::WithParamInterface<PlanPrintRefusal> { };

TEST_P(PlanPrintRefusals, AnAccountWithoutItsPrinterIsRefused)
{
    const PlanPrintRefusal& c = GetParam();
    Ayar("HESAPPRINTER", c.printer);
    Sec();
    QStringList seen;
    ModalScript script({Mesaj(seen)});
    plan->btnHesapYazdir1->click();
    EXPECT_EQ(seen, QStringList {QString::fromUtf8(c.message)});
    EXPECT_TRUE(output.jobs.empty());
    EXPECT_EQ(HesapIsareti(), QStringList {"False|-|-"});
}

// An empty setting and the folderless YOK each give their own refusal text. Neither prints nor
// marks the account.
INSTANTIATE_TEST_SUITE_P(Table, PlanPrintRefusals,
                         ::testing::Values(PlanPrintRefusal {"NotChosen", "", "Hesap Printer Seçimi Yapılmamış.!"},
                                           PlanPrintRefusal {"NotInstalled", "YOK",
                                                             "Lütfen Hesap Printer Seçimi Yapınız.!"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlanPrint, AnAccountOfATableAnotherCashierHoldsIsRefused)
{
    Ayar("HESAPPRINTER", "KASA");
    // A lock on table 8 held by cashier 2, Zeynep Şen, different from the active cashier.
    AddKilit(8, "2", "Zeynep Şen", "H", 3);
    Sec();
    QString shown;
    // The refusal comes as a MessageDialog rather than a TfrmMessage, so WhileModal is used to
    // read its text and close it. asked is true only if such a modal appeared.
    const bool asked = WhileModal([&] { plan->btnHesapYazdir1->click(); },
                                  [&](QWidget* w) {
                                      auto* dialog = qobject_cast<MessageDialog*>(w);
                                      ASSERT_NE(dialog, nullptr) << w->metaObject()->className();
                                      shown = dialog->lblText->text();
                                      dialog->close();
                                  });
    ASSERT_TRUE(asked);
    EXPECT_TRUE(shown.contains("Zeynep Şen")) << shown.toStdString();
    EXPECT_TRUE(output.jobs.empty());
    EXPECT_EQ(HesapIsareti(), QStringList {"False|-|-"});
}

// A cashier without the permission, the supervisor not asked in: the panel closes and, with
// ISLOCK, the screen is locked until a cashier logs in.
TEST_F(PlanPrint, ARefusedPrintLocksTheScreen)
{
    // Switching off ADSYAZ for type R and logging in an R cashier leaves the bill button without
    // permission.
    Exec("UPDATE TBL_ADISYON_YETKI_TIP SET AKTIF = 0 WHERE TIP = 'R' AND YETKIKODU = 'ADSYAZ'");
    AktifKasiyer = TKasiyer {"2", "1111", "2", "Zeynep Şen", "R", false};
    // The plan is rebuilt so it runs under the new cashier.
    plan = std::make_unique<TfrmMasa>(
        TMasaPlanBaglami {&Db(), AktifKasiyer, ReadMasaPlanAyarlari(), false, {}, &output});
    plan->pgMasa->setCurrentIndex(1);
    Ayar("ISLOCK", "1");
    Ayar("ADISYONPRINTER", "KASA");
    Sec();
    // The permission dialog is closed without a supervisor. Because ISLOCK is set, the login
    // screen follows, and the test expects Kemal Aksoy to be the cashier once 1234 is entered.
    ModalScript script({[](QWidget* w) {
                            ASSERT_NE(qobject_cast<TfrmKasiyerYetki*>(w), nullptr) << w->metaObject()->className();
                            w->close();
                        },
                        [](QWidget* w) {
                            auto* login = qobject_cast<TfrmKasiyerPassword*>(w);
                            ASSERT_NE(login, nullptr) << w->metaObject()->className();
                            login->edtPassword->setText("1234");
                            login->btnGiris->click();
                        }});

    plan->btnAdisyonYazdir1->click();

    EXPECT_EQ(script.answered(), 2);
    EXPECT_TRUE(output.jobs.empty());
    EXPECT_FALSE(plan->pnlMenu->isVisibleTo(plan.get()));
    EXPECT_EQ(plan->Kasiyer().KasiyerAdi, "Kemal Aksoy") << "the cashier who logged in works on";
}

// A void tells the kitchen on the tickets of every line, each line read as voided with the
// reason (not as an order to cook again), and with ISLOCK locks the screen.
TEST_F(PlanPrint, AVoidPrintsItsKitchenTicketsAsVoidedAndLocksTheScreen)
{
    Ayar("ISLOCK", "1");
    Sec();
    // The void asks for confirmation, then a reason, then a login because ISLOCK is set. Each step
    // answers one of these in that order.
    ModalScript script({[](QWidget* w) {
                            auto* soru = qobject_cast<MessageDialog*>(w);
                            ASSERT_NE(soru, nullptr) << w->metaObject()->className();
                            FindButton(soru, "Evet İstiyorum")->click();
                        },
                        [](QWidget* w) {
                            auto* neden = qobject_cast<TfrmAciklama*>(w);
                            ASSERT_NE(neden, nullptr) << w->metaObject()->className();
                            neden->edtAciklama->setPlainText("Müşteri gitti");
                            neden->btnSave->click();
                        },
                        [](QWidget* w) {
                            auto* login = qobject_cast<TfrmKasiyerPassword*>(w);
                            ASSERT_NE(login, nullptr) << w->metaObject()->className();
                            login->edtPassword->setText("1234");
                            login->btnGiris->click();
                        }});

    plan->btnIptal1->click();

    EXPECT_EQ(script.answered(), 3);
    EXPECT_EQ(QueryRows(Db(), "SELECT ISIPTAL FROM TBL_ADISYON_MAIN WHERE ID = 4300"), QStringList {"True"});
    // Five jobs, the same set a full kitchen run gives, although no line had been sent before.
    EXPECT_EQ(output.jobs.size(), 5u) << Isler().join(", ").toStdString();
    // KASA holds only group 6's copy, so its single dump shows the Künefe line marked as voided,
    // along with the reason.
    const QString bilet = Dokum("KASA");
    for (const char* expected : {"*** İPTAL *** 1 Künefe", "Müşteri gitti"})
        EXPECT_TRUE(bilet.contains(QString::fromUtf8(expected))) << expected << "\n" << bilet.toStdString();
}

// "MUTFAKTAN YAZDIR" ------------------------------------------------------------------------

TEST_F(PlanPrint, KitchenReprintOpensTheGroupDialogForTheBill)
{
    Sec();
    bool open = false;
    ModalScript script({[&](QWidget* w) {
        auto* form = qobject_cast<TfrmPrintGrup*>(w);
        ASSERT_NE(form, nullptr) << w->metaObject()->className();
        // Checked while the group dialog is up, since IsDialogOpen must be true during it.
        open = plan->IsDialogOpen();
        form->btnOk->click();
    }});

    plan->btnMutfakYazdir1->click();

    EXPECT_TRUE(open);
    EXPECT_EQ(script.answered(), 1);
    // Unlike PrintAdisyonGrup, this reprint puts groups 2 and 4 into one OCAK job, and its jobs
    // come in a different order.
    EXPECT_EQ(Isler(),
              (QStringList {"ADISYONGRUP.FR3 KASA 6", "ADISYONGRUP.FR3 BAR 9", "ADISYONGRUP.FR3 OCAK 2,4",
                            "ADISYONGRUP.FR3 BAR 6"}));
    EXPECT_FALSE(plan->pnlMenu->isVisibleTo(plan.get()));
}

}  // namespace
