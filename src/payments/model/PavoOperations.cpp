#include "payments/model/PavoOperations.h"

#include "payments/model/DeviceNumbers.h"
#include "payments/model/FiscalSettings.h"
#include "payments/model/KrediBanka.h"
#include "payments/model/PavoClient.h"

#include "sales/model/payment/KrediTipi.h"
#include "sales/model/receipt/untFis.h"

#include "core/data/untIniSettings.h"
#include "core/data/untTextHelpers.h"
#include "platform/TimeService.h"
#include "platform/TurkishLocale.h"

namespace {

constexpr int PairingWaitMs = 1000;
constexpr int NakitMediator = 1;

QString Money(Currency Value) { return RoundHalfUp(Value, 2).display(2); }

bool SameAmount(Currency A, Currency B) { return RoundHalfUp(A.abs(), 2) == RoundHalfUp(B.abs(), 2); }

int AcquirerCode(const QString& AcquirerId, int Unreadable)
{
    bool ok = false;
    const int code = AcquirerId.trimmed().toInt(&ok);
    return ok ? code : Unreadable;
}

// What the receipt knew of one of its payments before the terminal's answer replaced them.
struct OdemeCopy {
    int KrediNo;
    Currency Tutar;
    Currency ParaUstu;
    QString PuvenixPhone;
    QString PuvenixSifre;
    bool PuvenixIslendi;
    QString DovizKodu;
    Currency DovizKuru;
    Currency DovizTutari;
    bool Taken = false;
};

int SaleKrediNo(const TCompleteSalePayment& Payment, const QList<OdemeCopy>& Before)
{
    if (Payment.PaymentMediatorId == NakitMediator)
        return 0;
    if (!Payment.AcquirerId.isEmpty()) {
        if (const int n = KrediNoOfBkm(AcquirerCode(Payment.AcquirerId, 0)))
            return n;
    }
    if (Before.size() == 1)
        return Before.first().KrediNo;
    for (const OdemeCopy& odeme : Before) {
        if (odeme.KrediNo > 0 && SameAmount(odeme.Tutar, Payment.PaymentAmount))
            return odeme.KrediNo;
    }
    return 1;
}

// The receipt's payment that the terminal's payment stands for: the first one not yet given
// back, cash for cash, of the same amount; none for a payment the terminal took otherwise.
OdemeCopy* SentPayment(const TCompleteSalePayment& Payment, QList<OdemeCopy>& Before)
{
    const bool nakit = Payment.PaymentMediatorId == NakitMediator;
    for (OdemeCopy& odeme : Before) {
        if (!odeme.Taken && (odeme.KrediNo == 0) == nakit && SameAmount(odeme.Tutar, Payment.PaymentAmount)) {
            odeme.Taken = true;
            return &odeme;
        }
    }
    return nullptr;
}

// The terminal's payments become the receipt's; one that stands for a payment of the receipt
// keeps its currency, change and voucher, which the terminal never hears of.
void ReplacePayments(TFis& Fis, const QList<TCompleteSalePayment>& Payments)
{
    QList<OdemeCopy> before;
    for (const TOdemeRow* odeme : Fis.OdemeRows())
        before << OdemeCopy {odeme->KrediNo(),      odeme->Tutar(),        odeme->ParaUstu(),
                             odeme->PuvenixPhone(), odeme->PuvenixSifre(), odeme->PuvenixIslendi(),
                             odeme->DovizKodu(),    odeme->DovizKuru(),    odeme->DovizTutari()};
    Fis.ClearOdemeRows();
    for (const TCompleteSalePayment& payment : Payments) {
        const int krediNo = SaleKrediNo(payment, before);
        const OdemeCopy* sent = SentPayment(payment, before);
        auto* odeme = sent ? new TOdemeRow(krediNo, payment.PaymentAmount, sent->ParaUstu, sent->PuvenixPhone,
                                           sent->PuvenixSifre, sent->DovizKodu, sent->DovizKuru, -sent->DovizTutari)
                           : new TOdemeRow(krediNo, payment.PaymentAmount, Currency(), QString(), QString(),
                                           QStringLiteral("TL"), Currency(1), Currency());
        odeme->SetPuvenixIslendi(sent && sent->PuvenixIslendi);
        Fis.Rows().Add(odeme);
    }
}

void RemapReturnPayments(TFis& Fis, const QList<TCompleteSalePayment>& Payments)
{
    for (TOdemeRow* odeme : Fis.OdemeRows()) {
        if (odeme->KrediNo() <= 0)
            continue;
        for (int n = 1; n <= LastKrediNo; ++n) {
            const int bkm = ReadKrediTipi(n).Bkm;
            if (bkm < 0)
                continue;
            for (const TCompleteSalePayment& payment : Payments) {
                if (AcquirerCode(payment.AcquirerId, -2) == bkm && SameAmount(payment.PaymentAmount, odeme->Tutar()))
                    odeme->SetKrediNo(n);
            }
        }
    }
}

FiscalResult Refusal(const TPavoResponse& Response) { return FiscalResult::Error(Response.Message, true); }

}  // namespace

