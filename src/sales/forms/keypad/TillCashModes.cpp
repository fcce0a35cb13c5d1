#include "sales/forms/keypad/TillCashModes.h"

#include "ui_untMain.h"

#include "sales/forms/keypad/FormKeys.h"
#include "sales/forms/keypad/ReceiptCustomer.h"
#include "sales/forms/payment/TillFisStore.h"
#include "sales/forms/seams/PaymentDevices.h"
#include "sales/forms/settings/SettingsPanel.h"
#include "sales/forms/untMain.h"
#include "sales/model/keypad/CashEntry.h"
#include "sales/model/keypad/MessageLines.h"
#include "sales/model/parked/FisListHeader.h"
#include "sales/model/payment/TillPrinter.h"
#include "sales/model/receipt/untFis.h"

#include "core/data/untPrintItem.h"
#include "core/data/untTextHelpers.h"
#include "core/dialogs/untFaturaSeri.h"
#include "core/dialogs/untMessage.h"
#include "core/dialogs/untOdemeTipleri.h"
#include "core/lists/untlstFis.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

namespace {

using M = TKeypadMode;

constexpr int YazarKasaInpos = 4;

IItemEntry& ItemEntry(TfrmMain& Form) { return ServiceOrNone(Form.Services().ItemEntry); }

// Every way out of a cash movement: the typed text goes and the screen is idle again.
void LeaveCashModes(TfrmMain& Form)
{
    Form.ResetBarkod();
    for (const M mode : {M::IsKasaGiris, M::IsKasaCikis, M::IsTahsilat, M::IsOdeme}) {
        if (ItemEntry(Form).Mode(mode) > 0)
            ItemEntry(Form).SetMode(Form.Session(), mode, 0);
    }
    Form.ShowSatisIslemi();
}

// The collection no longer settles the receipts chosen for it.
void ForgetChosenReceipts(TSaleSession& Session)
{
    Session.FisListeCariKodu.clear();
    Session.SecilenFisIDs.clear();
    Session.SecilenFisTutari = Currency();
}

int SettingsComboIndex(TfrmMain& Form, const char* Name)
{
    const auto* combo = qobject_cast<const QComboBox*>(Form.ui->pnlSettings->control(QString::fromLatin1(Name)));
    return combo ? combo->currentIndex() : -1;
}

// The slip of a stored movement, on the receipt printer when one is chosen.
void PrintKasaFisi(TfrmMain& Form, int FisID)
{
    if (SettingsComboIndex(Form, "cbxPrinter") <= 0)
        return;
    TPrintItem pi(QStringLiteral("KASAGIRISCIKIS.FR3"), QStringLiteral("PR_POS_FIS_MAIN"), false, false, false);
    pi.SetPrinterIndex(Form.Printer().SettingPrinterIndex(QStringLiteral("DEFAULTPRINTERINDEX")));
    Form.SendPrint(pi, QString::number(FisID));
}

void NotAvailable(const QString& What)
{
    ShowMessageForm(What + QStringLiteral(" bu kasada henüz yapılamıyor."), mtWarning, true);
}

}  // namespace

void TillCashModes::btnEnterClick(TfrmMain& Form, TKeypadMode Mode)
{
    switch (Mode) {
    case M::IsKasaGiris:
    case M::IsKasaCikis:
        if (ItemEntry(Form).Mode(Mode) == 1)
            AciklamaEnter(Form, Mode);
        else
            TutarEnter(Form, Mode);
        return;
    case M::IsTahsilat:
    case M::IsOdeme:
        if (ItemEntry(Form).Mode(Mode) == 2)
            TutarEnter(Form, Mode);
        return;
    case M::HareketDosyaOlusturma:
    case M::EArsivDosyaOlusturma: TarihEnter(Form, Mode); return;
    default: return;
    }
}

void TillCashModes::AciklamaEnter(TfrmMain& Form, TKeypadMode Mode)
{
    if (!KasaAciklamasiYeterli(Form.Session().Barkod)) {
        RefuseOnLines(Form, QStringLiteral("LÜTFEN BİR  AÇIKLAMA"), QStringLiteral("      GİRİNİZ !     "));
        return;
    }
    ItemEntry(Form).SetKasaGirisCikisAciklama(Form.Session().Barkod);
    Form.Session().Barkod.clear();
    ItemEntry(Form).SetMode(Form.Session(), Mode, 2);
}

void TillCashModes::TutarEnter(TfrmMain& Form, TKeypadMode Mode)
{
    if (Mode == M::IsTahsilat && m_gonderilen) {
        // The device has this collection already: only the store is tried again.
        Form.Session().Barkod = m_gonderilen->Barkod;
        Store(Form, m_gonderilen->OdemeTipi, true);
        return;
    }
    switch (KasaTutariHatasi(KasaTutari(Form.Session().Barkod))) {
    case TKasaTutariHatasi::Sifir:
        RefuseOnLines(Form, QStringLiteral("   TUTAR SIFIRDAN   "), QStringLiteral("! BÜYÜK  OLMALIDIR !"));
        return;
    case TKasaTutariHatasi::CokBuyuk: RefuseOnLines(Form, QStringLiteral("  TUTAR ÇOK  BÜYÜK  "), QString()); return;
    case TKasaTutariHatasi::Yok: break;
    }
    TOdemeTipi odemeTipi;
    if (Mode == M::IsTahsilat || Mode == M::IsOdeme) {
        TfrmOdemeTipleri picker(Form.Session().DovizList, &Form);
        if (picker.exec() != QDialog::Accepted || picker.SelectedKrediNo < 0) {
            LeaveCashModes(Form);
            return;
        }
        odemeTipi = {picker.SelectedKrediNo, picker.SelectedKredi, picker.SelectedBkm};
    }
    if (Mode == M::IsTahsilat && SettingsComboIndex(Form, "cbxYazarKasaTip") == YazarKasaInpos) {
        if (!SendInposTahsilat(Form, odemeTipi)) {
            ForgetChosenReceipts(Form.Session());
            LeaveCashModes(Form);
            return;
        }
        m_gonderilen = TGonderilenTahsilat {Form.Session().Barkod, odemeTipi};
        Store(Form, odemeTipi, true);
        return;
    }
    Store(Form, odemeTipi, false);
}

