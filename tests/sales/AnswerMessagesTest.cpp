// Answers of companion programs arriving one character per window message.
#include "sales/model/keypad/AnswerMessages.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Message {
    quint32 msg;
    qint64 lParam;
};

struct AnswerCase {
    const char* name;
    std::vector<Message> messages;
    QString answer;
    QString buffer;
};
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

const AnswerCase answerCases[] = {
    {"IngenicoEndsWithTwo", {{2421, 'O'}, {2421, 'K'}, {2421, 2}}, "OK", ""},
    {"IngenicoEmptyAnswer", {{2421, 2}}, "", ""},
    {"PosKrediEndsWithZeroAndKeepsTwo", {{9029, 'A'}, {9029, 2}, {9029, 0}}, QStringLiteral("A") + QChar(2), ""},
    {"IngenicoZeroIsACharacter", {{2421, 'X'}, {2421, 0}}, "önceki", QStringLiteral("X") + QChar(0)},
    {"SharedBufferAcrossBothMessages", {{9029, 'B'}, {2421, 'C'}, {2421, 2}}, "BC", ""},
    {"TurkishCharacters", {{2421, 0x0130}, {2421, 0x015F}, {2421, 2}}, QStringLiteral("İş"), ""},
    {"OpenAnswerKeepsTheLastOne", {{2421, 'Y'}}, "önceki", "Y"},
};

class AnswerMessages : public ::testing::TestWithParam<AnswerCase> { };

TEST_P(AnswerMessages, BufferFillsAndTheEndMarkerMakesTheAnswer)
{
    const AnswerCase& c = GetParam();
    QString buffer;
    QString answer = "önceki";
    for (const Message& m : c.messages)
        EXPECT_TRUE(ReceiveAnswerMessage(m.msg, m.lParam, buffer, answer));
    EXPECT_EQ(answer, c.answer);
    EXPECT_EQ(buffer, c.buffer);
}

INSTANTIATE_TEST_SUITE_P(Answers, AnswerMessages, ::testing::ValuesIn(answerCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AnswerMessagesOther, OtherMessagesChangeNothing)
{
    QString buffer = "AB";
    QString answer = "CD";
    for (quint32 msg : {10900u, 3268u, 2420u, 0u})
        EXPECT_FALSE(ReceiveAnswerMessage(msg, 2, buffer, answer));
    EXPECT_EQ(buffer, "AB");
    EXPECT_EQ(answer, "CD");
}

}  // namespace
