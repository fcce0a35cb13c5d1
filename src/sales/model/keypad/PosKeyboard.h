#pragma once
// The programmable POS keyboard: each of its keys sends PageUp, the decimal digits of the key's
// code and PageDown. The sequence is collected here and its code turned into what it presses
// by a fixed table. Every key inside a sequence is swallowed. A sequence whose PageDown never
// comes (a lost key, a PageUp typed by hand) ends by itself after a short time or at a fourth
// digit, since no code has more than three: nothing is pressed and its digits are dropped.

#include <QString>
#include <QtGlobal>

class TPosKeyboard {
public:
    static constexpr qint64 SequenceTimeoutMs = 500;
    static constexpr int MaxDigits = 3;

    struct TResult {
        bool Consumed = false;  // the key belongs to the keyboard: nothing else handles it
        bool Ended = false;  // a complete sequence ended with this key (PageDown)
        int Code = 0;  // its code; 0 when it had no digits
    };

    // One key (Windows virtual-key code) arriving at NowMs (any monotonic clock).
    TResult Key(int Vk, qint64 NowMs);
    bool IsOpen() const { return m_open; }

private:
    void Drop();

    bool m_open = false;
    QString m_digits;
    qint64 m_lastKeyMs = 0;
};

enum class TPosAction {
    None,
    Page,  // shortcut page Value (from 0)
    ShortCut,  // shortcut button Value (from 1) of the shown page
    Press,  // Button, when it is enabled
    PressTwice,  // Button twice ("00")
    PressAlways,  // Button, even when disabled (the drawer)
    MenuKey,  // the function menu, or its other page while it is open
    SelectPrevious,  // the document-type list
    SelectNext,
};

struct TPosCommand {
    TPosAction Action = TPosAction::None;
    int Value = 0;
    const char* Button = nullptr;
};

// What a code presses on the sales screen; None for a code not in the table.
TPosCommand PosKeyCommand(int Code);
// What a code does while the document-type panel is shown; nothing else happens then.
TPosCommand PosBelgeTipiCommand(int Code);
