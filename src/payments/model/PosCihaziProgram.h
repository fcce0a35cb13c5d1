#pragma once
// The card-terminal companion program "VerEvozaZiza.exe": a request goes to its window
// "Kelvora - POS AraBirimi" one character per message 9029, and its answer comes back the same
// way into the sales form's answer slot. When the window is missing the program is started
// instead and nothing is sent: the cashier repeats the command once it runs. Every request
// and answer goes to the month's log "LOGS/POSKREDI_<month>_LOG.TXT".

#include "payments/model/AnswerExchange.h"

#include <QString>

inline constexpr const char* PosAraBirimiCaption = "Kelvora - POS AraBirimi";
inline constexpr const char* PosAraBirimiProgram = "VerEvozaZiza.exe";
inline constexpr int PosCevapSuresiMs = 90000;

// `TfrmMain.SendMessageToPosCihazi`: "OK" when the program did it, else a text beginning
// "Hata" for the cashier.
QString SendMessageToPosCihazi(const QString& Data, AnswerSlot Slot);
// `TfrmMain.KrediLog`: one dated line in the month's log.
void KrediLog(const QString& Data);
