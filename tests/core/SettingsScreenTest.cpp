// The start-up settings dialog on a till's screen: at 1024x768 and at 1920x1080, reached each
// way the start-up opens it, it fills the screen, every button and field is on the screen and
// in view (nothing to scroll to), and no label runs into a field.

#include "StartupTestSupport.h"
#include "fixtures/AppFolderFixture.h"
#include "fixtures/QtPrinters.h"
#include "fixtures/RecordingShell.h"
#include "fixtures/ScreenChild.h"

#include "core/data/untIniSettings.h"
#include "core/dialogs/untSettings.h"
#include "core/startup/untStartup.h"
#include "platform/IniFile.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>

namespace {

// Upper bound in milliseconds that is handed with the child test's name and the screen size to
// RunDisabledTestOnScreen. The child runs all three ways within it.
constexpr int BoundMs = 60000;

// Gives the widget's rectangle in global coordinates: its origin is mapped through its parents and
// its own size is kept. Labels and controls with different parents can then be compared directly.
QRect onScreen(const QWidget* widget) { return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()); }

// Everything that can be touched: buttons and entry fields (not the line edits inside spin boxes).
QList<QWidget*> controls(QWidget* dialog)
{
    QList<QWidget*> found;
    for (QWidget* widget : dialog->findChildren<QWidget*>()) {
        // A QLineEdit counts only when its parent is not a spin box. A spin box's editor is a line
        // edit inside it, so without this rule it would be counted a second time and overlap its
        // own spin box.
        const bool field = qobject_cast<QAbstractSpinBox*>(widget) || qobject_cast<QComboBox*>(widget)
            || (qobject_cast<QLineEdit*>(widget) && !qobject_cast<QAbstractSpinBox*>(widget->parentWidget()));
        // Hidden widgets are left out, so only what the cashier can actually reach is checked.
        if (widget->isVisible() && (field || qobject_cast<QAbstractButton*>(widget)))
            found << widget;
    }
    return found;
}

void expectFitsTheScreen(QWidget* dialog, const char* way)
{
    // The geometry of the screen the dialog is on, which has the size the child process was
    // started with.
    const QRect screen = dialog->screen()->geometry();
    EXPECT_EQ(dialog->geometry(), screen) << way << ": fills the screen";
    // The least size the layout can give every widget. If this is larger than the screen, the
    // layout has to squeeze or clip something.
    const QSize needed = dialog->layout()->minimumSize();
    EXPECT_TRUE(needed.width() <= screen.width() && needed.height() <= screen.height())
        << way << ": the layout needs " << needed.width() << "x" << needed.height();
    const QList<QWidget*> touchable = controls(dialog);
    // Guards against a dialog that was found but not built. With few or no controls, every loop
    // below would pass without checking anything.
    EXPECT_GE(touchable.size(), 24) << way;
    for (QWidget* control : touchable) {
        const std::string name = control->objectName().toStdString();
        EXPECT_TRUE(screen.contains(onScreen(control))) << way << ": " << name << " off the screen";
        // The bounding rect of the visible region equals the full rect only when no parent or
        // viewport clips the control. A control reachable only by scrolling fails here.
        EXPECT_EQ(control->visibleRegion().boundingRect(), control->rect())
            << way << ": " << name << " not fully in view";
        // Per dimension, the larger of the size hint and any explicit minimum. For example, a hint
        // of 80x24 with a minimum of 100x0 gives 100x24.
        const QSize least = control->minimumSizeHint().expandedTo(control->minimumSize());
        EXPECT_TRUE(control->width() >= least.width() && control->height() >= least.height())
            << way << ": " << name << " squeezed";
    }
    for (const QLabel* label : dialog->findChildren<QLabel*>()) {
        // Empty labels show no text, so there is nothing to cut or to overlap.
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        // A label narrower than its minimum size hint draws its text cut off.
        EXPECT_GE(label->width(), label->minimumSizeHint().width())
            << way << ": label " << label->text().toStdString() << " cut";
        for (QWidget* control : touchable)
            EXPECT_FALSE(onScreen(label).intersects(onScreen(control)))
                << way << ": label " << label->text().toStdString() << " over " << control->objectName().toStdString();
    }
}

struct Way {
    const char* name;
    std::function<void(const TestAppFolder&)> prepare;
};

// The three ways: AYARLAR=1 with a working connection string; a CONNSTR naming a database in the
// missing folder "yok"; and an application folder with no ini written at all.
const Way ways[] = {
    {"AYARLAR=1",
     [](const TestAppFolder& app) {
         IniWrite(app.file("Zentoria.ini"), "SETTINGS", "CONNSTR", app.connectionString());
         IniWrite(app.file("Zentoria.ini"), "SETTINGS", "AYARLAR", "1");
     }},
    {"broken CONNSTR",
     [](const TestAppFolder& app) {
         IniWrite(app.file("Zentoria.ini"), "SETTINGS", "CONNSTR",
                  "Provider=SQLite;Data Source=" + app.file("yok/z.db"));
     }},
    {"empty application folder", [](const TestAppFolder&) {}},
};

// The main form given to RunZentoria. Status panel text is dropped.
class StandInMainForm : public IMainForm {
public:
    QWidget* Form() override { return &m_form; }
    void SetStatusPanelText(int, const QString&) override { }

private:
    QWidget m_form;
};

}  // namespace

// Run only by the test below, in a process of its own whose screen is a till's.
TEST(SettingsScreenChild, DISABLED_FitsEachWayTheStartupOpensIt)
{
    for (const Way& way : ways) {
        // Each way gets a fresh runtime directory, shell and application folder, so no file
        // written by one way reaches the next.
        ScopedRuntimeDir runtime;
        ScopedShell shell;
        TestAppFolder app;
        way.prepare(app);
        ModalAnswerer ok("Tamam");
        int shown = 0;
        // Runs when TfrmSettings is shown modally. It counts the showing, checks the layout while
        // the dialog is up, then clicks Cancel so the start-up can go on and return.
        OnModal settings("TfrmSettings", [&](QWidget* dialog) {
            ++shown;
            expectFitsTheScreen(dialog, way.name);
            static_cast<TfrmSettings*>(dialog)->btnCancel->click();
        });
        EXPECT_EQ(RunZentoria([] { return std::make_unique<StandInMainForm>(); }), 0) << way.name;
        // Exactly one showing per way. Zero means this way did not open the dialog; two means it
        // opened twice.
        EXPECT_EQ(shown, 1) << way.name;
    }
}

class SettingsScreen : public ::testing::TestWithParam<QSize> { };

TEST_P(SettingsScreen, FitsEachWayTheStartupOpensIt)
{
    // The disabled child test runs in its own process on a screen of GetParam()'s size. Its output
    // is printed on failure.
    const ChildTestRun run
        = RunDisabledTestOnScreen("SettingsScreenChild.DISABLED_FitsEachWayTheStartupOpensIt", GetParam(), BoundMs);
    // ASSERT, so a child that did not finish is not also reported as not passed.
    ASSERT_TRUE(run.finished) << run.output.toStdString();
    EXPECT_TRUE(run.passed) << run.output.toStdString();
}

// Names each case by its size, for example 1024x768.
INSTANTIATE_TEST_SUITE_P(Till, SettingsScreen, ::testing::Values(QSize(1024, 768), QSize(1920, 1080)),
                         [](const auto& info) {
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });
