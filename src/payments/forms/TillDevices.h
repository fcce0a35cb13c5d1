#pragma once
// The fiscal devices as the sales screen reaches them: the document of a paid receipt, the
// Inpos collection and the key that restarts the device's interface program. The exchanges
// themselves live in the payments model; this part only hands them the form's receipt, window
// and answer slot, and shows what they report.

#include "sales/forms/PaymentDevices.h"
#include "sales/forms/SettingsCommands.h"

struct FiscalResult;

class TillDevices : public IPaymentDevices, public ISettingsCommands {
public:
    // IPaymentDevices
    bool SendToPOS(TfrmMain& Form) override;
    bool SendToPOSRow(TfrmMain& Form) override;
    bool SendInposTahsilat(TfrmMain& Form, int KrediNo, const QString& SeriNo, const QString& Bkm, QDate Tarih,
                           Currency Tutar) override;

    // ISettingsCommands: `btnPosProgClick`; the other commands are not the fiscal devices'.
    bool RunDeviceCommand(TfrmMain& Form, TDeviceCommand Command) override;

    // Shows a failed exchange: the error signal, the message lines or the error dialog, and the
    // entry emptied where the exchange asks for it. True when the result is a registration.
    static bool Show(TfrmMain& Form, const FiscalResult& Result);
};
