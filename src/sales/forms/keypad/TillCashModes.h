#pragma once
// Cash movements of the sales screen and the date-range jobs: cash in and out (description,
// then amount), collection and payment (customer, receipts, amount, payment type), and the
// first and last date of the movement-file and e-archive rebuilds.

#include "sales/model/keypad/KeypadMode.h"

#include <QDate>
#include <QString>

#include <optional>

class IEInvoiceUsers;
class IFisStore;
class IHeadOffice;
class IItemEntry;
class IModeEntry;
class IPaymentDevices;
class TSaleSession;

class TillCashModes {
public:
    // The modes are item entry's; the customer of a collection or payment is entered through
    // Modes, as the customer key enters it; a movement is stored by the receipt store and handed
    // to the head office; the e-archive files of a date range are the e-invoice users'.
    TillCashModes(IPaymentDevices& Devices, IModeEntry& Modes, IItemEntry& Entry, IFisStore& FisStore,
                  IHeadOffice& HeadOffice, IEInvoiceUsers& EInvoiceUsers)
        : m_devices(Devices)
        , m_modes(Modes)
        , m_entry(Entry)
        , m_fisStore(FisStore)
        , m_headOffice(HeadOffice)
        , m_eInvoiceUsers(EInvoiceUsers)
    {
    }

    // A collection or payment has just been entered at step 1: the customer (and, for a
    // collection, the receipts it settles) are chosen, then the amount step begins.
    void StartTahsilatOdeme(TSaleSession& Session, TKeypadMode Mode);
    // ENTER in IsKasaGiris, IsKasaCikis, IsTahsilat, IsOdeme, HareketDosyaOlusturma or
    // EArsivDosyaOlusturma.
    void btnEnterClick(TSaleSession& Session, TKeypadMode Mode);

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

    void AciklamaEnter(TSaleSession& Session, TKeypadMode Mode);
    void TutarEnter(TSaleSession& Session, TKeypadMode Mode);
    void TarihEnter(TSaleSession& Session, TKeypadMode Mode);
    bool SendInposTahsilat(TSaleSession& Session, const TOdemeTipi& OdemeTipi);
    // Gonderildi: the Inpos device has taken the collection (m_gonderilen), so a failed store
    // keeps it for another try.
    void Store(TSaleSession& Session, const TOdemeTipi& OdemeTipi, bool Gonderildi);
    bool ChooseCustomer(TSaleSession& Session, TKeypadMode Mode);
    void ChooseReceipts(TSaleSession& Session);
    void SetMode(TSaleSession& Session, TKeypadMode Mode, int Value);
    void LeaveCashModes(TSaleSession& Session);

    IPaymentDevices& m_devices;
    IModeEntry& m_modes;
    IItemEntry& m_entry;
    IFisStore& m_fisStore;
    IHeadOffice& m_headOffice;
    IEInvoiceUsers& m_eInvoiceUsers;
    QDate m_ilkTarih;
    std::optional<TGonderilenTahsilat> m_gonderilen;
};
