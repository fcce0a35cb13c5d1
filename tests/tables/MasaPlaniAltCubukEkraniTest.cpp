// The table plan opened from the sales screen on a till's screen, at 1024x768 and at 1920x1080:
// the keys of its bottom bar lie whole on the plan and on the screen.

#include "tables/TablesTillSupport.h"

#include "fixtures/ModalHelpers.h"
#include "fixtures/ScreenChild.h"

#include "tables/forms/untMasa.h"
#include "tables/model/MasaPlanAyarlari.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr int AltCubukBoundMs = 120000;

class MasaPlaniAltCubuk : public TablesTillTest {
protected:
    // The plan as the till opens it: a window of the sales form.
    std::unique_ptr<TfrmMasa> showPlan(TfrmMain& f)
    {
        auto plan = std::make_unique<TfrmMasa>(
            TMasaPlanBaglami {&dataModule->connDB, AktifKasiyer, ReadMasaPlanAyarlari()}, &f);
        ShowActive(plan.get());
        QApplication::processEvents();
        return plan;
    }
};

}  // namespace

// Run only by the test below, in a process of its own whose screen is a till's.
TEST_F(MasaPlaniAltCubuk, DISABLED_TheBottomBarsKeysAreWholeOnTheScreen)
{
    TfrmMain& f = openTill();
    const std::unique_ptr<TfrmMasa> plan = showPlan(f);
    const QRect screen = plan->screen()->geometry();
    EXPECT_LE(plan->height(), screen.height()) << "the plan is higher than the screen";
    for (const QPushButton* key : plan->pnlMasaBottom->findChildren<QPushButton*>()) {
        if (!key->isVisible())
            continue;
        const std::string name = key->objectName().toStdString();
        const QRect onPlan(key->mapTo(plan.get(), QPoint(0, 0)), key->size());
        EXPECT_TRUE(plan->rect().contains(onPlan)) << name << " at y " << onPlan.y() << ", " << onPlan.height()
                                                   << " high, on a plan " << plan->height() << " high";
        EXPECT_EQ(key->visibleRegion().boundingRect(), key->rect()) << name << " not fully in view";
    }
}

namespace {

struct AltCubukCase {
    const char* test;
    QSize screen;
};

class MasaPlaniAltCubukEkrani : public ::testing::TestWithParam<AltCubukCase> { };

TEST_P(MasaPlaniAltCubukEkrani, OnATillsScreen)
{
    const ScreenChildRun run = RunDisabledTestOnScreen(QStringLiteral("MasaPlaniAltCubuk.DISABLED_") + GetParam().test,
                                                       GetParam().screen, AltCubukBoundMs);
    ASSERT_TRUE(run.finished) << run.output.toStdString();
    EXPECT_TRUE(run.passed) << run.output.toStdString();
}

const AltCubukCase altCubukCases[] = {
    {"TheBottomBarsKeysAreWholeOnTheScreen", QSize(1024, 768)},
    {"TheBottomBarsKeysAreWholeOnTheScreen", QSize(1920, 1080)},
};

INSTANTIATE_TEST_SUITE_P(Till, MasaPlaniAltCubukEkrani, ::testing::ValuesIn(altCubukCases),
                         [](const ::testing::TestParamInfo<AltCubukCase>& info) {
                             return std::string(info.param.test) + "_" + std::to_string(info.param.screen.width()) + "x"
                                 + std::to_string(info.param.screen.height());
                         });

}  // namespace
