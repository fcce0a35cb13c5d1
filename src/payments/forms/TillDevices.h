#pragma once
// The fiscal devices as the sales screen reaches them: the document of a paid receipt, the
// Inpos collection and the key that restarts the device's interface program. The exchanges
// themselves live in the payments model; this part only hands them the form's receipt, window
// and answer slot, and shows what they report.

#include "sales/forms/seams/PaymentDevices.h"
#include "sales/forms/seams/SettingsCommands.h"

struct FiscalResult;

class TillDevices : public IPaymentDevices, public ISettingsCommands {
public:
    // IPaymentDevices
    bool SendToPOS(TSaleSession& Session) override;
    bool SendToPOSRow(TSaleSession& Session) override;
    bool SendInposTahsilat(TSaleSession& Session, int KrediNo, const QString& SeriNo, const QString& Bkm, QDate Tarih,
                           Currency Tutar) override;

    // ISettingsCommands: `btnPosProgClick`; the other commands are not the fiscal devices'.
    bool RunDeviceCommand(TSaleSession& Session, TDeviceCommand Command) override;

    // Shows a failed exchange: the error signal, the message lines or the error dialog, and the
    // entry emptied where the exchange asks for it. True when the result is a registration.
    static bool Show(TSaleSession& Session, const FiscalResult& Result);
};
