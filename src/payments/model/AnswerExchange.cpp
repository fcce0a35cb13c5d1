/*
 * Implements the character-by-character request and the wait for its answer. The slot is cleared,
 * then each character and a terminating 0 go out through SendMessage. After that the caller's Sent
 * hook runs, and the time service waits until the slot's answer fills or the timeout passes.
 */
#include "payments/model/AnswerExchange.h"

#include "platform/TimeService.h"

namespace {

bool SendCharacters(HWND Target, quint32 Msg, qint64 WParam, const QString& Data)
{
    for (const QChar c : Data) {
        // A zero return from SendMessage stops the request. That covers both a window that is gone
        // and a handler that returns 0.
        if (!SendMessage(Target, Msg, WParam, c.unicode()))
            return false;
    }
    return SendMessage(Target, Msg, WParam, 0);
}

}  // namespace

AnswerExchangeResult SendAndWaitForAnswer(HWND Target, quint32 Msg, qint64 WParam, const QString& Data, AnswerSlot Slot,
                                          int TimeoutMs, const std::function<void()>& Sent)
{
    // Both parts of the slot are emptied first, so an earlier or half-collected answer can't be
    // taken for this one.
    Slot.Answer.clear();
    Slot.Buffer.clear();
    if (!SendCharacters(Target, Msg, WParam, Data))
        return {};
    if (Sent)
        Sent();
    AnswerExchangeResult result {true, std::nullopt};
    if (TimeService::WaitFor([&Slot] { return !Slot.Answer.isEmpty(); }, TimeoutMs))
        result.Answer = Slot.Answer;
    // The answer is cleared even on timeout, so the next exchange starts fresh.
    Slot.Answer.clear();
    return result;
}
