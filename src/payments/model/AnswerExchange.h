#pragma once
// A request to a companion program's window sent one character per window message, and its
// answer awaited in an answer slot that our own window fills as the answer's messages arrive
// (`ReceiveAnswerMessage`). The fiscal device's interface program talks this way with message
// 2421, the card-terminal program with 9029.

#include "platform/WindowMessages.h"

#include <QString>

#include <functional>
#include <optional>

struct AnswerSlot {
    QString& Answer;  // the last finished answer; emptied before the request goes
    QString& Buffer;  // the answer being collected
};

// Sends each UTF-16 character of Data as message Msg (wParam WParam, lParam the character),
// then Msg with lParam 0 to end the request, each waiting until the window handled it; then
// calls Sent (when given) and serves events until the slot holds an answer or TimeoutMs
// (through the time service) pass.
// The answer, taken out of the slot; nullopt when no answer came. False in `Delivered` when a
// message could not be delivered (the window went away).
struct AnswerExchangeResult {
    bool Delivered = false;
    std::optional<QString> Answer;
};
AnswerExchangeResult SendAndWaitForAnswer(HWND Target, quint32 Msg, qint64 WParam, const QString& Data, AnswerSlot Slot,
                                          int TimeoutMs, const std::function<void()>& Sent = {});
