// The shortcut buttons, their definitions, the function menus and the keyboards on the sales
// form of the demo branch, driven by clicks and key presses, with the other parts of the till
// recorded at their seams.
#include "ModalScript.h"
#include "PrintTestSupport.h"
#include "ReceiptTestSupport.h"
#include "SalesFormSupport.h"
#include "WholeTillSupport.h"

#include "sales/forms/keypad/KeyboardControl.h"
#include "sales/forms/keypad/TillItemEntry.h"
#include "sales/forms/keypad/TillKeyboard.h"
#include "sales/forms/keypad/TillModeEntry.h"
#include "sales/forms/parked/TillLiveCopy.h"
#include "sales/forms/settings/FontPanel.h"
#include "sales/forms/shortcuts/FunctionMenus.h"
#include "sales/forms/shortcuts/ShortCutButton.h"
#include "sales/forms/shortcuts/ShortCutPopup.h"
#include "sales/forms/shortcuts/TillShortCuts.h"
#include "sales/forms/shortcuts/untShortCutUrunTanim.h"
#include "sales/forms/widgets/InputBox.h"
#include "sales/forms/widgets/MessageDialog.h"
#include "sales/forms/widgets/ShortCutTabBar.h"
#include "sales/model/keypad/KasiyerYetki.h"
#include "sales/model/receipt/untFis.h"
#include "sales/model/shortcuts/ShortCutData.h"

#include "core/data/DefaultTemplates.h"
#include "core/dialogs/untKasiyerYetki.h"
#include "core/dialogs/untMessage.h"
#include "core/lists/untlstStok.h"
#include "core/startup/untStartup.h"
#include "fixtures/CaseNames.h"
#include "fixtures/ModalHelpers.h"
#include "platform/AppDir.h"
#include "platform/IniFile.h"
#include "platform/TimeService.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace {

// The recording seams, with the keypad modes that a test sets and the calls the shortcuts make.
class ShortCutServices : public RecordingServices {
public:
    // Gives the value a test put in modes, or 0 for any mode never set, so every keypad mode reads
    // as off unless a test turns it on.
    int Mode(TKeypadMode Mode) const override
    {
        const auto found = modes.find(Mode);
        return found == modes.end() ? 0 : found->second;
    }
    // Only records the call; Mode never reads back a value set here. Tests therefore check modes
    // by the recorded text, which ModeCall builds the same way.
    void SetMode(TSaleSession&, TKeypadMode Mode, int Value) override
    {
        calls << QStringLiteral("SetMode %1 %2").arg(int(Mode)).arg(Value);
    }
    // Each of these seams adds one line to calls, starting with its own name, and the tests read
    // the lines back through callsOf.
    void KeypadValue(TSaleSession&, int Key) override { calls << QStringLiteral("KeypadValue %1").arg(Key); }
    void SetUrunDara(Currency Value) override { calls << "SetUrunDara " + Value.toString(); }
    void SetPorsiyon(Currency Value) override { calls << "SetPorsiyon " + Value.toString(); }
    void DaraAl(TSaleSession&) override { calls << "DaraAl"; }
    void btnYuvarlamaClick(TSaleSession&) override { calls << "btnYuvarlamaClick"; }
    // Records the requested code and answers bekletmeResult: 0 stands for a refused park, 1 for a
    // parked receipt.
    int SaveBekletme(TSaleSession&, const QString& Kod) override
    {
        calls << "SaveBekletme " + Kod;
        return bekletmeResult;
    }

    void SayimBitir(TSaleSession&) override { calls << "SayimBitir"; }
    // The command is recorded as its number, so a test must build the expected line from the same
    // int conversion of TDeviceCommand.
    void RunDeviceCommand(TSaleSession&, TDeviceCommand Command) override
    {
        calls << QStringLiteral("RunDeviceCommand %1").arg(int(Command));
    }

    // Keypad modes a test turns on before a step; any mode missing from the map reads 0.
    std::map<TKeypadMode, int> modes;
    int bekletmeResult = 0;
};

// Keeps a list apart from seams.calls, so a test can check whether the keyboard was freed without
// the sales calls in the way.
class RecordingKeyboard : public IKeyboardControl {
public:
    void NumLockOn() override { calls << "NumLockOn"; }
    void ReleaseAllKeys() override { calls << "ReleaseAllKeys"; }
    QStringList calls;
};

// Must produce exactly the text SetMode records above; any difference in format would make every
// mode check fail.
QString ModeCall(TKeypadMode Mode, int Value) { return QStringLiteral("SetMode %1 %2").arg(int(Mode)).arg(Value); }

class ShortCuts : public SalesFormTest {
protected:
    void SetUp() override
    {
        SalesFormTest::SetUp();
        // The recording keyboard is installed before any form exists, so even the first key
        // sequence reaches it.
        TillKeyboard::SetKeyboardControl(&keyboard);
        // The error signal's beeps take no time here.
        TimeService::SetTimeScale(0.0);
    }
    void TearDown() override
    {
        // The form belongs to the base fixture, whose members are destroyed after this class's.
        // Resetting it first keeps it from outliving the TillShortCuts and keyboard it was wired
        // with. The time scale and keyboard control are restored only after that.
        form.reset();
        TimeService::SetTimeScale(1.0);
        TillKeyboard::SetKeyboardControl(nullptr);
        SalesFormTest::TearDown();
    }
    // Writes into the test application's ini file. Tests that shape the form, such as button
    // count, column count and font size, call it before open().
    void ini(const char* section, const char* key, const QString& value)
    {
        ASSERT_TRUE(IniWrite(app->file("Zentoria.ini"), section, key, value));
    }
    // The form with the shortcuts wired to the recording seams, shown at a till's size.
    TfrmMain& open()
    {
        // The old form is destroyed before its TillShortCuts is replaced, because the form keeps a
        // pointer to the one it was made with.
        form.reset();
        // One recording object stands in for eight shortcut seams, with modeEntry as the ninth, so
        // every call lands in the same list.
        shortCuts = std::make_unique<TillShortCuts>(
            TShortCutSeams {seams, seams, seams, seams, seams, seams, seams, seams, modeEntry});
        TSalesFormServices wired = seams.services();
        // Everything else comes from the recording services; only the shortcuts are the real
        // TillShortCuts.
        wired.ShortCuts = shortCuts.get();
        form = std::make_unique<TfrmMain>(wired);
        // The size is set before showing and again after showNormal, so the shown window lays out
        // its pages at 1024 x 768 whatever the show steps left. processEvents then lets that
        // layout run.
        form->resize(1024, 768);
        ShowActive(form.get());
        form->showNormal();
        form->resize(1024, 768);
        QApplication::processEvents();
        // Calls made while the form opened are dropped, so each test sees only what its own steps
        // caused.
        seams.calls.clear();
        return *form;
    }
    QTabWidget* pages() { return form->findChild<QTabWidget*>("pgShortCuts"); }
    // The button "btnSc" + page + number, its page shown first as a cashier shows it: a page's
    // buttons are made when it is first shown.
    ShortCutButton* button(const QString& name)
    {
        // The page is the text between "btnSc" and the last two digits. "btnSc001" gives "0" (page
        // 0, button 1); "btnSc1435" gives "14" (page 14, button 35); "btnSc603" gives "6".
        const int page = name.mid(5, name.size() - 7).toInt();
        // Showing a page is what makes its buttons the first time; without this, findChild would
        // find nothing on a page never shown.
        if (pages()->currentIndex() != page)
            pages()->setCurrentIndex(page);
        return form->findChild<ShortCutButton*>(name);
    }
    // Sends one press and release per key, in order, as a POS keyboard's sequence arrives.
    void keys(std::initializer_list<Qt::Key> sequence)
    {
        for (Qt::Key key : sequence)
            QTest::keyClick(form.get(), key);
    }

    // The single recording object behind every seam. The members below take references to it, so
    // it must be declared first.
    ShortCutServices seams;
    // The customer entry the quick customer card hands its customer to, on the recording seams.
    TillModeEntry modeEntry {{ServiceOrNone<IPaymentDevices>(nullptr), seams, seams, seams,
                              ServiceOrNone<IFisStore>(nullptr), seams, seams, seams, seams, seams}};
    RecordingKeyboard keyboard;
    // Made anew by each open(); the form holds a pointer to it.
    std::unique_ptr<TillShortCuts> shortCuts;
};

TEST_F(ShortCuts, ThePageTabsShareTheRowAndShowTheirNamesWholeOnOneLinePerWord)
{
    open();
    // Checked at two screen sizes, because the tabs must share the row at both.
    for (const QSize size : {QSize(1024, 768), QSize(1920, 1080)}) {
        SCOPED_TRACE(size.width());
        form->resize(size);
        QApplication::processEvents();
        QTabBar* tabs = pages()->tabBar();
        QList<int> shown;
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->isTabVisible(i))
                shown << i;
        }
        // The demo shows seven of its pages; the other tabs exist but are hidden.
        ASSERT_EQ(shown.size(), 7);
        // Each page's share is the row width split evenly. A tab may fall up to 4 pixels short of
        // it, and the integer split lets tabs differ by at most one pixel.
        const int share = pages()->width() / int(shown.size());
        int narrowest = share;
        int widest = 0;
        for (const int i : shown) {
            auto* bar = qobject_cast<ShortCutTabBar*>(tabs);
            ASSERT_NE(bar, nullptr);
            const QString caption = bar->TabCaption(i);
            SCOPED_TRACE(caption.toStdString());
            const QRect tab = tabs->tabRect(i);
            EXPECT_GE(tab.width(), share - 4) << "every page gets its share of the row";
            narrowest = std::min(narrowest, tab.width());
            widest = std::max(widest, tab.width());
            EXPECT_TRUE(tabs->rect().contains(tab)) << "no tab is out of view";
            const QRect room = bar->CaptionRect(i);
            const QFont font = bar->CaptionFont(i);
            // boundingRect within the caption's own room, centred, gives the area the wrapped text
            // needs. If that area fits inside the room, no word was clipped.
            const QRect needed = QFontMetrics(font).boundingRect(room, Qt::AlignCenter, caption);
            EXPECT_TRUE(room.contains(needed)) << "the name shows whole, no word cut";
            // A QFont set in pixels reports -1 for its point size, and the other way round, so
            // whichever size is set is compared with 10.
            EXPECT_GE(font.pixelSize() > 0 ? font.pixelSize() : font.pointSize(), 10) << "and can still be read";
        }
        EXPECT_LE(widest - narrowest, 1) << "the same share for every page";
        // Caption turns the full page name from the tooltip into the two-line form the tab shows.
        EXPECT_EQ(ShortCutTabBar::Caption(pages()->tabToolTip(0)), "SICAK\nİÇECEK");
    }
}

