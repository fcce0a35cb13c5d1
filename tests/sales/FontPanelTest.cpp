// Font sizes of the sales screen from [FONTS], and the font panel's group buttons.
#include "sales/forms/settings/FontPanel.h"
#include "core/data/untDbHelpers.h"
#include "fixtures/AppFolderFixture.h"
#include "platform/IniFile.h"
#include "sales/forms/shortcuts/ShortCutButton.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

// The size the fake form's style sheet gives every push button, list and tab bar; each test
// compares against it to tell a control left as designed from one that took a stored size.
constexpr int Designed = 10;

// Stands in for the sales form: a few of its named controls, all at the designed size, which
// its skin gives them as the till's skin does.
class FakeSalesForm : public QWidget {
public:
    // The style sheet is set on the form, so it reaches every child control as well. Each named
    // child therefore starts at Designed points, and the names are the keys the tests store under
    // [FONTS].
    FakeSalesForm()
    {
        setStyleSheet(QStringLiteral("QPushButton, QListWidget, QTabBar { font-size: %1pt; }").arg(Designed));
        for (const char* name : {"btnEnter", "btnIptal", "btnAdisyonFisNotu", "btnKisi", "btnSc1", "btnSc22",
                                 "btnScreen", "btnOzellikler"})
            (new QPushButton(this))->setObjectName(name);
        auto* pages = new QTabWidget(this);
        // The caption breaks over two lines, so the tab's height grows with its font. This is what
        // tabHeight measures when a size is too large to compare directly.
        pages->addTab(new QWidget(pages), QStringLiteral("SICAK\nİÇECEK"));
        pages->setObjectName("pgShortCuts");
        (new QListWidget(this))->setObjectName("lstOzellik");
    }

    // The size the control shows in points, once the skin has been applied (the pages': their
    // tabs').
    int size(const char* name) const
    {
        QWidget* control = findChild<QWidget*>(name);
        // For the page control, the size is read from its tab bar, because the style sheet's
        // selector names QTabBar and not QTabWidget.
        if (auto* pages = qobject_cast<QTabWidget*>(control))
            control = pages->tabBar();
        // Polishing applies the style sheet before font() is read; without it the font would still
        // be the widget's default.
        control->ensurePolished();
        const QFont font = control->font();
        // A size given in pixels leaves pointSize() at -1, so it is converted through the
        // control's logical DPI. For example, 24 px at 96 dpi gives 18 pt.
        return font.pointSize() > 0 ? font.pointSize() : qRound(font.pixelSize() * 72.0 / control->logicalDpiY());
    }
    // How tall the first shortcut page's tab shows.
    int tabHeight() const
    {
        QTabBar* tabs = findChild<QTabWidget*>("pgShortCuts")->tabBar();
        tabs->ensurePolished();
        return tabs->sizeHint().height();
    }
};

class FontPanelTest : public ::testing::Test {
protected:
    void setFont(const char* key, const char* value) { ASSERT_TRUE(IniWrite(ini(), "FONTS", key, value)); }
    QString ini() const { return app.file("Zentoria.ini"); }
    // "(missing)" is the default so a test can tell a key that was never written from one written
    // empty.
    QString stored(const char* key) const { return IniRead(ini(), "FONTS", key, "(missing)"); }

    TestAppFolder app;
    FakeSalesForm form;
};

TEST_F(FontPanelTest, ApplyFontsSetsTheStoredSizesAndLeavesEmptyOnesAsDesigned)
{
    setFont("btnEnter", "14");
    setFont("btnIptal", "");
    setFont("btnAdisyonFisNotu", "11");
    setFont("pgShortCuts", "15");
    FontPanel::ApplyFonts(&form);
    EXPECT_EQ(form.size("btnEnter"), 14);
    EXPECT_EQ(form.size("btnIptal"), Designed);
    // btnKisi shows 11 although only btnAdisyonFisNotu was stored at 11. ApplyFonts therefore
    // carries that key's size to btnKisi too.
    EXPECT_EQ(form.size("btnKisi"), 11);
    const int tabAt15 = form.tabHeight();
    setFont("pgShortCuts", "30");
    FontPanel::ApplyFonts(&form);
    EXPECT_GT(form.tabHeight(), tabAt15) << "the tabs' text follows the stored size";
    EXPECT_EQ(FontPanel::FontKeys().size(), 38);
}

TEST_F(FontPanelTest, ShortCutsSizeGoesToEveryShortcutButtonOnlyWhenAboveZero)
{
    const struct {
        const char* value;
        int expected;
    } cases[] = {{"0", Designed}, {"-3", Designed}, {"abc", Designed}, {"13", 13}};
    for (const auto& c : cases) {
        // A fresh form each round, since a size applied in an earlier case would otherwise still
        // show.
        FakeSalesForm fresh;
        setFont("ShortCuts", c.value);
        FontPanel::ApplyFonts(&fresh);
        EXPECT_EQ(fresh.size("btnSc1"), c.expected) << c.value;
        EXPECT_EQ(fresh.size("btnSc22"), c.expected) << c.value;
        EXPECT_EQ(fresh.size("btnScreen"), c.expected) << c.value;
        EXPECT_EQ(fresh.size("btnEnter"), Designed) << c.value;
    }
}

