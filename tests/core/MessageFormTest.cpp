/*
 * Tests the message dialogs. WhileModal runs code that opens a modal dialog and hands that dialog
 * to a check, which must close it. The tests cover how TfrmMessage takes keys with and without a
 * focused OK button, which picture each type shows, and the timer that brings it back to the
 * front. They also cover how ShownMessage cuts long text for all three dialog kinds, with the
 * whole text going to the log.
 */
#include "core/dialogs/untError.h"
#include "core/dialogs/untMessage.h"
#include "core/dialogs/untShowMessage.h"

#include "fixtures/AppFolderFixture.h"
#include "fixtures/CaseNames.h"
#include "fixtures/ModalHelpers.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>

namespace {

TfrmMessage* messageForm(QWidget* modal)
{
    auto* form = qobject_cast<TfrmMessage*>(modal);
    // Records a failure when the modal is not a TfrmMessage, e.g. a standard message box.
    EXPECT_NE(form, nullptr);
    return form;
}

TEST(MessageForm, WithoutFocusButtonEnterKeepsItOpenUntilTamamIsTouched)
{
    bool focusOnHiddenButton = false;
    bool openAfterEnter = false;
    bool openAfterEscape = false;
    // With false the focus sits on the hidden button, so Enter and Escape leave the form open and
    // only a click on Tamam closes it.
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
    // The QPointer turns null once the form is deleted; the processEvents below lets a deferred
    // deletion run first.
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
    // Names each type by its integer value, in the order mtError, mtWarning, mtOk.
    static constexpr std::array<const char*, 3> typeNames {"mtError", "mtWarning", "mtOk"};
    *os << typeNames.at(c.type);
}

class MessagePictures : public ::testing::TestWithParam<PictureCase> { };

TEST_P(MessagePictures, ShowOnlyThePictureOfTheType)
{
    const PictureCase c = GetParam();
    TfrmMessage form("Metin", c.type, true);
    // isVisibleTo checks each picture against its form, so the result holds although the form is
    // never shown.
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
    // Calls the timer's slot directly instead of waiting the 3000 ms interval.
    form->tmrBringToFrontTimer();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), form);
    form->close();
}

struct ShownCase {
    const char* name;
    QString text;
    QString shown;  // what a dialog shows of it
};
using CaseNames::PrintTo;

// Cutting must never leave half of this pair, neither at the end nor at a wrap point.
const QString Emoji = QString::fromUtf8("\xF0\x9F\x98\x80");  // one character of two UTF-16 units
const QString Zwsp(QChar(0x200B));  // where a word too long for a line may wrap
// ShortWords is 30 words of 10 characters (300 in all); Words is 30 words of 12 (360).
const QString ShortWords = QString("xxxxxxxxx ").repeated(30);
const QString Words = QString("KAĞIT BİTTİ ").repeated(30);

// In these cases a long unbroken run gets a zero-width space after every 30 characters, so 300 x's
// show as six runs of 30 and 20 more before the ellipsis. 500 lines show as five whole lines and a
// sixth cut one. When the cut would fall inside the emoji, the text stops before it and trailing
// blanks are trimmed.
const ShownCase ShownCases[] = {
    {"ShortTextWhole", "Ürün bulunamadı\r\nBarkod : 869", "Ürün bulunamadı\r\nBarkod : 869"},
    {"FullSizeWhole", Words.left(ShownMessageChars), Words.left(ShownMessageChars)},
    {"LongTextCut", Words.repeated(100), Words.left(ShownMessageChars).trimmed() + u'…'},
    {"ManyLinesCut", QString("satır\r\n").repeated(500), QString("satır\r\n").repeated(5) + "satır…"},
    {"ALongWordIsCutAndMayWrap", QString(300, u'x'), (QString(30, u'x') + Zwsp).repeated(6) + QString(20, u'x') + u'…'},
    {"ASurrogatePairIsNotCut", ShortWords.left(ShownMessageChars - 1) + Emoji + "yy",
     ShortWords.left(ShownMessageChars - 1).trimmed() + u'…'},
    {"ASurrogatePairIsNotSplitToWrap", QString(29, u'x') + Emoji + QString(300, u'y'),
     QString(29, u'x') + Emoji + Zwsp + (QString(30, u'y') + Zwsp).repeated(5) + QString(19, u'y') + u'…'},
};

class ShownMessages : public ::testing::TestWithParam<ShownCase> {
protected:
    // Reads the program log from this test's own folder.
    QString log() const { return QString::fromUtf8(app.readFile("Zentoria_log.txt")); }
    TestAppFolder app;
};

// Every message dialog shows the cut text; what is cut is in the program's log whole.
TEST_P(ShownMessages, ADialogShowsWhatItCanAndTheLogHasTheRest)
{
    const ShownCase& c = GetParam();
    EXPECT_EQ(ShownMessage(c.text), c.shown);
    QStringList shown;
    const auto read = [&shown](QWidget* modal) {
        if (auto* form = qobject_cast<TfrmMessage*>(modal))
            shown << form->lblMessage->text();
        else if (auto* box = qobject_cast<QMessageBox*>(modal))
            shown << box->text();
        modal->close();
    };
    EXPECT_TRUE(WhileModal([&] { ShowMessageForm(c.text, mtError, true); }, read));
    EXPECT_TRUE(WhileModal([&] { ShowMessage(c.text); }, read));
    EXPECT_TRUE(WhileModal([&] { ConfirmYesNo(nullptr, c.text); }, read));
    EXPECT_EQ(shown, QStringList({c.shown, c.shown, c.shown}));
    // The whole text is logged only when the dialog shows a cut version of it.
    EXPECT_EQ(log().contains(c.text), c.shown != c.text);
}

// What is shown fits the smallest box: no line wider than its label, no more lines than it holds.
TEST_P(ShownMessages, FitsTheMessageBox)
{
    TfrmMessage form(GetParam().text, mtError, true);
    ShowActive(&form);
    const QLabel& label = *form.lblMessage;
    // Measures the label's text wrapped at the label's width with room for any height, so both
    // width and height can be checked against the label.
    const QRect needed
        = QFontMetrics(label.font())
              .boundingRect(QRect(0, 0, label.width(), 100000), Qt::AlignCenter | Qt::TextWordWrap, label.text());
    EXPECT_LE(needed.width(), label.width());
    EXPECT_LE(needed.height(), label.height());
    form.close();
}

INSTANTIATE_TEST_SUITE_P(Table, ShownMessages, ::testing::ValuesIn(ShownCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
