// The table plan on a till's screen, at 1024x768 and at 1920x1080: a section's tables keep their
// places and proportions and grow with the page until the layout fills it one way, never below
// their stored size and never past the page; the growth a stored layout gets on a page.

#include "tables/TablePlanFixture.h"

#include "fixtures/CaseNames.h"
#include "fixtures/ModalHelpers.h"
#include "fixtures/QtPrinters.h"
#include "fixtures/ScopedRuntimeDir.h"
#include "fixtures/ScreenChild.h"

#include "tables/forms/MasaEtiketi.h"
#include "tables/forms/untMasa.h"
#include "tables/model/MasaDuzeni.h"
#include "tables/model/MasaPlanAyarlari.h"

#include <QDir>
#include <QScreen>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int PlanBoundMs = 120000;

struct OlcekCase {
    const char* name;
    QList<QRect> masalar;
    QSize sayfa;
    double olcek;
};
using CaseNames::PrintTo;

const OlcekCase olcekCases[] = {
    // The demo's four by three cells of 150 x 110 on a 1920x1080 plan's page: the height fills.
    {"GrowsUntilTheHeightFills", {QRect(0, 0, 150, 110), QRect(450, 220, 150, 110)}, QSize(1900, 825), 2.5},
    {"GrowsUntilTheWidthFills", {QRect(0, 0, 150, 110), QRect(450, 0, 150, 110)}, QSize(1200, 900), 2.0},
    {"ALayoutLargerThanThePageStays", {QRect(0, 0, 150, 110), QRect(900, 500, 150, 110)}, QSize(1000, 520), 1.0},
    {"NoTables", {}, QSize(1000, 520), 1.0},
};

class MasaOlcegiCases : public ::testing::TestWithParam<OlcekCase> { };

TEST_P(MasaOlcegiCases, TheLayoutGrowsWithThePage)
{
    const OlcekCase& c = GetParam();
    EXPECT_DOUBLE_EQ(MasaOlcegi(c.masalar, c.sayfa), c.olcek);
}

INSTANTIATE_TEST_SUITE_P(Plan, MasaOlcegiCases, ::testing::ValuesIn(olcekCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OlcekliMasa, NeighboursStayEdgeToEdge)
{
    const QRect sol = OlcekliMasa(QRect(0, 0, 150, 110), 1.7);
    const QRect sag = OlcekliMasa(QRect(150, 0, 150, 110), 1.7);
    EXPECT_EQ(sol.right() + 1, sag.left());
    EXPECT_EQ(sag.right() + 1, 510);
    EXPECT_EQ(OlcekliMasa(QRect(10, 20, 30, 40), 1.0), QRect(10, 20, 30, 40));
}

class MasaPlaniEkrani : public TablePlanKasiyerTest {
protected:
    void TearDown() override
    {
        plan.reset();
        TablePlanKasiyerTest::TearDown();
    }

    ScopedRuntimeDir runtime;
    std::unique_ptr<TfrmMasa> plan;
};

}  // namespace

// Run only by the test below, in a process of its own whose screen is a till's.
TEST_F(MasaPlaniEkrani, DISABLED_TheTablesGrowWithTheScreen)
{
    plan = std::make_unique<TfrmMasa>(TMasaPlanBaglami {&Db(), AktifKasiyer, ReadMasaPlanAyarlari()});
    ShowActive(plan.get());
    for (int i = 0; i < plan->pgMasa->count(); ++i) {
        QWidget* page = plan->pgMasa->widget(i);
        if (!page->objectName().startsWith("tbsMasa"))
            continue;
        SCOPED_TRACE(plan->pgMasa->tabToolTip(i).toStdString());
        plan->pgMasa->setCurrentIndex(i);
        QApplication::processEvents();
        const QList<MasaEtiketi*> etiketler = page->findChildren<MasaEtiketi*>();
        ASSERT_FALSE(etiketler.isEmpty());
        QRect yerlesim;
        for (const MasaEtiketi* etiket : etiketler) {
            yerlesim |= etiket->geometry();
            EXPECT_GE(etiket->width(), 150) << etiket->objectName().toStdString();
            EXPECT_GE(etiket->height(), 110) << etiket->objectName().toStdString();
        }
        EXPECT_TRUE(page->rect().contains(yerlesim)) << "the tables leave the page";
        EXPECT_TRUE(yerlesim.width() >= page->width() * 9 / 10 || yerlesim.height() >= page->height() * 9 / 10)
            << "the tables fill " << yerlesim.width() << "x" << yerlesim.height() << " of a page " << page->width()
            << "x" << page->height();
        const QString shots = qEnvironmentVariable("ZENTORIA_SHOT_DIR");
        if (!shots.isEmpty()) {
            const QSize screen = plan->screen()->geometry().size();
            plan->grab().save(QDir(shots).filePath(
                QStringLiteral("plan%1-%2x%3.png").arg(i).arg(screen.width()).arg(screen.height())));
        }
    }
}

namespace {

class MasaPlaniEkranBoyutu : public ::testing::TestWithParam<QSize> { };

TEST_P(MasaPlaniEkranBoyutu, TheTablesGrowWithTheScreen)
{
    const ChildTestRun run
        = RunDisabledTestOnScreen("MasaPlaniEkrani.DISABLED_TheTablesGrowWithTheScreen", GetParam(), PlanBoundMs);
    ASSERT_TRUE(run.finished) << run.output.toStdString();
    EXPECT_TRUE(run.passed) << run.output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Till, MasaPlaniEkranBoyutu, TillScreenSizes(), ScreenSizeName);

}  // namespace
