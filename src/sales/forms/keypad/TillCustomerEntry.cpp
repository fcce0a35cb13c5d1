#include "sales/forms/keypad/TillCustomerEntry.h"

#include "sales/forms/keypad/FormKeys.h"
#include "sales/forms/keypad/ReceiptCustomer.h"
#include "sales/forms/seams/SalesFormServices.h"
#include "sales/model/parked/AskiFile.h"
#include "sales/model/receipt/untFis.h"
#include "sales/model/session/SaleSession.h"
#include "sales/model/session/SalesScreen.h"

#include "core/data/untAdisyon.h"
#include "core/data/untIniSettings.h"
#include "core/data/untSystemHelpers.h"
#include "core/data/untTextHelpers.h"
#include "core/dialogs/untKasiyerYetki.h"

#include <QAbstractButton>
#include <QFrame>
#include <QHeaderView>
#include <QMainWindow>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using M = TKeypadMode;

const QString GenelVergiNo = QStringLiteral("11111111111");
const QString HataliGirildi = QStringLiteral("!  HATALI  GİRİLDİ !");
const QString MusteriAdiSatiri = QStringLiteral("    MÜŞTERİ  ADI    ");

// The steps of the customer entry, kept in the Tag of the MÜŞTERİ key.
enum Step { Yok = 0, VergiNo = 1, KodTelefon = 2, CariAdi = 3, MusteriIptal = 4, Onay = 5, YeniCariAdi = 6 };

// The columns of the mailbox list: the mailbox, then the register's title, number and type.
enum Kolon { KolonAlias = 0, KolonTitle, KolonIdentifier, KolonType };

QString EArsivVKN() { return ReadIniValue("EARCHIVE", "VKN").trimmed(); }

bool IsVknOrTckn(const QString& VergiNo) { return VergiNo.size() == 10 || VergiNo.size() == 11; }

// An e-document business sells to a customer with a real tax number on an invoice.
void ReceiptBecomesInvoice(TFis& Fis)
{
    if (Fis.BelgeTipi() == 0)
        Fis.SetBelgeTipi(1);
}

void MarkEFatura(TFis& Fis) { Fis.SetIsEFatura(Fis.BelgeTipi() < 2); }

bool Permitted(TSaleSession& Session, const QString& Code)
{
    return YetkiVeyaYetkiliOnayi(Code, Session.Screen().Form());
}

// Over the form's whole area (the central widget the panel was made on).
void ShowEFaturaPanel(QFrame& panel, QTreeWidget& list)
{
    const QWidget& area = *panel.parentWidget();
    // Measured with the skin's fonts: the hidden panel has not been polished yet.
    panel.ensurePolished();
    list.ensurePolished();
    list.header()->ensurePolished();
    const int rows = list.topLevelItemCount();
    const int listHeight
        = list.header()->sizeHint().height() + rows * (list.sizeHintForRow(0) + 4) + 2 * list.frameWidth() + 8;
    const QMargins margins = panel.layout()->contentsMargins();
    const int height = listHeight + margins.top() + margins.bottom();
    panel.resize(area.width() * 9 / 10, std::min(height, area.height() / 2));
    panel.move((area.width() - panel.width()) / 2, (area.height() - panel.height()) / 4);
    panel.show();
    panel.raise();
}

void FillEFaturaList(QTreeWidget& list, const QList<TCariPostaKutusu>& Kutular)
{
    list.clear();
    for (const TCariPostaKutusu& kutu : Kutular)
        list.addTopLevelItem(new QTreeWidgetItem(QStringList {kutu.Alias, kutu.Title, kutu.Identifier, kutu.Type}));
    list.setCurrentItem(list.topLevelItem(0));
}

}  // namespace

// The step lives on the MÜŞTERİ key, where the keypad modes and the keyboard read it.
int TillCustomerEntry::StepOf() const { return m_musteriKey ? m_musteriKey->property("Tag").toInt() : Yok; }

