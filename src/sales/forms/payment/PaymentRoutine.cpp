/*
 * Takes one payment-key press on the sales screen from its checks to a stored receipt. OdemeAl
 * runs the setting, table-bill and document checks first. On the first payment it records the
 * receipt's rows and adds subtotal, VAT-total and total rows. It then turns the typed text into an
 * amount, passes it through the currency, open-account, credit-limit, terminal and voucher steps,
 * and adds a payment row. Once nothing is due, Complete spends vouchers, registers the receipt
 * with the device, saves the bill and the receipt, then prints and clears the screen. A refusal
 * takes the rows this payment added back off, using the record kept in m_firstPaymentFis and
 * m_beforeFirstPayment.
 */
#include "sales/forms/payment/PaymentRoutine.h"

#include "sales/forms/keypad/AllKeysLocked.h"
#include "sales/forms/keypad/FormKeys.h"
#include "sales/forms/seams/FisStore.h"
#include "sales/forms/seams/ItemEntry.h"
#include "sales/forms/seams/LineEdits.h"
#include "sales/forms/seams/ModeEntry.h"
#include "sales/forms/seams/PaymentDevices.h"
#include "sales/forms/seams/TableBill.h"
#include "sales/model/keypad/MessageLines.h"
#include "sales/model/payment/KrediTipi.h"
#include "sales/model/payment/PaymentData.h"
#include "sales/model/payment/PaymentRules.h"
#include "sales/model/payment/TillPrinter.h"
#include "sales/model/receipt/untFis.h"
#include "sales/model/session/SaleSession.h"
#include "sales/model/session/SalesScreen.h"
#include "sales/model/tablebill/AdisyonData.h"

#include "core/data/untAdisyon.h"
#include "core/data/untDbHelpers.h"
#include "core/data/untDoviz.h"
#include "core/data/untIniSettings.h"
#include "core/data/untKasiyer.h"
#include "core/data/untPrintItem.h"
#include "core/data/untSystemHelpers.h"
#include "core/data/untTextHelpers.h"
#include "core/dialogs/untFaturaPrint.h"
#include "core/dialogs/untKasiyerPassword.h"
#include "core/dialogs/untQuestion.h"
#include "platform/TimeService.h"
#include "platform/db/Database.h"

#include <QScopeGuard>

#include <algorithm>
#include <exception>
#include <memory>

namespace {

// Device types from SETTINGS KASATIP that change the flow. Ingenico skips the forced subtotal on a
// discounted receipt and needs a tax number. Inpos never gets the POS-error flag when a send
// fails.
constexpr int KasaIngenico = 1;
constexpr int KasaInpos = 4;
constexpr int MsPerSecond = 1000;

// The values are read trimmed; text that is not a number reads as 0, so only a non-zero number
// turns a flag on.
bool IniFlag(const char* Section, const char* Key) { return ReadIniValue(Section, Key).trimmed().toInt() != 0; }
int IniInt(const char* Section, const char* Key) { return ReadIniValue(Section, Key).trimmed().toInt(); }
int KasaTip() { return IniInt("SETTINGS", "KASATIP"); }

// Centres a message line to the width of the screen's message lines.
QString Centered(const QString& Text) { return CenterText(Text, u' ', TMessageLines::Width); }

// The amount still due as the screen shows it and as it is paid, to the kuruş: a line's amount
// holds four decimals, and what is left below half a kuruş is nothing to pay.
Currency Kalan(const TFis& Fis) { return Currency::fromString(Fis.AraToplam().fixed(2, false)); }

// Rows that only the payment adds or renews; a sale line never is one.
bool IsPaymentTimeRow(const TRow* Row)
{
    if (const auto* indirim = dynamic_cast<const TIndirimRow*>(Row))
        return indirim->IsAraToplam() && !indirim->SatisRow();
    if (const auto* arttirim = dynamic_cast<const TArttirimRow*>(Row))
        return arttirim->IsAraToplam() && !arttirim->SatisRow();
    return dynamic_cast<const TAraToplamRow*>(Row) || dynamic_cast<const TKDVToplamRow*>(Row)
        || dynamic_cast<const TToplamRow*>(Row) || dynamic_cast<const TOdemeRow*>(Row)
        || dynamic_cast<const TParaUstuRow*>(Row);
}

// Ownership passes to the receipt only when AddRow accepts the row; a refused row is deleted when
// the unique_ptr leaves scope.
bool AddNewRow(TFis& Fis, std::unique_ptr<TRow> Row)
{
    if (!Fis.AddRow(Row.get()))
        return false;
    Row.release();
    return true;
}

// Constructs the copy with the source's table, amount, guest count, dates, state and spend limit
// and empty text fields, then calls Assign and sets OtoHesap from the source.
std::unique_ptr<TAdisyon> CopyOf(const TAdisyon& Source)
{
    auto copy = std::make_unique<TAdisyon>(Source.Masa(), QString(), QString(), QString(), QString(), QString(),
                                           QString(), QString(), QString(), Source.AdisyonTutari(), Source.KisiSayisi(),
                                           Source.SonDurumTarihi(), Source.CreateDate(), Source.SonDurum(), false,
                                           Source.HarcamaLimiti());
    copy->Assign(Source);
    copy->SetOtoHesap(Source.OtoHesap());
    return copy;
}

// True when any payment row is marked as processed by the loyalty service.
bool HasSpentVoucher(const TFis& Fis)
{
    const QList<TOdemeRow*> odemeler = Fis.OdemeRows();
    return std::any_of(odemeler.begin(), odemeler.end(),
                       [](const TOdemeRow* Odeme) { return Odeme->PuvenixIslendi(); });
}

// Rows are collected first and removed afterwards, so the list is not changed while it is walked.
// Processed voucher payments stay; every other payment row and every change row goes.
void RemoveUnspentPayments(TFis& Fis)
{
    std::vector<TRow*> alinan;
    for (TRow* row : Fis.Rows()) {
        const auto* odeme = dynamic_cast<const TOdemeRow*>(row);
        if ((odeme && !odeme->PuvenixIslendi()) || dynamic_cast<const TParaUstuRow*>(row))
            alinan.push_back(row);
    }
    for (TRow* row : alinan)
        Fis.Rows().Remove(row);
}

// Type 0 is cash; any other number reads ADI plus the number from section KREDI, e.g. ADI3 for
// type 3.
QString KrediAdi(int KrediNo)
{
    return KrediNo == 0 ? QStringLiteral("NAKİT") : ReadProgramIniValue("KREDI", "ADI" + QString::number(KrediNo));
}

// A step that follows the stored receipt: what it raises is shown and the completion goes on to
// the new receipt. Left on the screen, the stored receipt would be stored again by the next
// payment key, as a second sale of the same goods.
template <typename Step> void AfterStoreStep(ISalesScreen& Screen, const QString& Hata, Step&& step)
{
    try {
        step();
    } catch (const std::exception& e) {
        Screen.ShowErrorAlert(Hata, &e);
    }
}

}  // namespace

