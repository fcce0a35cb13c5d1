// Whole sales on the demo branch through the sales screen, with every part of the till wired as
// the program wires it: keys and touches from the first item to the cash key, then what the
// database keeps, what the receipt printer printed and what the screen shows afterwards.
#include "ModalScript.h"
#include "PrintTestSupport.h"
#include "WholeTillSupport.h"
#include "fixtures/CaseNames.h"

#include "sales/forms/keypad/TillKeyboard.h"
#include "sales/forms/lineedits/LinePopup.h"
#include "sales/forms/parked/AskiButtons.h"
#include "sales/model/parked/AskiSlots.h"
#include "sales/model/payment/TillPrinter.h"
#include "sales/model/receipt/ReceiptListModel.h"
#include "sales/model/receipt/untFis.h"

#include "core/data/DefaultTemplates.h"
#include "core/dialogs/untPorsiyon.h"
#include "core/widgets/ColorButton.h"
#include "platform/IniFile.h"
#include "platform/report/VirtualPrinter.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <gtest/gtest.h>

namespace {

using CaseNames::PrintTo;  // prints a case by its name

class WholeSale : public WholeTillTest {
protected:
    // The screen as a cashier meets it: nothing listed, nothing due, the idle lines.
    void expectEmptyScreen() const
    {
        EXPECT_EQ(form->lstSatisModel->rowCount(), 0);
        EXPECT_TRUE(ScreenFis()->Rows().isEmpty());
        EXPECT_EQ(ToplamTutar(*form), "0,00");
        EXPECT_TRUE(form->Session().Barkod.isEmpty());
        EXPECT_EQ(ScreenText(*form, "lblMesaj1").trimmed(), "*** SATIŞ İŞLEMİ ***");
        EXPECT_TRUE(ScreenText(*form, "lblMesaj2").trimmed().isEmpty());
    }
    // A touch on the key as the screen hands it on: queued with the window system's input, where
    // a touch made while the till is busy waits for the till to take it.
    static void QueueTouch(QWidget* Key)
    {
        QWidget* top = Key->window();
        const QPointF local = Key->mapTo(top, Key->rect().center());
        const QPointF global = top->mapToGlobal(local);
        QWindowSystemInterface::handleMouseEvent(top->windowHandle(), local, global, Qt::LeftButton, Qt::LeftButton,
                                                 QEvent::MouseButtonPress);
        QWindowSystemInterface::handleMouseEvent(top->windowHandle(), local, global, Qt::NoButton, Qt::LeftButton,
                                                 QEvent::MouseButtonRelease);
    }
};

TEST_F(WholeSale, ACounterSaleByKeysIsStoredPrintedAndLeavesAnEmptyScreen)
{
    TfrmMain& f = openTill();
    TypeOnKeypad(*form, "101");
    key("btnEnter")->click();
    TouchShortCutPage(1);
    key("btnSc103")->click();
    ASSERT_EQ(ScreenFis()->SatisRows().size(), 2u) << "the keypad's code and the button each sold a line";
    key("btnAraToplam")->click();
    EXPECT_EQ(ToplamTutar(f), "40,00");
    TypeOnKeypad(*form, "50");
    key("btnNakit")->click();

    const QStringList fis = rows("SELECT ID, TIP, TUTAR, PARAUSTU FROM TBL_POS_FIS_MAIN WHERE ID > " + lastFisID);
    ASSERT_EQ(fis.size(), 1) << fis.join('\n').toStdString();
    const QString id = fis[0].section(u'/', 0, 0);
    EXPECT_EQ(fis[0].section(u'/', 1), "0/40/10");
    EXPECT_EQ(rows("SELECT TIP, BARKOD, MIKTAR, FIYAT, TUTAR FROM TBL_POS_FIS_DETAY WHERE FISID = " + id
                   + " ORDER BY SATIRNO"),
              (QStringList {"SAT/101/1/15/15", "SAT/203/1/25/25"}));
    EXPECT_EQ(rows("SELECT KREDINO, TUTAR FROM TBL_POS_FIS_ODEME WHERE FISID = " + id), QStringList {"0/-40"});
    EXPECT_EQ(PrintedOnKasa(), (QStringList {"CEKMECEAC.FR3", "FIS.FR3"})) << "the drawer opens for the cash";
    expectEmptyScreen();
}

// A discount given on the subtotal is an amount worked out on the prices the lines had: a
// price type chosen afterwards ends it, as any change of the lines does. Kept, the 15,00 taken
// off the table's 17,50 came off the counter's 15,00 at the next subtotal.
TEST_F(WholeSale, APriceTypeChosenAfterASubtotalDiscountEndsIt)
{
    WriteIniValue("SETTINGS", "FIYATTIPID1", "2");
    WriteIniValue("SETTINGS", "FIYATTIPID2", "3");
    TfrmMain& f = openTill();
    TypeOnKeypad(f, "2");
    key("btnFiyat")->click();
    TypeOnKeypad(f, "101");
    key("btnEnter")->click();
    key("btnAraToplam")->click();
    TypeOnKeypad(f, "15");
    key("btnIndTutar")->click();
    ASSERT_EQ(ToplamTutar(f), "2,50");

    TypeOnKeypad(f, "1");
    key("btnFiyat")->click();
    key("btnAraToplam")->click();

    EXPECT_EQ(ToplamTutar(f), "15,00") << "the counter's price with nothing taken off";
}

TEST_F(WholeSale, ACafeOrderSoldByTouchAloneIsStoredWithItsOptionAndPortions)
{
    TfrmMain& f = openTill();
    // A Turkish coffee: the option panel and the portion choice come up with it.
    const bool portioned = WhileModal([&] { key("btnSc003")->click(); },
                                      [&](QWidget* modal) {
                                          auto* dialog = qobject_cast<TfrmPorsiyon*>(modal);
                                          ASSERT_NE(dialog, nullptr);
                                          for (TColorButton* button : dialog->Buttons()) {
                                              if (button->text().startsWith("2 "))
                                                  button->click();
                                          }
                                      });
    ASSERT_TRUE(portioned);
    ASSERT_TRUE(f.LinePopup().OzellikPanel()->isVisible());
    EXPECT_EQ(f.findChild<QLabel*>("lblBirimFiyat")->text(), "BİRİM FİYAT   100,00")
        << "the unit price of the portion chosen over the panel";
    QListWidget* options = f.LinePopup().OzellikListesi();
    const QList<QListWidgetItem*> orta = options->findItems("Orta", Qt::MatchStartsWith);
    ASSERT_EQ(orta.size(), 1);
    QTest::mouseClick(options->viewport(), Qt::LeftButton, {}, options->visualItemRect(orta[0]).center());
    key("btnOzellikOk")->click();
    EXPECT_FALSE(f.LinePopup().OzellikPanel()->isVisible());

    // A half lentil soup by the portion button (half the full price), then two teas.
    TouchShortCutPage(6);
    key("btnSc607")->click();
    TouchShortCutPage(3);
    // The soup's own portion choice, closed without a choice, keeps the button's half.
    WhileModal([&] { key("btnSc301")->click(); }, [&](QWidget* modal) { modal->close(); });
    TouchShortCutPage(0);
    key("btnSc001")->click();
    key("btnSc001")->click();
    key("btnAraToplam")->click();
    key("btnNakit")->click();

    const QStringList fis = rows("SELECT ID, TUTAR, PARAUSTU FROM TBL_POS_FIS_MAIN WHERE ID > " + lastFisID);
    ASSERT_EQ(fis.size(), 1) << fis.join('\n').toStdString();
    const QString id = fis[0].section(u'/', 0, 0);
    EXPECT_EQ(fis[0].section(u'/', 1), "185/0");
    EXPECT_EQ(rows("SELECT BARKOD, MIKTAR, PORSIYON, FIYAT, TUTAR FROM TBL_POS_FIS_DETAY WHERE FISID = " + id
                   + " ORDER BY SATIRNO"),
              (QStringList {"103/2/2/100/100", "401/0,5/0,5/110/55", "101/1/1/15/15", "101/1/1/15/15"}));
    EXPECT_EQ(rows("SELECT o.ACIKLAMA, o.FIYAT FROM TBL_POS_FIS_DETAY_OZELLIK o JOIN TBL_POS_FIS_DETAY d ON d.ID = "
                   "o.POSFISDETAYID WHERE d.FISID = "
                   + id),
              QStringList {"Orta/0"});
    EXPECT_EQ(rows("SELECT KREDINO, TUTAR FROM TBL_POS_FIS_ODEME WHERE FISID = " + id), QStringList {"0/-185"});
    EXPECT_EQ(PrintedOnKasa(), (QStringList {"CEKMECEAC.FR3", "FIS.FR3"})) << "the drawer opens for the cash";
    expectEmptyScreen();
}

// A sale of an online order marks the order with its receipt in the receipt's store. When the
// mark fails (another program holds the database), nothing of the sale is stored: the cashier is
// told, the receipt stays on the screen with the order, and the next cash key stores it once.
struct OnlineOrderCase {
    const char* name;
    bool markFails;
    const char* alert;  // what the error alert shows first; "" for nothing
};
using CaseNames::PrintTo;

class OnlineOrderSale : public WholeSale, public ::testing::WithParamInterface<OnlineOrderCase> { };

TEST_P(OnlineOrderSale, IsMarkedWithItsReceiptAndAFailedMarkDoesNotStoreTheSaleTwice)
{
    const OnlineOrderCase& c = GetParam();
    db::TDbConnection& db = dataModule->connDB;
    db.execute("INSERT INTO TBL_SIPARIS_PLATFORM_MAIN (ID, PLATFORM) VALUES (9101, 'YEMEKSEPETI')");
    if (c.markFails)
        db.execute("CREATE TRIGGER TEST_PLATFORM_KILITLI BEFORE UPDATE ON TBL_SIPARIS_PLATFORM_MAIN "
                   "BEGIN SELECT RAISE(ABORT, 'veritabanı kilitli'); END");
    TfrmMain& f = openTill();
    TypeOnKeypad(f, "101");
    key("btnEnter")->click();
    ASSERT_EQ(ScreenFis()->SatisRows().size(), 1u);
    f.Session().PlatformSiparisID = "9101";
    ModalScript none({});
    key("btnNakit")->click();
    key("btnNakit")->click();

    EXPECT_TRUE(none.unexpected().isEmpty()) << none.unexpected().join(", ").toStdString();
    const QString alert = QString::fromUtf8(c.alert);
    EXPECT_EQ(ScreenText(f, "lblErrorAlert").left(alert.size()), alert);
    EXPECT_EQ(ScreenText(f, "lblErrorAlert").isEmpty(), !c.markFails);
    if (c.markFails) {
        EXPECT_TRUE(rows("SELECT ID FROM TBL_POS_FIS_MAIN WHERE ID > " + lastFisID).isEmpty());
        EXPECT_EQ(rows("SELECT IFNULL(POSFISID, '') FROM TBL_SIPARIS_PLATFORM_MAIN WHERE ID = 9101"),
                  QStringList {QString()});
        EXPECT_EQ(f.Session().PlatformSiparisID, "9101");
        ASSERT_EQ(ScreenFis()->SatisRows().size(), 1u) << "the sale stays to be paid";
        db.execute("DROP TRIGGER TEST_PLATFORM_KILITLI");
        key("btnNakit")->click();
    }
    const QStringList fis = rows("SELECT ID FROM TBL_POS_FIS_MAIN WHERE ID > " + lastFisID);
    ASSERT_EQ(fis.size(), 1) << "the sale is stored once";
    EXPECT_EQ(rows("SELECT IFNULL(POSFISID, '') FROM TBL_SIPARIS_PLATFORM_MAIN WHERE ID = 9101"), QStringList {fis[0]});
    EXPECT_EQ(PrintedOnKasa().filter("FIS.FR3"), QStringList {"FIS.FR3"}) << "the receipt prints once";
    EXPECT_TRUE(f.Session().PlatformSiparisID.isEmpty());
    expectEmptyScreen();
}

INSTANTIATE_TEST_SUITE_P(Till, OnlineOrderSale,
                         ::testing::Values(OnlineOrderCase {"Marked", false, ""},
                                           OnlineOrderCase {"MarkFails", true,
                                                            "PLATFORM SİPARİŞİNE FİŞ YAZILAMADI : veritabanı kilitli"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Killed between the store's commit and the deletion of the slot's file, the till finds the file
// at its next start: the slot key must not ring the stored receipt a second time, while a slot
// file whose receipt was never stored still comes back.
TEST_F(WholeSale, AStoredReceiptLeftInItsSlotFileIsNotRungAgain)
{
    TfrmMain& f = openTill();
    TypeOnKeypad(*form, "101");
    key("btnEnter")->click();
    const QString slotFile = "ASKI/" + AskiFileName(f.AskiIndex);
    const QByteArray leftByTheKill = app->readFile(slotFile);
    ASSERT_EQ(ParseAskiContent(leftByTheKill).Lines.size(), 1);
    key("btnNakit")->click();
    ASSERT_EQ(rows("SELECT ID FROM TBL_POS_FIS_MAIN WHERE ID > " + lastFisID).size(), 1);
    EXPECT_FALSE(app->exists(slotFile)) << "the store deletes the slot's file";
    app->writeFile(slotFile, leftByTheKill);
    const int other = f.AskiIndex % AskiSlotCount + 1;
    app->writeFile("ASKI/" + AskiFileName(other), AskiKimlikLine(TFis().AskiKimligi()) + leftByTheKill.mid(65));
    auto* slotKeys = form->findChild<AskiButtons*>();
    ASSERT_NE(slotKeys, nullptr);

    slotKeys->Button(f.AskiIndex)->click();
    EXPECT_TRUE(ScreenFis()->Rows().isEmpty());
    EXPECT_FALSE(app->exists(slotFile));
    slotKeys->Button(other)->click();
    EXPECT_EQ(ScreenFis()->SatisRows().size(), 1u) << "a receipt not stored comes back";
    EXPECT_EQ(rows("SELECT ID FROM TBL_POS_FIS_MAIN WHERE ID > " + lastFisID).size(), 1);
}

// The error signal of a refusal lasts a second and a half. A cashier who touches the next item
// meanwhile must see that item sold once the refusal is over, not the refusal brought back over
// it: the touch waits for the refusal to end, as it waits for any key the till is busy with.
TEST_F(WholeSale, ATouchDuringARefusalsSignalIsTakenAfterTheRefusal)
{
    TfrmMain& f = openTill();
    TouchShortCutPage(1);
    TypeOnKeypad(*form, "99999999");
    QueueTouch(key("btnSc101"));
    key("btnX")->click();
    EXPECT_TRUE(ScreenFis()->Rows().isEmpty()) << "the touch was taken inside the refusal";

    QApplication::processEvents();
    ASSERT_EQ(ScreenFis()->SatisRows().size(), 1u);
    EXPECT_EQ(ScreenText(f, "lblMesaj1").trimmed(), ScreenFis()->SatisRows().front()->StokAdi());
}

// A complimentary mark's reason typed on the PC keyboard goes into the reason; once it is taken,
// the keys the sales screen gets (the keyboard's, a scanner's) ring up the next item again.
TEST_F(WholeSale, AfterAReasonTypedOnTheKeyboardTheKeyboardRingsUpTheNextItem)
{
    TfrmMain& f = openTill();
    QTest::keyClicks(&f, "101");
    QTest::keyClick(&f, Qt::Key_Return);
    ASSERT_EQ(ScreenFis()->SatisRows().size(), 1u);
    auto* list = f.findChild<QTableView*>("lstSatis");
    ASSERT_NE(list, nullptr);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(f.lstSatisModel->index(0, 0)).center());
    key("btnIkram")->click();
    ASSERT_TRUE(f.LinePopup().AciklamaPanel()->isVisible());
    auto* reason = f.findChild<QLineEdit*>("edtAciklama");
    ASSERT_NE(reason, nullptr);
    reason->clear();
    QTest::keyClicks(reason, "Misafir");
    key("btnAciklamaOk")->click();
    ASSERT_FALSE(f.LinePopup().AciklamaPanel()->isVisible());

    QTest::keyClicks(&f, "102");
    QTest::keyClick(&f, Qt::Key_Return);

    ASSERT_EQ(ScreenFis()->SatisRows().size(), 2u) << "the keys after the reason were lost";
    EXPECT_EQ(ScreenFis()->SatisRows()[0]->IkramNedeni(), "Misafir");
    EXPECT_EQ(ScreenFis()->SatisRows()[1]->Barkod(), "102");
}

// The amount the payment menu fixes is the menu's own payment's. Once the menu is left, by ENTER
// paying with the type typed or by İPTAL, the cash key pays what is typed or what is due: it took
// the menu's amount again, so 50 handed over for the next receipt of 30 was booked as 15 with no
// change and the receipt stayed open, and 50 for the receipt the menu was left on gave no change.
struct MenuLeftCase {
    const char* name;
    bool enter;  // ENTER pays with the type the menu shows; else İPTAL leaves the menu
    int linesAfter;  // the lines of 15,00 sold after the menu is left
    QStringList stored;  // TUTAR/PARAUSTU of the receipts stored, the cash key's last
};

class WholeSaleAfterMenu : public WholeSale, public ::testing::WithParamInterface<MenuLeftCase> { };

TEST_P(WholeSaleAfterMenu, TheMenusAmountIsNotTakenAgain)
{
    const MenuLeftCase& c = GetParam();
    // A card type the menu shows first.
    IniWrite(app->file("Program.ini"), "KREDI", "ADI4", "KART");
    IniWrite(app->file("Program.ini"), "KREDI", "BKM4", "62");
    openTill();
    const auto sell = [this] {
        TypeOnKeypad(*form, "101");
        key("btnEnter")->click();
    };
    sell();
    key("btnKrediMenu")->click();
    if (c.enter) {
        key("btnEnter")->click();
        ASSERT_TRUE(ScreenFis()->Rows().isEmpty()) << "the menu's payment paid the receipt";
    } else {
        key("btnIptal")->click();
    }
    for (int i = 0; i < c.linesAfter; ++i)
        sell();
    TypeOnKeypad(*form, "50");
    key("btnNakit")->click();
    EXPECT_TRUE(ScreenFis()->Rows().isEmpty()) << "the cash paid the receipt";
    EXPECT_EQ(rows("SELECT TUTAR, PARAUSTU FROM TBL_POS_FIS_MAIN WHERE ID > " + lastFisID + " ORDER BY ID"), c.stored);
}

INSTANTIATE_TEST_SUITE_P(Table, WholeSaleAfterMenu,
                         ::testing::Values(MenuLeftCase {"paid in the menu by ENTER", true, 2, {"15/0", "30/20"}},
                                           MenuLeftCase {"left by İPTAL", false, 0, {"15/35"}}));

}  // namespace