void TillCustomerEntry::SetStep(int Value)
{
    if (m_musteriKey)
        m_musteriKey->setProperty("Tag", Value);
}

void TillCustomerEntry::SetMode(TSaleSession& Session, TKeypadMode Mode, int Value)
{
    m_entry.SetMode(Session, Mode, Value);
}

bool TillCustomerEntry::InTahsilatOdeme() const
{
    return m_entry.Mode(M::IsTahsilat) > 0 || m_entry.Mode(M::IsOdeme) > 0;
}

// The collection or payment under way shows its step again.
void TillCustomerEntry::SetActiveStepAgain(TSaleSession& Session)
{
    for (const M mode : {M::IsTahsilat, M::IsOdeme}) {
        if (const int step = m_entry.Mode(mode); step > 0) {
            SetMode(Session, mode, step);
            return;
        }
    }
}

void TillCustomerEntry::LeaveTahsilatOdeme(TSaleSession& Session)
{
    for (const M mode : {M::IsTahsilat, M::IsOdeme}) {
        if (m_entry.Mode(mode) > 0)
            SetMode(Session, mode, 0);
    }
}

void TillCustomerEntry::LeaveMusteriGor(TSaleSession& Session)
{
    if (m_entry.Mode(M::IsMusteriGor) != 0)
        SetMode(Session, M::IsMusteriGor, 0);
}

// The tax office is asked when the customer has none yet; the keys may be locked by then.
bool TillCustomerEntry::AskVergiDairesi(TSaleSession& Session)
{
    if (Session.Fis->VergiDairesi().size() >= 3)
        return false;
    SetMode(Session, M::IsLockAllKeys, 0);
    Session.Screen().ResetBarkod();
    SetMode(Session, M::IsVergiDairesiGirisi, 1);
    return true;
}

void TillCustomerEntry::CreatePanels(TSaleSession& Session, QAbstractButton& MusteriKey)
{
    m_musteriKey = &MusteriKey;
    // Over the form's whole area, below its menu and status bars.
    QWidget* window = Session.Screen().Form();
    auto* main = qobject_cast<QMainWindow*>(window);
    auto* panel = new QFrame(main && main->centralWidget() ? main->centralWidget() : window);
    panel->setObjectName(QStringLiteral("pnlEFatura"));
    panel->hide();
    auto* layout = new QVBoxLayout(panel);
    auto* list = new QTreeWidget(panel);
    list->setObjectName(QStringLiteral("lstEfatura"));
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHeaderLabels(
        {QStringLiteral("ALIAS"), QStringLiteral("TITLE"), QStringLiteral("IDENTIFIER"), QStringLiteral("TYPE")});
    // The mailbox and the number are read whole; a long title gives way.
    list->header()->setStretchLastSection(false);
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list->header()->setSectionResizeMode(KolonTitle, QHeaderView::Stretch);
    list->setTextElideMode(Qt::ElideRight);
    layout->addWidget(list);
    m_efaturaPanel = panel;
    m_efaturaList = list;
}

void TillCustomerEntry::btnMusteriClick(TSaleSession& Session)
{
    if (const TAdisyon* adisyon = Session.Screen().Adisyon(); adisyon && adisyon->Masa().MasaNo() == 0) {
        RefuseOnLines(Session.Screen(), QStringLiteral("PAKET SERVİS GRERKEN"), QStringLiteral(" MÜŞTERİ  SEÇİLEMEZ "));
        return;
    }
    if (Session.Ayarlar.MusteriListeSec) {
        MusteriListesi(Session);
        return;
    }
    if (StepOf() == Yok && !Permitted(Session, QStringLiteral("MSTSEC")))
        return;
    if (StepOf() >= MusteriIptal)
        EndEntry(Session);
    else
        NextStep(Session);
}

