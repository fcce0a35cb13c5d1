// The caller's customer card on a till's screen, at 1024x768 and at 1920x1080: the card lies on
// the screen and each of its keys reads whole, however small the card is made, and so do the keys
// of the new-address dialog opened over it. With ZENTORIA_SHOT_DIR set, the card and the dialog
// are also saved there as pictures to look at.

#include "tables/TablesTillSupport.h"

#include "fixtures/ModalHelpers.h"
#include "fixtures/QtPrinters.h"
#include "fixtures/ScreenChild.h"

#include "tables/forms/untAdresKayit.h"
#include "tables/forms/untCallarIDCustomer.h"

#include "core/widgets/untTouchKeyboard.h"

#include <QPushButton>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

constexpr int KartBoundMs = 120000;

class CallerIdEkrani : public TablesTillTest { };

void ExpectReadsWholeInView(const QPushButton* key, const QString& where)
{
    const std::string name = (where + u' ' + key->objectName()).toStdString();
    EXPECT_GE(key->contentsRect().width(), key->fontMetrics().horizontalAdvance(key->text()))
        << name << " cuts \"" << key->text().toStdString() << "\"";
    // Narrower than its style allows, a key draws its caption out of its own bounds.
    EXPECT_GE(key->width(), key->minimumSizeHint().width()) << name << " squeezed below its style";
    EXPECT_EQ(key->visibleRegion().boundingRect(), key->rect()) << name << " not fully in view";
    EXPECT_GE(key->height(), 40) << name;
}

void SaveShot(QWidget* window, const QString& name)
{
    const QString shots = qEnvironmentVariable("ZENTORIA_SHOT_DIR");
    const QRect screen = window->screen()->geometry();
    if (!shots.isEmpty())
        window->grab().save(shots + QStringLiteral("/%1-%2x%3.png").arg(name).arg(screen.width()).arg(screen.height()));
}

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
         {card.btnPrior, card.btnNext, card.btnNewAdres, card.btnCancel, card.btnRepeat, card.btnNewSiparis})
        ExpectReadsWholeInView(key, QStringLiteral("card"));
    SaveShot(&card, QStringLiteral("card"));

    // The card's own key rule must not reach the keyboard of a dialog opened over it.
    TfrmAdresKayit adres(QStringLiteral("501"), &card);
    ShowActive(&adres);
    QApplication::processEvents();
    EXPECT_TRUE(screen.contains(adres.frameGeometry())) << "the address dialog leaves the screen";
    ASSERT_NE(adres.keyboard(), nullptr);
    const QRect keyboardArea(adres.keyboard()->mapTo(&adres, QPoint()), adres.keyboard()->size());
    EXPECT_TRUE(adres.rect().contains(keyboardArea)) << "the keyboard sticks out of the address dialog";
    for (const QPushButton* key : adres.keyboard()->findChildren<QPushButton*>())
        ExpectReadsWholeInView(key, QStringLiteral("address keyboard"));
    SaveShot(&adres, QStringLiteral("address"));
    adres.reject();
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

INSTANTIATE_TEST_SUITE_P(Till, CallerIdEkranBoyutu, TillScreenSizes(), ScreenSizeName);

}  // namespace
