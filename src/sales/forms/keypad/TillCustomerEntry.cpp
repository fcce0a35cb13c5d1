#include "sales/forms/keypad/TillCustomerEntry.h"

#include "ui_untMain.h"

#include "sales/forms/keypad/FormKeys.h"
#include "sales/forms/keypad/KeypadPanel.h"
#include "sales/forms/keypad/ReceiptCustomer.h"
#include "sales/forms/untMain.h"
#include "sales/model/parked/AskiFile.h"
#include "sales/model/receipt/untFis.h"

#include "core/data/untAdisyon.h"
#include "core/data/untIniSettings.h"
#include "core/data/untSystemHelpers.h"
#include "core/data/untTextHelpers.h"
#include "core/dialogs/untKasiyerYetki.h"

#include <QAbstractButton>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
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

IItemEntry& Entry(TfrmMain& Form) { return ServiceOrNone(Form.Services().ItemEntry); }

int StepOf(TfrmMain& Form)
{
    const QAbstractButton* key = FormKey(Form, QStringLiteral("btnMusteri"));
    return key ? key->property("Tag").toInt() : Yok;
}

void SetStep(TfrmMain& Form, int Value)
{
    if (QAbstractButton* key = FormKey(Form, QStringLiteral("btnMusteri")))
        key->setProperty("Tag", Value);
}

QLabel& VknLabel(TfrmMain& Form) { return *Form.findChild<QLabel*>(QStringLiteral("lblVKN")); }
QFrame& EFaturaPanel(TfrmMain& Form) { return *Form.findChild<QFrame*>(QStringLiteral("pnlEFatura")); }
QTreeWidget& EFaturaList(TfrmMain& Form) { return *Form.findChild<QTreeWidget*>(QStringLiteral("lstEfatura")); }

bool InTahsilatOdeme(TfrmMain& Form) { return Entry(Form).Mode(M::IsTahsilat) > 0 || Entry(Form).Mode(M::IsOdeme) > 0; }

// The collection or payment under way shows its step again.
void SetActiveStepAgain(TfrmMain& Form)
{
    for (const M mode : {M::IsTahsilat, M::IsOdeme}) {
        if (const int step = Entry(Form).Mode(mode); step > 0) {
            Entry(Form).SetMode(Form.Session(), mode, step);
            return;
        }
    }
}

void LeaveTahsilatOdeme(TfrmMain& Form)
{
    for (const M mode : {M::IsTahsilat, M::IsOdeme}) {
        if (Entry(Form).Mode(mode) > 0)
            Entry(Form).SetMode(Form.Session(), mode, 0);
    }
}

void LeaveMusteriGor(TfrmMain& Form)
{
    if (Entry(Form).Mode(M::IsMusteriGor) != 0)
        Entry(Form).SetMode(Form.Session(), M::IsMusteriGor, 0);
}

QString EArsivVKN() { return ReadIniValue("EARCHIVE", "VKN").trimmed(); }

bool IsVknOrTckn(const QString& VergiNo) { return VergiNo.size() == 10 || VergiNo.size() == 11; }

// An e-document business sells to a customer with a real tax number on an invoice.
void ReceiptBecomesInvoice(TFis& Fis)
{
    if (Fis.BelgeTipi() == 0)
        Fis.SetBelgeTipi(1);
}

void MarkEFatura(TFis& Fis) { Fis.SetIsEFatura(Fis.BelgeTipi() < 2); }

// The tax office is asked when the customer has none yet; the keys may be locked by then.
bool AskVergiDairesi(TfrmMain& Form)
{
    if (Form.Session().Fis->VergiDairesi().size() >= 3)
        return false;
    Entry(Form).SetMode(Form.Session(), M::IsLockAllKeys, 0);
    Form.ResetBarkod();
    Entry(Form).SetMode(Form.Session(), M::IsVergiDairesiGirisi, 1);
    return true;
}

bool Permitted(TfrmMain& Form, const QString& Code) { return YetkiVeyaYetkiliOnayi(Code, &Form); }

void ShowEFaturaPanel(TfrmMain& Form)
{
    QFrame& panel = EFaturaPanel(Form);
    const QWidget& area = *Form.ui->pnlForm;
    QTreeWidget& list = EFaturaList(Form);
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

void FillEFaturaList(TfrmMain& Form, const QList<TCariPostaKutusu>& Kutular)
{
    QTreeWidget& list = EFaturaList(Form);
    list.clear();
    for (const TCariPostaKutusu& kutu : Kutular)
        list.addTopLevelItem(new QTreeWidgetItem(QStringList {kutu.Alias, kutu.Title, kutu.Identifier, kutu.Type}));
    list.setCurrentItem(list.topLevelItem(0));
}

}  // namespace

void TillCustomerEntry::CreatePanels(TfrmMain& Form)
{
    auto* vkn = new QLabel(Form.ui->pnlCari);
    vkn->setObjectName(QStringLiteral("lblVKN"));
    vkn->hide();

    auto* panel = new QFrame(Form.ui->pnlForm);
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
}

void TillCustomerEntry::btnMusteriClick(TfrmMain& Form)
{
    if (const TAdisyon* adisyon = Form.Adisyon(); adisyon && adisyon->Masa().MasaNo() == 0) {
        RefuseOnLines(Form, QStringLiteral("PAKET SERVİS GRERKEN"), QStringLiteral(" MÜŞTERİ  SEÇİLEMEZ "));
        return;
    }
    if (Form.Session().Ayarlar.MusteriListeSec) {
        MusteriListesi(Form);
        return;
    }
    if (StepOf(Form) == Yok && !Permitted(Form, QStringLiteral("MSTSEC")))
        return;
    if (StepOf(Form) >= MusteriIptal)
        EndEntry(Form);
    else
        NextStep(Form);
}

// The customer chosen on the touch list is entered by its code, as the keys would enter it.
void TillCustomerEntry::MusteriListesi(TfrmMain& Form)
{
    const std::optional<QString> cariKodu = ChooseFromCariList(Form);
    if (!cariKodu)
        return;
    EnterCariKodu(Form, *cariKodu);
}

// A second press from the removal step on ends the entry; a new tax number must have its name.
void TillCustomerEntry::EndEntry(TfrmMain& Form)
{
    if (StepOf(Form) == YeniCariAdi && Form.Session().Fis->VKN().size() >= 10
        && Form.Session().Fis->MusteriAdi().size() < 3) {
        RefuseOnLines(Form, MusteriAdiSatiri, HataliGirildi);
        return;
    }
    LeaveMusteriGor(Form);
    SetStep(Form, Yok);
    if (!InTahsilatOdeme(Form))
        Form.ShowSatisIslemi();
    Form.ResetBarkod();
}

void TillCustomerEntry::NextStep(TfrmMain& Form)
{
    IShortCuts& shortCuts = ServiceOrNone(Form.Services().ShortCuts);
    Entry(Form).SetMode(Form.Session(), M::IsMusteriGor, 1);
    int step = StepOf(Form) + 1;
    // A collection or payment needs a customer: the removal step is left out.
    if (step == MusteriIptal && InTahsilatOdeme(Form)) {
        shortCuts.LoadActiveShortCuts(Form);
        step = VergiNo;
    }
    SetStep(Form, step);
    m_cari.Close();
    switch (step) {
    case VergiNo: Form.ShowMyMessage(QStringLiteral("VERGİ / TC KİMLİK NO"), QString()); break;
    case KodTelefon: Form.ShowMyMessage(QStringLiteral("MÜŞTERİ KODU/TELEFON"), QString()); break;
    case CariAdi:
        Form.ShowMyMessage(MusteriAdiSatiri, QString());
        shortCuts.ShowLetterKeys(Form);
        break;
    default:
        Form.ShowMyMessage(QStringLiteral("   MÜŞTERİ  İPTAL   "), QString());
        shortCuts.LoadActiveShortCuts(Form);
        return;
    }
    Form.ResetBarkod();
}

void TillCustomerEntry::btnEnterClick(TfrmMain& Form, TKeypadMode Mode)
{
    switch (Mode) {
    case M::IsEMailGirisi: EMailEnter(Form); return;
    case M::IsVergiDairesiGirisi: VergiDairesiEnter(Form); return;
    case M::IsAliasSelect: AliasEnter(Form); return;
    case M::IsMusteriGor: break;
    default: return;
    }
    switch (StepOf(Form)) {
    case VergiNo: VergiNoEnter(Form); return;
    case KodTelefon:
        if (!Form.Session().Barkod.isEmpty())
            KodTelefonEnter(Form);
        return;
    case CariAdi:
        if (!Form.Session().Barkod.isEmpty())
            CariAdiEnter(Form);
        return;
    case MusteriIptal: MusteriIptalEnter(Form); return;
    case Onay: OnayEnter(Form); return;
    case YeniCariAdi: YeniCariAdiEnter(Form); return;
    default: return;
    }
}