// The customer chosen on the touch list is entered by its code, as the keys would enter it.
void TillCustomerEntry::MusteriListesi(TSaleSession& Session)
{
    const std::optional<QString> cariKodu = ChooseFromCariList(Session);
    if (!cariKodu)
        return;
    EnterCariKodu(Session, *cariKodu);
}

// MÜŞTERİ twice (the code step), the code, ENTER, each as its key runs it. The touch list stays
// closed meanwhile and its setting comes back afterwards, whichever way the entry ends.
void TillCustomerEntry::EnterCariKodu(TSaleSession& Session, const QString& CariKodu)
{
    const TMusteriListeSecKapali listeKapali(Session);
    RunGuarded([&] { btnMusteriClick(Session); });
    RunGuarded([&] { btnMusteriClick(Session); });
    Session.Barkod = CariKodu;
    RunGuarded([&] { m_entry.btnEnterClick(Session); });
}

// A second press from the removal step on ends the entry; a new tax number must have its name.
void TillCustomerEntry::EndEntry(TSaleSession& Session)
{
    if (StepOf() == YeniCariAdi && Session.Fis->VKN().size() >= 10 && Session.Fis->MusteriAdi().size() < 3) {
        RefuseOnLines(Session.Screen(), MusteriAdiSatiri, HataliGirildi);
        return;
    }
    LeaveMusteriGor(Session);
    SetStep(Yok);
    if (!InTahsilatOdeme())
        Session.Screen().ShowSatisIslemi();
    Session.Screen().ResetBarkod();
}

void TillCustomerEntry::NextStep(TSaleSession& Session)
{
    SetMode(Session, M::IsMusteriGor, 1);
    int step = StepOf() + 1;
    // A collection or payment needs a customer: the removal step is left out.
    if (step == MusteriIptal && InTahsilatOdeme()) {
        m_shortCuts.LoadActiveShortCuts(Session);
        step = VergiNo;
    }
    SetStep(step);
    m_cari.Close();
    switch (step) {
    case VergiNo: Session.Screen().ShowMyMessage(QStringLiteral("VERGİ / TC KİMLİK NO"), QString()); break;
    case KodTelefon: Session.Screen().ShowMyMessage(QStringLiteral("MÜŞTERİ KODU/TELEFON"), QString()); break;
    case CariAdi:
        Session.Screen().ShowMyMessage(MusteriAdiSatiri, QString());
        m_shortCuts.ShowLetterKeys(Session);
        break;
    default:
        Session.Screen().ShowMyMessage(QStringLiteral("   MÜŞTERİ  İPTAL   "), QString());
        m_shortCuts.LoadActiveShortCuts(Session);
        return;
    }
    Session.Screen().ResetBarkod();
}

void TillCustomerEntry::btnEnterClick(TSaleSession& Session, TKeypadMode Mode)
{
    switch (Mode) {
    case M::IsEMailGirisi: EMailEnter(Session); return;
    case M::IsVergiDairesiGirisi: VergiDairesiEnter(Session); return;
    case M::IsAliasSelect: AliasEnter(Session); return;
    case M::IsMusteriGor: break;
    default: return;
    }
    switch (StepOf()) {
    case VergiNo: VergiNoEnter(Session); return;
    case KodTelefon:
        if (!Session.Barkod.isEmpty())
            KodTelefonEnter(Session);
        return;
    case CariAdi:
        if (!Session.Barkod.isEmpty())
            CariAdiEnter(Session);
        return;
    case MusteriIptal: MusteriIptalEnter(Session); return;
    case Onay: OnayEnter(Session); return;
    case YeniCariAdi: YeniCariAdiEnter(Session); return;
    default: return;
    }
}

void TillCustomerEntry::ShowCari(TSaleSession& Session)
{
    m_entry.spCariAfterScroll(Session, m_cari.Current());
}

