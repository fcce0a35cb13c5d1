#include "sales/forms/payment/PaymentRoutine.h"

#include "sales/forms/keypad/AllKeysLocked.h"
#include "sales/forms/payment/SessionForm.h"
#include "sales/forms/seams/FisStore.h"
#include "sales/forms/seams/ItemEntry.h"
#include "sales/forms/seams/LineEdits.h"
#include "sales/forms/seams/ModeEntry.h"
#include "sales/forms/seams/PaymentDevices.h"
#include "sales/forms/seams/TableBill.h"
#include "sales/forms/untMain.h"
#include "sales/model/keypad/MessageLines.h"
#include "sales/model/payment/KrediTipi.h"
#include "sales/model/payment/PaymentData.h"
#include "sales/model/payment/PaymentRules.h"
#include "sales/model/payment/TillPrinter.h"
#include "sales/model/receipt/untFis.h"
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

#include <QComboBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

constexpr int KasaIngenico = 1;
constexpr int KasaInpos = 4;
constexpr int MsPerSecond = 1000;

bool IniFlag(const char* Section, const char* Key) { return ReadIniValue(Section, Key).trimmed().toInt() != 0; }
int IniInt(const char* Section, const char* Key) { return ReadIniValue(Section, Key).trimmed().toInt(); }
int KasaTip() { return IniInt("SETTINGS", "KASATIP"); }

QString Centered(const QString& Text) { return CenterText(Text, u' ', TMessageLines::Width); }

void Refuse(TfrmMain& Form, const QString& Mesaj1, const QString& Mesaj2)
{
    Form.ShowMyMessage(Mesaj1, Mesaj2);
    Buzzer();
}

// The amount still due as the screen shows it.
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

bool AddNewRow(TFis& Fis, std::unique_ptr<TRow> Row)
{
    if (!Fis.AddRow(Row.get()))
        return false;
    Row.release();
    return true;
}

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

bool HasSpentVoucher(const TFis& Fis)
{
    const QList<TOdemeRow*> odemeler = Fis.OdemeRows();
    return std::any_of(odemeler.begin(), odemeler.end(),
                       [](const TOdemeRow* Odeme) { return Odeme->PuvenixIslendi(); });
}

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

QString KrediAdi(int KrediNo)
{
    return KrediNo == 0 ? QStringLiteral("NAKİT") : ReadProgramIniValue("KREDI", "ADI" + QString::number(KrediNo));
}

}  // namespace

