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

// Starts the system's screen keyboard "osk.exe" unless [SETTINGS] EKRANKLAVYESI is non-zero.
void ShowScreenKeyboard();