TEST_F(ShortCuts, TheFormShowsTheDemoPagesAndTheirButtons)
{
    open();
    // The demo branch defines 15 pages.
    ASSERT_EQ(pages()->count(), 15);
    EXPECT_EQ(pages()->tabToolTip(0), "SICAK İÇECEK");
    EXPECT_EQ(pages()->tabText(0), "SICAK\nİÇECEK") << "a blank of the page name breaks the line";
    EXPECT_TRUE(pages()->isTabVisible(6));
    EXPECT_FALSE(pages()->isTabVisible(7)) << "page 8 is hidden in the demo";
    // Button 1 of page 0 is defined for barcode 101, and its caption is the name above the price.
    ShortCutButton* cay = button("btnSc001");
    ASSERT_NE(cay, nullptr);
    ASSERT_NE(cay->Item(), nullptr);
    EXPECT_EQ(cay->Item()->Barkod(), "101");
    EXPECT_TRUE(cay->text().startsWith("Çay\n")) << cay->text().toStdString();
    ShortCutButton* bekletme = button("btnSc603");
    ASSERT_NE(bekletme, nullptr);
    EXPECT_EQ(bekletme->text(), "ÜRÜN BEKLETME");
    EXPECT_EQ(button("btnSc036"), nullptr) << "35 buttons unless BUTTONSAYISI asks for more";
    // Button 9 of page 0 has no definition, so it has no item.
    EXPECT_EQ(button("btnSc009")->Item(), nullptr);
}

// The pages but the shown one are made empty; a page gets its buttons, placed and loaded like
// the first page's, the first time it is shown, and takes over what a mode did to the keys.
TEST_F(ShortCuts, APageGetsItsButtonsWhenFirstShown)
{
    open();
    // findChild is used directly, not button(), so page 1 stays unshown and unmade; only page 0's
    // 35 buttons exist.
    EXPECT_EQ(form->findChild<ShortCutButton*>("btnSc103"), nullptr) << "page 2 is not shown yet";
    EXPECT_EQ(form->findChildren<ShortCutButton*>().size(), 35);
    // Buttons 1 and 2 of page 0 are disabled the way a mode locks them; the page made next must
    // copy that state.
    for (const char* name : {"btnSc001", "btnSc002"})
        form->findChild<ShortCutButton*>(name)->setEnabled(false);
    pages()->setCurrentIndex(1);
    ShortCutButton* ayran = form->findChild<ShortCutButton*>("btnSc103");
    ASSERT_NE(ayran, nullptr);
    ASSERT_NE(ayran->Item(), nullptr);
    EXPECT_EQ(ayran->Item()->Barkod(), "203");
    EXPECT_TRUE(ayran->isVisible());
    // Button 3 of page 1 takes the same place as button 3 of page 0.
    EXPECT_EQ(ayran->geometry(), form->findChild<ShortCutButton*>("btnSc003")->geometry());
    // Button 1 of page 1 copies its locked counterpart on page 0. Button 3 was never locked and
    // stays enabled.
    EXPECT_FALSE(form->findChild<ShortCutButton*>("btnSc101")->isEnabled()) << "the keys the mode locked";
    EXPECT_TRUE(ayran->isEnabled());
    // Two pages have now been made, at 35 buttons each.
    EXPECT_EQ(form->findChildren<ShortCutButton*>().size(), 70);

    auto* popup = form->findChild<QMenu*>("popShortCut");
    // The event is sent straight to the button, so this checks the late button's wiring to the
    // definitions menu, not the mouse position.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5), ayran->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(ayran, &menu);
    EXPECT_TRUE(popup->isVisible()) << "a button of a page made later opens the definitions too";
    popup->hide();
}

TEST_F(ShortCuts, FortyButtonsAreMadeOnEveryPageButTheClassicGridPlacesThirtyFive)
{
    // With 40 buttons asked, numbers 36 to 40 exist on every page; they are checked here on the
    // first and the fifteenth.
    ini("ZENTORIA", "BUTTONSAYISI", "40");
    open();
    for (const char* name : {"btnSc036", "btnSc040", "btnSc1436", "btnSc1440"})
        ASSERT_NE(button(name), nullptr) << name;
    EXPECT_EQ(button("btnSc041"), nullptr);
    EXPECT_TRUE(button("btnSc035")->isVisible());
    EXPECT_FALSE(button("btnSc036")->isVisible()) << "the classic layout does not place button 36";
    // Classic grid: buttons 1 to 30 in six columns, 31 to 35 the seventh column.
    EXPECT_EQ(button("btnSc007")->x(), button("btnSc001")->x());
    // Button 7 lies under button 1, because the classic grid's six columns take the first 30
    // buttons row by row.
    EXPECT_GT(button("btnSc007")->y(), button("btnSc001")->y());
    // Button 31 heads the seventh column: it is on the top row, to the right of button 6.
    EXPECT_EQ(button("btnSc031")->y(), button("btnSc001")->y());
    EXPECT_GT(button("btnSc031")->x(), button("btnSc006")->x());
}

TEST_F(ShortCuts, SevenColumnsOfThirtyFiveButtonsMakeFiveRows)
{
    // A column count in the settings lays the buttons out row by row in that many columns.
    ini("ZENTORIA", "SUTUNSAYISI", "7");
    open();
    QList<int> rows;
    QList<int> columns;
    for (int number = 1; number <= 35; ++number) {
        // The number is padded to two digits after "btnSc0", so 7 gives "btnSc007" on page 0.
        const ShortCutButton* key = button(QStringLiteral("btnSc0%1").arg(number, 2, 10, QLatin1Char('0')));
        ASSERT_NE(key, nullptr);
        ASSERT_TRUE(key->isVisible()) << number;
        // Distinct top edges count the rows used, and distinct left edges count the columns.
        if (!rows.contains(key->y()))
            rows << key->y();
        if (!columns.contains(key->x()))
            columns << key->x();
    }
    EXPECT_EQ(rows.size(), 5);
    EXPECT_EQ(columns.size(), 7);
    // Unlike the classic grid, button 8 starts the second row and button 7 ends the first.
    EXPECT_EQ(button("btnSc008")->x(), button("btnSc001")->x());
    EXPECT_EQ(button("btnSc007")->y(), button("btnSc001")->y());
    const QSize page = pages()->currentWidget()->size();
    // Each button is the page's width over 7 by its height over 5; the integer division leaves any
    // remainder unused.
    EXPECT_EQ(button("btnSc001")->size(), QSize(page.width() / 7, page.height() / 5));
}

TEST_F(ShortCuts, InEMailEntryTheLetterKeysTypeAnAddress)
{
    open();
    // With e-mail entry on, ShowLetterKeys relabels the buttons as letters, and key 9 becomes "@".
    seams.modes[TKeypadMode::IsEMailGirisi] = 1;
    shortCuts->ShowLetterKeys(form->Session());
    EXPECT_EQ(button("btnSc001")->text(), "A");
    EXPECT_EQ(button("btnSc009")->text(), "@");
    form->Session().Barkod = "ayse";
    // In address mode keys 9, 7 and 19 are "@", "F" and ".", and each is appended to "ayse".
    button("btnSc009")->click();
    button("btnSc007")->click();
    button("btnSc019")->click();
    EXPECT_EQ(form->Session().Barkod, "ayse@F.") << "a letter key types its caption";
    EXPECT_EQ(form->findChild<QLabel*>("lblMesaj1")->text(), "   E-POSTA ADRESİ   ");
    EXPECT_TRUE(seams.callsOf("btnEnterClick").isEmpty()) << "letters sell nothing";
}

TEST_F(ShortCuts, InCustomerNameEntryTheKeyboardsLettersPressTheLetterKeys)
{
    open();
    // Customer-name entry uses the plain alphabet, so key 9 keeps Ğ.
    seams.modes[TKeypadMode::IsMusteriGor] = 1;
    shortCuts->ShowLetterKeys(form->Session());
    EXPECT_EQ(button("btnSc009")->text(), "Ğ");
    form->Session().Barkod.clear();
    QTest::keyClicks(form.get(), "ali");
    EXPECT_EQ(form->Session().Barkod, "ALİ") << "a typed letter presses the key of its Turkish capital";
    EXPECT_EQ(form->findChild<QLabel*>("lblMesaj1")->text(), "    MÜŞTERİ  ADI    ");
}

TEST_F(ShortCuts, APosKeyboardSequencePressesTheShortCutOfItsCode)
{
    open();
    // The enter seam clears the barcode buffer after each ring, so the sequence leaves nothing
    // typed behind.
    seams.onEnter = [](TfrmMain& f) { f.ResetBarkod(); };
    // PageUp opens a sequence and PageDown closes it. The digits between are the code of the
    // shortcut pressed, which here rings barcode 101 once.
    keys({Qt::Key_PageUp, Qt::Key_1, Qt::Key_4, Qt::Key_7, Qt::Key_PageDown});
    EXPECT_EQ(seams.callsOf("btnEnterClick"), QStringList {"btnEnterClick 101 x1"});
    EXPECT_TRUE(seams.callsOf("KeypadValue").isEmpty()) << "the digits of a sequence are not typed";
    // A completed sequence leaves the keyboard untouched; only an empty one frees it.
    EXPECT_TRUE(keyboard.calls.isEmpty());
}

TEST_F(ShortCuts, ThePosKeyboardsDoubleZeroPressesZeroTwice)
{
    open();
    // This sequence's code is the double-zero key, which presses the keypad's zero twice.
    keys({Qt::Key_PageUp, Qt::Key_2, Qt::Key_0, Qt::Key_2, Qt::Key_PageDown});
    EXPECT_EQ(seams.callsOf("KeypadValue"), (QStringList {"KeypadValue 0", "KeypadValue 0"}));
}

TEST_F(ShortCuts, AnEmptySequencePressesNothingAndFreesTheKeyboard)
{
    open();
    // A sequence closed with no digits reaches no shortcut. It only turns Num Lock on and releases
    // all keys.
    keys({Qt::Key_PageUp, Qt::Key_PageDown});
    EXPECT_EQ(keyboard.calls, (QStringList {"NumLockOn", "ReleaseAllKeys"}));
    EXPECT_TRUE(seams.callsOf("btnEnterClick").isEmpty());
    EXPECT_TRUE(seams.callsOf("KeypadValue").isEmpty());
}

TEST_F(ShortCuts, ASequenceWithoutItsEndIsDroppedAtItsFourthDigit)
{
    open();
    // No PageDown comes, so the fourth digit drops the sequence and the fifth is typed as an
    // ordinary key.
    keys({Qt::Key_PageUp, Qt::Key_1, Qt::Key_4, Qt::Key_7, Qt::Key_1, Qt::Key_5});
    EXPECT_TRUE(seams.callsOf("btnEnterClick").isEmpty());
    EXPECT_EQ(seams.callsOf("KeypadValue"), QStringList {"KeypadValue 5"}) << "the keyboard types again";
}

