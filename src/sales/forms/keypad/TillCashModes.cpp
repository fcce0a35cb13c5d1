/*
 * Drives the multi-step cash modes of the sales screen on top of item entry, which owns each
 * mode's step number. Cash in and out take a description at step 1 and an amount at step 2.
 * Collection and payment begin in StartTahsilatOdeme, which picks the customer, and for a
 * collection the receipts, before step 2. At step 2, ENTER validates the amount, asks the payment
 * type and stores. On an Inpos till a collection is first sent to the device, and m_gonderilen
 * remembers it so that a failed store can be retried without sending it again.
 */
#include "sales/forms/keypad/TillCashModes.h"


#include "sales/forms/keypad/FormKeys.h"
#include "sales/forms/keypad/ReceiptCustomer.h"
#include "sales/forms/payment/PrintKeys.h"
#include "sales/forms/seams/PaymentDevices.h"
#include "sales/forms/seams/SalesFormServices.h"
#include "sales/model/keypad/CashEntry.h"
#include "sales/model/keypad/MessageLines.h"
#include "sales/model/parked/FisListHeader.h"
#include "sales/model/payment/TillPrinter.h"
#include "sales/model/receipt/untFis.h"
#include "sales/model/session/SaleSession.h"
#include "sales/model/session/SalesScreen.h"

#include "core/data/untPrintItem.h"
#include "core/data/untTextHelpers.h"
#include "core/dialogs/untFaturaSeri.h"
#include "core/dialogs/untMessage.h"
#include "core/dialogs/untOdemeTipleri.h"
#include "core/lists/untlstFis.h"

#include <QDateEdit>
#include <QLineEdit>

namespace {

using M = TKeypadMode;

// The YazarKasaTip value for which a collection is sent to the Inpos device before it is stored.
constexpr int YazarKasaInpos = 4;

// The collection no longer settles the receipts chosen for it.
void ForgetChosenReceipts(TSaleSession& Session)
{
    // Clears the customer code, the ticked receipt IDs and their total, all kept on the session
    // for the collection.
    Session.FisListeCariKodu.clear();
    Session.SecilenFisIDs.clear();
    Session.SecilenFisTutari = Currency();
}

// The slip of a stored movement, on the receipt printer when one is chosen.
void PrintKasaFisi(TSaleSession& Session, int FisID)
{
    TillPrinter* printing = Session.Screen().Printing();
    // No slip is printed without a printing object or with a Printer setting of zero or less.
    if (!printing || Session.Ayarlar.Printer <= 0)
        return;
    TPrintItem pi(QStringLiteral("KASAGIRISCIKIS.FR3"), QStringLiteral("PR_POS_FIS_MAIN"), false, false, false);
    pi.SetPrinterIndex(printing->SettingPrinterIndex(QStringLiteral("DEFAULTPRINTERINDEX")));
    printing->SendPrint(pi, QString::number(FisID));
}

void NotYetOnThisTill(const QString& What)
{
    ShowMessageForm(What + QStringLiteral(" bu kasada henüz yapılamıyor."), mtWarning, true);
}

}  // namespace

void TillCashModes::SetMode(TSaleSession& Session, TKeypadMode Mode, int Value)
{
    // Item entry owns the mode steps, and every step change here goes through it.
    m_entry.SetMode(Session, Mode, Value);
}

// Every way out of a cash movement: the typed text goes and the screen is idle again.
void TillCashModes::LeaveCashModes(TSaleSession& Session)
{
    Session.Screen().ResetBarkod();
    // Only modes with a nonzero step are switched off; the others are left untouched.
    for (const M mode : {M::IsKasaGiris, M::IsKasaCikis, M::IsTahsilat, M::IsOdeme}) {
        if (m_entry.Mode(mode) > 0)
            SetMode(Session, mode, 0);
    }
    Session.Screen().ShowSatisIslemi();
}

void TillCashModes::btnEnterClick(TSaleSession& Session, TKeypadMode Mode)
{
    switch (Mode) {
    case M::IsKasaGiris:
    case M::IsKasaCikis:
        // Step 1 takes the description; any later step takes the amount.
        if (m_entry.Mode(Mode) == 1)
            AciklamaEnter(Session, Mode);
        else
            TutarEnter(Session, Mode);
        return;
    case M::IsTahsilat:
    case M::IsOdeme:
        // Collection and payment act only at step 2, the amount step; ENTER at any other step does
        // nothing.
        if (m_entry.Mode(Mode) == 2)
            TutarEnter(Session, Mode);
        return;
    case M::HareketDosyaOlusturma:
    case M::EArsivDosyaOlusturma: TarihEnter(Session, Mode); return;
    default: return;
    }
}

