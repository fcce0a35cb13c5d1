#pragma once
// The letter keyboard the shortcut buttons become while the cashier types a name, a tax office,
// an e-mail address or a cash in/out reason: the Turkish alphabet on buttons 1 to 29, blanks
// on 30 to 35. For an e-mail address four keys give what an address needs.

#include <QString>

// The caption of button Button (from 1) of the letter keyboard; "" past the table.
QString ShortCutLetter(int Button, bool EMail);
