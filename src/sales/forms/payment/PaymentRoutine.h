#pragma once
// The payment key routine of the sales screen (`TfrmMain.OdemeAl`): one press of a payment key
// adds one payment to the receipt, and the payment that settles it registers the document on
// the fiscal device, stores the table bill and the receipt, prints and starts a new receipt.
// In order-entry mode the key stores the table bill instead.
//
// Every refusal leaves the receipt as it was. When the device or a store fails, the rows the
// payments added (subtotal, VAT total, total, payments, change) go again, so the cashier can
// pay again; a receipt the device has registered keeps its payments and the next key only
// retries the stores. Once the receipt is stored, a failure of what follows it (the bill's part
// payments, the group tickets, the online order's mark, the printing, the movement file) is
// shown and the till goes on to a new receipt.

#include "platform/Currency.h"

#include <QString>

#include <vector>

class IFisStore;
class IItemEntry;
class ILineEdits;
class IModeEntry;
class IPaymentDevices;
class ITableBill;
class TFis;
class TKrediTipi;
class TRow;
class TSaleSession;

class PaymentRoutine {
public:
    // ModeEntry: the customer entry, which an invoice without a tax number goes back to.
    PaymentRoutine(IItemEntry& Entry, ILineEdits& LineEdits, ITableBill& TableBill, IFisStore& Store,
                   IPaymentDevices& Devices, IModeEntry& ModeEntry);

    // One press of payment key KrediNo (0 cash, n a payment type of [KREDI]) for the sale, shown
    // on its screen; KrediMenuTutari is the amount the payment menu fixed (0: none).
    void OdemeAl(TSaleSession& Session, int KrediNo, Currency KrediMenuTutari);

    // `TfrmMain.KrediLimitKontrol`: false, after telling the cashier, when a payment of Tutar
    // of type KrediNo would take the receipt's customer over the credit limit. The receipt's
    // earlier open-account payments count with it: they are not in the balance yet.
    bool KrediLimitKontrol(TSaleSession& Session, int KrediNo, Currency Tutar);

private:
    struct Odeme;

    bool EntryChecks(TSaleSession& Session, int KrediNo);
    bool BillChecks(TSaleSession& Session);
    void SaveOrder(TSaleSession& Session);
    bool DocumentChecks(TSaleSession& Session, const TKrediTipi& Tip);
    bool FirstPayment(TSaleSession& Session);
    bool TakeAmount(TSaleSession& Session, const TKrediTipi& Tip, Odeme& Pay);
    bool CurrencyAmount(TSaleSession& Session, const TKrediTipi& Tip, Odeme& Pay);
    bool OpenAccount(TSaleSession& Session, const TKrediTipi& Tip, int KrediNo);
    bool DeviceAndVouchers(TSaleSession& Session, const TKrediTipi& Tip, Odeme& Pay);
    void DiscountTicket(TSaleSession& Session, const TKrediTipi& Tip, Odeme& Pay);
    bool AddPayment(TSaleSession& Session, const Odeme& Pay);
    void Complete(TSaleSession& Session);
    bool SpendVouchers(TSaleSession& Session);
    bool Register(TSaleSession& Session);
    // Takes the rows added since the first payment off the receipt again and rebuilds the list.
    void TakeOffPayments(TSaleSession& Session);
    // Takes off the rows a refused first payment added, keeping the refusal on the lines.
    void TakeOffAdded(TSaleSession& Session);
    void RemoveAdded(TFis& Fis);
    void AfterStore(TSaleSession& Session, int FisID);
    void Print(TSaleSession& Session, int FisID);
    void PrintDocument(TSaleSession& Session, int FisID);
    void LockCounter(TSaleSession& Session);

    IItemEntry& m_entry;
    ILineEdits& m_lineEdits;
    ITableBill& m_tableBill;
    IFisStore& m_store;
    IPaymentDevices& m_devices;
    IModeEntry& m_modeEntry;
    // The receipt's rows as they were before its first payment; what is not among them was
    // added by the payments.
    const TFis* m_firstPaymentFis = nullptr;
    std::vector<const TRow*> m_beforeFirstPayment;
};
