// Window messages from companion programs: a fake companion program (its own process) finds
// the sales form through the window registry and sends what the fiscal device's interface,
// the card-terminal program and the order programs send.
#include "SalesFormSupport.h"

#include "core/data/untIniSettings.h"

#include <QProcess>

namespace {

class SalesWindowMessages : public SalesFormTest {
protected:
    // The form, holding an answer from earlier.
    TfrmMain& open()
    {
        TfrmMain& f = makeForm();
        f.IngenicoCevap() = "önceki";
        return f;
    }
    // Runs the fake companion with the messages ("msg:lParam") and waits until it has ended,
    // the form serving the messages meanwhile. True when every message was handled.
    bool companionSends(const QStringList& messages)
    {
        QProcess companion;
        companion.start(QCoreApplication::applicationDirPath() + "/fake_companion",
                        QStringList({"TfrmMain", "Kelvora Zentoria"}) + messages);
        const bool ended = WaitUntil([&] { return companion.state() == QProcess::NotRunning; }, 15000);
        return ended && companion.exitStatus() == QProcess::NormalExit && companion.exitCode() == 0;
    }
};

struct AnswerCase {
    const char* name;
    QStringList messages;
    QString answer;
};
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

const AnswerCase answerCases[] = {
    {"IngenicoOk", {"2421:79", "2421:75", "2421:2"}, "OK"},
    {"IngenicoEmptyAnswer", {"2421:2"}, ""},
    {"CardTerminalKeepsTwoAndEndsWithZero", {"9029:65", "9029:2", "9029:0"}, QStringLiteral("A") + QChar(2)},
    {"TurkishLetters", {"2421:304", "2421:351", "2421:2"}, QStringLiteral("İş")},
};

class SalesAnswers : public SalesWindowMessages, public ::testing::WithParamInterface<AnswerCase> { };

TEST_P(SalesAnswers, AnswerArrivesOneCharacterPerMessage)
{
    const AnswerCase& c = GetParam();
    open();

    ASSERT_TRUE(companionSends(c.messages));

    EXPECT_EQ(ScreenForm()->IngenicoCevap(), c.answer);
    EXPECT_EQ(ScreenForm()->IngenicoCevapBuffer(), "");
}

INSTANTIATE_TEST_SUITE_P(Companion, SalesAnswers, ::testing::ValuesIn(answerCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SalesWindowMessages, AnOpenAnswerStaysInTheBufferAndKeepsTheLastAnswer)
{
    open();
    ASSERT_TRUE(companionSends({"2421:66", "2421:67"}));
    EXPECT_EQ(ScreenForm()->IngenicoCevapBuffer(), "BC");
    EXPECT_EQ(ScreenForm()->IngenicoCevap(), "önceki");
}

TEST_F(SalesWindowMessages, NewOrderAnnouncementStartsTheOrderButtonBlinking)
{
    TfrmMain& f = open();
    f.tmrSiparisButton->stop();
    WriteIniValue("SIPARIS", "YENISIPARIS", "0");

    ASSERT_TRUE(companionSends({"10900:0"}));

    EXPECT_EQ(ReadIniValue("SIPARIS", "YENISIPARIS"), "1");
    EXPECT_TRUE(f.tmrSiparisButton->isActive());
}

TEST_F(SalesWindowMessages, ProcessMessagesHandlesWhatIsPending)
{
    TfrmMain& f = open();
    bool handled = false;
    QMetaObject::invokeMethod(
        &f, [&] { handled = true; }, Qt::QueuedConnection);

    f.WndProc(3268, 0, 0);

    EXPECT_TRUE(handled);
}

TEST_F(SalesWindowMessages, OtherMessagesChangeNothing)
{
    TfrmMain& f = open();
    f.tmrSiparisButton->stop();
    ASSERT_TRUE(companionSends({"1234:65", "2420:2"}));
    EXPECT_EQ(ScreenForm()->IngenicoCevap(), "önceki");
    EXPECT_EQ(ScreenForm()->IngenicoCevapBuffer(), "");
    EXPECT_FALSE(f.tmrSiparisButton->isActive());
}

TEST_F(SalesWindowMessages, TheFormIsFoundUnderItsCaptionWithItsOwnHandle)
{
    TfrmMain& f = open();
    EXPECT_NE(f.Handle(), 0u);
    EXPECT_EQ(FindWindow("TfrmMain", "Kelvora Zentoria"), f.Handle());
}

}  // namespace