TEST_F(ShortCuts, PcKeysGoToTheKeypadAndDownIsIgnoredAfterADigit)
{
    open();
    form->Session().Barkod.clear();
    // Keypad keys reach the keypad seam as values: 7 for the digit, 11 for Backspace and 12 for
    // the keypad asterisk, in that order.
    QTest::keyClick(form.get(), Qt::Key_7, Qt::KeypadModifier);
    QTest::keyClick(form.get(), Qt::Key_Backspace);
    QTest::keyClick(form.get(), Qt::Key_Asterisk, Qt::KeypadModifier);
    EXPECT_EQ(seams.callsOf("KeypadValue"), (QStringList {"KeypadValue 7", "KeypadValue 11", "KeypadValue 12"}));
    // Return rings once through the enter seam, and a letter goes into the barcode buffer as its
    // capital.
    QTest::keyClick(form.get(), Qt::Key_Return);
    EXPECT_EQ(seams.callsOf("btnEnterClick").size(), 1);
    QTest::keyClick(form.get(), Qt::Key_A);
    EXPECT_EQ(form->Session().Barkod, "A");
}

TEST_F(ShortCuts, AGroupOpensAndAnEmptyButtonClosesIt)
{
    open();
    // Page index 4 is shown and reloaded, so its buttons carry fresh demo definitions.
    pages()->setCurrentIndex(4);
    shortCuts->Invalidate();
    shortCuts->LoadActivePage();
    ShortCutButton* first = button("btnSc401");
    ASSERT_TRUE(first->text().startsWith("KEBAPLAR"));
    // A press on a group button opens the group, and the same button then shows the group's first
    // item.
    first->click();
    EXPECT_TRUE(first->text().startsWith("Adana Kebap")) << first->text().toStdString();
    // A press on that item sells barcode 501 once and brings back the group's own caption.
    first->click();
    EXPECT_EQ(seams.callsOf("btnEnterClick"), QStringList {"btnEnterClick 501 x1"});
    EXPECT_TRUE(first->text().startsWith("KEBAPLAR")) << "a sale closes the group";
    first->click();
    // With the group open again, a press on button 20, which has no definition, closes it too.
    button("btnSc420")->click();
    EXPECT_TRUE(first->text().startsWith("KEBAPLAR")) << "an empty button closes the group";
    first->click();
    // Leaving the page and coming back closes an open group as well.
    pages()->setCurrentIndex(0);
    pages()->setCurrentIndex(4);
    EXPECT_TRUE(first->text().startsWith("KEBAPLAR")) << "changing the page closes the group";
}

TEST_F(ShortCuts, ACompositeMenuSharesItsPriceOverItsItems)
{
    // Price type 2 gets 10, 20 and 30 for barcodes 101, 203 and 601. Page 1 gains a menu priced 50
    // at button 20 holding those three items, and a menu priced 0 at button 21 holding two of
    // them.
    dataModule->connDB.execute(
        "UPDATE TBL_STOK_FIYAT SET FIYAT = 10 WHERE FIYATTIPID = 2 AND STOKID = (SELECT STOKID FROM TBL_STOK_BARKOD "
        "WHERE BARKOD = '101');"
        "UPDATE TBL_STOK_FIYAT SET FIYAT = 20 WHERE FIYATTIPID = 2 AND STOKID = (SELECT STOKID FROM TBL_STOK_BARKOD "
        "WHERE BARKOD = '203');"
        "UPDATE TBL_STOK_FIYAT SET FIYAT = 30 WHERE FIYATTIPID = 2 AND STOKID = (SELECT STOKID FROM TBL_STOK_BARKOD "
        "WHERE BARKOD = '601');"
        "INSERT INTO TBL_ADISYON_MENU_DETAY (ID, ADISYONDETAYID, MENUSIRANO, SIRANO, BARKOD, STOKADI, TIP, FIYAT) "
        "VALUES "
        "(900, NULL, 1, 20, NULL, 'MENÜ', 'M', 50), (901, 900, 1, 1, '101', 'Çay', 'U', 0),"
        "(902, 900, 1, 2, '203', 'Ayran', 'U', 0), (903, 900, 1, 3, '601', 'Künefe', 'U', 0),"
        "(904, NULL, 1, 21, NULL, 'MENÜ 0', 'M', 0), (905, 904, 1, 1, '101', 'Çay', 'U', 0),"
        "(906, 904, 1, 2, '203', 'Ayran', 'U', 0)");
    open();
    // The quantity of 2 set before the press carries to every line of the menu.
    form->Session().Miktar = Currency(2);
    button("btnSc020")->click();
    // Each item is rung at its share of 50, with the last taking the rest: 50 - 8,33 - 16,67 = 25.
    // Priced selling is then turned off, so the next sale uses its own price.
    EXPECT_EQ(seams.callsOf("SetIsFiyatliSatis").mid(0, 4),
              (QStringList {"SetIsFiyatliSatis 1 8,33", "SetIsFiyatliSatis 1 16,67", "SetIsFiyatliSatis 1 25,00",
                            "SetIsFiyatliSatis 0 0,00"}));
    EXPECT_EQ(seams.callsOf("btnEnterClick"),
              (QStringList {"btnEnterClick 101 x2", "btnEnterClick 203 x2", "btnEnterClick 601 x2"}));
    seams.calls.clear();
    // The unpriced menu only turns priced selling off and rings its two items at their own prices.
    button("btnSc021")->click();
    EXPECT_EQ(seams.callsOf("SetIsFiyatliSatis"), QStringList {"SetIsFiyatliSatis 0 0,00"})
        << "a menu without a price sells each item at its own price";
    EXPECT_EQ(seams.callsOf("btnEnterClick").size(), 2);
}

TEST_F(ShortCuts, ProductPortionTareAndRoundDownShortCuts)
{
    // Definition 1 gets a tare of 0.125, button 30 a portion of 1,5, and button 31 the tare
    // command.
    dataModule->connDB.execute(
        "UPDATE TBL_ADISYON_MENU_DETAY SET DARAMIKTARI = 0.125 WHERE ID = 1;"
        "INSERT INTO TBL_ADISYON_MENU_DETAY (ID, MENUSIRANO, SIRANO, BARKOD, STOKADI, TIP) VALUES "
        "(910, 1, 30, '1,5', '1,5 X PORSIYON', 'P'), (911, 1, 31, 'DARA', 'DARA', 'R')");
    open();
    // A product with a tare hands the tare over when pressed.
    button("btnSc001")->click();
    EXPECT_EQ(seams.callsOf("SetUrunDara"), QStringList {"SetUrunDara 0,125"});
    // A portion button hands over its amount and asks for the product next.
    button("btnSc030")->click();
    EXPECT_EQ(seams.callsOf("SetPorsiyon"), QStringList {"SetPorsiyon 1,5"});
    EXPECT_EQ(form->findChild<QLabel*>("lblMesaj2")->text(), "     ÜRÜN SEÇİNİZ   ");
    button("btnSc031")->click();
    EXPECT_EQ(seams.callsOf("DaraAl").size(), 1);
    // Button 5 of page 6 is the demo's round-down command.
    button("btnSc605")->click();
    EXPECT_EQ(seams.callsOf("btnYuvarlamaClick").size(), 1);
}

TEST_F(ShortCuts, ARefusedParkUnlocksTheKeysToo)
{
    open();
    // A park the seam refuses still unlocks every key; only a parked receipt starts the table
    // timer.
    seams.bekletmeResult = 0;
    button("btnSc603")->click();
    // The press asks to park with an empty code.
    EXPECT_EQ(seams.callsOf("SaveBekletme"), QStringList {"SaveBekletme "});
    EXPECT_EQ(seams.callsOf("SetMode"), QStringList {ModeCall(TKeypadMode::IsLockAllKeys, 0)});
    EXPECT_FALSE(form->tmrMasa->isActive());
    seams.calls.clear();
    seams.bekletmeResult = 1;
    button("btnSc603")->click();
    EXPECT_EQ(seams.callsOf("SetMode"), QStringList {ModeCall(TKeypadMode::IsLockAllKeys, 0)});
    EXPECT_TRUE(form->tmrMasa->isActive()) << "a parked receipt brings the table plan back";
}

class ShortCutDrawer : public ShortCuts {
protected:
    void SetUp() override
    {
        ShortCuts::SetUp();
        // Print templates, a virtual printer folder and a default printer index are set up so that
        // an opened drawer has somewhere to print.
        ASSERT_TRUE(InstallDefaultTemplates(app->file("Print")).ok());
        ASSERT_TRUE(QDir(app->path()).mkpath("VirtualPrinters/KASA"));
        ini("SETTINGS", "DEFAULTPRINTERINDEX", "1");
    }
    // Counts every file under the virtual printers folder and its subfolders; any print leaves at
    // least one there.
    int printedFiles()
    {
        int files = 0;
        for (QDirIterator it(app->file("VirtualPrinters"), QDir::Files, QDirIterator::Subdirectories); it.hasNext();
             it.next())
            ++files;
        return files;
    }
};

TEST_F(ShortCutDrawer, ACashierWithoutThePermissionWhoCancelsOpensNoDrawerAndPrintsNothing)
{
    // A cashier of type R, who lacks the drawer permission.
    AktifKasiyer = TKasiyer {"2", "1111", "2", "Zeynep Şen", "R", false};
    open();
    bool prompted = false;
    // The drawer button opens the supervisor prompt with the drawer's permission code filled in,
    // and closing the prompt cancels.
    WhileModal([&] { button("btnSc601")->click(); },
               [&](QWidget* modal) {
                   auto* prompt = qobject_cast<TfrmKasiyerYetki*>(modal);
                   ASSERT_NE(prompt, nullptr);
                   prompted = true;
                   EXPECT_EQ(prompt->edtYetkiKodu->text(), "CKMCAC");
                   prompt->btnKapat->click();
               });
    EXPECT_TRUE(prompted);
    // After a cancel, neither the drawer's text file nor any print is written.
    EXPECT_FALSE(app->exists("CekmeceAc.Txt"));
    EXPECT_EQ(printedFiles(), 0);
}

TEST_F(ShortCutDrawer, ACashierWithThePermissionOpensTheDrawer)
{
    // A cashier of type X opens the drawer with no prompt, which writes the drawer's file and
    // prints.
    AktifKasiyer = TKasiyer {"3", "2222", "3", "Burak Güler", "X", false};
    open();
    button("btnSc601")->click();
    EXPECT_TRUE(app->exists("CekmeceAc.Txt"));
    EXPECT_GT(printedFiles(), 0);
}

// Holds a menu key's object name, the permission code its prompt shows, and the keypad mode it
// enters when allowed.
struct MenuPermissionCase {
    const char* key;
    const char* code;
    TKeypadMode mode;
};

void PrintTo(const MenuPermissionCase& c, std::ostream* os) { *os << c.key; }

class MenuPermissions : public ShortCuts, public ::testing::WithParamInterface<MenuPermissionCase> { };