// One payment being built: the steps of OdemeAl fill it in order, and AddPayment turns it into
// rows.
struct PaymentRoutine::Odeme {
    int KrediNo = 0;
    QString Girilen;  // the typed text
    QString Barkod;  // the amount text of the payment
    // The amount the payment row records, as OdemeyiBol splits it from the amount text; a terminal
    // that charged another amount replaces it.
    Currency Tutar;
    // The change from that split; only a cash payment adds a change row for it.
    Currency ParaUstu;
    // The defaults describe a TL payment at rate 1; CurrencyAmount replaces them for a currency
    // type.
    QString DovizKodu = QStringLiteral("TL");
    Currency DovizKuru = Currency(1);
    // Set from the amount text before CurrencyAmount runs, so for a currency type it holds the
    // amount in that currency.
    Currency DovizTutari;
    QString PuvenixPhone;
    QString PuvenixSifre;
    bool PuanHarcandi = false;  // the loyalty service took the member's points for this payment
    // Set when the terminal charged an amount other than the one asked, so that AddPayment warns
    // the cashier.
    bool FarkliCekim = false;
};

PaymentRoutine::PaymentRoutine(IItemEntry& Entry, ILineEdits& LineEdits, ITableBill& TableBill, IFisStore& Store,
                               IPaymentDevices& Devices, IModeEntry& ModeEntry)
    : m_entry(Entry)
    , m_lineEdits(LineEdits)
    , m_tableBill(TableBill)
    , m_store(Store)
    , m_devices(Devices)
    , m_modeEntry(ModeEntry)
{
}

// KrediMenuTutari is the amount from the payment menu; OdemeMetni weighs it against the typed text
// and the amount due.
void PaymentRoutine::OdemeAl(TSaleSession& Session, int KrediNo, Currency KrediMenuTutari)
{
    if (!EntryChecks(Session, KrediNo))
        return;
    // Held for the rest of the call, so it ends on every return path below.
    const AllKeysLocked locked(m_entry, Session);
    // An empty receipt has nothing to pay, and the key does nothing.
    if (Session.Fis->Rows().isEmpty())
        return;
    if (!BillChecks(Session))
        return;
    // In table-bill mode the key stores the order on the table instead of taking a payment.
    if (m_entry.Mode(TKeypadMode::IsAdisyon) != 0) {
        SaveOrder(Session);
        return;
    }
    const TKrediTipi tip = ReadKrediTipi(KrediNo);
    if (!DocumentChecks(Session, tip))
        return;
    // The argument is true only for printer setting 0.
    if (TillPrinter* printing = Session.Screen().Printing())
        printing->CekmeceAc(Session.Ayarlar.Printer == 0);
    if (Session.Fis->IsOdeme() && Kalan(*Session.Fis) <= Currency()) {
        // Paid in full before: a store failed after the device registered the receipt.
        Complete(Session);
        return;
    }
    Odeme pay;
    pay.KrediNo = KrediNo;
    pay.Girilen = Session.Barkod;
    // Text that OdemeTutariHatali rejects is refused before any row is added, so nothing has to be
    // taken back.
    if (OdemeTutariHatali(pay.Girilen)) {
        Refuse(Session.Screen(), QStringLiteral("!   ÖDEME TUTARI   !"), QStringLiteral("!  HATALI GİRİLDİ  !"));
        Session.Screen().ResetBarkod();
        return;
    }
    // Recorded before any row is added, so the failure paths below know whether this key started
    // the payment.
    const bool ilkOdeme = !Session.Fis->IsOdeme();
    // A failed first payment, e.g. over the receipt limit, takes back off the subtotal and total
    // rows it added.
    if (ilkOdeme && !FirstPayment(Session)) {
        TakeOffAdded(Session);
        return;
    }
    // The amount text comes from what was typed, the menu amount or the amount due, as
    // OdemeOdemeMetni decides.
    pay.Barkod = OdemeMetni(pay.Girilen, KrediMenuTutari, Kalan(*Session.Fis));
    pay.DovizTutari = Currency::fromString(pay.Barkod);
    // The steps run in order and stop at the first refusal; each refusal has already told the
    // cashier why.
    if (!TakeAmount(Session, tip, pay) || !DeviceAndVouchers(Session, tip, pay) || !AddPayment(Session, pay)) {
        // A refused first payment leaves the receipt as it was before the key.
        if (ilkOdeme && !Session.Fis->IsOdeme())
            TakeOffAdded(Session);
        return;
    }
    // Part paid: the receipt stays open for the next payment key.
    if (Kalan(*Session.Fis) > Currency())
        return;
    Complete(Session);
}

