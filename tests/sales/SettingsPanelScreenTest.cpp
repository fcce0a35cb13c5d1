// The settings panel on a till's screen: at 1024x768 and at 1920x1080, opened on the sales form,
// every page shows each of its buttons and fields whole and in view (scrolled to, where the page
// is taller than the panel), within the panel, no label is cut and none runs into a field; every
// check box, field, key and grid row is a finger high, and a page taller than the panel follows a
// finger's drag. With ZENTORIA_SHOT_DIR set, each page is also saved there as a picture to look at.
#include "SalesFormSupport.h"
#include "fixtures/ModalHelpers.h"
#include "fixtures/QtPrinters.h"
#include "fixtures/ScreenChild.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

namespace {

constexpr int BoundMs = 120000;
// The least height of a row or control a finger hits.
constexpr int FingerHeight = 40;
constexpr int ScrollBoundMs = 5000;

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

// The page's scroll areas (not the lists and grids) scroll the widget into view.
void bringIntoView(QWidget* widget, const QWidget* page)
{
    for (QWidget* parent = widget->parentWidget(); parent && parent != page->parentWidget();
         parent = parent->parentWidget()) {
        // The whole widget (ensureWidgetVisible keeps only a field's text cursor in view).
        if (auto* area = qobject_cast<QScrollArea*>(parent)) {
            const QPoint centre = widget->mapTo(area->widget(), widget->rect().center());
            area->ensureVisible(centre.x(), centre.y(), widget->width() / 2 + 1, widget->height() / 2 + 1);
        }
    }
}

void expectPageFits(SettingsPanel* panel, QWidget* page, const QString& title)
{
    const std::string name = title.toStdString();
    const QRect area = panel->rect();
    const QList<QWidget*> controls = touchable(page);
    for (QWidget* control : controls) {
        const std::string what = name + ": " + control->objectName().toStdString();
        bringIntoView(control, page);
        EXPECT_GE(control->height(), FingerHeight) << what << " is not a finger high";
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
        bringIntoView(const_cast<QLabel*>(label), page);
        EXPECT_GE(label->width(), label->minimumSizeHint().width()) << what << " cut";
        EXPECT_EQ(label->visibleRegion().boundingRect(), label->rect()) << what << " not fully in view";
        for (QWidget* control : controls)
            EXPECT_FALSE(inPanel(label, panel).intersects(inPanel(control, panel)))
                << what << " over " << control->objectName().toStdString();
    }
}

// A page taller than the panel scrolls when a finger drags it up, and a tap still ticks a box.
void expectFingerScrolls(QWidget* page, const QString& title)
{
    const std::string name = title.toStdString();
    auto* area = qobject_cast<QScrollArea*>(page);
    ASSERT_NE(area, nullptr) << name << " is taller than the panel and cannot scroll";
    QScrollBar* bar = area->verticalScrollBar();
    bar->setValue(0);
    QWidget* view = area->viewport();
    // Through the window, as the screen's events come: the scroller follows them from its event loop.
    QWindow* window = view->window()->windowHandle();
    const QPoint from = view->mapTo(view->window(), QPoint(view->width() / 2, view->height() - 10));
    constexpr int Steps = 10;
    constexpr int Step = 30;
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    for (int step = 1; step <= Steps; ++step)
        QTest::mouseMove(window, from - QPoint(0, step * Step));
    QTest::mouseRelease(window, Qt::LeftButton, {}, from - QPoint(0, Steps * Step));
    EXPECT_TRUE(QTest::qWaitFor([bar] { return bar->value() > 0; }, ScrollBoundMs))
        << name << " does not follow a finger";
    // A tap while the page still moves only stops it, as on a phone: tap once it stands.
    QScroller* scroller = QScroller::scroller(view);
    scroller->stop();
    EXPECT_TRUE(QTest::qWaitFor([scroller] { return scroller->state() == QScroller::Inactive; }, ScrollBoundMs));
    bar->setValue(0);
    for (QCheckBox* box : page->findChildren<QCheckBox*>()) {
        if (!box->isVisible() || !box->isEnabled())
            continue;
        bringIntoView(box, page);
        const bool was = box->isChecked();
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(10, box->height() / 2));
        EXPECT_NE(box->isChecked(), was) << name << ": a tap does not tick " << box->objectName().toStdString();
        box->setChecked(was);
        break;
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
    EXPECT_TRUE(ScreenControl(f, "pnlForm")->rect().contains(panel->geometry())) << "the panel is on the form";
    const QString shots = qEnvironmentVariable("ZENTORIA_SHOT_DIR");
    const QSize screen = f.screen()->geometry().size();
    QTabWidget* pages = panel->pgSettings();
    ASSERT_EQ(pages->count(), 9);
    int scrolled = 0;
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        QApplication::processEvents();
        QWidget* page = pages->widget(i);
        const auto* area = qobject_cast<QScrollArea*>(page);
        const QWidget* content = area ? area->widget() : page;
        expectPageFits(panel, page, pages->tabText(i));
        if (content->minimumSizeHint().height() > page->height()) {
            expectFingerScrolls(page, pages->tabText(i));
            ++scrolled;
        }
        if (area)
            area->verticalScrollBar()->setValue(0);
        if (!shots.isEmpty())
            f.grab().save(QDir(shots).filePath(
                QStringLiteral("settings-%1x%2-%3.png").arg(screen.width()).arg(screen.height()).arg(i + 1)));
    }
    if (screen.height() < 1000) {
        EXPECT_GT(scrolled, 0) << "with finger-high rows some page is taller than a small screen";
    }
    const QTableWidget* grid = panel->grdPrinters();
    ASSERT_GT(grid->rowCount(), 0);
    for (int row = 0; row < grid->rowCount(); ++row)
        EXPECT_GE(grid->rowHeight(row), FingerHeight) << "printer grid row " << row;
    auto* reklam = panel->findChild<QListWidget*>("lstMusteriEkrani");
    ASSERT_NE(reklam, nullptr);
    panel->showMusteriEkraniFiles({QStringLiteral("kampanya.jpg")});
    for (int i = 0; i < pages->count(); ++i) {
        if (pages->widget(i)->isAncestorOf(reklam))
            pages->setCurrentIndex(i);
    }
    QApplication::processEvents();
    EXPECT_GE(reklam->visualItemRect(reklam->item(0)).height(), FingerHeight) << "customer-screen list rows";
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
        EXPECT_GE(row.height(), FingerHeight) << yetki->item(i)->text().toStdString();
        EXPECT_LE(row.right(), yetki->viewport()->width()) << yetki->item(i)->text().toStdString();
    }
    for (QWidget* button : touchable(panel)) {
        if (!pages->isAncestorOf(button)) {
            EXPECT_EQ(button->visibleRegion().boundingRect(), button->rect())
                << button->objectName().toStdString() << " not fully in view";
        }
    }
    // A touch on a money field brings up the screen keypad, whole on the screen, with keys a
    // finger can hit.
    pages->setCurrentIndex(0);
    auto* limit = panel->findChild<QLineEdit*>("edtFisLimiti");
    ASSERT_NE(limit, nullptr);
    bringIntoView(limit, pages->widget(0));
    QApplication::processEvents();
    EXPECT_TRUE(WhileModal([&] { QTest::mouseClick(limit, Qt::LeftButton); },
                           [&](QWidget* modal) {
                               EXPECT_EQ(modal->windowTitle(), "Fiş Limiti");
                               EXPECT_TRUE(f.screen()->geometry().contains(modal->frameGeometry()))
                                   << modal->x() << "," << modal->y() << " " << modal->width() << "x"
                                   << modal->height();
                               for (const QAbstractButton* key : modal->findChildren<QAbstractButton*>()) {
                                   if (key->isVisible()) {
                                       EXPECT_GE(key->height(), FingerHeight) << key->text().toStdString();
                                   }
                               }
                               modal->close();
                           }));
}

class SettingsPanelScreen : public ::testing::TestWithParam<QSize> { };

TEST_P(SettingsPanelScreen, EveryPageFits)
{
    const ChildTestRun run
        = RunDisabledTestOnScreen("SettingsPanelOnScreen.DISABLED_EveryPageFits", GetParam(), BoundMs);
    ASSERT_TRUE(run.finished) << run.output.toStdString();
    EXPECT_TRUE(run.passed) << run.output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Till, SettingsPanelScreen, TillScreenSizes(), ScreenSizeName);