void TillCustomerEntry::NotFound(TSaleSession& Session, const QString& Mesaj1)
{
    Session.Screen().ShowMyMessage(Mesaj1, QStringLiteral("!    BULUNAMADI    !"));
    Buzzer();
    LeaveTahsilatOdeme(Session);
    LeaveMusteriGor(Session);
    Session.Screen().ShowSatisIslemi();
    Session.Screen().ResetBarkod();
}

// The generic number stands for a customer without a tax number: confirmed as it is, without a
// look-up. A number the customers do not know may still be a registered e-invoice user; else
// it is a new customer whose name comes next.
void TillCustomerEntry::VergiNoEnter(TSaleSession& Session)
{
    if (Session.Barkod.isEmpty())
        Session.Barkod = GenelVergiNo;
    if (!IsVknOrTckn(Session.Barkod)) {
        RefuseOnLines(Session.Screen(), QStringLiteral("VERGİ / TC KİMLİK NO"), HataliGirildi);
        return;
    }
    ClearCustomer(Session);
    m_cari.Close();
    if (Session.Barkod == GenelVergiNo) {
        SetStep(Onay);
        return;
    }
    if (m_cari.Find(TCariArama::VergiNo, Session.Barkod)) {
        ShowCari(Session);
        const QString& vkn = m_cari.Current().VergiNo;
        if (!EArsivVKN().isEmpty() && IsVknOrTckn(vkn) && vkn != GenelVergiNo && vkn != QLatin1String("22222222222"))
            ReceiptBecomesInvoice(*Session.Fis);
        SetStep(Onay);
        return;
    }
    if (EFaturaCarisi(Session))
        return;
    Session.Fis->SetVKN(Session.Barkod);
    Session.Screen().ShowMyMessage(MusteriAdiSatiri, QString());
    Session.Screen().ResetBarkod();
    m_shortCuts.ShowLetterKeys(Session);
    SetStep(YeniCariAdi);
    SetMode(Session, M::IsMusteriGor, 1);
}

// A tax number registered for e-invoices that is not a customer yet: shown with its register
// title, waiting for the confirmation.
bool TillCustomerEntry::EFaturaCarisi(TSaleSession& Session)
{
    if (EArsivVKN().isEmpty())
        return false;
    m_eInvoiceUsers.EFaturaMukellefKontrol(Session, Session.Barkod);
    const QList<TCariPostaKutusu> kutular = CariPostaKutulari(Session.Barkod);
    if (kutular.isEmpty())
        return false;
    const TCariPostaKutusu& kutu = kutular.first();
    Session.Screen().ShowMyMessage(QStringLiteral("  E-FATURA  CARİSİ  "), CenterText(kutu.Title.left(20), u' ', 20));
    Session.Screen().SetCariAdi(kutu.Title);
    Session.Screen().SetCariVKN(kutu.Identifier);
    Session.Screen().ShowEFaturaCari(kutu.Title);
    MarkEFatura(*Session.Fis);
    ReceiptBecomesInvoice(*Session.Fis);
    SetStep(Onay);
    return true;
}

// By the code first; a code that is no customer's is tried as a phone number.
void TillCustomerEntry::KodTelefonEnter(TSaleSession& Session)
{
    const QString typed = Session.Barkod;
    ClearCustomer(Session);
    if (!m_cari.Find(TCariArama::CariKodu, typed) && !m_cari.Find(TCariArama::Telefon, typed)) {
        NotFound(Session, QStringLiteral("MÜŞTERİ KODU/TELEFON"));
        return;
    }
    ShowCari(Session);
    SetStep(Onay);
    // Found by code or phone, the customer is confirmed at once, as by a second ENTER.
    m_entry.btnEnterClick(Session);
}

