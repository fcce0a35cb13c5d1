// The caller's customer card on a till's screen, at 1024x768 and at 1920x1080: the card lies on
// the screen and each of its keys reads whole, however small the card is made. With
// ZENTORIA_SHOT_DIR set, the card is also saved there as a picture to look at.

#include "tables/TablesTillSupport.h"

#include "fixtures/ModalHelpers.h"
#include "fixtures/QtPrinters.h"
#include "fixtures/ScreenChild.h"

#include "tables/forms/untCallarIDCustomer.h"

#include <QPushButton>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

constexpr int KartBoundMs = 120000;

class CallerIdEkrani : public TablesTillTest { };

}  // namespace

// Run only by the test below, in a process of its own whose screen is a till's.
TEST_F(CallerIdEkrani, DISABLED_TheCardsKeysReadWhole)
{
    TfrmMain& f = openTill();
    TfrmCallarIDCustomer card("501", "HE01", "Hakan Er", "5551234567", Currency(), &f);
    ShowActive(&card);
    // However small the window is made, down to what its layout allows.
    card.resize(card.minimumSizeHint());
    QApplication::processEvents();
    const QRect screen = card.screen()->geometry();
    EXPECT_TRUE(screen.contains(card.frameGeometry())) << "the card leaves the screen";
    for (const QPushButton* key :
         {card.btnPrior, card.btnNext, card.btnNewAdres, card.btnCancel, card.btnRepeat, card.btnNewSiparis}) {
        const std::string name = key->objectName().toStdString();
        EXPECT_GE(key->contentsRect().width(), key->fontMetrics().horizontalAdvance(key->text()))
            << name << " cuts \"" << key->text().toStdString() << "\"";
        EXPECT_EQ(key->visibleRegion().boundingRect(), key->rect()) << name << " not fully in view";
        EXPECT_GE(key->height(), 40) << name;
    }
    const QString shots = qEnvironmentVariable("ZENTORIA_SHOT_DIR");
    if (!shots.isEmpty())
        card.grab().save(shots + QStringLiteral("/card-%1x%2.png").arg(screen.width()).arg(screen.height()));
    card.reject();
}

namespace {

class CallerIdEkranBoyutu : public ::testing::TestWithParam<QSize> { };

TEST_P(CallerIdEkranBoyutu, TheCardsKeysReadWhole)
{
    const ChildTestRun run
        = RunDisabledTestOnScreen("CallerIdEkrani.DISABLED_TheCardsKeysReadWhole", GetParam(), KartBoundMs);
    ASSERT_TRUE(run.finished) << run.output.toStdString();
    EXPECT_TRUE(run.passed) << run.output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Till, CallerIdEkranBoyutu, ::testing::Values(QSize(1024, 768), QSize(1920, 1080)),
                         [](const ::testing::TestParamInfo<QSize>& info) {
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

}  // namespace
