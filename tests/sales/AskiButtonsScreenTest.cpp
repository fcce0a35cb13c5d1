// The hold-slot keys on a till's screen: at 1024x768 and at 1920x1080 each of the ten keys stands
// on the function menus' page "ASKI İŞLEMLERİ", enabled, whole, in view when that page is shown and not
// squeezed below what its caption and picture need. With ZENTORIA_SHOT_DIR set, the sales form is
// also saved there as a picture to look at.
#include "SalesFormSupport.h"
#include "fixtures/QtPrinters.h"
#include "fixtures/ScreenChild.h"

#include "sales/forms/keypad/TillItemEntry.h"
#include "sales/forms/keypad/TillModeEntry.h"
#include "sales/forms/parked/AskiButtons.h"
#include "sales/forms/parked/TillParkedReceipts.h"
#include "sales/forms/shortcuts/TillShortCuts.h"

#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>

namespace {

constexpr int BoundMs = 120000;

class AskiButtonsOnScreen : public SalesFormTest {
protected:
    TillParkedReceipts parked {entry};
    TillItemEntry entry {parked, {nullptr, &services, &services, &services, &services, &services}};
    TillModeEntry modeEntry {{ServiceOrNone<IPaymentDevices>(nullptr), services, services, services,
                              ServiceOrNone<IFisStore>(nullptr), services, services, services, services, services}};
    TillShortCuts shortCuts {
        TShortCutSeams {entry, services, parked, services, services, services, services, services, modeEntry}};
};

}  // namespace

// Run only by the test below, in a process of its own whose screen is a till's.
TEST_F(AskiButtonsOnScreen, DISABLED_EveryKeyFits)
{
    app->writeFile("ASKI/ASKI.003", "x");
    TSalesFormServices seams = services.services();
    seams.ItemEntry = &entry;
    seams.ParkedReceipts = &parked;
    seams.ShortCuts = &shortCuts;
    form = std::make_unique<TfrmMain>(seams);
    ShowActive(form.get());
    TfrmMain& f = *form;
    QApplication::processEvents();
    ScreenControl<QPushButton>(f, "btnMenu")->click();
    ScreenControl<QTabWidget>(f, "pgIslemMenu")->setCurrentIndex(1);
    QApplication::processEvents();
    const QWidget* panel = ScreenControl(f, "tsAski");
    for (int slot = 1; slot <= AskiButtons::SlotCount; ++slot) {
        const QPushButton* key = parked.Buttons()->Button(slot);
        const std::string what = key->objectName().toStdString();
        ASSERT_TRUE(key->isVisible()) << what;
        EXPECT_TRUE(key->isEnabled()) << what;
        EXPECT_TRUE(panel->rect().contains(QRect(key->mapTo(panel, QPoint(0, 0)), key->size()))) << what;
        EXPECT_EQ(key->visibleRegion().boundingRect(), key->rect()) << what << " not fully in view";
        const QSize least = key->minimumSizeHint();
        EXPECT_TRUE(key->width() >= least.width() && key->height() >= least.height())
            << what << " squeezed to " << key->width() << "x" << key->height() << ", needs " << least.width() << "x"
            << least.height();
    }
    const QString shots = qEnvironmentVariable("ZENTORIA_SHOT_DIR");
    if (!shots.isEmpty()) {
        const QSize screen = f.screen()->geometry().size();
        f.grab().save(QDir(shots).filePath(QStringLiteral("aski-%1x%2.png").arg(screen.width()).arg(screen.height())));
    }
}

class AskiButtonsScreen : public ::testing::TestWithParam<QSize> { };

TEST_P(AskiButtonsScreen, EveryKeyFits)
{
    const ChildTestRun run = RunDisabledTestOnScreen("AskiButtonsOnScreen.DISABLED_EveryKeyFits", GetParam(), BoundMs);
    ASSERT_TRUE(run.finished) << run.output.toStdString();
    EXPECT_TRUE(run.passed) << run.output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Till, AskiButtonsScreen, TillScreenSizes(), ScreenSizeName);
