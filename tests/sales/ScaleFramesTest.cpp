/*
 * Tests how scale frames are parsed, without any port. TScaleFrameReader collects characters fed
 * one at a time and returns a frame when it sees that frame's end. DecodeScaleFrame then turns the
 * frame into a weight, or no weight, plus a tare request, using the model's rule. The
 * parameterized suite runs each FrameCase through both, in that order. The reader tests cover line
 * feeds, an overlong line and the STX end of model 14. The last test checks model names and each
 * model's request.
 */
#include "sales/model/scale/ScaleFrames.h"
#include "fixtures/CaseNames.h"

#include <gtest/gtest.h>

namespace {

using CaseNames::PrintTo;  // prints a case by its name

// One scale frame with the model that reads it and the weight it should give, named so the suite's
// test names come from name.
struct FrameCase {
    const char* name;
    int model;
    const char* bytes;  // as the scale sends them, terminator included
    const char* weight;  // nullptr: the frame gives no weight
    // Only the Caser Jr negative case sets this; every other case expects no tare.
    bool sendTare = false;
};

class ScaleFrameTest : public ::testing::TestWithParam<FrameCase> { };

// Fed one character at a time, as the serial line delivers them.
TEST_P(ScaleFrameTest, ReadsTheWeightByTheModelsRule)
{
    const FrameCase& c = GetParam();
    TScaleFrameReader reader(c.model);
    std::optional<QString> frame;
    // Feeding stops at the first frame returned, so bytes after a terminator are never fed.
    for (const char* p = c.bytes; *p && !frame; ++p)
        frame = reader.feed(*p);
    // A case whose bytes never end a frame fails here rather than decoding an empty value.
    ASSERT_TRUE(frame.has_value()) << "no frame end seen";
    const TScaleFrameResult result = DecodeScaleFrame(c.model, *frame);
    EXPECT_EQ(result.sendTare, c.sendTare);
    // A null weight means the decoder must return an empty optional, which differs from a weight
    // of 0: the not-a-number cases of models 3, 4, 7 and 12 read 0.
    if (c.weight) {
        ASSERT_TRUE(result.weight.has_value());
        EXPECT_EQ(*result.weight, Currency::fromString(c.weight));
    } else {
        EXPECT_FALSE(result.weight.has_value());
    }
}

// Each case's name becomes its test name, so names must be unique and may hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Models, ScaleFrameTest,
    ::testing::Values(
        FrameCase {"Digi", 0, "01.250\r", "1.25"}, FrameCase {"DigiWrongStart", 0, "11.250\r", nullptr},
        FrameCase {"TemSt", 1, "ST,GS,+ 001.234kg\r", "1.234"}, FrameCase {"TemPlus", 1, "+001.500 kg\r", "1.5"},
        FrameCase {"TemOther", 1, "US,GS,  001.234\r", nullptr},
        FrameCase {"TemStBelowZero", 1, "ST,GS,- 001.234kg\r", "-1.234"},
        FrameCase {"CaserJrWeight", 2, "S 02.345kg\r", "2.345"},
        FrameCase {"CaserJrNegativeAsksTare", 2, "ST,GS,S-00.100kg\r", nullptr, true},
        FrameCase {"CaserJrNoS", 2, "UT 02.345\r", nullptr}, FrameCase {"CasPd2", 3, "  0.755 \r", "0.755"},
        FrameCase {"CasPd2NotANumberIsZero", 3, "ERR\r", "0"}, FrameCase {"TemBt2", 4, "3.100\r", "3.1"},
        FrameCase {"TemBt2NotANumberIsZero", 4, "--.---\r", "0"},
        FrameCase {"CasEd15", 5, "ST,GS,01, 1.234 kg\r\n", "1.234"},
        FrameCase {"CasEd15ShortFrame", 5, "ST,GS\r", nullptr}, FrameCase {"TemBt2New", 6, "+  2.250 \r", "2.25"},
        FrameCase {"TemBt2NewOther", 6, "-  2.250\r", nullptr},
        FrameCase {"DensiPcW", 7, "W  NET 001.750 kg\r", "1.75"},
        FrameCase {"DensiPcWNotANumberIsZero", 7, "W  NET ---.--- kg\r", "0"},
        FrameCase {"IscaleEko", 8, "Net Ag.:  1.050 kg\r", "1.05"},
        FrameCase {"IscaleEkoOther", 8, "Dara : 0.05\r", nullptr},
        FrameCase {"TemTel030b", 9, "ST,GS,+  000.900kg\r", "0.9"},
        FrameCase {"TemTel030bBelowZero", 9, "ST,GS,-  000.900kg\r", "-0.9"},
        FrameCase {"CasPdi", 10, "ST,NT,+ 0001.250\r", "1.25"},
        FrameCase {"CasPdiBelowZero", 10, "ST,NT,- 0001.250\r", "-1.25"},
        FrameCase {"CasPdiOther", 10, "US,NT,01.250\r", nullptr},
        FrameCase {"Mettler", 11, "S S   1.234 KG\r", "1.234"},
        FrameCase {"MettlerLowerUnit", 11, "1.234 kg\r", nullptr}, FrameCase {"CasSwii", 12, " 0.125 kg \r", "0.125"},
        FrameCase {"CasSwiiCapitals", 12, "0.125KG\r", "0.125"},
        FrameCase {"CasSwiiNotANumberIsZero", 12, "OVER\r", "0"}, FrameCase {"DensiPc30", 13, "N  1.400kg\r", "1.4"},
        FrameCase {"DensiPc30Capitals", 13, "N  1.400KG\r", "1.4"},
        FrameCase {"DensiPc30NoUnit", 13, "N  1.400\r", nullptr},
        FrameCase {"AclassCommaAtStx", 14, "ST 1,250KG\x02", "1.25"}, FrameCase {"AclassAtCr", 14, "   0,3KG\r", "0.3"},
        FrameCase {"AclassNoUnit", 14, "1,250\r", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScaleFrameReader, DropsLineFeedsAndKeepsAFrameUntilCleared)
{
    TScaleFrameReader reader(3);
    for (const char c : QByteArrayView("\n1.5\n")) {
        // The line feeds are dropped and 1.5 is held until a carriage return ends it.
        EXPECT_FALSE(reader.feed(c).has_value());
    }
    EXPECT_EQ(reader.feed('\r'), QString("1.5"));
    EXPECT_EQ(reader.feed('0'), std::nullopt);
    // The returned frame stays in the buffer: 1.5 plus the fed 0 makes 1.50 until clear is called.
    EXPECT_EQ(reader.buffer(), QString("1.50")) << "an unanswered frame is kept";
    reader.clear();
    // After clear, a bare carriage return gives an empty frame, not none.
    EXPECT_EQ(reader.feed('\r'), QString());
}

// A scale on the wrong baud rate, or set to end its frames otherwise, sends no carriage return:
// what arrives is dropped past a frame's length, and so is the rest of that line, so that the
// first frame read afterwards is a whole one.
TEST(ScaleFrameReader, ALineWithoutItsEndIsDroppedUpToItsEnd)
{
    TScaleFrameReader reader(3);
    // 10000 alternating bytes with no carriage return stand for a line that never ends.
    for (int i = 0; i < 10000; ++i)
        ASSERT_FALSE(reader.feed(i % 2 ? '7' : '\xff').has_value());
    // At most 64 characters are kept, however long the line grows.
    EXPECT_LE(reader.buffer().size(), 64) << "the noise is not kept without bound";
    for (const char c : QByteArrayView(" 1.755 "))
        reader.feed(c);
    // The carriage return only ends the overlong line, so its tail gives no frame.
    EXPECT_FALSE(reader.feed('\r').has_value()) << "the overlong line's tail is no frame";
    reader.clear();  // as the client does after every frame
    std::optional<QString> frame;
    for (const char c : QByteArrayView(" 0.755 \r"))
        frame = reader.feed(c);
    EXPECT_EQ(frame, QString(" 0.755 "));
}

TEST(ScaleFrameReader, OnlyTheAclassEndsAFrameAtStx)
{
    TScaleFrameReader aclass(14);
    TScaleFrameReader digi(0);
    EXPECT_TRUE(aclass.feed('\x02').has_value());
    EXPECT_FALSE(digi.feed('\x02').has_value());
    // Model 0 keeps STX as an ordinary character.
    EXPECT_EQ(digi.buffer(), QString("\x02"));
}

TEST(ScaleModels, NamesAndRequestsFollowTheSettingsList)
{
    EXPECT_EQ(ScaleModelOfName("DIGIDS700"), 0);
    EXPECT_EQ(ScaleModelOfName("TEMBT2 (YENİ)"), 6);
    EXPECT_EQ(ScaleModelOfName("ACLASS PS1"), 14);
    // Names must match exactly, so a lower-case name gives -1.
    EXPECT_EQ(ScaleModelOfName("tembt2"), -1);
    // One request per model, in model order: models 3, 4 and 12 send $, 5 sends W\r\n, 11 sends
    // W\r and the rest send nothing.
    const QByteArray requests[ScaleModelCount]
        = {"", "", "", "$", "$", "W\r\n", "", "", "", "", "", "W\r", "$", "", ""};
    for (int model = 0; model < ScaleModelCount; ++model)
        EXPECT_EQ(ScaleRequest(model), requests[model]) << model;
}

}  // namespace