void TillCashModes::AciklamaEnter(TSaleSession& Session, TKeypadMode Mode)
{
    // A description that KasaAciklamasiYeterli rejects is refused, and the step stays at 1 so it
    // can be typed again.
    if (!KasaAciklamasiYeterli(Session.Barkod)) {
        RefuseOnLines(Session.Screen(), QStringLiteral("LÜTFEN BİR  AÇIKLAMA"), QStringLiteral("      GİRİNİZ !     "));
        return;
    }
    // Item entry keeps the description, and the typed text is cleared before step 2 so the amount
    // starts empty.
    m_entry.SetKasaGirisCikisAciklama(Session.Barkod);
    Session.Barkod.clear();
    SetMode(Session, Mode, 2);
}

void TillCashModes::TutarEnter(TSaleSession& Session, TKeypadMode Mode)
{
    // The retry skips validation, the payment-type picker and the device. It uses the amount and
    // type remembered when the device took the collection.
    if (Mode == M::IsTahsilat && m_gonderilen) {
        // The device has this collection already: only the store is tried again.
        Session.Barkod = m_gonderilen->Barkod;
        Store(Session, m_gonderilen->OdemeTipi, true);
        return;
    }
    // A zero or too large amount is refused and the step stays, so the cashier can type again.
    switch (KasaTutariHatasi(KasaTutari(Session.Barkod))) {
    case TKasaTutariHatasi::Sifir:
        RefuseOnLines(Session.Screen(), QStringLiteral("   TUTAR SIFIRDAN   "), QStringLiteral("! BÜYÜK  OLMALIDIR !"));
        return;
    case TKasaTutariHatasi::CokBuyuk:
        RefuseOnLines(Session.Screen(), QStringLiteral("  TUTAR ÇOK  BÜYÜK  "), QString());
        return;
    case TKasaTutariHatasi::Yok: break;
    }
    // Cash in and out keep the defaults: credit number 0 and no name.
    TOdemeTipi odemeTipi;
    if (Mode == M::IsTahsilat || Mode == M::IsOdeme) {
        TfrmOdemeTipleri picker(Session.DovizList, Session.Screen().Form());
        // A cancelled picker, or one accepted with a negative SelectedKrediNo, leaves every cash
        // mode instead of storing.
        if (picker.exec() != QDialog::Accepted || picker.SelectedKrediNo < 0) {
            LeaveCashModes(Session);
            return;
        }
        odemeTipi = {picker.SelectedKrediNo, picker.SelectedKredi, picker.SelectedBkm};
    }
    if (Mode == M::IsTahsilat && Session.Ayarlar.YazarKasaTip == YazarKasaInpos) {
        // A cancelled series dialog or a failed send drops the ticked receipts and leaves the
        // modes.
        if (!SendInposTahsilat(Session, odemeTipi)) {
            ForgetChosenReceipts(Session);
            LeaveCashModes(Session);
            return;
        }
        // The collection is remembered before the store, so that a failed store can be retried
        // through the branch at the top.
        m_gonderilen = TGonderilenTahsilat {Session.Barkod, odemeTipi};
        Store(Session, odemeTipi, true);
        return;
    }
    Store(Session, odemeTipi, false);
}

bool TillCashModes::SendInposTahsilat(TSaleSession& Session, const TOdemeTipi& OdemeTipi)
{
    TfrmFaturaSeri seri(Session.Screen().Form());
    if (seri.exec() != QDialog::Accepted)
        return false;
    Session.Fis->SetOkcTarih(QString());
    return m_devices.SendInposTahsilat(Session, OdemeTipi.KrediNo, seri.edtSeriNo->text(), OdemeTipi.Bkm,
                                       seri.edtTarih->date(), KasaTutari(Session.Barkod));
}

void TillCashModes::Store(TSaleSession& Session, const TOdemeTipi& OdemeTipi, bool Gonderildi)
{
    // SaveFis returns the new receipt's ID; zero or less means it was not stored.
    const int fisID = m_fisStore.SaveFis(Session, OdemeTipi.KrediNo, OdemeTipi.KrediAdi);
    // Restoring the typed amount and returning keeps the mode at step 2 and m_gonderilen set, so
    // the next ENTER retries the store.
    if (fisID <= 0 && Gonderildi) {
        // Dropping it now would leave the device with a collection the books never get.
        Session.Barkod = m_gonderilen->Barkod;
        return;
    }
    m_gonderilen.reset();
    // Only a stored movement goes to the head office, clears the screen and prints its slip. A
    // failed store outside the Inpos case only leaves the modes.
    if (fisID > 0) {
        m_headOffice.CreateHareketDosyasi(Session);
        Session.Screen().Clear();
        PrintKasaFisi(Session, fisID);
    }
    LeaveCashModes(Session);
}