// The feature-selection check applies even to table orders. The no-payment setting and the
// confirmation question are skipped in table-bill mode.
bool PaymentRoutine::EntryChecks(TSaleSession& Session, int KrediNo)
{
    if (IniFlag("SETTINGS", "ZORUNLUOZELLIK") && Session.Screen().IsOzellikPanelVisible()) {
        Session.Screen().ResetBarkod();
        Buzzer();
        Session.Screen().ShowMyMessage(Centered(QStringLiteral("ÖNCELİKLE ÖZELLİK")),
                                       Centered(QStringLiteral("SEÇİMİNİ YAPINIZ")));
        return false;
    }
    if (m_entry.Mode(TKeypadMode::IsAdisyon) != 0)
        return true;
    if (IniFlag("SETTINGS", "NOODEME")) {
        Session.Screen().ResetBarkod();
        Buzzer();
        Session.Screen().ShowMyMessage(Centered(QStringLiteral("UYGULAMADAN  ÖDEME")),
                                       Centered(QStringLiteral("ALINAMAZ")));
        return false;
    }
    // With payment confirmation on, the cashier must accept a question that names the type, e.g.
    // "NAKİT Ödeme Tuşuna Bastınız" for cash.
    if (Session.Ayarlar.OdemeOnay) {
        const QString name = KrediAdi(KrediNo);
        return Session.Screen().ShowMyQuestionDialog(name + " Ödeme Tuşuna Bastınız. Emin misiniz ?", "Evet " + name,
                                                     QStringLiteral("İşlemi İptal Et"))
            == TfrmQuestion::Accepted;
    }
    return true;
}

// Only with a table bill open. A bill lock must pass AdisyonIslemKontrol. A stored bill (id 1 or
// more) cannot be paid below what its partial payments already took: 50 TL paid in part refuses a
// receipt total of 40.
bool PaymentRoutine::BillChecks(TSaleSession& Session)
{
    const TAdisyon* adisyon = Session.Screen().Adisyon();
    if (!adisyon)
        return true;
    const int kilit = AdisyonKilitAnahtari(*adisyon);
    if (kilit != 0 && !m_tableBill.AdisyonIslemKontrol(Session, kilit))
        return false;
    if (adisyon->AdisyonID().toInt() < 1)
        return true;
    const Currency odenen = m_tableBill.ParcaliOdemeToplami(Session);
    if (Session.Fis->ToplamTutar() >= odenen)
        return true;
    m_entry.SetMode(Session, TKeypadMode::IsLockAllKeys, 0);
    Session.Screen().ShowErrorDialog(odenen.display(2) + " TL Ödeme Yapılmış. Adisyon Bu Tutar Altında Kaydedilemez.!");
    return false;
}

// A stored order (positive id) gets its id on the bill. An order that is not an auto bill clears
// the screen and returns to the table plan. An auto bill stays on screen as a copy, with
// table-bill mode reset.
void PaymentRoutine::SaveOrder(TSaleSession& Session)
{
    const int id = m_tableBill.SaveAdisyon(Session, false);
    if (id <= 0 || !Session.Screen().Adisyon())
        return;
    Session.Screen().Adisyon()->SetAdisyonID(QString::number(id));
    if (!Session.Screen().Adisyon()->OtoHesap()) {
        Session.Screen().ResetBarkod();
        Session.Screen().Clear();
        // The bill is the table's now: the slot's copy of its lines would count as a held
        // receipt and refuse the Z.
        m_entry.SaveAski(Session, false);
        m_entry.SetMode(Session, TKeypadMode::IsLockAllKeys, 0);
        Session.Screen().SetParcaliTahsilat(false, QString());
        Session.Screen().ResumeMasaPlani();
        return;
    }
    // The copy is taken before the bill leaves the screen and set back after Clear and the mode
    // reset, so the same bill stays open for the next round.
    std::unique_ptr<TAdisyon> copy = CopyOf(*Session.Screen().Adisyon());
    Session.Screen().SetAdisyon(nullptr);
    Session.Screen().ResetBarkod();
    Session.Screen().Clear();
    m_entry.SetIsAdisyon(Session, false);
    m_entry.SetMode(Session, TKeypadMode::IsAdisyon, 0);
    Session.Screen().SetAdisyon(std::move(copy));
}

// The checks run in order. A meal-ticket type is refused for the default customer. Document type 1
// with a placeholder tax number sends the cashier to customer entry. Otherwise, a tax office
// shorter than 3 characters is filled from EARCHIVE for other types, or from the customer's record
// for type 1.
bool PaymentRoutine::DocumentChecks(TSaleSession& Session, const TKrediTipi& Tip)
{
    if (Tip.IsTicket && Session.Fis->MusteriKodu() == ReadIniValue("SETTINGS", "VARSAYILANCARIKODU")) {
        Refuse(Session.Screen(), QStringLiteral("!VARSAYILAN  CARİYE!"), QStringLiteral("!VERESİYE KESİLEMEZ!"));
        Session.Screen().ResetBarkod();
        return false;
    }
    const bool placeholder = IsVknPlaceholder(Session.Fis->VKN());
    if (Session.Fis->BelgeTipi() == 1 && placeholder) {
        Session.Screen().ShowErrorAlert(
            QStringLiteral("FATURA BELGELERİNDE VKN/TCKN ZORUNLUDUR \r\n\r\nDEVAM ETMEK İÇİN "
                           "\r\n\r\nMÜŞTERİ BİLGİLERİNİ GİRİNİZ"));
        m_entry.SetMode(Session, TKeypadMode::IsLockAllKeys, 0);
        Session.Screen().ResetBarkod();
        m_modeEntry.btnMusteriClick(Session);
        return false;
    }
    // A placeholder tax number, or a tax office of 3 or more characters, needs no lookup.
    if (placeholder || Session.Fis->VergiDairesi().length() >= 3)
        return true;
    if (Session.Fis->BelgeTipi() != 1) {
        Session.Fis->SetVergiDairesi(ReadIniValue("EARCHIVE", "VERGIDAIRESI"));
        return true;
    }
    Session.Fis->SetVergiDairesi(ReadCariVergiDairesi(Session.Fis->VKN()));
    if (Session.Fis->VergiDairesi().length() >= 3)
        return true;
    m_entry.SetMode(Session, TKeypadMode::IsLockAllKeys, 0);
    Session.Screen().ResetBarkod();
    Buzzer();
    // Returns false so the key goes no further; the tax-office entry mode takes the cashier's next
    // input.
    m_entry.SetMode(Session, TKeypadMode::IsVergiDairesiGirisi, 1);
    return false;
}

