#pragma once
// Cash movements of the sales screen and the date-range jobs: cash in and out (description,
// then amount), collection and payment (customer, receipts, amount, payment type), and the
// first and last date of the movement-file and e-archive rebuilds.

#include "sales/model/keypad/KeypadMode.h"

#include <QDate>
#include <QString>

#include <optional>

class IModeEntry;
class IPaymentDevices;
class TfrmMain;

class TillCashModes {
public:
    // The customer of a collection or payment is entered through Modes, as the customer key
    // enters it.
    TillCashModes(IPaymentDevices& Devices, IModeEntry& Modes)
        : m_devices(Devices)
        , m_modes(Modes)
    {
    }

    // A collection or payment has just been entered at step 1: the customer (and, for a
    // collection, the receipts it settles) are chosen, then the amount step begins.
    void StartTahsilatOdeme(TfrmMain& Form, TKeypadMode Mode);
    // ENTER in IsKasaGiris, IsKasaCikis, IsTahsilat, IsOdeme, HareketDosyaOlusturma or
    // EArsivDosyaOlusturma.
    void btnEnterClick(TfrmMain& Form, TKeypadMode Mode);

private:
    // The payment type chosen for a collection or payment (cash in and out: 0 and no name).
    struct TOdemeTipi {
        int KrediNo = 0;
        QString KrediAdi;
        QString Bkm;
    };
    // A collection the Inpos device has taken whose store has not succeeded yet: the amount
    // as typed and its payment type. A retry stores it without sending it again.
    struct TGonderilenTahsilat {
        QString Barkod;
        TOdemeTipi OdemeTipi;
    };

    void AciklamaEnter(TfrmMain& Form, TKeypadMode Mode);
    void TutarEnter(TfrmMain& Form, TKeypadMode Mode);
    void TarihEnter(TfrmMain& Form, TKeypadMode Mode);
    bool SendInposTahsilat(TfrmMain& Form, const TOdemeTipi& OdemeTipi);
    // Gonderildi: the Inpos device has taken the collection (m_gonderilen), so a failed store
    // keeps it for another try.
    void Store(TfrmMain& Form, const TOdemeTipi& OdemeTipi, bool Gonderildi);
    bool ChooseCustomer(TfrmMain& Form, TKeypadMode Mode);
    void ChooseReceipts(TfrmMain& Form);

    IPaymentDevices& m_devices;
    IModeEntry& m_modes;
    QDate m_ilkTarih;
    std::optional<TGonderilenTahsilat> m_gonderilen;
};
