/*
 * Sends a card payment to the Verifone terminal and runs the terminal end of day.
 * SendKrediTutarToPosCihazi cancels or charges, appends the terminal's slip to the receipt and
 * maps the acquirer to a payment type. PosGunSonu picks Pavo or Verifone by the till type.
 */
#include "payments/model/CardTerminal.h"

#include "payments/model/FiscalSettings.h"
#include "payments/model/KrediBanka.h"
#include "payments/model/PavoOperations.h"
#include "payments/model/VerifoneClient.h"

#include "sales/model/payment/KrediTipi.h"
#include "sales/model/receipt/untFis.h"

#include "core/data/untIniSettings.h"

namespace {

constexpr int IslemTipiPuan = 3;

int KrediNoOfAcquirer(const QString& AcquirerId, int KrediNo)
{
    bool ok = false;
    // A blank or non-numeric acquirer keeps the type asked for. For example, " 12 " trims to 12
    // and is looked up, while "" is not.
    const int code = AcquirerId.trimmed().toInt(&ok);
    if (!ok)
        return KrediNo;
    const int n = KrediNoOfBkm(code);
    // A lookup result of 0 or less means no type matched, so the type asked for stays.
    return n > 0 ? n : KrediNo;
}

// The type's bank code as "Program.ini" holds it.
QString BankId(int KrediNo) { return ReadProgramIniValue("KREDI", "BKM" + QString::number(KrediNo)).trimmed(); }

}  // namespace

TKrediCekim SendKrediTutarToPosCihazi(TFis& Fis, int PosTipi, IVerifoneLibrary& Library, int KrediNo, Currency Tutar,
                                      bool IsIade, int IslemTipi, int TaksitSayisi)
{
    // Any other terminal type passes as Ok with no amount, so the payment keeps the amount
    // entered.
    if (PosTipi != PosTipiVerifone)
        return {true, KrediNo, std::nullopt, QString()};
    const TVerifoneVerEvozaZiza client(Library);
    // A return cancels with two empty strings and the type's bank code. A sale is a points sale
    // only when the transaction type is 3.
    const TVerifonePaymentResponse response = IsIade ? client.Iptal(QString(), QString(), BankId(KrediNo), Tutar)
                                                     : client.Payment(IslemTipi == IslemTipiPuan, TaksitSayisi, Tutar);
    // On error nothing is appended to the receipt's slip.
    if (response.Error)
        return {false, KrediNo, std::nullopt, response.Message};
    Fis.SlipData() << response.SlipData;
    return {true, KrediNoOfAcquirer(response.AcquirerId, KrediNo), response.CekilenTutar, QString()};
}

FiscalResult VerifoneGunSonu(IVerifoneLibrary& Library)
{
    const TVerifonePerformResponse response = TVerifoneVerEvozaZiza(Library).Perform();
    return response.Error ? FiscalResult::Error(response.Message, true) : FiscalResult::Registered();
}

FiscalResult PosGunSonu(int KasaTip, const PavoTill& Till, IVerifoneLibrary& Library, int& GunSonuId)
{
    // GunSonuId is cleared first, so a Verifone end of day reports 0.
    GunSonuId = 0;
    if (KasaTip == int(TKasaTip::Pavo))
        return PavoGunSonu(Till, GunSonuId);
    return VerifoneGunSonu(Library);
}
