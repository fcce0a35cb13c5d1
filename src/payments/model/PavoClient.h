#pragma once
// The client of the Pavo terminal's web service: each operation posts one request to the
// terminal's address and turns its answer into a response. Nothing raises: a refusal, a
// transport failure or an unreadable answer comes back as HasError with the message for the
// cashier. Every request is also left in "PosRequest.Txt" beside the program.
//
// A sale is never sent twice: when the receipt already carries an order number from an earlier
// attempt, the terminal is asked about that order first, and a sale it completed is the answer.

#include "payments/model/PavoRequests.h"
#include "payments/model/PavoResponses.h"
#include "payments/model/PavoTill.h"

#include <QSet>

class TFis;
class TPavoAnswer;

// Waits of the sale check, in milliseconds (through the time service).
inline constexpr int PavoCheckWaitMs = 2000;

class TPavoVerEvozaZiza {
public:
    explicit TPavoVerEvozaZiza(const PavoTill& Till);

    TPairingResponse Pairing() const;
    // Registers the receipt (it gets a new order number); see the class comment for an order
    // sent before.
    TCompleteSaleResponse CompleteSale(TFis& Fis) const;
    // "/GetSaleResult" for the receipt's order; a sale left suspended is abandoned, one in any
    // other unfinished state cancelled.
    TCompleteSaleResponse Check(const TFis& Fis) const;
    // The sale named by InvoiceNo when given, else by OrderNo.
    TCancelSaleResponse CancelSale(const QString& InvoiceNo, const QString& OrderNo) const;
    TCompleteSaleResponse AbandonSuspendedSale(const QString& InvoiceNo, const QString& OrderNo) const;
    TPaymentMediatorResponse PaymentMediators() const;
    // The terminal's end of day, stored (GunSonuId) when it succeeded.
    TPerformResponse Perform() const;
    TPaymentResponse Payment(bool IsPrint, bool IsPuan, int TaksitSayisi, Currency Tutar) const;
    TPerformResponse CreateReport(const QString& ReportType) const;
    TPerformResponse Print(const QString& InvoiceNo) const;

    static QString GetStatusText(int StatusId);
    // The sale statuses that count as success, per operation.
    static const QSet<int>& CompleteSaleSuccess();
    static const QSet<int>& GetSaleResultSuccess();
    static const QSet<int>& CancelSaleSuccess();

private:
    // The raw answer; none (with the transport's error in Response) when none came.
    std::optional<QString> Post(const QString& Path, const QString& Body, TPavoResponse& Response) const;
    template <typename R, typename Reader> R Exchange(const QString& Path, const QString& Body, Reader Read) const;
    TCompleteSaleResponse SendSale(TFis& Fis) const;
    TPerformResponse Result(const QString& Path, const QString& Body, const QString& ResultMember) const;

    PavoTill m_till;
    TPavoRequests m_requests;
};