TEST_P(MenuPermissions, AskTheirCodeOfAWaiterAndEnterTheirModeForAnAdministrator)
{
    const MenuPermissionCase& c = GetParam();
    AktifKasiyer = TKasiyer {"2", "1111", "2", "Zeynep Şen", "R", false};
    open();
    // The function menu is opened so that its keys are there to press.
    form->findChild<QPushButton*>("btnMenu")->click();
    QString asked;
    // A type R cashier gets the prompt with the key's code, and closing it leaves the mode off.
    WhileModal([&] { form->findChild<QPushButton*>(c.key)->click(); },
               [&](QWidget* modal) {
                   auto* prompt = qobject_cast<TfrmKasiyerYetki*>(modal);
                   ASSERT_NE(prompt, nullptr);
                   asked = prompt->edtYetkiKodu->text();
                   prompt->btnKapat->click();
               });
    EXPECT_EQ(asked, c.code);
    EXPECT_FALSE(seams.callsOf("SetMode").contains(ModeCall(c.mode, 1)));

    // An administrator presses the same key without a prompt; the mode is entered and the menu
    // closes.
    AktifKasiyer = TKasiyer {"1", "1234", "1", "Kemal Aksoy", "A", true};
    form->findChild<QPushButton*>(c.key)->click();
    EXPECT_TRUE(seams.callsOf("SetMode").contains(ModeCall(c.mode, 1)));
    EXPECT_FALSE(form->findChild<QWidget*>("pnlMenu")->isVisible());
}

// Collection and payment ask for the same codes as cash in and cash out.
INSTANTIATE_TEST_SUITE_P(Table, MenuPermissions,
                         ::testing::Values(MenuPermissionCase {"btnKasaGiris", "KGIRIS", TKeypadMode::IsKasaGiris},
                                           MenuPermissionCase {"btnKasaCikis", "KCIKIS", TKeypadMode::IsKasaCikis},
                                           MenuPermissionCase {"btnTahsilat", "KGIRIS", TKeypadMode::IsTahsilat},
                                           MenuPermissionCase {"btnOdeme", "KCIKIS", TKeypadMode::IsOdeme}),
                         [](const auto& info) { return std::string(info.param.key); });

TEST_F(ShortCuts, MoneyAndExitCommandsRefuseWhileTheReceiptHasRows)
{
    open();
    // One sale row leaves the receipt unfinished for every key below.
    ASSERT_TRUE(ScreenFis()->AddRow(Satis("ÇAY", "1", "15", 10)));
    form->findChild<QPushButton*>("btnMenu")->click();
    const QString refusal = "GostergeYaz  FİŞ  TAMAMLANMADAN |  İŞLEM  YAPILAMAZ  ";
    // Each money key and the cashier logout write the same refusal to the display, enter no mode,
    // and bring the receipt's last line back to the screen.
    for (const char* key : {"btnKasaGiris", "btnKasaCikis", "btnTahsilat", "btnOdeme", "btnKasiyerCikis"}) {
        seams.calls.clear();
        form->findChild<QPushButton*>(key)->click();
        EXPECT_EQ(seams.callsOf("GostergeYaz").value(0), refusal) << key;
        EXPECT_TRUE(seams.callsOf("SetMode").isEmpty()) << key;
        EXPECT_EQ(form->findChild<QLabel*>("lblMesaj1")->text().trimmed(), "ÇAY") << "the earlier lines come back";
    }
    seams.calls.clear();
    // Exit shows its own refusal, and the form stays open.
    form->findChild<QPushButton*>("btnExit")->click();
    EXPECT_TRUE(seams.callsOf("GostergeYaz").contains("GostergeYaz  FİŞ  TAMAMLANMADAN |  ÇIKIŞ  YAPILAMAZ  "));
    EXPECT_TRUE(form->isVisible()) << "the till does not close over an open receipt";
    // The report menu does not open at all.
    form->findChild<QPushButton*>("btnRaporMenu")->click();
    EXPECT_FALSE(form->findChild<QWidget*>("pnlRapor")->isVisible());
}

// "12 - PROGRAMDAN ÇIKIŞ" asks first, as the table plan's exit does: only "Evet" ends the till.
TEST_F(ShortCuts, TheExitCommandAsksBeforeTheTillCloses)
{
    // Each pass opens a new form, because a yes closes the one before.
    for (const bool evet : {false, true}) {
        SCOPED_TRACE(evet ? "Evet" : "Hayır");
        open();
        form->findChild<QPushButton*>("btnMenu")->click();
        QString asked;
        // WhileModal reports whether any modal window came up. The handler reads the question and
        // answers OK for yes, Cancel for no.
        const bool shown = WhileModal([&] { form->findChild<QPushButton*>("btnExit")->click(); },
                                      [&](QWidget* modal) {
                                          auto* question = qobject_cast<MessageDialog*>(modal);
                                          ASSERT_NE(question, nullptr) << modal->metaObject()->className();
                                          asked = question->lblText->text();
                                          (evet ? question->okButton() : question->cancelButton())->click();
                                      });
        EXPECT_TRUE(shown) << "the till closed without asking";
        EXPECT_EQ(asked, "Programdan Çıkmak İstiyor musunuz?");
        // The form is hidden only after yes.
        EXPECT_EQ(form->isVisible(), !evet);
    }
}

TEST_F(ShortCuts, TheMenuKeyOfThePosKeyboardTurnsTheMenusPage)
{
    open();
    // The sequence opens the function menu on its first page, and a second identical sequence
    // turns to the second page.
    keys({Qt::Key_PageUp, Qt::Key_1, Qt::Key_8, Qt::Key_4, Qt::Key_PageDown});
    auto* menus = form->findChild<QTabWidget*>("pgIslemMenu");
    ASSERT_TRUE(form->findChild<QWidget*>("pnlMenu")->isVisible());
    EXPECT_EQ(menus->currentIndex(), 0);
    keys({Qt::Key_PageUp, Qt::Key_1, Qt::Key_8, Qt::Key_4, Qt::Key_PageDown});
    EXPECT_EQ(menus->currentIndex(), 1);
    // Closing the menu puts the sales prompt back on the first message line.
    form->findChild<QPushButton*>("btnCloseMenu")->click();
    EXPECT_FALSE(form->findChild<QWidget*>("pnlMenu")->isVisible());
    EXPECT_EQ(form->findChild<QLabel*>("lblMesaj1")->text(), "*** SATIŞ İŞLEMİ ***");
}

TEST_F(ShortCuts, TheFontKeysChangeOnlyTheShortCutButtonsAndKeepTheSize)
{
    // The shortcut font starts at size 10.
    ini("FONTS", "ShortCuts", "10");
    open();
    const QFont enter = form->findChild<QPushButton*>("btnEnter")->font();
    // F1Click opens the font panel, whose plus key for the shortcuts raises their caption size by
    // one, to 11.
    form->findChild<ShortCutPopup*>()->F1Click();
    form->findChild<FontPanel*>("pnlFont")->findChild<QPushButton*>("btnKisayolPlus")->click();
    EXPECT_EQ(button("btnSc001")->CaptionSize(), 11);
    // Page 14 is made only now, by button(), and still gets the new size.
    EXPECT_EQ(button("btnSc1435")->CaptionSize(), 11);
    // The Enter key's font is unchanged, and the new size is saved to the ini file.
    EXPECT_EQ(form->findChild<QPushButton*>("btnEnter")->font(), enter);
    EXPECT_EQ(IniRead(app->file("Zentoria.ini"), "FONTS", "ShortCuts"), "11");
}

TEST_F(ShortCuts, TheDefinitionPopupIsForAdministratorsOnly)
{
    AktifKasiyer = TKasiyer {"2", "1111", "2", "Zeynep Şen", "R", false};
    open();
    auto* popup = form->findChild<QMenu*>("popShortCut");
    ASSERT_NE(popup, nullptr);
    // Popup is called directly; for a cashier who is not an administrator the menu never shows.
    form->findChild<ShortCutPopup*>()->Popup(*button("btnSc009"), QPoint(10, 10));
    EXPECT_FALSE(popup->isVisible());
}

// A finger held on a shortcut opens what a right click opens, with the same check; a short touch
// still rings the product.
TEST_F(ShortCuts, ALongPressOpensTheDefinitionsAndRingsNothing)
{
    for (const bool admin : {true, false}) {
        // Runs once as an administrator and once as a type R cashier.
        AktifKasiyer = admin ? TKasiyer {"1", "1234", "1", "Kemal Aksoy", "A", true}
                             : TKasiyer {"2", "1111", "2", "Zeynep Şen", "R", false};
        open();
        auto* popup = form->findChild<QMenu*>("popShortCut");
        ASSERT_NE(popup, nullptr);
        // The popup is checked while the press is still held, and it shows only for the
        // administrator.
        QTest::mousePress(button("btnSc001"), Qt::LeftButton);
        QTest::qWait(50);
        EXPECT_EQ(popup->isVisible(), admin) << admin;
        popup->hide();
        // Releasing after a long press rings nothing: open() cleared the calls, and none have come
        // since.
        QTest::mouseRelease(button("btnSc001"), Qt::LeftButton);
        EXPECT_TRUE(seams.calls.isEmpty()) << seams.calls.join(", ").toStdString();

        // A short click opens no menu and reaches the sales seams.
        QTest::mouseClick(button("btnSc001"), Qt::LeftButton);
        EXPECT_FALSE(popup->isVisible());
        EXPECT_FALSE(seams.calls.isEmpty()) << "a short touch rings the product";
    }
}

// Holds an action's object name and the barcode, name and type it writes for the chosen button.
struct CommandCase {
    const char* item;
    const char* barkod;
    const char* stokAdi;
    const char* tip;
};

void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.item << ' ' << CaseNames::Quoted {c.stokAdi}; }

class CommandWriters : public ShortCuts, public ::testing::WithParamInterface<CommandCase> { };

TEST_P(CommandWriters, WriteTheirWordAtTheButtonsPlace)
{
    const CommandCase& c = GetParam();
    open();
    auto* popup = form->findChild<ShortCutPopup*>();
    // SetButton makes button 12 of page 0 the button the action writes for.
    popup->SetButton(button("btnSc012"));
    form->findChild<QAction*>(c.item)->trigger();
    // Group 0, page 1 in the stored numbering is the page the form shows at index 0.
    const std::vector<TShortCutRow> rows = ReadShortCuts(0, 1);
    const auto found = std::find_if(rows.begin(), rows.end(), [](const TShortCutRow& r) { return r.SiraNo == 12; });
    ASSERT_NE(found, rows.end());
    EXPECT_EQ(found->Barkod, QString::fromUtf8(c.barkod));
    EXPECT_EQ(found->StokAdi, QString::fromUtf8(c.stokAdi));
    EXPECT_EQ(found->Tip, QString::fromUtf8(c.tip));
    // After the write the page is loaded again, so button 12 carries the new definition.
    EXPECT_NE(button("btnSc012")->Item(), nullptr) << "the page is loaded again";
}