void TillCustomerEntry::ShowCari(TfrmMain& Form) { Entry(Form).spCariAfterScroll(Form.Session(), m_cari.Current()); }

void TillCustomerEntry::NotFound(TfrmMain& Form, const QString& Mesaj1)
{
    Form.ShowMyMessage(Mesaj1, QStringLiteral("!    BULUNAMADI    !"));
    Buzzer();
    LeaveTahsilatOdeme(Form);
    LeaveMusteriGor(Form);
    Form.ShowSatisIslemi();
    Form.ResetBarkod();
}

// The generic number stands for a customer without a tax number: confirmed as it is, without a
// look-up. A number the customers do not know may still be a registered e-invoice user; else
// it is a new customer whose name comes next.
void TillCustomerEntry::VergiNoEnter(TfrmMain& Form)
{
    if (Form.Session().Barkod.isEmpty())
        Form.Session().Barkod = GenelVergiNo;
    if (!IsVknOrTckn(Form.Session().Barkod)) {
        RefuseOnLines(Form, QStringLiteral("VERGİ / TC KİMLİK NO"), HataliGirildi);
        return;
    }
    ClearCustomer(Form);
    m_cari.Close();
    if (Form.Session().Barkod == GenelVergiNo) {
        SetStep(Form, Onay);
        return;
    }
    if (m_cari.Find(TCariArama::VergiNo, Form.Session().Barkod)) {
        ShowCari(Form);
        const QString& vkn = m_cari.Current().VergiNo;
        if (!EArsivVKN().isEmpty() && IsVknOrTckn(vkn) && vkn != GenelVergiNo && vkn != QLatin1String("22222222222"))
            ReceiptBecomesInvoice(*Form.Session().Fis);
        SetStep(Form, Onay);
        return;
    }
    if (EFaturaCarisi(Form))
        return;
    Form.Session().Fis->SetVKN(Form.Session().Barkod);
    Form.ShowMyMessage(MusteriAdiSatiri, QString());
    Form.ResetBarkod();
    ServiceOrNone(Form.Services().ShortCuts).ShowLetterKeys(Form);
    SetStep(Form, YeniCariAdi);
    Entry(Form).SetMode(Form.Session(), M::IsMusteriGor, 1);
}

// A tax number registered for e-invoices that is not a customer yet: shown with its register
// title, waiting for the confirmation.
bool TillCustomerEntry::EFaturaCarisi(TfrmMain& Form)
{
    if (EArsivVKN().isEmpty())
        return false;
    ServiceOrNone(Form.Services().EInvoiceUsers).EFaturaMukellefKontrol(Form.Session(), Form.Session().Barkod);
    const QList<TCariPostaKutusu> kutular = CariPostaKutulari(Form.Session().Barkod);
    if (kutular.isEmpty())
        return false;
    const TCariPostaKutusu& kutu = kutular.first();
    Form.ShowMyMessage(QStringLiteral("  E-FATURA  CARİSİ  "), CenterText(kutu.Title.left(20), u' ', 20));
    Form.ui->lblCariAdi->setText(kutu.Title);
    VknLabel(Form).setText(kutu.Identifier);
    Form.ui->imgEfatura->setToolTip(kutu.Title);
    Form.ui->imgEfatura->show();
    MarkEFatura(*Form.Session().Fis);
    ReceiptBecomesInvoice(*Form.Session().Fis);
    SetStep(Form, Onay);
    return true;
}

// By the code first; a code that is no customer's is tried as a phone number.
void TillCustomerEntry::KodTelefonEnter(TfrmMain& Form)
{
    const QString typed = Form.Session().Barkod;
    ClearCustomer(Form);
    if (!m_cari.Find(TCariArama::CariKodu, typed) && !m_cari.Find(TCariArama::Telefon, typed)) {
        NotFound(Form, QStringLiteral("MÜŞTERİ KODU/TELEFON"));
        return;
    }
    ShowCari(Form);
    SetStep(Form, Onay);
    PressFormKey(Form, QStringLiteral("btnEnter"));
}

