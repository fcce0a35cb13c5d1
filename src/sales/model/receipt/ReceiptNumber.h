#pragma once
// The number of the receipt being rung up: the till's count of stored documents plus one, six
// digits with leading zeros ("000124" after 123 documents).

#include <QString>

class TFis;

QString BelgeKoduFromCount(int FisCount);

// Asks the database ("SP_POS_FIS_COUNT;1" for [SETTINGS] KASANO) for the next number.
// Database errors pass to the caller.
QString ReadBelgeKodu();

// Gives the receipt its number when it has none yet (the count could not be read when the
// receipt was started), so that no receipt is stored without one. Database errors pass to
// the caller, and the receipt then keeps no number.
void EnsureBelgeKodu(TFis& Fis);