// Action names are the menu's object names as they stand. "BEKLETME" is written here with type B,
// and the kind still comes from the word.
INSTANTIATE_TEST_SUITE_P(Table, CommandWriters,
                         ::testing::Values(CommandCase {"A2", "", "ANA MENÜ", "A"},
                                           CommandCase {"N7", "CEKMECEAC", "ÇEKMECE AÇ", "C"},
                                           CommandCase {"k3", "SIMGE", "SİMGE DURUMUNA KÜÇÜLT", "M"},
                                           CommandCase {"H1", "CARIKART", "CARIKART", "C"},
                                           CommandCase {"B1", "BEKLETME", "BEKLETME", "B"},
                                           CommandCase {"B2", "BEKLETMELISTESI", "BEKLETME LİSTESİ", "B"},
                                           CommandCase {"YuvarlamaKsayolu1", "YUVARLAMA", "YUVARLAMA İŞLEMİ", "Y"},
                                           CommandCase {"DaraAlmaKsayolu1", "DARA", "DARA", "R"}),
                         [](const auto& info) { return std::string(info.param.item); });

TEST_F(ShortCuts, APortionMustBeAnAmountAboveZero)
{
    open();
    auto* popup = form->findChild<ShortCutPopup*>();
    // Answers "0" and a word are refused; "1,5" is the only one written.
    for (const char* answer : {"0", "yarım", "1,5"}) {
        // The target is set again each round, because each P1Click works on the chosen button.
        popup->SetButton(button("btnSc013"));
        WhileModal([&] { popup->P1Click(); },
                   [&](QWidget* modal) {
                       auto* box = qobject_cast<InputBox*>(modal);
                       ASSERT_NE(box, nullptr);
                       box->edtValue->setText(QString::fromUtf8(answer));
                       box->accept();
                   });
    }
    const std::vector<TShortCutRow> rows = ReadShortCuts(0, 1);
    const auto written = std::count_if(rows.begin(), rows.end(), [](const TShortCutRow& r) { return r.SiraNo == 13; });
    // Exactly one row at number 13: the refused answers wrote nothing, and the accepted one wrote
    // a single row.
    ASSERT_EQ(written, 1);
    EXPECT_EQ(button("btnSc013")->text(), "1,5 X PORSIYON");
}

// The button gives the portion the administrator typed, whichever decimal mark was typed: a
// press reads its text with the dots taken for thousands, so "0.5" written as typed gave 5.
TEST_F(ShortCuts, APortionButtonGivesThePortionAsTyped)
{
    // Blanks around the amount are dropped as well, so " 2 " gives a portion of 2.
    const struct {
        const char* typed;
        const char* porsiyon;
        const char* caption;
    } cases[] = {
        {"0,5", "0,5", "0,5 X PORSIYON"},
        {"0.5", "0,5", "0,5 X PORSIYON"},
        {"1.5", "1,5", "1,5 X PORSIYON"},
        {" 2 ", "2", "2 X PORSIYON"},
    };
    open();
    auto* popup = form->findChild<ShortCutPopup*>();
    // Each typed amount overwrites button 13's definition before that button is pressed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        popup->SetButton(button("btnSc013"));
        ASSERT_TRUE(WhileModal([&] { popup->P1Click(); },
                               [&](QWidget* modal) {
                                   auto* box = qobject_cast<InputBox*>(modal);
                                   ASSERT_NE(box, nullptr);
                                   box->edtValue->setText(QString::fromUtf8(c.typed));
                                   box->accept();
                               }));
        // Calls from defining the button are dropped, so only the press's SetPorsiyon is compared.
        seams.calls.clear();

        button("btnSc013")->click();

        EXPECT_EQ(seams.callsOf("SetPorsiyon"), QStringList {QStringLiteral("SetPorsiyon ") + c.porsiyon});
        EXPECT_EQ(button("btnSc013")->text(), QString::fromUtf8(c.caption));
    }
}

TEST_F(ShortCuts, TheLastVisiblePageCannotBeHidden)
{
    // Only page 1 is left visible.
    dataModule->connDB.execute("UPDATE TBL_ADISYON_MENU SET VISIBLE = 0 WHERE SIRANO <> 1");
    open();
    auto* popup = form->findChild<ShortCutPopup*>();
    // A request to hide the last visible page is ignored: the tab still shows and the stored flag
    // stays 1.
    popup->mnuMenuClick(1);
    EXPECT_TRUE(pages()->isTabVisible(0));
    EXPECT_EQ(scalar("SELECT VISIBLE FROM TBL_ADISYON_MENU WHERE SIRANO = 1").toInt(), 1);
    // The same menu entry on a hidden page shows it, and the page's item then offers to hide it
    // again.
    popup->mnuMenuClick(2);
    EXPECT_TRUE(pages()->isTabVisible(1));
    EXPECT_EQ(form->findChild<QAction*>("mnuMenu2")->text(), "SOĞUK İÇECEK Gizle");
}

// A page the branch hid has no tab to leave it by: the screen shows the next page it shows.
TEST_F(ShortCuts, AHiddenPageIsNeverTheOneShown)
{
    // Pages 1 and 3 are hidden, at indices 0 and 2.
    dataModule->connDB.execute("UPDATE TBL_ADISYON_MENU SET VISIBLE = 0 WHERE SIRANO IN (1, 3)");
    open();
    EXPECT_EQ(pages()->currentIndex(), 1) << "the form starts on the first page the branch shows";
    // Index 2 is hidden, so the next shown page, index 3, comes up.
    shortCuts->ShowPage(2);
    EXPECT_EQ(pages()->currentIndex(), 3) << "a page key of a hidden page";
    // When the form is shown again, it goes back to the first shown page.
    form->hide();
    ShowActive(form.get());
    EXPECT_EQ(pages()->currentIndex(), 1) << "shown again, the form starts on that page again";
    EXPECT_TRUE(pages()->isTabVisible(pages()->currentIndex()));
}

TEST_F(ShortCuts, ABranchWithoutPagesGetsFifteen)
{
    // With every page and definition removed, opening the form stores 15 new visible pages.
    dataModule->connDB.execute("DELETE FROM TBL_ADISYON_MENU_DETAY; DELETE FROM TBL_ADISYON_MENU");
    open();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TBL_ADISYON_MENU WHERE VISIBLE = 1").toInt(), 15);
    EXPECT_TRUE(pages()->isTabVisible(14));
}

TEST_F(ShortCuts, SortingNumbersThePageAfresh)
{
    open();
    // Page 4's four definitions are sorted by name and renumbered 1 to 4 in that order.
    SortShortCuts(0, 4);
    const std::vector<TShortCutRow> rows = ReadShortCuts(0, 4);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].StokAdi, "Ezogelin Çorbası");
    EXPECT_EQ(rows[1].StokAdi, "İşkembe Çorbası");
    EXPECT_EQ(rows[2].StokAdi, "Mercimek Çorbası");
    EXPECT_EQ(rows[3].StokAdi, "Yayla Çorbası");
    EXPECT_EQ(rows[3].SiraNo, 4);
}

// A button the head office sent without a caption sorts first, as a blank caption would: a
// number of 0, or one number for two of them, took it off the page or failed the whole sort.
TEST_F(ShortCuts, SortingKeepsEveryButtonOnThePageWithoutACaptionToo)
{
    const struct {
        const char* name;
        const char* uncaptioned;  // the buttons of page 4 whose caption is taken away
        QStringList order;
    } cases[] = {
        {"one button", "'Yayla Çorbası'", {"", "Ezogelin Çorbası", "İşkembe Çorbası", "Mercimek Çorbası"}},
        {"two buttons", "'Yayla Çorbası', 'Ezogelin Çorbası'", {"", "", "İşkembe Çorbası", "Mercimek Çorbası"}},
    };
    // The cases share the same data, so the second takes a caption from one more button after the
    // first.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dataModule->connDB.execute(QStringLiteral("UPDATE TBL_ADISYON_MENU_DETAY SET STOKADI = NULL "
                                                  "WHERE MENUSIRANO = 4 AND STOKADI IN (%1)")
                                       .arg(QString::fromUtf8(c.uncaptioned)));
        // Buttons without a caption come first and read as empty, and every button keeps a place,
        // with numbers 1 to 4 once each.
        SortShortCuts(0, 4);
        QStringList order;
        QList<int> numbers;
        for (const TShortCutRow& row : ReadShortCuts(0, 4)) {
            order << row.StokAdi;
            numbers << row.SiraNo;
        }
        EXPECT_EQ(order, c.order);
        EXPECT_EQ(numbers, (QList<int> {1, 2, 3, 4}));
    }
}

}  // namespace

namespace {

// Holds a typed supervisor password, the permission code asked, and whether it is granted.
struct SupervisorCase {
    const char* sifre;
    const char* code;
    bool granted;
};

void PrintTo(const SupervisorCase& c, std::ostream* os)
{
    *os << "password " << CaseNames::Quoted {c.sifre} << " for " << c.code;
}

// Runs on the demo data's cashiers, without a form.
class SupervisorPassword : public DbTest, public ::testing::WithParamInterface<SupervisorCase> {
protected:
    bool withDemoData() const override { return true; }
};

// Only a password and a code are passed: the cashier is found by the password, and the code is
// granted if that cashier's type holds it.
TEST_P(SupervisorPassword, GrantsWhatTheTypedCashiersTypeHolds)
{
    const SupervisorCase& c = GetParam();
    EXPECT_EQ(KasiyerYetkiKontrol(QString::fromUtf8(c.sifre), QString::fromUtf8(c.code)), c.granted);
}

// Password 1234 holds CLSBSF. 2222 holds KCIKIS but not CLSBSF, 1111 does not hold KCIKIS, and an
// unknown or empty password grants nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, SupervisorPassword,
    ::testing::Values(SupervisorCase {"1234", "CLSBSF", true}, SupervisorCase {"2222", "KCIKIS", true},
                      SupervisorCase {"2222", "CLSBSF", false}, SupervisorCase {"1111", "KCIKIS", false},
                      SupervisorCase {"0000", "KCIKIS", false}, SupervisorCase {"", "KCIKIS", false}));

// Burak's password emptied: the password column compares text without its trailing blanks, so
// blanks typed at the supervisor prompt would find him and grant what his type holds.
TEST_F(SupervisorPassword, BlanksGrantNothingEvenWithACashierStoredWithoutAPassword)
{
    // Cashier 3 is given an empty password.
    dataModule->connDB.execute("UPDATE TBL_KASIYER_MAIN SET KASIYERSIFRESI = '' WHERE ID = 3");
    // No run of blanks, from none to four, may match the emptied password.
    for (const char* blank : {"", " ", "    "}) {
        SCOPED_TRACE(std::string("typed '") + blank + "'");
        EXPECT_FALSE(KasiyerYetkiKontrol(QString::fromLatin1(blank), "KCIKIS"));
    }
}

}  // namespace