// The receipt's customer is cleared before the look-up, as for the number and the code: the
// found customer's e-mail, address and registration must stay on the receipt.
void TillCustomerEntry::CariAdiEnter(TfrmMain& Form)
{
    const QString typed = Form.Session().Barkod;
    ClearCustomer(Form);
    if (!m_cari.Find(TCariArama::CariAdi, typed)) {
        NotFound(Form, MusteriAdiSatiri);
        return;
    }
    ShowCari(Form);
    if (m_cari.Count() > 1) {
        Form.Keypad().Down()->setEnabled(true);
        Form.Keypad().Up()->setEnabled(true);
    }
    SetStep(Form, Onay);
}

void TillCustomerEntry::MusteriIptalEnter(TfrmMain& Form)
{
    if (!Form.ui->lblCariAdi->isHidden() || !Form.Session().Fis->MusteriKodu().isEmpty()
        || !Form.Session().Fis->VKN().isEmpty()) {
        ClearCustomer(Form);
        if (Form.Session().Fis->BelgeTipi() == 1)
            Form.Session().Fis->SetBelgeTipi(0);
        Form.ShowMyMessage(QStringLiteral("  MÜŞTERİ  BİLGİSİ  "), QStringLiteral("    İPTAL EDİLDİ    "));
    }
    LeaveMusteriGor(Form);
}

void TillCustomerEntry::OnayEnter(TfrmMain& Form)
{
    // The hold-slot file carries the code on every line: one it cannot hold would make every
    // line of the receipt unreadable after a crash or a slot switch.
    if (const QString refusal = AskiCustomerCodeRefusal(Form.Session().Barkod); !refusal.isEmpty()) {
        ClearCustomer(Form);
        LeaveMusteriGor(Form);
        Form.ResetBarkod();
        Form.ShowMyMessage(QStringLiteral("MÜŞTERİ KODU ALINMAZ"), refusal);
        Buzzer();
        return;
    }
    Ui::TfrmMain& ui = *Form.ui;
    if (ui.imgEfatura->isHidden())
        ui.imgMusteri->show();
    ui.lblCariAdi->show();
    Form.Session().Fis->SetMusteriKodu(Form.Session().Barkod);
    const QString ad = ui.lblCariAdi->text();
    Form.Session().Fis->SetMusteriAdi(ad.contains(u'[') ? ad.left(ad.indexOf(u'[')) : ad);
    Form.Session().Fis->SetVKN(VknLabel(Form).text());
    Form.Session().Barkod.clear();
    LeaveMusteriGor(Form);
    if (InTahsilatOdeme(Form))
        SetActiveStepAgain(Form);
    else
        Form.ShowSatisIslemi();
    if (Entry(Form).Mode(M::IsAdisyon) == 0 && PostaKutusuSor(Form, true))
        return;
    ServiceOrNone(Form.Services().PaymentKeys).KrediLimitYaz(Form.Session());
}

void TillCustomerEntry::EFaturaKontrol(TfrmMain& Form) { PostaKutusuSor(Form, false); }

// The confirmed customer's mailbox, when both the customer's and the business's tax numbers
// are real ones: taken at once when it has one, chosen on the panel when it has several. True
// when the tax-office question follows instead.
bool TillCustomerEntry::PostaKutusuSor(TfrmMain& Form, bool VergiDairesiSor)
{
    if (Form.Session().Fis->VKN().size() < 10 || EArsivVKN().size() < 10)
        return false;
    ServiceOrNone(Form.Services().EInvoiceUsers).EFaturaMukellefKontrol(Form.Session(), Form.Session().Fis->VKN());
    const QList<TCariPostaKutusu> kutular = CariPostaKutulari(Form.Session().Fis->VKN());
    if (kutular.size() == 1) {
        const TCariPostaKutusu& kutu = kutular.first();
        Form.Session().Fis->SetEfaturaAlias(kutu.Alias);
        Form.Session().Fis->SetEFaturaType(kutu.Type);
        Form.Session().Fis->SetMusteriAdi(kutu.Title);
        Form.ui->lblCariAdi->setText(kutu.Title);
        MarkEFatura(*Form.Session().Fis);
        ReceiptBecomesInvoice(*Form.Session().Fis);
        return VergiDairesiSor && AskVergiDairesi(Form);
    }
    if (kutular.size() > 1) {
        FillEFaturaList(Form, kutular);
        Entry(Form).SetMode(Form.Session(), M::IsAliasSelect, 1);
        MarkEFatura(*Form.Session().Fis);
        ReceiptBecomesInvoice(*Form.Session().Fis);
        ShowEFaturaPanel(Form);
        EFaturaList(Form).setFocus();
    }
    return false;
}

