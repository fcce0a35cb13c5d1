#pragma once
// What a fiscal-device exchange tells the sales screen: whether the document was registered
// (or needed no device call), and, when not, what the cashier is shown. Device clients never
// raise; every failure comes back as one of these with the error signal to sound.

#include <QString>

struct FiscalResult {
    bool Ok = true;
    // Shown in the error dialog; empty when the failure is told on the message lines instead.
    QString ErrorText;
    // The two message lines of a refusal; empty when none.
    QString Line1;
    QString Line2;
    // The entry buffer is emptied (barcode empty, quantity 1).
    bool ClearEntry = false;

    static FiscalResult Registered() { return {}; }
    static FiscalResult Error(const QString& Text, bool ClearEntry = false)
    {
        return {false, Text, {}, {}, ClearEntry};
    }
    static FiscalResult Refused(const QString& Line1, const QString& Line2) { return {false, {}, Line1, Line2, false}; }
};
