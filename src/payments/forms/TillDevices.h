#pragma once
// The fiscal devices and card terminals as the sales screen reaches them: the document of a
// paid receipt, the card amount of a payment, the Inpos collection, the Pavo terminal's
// withdrawal, pairing and payment mediators, the key that restarts the device's interface
// program and the card terminal's end of day with its printout. The exchanges themselves live
// in the payments model; this part only hands them the sale's receipt, window and answer slot
// and the till's settings, and shows what they report.

#include "payments/forms/TillDisplays.h"
#include "payments/forms/TillLoyalty.h"
#include "payments/forms/TillReports.h"
#include "payments/model/LinuxVerifoneLibrary.h"

#include "sales/forms/seams/CustomerScreen.h"
#include "sales/forms/seams/PaymentDevices.h"
#include "sales/forms/seams/PoleDisplay.h"
#include "sales/forms/seams/SettingsCommands.h"

struct FiscalResult;

class TillDevices : public IPaymentDevices, public ISettingsCommands, public IPoleDisplay, public ICustomerScreen {
public:
    // The Verifone terminal through the library a Linux till has (which refuses every call).
    TillDevices();
    // The Verifone terminal through another library (a stand-in of the vendor's).
    explicit TillDevices(IVerifoneLibrary& Verifone);

    // IPaymentDevices
    bool SendToPOS(TSaleSession& Session) override;
    bool SendToPOSRow(TSaleSession& Session) override;
    TPosCekim SendKrediTutarToPosCihazi(TSaleSession& Session, int KrediNo, Currency Tutar, bool IsIade) override;
    bool SendInposTahsilat(TSaleSession& Session, int KrediNo, const QString& SeriNo, const QString& Bkm, QDate Tarih,
                           Currency Tutar) override;
    void CancelPavoGmuCihazi(TSaleSession& Session) override;
    int ShowPavoMediators(TSaleSession& Session) override;
    QString PuvenixPhone(TSaleSession&) override { return m_loyalty.PuvenixPhone(); }
    TPuvenixCevap AlisverisSon(TSaleSession& Session, int KrediNo) override
    {
        return m_loyalty.AlisverisSon(Session, KrediNo);
    }
    TPuvenixTicket ShowPuvenixTicket(TSaleSession& Session, const QString& Phone, Currency Tutar) override
    {
        return m_loyalty.ShowPuvenixTicket(Session, Phone, Tutar);
    }
    TPuvenixCevap PuvenixYAlisverisIsle(TSaleSession&, const QString& Phone, Currency Tutar,
                                        const QString& SmsSifre) override
    {
        return m_loyalty.PuvenixYAlisverisIsle(Phone, Tutar, SmsSifre);
    }
    // The loyalty card whose member purchase and vouchers the payment reaches here.
    TillLoyalty& LoyaltyCard() { return m_loyalty; }

    // ISettingsCommands: `btnPairingClick`, `btnPosProgClick` and the card terminal's end of
    // day; the reports go to TillReports.
    void btnPairingClick(TSaleSession& Session) override;
    void RunDeviceCommand(TSaleSession& Session, TDeviceCommand Command) override;
    bool SaveXZLog(TSaleSession& Session, const QString& Tip, QDate IlkTarih, QDate SonTarih) override;
    void btnZSaveClick(TSaleSession& Session, QDate IlkTarih, QDate SonTarih) override;

    // IPoleDisplay, ICustomerScreen: the customer's displays (`TillDisplays`).
    void GostergeYaz(const QString& Mesaj1, const QString& Mesaj2, bool PortOpen) override;
    void tmrGostergeTimer(TSaleSession& Session, const TGostergePort& Port) override;
    void ShowCustomerScreen(TSaleSession& Session, const QRect& Area) override;

    // Shows a failed exchange: the error signal, the message lines or the error dialog, and the
    // entry emptied where the exchange asks for it. True when the result is a registration.
    static bool Show(TSaleSession& Session, const FiscalResult& Result);

private:
    void PosProgram();
    void PosGunSonu(TSaleSession& Session);

    TLinuxVerifoneLibrary m_linuxVerifone;
    IVerifoneLibrary& m_verifone;
    TillDisplays m_displays;
    TillReports m_reports {*this};
    TillLoyalty m_loyalty;
};
