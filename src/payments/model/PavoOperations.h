#pragma once
// The Pavo terminal's work for the sales screen: registering a receipt or invoice (the
// terminal's document numbers and card payments taken back into the receipt, with a card slip
// per card payment), registering a return, withdrawing a sale, pairing the till with the
// terminal, and the terminal's end of day. Each makes its own client from the till's settings
// and reports what the cashier is to be shown; none raises.

#include "payments/model/FiscalResult.h"
#include "payments/model/PavoResponses.h"
#include "payments/model/PavoTill.h"

#include <QStringList>

#include <optional>

class TFis;

// `TFis.SendPavoGmuCihazi`.
FiscalResult SendPavoGmuCihazi(TFis& Fis, const PavoTill& Till);
// `TFis.SendIadePavoGmuCihazi`: the sale being returned is cancelled by its invoice number.
FiscalResult SendIadePavoGmuCihazi(TFis& Fis, const PavoTill& Till);
// `TFis.CancelPavoGmuCihazi`: cancels the receipt's order, abandons it when that fails; silent.
void CancelPavoGmuCihazi(const TFis& Fis, const PavoTill& Till);
// `btnPairingClick`: none when the till is not set up for the terminal (device type 5, address
// and serial number); else the two message lines (and, on failure, the error text). A success
// restarts the transaction sequence at 2.
std::optional<FiscalResult> PavoPairing(int KasaTip, const PavoTill& Till);
// `TfrmMain.PavoGunSonu` without its printout: the stored end of day's id in GunSonuId.
FiscalResult PavoGunSonu(const PavoTill& Till, int& GunSonuId);

// The 20 lines of a card payment's slip.
QStringList PavoSlipLines(const TCompleteSalePayment& Payment, const QDateTime& TransactionDate, int TerminalId,
                          const QString& SeriNo);