// A size that cannot be read leaves its control as designed and is named in Turkish; the sizes
// after it are applied all the same.
TEST_F(FontPanelTest, SizeThatIsNotAWholeNumberRaisesOnceTheOthersAreApplied)
{
    // A comma-decimal value is not a whole number, so it makes ApplyFonts raise.
    setFont("btnEnter", "14,5");
    setFont("btnIptal", "16");
    setFont("ShortCuts", "13");
    // The exception leaves ApplyFonts only after the other sizes are applied. That is why btnIptal
    // and btnSc1 are checked after the catch.
    try {
        FontPanel::ApplyFonts(&form);
        ADD_FAILURE() << "no EConvertError";
    } catch (const EConvertError& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), "'14,5' geçerli bir tam sayı değil ([FONTS] btnEnter)");
    }
    EXPECT_EQ(form.size("btnEnter"), Designed);
    EXPECT_EQ(form.size("btnIptal"), 16);
    EXPECT_EQ(form.size("btnSc1"), 13);
}

TEST_F(FontPanelTest, GroupButtonsChangeEveryControlOfTheGroupAndSaveTheSizes)
{
    FontPanel panel(&form);
    // Two clicks on the option group's plus take lstOzellik from 10 to 12, both shown and stored.
    QTest::mouseClick(panel.findChild<QPushButton*>("btnUrunOzellikPlus"), Qt::LeftButton);
    QTest::mouseClick(panel.findChild<QPushButton*>("btnUrunOzellikPlus"), Qt::LeftButton);
    EXPECT_EQ(stored("lstOzellik"), QString::number(Designed + 2));
    EXPECT_EQ(form.size("lstOzellik"), Designed + 2);

    QTest::mouseClick(panel.findChild<QPushButton*>("btnIslemMinus"), Qt::LeftButton);
    for (const char* name : {"btnEnter", "btnIptal", "btnAdisyonFisNotu"}) {
        EXPECT_EQ(form.size(name), Designed - 1) << name;
        EXPECT_EQ(stored(name), QString::number(Designed - 1)) << name;
    }
    // btnOzellikler is not in the group the minus button changes, so it keeps its size and no key
    // is written for it.
    EXPECT_EQ(form.size("btnOzellikler"), Designed);
    EXPECT_EQ(stored("btnOzellikler"), "(missing)");

    QTest::mouseClick(panel.findChild<QPushButton*>("btnMenuPlus"), Qt::LeftButton);
    EXPECT_EQ(stored("pgShortCuts"), QString::number(Designed + 1));
    EXPECT_EQ(form.size("pgShortCuts"), Designed + 1);
}

TEST_F(FontPanelTest, ShortcutGroupChangesEveryShortcutCaptionAndKeepsTheSize)
{
    auto* first = new ShortCutButton(0, 1, &form);
    auto* last = new ShortCutButton(14, 35, &form);
    // With no ShortCuts key stored, the panel starts from the captions as shown. One plus click
    // makes 12 into 13, and two minus clicks make 11.
    for (ShortCutButton* button : {first, last})
        button->SetCaptionSize(12);
    FontPanel panel(&form);
    QStringList captions;
    for (const QLabel* label : panel.findChildren<QLabel*>())
        captions << label->text();
    EXPECT_TRUE(captions.contains(QStringLiteral("Ürün Kısayolları"))) << captions.join(", ").toStdString();
    auto* plus = panel.findChild<QPushButton*>("btnKisayolPlus");
    auto* minus = panel.findChild<QPushButton*>("btnKisayolMinus");
    ASSERT_NE(plus, nullptr);
    ASSERT_NE(minus, nullptr);

    QTest::mouseClick(plus, Qt::LeftButton);
    EXPECT_EQ(first->CaptionSize(), 13);
    EXPECT_EQ(last->CaptionSize(), 13);
    EXPECT_EQ(stored("ShortCuts"), "13");
    QTest::mouseClick(minus, Qt::LeftButton);
    QTest::mouseClick(minus, Qt::LeftButton);
    EXPECT_EQ(first->CaptionSize(), 11);
    EXPECT_EQ(stored("ShortCuts"), "11");
    // The shortcut group changes the captions only; the btnSc1 button's own font and unrelated
    // keys are left untouched.
    EXPECT_EQ(form.size("btnSc1"), Designed) << "only the shortcut buttons' captions";
    EXPECT_EQ(stored("btnEnter"), "(missing)");
}

TEST_F(FontPanelTest, StoredSizesWinOverTheSkinAndTheGroupKeysStartFromWhatShows)
{
    // The skin gives sizes in pixels, as the till's does.
    form.setStyleSheet("QPushButton { font-size: 24px; } QTabBar { font-size: 15px; }");
    const int skinned = form.size("btnIptal");
    ASSERT_GT(skinned, 0);
    const int skinnedTab = form.tabHeight();
    setFont("btnEnter", "30");
    setFont("pgShortCuts", "30");
    FontPanel::ApplyFonts(&form);
    EXPECT_EQ(form.size("btnEnter"), 30);
    EXPECT_EQ(form.size("btnIptal"), skinned) << "no stored size: the skin's";
    EXPECT_GT(form.tabHeight(), skinnedTab);

    FontPanel panel(&form);
    // The group's plus starts each control from the size it shows: btnIptal goes from skinned to
    // skinned + 1, and btnEnter from 30 to 31.
    QTest::mouseClick(panel.findChild<QPushButton*>("btnIslemPlus"), Qt::LeftButton);
    EXPECT_EQ(form.size("btnIptal"), skinned + 1);
    EXPECT_EQ(stored("btnIptal"), QString::number(skinned + 1));
    EXPECT_EQ(form.size("btnEnter"), 31);
}

}  // namespace
