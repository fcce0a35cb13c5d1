/*
 * Turns a Qt key into a Windows virtual-key code, then that code into a sales-screen command
 * through two tables. Lookup walks a table in order and the first row whose From..To holds the
 * code wins; a code no row holds gives an empty command with action None. MainKeyCommand depends
 * on the key handled before, which the caller keeps by KeepsAsLastKey. PageUp, PageDown, F4 and
 * NumLock get codes here but have no row in either table.
 */
#include "sales/model/keypad/KeyMap.h"

#include <Qt>

#include <array>

namespace {

struct TKeyRow {
    int From;
    int To;
    TKeyAction Action;
    int Value;  // for a range: the value of its first key
    const char* Target;
    const char* Text;
};

// In a range row the value is Value plus the key's offset from From. The letter row starts at
// VirtualKey::A, so C (67) yields 67. Both digit rows start at 0, so Numpad5 (101) and Digit5 (53)
// both yield Keypad value 5.
const std::array<TKeyRow, 14> MainKeys = {{
    {VirtualKey::Star, VirtualKey::Star, TKeyAction::AppendBarkod, 0, nullptr, "*"},
    {VirtualKey::Quote, VirtualKey::Quote, TKeyAction::AppendBarkod, 0, nullptr, "\""},
    {VirtualKey::Period, VirtualKey::Period, TKeyAction::AppendBarkod, 0, nullptr, "."},
    {VirtualKey::A, VirtualKey::Z, TKeyAction::Letter, VirtualKey::A, nullptr, nullptr},
    {VirtualKey::Numpad0, VirtualKey::Numpad9, TKeyAction::Keypad, 0, nullptr, nullptr},
    {VirtualKey::Digit0, VirtualKey::Digit9, TKeyAction::Keypad, 0, nullptr, nullptr},
    {VirtualKey::Back, VirtualKey::Back, TKeyAction::Keypad, 11, nullptr, nullptr},
    {VirtualKey::Multiply, VirtualKey::Multiply, TKeyAction::Keypad, 12, nullptr, nullptr},
    {VirtualKey::Decimal, VirtualKey::Decimal, TKeyAction::Keypad, 10, nullptr, nullptr},
    {VirtualKey::Return, VirtualKey::Return, TKeyAction::Press, 0, "btnEnter", nullptr},
    {VirtualKey::Up, VirtualKey::Up, TKeyAction::Press, 0, "btnUp", nullptr},
    {VirtualKey::Escape, VirtualKey::Escape, TKeyAction::Press, 0, "btnIptal", nullptr},
    {VirtualKey::Comma, VirtualKey::Comma, TKeyAction::Press, 0, "btnNokta", nullptr},
    {VirtualKey::Down, VirtualKey::Down, TKeyAction::PressDown, 0, "btnDown", nullptr},
}};

const std::array<TKeyRow, 4> BelgeTipiKeys = {{
    {VirtualKey::Return, VirtualKey::Return, TKeyAction::Press, 0, "btnBelgeTipiEnter", nullptr},
    {VirtualKey::Up, VirtualKey::Up, TKeyAction::SelectPrevious, 0, nullptr, nullptr},
    {VirtualKey::Down, VirtualKey::Down, TKeyAction::SelectNext, 0, nullptr, nullptr},
    {VirtualKey::Escape, VirtualKey::Escape, TKeyAction::Press, 0, "btnBelgeTipiIptal", nullptr},
}};

template <size_t N> TKeyCommand Lookup(const std::array<TKeyRow, N>& Table, int Vk)
{
    for (const TKeyRow& row : Table) {
        if (Vk < row.From || Vk > row.To)
            continue;
        const bool range = row.From != row.To;
        return {row.Action, range ? row.Value + (Vk - row.From) : row.Value, row.Target,
                row.Text ? QString::fromUtf8(row.Text) : QString()};
    }
    return {};
}

}  // namespace

int VirtualKeyOf(int QtKey, bool Keypad)
{
    // Qt::Key_5 becomes 101 from the numeric pad and 53 from the main row; DigitOfKey reads 5 from
    // either.
    if (QtKey >= Qt::Key_0 && QtKey <= Qt::Key_9)
        return (Keypad ? VirtualKey::Numpad0 : VirtualKey::Digit0) + (QtKey - Qt::Key_0);
    if (QtKey >= Qt::Key_A && QtKey <= Qt::Key_Z)
        return VirtualKey::A + (QtKey - Qt::Key_A);
    switch (QtKey) {
    case Qt::Key_Backspace: return VirtualKey::Back;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VirtualKey::Return;
    case Qt::Key_Escape: return VirtualKey::Escape;
    case Qt::Key_PageUp: return VirtualKey::Prior;
    case Qt::Key_PageDown: return VirtualKey::Next;
    case Qt::Key_Up: return VirtualKey::Up;
    case Qt::Key_Down: return VirtualKey::Down;
    case Qt::Key_F4: return VirtualKey::F4;
    case Qt::Key_NumLock: return VirtualKey::NumLock;
    // On the pad, both period and comma become Decimal, which is a keypad value. On the main row,
    // the comma becomes Comma, which presses btnNokta, and the period goes into the buffer.
    case Qt::Key_Asterisk: return Keypad ? VirtualKey::Multiply : VirtualKey::Star;
    case Qt::Key_Period: return Keypad ? VirtualKey::Decimal : VirtualKey::Period;
    case Qt::Key_Comma: return Keypad ? VirtualKey::Decimal : VirtualKey::Comma;
    case Qt::Key_QuoteDbl: return VirtualKey::Quote;
    default: return 0;
    }
}

int DigitOfKey(int Vk)
{
    if (Vk >= VirtualKey::Digit0 && Vk <= VirtualKey::Digit9)
        return Vk - VirtualKey::Digit0;
    if (Vk >= VirtualKey::Numpad0 && Vk <= VirtualKey::Numpad9)
        return Vk - VirtualKey::Numpad0;
    return -1;
}

bool IsDigitKey(int Vk) { return DigitOfKey(Vk) >= 0; }

TKeyCommand MainKeyCommand(int Vk, int LastKey)
{
    TKeyCommand command = Lookup(MainKeys, Vk);
    // A Down right after a digit, or as the very first key, is dropped. Because KeepsAsLastKey
    // keeps Down from becoming LastKey, a whole run of Downs after "12345" is dropped until
    // another key comes.
    if (command.Action == TKeyAction::PressDown && (LastKey == 0 || IsDigitKey(LastKey)))
        return {};
    return command;
}

TKeyCommand BelgeTipiKeyCommand(int Vk) { return Lookup(BelgeTipiKeys, Vk); }

bool KeepsAsLastKey(int Vk) { return Vk != VirtualKey::Down && Vk != VirtualKey::F4; }
