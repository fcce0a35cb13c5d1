// The sales screen's keys and controls that print: the drawer key with its permission, the
// reprint from the receipt list that comes back until it is closed, the settings panel's
// design buttons and its printer-grid command, and the form's wiring of them.
#include "PrintTestSupport.h"
#include "SalesFormSupport.h"

#include "sales/forms/payment/PrintKeys.h"
#include "sales/model/payment/TillPrinter.h"

#include "core/data/DefaultTemplates.h"
#include "core/dialogs/ReportDesignDialog.h"
#include "core/dialogs/untKasiyerYetki.h"
#include "core/lists/untlstFis.h"
#include "fixtures/CaseNames.h"
#include "platform/IniFile.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <QAction>
#include <QDir>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Each test starts with the default templates installed, a virtual printer folder named KASA, and
// no drawer template.
class SalesPrinting : public SalesFormTest {
protected:
    void SetUp() override
    {
        SalesFormTest::SetUp();
        ASSERT_TRUE(InstallDefaultTemplates(app->file("Print")).ok());
        ASSERT_TRUE(QDir(app->path()).mkpath("VirtualPrinters/KASA"));
        QFile::remove(app->file("Print/CEKMECEAC.FR3"));
    }
    // Sets the process-wide active cashier; the last field is true only for permission "A".
    void loginAs(const QString& id, const QString& yetki)
    {
        AktifKasiyer = TKasiyer {id, QString(), id, QString(), yetki, yetki == "A"};
    }

    VirtualOutput output;
    // output is declared before printer, because the printer is built with a reference to it.
    TillPrinter printer {output};
};

using CaseNames::PrintTo;  // prints a case by its name

struct DrawerCase {
    const char* name;
    const char* yetki;
    // When supervisor is nullptr, the prompt is closed with its "Kapat" button.
    const char* supervisor;  // the password typed into the supervisor prompt; nullptr: "Kapat"
    bool opens;
    bool prompted;
};

class DrawerKey : public SalesPrinting, public ::testing::WithParamInterface<DrawerCase> { };

TEST_P(DrawerKey, OpensForACashierWithThePermissionOrASupervisor)
{
    const DrawerCase& c = GetParam();
    loginAs("2", c.yetki);
    bool prompted = false;
    // WhileModal runs the action and passes each modal it opens to the handler.
    WhileModal([&] { CekmeceAcKey(printer, nullptr); },
               [&](QWidget* modal) {
                   prompted = true;
                   auto* prompt = qobject_cast<TfrmKasiyerYetki*>(modal);
                   ASSERT_NE(prompt, nullptr);
                   // The prompt asks for the drawer permission code CKMCAC.
                   EXPECT_EQ(prompt->edtYetkiKodu->text(), "CKMCAC");
                   if (!c.supervisor) {
                       prompt->btnKapat->click();
                       return;
                   }
                   prompt->edtPassword->setFocus();
                   QTest::keyClicks(prompt->edtPassword, QString::fromUtf8(c.supervisor));
                   QTest::keyClick(prompt->edtPassword, Qt::Key_Return);
               });
    EXPECT_EQ(prompted, c.prompted);
    // An opened drawer shows up as the file CekmeceAc.Txt.
    EXPECT_EQ(app->exists("CekmeceAc.Txt"), c.opens);
}

