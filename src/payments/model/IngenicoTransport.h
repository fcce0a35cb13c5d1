#pragma once
// The Ingenico interface program's window: found by one of its captions, it takes a record as
// messages 2421 with our window's handle, and answers with messages 2421 into our answer slot.

#include "payments/model/AnswerExchange.h"

#include <QStringList>

inline constexpr int IngenicoCevapSuresiMs = 120000;

// The captions of the interface program's versions, in the order they are looked for.
const QStringList& IngenicoCaptions();

// `SendMessageToIngenico`: the answer to one record; "Ingenico AraBirimi Kapalı" when no window
// is found (or it went away), "AraBirimden Bilgi Alınamadı.!" when no answer came in time.
QString SendMessageToIngenico(const QString& Data, HWND OwnWindow, AnswerSlot Slot);