namespace {

// A café order rung up by touch alone on the demo branch, with the till's own item entry and
// live copy behind the shortcut buttons.
class CafeOrder : public ShortCuts {
protected:
    // Unlike open(), this wires in the till's own item entry, live copy and shortcuts, so a press
    // goes through the real sales path to the receipt.
    TfrmMain& openTill()
    {
        form.reset();
        TSalesFormServices wired = seams.services();
        wired.ItemEntry = &entry;
        wired.ParkedReceipts = &liveCopy;
        wired.ShortCuts = &cafeShortCuts;
        form = std::make_unique<TfrmMain>(wired);
        ShowActive(form.get());
        form->showNormal();
        form->resize(1024, 768);
        QApplication::processEvents();
        return *form;
    }
    // Touches the middle of the tab as a finger would, and stops the test if the page did not
    // change.
    void touchPage(int index)
    {
        QTabBar* tabs = pages()->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
        ASSERT_EQ(pages()->currentIndex(), index);
    }
    // liveCopy comes before entry, and entry before cafeShortCuts, so each is built after the
    // parts it is handed.
    TillLiveCopy liveCopy;
    TillItemEntry entry {liveCopy, {nullptr, &seams, &seams, &cafeShortCuts, &seams, &seams}};
    TillShortCuts cafeShortCuts {{entry, seams, liveCopy, seams, seams, seams, seams, seams, modeEntry}};
};

TEST_F(CafeOrder, PagesGroupsAndAMenuSellByTouch)
{
    TfrmMain& f = openTill();
    // Keys 2 and X set a quantity of 2 for the next item, so 101 is sold as 2 x 15.
    f.findChild<QPushButton*>("btn2")->click();
    f.findChild<QPushButton*>("btnX")->click();
    button("btnSc001")->click();
    touchPage(1);
    button("btnSc103")->click();
    // On page index 4 the group opens on the first press and sells its first item, 501, on the
    // second.
    touchPage(4);
    button("btnSc401")->click();
    button("btnSc401")->click();
    EXPECT_TRUE(button("btnSc401")->text().startsWith("KEBAPLAR")) << "the sale closed the group";
    touchPage(2);
    // Button 9 of page index 2 is the demo's breakfast menu.
    button("btnSc209")->click();

    // The breakfast menu of 330,00 shares its price over 320,00 + 20,00 + 15,00.
    EXPECT_EQ(sold(),
              (QStringList {"101 2 x 15 = 30", "203 1 x 25 = 25", "501 1 x 380 = 380", "302 1 x 297,47 = 297,47",
                            "306 1 x 18,59 = 18,59", "101 1 x 13,94 = 13,94"}));
    // Each of the six lines reaches the back office table. In the lines above, the menu's last
    // item takes the rest: 330 - 297,47 - 18,59 = 13,94.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TBL_POS_BEKLETME_DETAY").toInt(), 6) << "the back office sees every line";
    // After the last sale the barcode buffer is empty.
    EXPECT_TRUE(f.Session().Barkod.isEmpty());
}

// An item that costs nothing of its own (a drink the menu gives) takes no share of the menu's
// price and is sold in it for nothing, not left out.
TEST_F(CafeOrder, AMenuSellsItsItemWithoutAPriceForNothing)
{
    // The items list at 10, 0 and 40 under a menu of 100 at button 20 of page 1.
    dataModule->connDB.execute(
        "UPDATE TBL_STOK_FIYAT SET FIYAT = 10 WHERE FIYATTIPID = 2 AND STOKID = (SELECT STOKID FROM TBL_STOK_BARKOD "
        "WHERE BARKOD = '101');"
        "UPDATE TBL_STOK_FIYAT SET FIYAT = 0 WHERE FIYATTIPID = 2 AND STOKID = (SELECT STOKID FROM TBL_STOK_BARKOD "
        "WHERE BARKOD = '306');"
        "UPDATE TBL_STOK_FIYAT SET FIYAT = 40 WHERE FIYATTIPID = 2 AND STOKID = (SELECT STOKID FROM TBL_STOK_BARKOD "
        "WHERE BARKOD = '203');"
        "INSERT INTO TBL_ADISYON_MENU_DETAY (ID, ADISYONDETAYID, MENUSIRANO, SIRANO, BARKOD, STOKADI, TIP, FIYAT) "
        "VALUES (900, NULL, 1, 20, NULL, 'MENÜ', 'M', 100), (901, 900, 1, 1, '101', 'Çay', 'U', 0),"
        "(902, 900, 1, 2, '306', 'Su', 'U', 0), (903, 900, 1, 3, '203', 'Ayran', 'U', 0)");
    TfrmMain& f = openTill();

    button("btnSc020")->click();

    // The list total is 50, so each priced item sells at twice its list price (20 and 80), the
    // free item at 0, and the receipt comes to exactly 100.
    EXPECT_EQ(sold(), (QStringList {"101 1 x 20 = 20", "306 1 x 0 = 0", "203 1 x 80 = 80"}));
    EXPECT_EQ(f.Session().Fis->ToplamTutar(), Currency(100));
    EXPECT_TRUE(f.Session().Barkod.isEmpty());
}

}  // namespace

namespace {

class DefinitionForm : public ShortCuts {
protected:
    // The definition at a place, or none.
    std::optional<TShortCutRow> at(int group, int page, int number)
    {
        // Reads the definitions of one group and page, the same rows the form writes.
        for (const TShortCutRow& row : ReadShortCuts(group, page)) {
            if (row.SiraNo == number)
                return row;
        }
        return std::nullopt;
    }
};

TEST_F(DefinitionForm, AProductMustBeFoundAndNamesTheButtonWhenNoNameIsGiven)
{
    // A product definition for group 0, page 1, button 12.
    TfrmShortCutUrunTanim form(0, 1, 12, "U", QSize(100, 60));
    form.edtBarkod->setText("NOPE");
    bool refused = false;
    // An unknown barcode brings up a message; the handler notes that it has labels and closes it.
    WhileModal([&] { form.okButton()->click(); },
               [&](QWidget* modal) {
                   refused = modal->findChildren<QLabel*>().size() > 0;
                   modal->close();
               });
    EXPECT_TRUE(refused);
    EXPECT_FALSE(at(0, 1, 12).has_value()) << "nothing is written for an unknown product";
    EXPECT_NE(form.result(), QDialog::Accepted);

    // Blanks around the barcode are dropped, and the empty name is filled with the product's name.
    form.edtBarkod->setText(" 203 ");
    form.okButton()->click();
    const std::optional<TShortCutRow> row = at(0, 1, 12);
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->Barkod, "203");
    EXPECT_EQ(row->StokAdi, "Ayran");
    EXPECT_EQ(row->Tip, "U");
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

TEST_F(DefinitionForm, AGroupDefinedInsideAnOpenGroupBelongsToIt)
{
    // The first argument, 31, is the open group the new group goes into.
    TfrmShortCutUrunTanim form(31, 5, 12, "G", QSize(100, 60));
    // A group has no barcode to enter, so that field is hidden.
    EXPECT_FALSE(form.edtBarkod->isVisibleTo(&form));
    form.edtStokAdi->setText("IZGARALAR");
    form.okButton()->click();
    const std::optional<TShortCutRow> row = at(31, 5, 12);
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->StokAdi, "IZGARALAR");
    EXPECT_EQ(row->Tip, "G");
    EXPECT_FALSE(at(0, 5, 12).has_value()) << "the page's own button 12 stays empty";
}

TEST_F(DefinitionForm, AMenuKeepsItsPriceAndReadsItBack)
{
    TfrmShortCutUrunTanim first(0, 3, 20, "M", QSize(100, 60));
    // A menu shows the info label. Its price is read back when the same place is opened again, so
    // "249,90" returns as "249,9".
    EXPECT_TRUE(first.lblInfo->isVisibleTo(&first));
    first.edtStokAdi->setText("ÖĞLE MENÜSÜ");
    first.edtFiyat->setText("249,90");
    first.okButton()->click();
    TfrmShortCutUrunTanim again(0, 3, 20, "M", QSize(100, 60));
    EXPECT_EQ(again.edtStokAdi->text(), "ÖĞLE MENÜSÜ");
    EXPECT_EQ(again.edtFiyat->text(), "249,9");
}

// The price and the tare are typed as the till's amounts are: a dot between the thousands, a
// comma before the decimals, and nothing else taken.
TEST_F(DefinitionForm, ThePriceAndTareAreReadAsTypedAmounts)
{
    const struct {
        const char* typed;
        Currency value;
    } cases[] = {
        {"1.250", Currency(1250)},
        {"1.250,50", Currency::fromString("1250,5")},
        {"249,90", Currency::fromString("249,9")},
        {"12 TL", Currency(12)},
    };
    // Each case writes a new button, 21 to 24, so no case reads another case's row.
    int number = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        TfrmShortCutUrunTanim form(0, 3, ++number, "M", QSize(100, 60));
        form.edtStokAdi->setText("AİLE MENÜSÜ");
        // The text is typed key by key rather than set, so the field's own input rules apply to
        // both price and tare.
        for (QLineEdit* edit : {form.edtFiyat, form.edtDaraMiktari}) {
            edit->clear();
            QTest::keyClicks(edit, QString::fromUtf8(c.typed));
        }
        form.okButton()->click();
        const std::optional<TShortCutRow> row = at(0, 3, number);
        ASSERT_TRUE(row.has_value());
        // "1.250" is read as 1250 because the dot marks thousands, and the letters of "12 TL" are
        // dropped.
        EXPECT_EQ(row->Fiyat, c.value);
        EXPECT_EQ(row->DaraMiktari, c.value);
    }
}

TEST_F(ShortCuts, FontSettingsOpensTheFontPanelWhosePictureSizeIsKeptAndLoadsThePagesAgain)
{
    open();
    auto* popup = form->findChild<ShortCutPopup*>();
    // The first button's size before the panel opens, which the default picture size is based on.
    const QSize button = form->findChild<QWidget*>("btnSc001")->size();
    popup->F1Click();
    auto* panel = form->findChild<FontPanel*>("pnlFont");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isVisible()) << "no modal window: the panel itself";
    EXPECT_TRUE(form->rect().contains(QRect(panel->mapTo(form.get(), QPoint(0, 0)), panel->size())))
        << "the whole panel is on the screen";
    for (const char* key : {"btnMenuPlus", "btnIslemMinus", "btnHizliPlus", "btnUrunOzellikMinus", "btnFontClose"})
        EXPECT_NE(panel->findChild<QPushButton*>(key), nullptr) << key;
    // With no size kept, the panel proposes the first button's width less 5 and its height less
    // 20.
    EXPECT_EQ(QSize(panel->edtShortCutWidth->value(), panel->edtShortCutHeight->value()),
              QSize(button.width() - 5, button.height() - 20))
        << "without a kept size, the first button's less its margins";

    panel->edtShortCutWidth->setValue(40);
    panel->edtShortCutHeight->setValue(30);
    // Apply saves both values to the program ini file and resizes the first image list.
    panel->btnShortCutApply->click();
    EXPECT_EQ(IniRead(app->file("Program.ini"), "SHORTCUTS", "RESIMWIDTH"), "40");
    EXPECT_EQ(IniRead(app->file("Program.ini"), "SHORTCUTS", "RESIMHEIGHT"), "30");
    EXPECT_EQ(form->ImgList.front().Size(), QSize(40, 30));

    // Closing hides the panel, and opening it again shows the same panel with the kept size.
    panel->findChild<QPushButton*>("btnFontClose")->click();
    EXPECT_FALSE(panel->isVisible());
    popup->F1Click();
    EXPECT_EQ(form->findChildren<FontPanel*>().size(), 1) << "one panel, shown again";
    EXPECT_EQ(panel->edtShortCutWidth->value(), 40) << "with the size kept";
}

