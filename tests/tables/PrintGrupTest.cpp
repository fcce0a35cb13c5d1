// The kitchen reprint window over a real bill and the virtual printers: the groups offered and
// their ticks, the tickets in the order they print, and the lines marked printed only where a
// main ticket printed.

#include "tables/CheckBoxTouch.h"
#include "tables/TablePlanFixture.h"

#include "fixtures/ModalHelpers.h"
#include "fixtures/UiHelpers.h"
#include "sales/PrintTestSupport.h"

#include "tables/forms/untPrintGrup.h"

#include "sales/model/payment/TillPrinter.h"

#include "core/data/DefaultTemplates.h"
#include "core/data/SettingsKeys.h"
#include "core/data/untNotifier.h"
#include "platform/IniFile.h"

#include <QDir>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// SALON 8's bill with one line of each of the groups 2 (Su), 4 (Mercimek Çorbası), 6 (Künefe)
// and 9 (Nargile, a group of the test's own); nothing printed yet.
const char* const MutfakAdisyonu = R"(
INSERT INTO TBL_ADISYON_MAIN (ID, BELGEKODU, TARIH, MASAID, MASANO, MASAADI, TUTAR, KASIYERADI)
VALUES (4300, '4300', '2025-06-21 19:40:00.000', 8, 8, 'SALON 8', 575, 'Elif Kaya');
INSERT INTO TBL_ADISYON_DETAY (ID, ADISYONID, SATIRNO, PLUNO, BARKOD, STOKADI, MIKTAR, FIYAT, TUTAR, ISPRINT)
VALUES (9501, 4300, 1, 201, '201', 'Su 0,5 L', 1, 15, 15, 0),
       (9502, 4300, 2, 401, '401', 'Mercimek Çorbası', 1, 110, 110, 0),
       (9503, 4300, 3, 601, '601', 'Künefe', 1, 150, 150, 0),
       (9504, 4300, 4, 901, '901', 'Nargile', 1, 300, 300, 0);
)";

class PrintGrup : public TablePlanTest {
protected:
    void SetUp() override
    {
        TablePlanTest::SetUp();
        Db().executeScript(QString::fromUtf8(NargileGrubu));
        Db().executeScript(QString::fromUtf8(MutfakAdisyonu));
        ASSERT_TRUE(InstallDefaultTemplates(app->file("Print")).ok());
        // Only BAR, KASA and OCAK get folders; YOK, set below as group 9's main printer, gets
        // none, and the tests treat that as a printer that is not installed.
        for (const char* printer : {"BAR", "KASA", "OCAK"})
            ASSERT_TRUE(QDir(app->path()).mkpath(QStringLiteral("VirtualPrinters/") + printer));
        // Error notices are collected in hatalar so a test can check that none were raised;
        // TearDown clears the notifier before the fixture goes, because the lambda holds this.
        SetErrorNotifier([this](const QString& Text) { hatalar << Text; });
        // Main printers: groups 2 and 4 go to OCAK, 6 to BAR and 9 to YOK. Copies of 6 go to KASA
        // and copies of 9 to BAR. With every group ticked this gives the jobs KASA 6, BAR 9, OCAK
        // 2,4 and BAR 6, copies first.
        Yazici("PRINTERS", "2", "OCAK");
        Yazici("PRINTERS", "4", "OCAK");
        Yazici("PRINTERS", "6", "BAR");
        Yazici("PRINTERS", "9", "YOK");
        Yazici("COPYPRINTERS", "6", "KASA");
        Yazici("COPYPRINTERS", "9", "BAR");
    }
    void TearDown() override
    {
        SetErrorNotifier({});
        TablePlanTest::TearDown();
    }

