// Font sizes of the sales screen from [FONTS], and the font panel's group buttons.
#include "sales/forms/FontPanel.h"
#include "core/data/untDbHelpers.h"
#include "fixtures/AppFolderFixture.h"
#include "platform/IniFile.h"

#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

constexpr int Designed = 10;

// Stands in for the sales form: a few of its named controls, all at the designed size.
class FakeSalesForm : public QWidget {
public:
    FakeSalesForm()
    {
        for (const char* name : {"btnEnter", "btnIptal", "btnAdisyonFisNotu", "btnKisi", "btnSc1", "btnSc22",
                                 "btnScreen", "btnOzellikler"})
            add(new QPushButton(this), name);
        add(new QTabWidget(this), "pgShortCuts");
        add(new QListWidget(this), "lstOzellik");
    }

    int size(const char* name) const { return findChild<QWidget*>(name)->font().pointSize(); }

private:
    static void add(QWidget* control, const char* name)
    {
        control->setObjectName(name);
        QFont font = control->font();
        font.setPointSize(Designed);
        control->setFont(font);
    }
};

class FontPanelTest : public ::testing::Test {
protected:
    void setFont(const char* key, const char* value) { ASSERT_TRUE(IniWrite(ini(), "FONTS", key, value)); }
    QString ini() const { return app.file("Zentoria.ini"); }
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
    EXPECT_EQ(form.size("btnKisi"), 11);
    EXPECT_EQ(FontPanel::ShortCutPageFontSize(), 15);
    EXPECT_EQ(FontPanel::FontKeys().size(), 38);
}

TEST_F(FontPanelTest, ShortCutsSizeGoesToEveryShortcutButtonOnlyWhenAboveZero)
{
    const struct {
        const char* value;
        int expected;
    } cases[] = {{"0", Designed}, {"-3", Designed}, {"abc", Designed}, {"13", 13}};
    for (const auto& c : cases) {
        FakeSalesForm fresh;
        setFont("ShortCuts", c.value);
        FontPanel::ApplyFonts(&fresh);
        EXPECT_EQ(fresh.size("btnSc1"), c.expected) << c.value;
        EXPECT_EQ(fresh.size("btnSc22"), c.expected) << c.value;
        EXPECT_EQ(fresh.size("btnScreen"), c.expected) << c.value;
        EXPECT_EQ(fresh.size("btnEnter"), Designed) << c.value;
    }
}

TEST_F(FontPanelTest, SizeThatIsNotAWholeNumberRaises)
{
    setFont("btnEnter", "14,5");
    EXPECT_THROW(FontPanel::ApplyFonts(&form), EConvertError);
}

TEST_F(FontPanelTest, GroupButtonsChangeEveryControlOfTheGroupAndSaveTheSizes)
{
    FontPanel panel(&form);
    QTest::mouseClick(panel.findChild<QPushButton*>("btnUrunOzellikPlus"), Qt::LeftButton);
    QTest::mouseClick(panel.findChild<QPushButton*>("btnUrunOzellikPlus"), Qt::LeftButton);
    EXPECT_EQ(stored("lstOzellik"), QString::number(Designed + 2));
    EXPECT_EQ(form.size("lstOzellik"), Designed + 2);

    QTest::mouseClick(panel.findChild<QPushButton*>("btnIslemMinus"), Qt::LeftButton);
    for (const char* name : {"btnEnter", "btnIptal", "btnAdisyonFisNotu"}) {
        EXPECT_EQ(form.size(name), Designed - 1) << name;
        EXPECT_EQ(stored(name), QString::number(Designed - 1)) << name;
    }
    EXPECT_EQ(form.size("btnOzellikler"), Designed);
    EXPECT_EQ(stored("btnOzellikler"), "(missing)");

    QTest::mouseClick(panel.findChild<QPushButton*>("btnMenuPlus"), Qt::LeftButton);
    EXPECT_EQ(FontPanel::ShortCutPageFontSize(), Designed + 1);
    EXPECT_EQ(stored("pgShortCuts"), QString::number(Designed + 1));
}

}  // namespace