struct PaymentRoutine::Odeme {
    int KrediNo = 0;
    QString Girilen;  // the typed text
    QString Barkod;  // the amount text of the payment
    Currency Tutar;
    Currency ParaUstu;
    QString DovizKodu = QStringLiteral("TL");
    Currency DovizKuru = Currency(1);
    Currency DovizTutari;
    QString PuvenixPhone;
    QString PuvenixSifre;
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

void PaymentRoutine::OdemeAl(TSaleSession& Session, int KrediNo, Currency KrediMenuTutari)
{
    // The routine still works on the form for the key lock, the printer, the table-plan loop
    // and the settings panel's controls.
    TfrmMain& Form = SessionForm(Session);
    if (!EntryChecks(Form, KrediNo))
        return;
    const AllKeysLocked locked(m_entry, Form.Session());
    if (Form.Session().Fis->Rows().isEmpty())
        return;
    if (!BillChecks(Form))
        return;
    if (m_entry.Mode(TKeypadMode::IsAdisyon) != 0) {
        SaveOrder(Form);
        return;
    }
    const TKrediTipi tip = ReadKrediTipi(KrediNo);
    if (!DocumentChecks(Form, tip))
        return;
    Form.Printer().CekmeceAc(Form.Session().Ayarlar.Printer == 0);
    if (Form.Session().Fis->IsOdeme() && Form.Session().Fis->AraToplam() <= Currency()) {
        // Paid in full before: a store failed after the device registered the receipt.
        Complete(Form);
        return;
    }
    Odeme pay;
    pay.KrediNo = KrediNo;
    pay.Girilen = Form.Session().Barkod;
    if (OdemeTutariHatali(pay.Girilen)) {
        Refuse(Form, QStringLiteral("!   ÖDEME TUTARI   !"), QStringLiteral("!  HATALI GİRİLDİ  !"));
        Form.ResetBarkod();
        return;
    }
    const bool ilkOdeme = !Form.Session().Fis->IsOdeme();
    if (ilkOdeme && !FirstPayment(Form)) {
        TakeOffAdded(Form);
        return;
    }
    pay.Barkod = OdemeMetni(pay.Girilen, KrediMenuTutari, Kalan(*Form.Session().Fis));
    pay.DovizTutari = Currency::fromString(pay.Barkod);
    if (!TakeAmount(Form, tip, pay) || !DeviceAndVouchers(Form, tip, pay) || !AddPayment(Form, pay)) {
        // A refused first payment leaves the receipt as it was before the key.
        if (ilkOdeme && !Form.Session().Fis->IsOdeme())
            TakeOffAdded(Form);
        return;
    }
    if (Form.Session().Fis->AraToplam() > Currency())
        return;
    Complete(Form);
}

bool PaymentRoutine::EntryChecks(TfrmMain& Form, int KrediNo)
{
    if (IniFlag("SETTINGS", "ZORUNLUOZELLIK") && Form.IsOzellikPanelVisible()) {
        Form.ResetBarkod();
        Buzzer();
        Form.ShowMyMessage(Centered(QStringLiteral("ÖNCELİKLE ÖZELLİK")), Centered(QStringLiteral("SEÇİMİNİ YAPINIZ")));
        return false;
    }
    if (m_entry.Mode(TKeypadMode::IsAdisyon) != 0)
        return true;
    if (IniFlag("SETTINGS", "NOODEME")) {
        Form.ResetBarkod();
        Buzzer();
        Form.ShowMyMessage(Centered(QStringLiteral("UYGULAMADAN  ÖDEME")), Centered(QStringLiteral("ALINAMAZ")));
        return false;
    }
    if (Form.Session().Ayarlar.OdemeOnay) {
        const QString name = KrediAdi(KrediNo);
        return Form.ShowMyQuestionDialog(name + " Ödeme Tuşuna Bastınız. Emin misiniz ?", "Evet " + name,
                                         QStringLiteral("İşlemi İptal Et"))
            == TfrmQuestion::Accepted;
    }
    return true;
}

bool PaymentRoutine::BillChecks(TfrmMain& Form)
{
    const TAdisyon* adisyon = Form.Adisyon();
    if (!adisyon)
        return true;
    const int kilit = AdisyonKilitAnahtari(*adisyon);
    if (kilit != 0 && !m_tableBill.AdisyonIslemKontrol(Form.Session(), kilit))
        return false;
    if (adisyon->AdisyonID().toInt() < 1)
        return true;
    const Currency odenen = m_tableBill.ParcaliOdemeToplami(Form.Session());
    if (Form.Session().Fis->ToplamTutar() >= odenen)
        return true;
    m_entry.SetMode(Form.Session(), TKeypadMode::IsLockAllKeys, 0);
    Form.ShowErrorDialog(odenen.display(2) + " TL Ödeme Yapılmış. Adisyon Bu Tutar Altında Kaydedilemez.!");
    return false;
}

void PaymentRoutine::SaveOrder(TfrmMain& Form)
{
    const int id = m_tableBill.SaveAdisyon(Form.Session(), false);
    if (id <= 0 || !Form.Adisyon())
        return;
    Form.Adisyon()->SetAdisyonID(QString::number(id));
    if (!Form.Adisyon()->OtoHesap()) {
        Form.ResetBarkod();
        Form.Clear();
        m_entry.SetMode(Form.Session(), TKeypadMode::IsLockAllKeys, 0);
        Form.IsParcaliTahsilat = false;
        Form.ParcaliTahsilatButtonName.clear();
        Form.tmrMasa->start();
        return;
    }
    std::unique_ptr<TAdisyon> copy = CopyOf(*Form.Adisyon());
    Form.SetAdisyon(nullptr);
    Form.ResetBarkod();
    Form.Clear();
    m_entry.SetIsAdisyon(Form.Session(), false);
    m_entry.SetMode(Form.Session(), TKeypadMode::IsAdisyon, 0);
    Form.SetAdisyon(std::move(copy));
}

bool PaymentRoutine::DocumentChecks(TfrmMain& Form, const TKrediTipi& Tip)
{
    if (Tip.IsTicket && Form.Session().Fis->MusteriKodu() == ReadIniValue("SETTINGS", "VARSAYILANCARIKODU")) {
        Refuse(Form, QStringLiteral("!VARSAYILAN  CARİYE!"), QStringLiteral("!VERESİYE KESİLEMEZ!"));
        Form.ResetBarkod();
        return false;
    }
    const bool placeholder = IsVknPlaceholder(Form.Session().Fis->VKN());
    if (Form.Session().Fis->BelgeTipi() == 1 && placeholder) {
        Form.ShowErrorAlert(QStringLiteral("FATURA BELGELERİNDE VKN/TCKN ZORUNLUDUR \r\n\r\nDEVAM ETMEK İÇİN "
                                           "\r\n\r\nMÜŞTERİ BİLGİLERİNİ GİRİNİZ"));
        m_entry.SetMode(Form.Session(), TKeypadMode::IsLockAllKeys, 0);
        Form.ResetBarkod();
        m_modeEntry.btnMusteriClick(Form.Session());
        return false;
    }
    if (placeholder || Form.Session().Fis->VergiDairesi().length() >= 3)
        return true;
    if (Form.Session().Fis->BelgeTipi() != 1) {
        Form.Session().Fis->SetVergiDairesi(ReadIniValue("EARCHIVE", "VERGIDAIRESI"));
        return true;
    }
    Form.Session().Fis->SetVergiDairesi(ReadCariVergiDairesi(Form.Session().Fis->VKN()));
    if (Form.Session().Fis->VergiDairesi().length() >= 3)
        return true;
    m_entry.SetMode(Form.Session(), TKeypadMode::IsLockAllKeys, 0);
    Form.ResetBarkod();
    Buzzer();
    m_entry.SetMode(Form.Session(), TKeypadMode::IsVergiDairesiGirisi, 1);
    return false;
}

bool PaymentRoutine::FirstPayment(TfrmMain& Form)
{
    m_firstPaymentFis = Form.Session().Fis.get();
    m_beforeFirstPayment.assign(Form.Session().Fis->Rows().begin(), Form.Session().Fis->Rows().end());
    const bool ingenicoIndirim = KasaTip() == KasaIngenico && !Form.Session().Fis->IndirimTutar().isZero();
    if (!ingenicoIndirim && !dynamic_cast<TAraToplamRow*>(Form.Session().Fis->LastRow()))
        m_lineEdits.btnAraToplamClick(Form.Session());
    if (FisLimitiAsildi(Form.Session().Fis->BelgeTipi(), Form.Session().Fis->ToplamTutar(),
                        FisLimiti(ReadIniValue("SETTINGS", "FISLIMITI")))) {
        Refuse(Form, QStringLiteral(" FİŞ LİMİTİ  AŞILDI "), QStringLiteral(" BELGE KAYDEDİLEMEZ "));
        Form.ShowLastMessage();
        return false;
    }
    return AddNewRow(*Form.Session().Fis, std::make_unique<TKDVToplamRow>(Form.Session().Fis->KDVList().KDVToplami()))
        && AddNewRow(*Form.Session().Fis, std::make_unique<TToplamRow>(Form.Session().Fis->ToplamTutar()));
}

bool PaymentRoutine::TakeAmount(TfrmMain& Form, const TKrediTipi& Tip, Odeme& Pay)
{
    if (!CurrencyAmount(Form, Tip, Pay) || !OpenAccount(Form, Tip, Pay.KrediNo))
        return false;
    const Currency kalan = Kalan(*Form.Session().Fis);
    const TOdemeBolumu bolum = OdemeyiBol(Currency::fromString(Pay.Barkod), kalan, Pay.KrediNo == 0);
    if (!bolum.Ok) {
        Refuse(Form, QStringLiteral("!   KREDİ TUTARI   !"), QStringLiteral("TUTARDAN BÜYK OLAMAZ"));
        Form.ShowMyMessage(Pay.Barkod + "_",
                           Form.Session().Fis->IsOdeme() ? QString() : Form.Session().Miktar.toString() + " ADET ");
        return false;
    }
    if (OdemeBos(bolum.Tutar, kalan)) {
        Refuse(Form, QStringLiteral("!   ÖDEME TUTARI   !"), QStringLiteral("!  HATALI GİRİLDİ  !"));
        Form.ResetBarkod();
        return false;
    }
    Pay.Tutar = bolum.Tutar;
    Pay.ParaUstu = bolum.ParaUstu;
    if (!KrediLimitKontrol(Form, Pay.KrediNo, Pay.Tutar)) {
        Form.ResetBarkod();
        return false;
    }
    return true;
}

bool PaymentRoutine::CurrencyAmount(TfrmMain& Form, const TKrediTipi& Tip, Odeme& Pay)
{
    if (Tip.No < 1 || Tip.Doviz.isEmpty())
        return true;
    Pay.DovizKodu = Tip.Doviz;
    if (Currency::fromString(Pay.Barkod).toString() == Kalan(*Form.Session().Fis).toString()) {
        Refuse(Form, QStringLiteral("    DÖVİZ TUTARI    "), QStringLiteral("!    GİRİLMEMİŞ    !"));
        Form.Session().Barkod.clear();
        return false;
    }
    const TDoviz* doviz = Form.Session().DovizList.FindDoviz(Tip.Doviz);
    if (!doviz || doviz->DovizKuru() <= Currency()) {
        Refuse(Form, QStringLiteral("    DÖVİZ KURU      "), QStringLiteral("!    BULUNAMADI    !"));
        Form.ResetBarkod();
        return false;
    }
    Pay.DovizKuru = doviz->DovizKuru();
    Pay.Barkod = RoundMoney(Pay.DovizTutari * Pay.DovizKuru, 2).toString();
    Pay.KrediNo = 0;
    return true;
}

bool PaymentRoutine::OpenAccount(TfrmMain& Form, const TKrediTipi& Tip, int KrediNo)
{
    if (KrediNo < 1 || !Tip.IsAcikHesap())
        return true;
    if (Form.Session().Fis->MusteriKodu().isEmpty()) {
        Refuse(Form, QStringLiteral("AÇIK ÖDEME SIRASINDA"), QStringLiteral("! CARİ  SEÇİLMEMİŞ !"));
        Form.ResetBarkod();
        return false;
    }
    if (const std::optional<bool> veresiye = ReadCariVeresiye(Form.Session().Fis->MusteriKodu());
        veresiye && !*veresiye) {
        Refuse(Form, QStringLiteral(" BU CARİYE VERESİYE "), QStringLiteral("  SATIŞ YAPILAMAZ!  "));
        Form.ResetBarkod();
        return false;
    }
    return true;
}

bool PaymentRoutine::KrediLimitKontrol(TfrmMain& Form, int KrediNo, Currency Tutar)
{
    if (Form.Session().Fis->MusteriKodu().isEmpty() || Form.Session().Fis->BelgeTipi() >= 2 || KrediNo <= 0)
        return true;
    if (!ReadKrediTipi(KrediNo).IsLimitli())
        return true;
    Currency borc = Tutar;
    for (const TOdemeRow* odeme : Form.Session().Fis->OdemeRows()) {
        if (odeme->KrediNo() >= 1 && ReadKrediTipi(odeme->KrediNo()).IsLimitli())
            borc += odeme->Tutar().abs();
    }
    const TCariKredi cari = ReadCariKredi(Form.Session().Fis->MusteriKodu());
    if (KrediLimitiYeterli(cari.KrediLimiti, cari.Bakiye, borc))
        return true;
    Form.ShowMyMessage(QStringLiteral("KREDİ LİMİTİ AŞILYOR"),
                       QStringLiteral("LİMİT") + PadLeftSpace((cari.KrediLimiti - cari.Bakiye).display(2), 15));
    Buzzer();
    return false;
}

bool PaymentRoutine::DeviceAndVouchers(TfrmMain& Form, const TKrediTipi& Tip, Odeme& Pay)
{
    if (KasaTip() == KasaIngenico && (Form.Session().Fis->BelgeTipi() == 1 || Form.Session().Fis->IsEFatura())) {
        if (Form.Session().Fis->VKN().isEmpty()) {
            Form.ResetBarkod();
            Refuse(Form, QStringLiteral(" CARİYE  AİT  VERGİ "), QStringLiteral("NOSU   BELİRTİLMEMİŞ"));
            Form.ShowMyMessage(QString(), QString());
            return false;
        }
        if (!Form.Session().Fis->IsOdeme())
            m_devices.SendToPOSRow(Form.Session());
    }
    if ((Form.Session().Fis->BelgeTipi() == 0 || Form.Session().Fis->BelgeTipi() == 1)
        && !m_devices.PuvenixPhone(Form.Session()).isEmpty()) {
        const TPuvenixCevap cevap = m_devices.AlisverisSon(Form.Session());
        if (!cevap.Hata.isEmpty()) {
            m_entry.SetMode(Form.Session(), TKeypadMode::IsLockAllKeys, 0);
            Form.ShowErrorDialog("PUVENIX PUAN BİLGİSİ İŞLENEMEDİ.!\r\nHata:" + cevap.Hata);
            Form.ResetBarkod();
            return false;
        }
    }
    if (Tip.No >= 1 && Tip.IsPuvenix) {
        const TPuvenixTicket ticket
            = m_devices.ShowPuvenixTicket(Form.Session(), m_devices.PuvenixPhone(Form.Session()), Pay.Tutar.abs());
        if (!ticket.Ok) {
            Form.ResetBarkod();
            return false;
        }
        Pay.PuvenixPhone = ticket.Phone;
        Pay.PuvenixSifre = ticket.SmsSifre;
    }
    if (Pay.KrediNo >= 1 && Tip.IsIndirim)
        DiscountTicket(Form, Tip, Pay);
    if (Pay.KrediNo >= 1 && Tip.IsPos) {
        const TPosCekim cekim = m_devices.SendKrediTutarToPosCihazi(Form.Session(), Pay.KrediNo, Pay.Tutar,
                                                                    Form.Session().Fis->BelgeTipi() == 2);
        if (!cekim.Ok) {
            Form.ResetBarkod();
            return false;
        }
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
void PaymentRoutine::DiscountTicket(TfrmMain& Form, const TKrediTipi& Tip, Odeme& Pay)
{
    const Currency oncekiTicket = Form.Session().Fis->TicketTutar();
    if (!Form.Session().Fis->PromosyonList().isEmpty())
        Form.Session().Fis->DeleteAraToplamIndirim();
    Form.Session().Fis->SetTicketTutar(oncekiTicket + Pay.Tutar);
    Form.Session().Fis->SetTicketKrediNo(Tip.No);
    AddNewRow(*Form.Session().Fis, std::make_unique<TAraToplamRow>(Form.Session().Fis->AraToplam()));
    Form.Session().Fis->CalculatePromosyon();
    if (const Currency promosyon = Form.Session().Fis->PromosyonTutar(); !promosyon.isZero())
        AddNewRow(*Form.Session().Fis,
                  std::make_unique<TIndirimRow>(nullptr, QStringLiteral("06"), true, 0, -promosyon.abs()));
    Pay.Barkod = QStringLiteral("0");
    Pay.Tutar = Currency();
}

bool PaymentRoutine::AddPayment(TfrmMain& Form, const Odeme& Pay)
{
    if (!AddNewRow(*Form.Session().Fis,
                   std::make_unique<TOdemeRow>(Pay.KrediNo, Pay.Tutar, Pay.ParaUstu, Pay.PuvenixPhone, Pay.PuvenixSifre,
                                               Pay.DovizKodu, Pay.DovizKuru, Pay.DovizTutari)))
        return false;
    if (Pay.KrediNo == 0 && Pay.ParaUstu > Currency())
        AddNewRow(*Form.Session().Fis, std::make_unique<TParaUstuRow>(Pay.ParaUstu, Pay.DovizKodu, Pay.DovizKuru));
    if (Pay.FarkliCekim) {
        Buzzer();
        Form.ShowMyMessage(QStringLiteral("POS CİHAZINDN ÇEKİLN"), QStringLiteral("TUTARI KONTRL EDİNİZ"));
    }
    return true;
}

void PaymentRoutine::Complete(TfrmMain& Form)
{
    if (Form.Session().Fis->IsPuvenix() && !SpendVouchers(Form))
        return;
    if (!Register(Form))
        return;
    if (Form.Adisyon() && m_tableBill.SaveAdisyon(Form.Session(), true) <= 0) {
        Form.ResetBarkod();
        return;
    }
    const int id = m_store.SaveFis(Form.Session(), -1, QString());
    if (Form.Session().Fis->ParaUstu() > Currency()) {
        TimeService::Delay(Form.Session().Ayarlar.KayitBeklemeSuresi * MsPerSecond);
    }
    if (id <= 0) {
        if (!Form.Session().Fis->IsPosKayitli())
            TakeOffPayments(Form);
        return;
    }
    AfterStore(Form, id);
}

bool PaymentRoutine::SpendVouchers(TfrmMain& Form)
{
    for (TOdemeRow* odeme : Form.Session().Fis->OdemeRows()) {
        if (odeme->KrediNo() < 1 || odeme->PuvenixIslendi() || !ReadKrediTipi(odeme->KrediNo()).IsPuvenix)
            continue;
        const TPuvenixCevap cevap = m_devices.PuvenixYAlisverisIsle(Form.Session(), odeme->PuvenixPhone(),
                                                                    odeme->Tutar().abs(), odeme->PuvenixSifre());
        if (cevap.Hata.isEmpty()) {
            odeme->SetPuvenixIslendi(true);
            continue;
        }
        Form.ShowErrorDialog(cevap.Hata + "\r\n\r\nBAKİYE : " + cevap.Bakiye.display(2));
        m_lineEdits.DeleteAraToplamRows(Form.Session());
        m_lineEdits.btnAraToplamClick(Form.Session());
        Form.ResetBarkod();
        return false;
    }
    return true;
}

bool PaymentRoutine::Register(TfrmMain& Form)
{
    const int kasaTip = KasaTip();
    const TYazarKasaDurumu durum {kasaTip, Form.Session().Fis->BelgeTipi(), Form.Session().Fis->IsAcikOdeme(),
                                  IniFlag("SETTINGS", "VERESIYEYAZARKASA"), Form.Session().Ayarlar.IngenicoIade};
    if (Form.Session().Fis->IsPosKayitli() || !YazarKasayaGonderilir(durum))
        return true;
    const QString satir2 = Form.Session().Fis->BelgeTipi() == 3
        ? QStringLiteral(" BELGE İPTAL EDİLDİ ")
        : "PARA ÜSTÜ" + PadLeftSpace(Form.Session().Fis->ParaUstu().display(2), 11);
    // Black on light yellow while the device prints, so that the cashier waits; the usual
    // lines again whatever the device answers.
    Form.ShowPrinting(true);
    const auto usual = qScopeGuard([&Form] { Form.ShowPrinting(false); });
    Form.ShowMyMessage(QStringLiteral(" BELGE YAZDIRILIYOR "), satir2);
    WriteLog("0-Yazarkasaya Gönderim Başlıyor..");
    const bool sent = m_devices.SendToPOS(Form.Session());
    Form.ShowPrinting(false);
    if (!sent) {
        if (kasaTip != KasaInpos)
            Form.Session().Fis->SetIsPosError(true);
        TakeOffPayments(Form);
        Form.ShowMyMessage(QStringLiteral(" BELGE FİŞ YAZICIYA "), QStringLiteral("!  GÖNDERİLEMEDİ!  !"));
        Form.ResetBarkod();
        return false;
    }
    WriteLog("Yazarkasaya Gönderimi Tamamlandı.");
    Form.Session().Fis->SetIsPosKayitli(true);
    Form.ShowMyMessage(QStringLiteral("  BELGE YAZDIRILDI  "), satir2);
    return true;
}

// A voucher the loyalty service has debited stays paid: then only the other payments and the
// change go, and the receipt's totals stay as they were made at its first payment.
void PaymentRoutine::TakeOffPayments(TfrmMain& Form)
{
    TFis& fis = *Form.Session().Fis;
    if (HasSpentVoucher(fis)) {
        RemoveUnspentPayments(fis);
    } else {
        RemoveAdded(fis);
        m_lineEdits.btnAraToplamClick(Form.Session());
    }
    Form.RefreshList();
}

void PaymentRoutine::TakeOffAdded(TfrmMain& Form)
{
    RemoveAdded(*Form.Session().Fis);
    Form.RefreshList();
    Form.ShowLastMessage();
}

void PaymentRoutine::RemoveAdded(TFis& Fis)
{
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

void PaymentRoutine::AfterStore(TfrmMain& Form, int FisID)
{
    const bool tezgah = !Form.Adisyon();
    if (!tezgah && Form.Adisyon()->AdisyonID().toInt() >= 1)
        DeleteAdisyonOdeme(Form.Adisyon()->AdisyonID().toInt());
    if (tezgah && Form.Session().Ayarlar.TezgahGrupPrint)
        Form.PrintFisGrup(QString::number(FisID));
    if (!Form.Session().PlatformSiparisID.isEmpty()) {
        SetPlatformSiparisFis(Form.Session().PlatformSiparisID, FisID);
        Form.Session().PlatformSiparisID.clear();
    }
    if (!ReadIniValue("ORDER", "ORDERID").isEmpty())
        WriteIniValue("ORDER", "FISID", QString::number(FisID));
    Print(Form, FisID);
    Form.CreateHareketDosyasi();
    Form.Clear();
    m_entry.SetMode(Form.Session(), TKeypadMode::IsLockAllKeys, 0);
    if (tezgah)
        LockCounter(Form);
    Form.tmrMasa->start();
}

void PaymentRoutine::Print(TfrmMain& Form, int FisID)
{
    const int kopya
        = Form.Session().Ayarlar.DoubleTicket && (Form.Session().Fis->IsAcikOdeme() || Form.Session().Fis->IsTicket())
        ? 2
        : 1;
    if (Form.Session().Ayarlar.PrintQuestion) {
        TfrmQuestion soru(QStringLiteral("Yazdırma"), QStringLiteral("BELGEYİ YAZDIRMAK\r\n\r\nİSTİYOR MUSUNUZ ?"),
                          QStringLiteral("Yazdır (Nakit)"), QStringLiteral("Yazdırma (İptal)"), &Form);
        if (soru.exec() != TfrmQuestion::Accepted)
            return;
    }
    for (int i = 0; i < kopya; ++i)
        PrintDocument(Form, FisID);
    if (!Form.Adisyon() && (Form.Session().Fis->BelgeTipi() == 0 || Form.Session().Fis->BelgeTipi() == 1)
        && !Form.Session().Ayarlar.MarkaPrinter.isEmpty()) {
        TPrintItem pi(QStringLiteral("MARKA.FR3"), QString::fromLatin1(PrintSets::Fis), false, false, false);
        pi.SetPrinterIndex(Form.Printer().PrinterIndexOf(ReadIniValue("SETTINGS", "MARKAPRINTER")));
        Form.SendPrint(pi, QString::number(FisID));
    }
}

void PaymentRoutine::PrintDocument(TfrmMain& Form, int FisID)
{
    const TYazdirmaDurumu durum {
        Form.Session().Fis->IsSaveToXML(), !ReadIniValue("EARCHIVE", "VKN").trimmed().isEmpty(),
        Form.Session().Fis->ToplamTutar(), KasaTip(),
        Form.Session().Fis->BelgeTipi(),   Form.Session().Ayarlar.TopluPrint};
    const TBelgeSablonu sablon = BelgeSablonu(durum);
    if (sablon == TBelgeSablonu::Yok)
        return;
    const int yazici = Form.Printer().SettingPrinterIndex(SablonYazicisi(sablon));
    if (yazici < 1)
        return;
    const auto print = [&](const QString& Sablon, const char* Sets, int Yazici) {
        TPrintItem pi(Sablon, QString::fromLatin1(Sets), false, false, false);
        pi.SetPrinterIndex(Yazici);
        Form.SendPrint(pi, QString::number(FisID));
    };
    if (sablon == TBelgeSablonu::FaturaSorusu
        && Form.ShowMyQuestionDialog(QStringLiteral("BELGEYİ NASIL YAZDIRMAK İSTİYORSUNUZ ?"),
                                     QStringLiteral("Detaylı Yazdır (Nakit)"), QStringLiteral("Toplu Yazdır (İptal)"))
            == TfrmQuestion::Cancelled) {
        // The summary lines are typed in the editor, which frees itself when it closes.
        (new TfrmFaturaPrint(Form.Session().Fis->ToplamTutar(), &Form))->exec();
        print(QStringLiteral("TOPLUFATURA.FR3"), PrintSets::TopluFatura, yazici);
        return;
    }
    print(SablonDosyasi(sablon), PrintSets::Fis, yazici);
    if (sablon != TBelgeSablonu::Fis)
        return;
    for (const TOdemeRow* odeme : Form.Session().Fis->OdemeRows()) {
        if (odeme->KrediNo() < 1)
            continue;
        if (const int kopyaYazici = ReadKrediTipi(odeme->KrediNo()).CopyPrinter; kopyaYazici > 0) {
            print(SablonDosyasi(sablon), PrintSets::Fis, kopyaYazici);
            return;
        }
    }
}

// After a counter sale the till waits for a cashier's password when the settings lock it.
void PaymentRoutine::LockCounter(TfrmMain& Form)
{
    if (ReadIniValue("SETTINGS", "ISFIRSTSHOW").trimmed() == QLatin1String("0") && IniFlag("SETTINGS", "TEZGAHLOCK")) {
        Form.IsTezgahLocked = true;
        SetAktifKasiyerOffline();
        for (;;) {
            TfrmKasiyerPassword login(&Form);
            if (login.exec() == QDialog::Accepted)
                break;
        }
    }
    WriteIniValue("SETTINGS", "ISFIRSTSHOW", "0");
}
