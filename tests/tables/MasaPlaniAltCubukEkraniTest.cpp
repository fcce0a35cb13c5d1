// The table plan opened from the sales screen on a till's screen, at 1024x768
// and at 1920x1080: the keys of its bottom bar lie whole on the plan and on the
// screen, and the login its lock brings up shows no empty message as a bar of
// its own colour under the password field.

#include "tables/TablesTillSupport.h"

#include "fixtures/ModalHelpers.h"
#include "fixtures/ScreenChild.h"

#include "tables/forms/untMasa.h"
#include "tables/model/MasaPlanAyarlari.h"

#include "core/dialogs/untKasiyerPassword.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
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
  std::unique_ptr<TfrmMasa> showPlan(TfrmMain &f) {
    auto plan = std::make_unique<TfrmMasa>(
        TMasaPlanBaglami{&dataModule->connDB, AktifKasiyer,
                         ReadMasaPlanAyarlari()},
        &f);
    ShowActive(plan.get());
    QApplication::processEvents();
    return plan;
  }
};

// The colour the login's panel shows at this point of it.
QColor PanelColourAt(TfrmKasiyerPassword &login, QPoint point) {
  return login.pnlPassword->grab().toImage().pixelColor(point);
}

} // namespace

// Run only by the test below, in a process of its own whose screen is a till's.
TEST_F(MasaPlaniAltCubuk, DISABLED_TheBottomBarsKeysAreWholeOnTheScreen) {
  TfrmMain &f = openTill();
  const std::unique_ptr<TfrmMasa> plan = showPlan(f);
  const QRect screen = plan->screen()->geometry();
  EXPECT_LE(plan->height(), screen.height())
      << "the plan is higher than the screen";
  for (const QPushButton *key :
       plan->pnlMasaBottom->findChildren<QPushButton *>()) {
    if (!key->isVisible())
      continue;
    const std::string name = key->objectName().toStdString();
    const QRect onPlan(key->mapTo(plan.get(), QPoint(0, 0)), key->size());
    EXPECT_TRUE(plan->rect().contains(onPlan))
        << name << " at y " << onPlan.y() << ", " << onPlan.height()
        << " high, on a plan " << plan->height() << " high";
    EXPECT_EQ(key->visibleRegion().boundingRect(), key->rect())
        << name << " not fully in view";
  }
}

TEST_F(MasaPlaniAltCubuk, DISABLED_TheLocksLoginShowsNoEmptyMessageBar) {
  TfrmMain &f = openTill();
  const std::unique_ptr<TfrmMasa> plan = showPlan(f);
  bool seen = false;
  WhileModal([&] { plan->btnKilit->click(); },
             [&](QWidget *modal) {
               auto *login = qobject_cast<TfrmKasiyerPassword *>(modal);
               if (!login) {
                 modal->close();
                 return;
               }
               seen = true;
               QLabel *info = login->lblInfo;
               EXPECT_TRUE(info->text().isEmpty());
               if (info->isVisible()) {
                 const QPoint middle = info->geometry().center();
                 const QPoint beside(info->x() / 2, middle.y());
                 EXPECT_EQ(PanelColourAt(*login, middle).name().toStdString(),
                           PanelColourAt(*login, beside).name().toStdString())
                     << "the empty message shows as a bar " << info->width()
                     << "x" << info->height();
               }
               login->edtPassword->setText("2222");
               login->btnGiris->click();
             });
  EXPECT_TRUE(seen) << "the lock shows the login";
}

namespace {

struct AltCubukCase {
  const char *test;
  QSize screen;
};

class MasaPlaniAltCubukEkrani : public ::testing::TestWithParam<AltCubukCase> {
};

TEST_P(MasaPlaniAltCubukEkrani, OnATillsScreen) {
  const ChildTestRun run = RunDisabledTestOnScreen(
      QStringLiteral("MasaPlaniAltCubuk.DISABLED_") + GetParam().test,
      GetParam().screen, AltCubukBoundMs);
  ASSERT_TRUE(run.finished) << run.output.toStdString();
  EXPECT_TRUE(run.passed) << run.output.toStdString();
}

const AltCubukCase altCubukCases[] = {
    {"TheBottomBarsKeysAreWholeOnTheScreen", QSize(1024, 768)},
    {"TheBottomBarsKeysAreWholeOnTheScreen", QSize(1920, 1080)},
    {"TheLocksLoginShowsNoEmptyMessageBar", QSize(1024, 768)},
    {"TheLocksLoginShowsNoEmptyMessageBar", QSize(1920, 1080)},
};

INSTANTIATE_TEST_SUITE_P(
    Till, MasaPlaniAltCubukEkrani, ::testing::ValuesIn(altCubukCases),
    [](const ::testing::TestParamInfo<AltCubukCase> &info) {
      return std::string(info.param.test) + "_" +
             std::to_string(info.param.screen.width()) + "x" +
             std::to_string(info.param.screen.height());
    });

} // namespace