// Permission X opens without a prompt; permission R prompts, and the drawer opens only when a
// supervisor password is entered.
INSTANTIATE_TEST_SUITE_P(Table, DrawerKey,
                         ::testing::Values(DrawerCase {"Cashier", "X", nullptr, true, false},
                                           DrawerCase {"WaiterCancels", "R", nullptr, false, true},
                                           DrawerCase {"WaiterWithSupervisor", "R", "2222", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SalesPrinting, TheReceiptListComesBackAfterEachReprintUntilItIsClosed)
{
    // A stored receipt with an e-invoice code and ISEFATURA 0 is reprinted as an e-archive
    // invoice.
    dataModule->connDB.execute(
        "INSERT INTO TBL_POS_FIS_MAIN (ID, KASANO, BELGEKODU, EFATURAKODU, ISEFATURA, TARIH, TIP, TUTAR, KASIYERADI) "
        "VALUES (7001, 1, '000701', 'ZEA2025000000701', 0, '2025-03-07 14:05:00.000', 1, 90, 'Kemal Aksoy')");
    ASSERT_TRUE(IniWrite(app->file("Zentoria.ini"), "SETTINGS", "DEFAULTPRINTERINDEX", "1"));
    ASSERT_TRUE(IniWrite(app->file("Zentoria.ini"), "SETTINGS", "FATURAPRINTERINDEX", "0"));
    int lists = 0;
    std::unique_ptr<ModalAnswerer> close;
    const bool shown
        = WhileModal([&] { ShowAndPrintFisList(printer, 0, 0, false, nullptr); },
                     [&](QWidget* modal) {
                         auto* list = qobject_cast<TfrmlstFis*>(modal);
                         ASSERT_NE(list, nullptr);
                         ++lists;
                         int row = 0;
                         // The row is found by its ID, because the list's order is not fixed.
                         while (row < list->srcList->rowCount() && list->srcList->field(row, "ID").asInteger() != 7001)
                             ++row;
                         ASSERT_LT(row, list->srcList->rowCount());
                         list->grdList->setCurrentIndex(list->srcList->index(row, 1));
                         list->btnOk->click();
                         // After the first pick, the next list is closed with "Kapat" by the
                         // answerer, so the handler runs only once.
                         close = std::make_unique<ModalAnswerer>("Kapat");
                     });
    ASSERT_TRUE(shown);
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->answered(), 1) << "the list came back once and was closed";
    // An e-archive invoice is reprinted as EARSIV.FR3 on the receipt printer.
    ASSERT_EQ(output.jobs.size(), 1u);
    EXPECT_EQ(output.jobs[0].templateFile, "EARSIV.FR3");
    // The job goes to the KASA printer.
    EXPECT_EQ(output.jobs[0].printer, "KASA");
    EXPECT_EQ(lists, 1);
}

TEST_F(SalesPrinting, TheSettingsPanelHasTheDesignButtonsAndCopiesPrintersDown)
{
    SettingsPanel panel;
    QStringList clicked;
    QObject::connect(&panel, &SettingsPanel::designClicked, [&](const QString& name) { clicked << name; });
    // Each design button is found by its name, has its caption as its tooltip, and emits its name
    // when clicked.
    for (const TemplateDesignButton& design : TemplateDesignButtons()) {
        QPushButton* button = panel.designButton(design.button);
        ASSERT_NE(button, nullptr) << design.button;
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(design.caption));
        button->click();
    }
    // The first and last of the 14 names confirm the order in which the buttons are listed.
    EXPECT_EQ(clicked.size(), 14);
    EXPECT_EQ(clicked.first(), "btnAdisyonDizayn");
    EXPECT_EQ(clicked.last(), "btnTopluFaturaDizayn");

    panel.setPrinters({"BAR", "KASA", "MUTFAK"});
    // Each row holds an id, a group name and four printer columns.
    panel.showPrinterGrid({{3, "Kahvaltı", {"MUTFAK", "", "BAR", ""}},
                           {5, "Ana Yemekler", {"BAR", "KASA", "", ""}},
                           {7, "Hizmetler", {"", "", "", ""}}});
    QTableWidget* grid = panel.grdPrinters();
    auto* a1 = grid->findChild<QAction*>("A1");
    ASSERT_NE(a1, nullptr);
    EXPECT_EQ(a1->text(), "Yazıcı Bilgisini Diğer Satırlara Kopyala");

    // Column 1 of row 0 is selected, so row 0's printers are the ones copied down.
    grid->setCurrentCell(0, 1);
    {
        ModalAnswerer no("Hayır");
        a1->trigger();
        ASSERT_EQ(no.answered(), 1);
        EXPECT_EQ(no.seenTexts().first(), "Yazıcıyı Alt Satırlara Kopyalamak İstiyor musunuz?");
    }
    // Answering "Hayır" leaves the rows below unchanged.
    EXPECT_EQ(panel.printerGrid()[2].printers, QStringList({"", "", "", ""}));
    {
        ModalAnswerer yes("Evet");
        a1->trigger();
        ASSERT_EQ(yes.answered(), 1);
    }
    const auto rows = panel.printerGrid();
    EXPECT_EQ(rows[0].printers, QStringList({"MUTFAK", "", "BAR", ""}));
    // Answering "Evet" copies all four of row 0's printers to every row below it, overwriting
    // printers that were already set.
    EXPECT_EQ(rows[1].printers, QStringList({"MUTFAK", "", "BAR", ""}));
    EXPECT_EQ(rows[2].printers, QStringList({"MUTFAK", "", "BAR", ""}));
}

TEST_F(SalesPrinting, TheFormsDrawerKeyAndDesignButtonsReachThePrinting)
{
    TfrmMain& f = showForm();
    auto* drawer = f.findChild<QPushButton*>("btnCekmeceAc");
    ASSERT_NE(drawer, nullptr);
    EXPECT_EQ(drawer->text(), "ÇEKMECE");
    drawer->click();
    // The form's drawer key, with no extra permission set up here, writes "1\r\n" to the drawer
    // file.
    EXPECT_EQ(app->readFile("CekmeceAc.Txt"), "1\r\n");

    QString opened;
    const bool shown = WhileModal([&] { OpenSettingsPanel(f)->designButton("btnFisDizayn")->click(); },
                                  [&](QWidget* modal) {
                                      auto* editor = qobject_cast<ReportDesignDialog*>(modal);
                                      ASSERT_NE(editor, nullptr);
                                      opened = editor->edtTemplate->toPlainText();
                                      editor->btnClose->click();
                                  });
    ASSERT_TRUE(shown);
    // The design dialog opens with the installed receipt template's text, byte for byte.
    EXPECT_EQ(opened.toUtf8(), app->readFile("Print/FIS.FR3"));
}

}  // namespace
