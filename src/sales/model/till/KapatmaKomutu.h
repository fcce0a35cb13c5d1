#pragma once
// The till's power-off command: the command line of [SETTINGS] KAPATMAKOMUTU, run hidden
// through the platform shell, where a Windows till ran "shutdown.exe". A command that hangs is
// given up after 30 seconds.

#include <QString>
#include <QStringList>

#include <optional>

// The command as program and arguments; empty when none is set.
QStringList KapatmaKomutu();

// What the cashier is told when no command is set.
QString KapatmaKomutuYok();

// Runs the command (not empty). Why the computer is not being switched off (the program could
// not run or ended with an error), none when it ran.
std::optional<QString> RunKapatmaKomutu(QStringList Komut);
