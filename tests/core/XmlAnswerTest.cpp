#include "core/net/XmlAnswer.h"

#include "fixtures/CaseNames.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace {

using CaseNames::PrintTo;

// An answer of depth elements, each the only child of the one around it; the innermost is
// "Bottom" and holds the only text.
QByteArray NestedAnswer(int depth)
{
    return "<x:L xmlns:x=\"urn:level\">" + QByteArray("<x:L>").repeated(depth - 2) + "<Bottom>dip</Bottom>"
        + QByteArray("</x:L>").repeated(depth - 1);
}

struct DeepAnswer {
    const char* name;
    int depth;
    bool byWrittenNames;
    bool read;
};

class XmlAnswerDepth : public ::testing::TestWithParam<DeepAnswer> { };

// An answer nested deeper than any service's gives no tree, as bytes that are no document do, and
// never takes the till down; one within the limit reads whole, down to its innermost element.
TEST_P(XmlAnswerDepth, ReadsWithinTheLimitOnly)
{
    const QByteArray bytes = NestedAnswer(GetParam().depth);
    const std::optional<XmlElement> root
        = GetParam().byWrittenNames ? ReadXmlAnswerByWrittenNames(QString::fromLatin1(bytes)) : ReadXmlAnswer(bytes);
    ASSERT_EQ(root.has_value(), GetParam().read);
    if (!root)
        return;
    EXPECT_EQ(root->Name, GetParam().byWrittenNames ? "x:L" : "L");
    EXPECT_EQ(root->Text, "dip");
    int levels = 1;
    for (const XmlElement* element = &*root; !element->Children.empty(); element = &element->Children.front())
        ++levels;
    EXPECT_EQ(levels, GetParam().depth);
    const XmlElement* bottom = root->Find(QStringLiteral("Bottom"));
    ASSERT_NE(bottom, nullptr);
    EXPECT_EQ(bottom->Text, "dip");
    EXPECT_TRUE(bottom->Children.empty());
    EXPECT_EQ(root->Find(QStringLiteral("None")), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Table, XmlAnswerDepth,
                         ::testing::Values(DeepAnswer {"AtTheLimit", XmlAnswerMaxDepth, false, true},
                                           DeepAnswer {"AtTheLimitByWrittenNames", XmlAnswerMaxDepth, true, true},
                                           DeepAnswer {"OneLevelPastTheLimit", XmlAnswerMaxDepth + 1, false, false},
                                           DeepAnswer {"OneLevelPastTheLimitByWrittenNames", XmlAnswerMaxDepth + 1,
                                                       true, false},
                                           DeepAnswer {"AMillionLevels", 1'000'000, false, false},
                                           DeepAnswer {"AMillionLevelsByWrittenNames", 1'000'000, true, false}),
                         [](const ::testing::TestParamInfo<DeepAnswer>& info) { return std::string(info.param.name); });

// An answer of levels elements, each the only child of the one around it: every element but the
// innermost has own characters of text before its child, the innermost, "Bottom", a block of
// block characters. As every element's text repeats the texts below it, the tree's texts hold
// levels * block + own * levels * (levels - 1) / 2 characters together.
QByteArray AnswerWithText(int levels, int own, int block)
{
    return ("<L>" + QByteArray(own, 'x')).repeated(levels - 1) + "<Bottom>" + QByteArray(block, 'y') + "</Bottom>"
        + QByteArray("</L>").repeated(levels - 1);
}

struct TextAnswer {
    const char* name;
    int levels;
    int own;
    int block;
    bool byWrittenNames;
    bool read;
};

class XmlAnswerTextBudget : public ::testing::TestWithParam<TextAnswer> { };

// An answer whose texts hold more characters together than the budget gives no tree, so a text
// block under hundreds of levels cannot make every level hold a copy of it; one just within the
// budget reads whole, every element's text in document order.
TEST_P(XmlAnswerTextBudget, ReadsWithinTheBudgetOnly)
{
    const TextAnswer& answer = GetParam();
    const QByteArray bytes = AnswerWithText(answer.levels, answer.own, answer.block);
    const std::optional<XmlElement> root
        = answer.byWrittenNames ? ReadXmlAnswerByWrittenNames(QString::fromLatin1(bytes)) : ReadXmlAnswer(bytes);
    ASSERT_EQ(root.has_value(), answer.read);
    if (!root)
        return;
    const QString block(answer.block, QLatin1Char('y'));
    EXPECT_TRUE(root->Text == QString(answer.own * (answer.levels - 1), QLatin1Char('x')) + block)
        << root->Text.size() << " characters";
    const XmlElement* bottom = root->Find(QStringLiteral("Bottom"));
    ASSERT_NE(bottom, nullptr);
    EXPECT_TRUE(bottom->Text == block) << bottom->Text.size() << " characters";
}

constexpr int TextBudget = int(XmlAnswerMaxTextCharacters);

INSTANTIATE_TEST_SUITE_P(Table, XmlAnswerTextBudget,
                         ::testing::Values(TextAnswer {"JustWithinTheBudget", 2, 2, TextBudget / 2 - 1, false, true},
                                           TextAnswer {"OnePastTheBudget", 2, 3, TextBudget / 2 - 1, false, false},
                                           TextAnswer {"ABlockUnderTheDeepestNesting", XmlAnswerMaxDepth, 1,
                                                       TextBudget / 4, false, false},
                                           TextAnswer {"ABlockUnderTheDeepestNestingByWrittenNames", XmlAnswerMaxDepth,
                                                       1, TextBudget / 4, true, false}),
                         [](const ::testing::TestParamInfo<TextAnswer>& info) { return std::string(info.param.name); });

}  // namespace
