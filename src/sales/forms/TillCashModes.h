#pragma once
// Cash movements of the sales screen and the date-range jobs: cash in and out (description,
// then amount), collection and payment (customer, receipts, amount, payment type), and the
// first and last date of the movement-file and e-archive rebuilds.

#include "sales/model/KeypadMode.h"

#include <QDate>

class IPaymentDevices;
class TfrmMain;

class TillCashModes {
public:
    explicit TillCashModes(IPaymentDevices& Devices)
        : m_devices(Devices)
    {
    }

    // A collection or payment has just been entered at step 1: the customer (and, for a
    // collection, the receipts it settles) are chosen, then the amount step begins.
    void StartTahsilatOdeme(TfrmMain& Form, TKeypadMode Mode);
    // ENTER in IsKasaGiris, IsKasaCikis, IsTahsilat, IsOdeme, HareketDosyaOlusturma or
    // EArsivDosyaOlusturma.
    void btnEnterClick(TfrmMain& Form, TKeypadMode Mode);

private:
    IPaymentDevices& m_devices;
    QDate m_ilkTarih;
};
