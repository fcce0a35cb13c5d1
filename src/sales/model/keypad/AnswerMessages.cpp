#include "sales/model/keypad/AnswerMessages.h"

bool ReceiveAnswerMessage(quint32 Msg, qint64 LParam, QString& Buffer, QString& Answer)
{
    qint64 endMarker = 0;
    if (Msg == WM_INGENICO_CEVAP)
        endMarker = 2;
    else if (Msg != WM_POSKREDI_CEVAP)
        return false;
    if (LParam == endMarker) {
        Answer = Buffer;
        Buffer.clear();
    } else {
        Buffer.append(QChar(char16_t(LParam)));
    }
    return true;
}