// The receipt's customer is cleared before the look-up, as for the number and the code: the
// found customer's e-mail, address and registration must stay on the receipt.
void TillCustomerEntry::CariAdiEnter(TSaleSession& Session)
{
    const QString typed = Session.Barkod;
    ClearCustomer(Session);
    if (!m_cari.Find(TCariArama::CariAdi, typed)) {
        NotFound(Session, MusteriAdiSatiri);
        return;
    }
    ShowCari(Session);
    if (m_cari.Count() > 1)
        m_entry.EnableArrowKeys(Session);
    SetStep(Onay);
}

void TillCustomerEntry::MusteriIptalEnter(TSaleSession& Session)
{
    if (Session.Screen().IsCariAdiShown() || !Session.Fis->MusteriKodu().isEmpty() || !Session.Fis->VKN().isEmpty()) {
        ClearCustomer(Session);
        if (Session.Fis->BelgeTipi() == 1)
            Session.Fis->SetBelgeTipi(0);
        Session.Screen().ShowMyMessage(QStringLiteral("  MÜŞTERİ  BİLGİSİ  "), QStringLiteral("    İPTAL EDİLDİ    "));
    }
    LeaveMusteriGor(Session);
}

void TillCustomerEntry::OnayEnter(TSaleSession& Session)
{
    // The hold-slot file carries the code on every line: one it cannot hold would make every
    // line of the receipt unreadable after a crash or a slot switch.
    if (const QString refusal = AskiCustomerCodeRefusal(Session.Barkod); !refusal.isEmpty()) {
        ClearCustomer(Session);
        LeaveMusteriGor(Session);
        Session.Screen().ResetBarkod();
        Session.Screen().ShowMyMessage(QStringLiteral("MÜŞTERİ KODU ALINMAZ"), refusal);
        Buzzer();
        return;
    }
    Session.Screen().ShowOnayliCari();
    Session.Fis->SetMusteriKodu(Session.Barkod);
    const QString ad = Session.Screen().CariAdi();
    Session.Fis->SetMusteriAdi(ad.contains(u'[') ? ad.left(ad.indexOf(u'[')) : ad);
    Session.Fis->SetVKN(Session.Screen().CariVKN());
    Session.Barkod.clear();
    LeaveMusteriGor(Session);
    if (InTahsilatOdeme())
        SetActiveStepAgain(Session);
    else
        Session.Screen().ShowSatisIslemi();
    if (m_entry.Mode(M::IsAdisyon) == 0 && PostaKutusuSor(Session, true))
        return;
    m_paymentKeys.KrediLimitYaz(Session);
}

void TillCustomerEntry::EFaturaKontrol(TSaleSession& Session) { PostaKutusuSor(Session, false); }

// The confirmed customer's mailbox, when both the customer's and the business's tax numbers
// are real ones: taken at once when it has one, chosen on the panel when it has several. True
// when the tax-office question follows instead.
bool TillCustomerEntry::PostaKutusuSor(TSaleSession& Session, bool VergiDairesiSor)
{
    if (Session.Fis->VKN().size() < 10 || EArsivVKN().size() < 10)
        return false;
    m_eInvoiceUsers.EFaturaMukellefKontrol(Session, Session.Fis->VKN());
    const QList<TCariPostaKutusu> kutular = CariPostaKutulari(Session.Fis->VKN());
    if (kutular.size() == 1) {
        const TCariPostaKutusu& kutu = kutular.first();
        Session.Fis->SetEfaturaAlias(kutu.Alias);
        Session.Fis->SetEFaturaType(kutu.Type);
        Session.Fis->SetMusteriAdi(kutu.Title);
        Session.Screen().SetCariAdi(kutu.Title);
        MarkEFatura(*Session.Fis);
        ReceiptBecomesInvoice(*Session.Fis);
        return VergiDairesiSor && AskVergiDairesi(Session);
    }
    if (kutular.size() > 1) {
        FillEFaturaList(*m_efaturaList, kutular);
        SetMode(Session, M::IsAliasSelect, 1);
        MarkEFatura(*Session.Fis);
        ReceiptBecomesInvoice(*Session.Fis);
        ShowEFaturaPanel(*m_efaturaPanel, *m_efaturaList);
        m_efaturaList->setFocus();
    }
    return false;
}

