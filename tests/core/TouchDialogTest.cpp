// The entry dialogs share one skeleton: fields, Cancel left of OK, the on-screen keyboard where
// text is typed, and Enter that moves on in a field instead of answering (except where Enter is
// the answer). One row per dialog.

#include "core/widgets/TouchDialog.h"
#include "core/dialogs/untAciklama.h"
#include "core/dialogs/untFaturaSeri.h"
#include "core/dialogs/untFiyatDegisiklik.h"
#include "core/dialogs/untIkramIptalMiktar.h"
#include "core/dialogs/untMasaAcma.h"
#include "core/dialogs/untTarihKriter.h"

#include "fixtures/AppFolderFixture.h"
#include "fixtures/ModalHelpers.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

struct DialogCase {
    const char* name;
    std::function<std::unique_ptr<TouchDialog>()> make;
    bool keyboard;
    bool enterAnswers;  // Enter in the first field accepts instead of moving on
};
void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.name; }

const DialogCase dialogCases[] = {
    {"Aciklama", [] { return std::make_unique<TfrmAciklama>("not"); }, true, false},
    {"FaturaSeri", [] { return std::make_unique<TfrmFaturaSeri>(); }, true, false},
    {"MasaAcma", [] { return std::make_unique<TfrmMasaAcma>(); }, true, false},
    {"FiyatDegisiklik", [] { return std::make_unique<TfrmFiyatDegisiklik>(); }, true, true},
    {"IkramIptalMiktar", [] { return std::make_unique<TfrmIkramIptalMiktar>("Ayran", 4.0); }, false, false},
    {"TarihKriter", [] { return std::make_unique<TfrmTarihKriter>(); }, false, false},
};

class TouchDialogs : public DbTest, public ::testing::WithParamInterface<DialogCase> { };

TEST_P(TouchDialogs, CancelLeftOfOkKeyboardWhereTypedAndEnterMovesOn)
{
    const std::unique_ptr<TouchDialog> form = GetParam().make();
    ShowActive(form.get());
    QPushButton* ok = form->okButton();
    QPushButton* cancel = form->cancelButton();
    ASSERT_TRUE(ok && cancel);
    EXPECT_LT(cancel->geometry().right(), ok->geometry().left());
    EXPECT_FALSE(ok->autoDefault() || cancel->autoDefault()) << "Enter never presses a button by chance";
    EXPECT_EQ(form->keyboard() != nullptr, GetParam().keyboard);

    QWidget* first = QApplication::focusWidget();
    ASSERT_TRUE(first && form->isAncestorOf(first)) << "a field has the focus when the dialog shows";
    QTest::keyClick(first, Qt::Key_Return);
    if (GetParam().enterAnswers) {
        EXPECT_EQ(form->result(), QDialog::Accepted);
        return;
    }
    EXPECT_TRUE(form->isVisible());
    EXPECT_NE(QApplication::focusWidget(), first);
    cancel->click();
    EXPECT_EQ(form->result(), QDialog::Rejected);
    EXPECT_FALSE(form->isVisible());
}

// A till without a window manager draws no title bar: the caption is read over the fields, and a
// caption the caller gives afterwards ("Rumuz Girişi", "Tutar Değiştirme") replaces it.
TEST_P(TouchDialogs, CaptionIsReadOverTheFields)
{
    const std::unique_ptr<TouchDialog> form = GetParam().make();
    ShowActive(form.get());
    const auto* heading = form->findChild<QLabel*>("lblBaslik");
    ASSERT_NE(heading, nullptr);
    EXPECT_FALSE(form->windowTitle().isEmpty());
    EXPECT_EQ(heading->text(), form->windowTitle());
    EXPECT_TRUE(heading->isVisible());
    EXPECT_LT(heading->geometry().bottom(), QApplication::focusWidget()->mapTo(form.get(), QPoint()).y());

    form->setWindowTitle("Rumuz Girişi");
    EXPECT_EQ(heading->text(), "Rumuz Girişi");
}

TEST_P(TouchDialogs, FirstFieldHasTheFocusEveryTimeTheDialogShows)
{
    const std::unique_ptr<TouchDialog> form = GetParam().make();
    ShowActive(form.get());
    QWidget* first = QApplication::focusWidget();
    ASSERT_TRUE(first);
    form->cancelButton()->setFocus();
    form->hide();
    ShowActive(form.get());
    EXPECT_EQ(QApplication::focusWidget(), first);
}

INSTANTIATE_TEST_SUITE_P(Skeleton, TouchDialogs, ::testing::ValuesIn(dialogCases),
                         [](const auto& info) { return std::string(info.param.name); });

class KeptInFront : public DbTest {
protected:
    // Lets the dialog's keep-in-front timer run a few times, at once rather than each second, and
    // gives it its own interval back: left at 0 ms it would raise the dialog on every turn of the
    // event loop and keep taking the front from any window the test activates afterwards.
    static bool LetTheTimerRun(TouchDialog& form)
    {
        QTimer* timer = form.raiseTimer();
        const int interval = timer->interval();
        int runs = 0;
        const QMetaObject::Connection counting = QObject::connect(timer, &QTimer::timeout, &form, [&runs] { ++runs; });
        timer->start(0);
        const bool ran = QTest::qWaitFor([&runs] { return runs >= 3; }, 5000);
        QObject::disconnect(counting);
        timer->start(interval);
        return ran;
    }
};

// The pick list a dialog opens over itself (a product for a shortcut) is modal: raised and
// activated every second, the dialog covered that list and took its keys away.
TEST_F(KeptInFront, AWindowTheDialogOpensOverItselfKeepsTheFront)
{
    QWidget sales;
    sales.show();
    TfrmAciklama form("not");
    ShowActive(&form);
    ASSERT_TRUE(form.raiseTimer());
    QDialog list(&form);
    list.setWindowModality(Qt::ApplicationModal);
    ShowActive(&list);
    ASSERT_EQ(QApplication::activeWindow(), &list);

    ASSERT_TRUE(LetTheTimerRun(form));
    EXPECT_EQ(QApplication::activeWindow(), &list);

    list.close();
    sales.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&sales] { return QApplication::activeWindow() == &sales; }, 5000));
    ASSERT_TRUE(LetTheTimerRun(form));
    EXPECT_EQ(QApplication::activeWindow(), &form) << "kept in front of the sales form still";
}

}  // namespace
