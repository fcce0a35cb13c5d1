#pragma once
// Finding, ending and starting companion programs and the screen keyboard.

#include "platform/WindowMessages.h"

#include <QString>

// The first process whose executable (or first argument) answers to the name given: a bare
// name matches the file name in any folder, a path matches the full path. 0 when none.
qint64 FindProcessId(const QString& ExeName);
// The first message window registered by that process (lowest handle first); 0 when none or
// for process id 0.
HWND FindProcessWindow(qint64 ProcessId);
// Names compared without regard to case; never raise.
bool IsProcessRunning(const QString& ExeName);
bool KillProcess(const QString& ExeName);

// What starting a program named in the settings came to.
struct TProgramStart {
    bool ok = false;
    QString message;  // why nothing was started, in the till's words; "" when it was
};

// Starts the program that [SETTINGS] Key of "Zentoria.ini" names: a command line (the program,
// then its arguments; quoted where they hold blanks), in the application folder, without
// waiting. With the key empty nothing is started and the message names the key to set. What is
// a program of the till's own choosing (e.g. "Uzak yardım"), for the message.
TProgramStart StartSettingsProgram(const QString& Key, const QString& What);

// The screen keyboard: the program of [SETTINGS] EKRANKLAVYESIPROGRAMI, unless [SETTINGS]
// EKRANKLAVYESI is non-zero (the keyboard is not wanted: nothing is started, and that is no
// failure). A till without one is told so in the cashier's words.
TProgramStart ShowScreenKeyboard();

// Ends the screen keyboard of the settings when it runs; true when it ran.
bool EndScreenKeyboard();

// One screen keyboard, brought up anew over the window that asks for it: a running one is ended
// before the start (each start would otherwise put one more keyboard on the screen).
// OnlyWhenRunning: a keyboard that does not run stays down.
enum class TKeyboardRestart { Always, OnlyWhenRunning };
TProgramStart RestartScreenKeyboard(TKeyboardRestart When = TKeyboardRestart::Always);

// The remote-support program of [SETTINGS] UZAKYARDIMPROGRAMI. Nothing is fetched from anywhere.
TProgramStart StartRemoteSupport();
