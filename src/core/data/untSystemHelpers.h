#pragma once
// The error signal and the payment-type flag of the settings.

#include <QString>

// The error signal of every refusal on the sales screen. Three beeps, or with [SETTINGS]
// KASATIP = "4" the file "buzzer.txt" beside the executable, which the fiscal interface
// program of that device type turns into the device's own buzzer. Never raises.
void Buzzer();

// True when any of Program.ini [KREDI] "ISPOS1".."ISPOS20" is a non-zero whole number.
bool HasPosPaymentType();
