#pragma once
// The card terminal of the payment key and of the end of day: [POS] POSTIPI 3 charges a card
// payment on the Verifone terminal before the payment row is added (the Pavo terminal charges
// cards with the sale itself, so nothing goes out for it here), and the terminal's end of day
// runs on the Pavo terminal for [SETTINGS] KASATIP 5, else on the Verifone terminals.

#include "payments/model/FiscalResult.h"
#include "payments/model/PavoTill.h"
#include "payments/model/VerifoneLibrary.h"

#include "platform/Currency.h"

#include <QString>

#include <optional>

class TFis;

inline constexpr int PosTipiVerifone = 3;

// What the terminal did with one card payment.
struct TKrediCekim {
    bool Ok = true;  // false: the payment is not added; ErrorText tells the cashier why
    int KrediNo = 0;  // the payment type of the card's acquirer (the one asked when none matches)
    // What the terminal says it charged; none when it named no amount (the payment keeps its own).
    std::optional<Currency> CekilenTutar;
    QString ErrorText;
};

// `TFis.SendKrediTutarToPosCihazi`: a return cancels on the type's bank, a sale charges; the
// terminal's slip lines are appended to the receipt's.
TKrediCekim SendKrediTutarToPosCihazi(TFis& Fis, int PosTipi, IVerifoneLibrary& Library, int KrediNo, Currency Tutar,
                                      bool IsIade, int IslemTipi = 1, int TaksitSayisi = 0);

// `TfrmMain.PosGunSonu` without its printout; GunSonuId is the stored Pavo end of day (0 for
// Verifone, whose terminals print their own).
FiscalResult PosGunSonu(int KasaTip, const PavoTill& Till, IVerifoneLibrary& Library, int& GunSonuId);
// `TfrmMain.VerifoneGunSonu`.
FiscalResult VerifoneGunSonu(IVerifoneLibrary& Library);
