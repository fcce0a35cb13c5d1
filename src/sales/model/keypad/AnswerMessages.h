#pragma once
// Answers of companion programs that arrive one character per window message: the fiscal
// device's interface program answers with message 2421 and ends an answer with LParam 2; the
// card-terminal program answers with 9029 and ends with LParam 0. Both fill one shared buffer,
// and a finished answer replaces the last answer that the device exchanges poll.

#include <QString>

inline constexpr quint32 WM_INGENICO_CEVAP = 2421;
inline constexpr quint32 WM_POSKREDI_CEVAP = 9029;

// Takes one answer message: the end marker moves the buffer into Answer and empties the
// buffer; any other LParam is appended to the buffer as one UTF-16 character. False (nothing
// changed) for any other message.
bool ReceiveAnswerMessage(quint32 Msg, qint64 LParam, QString& Buffer, QString& Answer);
