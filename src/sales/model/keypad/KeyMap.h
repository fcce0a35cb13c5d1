#pragma once
// What a key of the PC keyboard does on the sales screen, by its Windows virtual-key code (the
// codes the till's keyboards and scanners are programmed for): digits and editing keys go to
// the keypad, letters and a few signs into the entry buffer, ENTER, the arrows and Escape press
// the matching keys. Qt's key events are turned into those codes first.

#include <QString>

namespace VirtualKey {
constexpr int Back = 8;
constexpr int Return = 13;
constexpr int Escape = 27;
constexpr int Prior = 33;  // PageUp
constexpr int Next = 34;  // PageDown
constexpr int Up = 38;
constexpr int Down = 40;
constexpr int Digit0 = 48;
constexpr int Digit9 = 57;
constexpr int A = 65;
constexpr int Z = 90;
constexpr int Numpad0 = 96;
constexpr int Numpad9 = 105;
constexpr int Multiply = 106;
constexpr int Decimal = 110;
constexpr int F4 = 115;
constexpr int NumLock = 144;
constexpr int Period = 190;
constexpr int Quote = 192;
constexpr int Comma = 220;
constexpr int Star = 223;
}  // namespace VirtualKey

// The virtual-key code of a Qt key (QtKey a Qt::Key, Keypad whether it came from the numeric
// pad); 0 for keys the sales screen does not know.
int VirtualKeyOf(int QtKey, bool Keypad);

bool IsDigitKey(int Vk);
// The digit of a main-row or numeric-pad digit key; -1 for other keys.
int DigitOfKey(int Vk);

enum class TKeyAction {
    None,
    AppendBarkod,  // Text goes into the entry buffer; the key is not consumed
    Letter,  // the letter Value goes into the buffer, then the keypad redraws
    Keypad,  // KeypadValue(Value)
    Press,  // the key Target, when enabled
    PressDown,  // the Down key, unless it follows a digit (a scanner's Down after its number)
    SelectPrevious,  // the document-type list
    SelectNext,
};

struct TKeyCommand {
    TKeyAction Action = TKeyAction::None;
    int Value = 0;
    const char* Target = nullptr;
    QString Text;
};

// The sales screen's keys while its main panel takes input. LastKey is the key handled before
// this one (0 at first).
TKeyCommand MainKeyCommand(int Vk, int LastKey);
// The keys while the document-type panel is shown.
TKeyCommand BelgeTipiKeyCommand(int Vk);
// Whether the key, once handled, becomes the LastKey of the next one (Down never does, F4 is
// left to the window).
bool KeepsAsLastKey(int Vk);
