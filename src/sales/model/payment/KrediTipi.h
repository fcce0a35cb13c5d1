#pragma once
// A payment type of "Program.ini" [KREDI] (1 to 50, and 98 the loyalty card; 0 is cash and is
// not defined there): its keys read into one record, and the kinds of payment the keys make.

#include <QString>

// The payment type of the loyalty card's points: the member's points spent on the receipt.
inline constexpr int PuvenixPuanKrediNo = 98;

class TKrediTipi {
public:
    int No = 0;
    QString Adi;  // ADIn; a type exists when its name is not empty
    int Bkm = -1;  // BKMn; -1 = no bank
    bool IsTicket = false;  // ISTICKETn: meal ticket
    bool IsIndirim = false;  // ISINDIRIMn: the amount becomes a receipt discount
    bool IsPos = false;  // ISPOSn: charged on the card terminal
    bool EftPos = false;  // EFTPOSn
    bool IsPuvenix = false;  // ISPUVENIXn: loyalty-card voucher
    QString Doviz;  // DOVIZn: currency code; empty = TL
    int PavoOdemeId = 0;  // PAVOODEMEIDn
    QString ButtonName;  // BUTTONNAMEn: a further key of the sales screen that carries the type
    int CopyPrinter = 0;  // COPYPRINTERn: printer of a second receipt copy; 0 = none

    bool Tanimli() const { return !Adi.isEmpty(); }
    // A bank card: its bank code is in the bank table.
    bool IsBankaKarti() const;
    // An open-account ("veresiye") type: no bank, neither meal nor discount ticket.
    bool IsAcikHesap() const;
    // Whether the credit limit concerns a payment of this type. A discount ticket's amount comes
    // off the receipt and is owed by nobody.
    bool IsLimitli() const { return !IsBankaKarti() && !IsTicket && !IsIndirim; }
};

// The type's keys; a missing flag is not set, a missing or unreadable bank code is -1.
TKrediTipi ReadKrediTipi(int No);
// Writes the keys that the payment-type editor edits, in one write of the file
// (BUTTONNAME only when the record names a button). False when the file could not be written.
bool WriteKrediTipi(const TKrediTipi& Tip);
// Bank code 9064 is the old code of the test bank: rewritten to 9063 for types 1 to 50.
void NormalizeTestBankasi();