    // Writes one key of Zentoria.ini, Section/Grup = Printer. ASSERT_TRUE in a void helper returns
    // only from the helper, so a failed write shows as a failure but the caller goes on.
    void Yazici(const char* Section, const QString& Grup, const QString& Printer) const
    {
        ASSERT_TRUE(IniWrite(app->file("Zentoria.ini"), Section, Grup, Printer));
    }
    // The jobs as printer and groups, in print order.
    QStringList Isler() const
    {
        QStringList isler;
        for (const PrintedJob& job : output.jobs) {
            // Every job must use the group ticket template; this is checked while the jobs are
            // listed.
            EXPECT_EQ(job.templateFile, "ADISYONGRUP.FR3");
            // Each job reads as "printer groups", for example "OCAK 2,4" for one ticket that holds
            // groups 2 and 4.
            isler << job.printer + " " + job.groups;
        }
        return isler;
    }
    QStringList Basilanlar() const
    {
        // The barcodes of the bill's lines marked printed, in line order; 201, 401, 601 and 901
        // are the lines of groups 2, 4, 6 and 9.
        return QueryRows(dataModule->connDB,
                         "SELECT BARKOD FROM TBL_ADISYON_DETAY WHERE ADISYONID = 4300 AND ISPRINT = 1 "
                         "ORDER BY ID");
    }
    static void Click(TfrmPrintGrup& Form, int Row)
    {
        QTreeWidget* list = Form.lstGrup;
        // Clicks the middle of the row, on the group's name rather than its check box;
        // TouchCheckBox is used for the box.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(Row)).center());
    }
    static void HeaderClick(TfrmPrintGrup& Form)
    {
        // A click near the header's left edge switches all groups at once: the first click clears
        // them and the next ticks them all.
        QTest::mouseClick(Form.lstGrup->header()->viewport(), Qt::LeftButton, {}, QPoint(10, 5));
    }
    static QString Isaretler(const TfrmPrintGrup& Form)
    {
        QString isaretler;
        for (int i = 0; i < Form.lstGrup->topLevelItemCount(); ++i)
            isaretler += Form.lstGrup->topLevelItem(i)->checkState(0) == Qt::Checked ? u'x' : u'-';
        return isaretler;
    }

    // output is declared before printer, which is built on it, so output is constructed first.
    VirtualOutput output;
    TillPrinter printer {output};
    QStringList hatalar;
};

TEST_F(PrintGrup, GroupsWithAKitchenPrinterAreOfferedTicked)
{
    // Group 5 gets NoPrinter as its main printer and is not offered below, while group 9, set to
    // the uninstalled YOK, is offered.
    Yazici("PRINTERS", "5", QString::fromUtf8(NoPrinter));
    TfrmPrintGrup form("4300", printer);
    ShowActive(&form);
    EXPECT_EQ(form.windowTitle(), "MUTFAK YAZICILARI");
    QStringList gruplar;
    for (int i = 0; i < form.lstGrup->topLevelItemCount(); ++i) {
        gruplar << form.lstGrup->topLevelItem(i)->text(0);
        EXPECT_TRUE(form.lstGrup->topLevelItem(i)->font(0).bold());
    }
    // Rows follow the group numbers 2, 4, 6 and 9.
    EXPECT_EQ(gruplar, (QStringList {"Soğuk İçecekler", "Çorbalar", "Tatlılar", "Nargile"}));
    EXPECT_EQ(Isaretler(form), "xxxx");

    Click(form, 1);
    EXPECT_EQ(Isaretler(form), "x-xx");
    Click(form, 1);
    EXPECT_EQ(Isaretler(form), "xxxx");
    // The header clicks clear, tick and clear again; then one click on row 2 ticks only the
    // sweets.
    HeaderClick(form);
    EXPECT_EQ(Isaretler(form), "----") << "the first header click clears every group";
    HeaderClick(form);
    EXPECT_EQ(Isaretler(form), "xxxx");
    HeaderClick(form);
    Click(form, 2);
    EXPECT_EQ(Isaretler(form), "--x-");
}