// The name of a new tax number; the e-mail address comes next, outside a collection or payment.
void TillCustomerEntry::YeniCariAdiEnter(TSaleSession& Session)
{
    if (Session.Fis->VKN().size() >= 10 && Session.Barkod.size() < 3) {
        RefuseOnLines(Session.Screen(), MusteriAdiSatiri, HataliGirildi);
        return;
    }
    Session.Fis->SetIsEFatura(false);
    Session.Fis->SetEfaturaAlias(QString());
    Session.Fis->SetEFaturaType(QString());
    Session.Fis->SetMusteriAdi(Session.Barkod);
    Session.Fis->SetEPostaAdresi(QString());
    Session.Screen().ShowYeniCariAdi(Session.Barkod);
    Session.Barkod.clear();
    // The customer mode is left before the e-mail mode starts: once the e-mail mode is on, the
    // customer mode could no longer be left and would hold the keypad after the e-mail.
    LeaveMusteriGor(Session);
    if (InTahsilatOdeme())
        SetActiveStepAgain(Session);
    else
        SetMode(Session, M::IsEMailGirisi, 1);
}

// The e-mail address belongs to a customer with a tax number; one without is not kept.
void TillCustomerEntry::EMailEnter(TSaleSession& Session)
{
    if (!Session.Fis->VKN().isEmpty())
        Session.Fis->SetEPostaAdresi(Session.Barkod);
    Session.Screen().ResetBarkod();
    SetMode(Session, M::IsEMailGirisi, 0);
    const QString& vkn = Session.Fis->VKN();
    if (IsVknOrTckn(vkn) && !IsGenelVergiNo(vkn) && Session.Fis->VergiDairesi().size() < 3)
        SetMode(Session, M::IsVergiDairesiGirisi, 1);
}

void TillCustomerEntry::VergiDairesiEnter(TSaleSession& Session)
{
    if (Session.Barkod.size() <= 2) {
        RefuseOnLines(Session.Screen(), QStringLiteral("  VERGİ DAİRESİNİ  "), QStringLiteral("   DÜZGÜN GİRİNİZ   "));
        return;
    }
    Session.Fis->SetVergiDairesi(Session.Barkod);
    Session.Screen().ResetBarkod();
    SetMode(Session, M::IsVergiDairesiGirisi, 0);
}

void TillCustomerEntry::AliasEnter(TSaleSession& Session)
{
    const QTreeWidgetItem* item = m_efaturaList->currentItem();
    if (!item || !item->isSelected())
        return;
    Session.Fis->SetVKN(item->text(KolonIdentifier));
    Session.Fis->SetMusteriAdi(item->text(KolonTitle));
    Session.Fis->SetEfaturaAlias(item->text(KolonAlias));
    Session.Fis->SetEFaturaType(item->text(KolonType));
    Session.Screen().SetCariAdi(item->text(KolonTitle));
    Session.Screen().SetCariInfo(QString());
    m_efaturaPanel->hide();
    SetMode(Session, M::IsAliasSelect, 0);
    AskVergiDairesi(Session);
}

void TillCustomerEntry::Arrow(TSaleSession& Session, TKeypadMode Mode, bool Up)
{
    if (Mode == M::IsAliasSelect) {
        QTreeWidget& list = *m_efaturaList;
        const int count = list.topLevelItemCount();
        if (count == 0)
            return;
        const int current = list.indexOfTopLevelItem(list.currentItem());
        const int row = current < 0 ? 0 : (current + (Up ? count - 1 : 1)) % count;
        list.setCurrentItem(list.topLevelItem(row));
        return;
    }
    if (Mode == M::IsMusteriGor && m_cari.IsOpen()) {
        m_cari.Move(Up);
        ShowCari(Session);
    }
}
