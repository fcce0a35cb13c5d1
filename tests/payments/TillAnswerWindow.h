#pragma once
// The sales form's window as the companion programs see it: a window of class "TfrmMain" in a
// window registry of the test's own, collecting the answers that arrive one character per
// message into the answer slot.

#include "payments/model/AnswerExchange.h"

#include "sales/model/keypad/AnswerMessages.h"

#include "fixtures/ScopedRuntimeDir.h"
#include "platform/WindowMessages.h"

class TillAnswerWindow {
public:
    TillAnswerWindow()
    {
        QObject::connect(&window, &TMessageWindow::messageReceived, [this](quint32 Msg, qint64, qint64 LParam) {
            ReceiveAnswerMessage(Msg, LParam, buffer, answer);
        });
    }

    HWND handle() const { return window.handle(); }
    AnswerSlot slot() { return {answer, buffer}; }

private:
    ScopedRuntimeDir runtime;
    TMessageWindow window {QStringLiteral("TfrmMain"), QStringLiteral("Zentoria")};
    QString buffer;
    QString answer;
};
