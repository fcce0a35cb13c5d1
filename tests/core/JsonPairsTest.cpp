/*
 * Tests the JSON member helpers: FindJsonPair looks members up by exact, case-sensitive name.
 * JsonPairText, JsonPairInt and JsonPairBool turn one value into text without quotes, an integer
 * or an optional flag.
 */
#include "core/net/JsonPairs.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

QJsonValue Member(const char* ObjectText, const char* Name)
{
    // A member the object lacks comes back as an undefined QJsonValue, which the last table case
    // uses.
    return QJsonDocument::fromJson(ObjectText).object().value(QString::fromUtf8(Name));
}

}  // namespace

TEST(JsonPairs, MembersAreFoundByTheirExactName)
{
    const QJsonObject object = QJsonDocument::fromJson(R"({"HasError":false,"hasError":true})").object();
    EXPECT_EQ(FindJsonPair(object, "HasError"), QJsonValue(false));
    EXPECT_EQ(FindJsonPair(object, "hasError"), QJsonValue(true));
    // No member matches a name that differs only in case.
    EXPECT_FALSE(FindJsonPair(object, "HASERROR"));
}

TEST(JsonPairs, ValuesReadAsTheirTextWithoutQuotes)
{
    // Worked cases: 12.5 reads as text "12.5" but as number 0. The string "True" and 0 give flags
    // true and false. null, other text, an object and a missing member give no flag. Quote
    // characters are dropped from the text, so "a\"b" reads "ab".
    const struct {
        const char* object;
        const char* text;
        int number;
        std::optional<bool> flag;
    } cases[] = {
        {R"({"v":"12"})", "12", 12, true},
        {R"({"v":12})", "12", 12, true},
        {R"({"v":12.5})", "12.5", 0, true},
        {R"({"v":"True"})", "True", 0, true},
        {R"({"v":false})", "false", 0, false},
        {R"({"v":0})", "0", 0, false},
        {R"({"v":null})", "null", 0, std::nullopt},
        {R"({"v":"a\"b"})", "ab", 0, std::nullopt},
        {R"({"v":{"x":"y"}})", "{x:y}", 0, std::nullopt},
        {R"({})", "", 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.object);
        const QJsonValue value = Member(c.object, "v");
        EXPECT_EQ(JsonPairText(value), QString::fromUtf8(c.text));
        EXPECT_EQ(JsonPairInt(value), c.number);
        EXPECT_EQ(JsonPairBool(value), c.flag);
    }
}
