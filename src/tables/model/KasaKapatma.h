#pragma once
// "KASAYI KAPAT" of the table plan: the till is switched off by the power-off command of
// [SETTINGS] KAPATMAKOMUTU (a command line, run through the platform shell), after what closing
// the sales form does first: this cashier's table locks released and the cashier set offline,
// so that a till switched off keeps no table locked and no cashier online.

#include <QString>

#include <optional>

// Does nothing when no command is set. Gives why the computer is not being switched off (no
// command, or the command failed), none when the command ran. Database errors of the release
// pass to the caller before anything is run.
std::optional<QString> KasayiKapat(const QString& KasiyerKodu);