// The receipt's address and its rows are recorded first, so that RemoveAdded can later tell the
// rows that existed before this payment from the rows it added.
bool PaymentRoutine::FirstPayment(TSaleSession& Session)
{
    m_firstPaymentFis = Session.Fis.get();
    m_beforeFirstPayment.assign(Session.Fis->Rows().begin(), Session.Fis->Rows().end());
    // On an Ingenico device with a discount no subtotal row is forced. Otherwise one is added
    // unless the last row is already a subtotal.
    const bool ingenicoIndirim = KasaTip() == KasaIngenico && !Session.Fis->IndirimTutar().isZero();
    if (!ingenicoIndirim && !dynamic_cast<TAraToplamRow*>(Session.Fis->LastRow()))
        m_lineEdits.btnAraToplamClick(Session);
    const Currency limit = FisLimiti(ReadIniValue("SETTINGS", "FISLIMITI"));
    if (FisLimitiAsildi(Session.Fis->BelgeTipi(), Session.Fis->ToplamTutar(), limit)) {
        // The refusal stays on the lines, and a box the cashier must touch says which setting
        // holds the limit: a flash of the lines alone left the cashier with nothing to go on.
        Refuse(Session.Screen(), QStringLiteral(" FİŞ LİMİTİ  AŞILDI "), QStringLiteral(" BELGE KAYDEDİLEMEZ "));
        Session.Screen().ShowErrorDialog(FisLimitiMesaji(Session.Fis->ToplamTutar(), limit));
        return false;
    }
    // The VAT-total and total rows are added only after the limit passes; && stops at the first
    // row the receipt refuses.
    return AddNewRow(*Session.Fis, std::make_unique<TKDVToplamRow>(Session.Fis->KDVList().KDVToplami()))
        && AddNewRow(*Session.Fis, std::make_unique<TToplamRow>(Session.Fis->ToplamTutar()));
}

bool PaymentRoutine::TakeAmount(TSaleSession& Session, const TKrediTipi& Tip, Odeme& Pay)
{
    if (!CurrencyAmount(Session, Tip, Pay) || !OpenAccount(Session, Tip, Pay.KrediNo))
        return false;
    const Currency kalan = Kalan(*Session.Fis);
    // The amount text is split against what is due, with a flag for cash. When the split refuses,
    // the message says a credit amount cannot exceed the total.
    const TOdemeBolumu bolum = OdemeyiBol(Currency::fromString(Pay.Barkod), kalan, Pay.KrediNo == 0);
    if (!bolum.Ok) {
        Refuse(Session.Screen(), QStringLiteral("!   KREDİ TUTARI   !"), QStringLiteral("TUTARDAN BÜYK OLAMAZ"));
        // The typed text stays on the first line with a cursor, so the cashier can correct it;
        // before the first payment the second line shows the quantity.
        Session.Screen().ShowMyMessage(Pay.Barkod + "_",
                                       Session.Fis->IsOdeme() ? QString() : Session.Miktar.toString() + " ADET ");
        return false;
    }
    if (OdemeBos(bolum.Tutar, kalan)) {
        Refuse(Session.Screen(), QStringLiteral("!   ÖDEME TUTARI   !"), QStringLiteral("!  HATALI GİRİLDİ  !"));
        Session.Screen().ResetBarkod();
        return false;
    }
    Pay.Tutar = bolum.Tutar;
    Pay.ParaUstu = bolum.ParaUstu;
    // Checked on the split amount, so change is not counted against the customer's limit.
    if (!KrediLimitKontrol(Session, Pay.KrediNo, Pay.Tutar)) {
        Session.Screen().ResetBarkod();
        return false;
    }
    return true;
}

bool PaymentRoutine::CurrencyAmount(TSaleSession& Session, const TKrediTipi& Tip, Odeme& Pay)
{
    // Only a configured type (No 1 or more) with a currency code goes on; cash and plain types
    // pass untouched.
    if (Tip.No < 1 || Tip.Doviz.isEmpty())
        return true;
    Pay.DovizKodu = Tip.Doviz;
    // Nothing typed stands for the amount due in TL, which is no amount of the currency; an amount
    // typed that reads as the amount due is the currency's all the same.
    if (Pay.Girilen.trimmed().isEmpty()
        && Currency::fromString(Pay.Barkod).toString() == Kalan(*Session.Fis).toString()) {
        Refuse(Session.Screen(), QStringLiteral("    DÖVİZ TUTARI    "), QStringLiteral("!    GİRİLMEMİŞ    !"));
        Session.Barkod.clear();
        return false;
    }
    // A currency missing from the list, or one with a rate of zero or below, is refused.
    const TDoviz* doviz = Session.DovizList.FindDoviz(Tip.Doviz);
    if (!doviz || doviz->DovizKuru() <= Currency()) {
        Refuse(Session.Screen(), QStringLiteral("    DÖVİZ KURU      "), QStringLiteral("!    BULUNAMADI    !"));
        Session.Screen().ResetBarkod();
        return false;
    }
    Pay.DovizKuru = doviz->DovizKuru();
    // The typed currency amount converts to TL at the rate, rounded to two decimals: 100 at rate
    // 32.5 gives 3250.00. The payment then books as cash (type 0), keeping the currency code and
    // rate on the row.
    Pay.Barkod = RoundMoney(Pay.DovizTutari * Pay.DovizKuru, 2).toString();
    Pay.KrediNo = 0;
    return true;
}

bool PaymentRoutine::OpenAccount(TSaleSession& Session, const TKrediTipi& Tip, int KrediNo)
{
    // Open-account types need a customer. A customer whose record says no credit sales is refused;
    // one for which ReadCariVeresiye gives no answer passes.
    if (KrediNo < 1 || !Tip.IsAcikHesap())
        return true;
    if (Session.Fis->MusteriKodu().isEmpty()) {
        Refuse(Session.Screen(), QStringLiteral("AÇIK ÖDEME SIRASINDA"), QStringLiteral("! CARİ  SEÇİLMEMİŞ !"));
        Session.Screen().ResetBarkod();
        return false;
    }
    if (const std::optional<bool> veresiye = ReadCariVeresiye(Session.Fis->MusteriKodu()); veresiye && !*veresiye) {
        Refuse(Session.Screen(), QStringLiteral(" BU CARİYE VERESİYE "), QStringLiteral("  SATIŞ YAPILAMAZ!  "));
        Session.Screen().ResetBarkod();
        return false;
    }
    return true;
}

bool PaymentRoutine::KrediLimitKontrol(TSaleSession& Session, int KrediNo, Currency Tutar)
{
    // Only for a customer, document types below 2 and a type marked limited.
    if (Session.Fis->MusteriKodu().isEmpty() || Session.Fis->BelgeTipi() >= 2 || KrediNo <= 0)
        return true;
    if (!ReadKrediTipi(KrediNo).IsLimitli())
        return true;
    // The debt is this payment plus the absolute amounts of earlier payments of limited types: 30
    // now and 50 before make 80, weighed against the limit and the balance.
    Currency borc = Tutar;
    for (const TOdemeRow* odeme : Session.Fis->OdemeRows()) {
        if (odeme->KrediNo() >= 1 && ReadKrediTipi(odeme->KrediNo()).IsLimitli())
            borc += odeme->Tutar().abs();
    }
    const TCariKredi cari = ReadCariKredi(Session.Fis->MusteriKodu());
    if (KrediLimitiYeterli(cari.KrediLimiti, cari.Bakiye, borc))
        return true;
    // The message shows the room left, limit minus balance, right-aligned in 15 characters.
    Session.Screen().ShowMyMessage(QStringLiteral("KREDİ LİMİTİ AŞILYOR"),
                                   QStringLiteral("LİMİT")
                                       + PadLeftSpace((cari.KrediLimiti - cari.Bakiye).display(2), 15));
    Buzzer();
    return false;
}

bool PaymentRoutine::DeviceAndVouchers(TSaleSession& Session, const TKrediTipi& Tip, Odeme& Pay)
{
    // With an Ingenico device, document type 1 or an e-invoice needs a tax number, and the rows go
    // to the device only before the first payment.
    if (KasaTip() == KasaIngenico && (Session.Fis->BelgeTipi() == 1 || Session.Fis->IsEFatura())) {
        if (Session.Fis->VKN().isEmpty()) {
            Session.Screen().ResetBarkod();
            Refuse(Session.Screen(), QStringLiteral(" CARİYE  AİT  VERGİ "), QStringLiteral("NOSU   BELİRTİLMEMİŞ"));
            Session.Screen().ShowMyMessage(QString(), QString());
            return false;
        }
        if (!Session.Fis->IsOdeme())
            m_devices.SendToPOSRow(Session);
    }
    // With a loyalty phone on a type 0 or 1 document, the purchase is closed with the service.
    // PuanHarcandi is set only when the key is the points type PuvenixPuanKrediNo.
    if ((Session.Fis->BelgeTipi() == 0 || Session.Fis->BelgeTipi() == 1)
        && !m_devices.PuvenixPhone(Session).isEmpty()) {
        const TPuvenixCevap cevap = m_devices.AlisverisSon(Session, Pay.KrediNo);
        if (!cevap.Hata.isEmpty()) {
            m_entry.SetMode(Session, TKeypadMode::IsLockAllKeys, 0);
            Session.Screen().ShowErrorDialog("PUVENIX PUAN BİLGİSİ İŞLENEMEDİ.!\r\nHata:" + cevap.Hata);
            Session.Screen().ResetBarkod();
            return false;
        }
        Pay.PuanHarcandi = Pay.KrediNo == PuvenixPuanKrediNo;
    }
    // A voucher type asks for the voucher's phone and SMS password for the absolute amount, and
    // keeps both on the payment for SpendVouchers.
    if (Tip.No >= 1 && Tip.IsPuvenix) {
        const TPuvenixTicket ticket
            = m_devices.ShowPuvenixTicket(Session, m_devices.PuvenixPhone(Session), Pay.Tutar.abs());
        if (!ticket.Ok) {
            Session.Screen().ResetBarkod();
            return false;
        }
        Pay.PuvenixPhone = ticket.Phone;
        Pay.PuvenixSifre = ticket.SmsSifre;
    }
    // A discount type turns the amount into a receipt discount; see DiscountTicket.
    if (Pay.KrediNo >= 1 && Tip.IsIndirim)
        DiscountTicket(Session, Tip, Pay);
    if (Pay.KrediNo >= 1 && Tip.IsPos) {
        const TPosCekim cekim
            = m_devices.SendKrediTutarToPosCihazi(Session, Pay.KrediNo, Pay.Tutar, Session.Fis->BelgeTipi() == 2);
        if (!cekim.Ok) {
            Session.Screen().ResetBarkod();
            return false;
        }
        // The terminal's answer can carry another type number, which the payment row takes.
        Pay.KrediNo = cekim.KrediNo;
        // A terminal that reports no amount charged what it was asked.
        if (!cekim.CekilenTutar.isZero() && cekim.CekilenTutar != Pay.Tutar) {
            Pay.Tutar = cekim.CekilenTutar;
            Pay.DovizTutari = cekim.CekilenTutar;
            Pay.FarkliCekim = true;
        }
    }
    return true;
}

// The ticket becomes a receipt discount through the promotions; its payment row carries 0.
// The receipt-level rows go first: taking out a receipt discount clears the ticket amount,
// which then holds the earlier tickets and this one.
void PaymentRoutine::DiscountTicket(TSaleSession& Session, const TKrediTipi& Tip, Odeme& Pay)
{
    // Read before DeleteAraToplamIndirim clears the ticket amount: an earlier 20 plus this 30 sets
    // 50.
    const Currency oncekiTicket = Session.Fis->TicketTutar();
    if (!Session.Fis->PromosyonList().isEmpty())
        Session.Fis->DeleteAraToplamIndirim();
    Session.Fis->SetTicketTutar(oncekiTicket + Pay.Tutar);
    Session.Fis->SetTicketKrediNo(Tip.No);
    AddNewRow(*Session.Fis, std::make_unique<TAraToplamRow>(Session.Fis->AraToplam()));
    Session.Fis->CalculatePromosyon();
    // The promotion amount goes in as a negative discount row, whatever its sign.
    if (const Currency promosyon = Session.Fis->PromosyonTutar(); !promosyon.isZero())
        AddNewRow(*Session.Fis,
                  std::make_unique<TIndirimRow>(nullptr, QStringLiteral("06"), true, 0, -promosyon.abs()));
    // Zeroed so that the payment row carries 0 and the ticket is not counted a second time as
    // paid.
    Pay.Barkod = QStringLiteral("0");
    Pay.Tutar = Currency();
}

bool PaymentRoutine::AddPayment(TSaleSession& Session, const Odeme& Pay)
{
    // When the receipt refuses the payment row nothing else is added. A change row follows only
    // for cash with positive change.
    auto odeme = std::make_unique<TOdemeRow>(Pay.KrediNo, Pay.Tutar, Pay.ParaUstu, Pay.PuvenixPhone, Pay.PuvenixSifre,
                                             Pay.DovizKodu, Pay.DovizKuru, Pay.DovizTutari);
    odeme->SetPuvenixIslendi(Pay.PuanHarcandi);
    if (!AddNewRow(*Session.Fis, std::move(odeme)))
        return false;
    if (Pay.KrediNo == 0 && Pay.ParaUstu > Currency())
        AddNewRow(*Session.Fis, std::make_unique<TParaUstuRow>(Pay.ParaUstu, Pay.DovizKodu, Pay.DovizKuru));
    if (Pay.FarkliCekim) {
        Buzzer();
        Session.Screen().ShowMyMessage(QStringLiteral("POS CİHAZINDN ÇEKİLN"), QStringLiteral("TUTARI KONTRL EDİNİZ"));
    }
    return true;
}

// Vouchers are spent before the device registers the receipt, and the bill is saved before the
// receipt. A failure at any step returns with the receipt still on screen for the next key.
void PaymentRoutine::Complete(TSaleSession& Session)
{
    if (Session.Fis->IsPuvenix() && !SpendVouchers(Session))
        return;
    if (!Register(Session))
        return;
    if (Session.Screen().Adisyon() && m_tableBill.SaveAdisyon(Session, true) <= 0) {
        Session.Screen().ResetBarkod();
        return;
    }
    const int id = m_store.SaveFis(Session, -1, QString());
    // With change due, the till waits KayitBeklemeSuresi seconds (3 gives 3000 ms), even when the
    // save failed.
    if (Session.Fis->ParaUstu() > Currency()) {
        TimeService::Delay(Session.Ayarlar.KayitBeklemeSuresi * MsPerSecond);
    }
    // A failed save takes the payments off only when the device has not registered the receipt. A
    // registered receipt keeps its payments, so the next key goes straight to Complete.
    if (id <= 0) {
        if (!Session.Fis->IsPosKayitli())
            TakeOffPayments(Session);
        return;
    }
    AfterStore(Session, id);
}

bool PaymentRoutine::SpendVouchers(TSaleSession& Session)
{
    // Each voucher payment not yet processed is sent, and a processed one is marked, so a later
    // run skips it. On the first error the subtotal rows are rebuilt and the remaining vouchers
    // are left unsent.
    for (TOdemeRow* odeme : Session.Fis->OdemeRows()) {
        if (odeme->KrediNo() < 1 || odeme->PuvenixIslendi() || !ReadKrediTipi(odeme->KrediNo()).IsPuvenix)
            continue;
        const TPuvenixCevap cevap = m_devices.PuvenixYAlisverisIsle(Session, odeme->PuvenixPhone(),
                                                                    odeme->Tutar().abs(), odeme->PuvenixSifre());
        if (cevap.Hata.isEmpty()) {
            odeme->SetPuvenixIslendi(true);
            continue;
        }
        Session.Screen().ShowErrorDialog(cevap.Hata + "\r\n\r\nBAKİYE : " + cevap.Bakiye.display(2));
        m_lineEdits.DeleteAraToplamRows(Session);
        m_lineEdits.btnAraToplamClick(Session);
        Session.Screen().ResetBarkod();
        return false;
    }
    return true;
}

bool PaymentRoutine::Register(TSaleSession& Session)
{
    const int kasaTip = KasaTip();
    const TYazarKasaDurumu durum {kasaTip, Session.Fis->BelgeTipi(), Session.Fis->IsAcikOdeme(),
                                  IniFlag("SETTINGS", "VERESIYEYAZARKASA"), Session.Ayarlar.IngenicoIade};
    // A receipt the device already holds, or one that YazarKasayaGonderilir keeps off the device,
    // passes at once.
    if (Session.Fis->IsPosKayitli() || !YazarKasayaGonderilir(durum))
        return true;
    // Document type 3 shows the cancelled line; any other type shows the change.
    const QString satir2 = Session.Fis->BelgeTipi() == 3
        ? QStringLiteral(" BELGE İPTAL EDİLDİ ")
        : "PARA ÜSTÜ" + PadLeftSpace(Session.Fis->ParaUstu().display(2), 11);
    // Black on light yellow while the device prints, so that the cashier waits; the usual
    // lines again whatever the device answers.
    Session.Screen().ShowPrinting(true);
    const auto usual = qScopeGuard([&Session] { Session.Screen().ShowPrinting(false); });
    Session.Screen().ShowMyMessage(QStringLiteral(" BELGE YAZDIRILIYOR "), satir2);
    WriteLog("0-Yazarkasaya Gönderim Başlıyor..");
    const bool sent = m_devices.SendToPOS(Session);
    // Also switched off here, before the result messages; the guard covers an exception from
    // SendToPOS.
    Session.Screen().ShowPrinting(false);
    if (!sent) {
        if (kasaTip != KasaInpos)
            Session.Fis->SetIsPosError(true);
        TakeOffPayments(Session);
        Session.Screen().ShowMyMessage(QStringLiteral(" BELGE FİŞ YAZICIYA "), QStringLiteral("!  GÖNDERİLEMEDİ!  !"));
        Session.Screen().ResetBarkod();
        return false;
    }
    WriteLog("Yazarkasaya Gönderimi Tamamlandı.");
    // Marks the receipt, so a retry after a failed save skips the device.
    Session.Fis->SetIsPosKayitli(true);
    Session.Screen().ShowMyMessage(QStringLiteral("  BELGE YAZDIRILDI  "), satir2);
    return true;
}

// A voucher the loyalty service has debited, or the points it has taken, stay paid: then only the
// other payments and the change go, and the receipt's totals stay as they were made at its first
// payment. The member purchase is closed, so nothing would spend them on the receipt again.
void PaymentRoutine::TakeOffPayments(TSaleSession& Session)
{
    TFis& fis = *Session.Fis;
    if (HasSpentVoucher(fis)) {
        RemoveUnspentPayments(fis);
    } else {
        RemoveAdded(fis);
        // Rebuilds the subtotal once the payment-time rows are gone.
        m_lineEdits.btnAraToplamClick(Session);
    }
    Session.Screen().RefreshList();
}

void PaymentRoutine::TakeOffAdded(TSaleSession& Session)
{
    RemoveAdded(*Session.Fis);
    Session.Screen().RefreshList();
    Session.Screen().ShowLastMessage();
}

void PaymentRoutine::RemoveAdded(TFis& Fis)
{
    // Only the receipt that FirstPayment recorded uses the record; on any other receipt every
    // payment-time row counts as added.
    const bool known = m_firstPaymentFis == &Fis;
    std::vector<TRow*> added;
    for (TRow* row : Fis.Rows()) {
        const bool before = known
            && std::find(m_beforeFirstPayment.begin(), m_beforeFirstPayment.end(), row) != m_beforeFirstPayment.end();
        if (!before && IsPaymentTimeRow(row))
            added.push_back(row);
    }
    for (TRow* row : added)
        Fis.Rows().Remove(row);
}

void PaymentRoutine::AfterStore(TSaleSession& Session, int FisID)
{
    // Each step after the save runs in AfterStoreStep, so a failure shows an alert and the rest
    // still run. In order: the bill's partial payments are deleted, counter-sale group slips are
    // printed, the order's receipt id is written, the document is printed and the movement file is
    // made; then the screen clears and the keys lock.
    ISalesScreen& screen = Session.Screen();
    const bool tezgah = !screen.Adisyon();
    if (!tezgah && screen.Adisyon()->AdisyonID().toInt() >= 1) {
        const int adisyonID = screen.Adisyon()->AdisyonID().toInt();
        AfterStoreStep(screen, QStringLiteral("ADİSYON ÖDEMELERİ SİLİNEMEDİ : "),
                       [adisyonID] { DeleteAdisyonOdeme(adisyonID); });
    }
    if (TillPrinter* printing = screen.Printing(); tezgah && Session.Ayarlar.TezgahGrupPrint && printing)
        AfterStoreStep(screen, QStringLiteral("GRUP FİŞLERİ YAZDIRILAMADI : "),
                       [printing, FisID] { printing->PrintFisGrup(QString::number(FisID)); });
    // The store marked the online order sold with this receipt.
    Session.PlatformSiparisID.clear();
    // The receipt id is written only when ORDER holds an ORDERID.
    if (!ReadIniValue("ORDER", "ORDERID").isEmpty())
        WriteIniValue("ORDER", "FISID", QString::number(FisID));
    AfterStoreStep(screen, QStringLiteral("BELGE YAZDIRILAMADI : "), [&] { Print(Session, FisID); });
    AfterStoreStep(screen, QStringLiteral("HAREKET DOSYASI OLUŞTURULAMADI : "),
                   [&screen] { screen.CreateHareketDosyasi(); });
    screen.Clear();
    m_entry.SetMode(Session, TKeypadMode::IsLockAllKeys, 0);
    if (tezgah)
        LockCounter(Session);
    Session.Screen().ResumeMasaPlani();
}