bool TillCashModes::SendInposTahsilat(TfrmMain& Form, const TOdemeTipi& OdemeTipi)
{
    TfrmFaturaSeri seri(&Form);
    if (seri.exec() != QDialog::Accepted)
        return false;
    Form.Session().Fis->SetOkcTarih(QString());
    return m_devices.SendInposTahsilat(Form.Session(), OdemeTipi.KrediNo, seri.edtSeriNo->text(), OdemeTipi.Bkm,
                                       seri.edtTarih->date(), KasaTutari(Form.Session().Barkod));
}

void TillCashModes::Store(TfrmMain& Form, const TOdemeTipi& OdemeTipi, bool Gonderildi)
{
    const int fisID
        = ServiceOrNone(Form.Services().FisStore).SaveFis(Form.Session(), OdemeTipi.KrediNo, OdemeTipi.KrediAdi);
    if (fisID <= 0 && Gonderildi) {
        // Dropping it now would leave the device with a collection the books never get.
        Form.Session().Barkod = m_gonderilen->Barkod;
        return;
    }
    m_gonderilen.reset();
    if (fisID > 0) {
        ServiceOrNone(Form.Services().HeadOffice).CreateHareketDosyasi(Form.Session());
        Form.Clear();
        PrintKasaFisi(Form, fisID);
    }
    LeaveCashModes(Form);
}

void TillCashModes::TarihEnter(TfrmMain& Form, TKeypadMode Mode)
{
    const std::optional<QDate> tarih = KeypadTarihi(Form.Session().Barkod);
    if (!tarih) {
        RefuseOnLines(Form, QStringLiteral("   TARİH  BİLGİSİ   "), QStringLiteral("!DÜZGÜN  GİRİLMEMİŞ!"));
        return;
    }
    if (ItemEntry(Form).Mode(Mode) == 1) {
        m_ilkTarih = *tarih;
        ItemEntry(Form).SetMode(Form.Session(), Mode, 2);
        return;
    }
    if (Mode == M::EArsivDosyaOlusturma) {
        ServiceOrNone(Form.Services().EInvoiceUsers).EArsivDosyaOlustur(Form.Session(), 0, m_ilkTarih, *tarih);
        ItemEntry(Form).SetMode(Form.Session(), Mode, 0);
        return;
    }
    const bool done
        = ServiceOrNone(Form.Services().HeadOffice).CreateHareketDosyalari(Form.Session(), m_ilkTarih, *tarih);
    ItemEntry(Form).SetMode(Form.Session(), Mode, 0);
    if (!done)
        NotAvailable(QStringLiteral("Hareket dosyası oluşturma"));
}

void TillCashModes::StartTahsilatOdeme(TfrmMain& Form, TKeypadMode Mode)
{
    m_gonderilen.reset();
    if (!Form.Session().Fis->MusteriKodu().isEmpty()) {
        ItemEntry(Form).SetMode(Form.Session(), Mode, 2);
        return;
    }
    // The customer key must not open its own list while this one chooses the customer.
    const TMusteriListeSecKapali listeKapali(Form);
    if (!ChooseCustomer(Form, Mode)) {
        ItemEntry(Form).SetMode(Form.Session(), Mode, 0);
        return;
    }
    if (Mode == M::IsTahsilat)
        ChooseReceipts(Form);
    ItemEntry(Form).SetMode(Form.Session(), Mode, 2);
    if (const Currency tutar = Form.Session().SecilenFisTutari; Mode == M::IsTahsilat && tutar > Currency()) {
        Form.ShowMyMessage(QStringLiteral("  TAHSİLAT  TUTARI  "),
                           PadLeftSpace(tutar.display(2), TMessageLines::Width));
        Form.Session().Barkod = tutar.toString();
        PressFormKey(Form, QStringLiteral("btnEnter"), true);
    }
}

bool TillCashModes::ChooseCustomer(TfrmMain& Form, TKeypadMode Mode)
{
    const std::optional<QString> cariKodu = ChooseFromCariList(Form);
    if (!cariKodu)
        return false;
    if (Mode == M::IsTahsilat) {
        ForgetChosenReceipts(Form.Session());
        Form.Session().FisListeCariKodu = *cariKodu;
    }
    EnterCariKodu(Form, *cariKodu);
    return true;
}

void TillCashModes::ChooseReceipts(TfrmMain& Form)
{
    TfrmlstFis list(false, QString(), QString(), QString(), &Form);
    list.FisListeCariKodu = Form.Session().FisListeCariKodu;
    if (list.exec() != QDialog::Accepted)
        return;
    Form.Session().SecilenFisTutari = list.SecilenFisTutari;
    QStringList ids;
    for (auto it = list.SecilenFisler.cbegin(); it != list.SecilenFisler.cend(); ++it) {
        if (!it.value())
            continue;
        if (const std::optional<TFisListHeader> fis = FindFisListHeader(it.key())) {
            Form.ShowAndPrintFisList(fis->ID, fis->Tip, fis->IsEArsiv, fis->Tutar);
            ids << QString::number(fis->ID);
        }
    }
    Form.Session().SecilenFisIDs = ids.join(u',');
}
