#pragma once
// The one way out of the program besides closing the sales form, and the computer name the
// till is known by. Used by the error dialog, the start-up settings and the login screen.

#include <QString>

// Sets the logged-in cashier offline, starts the same command line again when Restart is set,
// and ends the process at once with code 1: no close handler runs.
[[noreturn]] void ExitProgram(bool Restart);

// The computer name, or "COMPUTER_ERROR" when it cannot be read.
QString GetComputerNameStr();
