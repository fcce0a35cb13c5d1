// The settings panel on a till's screen: at 1024x768 and at 1920x1080, opened on the sales form,
// every page shows each of its buttons and fields whole and in view, within the panel, no label
// is cut and none runs into a field. With ZENTORIA_SHOT_DIR set, each page is also saved there
// as a picture to look at.
#include "SalesFormSupport.h"
#include "fixtures/QtPrinters.h"
#include "fixtures/ScreenChild.h"

#include "ui_untMain.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QProcess>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

constexpr int BoundMs = 120000;

QRect inPanel(const QWidget* widget, const QWidget* panel)
{
    return QRect(widget->mapTo(panel, QPoint(0, 0)), widget->size());
}

bool inItemView(const QWidget* widget)
{
    for (const QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        if (qobject_cast<const QAbstractItemView*>(parent))
            return true;
    }
    return false;
}

// Buttons and entry fields of the page (not the line edits inside spin boxes or lists, nor the
// cells of a grid, which scrolls).
QList<QWidget*> touchable(QWidget* page)
{
    QList<QWidget*> found;
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        if (inItemView(widget))
            continue;
        const bool field = qobject_cast<QAbstractSpinBox*>(widget) || qobject_cast<QComboBox*>(widget)
            || (qobject_cast<QLineEdit*>(widget) && !qobject_cast<QAbstractSpinBox*>(widget->parentWidget())
                && !qobject_cast<QComboBox*>(widget->parentWidget()));
        if (widget->isVisible() && (field || qobject_cast<QAbstractButton*>(widget)))
            found << widget;
    }
    return found;
}

void expectPageFits(SettingsPanel* panel, QWidget* page, const QString& title)
{
    const std::string name = title.toStdString();
    const QRect area = panel->rect();
    const QList<QWidget*> controls = touchable(page);
    for (QWidget* control : controls) {
        const std::string what = name + ": " + control->objectName().toStdString();
        EXPECT_TRUE(area.contains(inPanel(control, panel))) << what << " outside the panel";
        EXPECT_EQ(control->visibleRegion().boundingRect(), control->rect()) << what << " not fully in view";
        const QSize least = control->minimumSizeHint().expandedTo(control->minimumSize());
        EXPECT_TRUE(control->width() >= least.width() && control->height() >= least.height())
            << what << " squeezed to " << control->width() << "x" << control->height() << ", needs " << least.width()
            << "x" << least.height();
    }
    for (const QLabel* label : page->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty() || label->wordWrap())
            continue;
        const std::string what = name + ": label " + label->text().toStdString();
        EXPECT_GE(label->width(), label->minimumSizeHint().width()) << what << " cut";
        EXPECT_EQ(label->visibleRegion().boundingRect(), label->rect()) << what << " not fully in view";
        for (QWidget* control : controls)
            EXPECT_FALSE(inPanel(label, panel).intersects(inPanel(control, panel)))
                << what << " over " << control->objectName().toStdString();
    }
}

class SettingsPanelOnScreen : public SalesFormTest { };

}  // namespace

// Run only by the test below, in a process of its own whose screen is a till's.
TEST_F(SettingsPanelOnScreen, DISABLED_EveryPageFits)
{
    dataModule->connDB.execute(
        "INSERT INTO TBL_STOK_GRUP (ID, GRUPNO, GRUPADI) VALUES (90, 90, 'UZUN ADLI ÜRÜN GRUBU')");
    TfrmMain& f = showForm();
    f.btnSettingsClick();
    SettingsPanel* panel = f.findChild<SettingsPanel*>("pnlSettings");
    ASSERT_TRUE(panel->isVisible());
    EXPECT_TRUE(f.ui->pnlForm->rect().contains(panel->geometry())) << "the panel is on the form";
    const QString shots = qEnvironmentVariable("ZENTORIA_SHOT_DIR");
    const QSize screen = f.screen()->geometry().size();
    QTabWidget* pages = panel->pgSettings();
    ASSERT_EQ(pages->count(), 9);
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        QApplication::processEvents();
        expectPageFits(panel, pages->widget(i), pages->tabText(i));
        if (!shots.isEmpty())
            f.grab().save(QDir(shots).filePath(
                QStringLiteral("settings-%1x%2-%3.png").arg(screen.width()).arg(screen.height()).arg(i + 1)));
    }
    // The permissions: rows a finger can hit, every one whole across the page, scrolled only up
    // and down.
    pages->setCurrentIndex(3);
    QApplication::processEvents();
    const auto* yetki = panel->findChild<QListWidget*>("lstYetki");
    ASSERT_NE(yetki, nullptr);
    ASSERT_GT(yetki->count(), 20);
    EXPECT_FALSE(yetki->horizontalScrollBar()->isVisible());
    for (int i = 0; i < yetki->count(); ++i) {
        const QRect row = yetki->visualItemRect(yetki->item(i));
        EXPECT_GE(row.height(), 40) << yetki->item(i)->text().toStdString();
        EXPECT_LE(row.right(), yetki->viewport()->width()) << yetki->item(i)->text().toStdString();
    }
    for (QWidget* button : touchable(panel)) {
        if (!pages->isAncestorOf(button)) {
            EXPECT_EQ(button->visibleRegion().boundingRect(), button->rect())
                << button->objectName().toStdString() << " not fully in view";
        }
    }
}

class SettingsPanelScreen : public ::testing::TestWithParam<QSize> { };

TEST_P(SettingsPanelScreen, EveryPageFits)
{
    const ScreenChildRun run
        = RunDisabledTestOnScreen("SettingsPanelOnScreen.DISABLED_EveryPageFits", GetParam(), BoundMs);
    ASSERT_TRUE(run.finished) << run.output.toStdString();
    EXPECT_TRUE(run.passed) << run.output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Till, SettingsPanelScreen, ::testing::Values(QSize(1024, 768), QSize(1920, 1080)),
                         [](const ::testing::TestParamInfo<QSize>& info) {
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });
