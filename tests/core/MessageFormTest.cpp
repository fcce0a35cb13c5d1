#include "core/dialogs/untMessage.h"

#include "fixtures/ModalHelpers.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>

namespace {

TfrmMessage* messageForm(QWidget* modal)
{
    auto* form = qobject_cast<TfrmMessage*>(modal);
    EXPECT_NE(form, nullptr);
    return form;
}

TEST(MessageForm, WithoutFocusButtonEnterKeepsItOpenUntilTamamIsTouched)
{
    bool focusOnHiddenButton = false;
    bool openAfterEnter = false;
    bool openAfterEscape = false;
    const bool ran = WhileModal([] { ShowMessageForm("Ürün bulunamadı", mtWarning, false); },
                                [&](QWidget* modal) {
                                    TfrmMessage* form = messageForm(modal);
                                    focusOnHiddenButton = QApplication::focusWidget() == form->btnHide;
                                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                                    openAfterEnter = form->isVisible();
                                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                                    openAfterEscape = form->isVisible();
                                    QTest::mouseClick(form->btnOk, Qt::LeftButton);
                                });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(focusOnHiddenButton);
    EXPECT_TRUE(openAfterEnter);
    EXPECT_TRUE(openAfterEscape);
}

TEST(MessageForm, WithFocusButtonEnterClosesAndTheFormFreesItself)
{
    QPointer<QWidget> seen;
    bool focusOnOk = false;
    const bool ran = WhileModal([] { ShowMessageForm("Kayıt tamamlandı", mtOk, true); },
                                [&](QWidget* modal) {
                                    seen = modal;
                                    focusOnOk = QApplication::focusWidget() == messageForm(modal)->btnOk;
                                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                                });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(focusOnOk);
    QApplication::processEvents();
    EXPECT_TRUE(seen.isNull());
}

struct PictureCase {
    TMessageType type;
    bool error, warning, ok;
};

void PrintTo(const PictureCase& c, std::ostream* os)
{
    static constexpr std::array<const char*, 3> typeNames {"mtError", "mtWarning", "mtOk"};
    *os << typeNames.at(c.type);
}

class MessagePictures : public ::testing::TestWithParam<PictureCase> { };

TEST_P(MessagePictures, ShowOnlyThePictureOfTheType)
{
    const PictureCase c = GetParam();
    TfrmMessage form("Metin", c.type, true);
    EXPECT_EQ(form.imgError->isVisibleTo(&form), c.error);
    EXPECT_EQ(form.imgWarning->isVisibleTo(&form), c.warning);
    EXPECT_EQ(form.imgOk->isVisibleTo(&form), c.ok);
    EXPECT_EQ(form.lblMessage->text(), "Metin");
    EXPECT_EQ(form.windowTitle(), "Mesaj Penceresi");
    EXPECT_EQ(form.btnOk->text(), "Tamam");
}

INSTANTIATE_TEST_SUITE_P(Table, MessagePictures,
                         ::testing::Values(PictureCase {mtError, true, false, false},
                                           PictureCase {mtWarning, false, true, false},
                                           PictureCase {mtOk, false, false, true}));

TEST(MessageForm, ComesBackInFrontOfAnotherWindowEveryThreeSeconds)
{
    auto* form = new TfrmMessage("Dikkat", mtWarning, true);
    ShowActive(form);
    QWidget other;
    ShowActive(&other);
    ASSERT_EQ(QApplication::activeWindow(), &other);

    EXPECT_TRUE(form->tmrBringToFront->isActive());
    EXPECT_EQ(form->tmrBringToFront->interval(), 3000);
    form->tmrBringToFrontTimer();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), form);
    form->close();
}

}  // namespace