TEST_F(ShortCuts, ANewPictureSizeReportsAMissingProgramIconOnce)
{
    open();
    // The program's icon file is removed before the new size is applied.
    QFile::remove(app->file("Zentoria.ico"));
    QString warning;
    // Answers each message window with OK and counts it; any other window is counted as
    // unexpected.
    ModalScript script({[&](QWidget* modal) {
        if (auto* message = As<TfrmMessage>(modal)) {
            warning = message->lblMessage->text();
            message->btnOk->click();
        }
    }});
    form->findChild<ShortCutPopup*>()->F1Click();
    form->findChild<FontPanel*>("pnlFont")->btnShortCutApply->click();
    // Exactly one message appears, no other window opens, and the last image list holds no
    // picture.
    EXPECT_EQ(script.answered(), 1);
    EXPECT_TRUE(script.unexpected().isEmpty()) << script.unexpected().size() << " more windows";
    EXPECT_EQ(warning, AppDir() + "/Zentoria.ico Dosyası Bulunamadı.!");
    EXPECT_EQ(form->ImgList.back().Count(), 0);
}

}  // namespace

namespace {

TEST_F(ShortCuts, AStockCountStartsAndIsHandedOverFromTheMenu)
{
    open();
    auto* sayim = form->findChild<QPushButton*>("btnSayim");
    // The count button works outside the menu: it enters count mode and closes the menu panel.
    sayim->click();
    EXPECT_TRUE(seams.callsOf("SetMode").contains(ModeCall(TKeypadMode::IsSayim, 1)));
    EXPECT_FALSE(form->findChild<QWidget*>("pnlMenu")->isVisible());
    form->findChild<QPushButton*>("btnMenu")->click();
    seams.calls.clear();
    // Closing the menu during a count sends count mode again, so counting goes on.
    form->findChild<QPushButton*>("btnCloseMenu")->click();
    EXPECT_EQ(seams.callsOf("SetMode").last(), ModeCall(TKeypadMode::IsSayim, 1)) << "closing the menu keeps counting";
    // A second press ends the count, hands it over once and leaves count mode.
    sayim->click();
    EXPECT_EQ(seams.callsOf("SayimBitir").size(), 1);
    EXPECT_EQ(seams.callsOf("SetMode").last(), ModeCall(TKeypadMode::IsSayim, 0));
}

TEST_F(ShortCuts, AStockCountOverAnOpenReceiptAsksFirst)
{
    open();
    ASSERT_TRUE(ScreenFis()->AddRow(Satis("ÇAY", "1", "15", 10)));
    QString question;
    // The count warns that the receipt's work will be cancelled, and closing the question declines
    // it.
    WhileModal([&] { form->findChild<QPushButton*>("btnSayim")->click(); },
               [&](QWidget* modal) {
                   for (const QLabel* label : modal->findChildren<QLabel*>())
                       question += label->text();
                   modal->close();
               });
    EXPECT_TRUE(question.contains("Yapmış Olduğunuz İşlemler İptal Edilecek !")) << question.toStdString();
    EXPECT_TRUE(seams.callsOf("SetMode").isEmpty()) << "a declined question starts no count";
    // The receipt keeps its row, and no mode is entered.
    EXPECT_EQ(ScreenFis()->Rows().Count(), 1);
}

TEST_F(ShortCuts, RemoteSupportStartsTheConfiguredProgramOrSaysItCouldNot)
{
    open();
    form->findChild<QPushButton*>("btnMenu")->click();
    auto* ammy = form->findChild<QPushButton*>("btnAmmy");
    // With no program set, the key's caption says it could not open, the menu stays open, and
    // nothing is started.
    ammy->click();
    EXPECT_EQ(ammy->text(), "9 - UZAK YARDIM PROGRAMI AÇILAMADI.!");
    EXPECT_TRUE(form->findChild<QWidget*>("pnlMenu")->isVisible()) << "the menu stays open after a failure";
    EXPECT_TRUE(shell->ofKind(ShellCall::Kind::StartProgram).empty()) << "nothing is fetched or started";

    // Once the setting names a program, the caption returns to normal and that program is started
    // exactly once.
    ini("SETTINGS", "UZAKYARDIMPROGRAMI", "/usr/bin/rustdesk");
    ammy->click();
    EXPECT_EQ(ammy->text(), "9 - UZAK YARDIM PROGRAMINI AÇ");
    ASSERT_EQ(shell->ofKind(ShellCall::Kind::StartProgram).size(), 1u);
    EXPECT_EQ(shell->ofKind(ShellCall::Kind::StartProgram)[0].program, "/usr/bin/rustdesk");
    EXPECT_FALSE(form->findChild<QWidget*>("pnlMenu")->isVisible());
}

TEST_F(ShortCuts, TheReportMenuHandsItsReportsToTheDevices)
{
    open();
    form->findChild<QPushButton*>("btnRaporMenu")->click();
    const QWidget* rapor = form->findChild<QWidget*>("pnlRapor");
    ASSERT_TRUE(rapor->isVisible());
    // The report panel lies wholly inside the widget that holds it.
    EXPECT_TRUE(rapor->parentWidget()->rect().contains(rapor->geometry())) << "the whole menu shows where it stands";
    // sBitBtn4 runs the Z report and closes the panel.
    form->findChild<QPushButton*>("sBitBtn4")->click();
    EXPECT_EQ(seams.callsOf("RunDeviceCommand"),
              QStringList {QStringLiteral("RunDeviceCommand %1").arg(int(TDeviceCommand::ZRaporu))});
    EXPECT_FALSE(form->findChild<QWidget*>("pnlRapor")->isVisible());
    // The XML key enters e-archive file mode.
    form->findChild<QPushButton*>("btnXML")->click();
    EXPECT_TRUE(seams.callsOf("SetMode").contains(ModeCall(TKeypadMode::EArsivDosyaOlusturma, 1)));
}

// "Rapor Dizaynı" on a report key opens its report's template and leaves the menu open; the card
// terminal's end of day carries the Z report's.
TEST_F(ShortCuts, TheReportKeysDesignMenusOpenTheirReportsTemplates)
{
    const struct {
        const char* key;
        TDeviceCommand design;
    } cases[] = {
        {"sBitBtn3", TDeviceCommand::XRaporuDizayn},
        {"sBitBtn4", TDeviceCommand::ZRaporuDizayn},
        {"btnPosGunSonu", TDeviceCommand::ZRaporuDizayn},
        {"sBitBtn1", TDeviceCommand::GunSonuDizayn},
        {"btnSatisAdetRaport", TDeviceCommand::SatisAdetDizayn},
    };
    open();
    form->findChild<QPushButton*>("btnRaporMenu")->click();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        seams.calls.clear();
        auto* key = form->findChild<QPushButton*>(c.key);
        // Each report key carries one action, offered as its context menu.
        ASSERT_EQ(key->actions().size(), 1);
        EXPECT_EQ(key->contextMenuPolicy(), Qt::ActionsContextMenu);
        EXPECT_EQ(key->actions()[0]->text(), "Rapor Dizaynı");
        // Triggering the action runs the design command and keeps the report panel open.
        key->actions()[0]->trigger();
        EXPECT_EQ(seams.callsOf("RunDeviceCommand"),
                  QStringList {QStringLiteral("RunDeviceCommand %1").arg(int(c.design))});
        EXPECT_TRUE(form->findChild<QWidget*>("pnlRapor")->isVisible());
    }
}

TEST_F(ShortCuts, TheCardTerminalsEndOfDayAsksItsCodeAndTheQuestionAndRunsOnlyFromTheYes)
{
    AktifKasiyer = TKasiyer {"2", "1111", "2", "Zeynep Şen", "R", false};
    open();
    auto* gunSonu = form->findChild<QPushButton*>("btnPosGunSonu");
    form->findChild<QPushButton*>("btnRaporMenu")->click();
    QString asked;
    // For a type R cashier the key asks for the ZRAPOR permission. Closing the prompt also closes
    // the report panel and asks no question.
    WhileModal([&] { gunSonu->click(); },
               [&](QWidget* modal) {
                   auto* prompt = qobject_cast<TfrmKasiyerYetki*>(modal);
                   ASSERT_NE(prompt, nullptr);
                   asked = prompt->edtYetkiKodu->text();
                   prompt->btnKapat->click();
               });
    EXPECT_EQ(asked, "ZRAPOR");
    EXPECT_FALSE(form->findChild<QWidget*>("pnlRapor")->isVisible());
    EXPECT_FALSE(seams.callsOf("SetMode").contains(ModeCall(TKeypadMode::IsPosRaporuSoru, 1)));

    AktifKasiyer = TKasiyer {"1", "1234", "1", "Kemal Aksoy", "A", true};
    // An administrator's press only enters the question mode; nothing runs yet.
    form->findChild<QPushButton*>("btnRaporMenu")->click();
    gunSonu->click();
    EXPECT_TRUE(seams.callsOf("SetMode").contains(ModeCall(TKeypadMode::IsPosRaporuSoru, 1)));
    EXPECT_TRUE(seams.callsOf("RunDeviceCommand").isEmpty()) << "the key only asks";

    // With its Tag property set to 1, the same key now runs the card terminal's end of day.
    gunSonu->setProperty("Tag", 1);
    gunSonu->click();
    EXPECT_EQ(seams.callsOf("RunDeviceCommand"),
              QStringList {QStringLiteral("RunDeviceCommand %1").arg(int(TDeviceCommand::PosGunSonu))});
}

TEST_F(ShortCuts, CashierLogoutRestartsTheProgramWithAnEmptyReceipt)
{
    open();
    // With an empty receipt the logout key is enabled.
    ASSERT_TRUE(form->findChild<QPushButton*>("btnKasiyerCikis")->isEnabled());
    // The handler is called, not the key clicked: the program's end is an exception in the tests,
    // and an exception must not unwind through the framework's frames, which do not clean up.
    auto* menus = form->findChild<FunctionMenus*>();
    ASSERT_NE(menus, nullptr);
    EXPECT_THROW(menus->btnKasiyerCikisClick(), TerminateCalled);
    // The restart is recorded once before the program's end is thrown.
    EXPECT_EQ(shell->ofKind(ShellCall::Kind::RestartSelf).size(), 1u);
}

