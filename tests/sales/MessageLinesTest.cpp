// The two 20-character message lines and their one earlier pair, without the form.
#include "sales/model/keypad/MessageLines.h"

#include <gtest/gtest.h>

namespace {

// Each case passes text to both lines, and shown is the exact 20-character result expected of
// each; name labels the instance and its failure output.
struct FitCase {
    const char* name;
    QString text;
    QString shown;
};
// Lets gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

// Traced cases: 25 letters are cut to the first 20; "KASA1" has 5 characters, so 15 spaces follow;
// a null QString becomes 20 spaces; 12 Turkish letters count one QChar each and get 8 spaces;
// "AB\nCD" counts the newline as one character, so 5 plus 15 spaces.
const FitCase fitCases[] = {
    {"Long", QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"), QStringLiteral("ABCDEFGHIJKLMNOPQRST")},
    {"Short", QStringLiteral("KASA1"), QStringLiteral("KASA1") + QString(15, ' ')},
    {"Empty", QString(), QString(20, ' ')},
    {"Exact", QStringLiteral(" FİŞ  TAMAMLANMADAN "), QStringLiteral(" FİŞ  TAMAMLANMADAN ")},
    {"TurkishLettersCountOnce", QStringLiteral("ÇĞİÖŞÜçğıöşü"), QStringLiteral("ÇĞİÖŞÜçğıöşü") + QString(8, ' ')},
    {"NewlineIsNotWrapped", QStringLiteral("AB\nCD"), QStringLiteral("AB\nCD") + QString(15, ' ')},
};

class MessageLinesFit : public ::testing::TestWithParam<FitCase> { };

// Both lines get the same text, so one expected value checks both; the size check also catches an
// expected string that is itself not 20 long.
TEST_P(MessageLinesFit, EveryLineIsExactlyTwentyCharacters)
{
    const FitCase& c = GetParam();
    TMessageLines lines;
    lines.Show(c.text, c.text);
    EXPECT_EQ(lines.Line1(), c.shown);
    EXPECT_EQ(lines.Line2(), c.shown);
    EXPECT_EQ(lines.Line1().size(), 20);
}

// The name generator turns each case's name into its test suffix, for example ".../Long".
INSTANTIATE_TEST_SUITE_P(MessageLines, MessageLinesFit, ::testing::ValuesIn(fitCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The second ShowLast does not swap back to the second pair: only the pair before the latest Show
// is kept, and showing it does not replace it.
TEST(MessageLines, ShowLastAfterTwoMessagesShowsTheFirstPairAndAgainTheFirstPair)
{
    TMessageLines lines;
    lines.Show("BİR", "1");
    lines.Show("İKİ", "2");

    lines.ShowLast();
    EXPECT_EQ(lines.Line1(), TMessageLines::Fit("BİR"));
    EXPECT_EQ(lines.Line2(), TMessageLines::Fit("1"));

    lines.ShowLast();
    EXPECT_EQ(lines.Line1(), TMessageLines::Fit("BİR")) << "only one earlier pair is kept";
    EXPECT_EQ(lines.Line2(), TMessageLines::Fit("1"));
}

// The first line is exactly 20 characters and returns unchanged, while the empty second line
// returns as 20 spaces, the fitted form.
TEST(MessageLines, ShowLastRestoresTheLinesExactlyBlanksIncluded)
{
    TMessageLines lines;
    lines.Show("*** SATIŞ İŞLEMİ ***", "");
    lines.Show(" FİŞ  TAMAMLANMADAN ", "  ÇIKIŞ  YAPILAMAZ  ");

    lines.ShowLast();

    EXPECT_EQ(lines.Line1(), "*** SATIŞ İŞLEMİ ***");
    EXPECT_EQ(lines.Line2(), QString(20, ' '));
}

// With no earlier Show, the kept pair is two blank 20-space lines.
TEST(MessageLines, ShowLastBeforeAnyMessageShowsBlankLines)
{
    TMessageLines lines;
    lines.ShowLast();
    EXPECT_EQ(lines.Line1(), QString(20, ' '));
    EXPECT_EQ(lines.Line2(), QString(20, ' '));
}

}  // namespace

// ---- on the sales form ------------------------------------------------------------------------

#include "SalesFormSupport.h"

#include "core/dialogs/untError.h"
#include "sales/forms/widgets/MessageDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

class FormMessageLines : public SalesFormTest { };

TEST_F(FormMessageLines, LinesShowTwentyCharactersAndThePoleDisplayGetsTheTextsAsGiven)
{
    TfrmMain& f = makeForm();
    // Cleared so that only calls made by ShowMyMessage are counted.
    services.calls.clear();

    f.ShowMyMessage("ABCDEFGHIJKLMNOPQRSTUVWXY", "KASA1");

    EXPECT_EQ(ScreenText(f, "lblMesaj1"), "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(ScreenText(f, "lblMesaj2"), "KASA1" + QString(15, ' '));
    // The labels get the fitted 20-character text, but the pole display call carries both texts
    // untouched, joined by '|'.
    EXPECT_EQ(services.callsOf("GostergeYaz"), QStringList({"GostergeYaz ABCDEFGHIJKLMNOPQRSTUVWXY|KASA1"}));
}

TEST_F(FormMessageLines, ShowLastMessageShowsTheFirstCallsPairTwice)
{
    TfrmMain& f = makeForm();
    f.ShowMyMessage("BİRİNCİ", "SATIR");
    f.ShowMyMessage("İKİNCİ", "SATIR");
    // Clearing here leaves just the two ShowLastMessage calls; each sends the fitted, padded
    // texts, unlike ShowMyMessage.
    services.calls.clear();

    f.ShowLastMessage();
    f.ShowLastMessage();

    EXPECT_EQ(ScreenText(f, "lblMesaj1"), TMessageLines::Fit("BİRİNCİ"));
    EXPECT_EQ(ScreenText(f, "lblMesaj2"), TMessageLines::Fit("SATIR"));
    const QString shown = "GostergeYaz " + TMessageLines::Fit("BİRİNCİ") + "|" + TMessageLines::Fit("SATIR");
    EXPECT_EQ(services.callsOf("GostergeYaz"), QStringList({shown, shown}));
}

TEST_F(FormMessageLines, ErrorDialogShowsTheTextInTheWarningBox)
{
    TfrmMain& f = makeForm();
    QString seen;
    // The first lambda blocks inside the modal box; the second closes it, so the blocking call can
    // return and the test does not hang.
    const bool ran = WhileModal([&] { f.ShowErrorDialog("YAZARKASA HATASI"); },
                                [&](QWidget* modal) {
                                    auto* box = qobject_cast<TfrmError*>(modal);
                                    ASSERT_NE(box, nullptr);
                                    seen = box->Label1->text();
                                    box->btnClose->click();
                                });
    EXPECT_TRUE(ran);
    EXPECT_EQ(seen, "YAZARKASA HATASI");
}

TEST_F(FormMessageLines, ErrorAlertLiesOverTheLeftPanelAndHidesByItself)
{
    TfrmMain& f = showForm();
    const std::runtime_error error("bağlantı koptu");

    f.ShowErrorAlert("Sipariş alınamadı: ", &error);

    EXPECT_TRUE(ScreenControl(f, "AdvErrorWindow")->isVisible());
    EXPECT_EQ(ScreenText(f, "lblErrorAlert"), "Sipariş alınamadı: bağlantı koptu");
    // Expected: x 0, y 50, width that of pnlLeft, height 300.
    EXPECT_EQ(ScreenControl(f, "AdvErrorWindow")->geometry(), QRect(0, 50, ScreenControl(f, "pnlLeft")->width(), 300));
    EXPECT_TRUE(f.tmrErrorAlert->isActive());
    EXPECT_EQ(f.tmrErrorAlert->interval(), 5000);
    EXPECT_TRUE(f.tmrErrorAlert->isSingleShot());

    // Without an error pointer, only the given text is shown, with nothing appended.
    f.ShowErrorAlert("Yalnız metin");
    EXPECT_EQ(ScreenText(f, "lblErrorAlert"), "Yalnız metin");
    // Restarting with 0 fires the 5000 ms single shot at once, so the hiding can be awaited
    // without a five-second wait.
    f.tmrErrorAlert->start(0);
    EXPECT_TRUE(WaitUntil([&] { return !ScreenControl(f, "AdvErrorWindow")->isVisible(); }));
}

TEST_F(FormMessageLines, OkDialogHasOneButtonAndAnswersSix)
{
    TfrmMain& f = makeForm();
    int result = 0;
    QStringList buttons;
    WhileModal([&] { result = f.ShowMyOkDialog("KAYIT TAMAMLANDI"); },
               [&](QWidget* modal) {
                   // Only visible buttons are collected, so buttons the dialog keeps hidden do not
                   // count toward the single button.
                   for (auto* button : modal->findChildren<QPushButton*>()) {
                       if (button->isVisible())
                           buttons << button->text();
                   }
                   EXPECT_EQ(modal->findChild<QLabel*>("lblText")->text(), "KAYIT TAMAMLANDI");
                   static_cast<MessageDialog*>(modal)->okButton()->click();
               });
    EXPECT_EQ(buttons, QStringList({"  .          T A M A M          ."}));
    EXPECT_EQ(result, 6);
}

TEST_F(FormMessageLines, QuestionAnswersByPositionWhateverTheCaptions)
{
    TfrmMain& f = makeForm();
    // Answers are mapped by position: the first button gives 1, while the second button and a
    // close without any button both give 2.
    const struct {
        const char* name;
        std::function<void(MessageDialog*)> answer;
        int result;
    } cases[] = {
        {"FirstAnswer", [](MessageDialog* d) { d->okButton()->click(); }, 1},
        {"SecondAnswer", [](MessageDialog* d) { d->cancelButton()->click(); }, 2},
        {"ClosedOtherwise", [](MessageDialog* d) { d->reject(); }, 2},
    };
    for (const auto& c : cases) {
        // All three cases run in one test, so the trace tags each failure with its case name.
        SCOPED_TRACE(c.name);
        int result = 0;
        QStringList captions;
        WhileModal(
            [&] { result = f.ShowMyQuestionDialog("Masa açılsın mı?", "İşleme Devam Et", "Masa Listesini Göster"); },
            [&](QWidget* modal) {
                auto* dialog = static_cast<MessageDialog*>(modal);
                captions << dialog->okButton()->text() << dialog->cancelButton()->text();
                // The null check comes first so that a missing raise timer fails the expectation
                // instead of being dereferenced.
                EXPECT_TRUE(dialog->raiseTimer() && dialog->raiseTimer()->isActive()) << "kept in front";
                c.answer(dialog);
            });
        EXPECT_EQ(captions, QStringList({"İşleme Devam Et", "Masa Listesini Göster"}));
        EXPECT_EQ(result, c.result);
    }
}

}  // namespace