// The waiter's finger on a group's check box toggles the group once, as on its name, and what
// prints is what the boxes show.
TEST_F(PrintGrup, ATouchOnAGroupsCheckBoxTogglesItOnce)
{
    TfrmPrintGrup form("4300", printer);
    ShowActive(&form);
    const struct {
        int row;
        const char* after;
    } touches[] = {{2, "xx-x"}, {1, "x--x"}, {1, "xx-x"}};
    for (const auto& t : touches) {
        // The touches toggle rows 2, 1 and 1 again, which leaves groups 2, 4 and 9 ticked.
        TouchCheckBox(*form.lstGrup, form.lstGrup->topLevelItem(t.row));
        EXPECT_EQ(Isaretler(form), QString::fromLatin1(t.after)) << t.row;
    }
    form.btnOk->click();
    // Group 6 is unticked, so neither its KASA copy nor its BAR main ticket prints; the BAR job is
    // the copy of 9, and YOK has no folder.
    EXPECT_EQ(Isler(), (QStringList {"BAR 9", "OCAK 2,4"})) << "the sweets are left out";
    EXPECT_EQ(Basilanlar(), (QStringList {"201", "401"}));
}

TEST_F(PrintGrup, CopiesPrintFirstAndOnlyPrintedMainTicketsMarkTheirLines)
{
    // The form is never shown: Ok prints all four groups as they are ticked when the form is
    // built.
    TfrmPrintGrup form("4300", printer);
    form.btnOk->click();
    EXPECT_EQ(Isler(), (QStringList {"KASA 6", "BAR 9", "OCAK 2,4", "BAR 6"}));
    EXPECT_EQ(Basilanlar(), (QStringList {"201", "401", "601"})) << "the nargile's main printer is not installed";
    EXPECT_TRUE(hatalar.isEmpty()) << "a printer not installed is passed over without a word";
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

TEST_F(PrintGrup, AFailedMainTicketLeavesItsGroupsUnmarked)
{
    // The kitchen printer's journal cannot be written: its jobs fail.
    ASSERT_TRUE(QDir(app->path()).mkpath("VirtualPrinters/OCAK/journal.txt"));
    TfrmPrintGrup form("4300", printer);
    form.btnOk->click();
    // The failed OCAK job is still listed in output.jobs, but its lines stay unmarked; only 601,
    // from BAR's main ticket, is marked.
    EXPECT_EQ(Isler(), (QStringList {"KASA 6", "BAR 9", "OCAK 2,4", "BAR 6"}));
    EXPECT_EQ(Basilanlar(), QStringList {"601"});
}

TEST_F(PrintGrup, AGroupWithoutLinesOnTheBillPrintsNowhere)
{
    // Group 5 now has both a main and a copy printer and is offered at row 2, between groups 4 and
    // 6, though the bill has no line of it.
    Yazici("PRINTERS", "5", "OCAK");
    Yazici("COPYPRINTERS", "5", "KASA");
    TfrmPrintGrup form("4300", printer);
    ShowActive(&form);
    HeaderClick(form);
    Click(form, 2);  // Ana Yemekler, after Soğuk İçecekler and Çorbalar
    ASSERT_EQ(form.lstGrup->topLevelItem(2)->text(0), "Ana Yemekler");
    form.btnOk->click();
    // A group with no lines on the bill sends no job to KASA or to OCAK.
    EXPECT_TRUE(output.jobs.empty());
    EXPECT_TRUE(Basilanlar().isEmpty());
}

TEST_F(PrintGrup, NothingTickedPrintsNothingAndCloses)
{
    TfrmPrintGrup form("4300", printer);
    ShowActive(&form);
    // One header click unticks every group before Ok is pressed.
    HeaderClick(form);
    form.btnOk->click();
    EXPECT_TRUE(output.jobs.empty());
    EXPECT_TRUE(Basilanlar().isEmpty());
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(PrintGrup, KapatPrintsNothing)
{
    TfrmPrintGrup form("4300", printer);
    // Kapat closes with Rejected, unlike Ok, which accepts even when nothing prints.
    form.btnClose->click();
    EXPECT_TRUE(output.jobs.empty());
    EXPECT_EQ(form.result(), QDialog::Rejected);
}

}  // namespace
