#pragma once
// The error signal, the payment-type flag of the settings and the remote-support tool.

#include <QString>

// The error signal of every refusal on the sales screen. Three beeps, or with [SETTINGS]
// KASATIP = "4" the file "buzzer.txt" beside the executable, which the fiscal interface
// program of that device type turns into the device's own buzzer. Never raises.
void Buzzer();

// True when any of Program.ini [KREDI] "ISPOS1".."ISPOS20" is a non-zero whole number.
bool HasPosPaymentType();

// Where the remote-support archive is fetched; [SETTINGS] UZAKDESTEKADRESI replaces it when set.
inline constexpr const char* DefaultRemoteSupportUrl = "https://www.ammyy.com/ammyy.zip";

// Fetches "ammyy.zip" beside the executable, unpacks it there (keeping the previous
// "ammyy.Exe" as "ammyyOld.Exe", put back when unpacking fails) and starts "ammyy.Exe".
// Raises std::runtime_error with the reason when the download or the unpacking fails.
void DownloadRemoteSupport();