QStringList PavoSlipLines(const TCompleteSalePayment& Payment, const QDateTime& TransactionDate, int TerminalId,
                          const QString& SeriNo)
{
    const QDateTime local = TransactionDate.toLocalTime();
    return {
        QStringLiteral("Kart/Karekod Ödemesi"),
        Payment.AcquirerName,
        "TARİH: " + FormatDateTr(local.date()) + "         SAAT: " + FormatTimeTr(local.time()),
        PadRightSpace("İŞYERİ: " + QString::number(Payment.MerchantId), 20)
            + PadLeftSpace("POS NO: " + QString::number(TerminalId), 20),
        "BATCH NO: " + PadRightSpace(Payment.BatchNo, 15) + PadLeftSpace("STAN: " + Payment.TransactionNo, 15),
        PadRightSpace("SN: " + SeriNo, 20) + PadLeftSpace(QStringLiteral("VER:1001"), 20),
        QString(),
        QStringLiteral("SATIŞ"),
        "**** **** **** " + Payment.CardNo.right(4),
        QString(),
        QStringLiteral("TUTAR"),
        Money(Payment.PaymentAmount) + " TL",
        "ONAY KODU: " + PadRightSpace(Payment.AuthorizationCode, 14)
            + PadLeftSpace("RRN: " + Payment.AcquirerTransaction, 15),
        "BANKA REFERANS : " + Payment.AcquirerTransaction,
        Payment.CardBrandText.toUpper(),
        "ACQUIRER ID : " + Payment.AcquirerId,
        QStringLiteral("TUTAR KARŞILIĞI MAL VEYA HİZMET ALDIM"),
        QStringLiteral("*** TEMASSIZ İŞLEM ***"),
        QStringLiteral("MÜŞTERİ NÜSHASI"),
        QStringLiteral("BU BELGEYİ SAKLAYINIZ"),
    };
}

FiscalResult SendPavoGmuCihazi(TFis& Fis, const PavoTill& Till)
{
    if (Fis.IsTestBankasi())
        return FiscalResult::Registered();
    const TPavoVerEvozaZiza client(Till);
    const QDateTime now = Now();
    Fis.SetOkcTarih(FormatDateTr(now.date()) + u' ' + FormatTimeTr(now.time()));
    const TCompleteSaleResponse response = client.CompleteSale(Fis);
    if (response.HasError || !response.Data)
        return Refusal(response);
    const TCompleteSaleResponseData& data = *response.Data;
    Fis.SetUUID(data.DocumentNo);
    Fis.SetEFaturaKodu(data.InvoiceNo);
    Fis.SetIsEFatura(data.InvoiceTypeId == 1);
    Fis.SetOkcFisNo(data.SaleNumber);
    if (!data.AddedPayments.isEmpty())
        ReplacePayments(Fis, data.AddedPayments);
    for (const TCompleteSalePayment& payment : data.AddedPayments) {
        if (!payment.AcquirerId.isEmpty())
            Fis.SlipData() << PavoSlipLines(payment, response.TransactionHandle.TransactionDate, data.TerminalId,
                                            Till.SeriNo);
    }
    return FiscalResult::Registered();
}

FiscalResult SendIadePavoGmuCihazi(TFis& Fis, const PavoTill& Till)
{
    if (Fis.OncekiEFaturaKodu().isEmpty() || Fis.IsTestBankasi())
        return FiscalResult::Registered();
    const TPavoVerEvozaZiza client(Till);
    const TCancelSaleResponse response = client.CancelSale(Fis.OncekiEFaturaKodu(), QString());
    if (response.HasError)
        return Refusal(response);
    if (!response.Data)
        return FiscalResult::Error(QStringLiteral("Hata : Pavo Cihazından İade Bilgisi Alınamadı"), true);
    const TCancelSaleResponseData& data = *response.Data;
    Fis.SetUUID(data.DocumentNo);
    Fis.SetEFaturaKodu(data.InvoiceNo);
    Fis.SetOkcFisNo(data.SaleNumber);
    RemapReturnPayments(Fis, data.AddedPayments);
    for (const TCompleteSalePayment& payment : data.AddedPayments) {
        if (payment.PaymentMediatorId > NakitMediator)
            Fis.SlipData() << PavoSlipLines(payment, response.TransactionHandle.TransactionDate, data.TerminalId,
                                            Till.SeriNo);
    }
    return FiscalResult::Registered();
}

void CancelPavoGmuCihazi(const TFis& Fis, const PavoTill& Till)
{
    if (Fis.OrderNo().isEmpty())
        return;
    const TPavoVerEvozaZiza client(Till);
    if (client.CancelSale(QString(), Fis.OrderNo()).HasError)
        client.AbandonSuspendedSale(QString(), Fis.OrderNo());
}

std::optional<FiscalResult> PavoPairing(int KasaTip, const PavoTill& Till)
{
    if (KasaTip != int(TKasaTip::Pavo) || Till.Url.trimmed().isEmpty() || Till.SeriNo.trimmed().isEmpty())
        return std::nullopt;
    const TPairingResponse response = TPavoVerEvozaZiza(Till).Pairing();
    const QString line1 = QStringLiteral("     EŞLEŞTİRME     ");
    if (response.HasAbondon || response.HasError)
        return FiscalResult {false, response.Message, line1, QStringLiteral("     YAPILAMADI     "), false};
    WriteIniValue("PAVO", "ISLEMNUMARASI", QStringLiteral("2"));
    TimeService::Delay(PairingWaitMs);
    return FiscalResult {true, QString(), line1, QStringLiteral("      BAŞARILI      "), false};
}

FiscalResult PavoGunSonu(const PavoTill& Till, int& GunSonuId)
{
    const TPerformResponse response = TPavoVerEvozaZiza(Till).Perform();
    if (response.HasAbondon || response.HasError)
        return Refusal(response);
    GunSonuId = response.GunSonuId;
    return FiscalResult::Registered();
}