TEST_F(ShortCuts, AClickOnTheStatusBarRunsTheMappingBatch)
{
    // An empty batch file named Mapping.Bat is written to the application folder.
    QFile batch(app->file("Mapping.Bat"));
    ASSERT_TRUE(batch.open(QIODevice::WriteOnly));
    batch.close();
    open();
    // One click on the status bar runs that file once, hidden.
    QTest::mouseClick(form->findChild<QStatusBar*>("sBar"), Qt::LeftButton);
    const auto runs = shell->ofKind(ShellCall::Kind::ShellExecute);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].program, app->file("Mapping.Bat"));
    EXPECT_EQ(runs[0].mode, TShowMode::Hidden);
}

}  // namespace

namespace {

TEST_F(ShortCuts, ABulkDefinitionFillsTheFreeButtonsInNameOrderAndDropsTheRest)
{
    QString filler;
    // Buttons 5 to 32 of page 4 are filled, joined by commas, for example "(1005, 4, 5, '101',
    // 'DOLU 5', 'U')".
    for (int number = 5; number <= 32; ++number)
        filler += QStringLiteral("%1(%2, 4, %3, '101', 'DOLU %3', 'U')")
                      .arg(filler.isEmpty() ? "" : ",")
                      .arg(1000 + number)
                      .arg(number);
    dataModule->connDB.execute(
        "INSERT INTO TBL_ADISYON_MENU_DETAY (ID, MENUSIRANO, SIRANO, BARKOD, STOKADI, TIP) VALUES " + filler);
    open();
    // Index 3 shows page 4, the page the rows above fill.
    pages()->setCurrentIndex(3);
    auto* popup = form->findChild<ShortCutPopup*>();
    popup->SetButton(button("btnSc301"));
    // T1Click opens the stock list in multi-select, and more products are chosen than there are
    // free buttons.
    WhileModal([&] { popup->T1Click(); },
               [&](QWidget* modal) {
                   auto* list = qobject_cast<TfrmlstStok*>(modal);
                   ASSERT_NE(list, nullptr);
                   ASSERT_TRUE(list->IsMultiSelect());
                   list->btnSelectAll->click();
                   ASSERT_GT(list->SubListCount(), 3);
                   list->btnOk->click();
               });
    const std::vector<TShortCutRow> rows = ReadShortCuts(0, 4);
    // With the page's own rows and the 28 fillers, three buttons are free, so only three products
    // get one.
    ASSERT_EQ(rows.size(), 35u) << "three products found a button, the others were dropped";
    QStringList added;
    for (const TShortCutRow& row : rows) {
        if (row.SiraNo >= 33)
            added << row.StokAdi;
    }
    ASSERT_EQ(added.size(), 3);
    // The added products follow the locale's name order.
    for (int i = 1; i < added.size(); ++i)
        EXPECT_LE(QString::localeAwareCompare(added[i - 1], added[i]), 0) << added.join(" | ").toStdString();
    // The last button shows the last added name on its first line.
    EXPECT_EQ(button("btnSc335")->text().section('\n', 0, 0), added.last()) << "the page is loaded again";
}

}  // namespace

namespace {

TEST_F(ShortCuts, TheSettingsPanelStillTakesTypingWhileTheSalesScreenSwallowsIt)
{
    open();
    form->Session().Barkod.clear();
    // On the sales screen a typed letter goes into the barcode buffer as its capital.
    QTest::keyClicks(form.get(), "x");
    EXPECT_EQ(form->Session().Barkod, "X") << "on the sales screen a letter goes into the buffer";
    // In the settings panel's field the typing stays in the field, and the buffer stays empty.
    form->btnSettingsClick();
    auto* field = qobject_cast<QLineEdit*>(form->findChild<SettingsPanel*>("pnlSettings")->control("edtPathResim"));
    ASSERT_NE(field, nullptr);
    field->clear();
    field->setFocus();
    QTest::keyClicks(field, "Resim");
    EXPECT_EQ(field->text(), "Resim");
    EXPECT_EQ(form->Session().Barkod, "") << "keys typed into the panel are not the keypad's";
}

// The customer the quick customer card saved is entered by its code with MÜŞTERİ's customer list
// off meanwhile, whatever the saved setting says; the setting comes back afterwards.
TEST_F(ShortCuts, TheQuickCustomerIsEnteredByCodeWithTheCustomerListOff)
{
    open();
    // The customer list choice is turned on in the settings.
    SettingsCheck(*form, "chkMusteriListeSec")->setChecked(true);
    form->findChild<ShortCutPopup*>()->SetButton(button("btnSc012"));
    // H1 writes the quick customer card to button 12.
    form->findChild<QAction*>("H1")->trigger();
    seams.hizliCariKodu = "C0042";
    QString entered;
    bool listeSecDuringEnter = true;
    // The enter hook records the barcode and the customer-list setting at the moment of entry.
    seams.onEnter = [&](TfrmMain& f) {
        entered = f.Session().Barkod;
        listeSecDuringEnter = f.Session().Ayarlar.MusteriListeSec;
    };

    QTest::mouseClick(button("btnSc012"), Qt::LeftButton);

    EXPECT_EQ(entered, "C0042");
    EXPECT_FALSE(listeSecDuringEnter);
    // After the entry the setting is back on.
    EXPECT_TRUE(form->Session().Ayarlar.MusteriListeSec);
}

}  // namespace

namespace {

// The simple screen on the till's own parts, at a till's size.
class SimpleScreen : public WholeTillTest {
protected:
    TfrmMain& openTill(bool Simple)
    {
        // The screen mode is written before the whole till opens; a failed write is reported but
        // the till still opens.
        EXPECT_TRUE(IniWrite(app->file("Zentoria.ini"), "SETTINGS", "SIMPLESCREEN", Simple ? "1" : "0"));
        return WholeTillTest::openTill();
    }
    QRect on(const char* name) const
    {
        // Gives a key's place in form coordinates, or an empty rectangle and a failure if the key
        // is missing.
        const auto* key = form->findChild<QWidget*>(name);
        EXPECT_NE(key, nullptr) << name;
        return key ? QRect(key->mapTo(form.get(), QPoint()), key->size()) : QRect();
    }
    // The keys under the shortcut pages that show, each with its place on the form.
    std::vector<std::pair<QString, QRect>> shownKeys() const
    {
        std::vector<std::pair<QString, QRect>> keys;
        // Lists only the push buttons under the keys panel that are visible within the form.
        for (QPushButton* key : ScreenControl(*form, "pnlButtons")->findChildren<QPushButton*>()) {
            if (key->isVisibleTo(form.get()))
                keys.emplace_back(key->objectName(), QRect(key->mapTo(form.get(), QPoint()), key->size()));
        }
        return keys;
    }
};

// The payment-type menu lies over the shortcut pages, as large as they are and where they are,
// whatever size the screen has.
TEST_F(SimpleScreen, ThePaymentTypeMenuCoversTheShortCutPagesAtEverySize)
{
    // A payment type beyond the first three keys: the menu has something to show.
    ASSERT_TRUE(IniWrite(app->file("Program.ini"), "KREDI", "ADI4", "SODEXO"));
    ASSERT_TRUE(IniWrite(app->file("Program.ini"), "KREDI", "BKM4", "62"));
    // The menu is opened on the full screen, and the window is then resized with the menu open.
    TfrmMain& f = openTill(false);
    f.findChild<QPushButton*>("btnKrediMenu")->click();
    const QWidget* kredi = f.findChild<QWidget*>("pnlKredi");
    const QWidget* pages = f.findChild<QWidget*>("pgShortCuts");
    ASSERT_TRUE(kredi->isVisible());
    for (const QSize size : {QSize(1920, 1080), QSize(1024, 768)}) {
        SCOPED_TRACE(size.width());
        f.resize(size);
        QApplication::processEvents();
        // At each size the payment menu takes exactly the pages' rectangle.
        EXPECT_EQ(QRect(kredi->mapTo(&f, QPoint()), kredi->size()), QRect(pages->mapTo(&f, QPoint()), pages->size()));
        // The widget at the pages' centre belongs to the payment menu, so the menu is in front.
        EXPECT_TRUE(kredi->isAncestorOf(f.childAt(pages->mapTo(&f, pages->rect().center()))))
            << "the menu is in front of the pages";
    }
}

TEST_F(SimpleScreen, HidesItsKeysAndIptalTakesTheFreedRowBesideToplam)
{
    // The digit key's width on the full screen, taken from a first till that is destroyed before
    // the simple one opens.
    const int fullDigitWidth = openTill(false).findChild<QWidget*>("btn7")->width();
    form.reset();
    TfrmMain& f = openTill(true);

    // Each of these keys is either absent or hidden on the simple screen.
    for (const char* name :
         {"btnCekmeceAc", "btnUp", "btnDown", "btnMusteri", "btnFiyat", "btnTutar", "btnBelge", "btnArttirimYuzde",
          "btnArttirimTutar", "btnKrediMenu", "btnKredi2", "btnKredi3", "btnUrunler"}) {
        const auto* key = f.findChild<QWidget*>(name);
        EXPECT_TRUE(!key || !key->isVisibleTo(&f)) << name;
    }
    for (const char* name : {"btnIptal", "btnAraToplam", "btnKredi1", "btnMasaListesi", "btnEnter", "btnNakit"})
        EXPECT_TRUE(f.findChild<QWidget*>(name)->isVisibleTo(&f)) << name;
    // No two visible keys overlap, checked pair by pair.
    const auto keys = shownKeys();
    for (size_t a = 0; a < keys.size(); ++a) {
        for (size_t b = a + 1; b < keys.size(); ++b)
            EXPECT_FALSE(keys[a].second.intersects(keys[b].second))
                << keys[a].first.toStdString() << " over " << keys[b].first.toStdString();
    }
    // Iptal sits above Ara Toplam, in the same column and at the same width.
    EXPECT_EQ(on("btnIptal").left(), on("btnAraToplam").left());
    EXPECT_EQ(on("btnIptal").width(), on("btnAraToplam").width());
    EXPECT_LT(on("btnIptal").top(), on("btnAraToplam").top());
    EXPECT_GT(f.findChild<QWidget*>("btn7")->width(), fullDigitWidth) << "the digits take the keypad's width";

    // Turning the setting off and arranging again restores the full layout: the arrows show and
    // Iptal returns beside the digits.
    SettingsCheck(f, "chkSimpleScreen")->setChecked(false);
    f.Services().ShortCuts->ArrangeScreen(f.Session());
    QApplication::processEvents();
    EXPECT_TRUE(f.findChild<QWidget*>("btnUp")->isVisibleTo(&f));
    EXPECT_EQ(on("btnIptal").top(), on("btn9").top()) << "back beside the digits";
    EXPECT_GT(on("btnIptal").left(), on("btn9").right());
}

}  // namespace
