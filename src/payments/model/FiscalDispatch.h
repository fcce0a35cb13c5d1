#pragma once
// `SendToPOS`: the finished document of a receipt goes to the fiscal device that [SETTINGS]
// KASATIP names, in a fixed order of rules; what the sales screen must do for it (ask the
// cashier, carry an Ingenico record through its window) it does through IFiscalScreen.

#include "payments/model/FiscalResult.h"
#include "payments/model/FiscalSettings.h"

#include <QString>

class TFis;

class IFiscalScreen {
public:
    virtual ~IFiscalScreen() = default;
    // After an earlier failed attempt on this receipt: true when the cashier has the document
    // printed again, false when the fiscal receipt did come out and the sale is to be finished.
    virtual bool TekrarYazdir() = 0;
    // `SendMessageToIngenico` through the sales form's window and answer slot.
    virtual QString SendMessageToIngenico(const QString& Record) = 0;
};

// Registered (or nothing to send) or the reason it was not; never raises.
FiscalResult SendToPOS(TFis& Fis, const FiscalSettings& Settings, IFiscalScreen& Screen);
