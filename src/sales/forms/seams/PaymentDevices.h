#pragma once
// What the payment key calls of the devices and services that later work brings: the fiscal
// device, the card terminal, the loyalty-card service and its voucher form. The defaults pass
// everything through: no device registers anything (as with [SETTINGS] KASATIP 0), the terminal
// charges what it was asked, and no loyalty member is on the receipt.

#include "platform/Currency.h"

#include <QDate>
#include <QString>

class TSaleSession;

// The card terminal's answer to one charge.
struct TPosCekim {
    bool Ok = true;  // false: the payment is aborted (the terminal told the cashier why)
    int KrediNo = 0;  // the payment type of the card's acquirer (may differ from the one asked)
    Currency CekilenTutar;  // what the terminal reports it charged; 0 = no amount reported
};

// The loyalty service's answer: an error text, empty when the call went through.
struct TPuvenixCevap {
    QString Hata;
    Currency Bakiye;
};

// The voucher form's answer: whether it closed with OK, and the phone and SMS password typed.
struct TPuvenixTicket {
    bool Ok = false;
    QString Phone;
    QString SmsSifre;
};

class IPaymentDevices {
public:
    virtual ~IPaymentDevices() = default;

    // `TFis.SendToPOS`: registers the receipt on the screen on the fiscal device; true when it
    // did (or no device call was needed).
    virtual bool SendToPOS(TSaleSession& /*Session*/) { return true; }
    // `TFis.SendToPOSRow(nil)`: the per-row hook before the first payment of an invoice.
    virtual bool SendToPOSRow(TSaleSession& /*Session*/) { return true; }
    // `TFis.SendKrediTutarToPosCihazi`: charges Tutar of payment type KrediNo on the terminal.
    virtual TPosCekim SendKrediTutarToPosCihazi(TSaleSession& /*Session*/, int KrediNo, Currency /*Tutar*/,
                                                bool /*IsIade*/)
    {
        return {true, KrediNo, Currency()};
    }
    // The member phone of the loyalty-card state; empty when no member purchase is open.
    virtual QString PuvenixPhone(TSaleSession& /*Session*/) { return QString(); }
    // `AlisverisSon`: closes the member purchase of the receipt (on success the member phone is
    // emptied) as the payment of type KrediNo is taken; only the points payment spends points.
    virtual TPuvenixCevap AlisverisSon(TSaleSession& /*Session*/, int /*KrediNo*/) { return {}; }
    // `TfrmPuvenixTicket`: the voucher form for Tutar, shown modally.
    virtual TPuvenixTicket ShowPuvenixTicket(TSaleSession& /*Session*/, const QString& /*Phone*/, Currency /*Tutar*/)
    {
        return {};
    }
    // `PuvenixYAlisverisIsle`: spends a voucher of the loyalty service.
    virtual TPuvenixCevap PuvenixYAlisverisIsle(TSaleSession& /*Session*/, const QString& /*Phone*/, Currency /*Tutar*/,
                                                const QString& /*SmsSifre*/)
    {
        return {};
    }
    // `TFis.GetInposTahsilatRequest` and `TFis.SendInposRequest`: the collection of a paper
    // invoice (series SeriNo, dated Tarih) on the Inpos fiscal device; true when the device took
    // it. The default has no Inpos device and answers false.
    virtual bool SendInposTahsilat(TSaleSession& /*Session*/, int /*KrediNo*/, const QString& /*SeriNo*/,
                                   const QString& /*Bkm*/, QDate /*Tarih*/, Currency /*Tutar*/)
    {
        return false;
    }
    // `TFis.CancelPavoGmuCihazi`: cancels the receipt's order on the Pavo device.
    virtual void CancelPavoGmuCihazi(TSaleSession& /*Session*/) { }
    // `btnPavoOdemeIdClick`: the Pavo terminal's payment mediators, shown modally; the id chosen,
    // 0 when none (the default has no terminal to ask).
    virtual int ShowPavoMediators(TSaleSession& /*Session*/) { return 0; }
};
