// The keyboards of the sales screen without a form: the PC keyboard's key map and the POS
// keyboard's sequences and code table.
#include "sales/model/keypad/PosKeyboard.h"
#include "fixtures/CaseNames.h"
#include "sales/model/keypad/KeyMap.h"

#include <Qt>

#include <gtest/gtest.h>

#include <vector>

namespace {

// One row of the PC key map's table: the virtual key code, the key kept before it, and the command
// expected back. An empty target stands for a command with no button, whether its Target is null
// or empty.
struct MainKeyCase {
    int vk;
    int lastKey;
    TKeyAction action;
    int value;
    const char* target;
    const char* text;
};

// Lets gtest name a failing row by its two key codes rather than dumping the struct's bytes.
void PrintTo(const MainKeyCase& c, std::ostream* os) { *os << "key " << c.vk << " after " << c.lastKey; }

class MainKeys : public ::testing::TestWithParam<MainKeyCase> { };

TEST_P(MainKeys, TurnKeysIntoKeypadValuesAndPresses)
{
    const MainKeyCase& c = GetParam();
    const TKeyCommand command = MainKeyCommand(c.vk, c.lastKey);
    EXPECT_EQ(command.Action, c.action);
    EXPECT_EQ(command.Value, c.value);
    // A null Target is compared as "" so the table can write "" for every command that presses
    // nothing.
    EXPECT_STREQ(command.Target ? command.Target : "", c.target);
    EXPECT_EQ(command.Text, QString::fromUtf8(c.text));
}

// Top-row and numeric-pad digits map to the same keypad value: 48 and 96 give 0, 57 and 105 give
// 9. Letters keep their code as the value. The Down rows rely on the map below, where 53 is the
// top-row 5 and 101 the pad's 5. A Down after either of those, or with no key before it, gives
// None. Only after Up (38) does it become PressDown.
INSTANTIATE_TEST_SUITE_P(
    Table, MainKeys,
    ::testing::Values(
        MainKeyCase {223, 0, TKeyAction::AppendBarkod, 0, "", "*"},
        MainKeyCase {192, 0, TKeyAction::AppendBarkod, 0, "", "\""},
        MainKeyCase {190, 0, TKeyAction::AppendBarkod, 0, "", "."}, MainKeyCase {65, 0, TKeyAction::Letter, 65, "", ""},
        MainKeyCase {90, 0, TKeyAction::Letter, 90, "", ""}, MainKeyCase {48, 0, TKeyAction::Keypad, 0, "", ""},
        MainKeyCase {57, 0, TKeyAction::Keypad, 9, "", ""}, MainKeyCase {96, 0, TKeyAction::Keypad, 0, "", ""},
        MainKeyCase {105, 0, TKeyAction::Keypad, 9, "", ""}, MainKeyCase {8, 0, TKeyAction::Keypad, 11, "", ""},
        MainKeyCase {106, 0, TKeyAction::Keypad, 12, "", ""}, MainKeyCase {110, 0, TKeyAction::Keypad, 10, "", ""},
        MainKeyCase {13, 0, TKeyAction::Press, 0, "btnEnter", ""},
        MainKeyCase {38, 0, TKeyAction::Press, 0, "btnUp", ""},
        MainKeyCase {27, 0, TKeyAction::Press, 0, "btnIptal", ""},
        MainKeyCase {220, 0, TKeyAction::Press, 0, "btnNokta", ""},
        // A scanner's Down right after its number, or the very first key, is ignored.
        MainKeyCase {40, 0, TKeyAction::None, 0, "", ""}, MainKeyCase {40, 53, TKeyAction::None, 0, "", ""},
        MainKeyCase {40, 101, TKeyAction::None, 0, "", ""},
        MainKeyCase {40, 38, TKeyAction::PressDown, 0, "btnDown", ""},
        MainKeyCase {115, 0, TKeyAction::None, 0, "", ""}));

// These are the two codes the table treats specially, Down (40) and F4 (115). Ordinary keys such
// as Up and the digit 1 are kept.
TEST(KeyMap, DownAndF4AreNotKeptAsTheLastKey)
{
    EXPECT_FALSE(KeepsAsLastKey(40));
    EXPECT_FALSE(KeepsAsLastKey(115));
    EXPECT_TRUE(KeepsAsLastKey(38));
    EXPECT_TRUE(KeepsAsLastKey(49));
}

// The panel maps Enter and Esc to its own buttons, not to btnEnter and btnIptal as the main map
// does. Up and Down move the selection, and any other key, such as A, does nothing.
TEST(KeyMap, TheDocumentTypePanelHasItsOwnKeys)
{
    EXPECT_STREQ(BelgeTipiKeyCommand(13).Target, "btnBelgeTipiEnter");
    EXPECT_STREQ(BelgeTipiKeyCommand(27).Target, "btnBelgeTipiIptal");
    EXPECT_EQ(BelgeTipiKeyCommand(38).Action, TKeyAction::SelectPrevious);
    EXPECT_EQ(BelgeTipiKeyCommand(40).Action, TKeyAction::SelectNext);
    EXPECT_EQ(BelgeTipiKeyCommand(65).Action, TKeyAction::None);
}

// The second argument says whether the key came from the numeric pad. It splits 5 into 53 and 101,
// the asterisk into 223 and 106, and the period into 190 and 110. Enter gives 13 either way. A key
// outside the map, such as F5, gives 0.
TEST(KeyMap, QtKeysBecomeTheTillsKeyCodes)
{
    EXPECT_EQ(VirtualKeyOf(Qt::Key_5, false), 53);
    EXPECT_EQ(VirtualKeyOf(Qt::Key_5, true), 101);
    EXPECT_EQ(VirtualKeyOf(Qt::Key_Q, false), 81);
    EXPECT_EQ(VirtualKeyOf(Qt::Key_PageUp, false), 33);
    EXPECT_EQ(VirtualKeyOf(Qt::Key_PageDown, false), 34);
    EXPECT_EQ(VirtualKeyOf(Qt::Key_Enter, true), 13);
    EXPECT_EQ(VirtualKeyOf(Qt::Key_Asterisk, true), 106);
    EXPECT_EQ(VirtualKeyOf(Qt::Key_Asterisk, false), 223);
    EXPECT_EQ(VirtualKeyOf(Qt::Key_Period, true), 110);
    EXPECT_EQ(VirtualKeyOf(Qt::Key_Period, false), 190);
    EXPECT_EQ(VirtualKeyOf(Qt::Key_F5, false), 0);
}

// One key of a sequence at a time in milliseconds.
struct Press {
    // The virtual key code, as in the map above.
    int vk;
    // When the key came, in milliseconds. Only the gaps between keys matter to the sequence
    // timeout.
    qint64 at;
};

using CaseNames::PrintTo;  // prints a case by its name

// consumed runs parallel to keys, one flag per key. ended and code are checked against the result
// of the last key only.
struct SequenceCase {
    const char* name;
    std::vector<Press> keys;
    std::vector<bool> consumed;  // per key
    bool ended;  // the last key ends a sequence
    int code;
};

class PosSequences : public ::testing::TestWithParam<SequenceCase> { };

// A fresh keyboard per case is fed the keys in order with their times. Earlier results are checked
// only for Consumed.
TEST_P(PosSequences, CollectTheCodeBetweenPageUpAndPageDown)
{
    const SequenceCase& c = GetParam();
    TPosKeyboard keyboard;
    TPosKeyboard::TResult result;
    for (size_t i = 0; i < c.keys.size(); ++i) {
        result = keyboard.Key(c.keys[i].vk, c.keys[i].at);
        EXPECT_EQ(result.Consumed, c.consumed[i]) << "key " << i;
    }
    EXPECT_EQ(result.Ended, c.ended);
    EXPECT_EQ(result.Code, c.code);
    // Once a sequence has ended, the keyboard must no longer be open.
    EXPECT_FALSE(keyboard.IsOpen() && c.ended);
}

// Worked cases: PageUp, 1, 4, 7, PageDown gives 147. Pad digits 98, 96, 98 read as 2, 0, 2 and
// give 202. In "OtherKeysInsideAreSwallowed" the A and code 144 are consumed but add nothing, so
// 2, 0, 0 gives 200. In "ANewPageUpStartsAfresh" the 1 before the second PageUp is dropped. The
// timeout row puts more than SequenceTimeoutMs between the second and third keys.
INSTANTIATE_TEST_SUITE_P(
    Table, PosSequences,
    ::testing::Values(
        SequenceCase {
            "ShortCutOne", {{33, 0}, {49, 1}, {52, 2}, {55, 3}, {34, 4}}, {true, true, true, true, true}, true, 147},
        SequenceCase {"NumericPadDigits",
                      {{33, 0}, {98, 1}, {96, 2}, {98, 3}, {34, 4}},
                      {true, true, true, true, true},
                      true,
                      202},
        SequenceCase {"EmptySequence", {{33, 0}, {34, 1}}, {true, true}, true, 0},
        SequenceCase {"OtherKeysInsideAreSwallowed",
                      {{33, 0}, {50, 1}, {65, 2}, {144, 3}, {48, 4}, {48, 5}, {34, 6}},
                      {true, true, true, true, true, true, true},
                      true,
                      200},
        SequenceCase {"KeysOutsideAreNotTheKeyboards", {{49, 0}, {65, 1}}, {false, false}, false, 0},
        SequenceCase {"AStrayPageDownIsSwallowed", {{34, 0}}, {true}, false, 0},
        // Without its PageDown a sequence ends at a fourth digit: nothing is pressed and the
        // keys after it are the PC keyboard's again.
        SequenceCase {"FourthDigitDropsTheSequence",
                      {{33, 0}, {49, 1}, {52, 2}, {55, 3}, {56, 4}, {57, 5}},
                      {true, true, true, true, true, false},
                      false,
                      0},
        SequenceCase {"ALatePageDownEndsNothing",
                      {{33, 0}, {49, 1}, {52, 2}, {55, 3}, {56, 4}, {34, 5}},
                      {true, true, true, true, true, true},
                      false,
                      0},
        // ... or after a short time.
        SequenceCase {"ASequenceTimesOut",
                      {{33, 0}, {49, 10}, {52, 20 + TPosKeyboard::SequenceTimeoutMs + 1}},
                      {true, true, false},
                      false,
                      0},
        SequenceCase {"ANewPageUpStartsAfresh",
                      {{33, 0}, {49, 1}, {33, 2}, {50, 3}, {48, 4}, {50, 5}, {34, 6}},
                      {true, true, true, true, true, true, true},
                      true,
                      202}),
    [](const auto& info) { return std::string(info.param.name); });

// Expected command for one POS key code. An empty button stands for none.
struct CodeCase {
    int code;
    TPosAction action;
    int value;
    const char* button;
};

// Names a failing row by its code.
void PrintTo(const CodeCase& c, std::ostream* os) { *os << "code " << c.code; }

class PosCodes : public ::testing::TestWithParam<CodeCase> { };

// A null Button is compared as "".
TEST_P(PosCodes, PressWhatTheTableSays)
{
    const CodeCase& c = GetParam();
    const TPosCommand command = PosKeyCommand(c.code);
    EXPECT_EQ(command.Action, c.action) << c.code;
    EXPECT_EQ(command.Value, c.value) << c.code;
    EXPECT_STREQ(command.Button ? command.Button : "", c.button) << c.code;
}

// Codes 141 to 146 select pages 0 to 5, and 147 is shortcut 1. Past 173 the numbers are not in
// code order: 174 gives 29, 175 gives 30, 176 gives 28. Both 202 and 204 go to btn0, but 202
// presses it twice. 208 and 182 are gaps that do nothing, and 286 lies outside the run and still
// presses btn4.
INSTANTIATE_TEST_SUITE_P(
    Table, PosCodes,
    ::testing::Values(
        CodeCase {141, TPosAction::Page, 0, ""}, CodeCase {146, TPosAction::Page, 5, ""},
        CodeCase {147, TPosAction::ShortCut, 1, ""}, CodeCase {173, TPosAction::ShortCut, 27, ""},
        CodeCase {174, TPosAction::ShortCut, 29, ""}, CodeCase {175, TPosAction::ShortCut, 30, ""},
        CodeCase {176, TPosAction::ShortCut, 28, ""}, CodeCase {177, TPosAction::ShortCut, 31, ""},
        CodeCase {181, TPosAction::ShortCut, 35, ""}, CodeCase {182, TPosAction::None, 0, ""},
        CodeCase {183, TPosAction::Press, 0, "btnRaporMenu"}, CodeCase {184, TPosAction::MenuKey, 0, "btnMenu"},
        CodeCase {189, TPosAction::Press, 0, "btnIptal"}, CodeCase {200, TPosAction::Press, 0, "btnEnter"},
        CodeCase {202, TPosAction::PressTwice, 0, "btn0"}, CodeCase {204, TPosAction::Press, 0, "btn0"},
        CodeCase {207, TPosAction::Press, 0, "btn3"}, CodeCase {208, TPosAction::None, 0, ""},
        CodeCase {209, TPosAction::Press, 0, "btn5"}, CodeCase {213, TPosAction::Press, 0, "btn9"},
        CodeCase {286, TPosAction::Press, 0, "btn4"}, CodeCase {219, TPosAction::Press, 0, "btnAraToplam"},
        CodeCase {220, TPosAction::Press, 0, "btnNakit"}, CodeCase {245, TPosAction::Press, 0, "btnArttirimYuzde"},
        CodeCase {248, TPosAction::PressAlways, 0, "btnCekmeceAc"}, CodeCase {0, TPosAction::None, 0, ""}));

// The panel reuses 200 and 189, Enter and Cancel in the main table, for its own buttons. 225 and
// 199 move the selection. A shortcut code such as 147 does nothing here.
TEST(PosCodes, TheDocumentTypePanelTakesOnlyItsFourCodes)
{
    EXPECT_STREQ(PosBelgeTipiCommand(200).Button, "btnBelgeTipiEnter");
    EXPECT_STREQ(PosBelgeTipiCommand(189).Button, "btnBelgeTipiIptal");
    EXPECT_EQ(PosBelgeTipiCommand(225).Action, TPosAction::SelectPrevious);
    EXPECT_EQ(PosBelgeTipiCommand(199).Action, TPosAction::SelectNext);
    EXPECT_EQ(PosBelgeTipiCommand(147).Action, TPosAction::None);
}

}  // namespace
