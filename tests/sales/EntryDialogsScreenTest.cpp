// The entry dialogs with an on-screen keyboard, opened over the sales screen of a till at
// 1024x768 and at 1920x1080: each lies whole on the screen, with its heading where it has one,
// and every key and button of it is whole and in view. With ZENTORIA_SHOT_DIR set, each is also saved there as a
// picture to look at.
#include "SalesFormSupport.h"
#include "fixtures/ScreenChild.h"

#include "sales/forms/shortcuts/untShortCutUrunTanim.h"

#include "core/dialogs/untAciklama.h"
#include "core/dialogs/untFiyatDegisiklik.h"
#include "core/dialogs/untKisiSayisi.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>

#include <functional>
#include <memory>

namespace {

constexpr int EntryDialogsBoundMs = 120000;

class EntryDialogsOnScreen : public SalesFormTest { };

void Shoot(QWidget* Dialog, const QString& Name)
{
    const QString shots = qEnvironmentVariable("ZENTORIA_SHOT_DIR");
    if (shots.isEmpty())
        return;
    const QSize screen = Dialog->screen()->geometry().size();
    Dialog->grab().save(
        QDir(shots).filePath(QStringLiteral("%1-%2x%3.png").arg(Name).arg(screen.width()).arg(screen.height())));
}

}  // namespace

// Run only by the test below, in a process of its own whose screen is a till's.
TEST_F(EntryDialogsOnScreen, DISABLED_TheyFitTheScreen)
{
    TfrmMain& f = showForm();
    // A shortcut button's size on this screen: seven to a row, five rows under the page tabs.
    const auto* pages = f.findChild<QTabWidget*>(QStringLiteral("pgShortCuts"));
    ASSERT_NE(pages, nullptr);
    const QSize button(pages->width() / 7, pages->height() / 6);
    const struct {
        const char* name;
        std::function<std::unique_ptr<TouchDialog>()> make;
        bool heading;
    } dialogs[] = {
        {"product", [&] { return std::make_unique<TfrmShortCutUrunTanim>(0, 1, 1, "U", button, &f); }, false},
        {"group", [&] { return std::make_unique<TfrmShortCutUrunTanim>(0, 1, 1, "G", button, &f); }, false},
        {"menu", [&] { return std::make_unique<TfrmShortCutUrunTanim>(0, 1, 1, "M", button, &f); }, false},
        {"amount", [&] { return std::make_unique<TfrmFiyatDegisiklik>(&f); }, true},
        {"note", [&] { return std::make_unique<TfrmAciklama>(QString(), &f); }, true},
        {"persons", [&] { return std::make_unique<TfrmKisiSayisi>(&f); }, true},
    };
    const QRect screen = f.screen()->geometry();
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.name);
        const std::unique_ptr<TouchDialog> dialog = d.make();
        ShowActive(dialog.get());
        QApplication::processEvents();
        EXPECT_TRUE(screen.contains(dialog->frameGeometry()))
            << "the dialog leaves the screen: " << dialog->frameGeometry().height() << " high";
        const auto* heading = dialog->findChild<QLabel*>(QStringLiteral("lblBaslik"));
        EXPECT_EQ(heading && heading->isVisible(), d.heading);
        for (const QPushButton* key : dialog->findChildren<QPushButton*>()) {
            if (!key->isVisibleTo(dialog.get()))
                continue;
            const std::string name = (key->objectName() + u' ' + key->text()).toStdString();
            EXPECT_EQ(key->visibleRegion().boundingRect(), key->rect()) << name << " not fully in view";
            EXPECT_GE(key->width(), key->fontMetrics().horizontalAdvance(key->text())) << name << " cuts its caption";
        }
        Shoot(dialog.get(), QString::fromLatin1(d.name));
        dialog->reject();
    }
}

namespace {

class EntryDialogsScreenSize : public ::testing::TestWithParam<QSize> { };

TEST_P(EntryDialogsScreenSize, TheyFitTheScreen)
{
    const ChildTestRun run
        = RunDisabledTestOnScreen("EntryDialogsOnScreen.DISABLED_TheyFitTheScreen", GetParam(), EntryDialogsBoundMs);
    ASSERT_TRUE(run.finished) << run.output.toStdString();
    EXPECT_TRUE(run.passed) << run.output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Till, EntryDialogsScreenSize, TillScreenSizes(), ScreenSizeName);

}  // namespace