void TillCashModes::TarihEnter(TSaleSession& Session, TKeypadMode Mode)
{
    // An unreadable date is refused and the step stays, so the date can be typed again.
    const std::optional<QDate> tarih = KeypadTarihi(Session.Barkod);
    if (!tarih) {
        RefuseOnLines(Session.Screen(), QStringLiteral("   TARİH  BİLGİSİ   "), QStringLiteral("!DÜZGÜN  GİRİLMEMİŞ!"));
        return;
    }
    // Step 1 keeps the first date in m_ilkTarih; the date entered at step 2 is the last one.
    if (m_entry.Mode(Mode) == 1) {
        m_ilkTarih = *tarih;
        SetMode(Session, Mode, 2);
        return;
    }
    if (Mode == M::EArsivDosyaOlusturma) {
        m_eInvoiceUsers.EArsivDosyaOlustur(Session, 0, m_ilkTarih, *tarih);
        SetMode(Session, Mode, 0);
        return;
    }
    // The mode ends whether or not the rebuild ran; a false result brings the not-yet-on-this-till
    // warning.
    const bool done = m_headOffice.CreateHareketDosyalari(Session, m_ilkTarih, *tarih);
    SetMode(Session, Mode, 0);
    if (!done)
        NotYetOnThisTill(QStringLiteral("Hareket dosyası oluşturma"));
}

void TillCashModes::StartTahsilatOdeme(TSaleSession& Session, TKeypadMode Mode)
{
    // Starting anew forgets any collection kept for a retry.
    m_gonderilen.reset();
    // A collection settles only the receipts ticked for it: those of one that was not stored
    // (its payment type cancelled, its store failed) may be another customer's.
    if (Mode == M::IsTahsilat)
        ForgetChosenReceipts(Session);
    // A receipt that already has a customer goes straight to the amount step, with no customer
    // list or receipt list.
    if (!Session.Fis->MusteriKodu().isEmpty()) {
        SetMode(Session, Mode, 2);
        return;
    }
    // The customer key must not open its own list while this one chooses the customer.
    const TMusteriListeSecKapali listeKapali(Session);
    // Closing the customer list without a choice ends the mode.
    if (!ChooseCustomer(Session, Mode)) {
        SetMode(Session, Mode, 0);
        return;
    }
    if (Mode == M::IsTahsilat)
        ChooseReceipts(Session);
    SetMode(Session, Mode, 2);
    // A positive ticked total is shown, typed into Barkod and passed to item entry's ENTER. For
    // example, ticked receipts worth 150 put that amount in Barkod. With a zero total nothing is
    // typed, and the cashier enters the amount.
    if (const Currency tutar = Session.SecilenFisTutari; Mode == M::IsTahsilat && tutar > Currency()) {
        Session.Screen().ShowMyMessage(QStringLiteral("  TAHSİLAT  TUTARI  "),
                                       PadLeftSpace(tutar.display(2), TMessageLines::Width));
        Session.Barkod = tutar.toString();
        RunGuarded([&] { m_entry.btnEnterClick(Session); });
    }
}

bool TillCashModes::ChooseCustomer(TSaleSession& Session, TKeypadMode Mode)
{
    const std::optional<QString> cariKodu = ChooseFromCariList(Session);
    if (!cariKodu)
        return false;
    // The code is entered as the customer key enters it.
    m_modes.EnterCariKodu(Session, *cariKodu);
    if (Mode == M::IsTahsilat)
        Session.FisListeCariKodu = *cariKodu;
    return true;
}

void TillCashModes::ChooseReceipts(TSaleSession& Session)
{
    TfrmlstFis list(false, QString(), QString(), QString(), Session.Screen().Form());
    list.FisListeCariKodu = Session.FisListeCariKodu;
    // Cancelling the list leaves the ticked IDs and total empty, as cleared at the start of the
    // collection.
    if (list.exec() != QDialog::Accepted)
        return;
    // The total is taken as the list reports it.
    Session.SecilenFisTutari = list.SecilenFisTutari;
    QStringList ids;
    // Only entries marked true count. Each one whose header is found is shown and printed when a
    // printing object exists, and its ID is collected.
    for (auto it = list.SecilenFisler.cbegin(); it != list.SecilenFisler.cend(); ++it) {
        if (!it.value())
            continue;
        if (const std::optional<TFisListHeader> fis = FindFisListHeader(it.key())) {
            if (TillPrinter* printing = Session.Screen().Printing())
                ShowAndPrintFisList(*printing, fis->ID, fis->Tip, fis->IsEArsiv, Session.Screen().Form());
            ids << QString::number(fis->ID);
        }
    }
    // The IDs are joined with commas, so 12 and 15 give 12,15; no IDs give an empty string.
    Session.SecilenFisIDs = ids.join(u',');
}
