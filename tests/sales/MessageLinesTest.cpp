// The two 20-character message lines and their one earlier pair, without the form.
#include "sales/model/MessageLines.h"

#include <gtest/gtest.h>

namespace {

struct FitCase {
    const char* name;
    QString text;
    QString shown;
};
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

const FitCase fitCases[] = {
    {"Long", QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"), QStringLiteral("ABCDEFGHIJKLMNOPQRST")},
    {"Short", QStringLiteral("KASA1"), QStringLiteral("KASA1") + QString(15, ' ')},
    {"Empty", QString(), QString(20, ' ')},
    {"Exact", QStringLiteral(" FİŞ  TAMAMLANMADAN "), QStringLiteral(" FİŞ  TAMAMLANMADAN ")},
    {"TurkishLettersCountOnce", QStringLiteral("ÇĞİÖŞÜçğıöşü"), QStringLiteral("ÇĞİÖŞÜçğıöşü") + QString(8, ' ')},
    {"NewlineIsNotWrapped", QStringLiteral("AB\nCD"), QStringLiteral("AB\nCD") + QString(15, ' ')},
};

class MessageLinesFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(MessageLinesFit, EveryLineIsExactlyTwentyCharacters)
{
    const FitCase& c = GetParam();
    TMessageLines lines;
    lines.Show(c.text, c.text);
    EXPECT_EQ(lines.Line1(), c.shown);
    EXPECT_EQ(lines.Line2(), c.shown);
    EXPECT_EQ(lines.Line1().size(), 20);
}

INSTANTIATE_TEST_SUITE_P(MessageLines, MessageLinesFit, ::testing::ValuesIn(fitCases),
                         [](const auto& info) { return std::string(info.param.name); });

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

TEST(MessageLines, ShowLastRestoresTheLinesExactlyBlanksIncluded)
{
    TMessageLines lines;
    lines.Show("*** SATIŞ İŞLEMİ ***", "");
    lines.Show(" FİŞ  TAMAMLANMADAN ", "  ÇIKIŞ  YAPILAMAZ  ");

    lines.ShowLast();

    EXPECT_EQ(lines.Line1(), "*** SATIŞ İŞLEMİ ***");
    EXPECT_EQ(lines.Line2(), QString(20, ' '));
}

TEST(MessageLines, ShowLastBeforeAnyMessageShowsBlankLines)
{
    TMessageLines lines;
    lines.ShowLast();
    EXPECT_EQ(lines.Line1(), QString(20, ' '));
    EXPECT_EQ(lines.Line2(), QString(20, ' '));
}

}  // namespace