// The name of a new tax number; the e-mail address comes next, outside a collection or payment.
void TillCustomerEntry::YeniCariAdiEnter(TfrmMain& Form)
{
    if (Form.Session().Fis->VKN().size() >= 10 && Form.Session().Barkod.size() < 3) {
        RefuseOnLines(Form, MusteriAdiSatiri, HataliGirildi);
        return;
    }
    Form.Session().Fis->SetIsEFatura(false);
    Form.Session().Fis->SetEfaturaAlias(QString());
    Form.Session().Fis->SetEFaturaType(QString());
    Form.Session().Fis->SetMusteriAdi(Form.Session().Barkod);
    Form.Session().Fis->SetEPostaAdresi(QString());
    Form.ui->lblCariAdi->setText(Form.Session().Barkod);
    Form.ui->lblCariAdi->show();
    Form.ui->lblCariInfo->clear();
    Form.Session().Barkod.clear();
    // The customer mode is left before the e-mail mode starts: once the e-mail mode is on, the
    // customer mode could no longer be left and would hold the keypad after the e-mail.
    LeaveMusteriGor(Form);
    if (InTahsilatOdeme(Form))
        SetActiveStepAgain(Form);
    else
        Entry(Form).SetMode(Form.Session(), M::IsEMailGirisi, 1);
}

// The e-mail address belongs to a customer with a tax number; one without is not kept.
void TillCustomerEntry::EMailEnter(TfrmMain& Form)
{
    if (!Form.Session().Fis->VKN().isEmpty())
        Form.Session().Fis->SetEPostaAdresi(Form.Session().Barkod);
    Form.ResetBarkod();
    Entry(Form).SetMode(Form.Session(), M::IsEMailGirisi, 0);
    const QString& vkn = Form.Session().Fis->VKN();
    if (IsVknOrTckn(vkn) && !IsGenelVergiNo(vkn) && Form.Session().Fis->VergiDairesi().size() < 3)
        Entry(Form).SetMode(Form.Session(), M::IsVergiDairesiGirisi, 1);
}

void TillCustomerEntry::VergiDairesiEnter(TfrmMain& Form)
{
    if (Form.Session().Barkod.size() <= 2) {
        RefuseOnLines(Form, QStringLiteral("  VERGİ DAİRESİNİ  "), QStringLiteral("   DÜZGÜN GİRİNİZ   "));
        return;
    }
    Form.Session().Fis->SetVergiDairesi(Form.Session().Barkod);
    Form.ResetBarkod();
    Entry(Form).SetMode(Form.Session(), M::IsVergiDairesiGirisi, 0);
}

void TillCustomerEntry::AliasEnter(TfrmMain& Form)
{
    const QTreeWidgetItem* item = EFaturaList(Form).currentItem();
    if (!item || !item->isSelected())
        return;
    Form.Session().Fis->SetVKN(item->text(KolonIdentifier));
    Form.Session().Fis->SetMusteriAdi(item->text(KolonTitle));
    Form.Session().Fis->SetEfaturaAlias(item->text(KolonAlias));
    Form.Session().Fis->SetEFaturaType(item->text(KolonType));
    Form.ui->lblCariAdi->setText(item->text(KolonTitle));
    Form.ui->lblCariInfo->clear();
    EFaturaPanel(Form).hide();
    Entry(Form).SetMode(Form.Session(), M::IsAliasSelect, 0);
    AskVergiDairesi(Form);
}

void TillCustomerEntry::Arrow(TfrmMain& Form, TKeypadMode Mode, bool Up)
{
    if (Mode == M::IsAliasSelect) {
        QTreeWidget& list = EFaturaList(Form);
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
        ShowCari(Form);
    }
}