void PaymentRoutine::Print(TSaleSession& Session, int FisID)
{
    // Two copies are printed when DoubleTicket is on and the receipt has an open-account or ticket
    // payment, otherwise one. A declined print question skips every copy and the brand slip.
    const int kopya = Session.Ayarlar.DoubleTicket && (Session.Fis->IsAcikOdeme() || Session.Fis->IsTicket()) ? 2 : 1;
    if (Session.Ayarlar.PrintQuestion) {
        TfrmQuestion soru(QStringLiteral("Yazdırma"), QStringLiteral("BELGEYİ YAZDIRMAK\r\n\r\nİSTİYOR MUSUNUZ ?"),
                          QStringLiteral("Yazdır (Nakit)"), QStringLiteral("Yazdırma (İptal)"),
                          Session.Screen().Form());
        if (soru.exec() != TfrmQuestion::Accepted)
            return;
    }
    for (int i = 0; i < kopya; ++i)
        PrintDocument(Session, FisID);
    TillPrinter* printing = Session.Screen().Printing();
    // The brand slip prints once, for a counter sale of type 0 or 1 with a brand printer set, on
    // the printer named in SETTINGS MARKAPRINTER.
    if (printing && !Session.Screen().Adisyon() && (Session.Fis->BelgeTipi() == 0 || Session.Fis->BelgeTipi() == 1)
        && !Session.Ayarlar.MarkaPrinter.isEmpty()) {
        TPrintItem pi(QStringLiteral("MARKA.FR3"), QString::fromLatin1(PrintSets::Fis), false, false, false);
        pi.SetPrinterIndex(printing->PrinterIndexOf(ReadIniValue("SETTINGS", "MARKAPRINTER")));
        printing->SendPrint(pi, QString::number(FisID));
    }
}

void PaymentRoutine::PrintDocument(TSaleSession& Session, int FisID)
{
    const TYazdirmaDurumu durum {Session.Fis->IsSaveToXML(), !ReadIniValue("EARCHIVE", "VKN").trimmed().isEmpty(),
                                 Session.Fis->ToplamTutar(), KasaTip(),
                                 Session.Fis->BelgeTipi(),   Session.Ayarlar.TopluPrint};
    // BelgeSablonu picks the template from XML saving, the archive tax number, the total, the
    // device and the document type; Yok prints nothing.
    const TBelgeSablonu sablon = BelgeSablonu(durum);
    if (sablon == TBelgeSablonu::Yok)
        return;
    TillPrinter* printing = Session.Screen().Printing();
    const int yazici = printing ? printing->SettingPrinterIndex(SablonYazicisi(sablon)) : 0;
    // No printing service, or a template printer setting below 1, prints nothing.
    if (yazici < 1)
        return;
    const auto print = [&](const QString& Sablon, const char* Sets, int Yazici) {
        TPrintItem pi(Sablon, QString::fromLatin1(Sets), false, false, false);
        pi.SetPrinterIndex(Yazici);
        printing->SendPrint(pi, QString::number(FisID));
    };
    if (sablon == TBelgeSablonu::FaturaSorusu
        && Session.Screen().ShowMyQuestionDialog(QStringLiteral("BELGEYİ NASIL YAZDIRMAK İSTİYORSUNUZ ?"),
                                                 QStringLiteral("Detaylı Yazdır (Nakit)"),
                                                 QStringLiteral("Toplu Yazdır (İptal)"))
            == TfrmQuestion::Cancelled) {
        // The summary lines are typed in the editor, which frees itself when it closes. Closed
        // without storing them, the stored lines are an earlier invoice's: nothing is printed.
        if ((new TfrmFaturaPrint(Session.Fis->ToplamTutar(), Session.Screen().Form()))->exec() == QDialog::Accepted)
            print(QStringLiteral("TOPLUFATURA.FR3"), PrintSets::TopluFatura, yazici);
        return;
    }
    print(SablonDosyasi(sablon), PrintSets::Fis, yazici);
    if (sablon != TBelgeSablonu::Fis)
        return;
    // Only the plain receipt gets a copy: at most one, on the copy printer of the first payment of
    // type 1 or more whose type sets one.
    for (const TOdemeRow* odeme : Session.Fis->OdemeRows()) {
        if (odeme->KrediNo() < 1)
            continue;
        if (const int kopyaYazici = ReadKrediTipi(odeme->KrediNo()).CopyPrinter; kopyaYazici > 0) {
            print(SablonDosyasi(sablon), PrintSets::Fis, kopyaYazici);
            return;
        }
    }
}

// After a counter sale the till waits for a cashier's password when the settings lock it.
void PaymentRoutine::LockCounter(TSaleSession& Session)
{
    // Only when ISFIRSTSHOW is 0 and TEZGAHLOCK is on. The password box opens again until a login
    // is accepted, so the till cannot be used without one.
    if (ReadIniValue("SETTINGS", "ISFIRSTSHOW").trimmed() == QLatin1String("0") && IniFlag("SETTINGS", "TEZGAHLOCK")) {
        Session.Screen().SetIsTezgahLocked(true);
        SetAktifKasiyerOffline();
        for (;;) {
            TfrmKasiyerPassword login(Session.Screen().Form());
            if (login.exec() == QDialog::Accepted)
                break;
        }
    }
    // Written after every counter sale, so a later sale can lock even when this one did not.
    WriteIniValue("SETTINGS", "ISFIRSTSHOW", "0");
}
