/*
 * Reads the numbered codes sent as PageUp, decimal digits and PageDown, and maps a finished number
 * to a command. TPosKeyboard::Key is fed every key with the time in milliseconds. Between calls it
 * keeps whether a sequence is open, the digits so far and the time of the last key, and it reports
 * the number when PageDown closes a sequence. PosKeyCommand and PosBelgeTipiCommand look that
 * number up in the main table or the document-type table, where the first row holding it decides.
 */
#include "sales/model/keypad/PosKeyboard.h"

#include "sales/model/keypad/KeyMap.h"

#include <array>

namespace {

struct TPosRow {
    int From;
    int To;
    TPosAction Action;
    int Value;  // for a range: the value of its first code
    const char* Button;
};

constexpr int ShortCutCodeBase = 146;  // code - 146 is the button number

const std::array<TPosRow, 40> PosCodes = {{
    {141, 146, TPosAction::Page, 0, nullptr},
    {147, 173, TPosAction::ShortCut, 147 - ShortCutCodeBase, nullptr},
    {174, 174, TPosAction::ShortCut, 29, nullptr},
    {175, 175, TPosAction::ShortCut, 30, nullptr},
    {176, 176, TPosAction::ShortCut, 28, nullptr},
    {177, 181, TPosAction::ShortCut, 177 - ShortCutCodeBase, nullptr},
    {183, 183, TPosAction::Press, 0, "btnRaporMenu"},
    {184, 184, TPosAction::MenuKey, 0, "btnMenu"},
    {186, 186, TPosAction::Press, 0, "btnTekrar"},
    {187, 187, TPosAction::Press, 0, "btnFiyat"},
    {188, 188, TPosAction::Press, 0, "btnTutar"},
    {189, 189, TPosAction::Press, 0, "btnIptal"},
    {195, 195, TPosAction::Press, 0, "btnBack"},
    {196, 196, TPosAction::Press, 0, "btnBelge"},
    {197, 197, TPosAction::Press, 0, "btnIndTutar"},
    {198, 198, TPosAction::Press, 0, "btnIndYuzde"},
    {199, 199, TPosAction::Press, 0, "btnDown"},
    {200, 200, TPosAction::Press, 0, "btnEnter"},
    {201, 201, TPosAction::Press, 0, "btnX"},
    {202, 202, TPosAction::PressTwice, 0, "btn0"},
    {203, 203, TPosAction::Press, 0, "btnNokta"},
    {204, 204, TPosAction::Press, 0, "btn0"},
    {205, 205, TPosAction::Press, 0, "btn1"},
    {206, 206, TPosAction::Press, 0, "btn2"},
    {207, 207, TPosAction::Press, 0, "btn3"},
    {209, 209, TPosAction::Press, 0, "btn5"},
    {210, 210, TPosAction::Press, 0, "btn6"},
    {211, 211, TPosAction::Press, 0, "btn7"},
    {212, 212, TPosAction::Press, 0, "btn8"},
    {213, 213, TPosAction::Press, 0, "btn9"},
    {286, 286, TPosAction::Press, 0, "btn4"},
    {215, 215, TPosAction::Press, 0, "btnKrediMenu"},
    {217, 217, TPosAction::Press, 0, "btnKredi2"},
    {218, 218, TPosAction::Press, 0, "btnKredi1"},
    {219, 219, TPosAction::Press, 0, "btnAraToplam"},
    {220, 220, TPosAction::Press, 0, "btnNakit"},
    {225, 225, TPosAction::Press, 0, "btnUp"},
    {237, 237, TPosAction::Press, 0, "btnArttirimTutar"},
    {245, 245, TPosAction::Press, 0, "btnArttirimYuzde"},
    {248, 248, TPosAction::PressAlways, 0, "btnCekmeceAc"},
}};

const std::array<TPosRow, 4> BelgeTipiCodes = {{
    {200, 200, TPosAction::Press, 0, "btnBelgeTipiEnter"},
    {189, 189, TPosAction::Press, 0, "btnBelgeTipiIptal"},
    {225, 225, TPosAction::SelectPrevious, 0, nullptr},
    {199, 199, TPosAction::SelectNext, 0, nullptr},
}};

template <size_t N> void Lookup(const std::array<TPosRow, N>& Table, int Code, TPosCommand& Command)
{
    for (const TPosRow& row : Table) {
        if (Code >= row.From && Code <= row.To) {
            // Single-code rows have From equal to To, so the offset adds 0. A code no row holds
            // leaves Command as it was default-constructed.
            Command = {row.Action, row.Value + (Code - row.From), row.Button};
            return;
        }
    }
}

}  // namespace

TPosKeyboard::TResult TPosKeyboard::Key(int Vk, qint64 NowMs)
{
    // A pause longer than SequenceTimeoutMs closes the open sequence first, so the late key is
    // handled as if no sequence were open; a digit then comes back with a false first flag.
    if (m_open && NowMs - m_lastKeyMs > SequenceTimeoutMs)
        Drop();
    m_lastKeyMs = NowMs;
    if (Vk == VirtualKey::Prior) {
        m_open = true;
        m_digits.clear();
        return {true, false, 0};
    }
    // With no sequence open, only a stray PageDown gets a true first flag.
    if (!m_open)
        return {Vk == VirtualKey::Next, false, 0};
    if (Vk == VirtualKey::Next) {
        // A PageDown with no digits yields code 0; either way the sequence closes before
        // returning.
        const int code = m_digits.isEmpty() ? 0 : m_digits.toInt();
        Drop();
        return {true, true, code};
    }
    if (const int digit = DigitOfKey(Vk); digit >= 0) {
        m_digits += QChar(u'0' + digit);
        // Past MaxDigits the whole sequence is dropped. Digits after that get a false first flag
        // until the next PageUp, and the closing PageDown yields no code.
        if (m_digits.size() > MaxDigits)
            Drop();
    }
    return {true, false, 0};
}

void TPosKeyboard::Drop()
{
    m_open = false;
    m_digits.clear();
}

TPosCommand PosKeyCommand(int Code)
{
    TPosCommand command;
    Lookup(PosCodes, Code, command);
    return command;
}

TPosCommand PosBelgeTipiCommand(int Code)
{
    TPosCommand command;
    Lookup(BelgeTipiCodes, Code, command);
    return command;
}
