// The keypad on a till's screen: at 1024x768 and at 1920x1080 every key of the keypad and the
// ENTER key shows whole and in view, large enough for its caption and for a finger. With
// ZENTORIA_SHOT_DIR set, the form is also saved there as a picture to look at.
#include "SalesFormSupport.h"
#include "fixtures/QtPrinters.h"
#include "fixtures/ScreenChild.h"

#include "sales/forms/keypad/TillItemEntry.h"
#include "sales/forms/parked/TillLiveCopy.h"

#include <QDir>
#include <QPushButton>
#include <QScreen>

namespace {

constexpr int BoundMs = 120000;
// The smallest key a finger hits without touching the next one.
constexpr int FingerPx = 40;

// The form with the till's own item entry, whose keypad modes lay the counter screen out.
class KeypadOnScreen : public SalesFormTest {
protected:
    TSalesFormServices ownParts() override { return {.ItemEntry = &entry, .ParkedReceipts = &liveCopy}; }

    TillLiveCopy liveCopy;
    TillItemEntry entry {liveCopy, {nullptr, &services, &services, &services, &services, &services}};
};

}  // namespace

// Run only by the test below, in a process of its own whose screen is a till's.
TEST_F(KeypadOnScreen, DISABLED_EveryKeyFits)
{
    TfrmMain& f = showForm();
    QApplication::processEvents();
    const char* const keys[]
        = {"btn0", "btn1",     "btn2",    "btn3", "btn4",     "btn5",  "btn6",    "btn7",    "btn8",
           "btn9", "btnNokta", "btnBack", "btnX", "btnIptal", "btnUp", "btnDown", "btnEnter"};
    for (const char* name : keys) {
        const auto* key = f.findChild<QPushButton*>(name);
        ASSERT_NE(key, nullptr) << name;
        EXPECT_TRUE(key->isVisible()) << name;
        EXPECT_EQ(key->visibleRegion().boundingRect(), key->rect()) << name << " not fully in view";
        EXPECT_GE(key->width(), std::max(FingerPx, key->minimumSizeHint().width())) << name;
        EXPECT_GE(key->height(), FingerPx) << name;
    }
    const QString shots = qEnvironmentVariable("ZENTORIA_SHOT_DIR");
    if (!shots.isEmpty()) {
        const QSize screen = f.screen()->geometry().size();
        f.grab().save(
            QDir(shots).filePath(QStringLiteral("keypad-%1x%2.png").arg(screen.width()).arg(screen.height())));
    }
}

class KeypadScreen : public ::testing::TestWithParam<QSize> { };

TEST_P(KeypadScreen, EveryKeyFits)
{
    const ChildTestRun run = RunDisabledTestOnScreen("KeypadOnScreen.DISABLED_EveryKeyFits", GetParam(), BoundMs);
    ASSERT_TRUE(run.finished) << run.output.toStdString();
    EXPECT_TRUE(run.passed) << run.output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Till, KeypadScreen, TillScreenSizes(), ScreenSizeName);
