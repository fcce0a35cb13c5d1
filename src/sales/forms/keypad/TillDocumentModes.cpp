#include "sales/forms/keypad/TillDocumentModes.h"

#include "ui_untMain.h"

#include "sales/forms/keypad/FormKeys.h"
#include "sales/forms/seams/PaymentDevices.h"
#include "sales/forms/settings/SettingsPanel.h"
#include "sales/forms/untMain.h"
#include "sales/model/keypad/DocumentModeRules.h"
#include "sales/model/keypad/MessageLines.h"
#include "sales/model/payment/TillPrinter.h"
#include "sales/model/receipt/untFis.h"
#include "sales/model/receipt/untFisRows.h"
#include "sales/model/tablebill/AdisyonData.h"
#include "sales/model/tablebill/KuverHesabi.h"
#include "sales/model/till/TillData.h"

#include "core/data/untAdisyon.h"
#include "core/data/untIniSettings.h"
#include "core/data/untPrintItem.h"
#include "core/data/untTextHelpers.h"
#include "core/dialogs/untKasiyerYetki.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

using M = TKeypadMode;

constexpr int PavoKasaTipi = 5;

// The items of the document-type panel; 0 to 3 are the receipt's document types.
enum BelgeTipiItem { ItemFis, ItemFatura, ItemIade, ItemIptal, ItemYazdir, ItemYazdirListe };
const char* const BelgeTipiItems[] = {"FİŞ", "FATURA", "İADE", "BELGE İPTAL", "BELGE YAZDIR", "BELGE YAZDIR (LİSTE)"};
constexpr int BelgeTipiCount = int(std::size(BelgeTipiItems));

// The keys the open panel leaves usable besides its own.
const char* const PanelKeys[] = {"btnUp", "btnDown", "btnBelgeTipiEnter", "btnBelgeTipiIptal"};

QString Text(const char* Utf8) { return QString::fromUtf8(Utf8); }

IItemEntry& Items(TfrmMain& Form) { return ServiceOrNone(Form.Services().ItemEntry); }

// The permission pattern of the sales screen: the cashier's own permission, else a supervisor
// who holds it.
bool Permitted(TfrmMain& Form, const char* Code) { return YetkiVeyaYetkiliOnayi(QString::fromLatin1(Code), &Form); }

bool PavoKasa(const TfrmMain& Form)
{
    const auto* kasaTipi = qobject_cast<const QComboBox*>(Form.ui->pnlSettings->control("cbxYazarKasaTip"));
    return kasaTipi && kasaTipi->currentIndex() == PavoKasaTipi;
}

// The buttons of the sales screen itself: not those of the settings panel or of dialogs.
QList<QAbstractButton*> ScreenButtons(TfrmMain& Form, const QWidget* Except)
{
    QList<QAbstractButton*> buttons;
    for (QAbstractButton* button : Form.findChildren<QAbstractButton*>()) {
        if (button->window() == &Form && !Form.ui->pnlSettings->isAncestorOf(button) && !Except->isAncestorOf(button))
            buttons << button;
    }
    return buttons;
}

void PrintFis(TfrmMain& Form, int FisID)
{
    const int yazici = Form.Printer().SettingPrinterIndex(QStringLiteral("DEFAULTPRINTERINDEX"));
    if (yazici <= 0)
        return;
    TPrintItem pi(QStringLiteral("FIS.FR3"), QString::fromLatin1(PrintSets::Fis), false, false, false);
    pi.SetPrinterIndex(yazici);
    Form.SendPrint(pi, QString::number(FisID));
}

Currency HarcamaLimiti()
{
    return Currency::fromString(ReadIniValue("SETTINGS", "HARCAMALIMITI").trimmed(), Currency());
}

// A product sold at a given price through ENTER, as the price-entry sale sells it.
void SellPriced(TfrmMain& Form, const QString& Kod, Currency Fiyat, Currency Miktar)
{
    IItemEntry& entry = Items(Form);
    entry.SetIsFiyatliSatis(Form.Session(), true, Fiyat);
    const auto off = qScopeGuard([&] { entry.SetIsFiyatliSatis(Form.Session(), false, Currency()); });
    Form.Session().Miktar = Miktar;
    Form.Session().Barkod = Kod;
    entry.PressEnter(Form.Session());
}

}  // namespace

// ---- the document-type panel ---------------------------------------------------------------

void TillDocumentModes::CreatePanels(TfrmMain& Form)
{
    m_panel = new QFrame(&Form);
    m_panel->setObjectName(QStringLiteral("pnlBelgeTipi"));
    m_panel->hide();
    auto* layout = new QVBoxLayout(m_panel);
    auto* title = new QLabel(Text("BELGE TİPİ"), m_panel);
    title->setObjectName(QStringLiteral("lblBelgeTipiBaslik"));
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    m_list = new QListWidget(m_panel);
    m_list->setObjectName(QStringLiteral("rgpBelgeTipi"));
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (const char* item : BelgeTipiItems)
        m_list->addItem(Text(item));
    layout->addWidget(m_list);
    auto* keys = new QHBoxLayout;
    auto* iptal = new QPushButton(Text("İPTAL"), m_panel);
    iptal->setObjectName(QStringLiteral("btnBelgeTipiIptal"));
    iptal->setProperty("role", QStringLiteral("cancel"));
    auto* enter = new QPushButton(QStringLiteral("ENTER"), m_panel);
    enter->setObjectName(QStringLiteral("btnBelgeTipiEnter"));
    enter->setProperty("role", QStringLiteral("ok"));
    for (QPushButton* key : {iptal, enter}) {
        key->setFocusPolicy(Qt::NoFocus);
        keys->addWidget(key);
    }
    layout->addLayout(keys);
    m_enter = enter;
    QObject::connect(enter, &QPushButton::clicked, m_panel,
                     [this, &Form] { RunGuarded([&] { btnBelgeTipiEnterClick(Form); }); });
    QObject::connect(iptal, &QPushButton::clicked, m_panel,
                     [this, &Form] { RunGuarded([&] { btnBelgeTipiIptalClick(Form); }); });
}

// Centred across the screen, its top at a third of the height the panel leaves free; the
// items as tall as a finger needs on either screen size.
void TillDocumentModes::PlacePanel(TfrmMain& Form)
{
    constexpr int ItemsPerScreen = 14;
    constexpr int MinItemHeight = 48;
    const int itemHeight = std::max(MinItemHeight, Form.height() / ItemsPerScreen);
    // Room for the longest item in the skin's font, with its padding and the panel's margins.
    constexpr int ItemMargins = 64;
    m_panel->ensurePolished();
    m_list->ensurePolished();
    int longest = 0;
    for (int i = 0; i < m_list->count(); ++i)
        longest = std::max(longest, m_list->fontMetrics().horizontalAdvance(m_list->item(i)->text()));
    const int width = std::max(Form.width() / 3, longest + ItemMargins);
    for (int i = 0; i < m_list->count(); ++i)
        m_list->item(i)->setSizeHint(QSize(0, itemHeight));
    m_list->setFixedHeight(itemHeight * m_list->count() + 2 * m_list->frameWidth());
    m_panel->setFixedWidth(width);
    m_panel->adjustSize();
    m_panel->move((Form.width() - m_panel->width()) / 2, (Form.height() - m_panel->height()) / 3);
}

void TillDocumentModes::SelectBelgeTipi(int Item)
{
    m_list->setCurrentRow(Item >= 0 && Item < BelgeTipiCount ? Item : ItemFis);
}

int TillDocumentModes::SelectedBelgeTipi() const { return m_list ? m_list->currentRow() : ItemFis; }

void TillDocumentModes::LockKeys(TfrmMain& Form)
{
    m_lockedKeys.clear();
    for (QAbstractButton* button : ScreenButtons(Form, m_panel)) {
        if (button->isEnabled()) {
            m_lockedKeys << button;
            button->setEnabled(false);
        }
    }
    for (const char* name : PanelKeys) {
        if (QAbstractButton* key = FormKey(Form, QString::fromLatin1(name)))
            key->setEnabled(true);
    }
}

void TillDocumentModes::UnlockKeys()
{
    for (const QPointer<QAbstractButton>& key : std::as_const(m_lockedKeys)) {
        if (key)
            key->setEnabled(true);
    }
    m_lockedKeys.clear();
}

void TillDocumentModes::ClosePanel(TfrmMain& Form)
{
    Form.ui->pnlMain->setEnabled(true);
    m_panel->hide();
    UnlockKeys();
}

void TillDocumentModes::btnBelgeClick(TfrmMain& Form)
{
    if (Items(Form).Mode(M::IsAdisyon)) {
        RefuseOnLines(Form, Text(" ADİSYON  SIRASINDA "), Text("  BELGE  SEÇİLEMEZ  "));
        return;
    }
    if (!m_panel || m_panel->isVisible())
        return;
    Form.tmrData->stop();
    LockKeys(Form);
    SelectBelgeTipi(Items(Form).Mode(M::IsSayim) ? ItemYazdirListe : Form.Session().Fis->BelgeTipi());
    PlacePanel(Form);
    m_panel->show();
    m_panel->raise();
}

void TillDocumentModes::btnBelgeTipiEnterClick(TfrmMain& Form)
{
    switch (const int item = SelectedBelgeTipi()) {
    case ItemYazdir:
        // The reprint mode takes the keys over; leaving it gives every key back.
        m_lockedKeys.clear();
        m_panel->hide();
        Items(Form).SetMode(Form.Session(), M::IsBelgeTekrar, 1);
        return;
    case ItemYazdirListe:
        ClosePanel(Form);
        Form.ShowAndPrintFisList(0, 0, false, Currency());
        Form.tmrData->start();
        return;
    default: BelgeTipiSec(Form, item); return;
    }
}

void TillDocumentModes::BelgeTipiSec(TfrmMain& Form, int Item)
{
    const bool onayli = m_enter->property("Tag").toInt() == 1;
    const char* yetki = Item == ItemIade ? "IADSAT" : Item == ItemIptal ? "BLGIPT" : nullptr;
    if (!onayli && yetki && !Permitted(Form, yetki)) {
        // A refused choice changes nothing, and the screen gets its keys back.
        ClosePanel(Form);
        Form.tmrData->start();
        return;
    }
    m_enter->setProperty("Tag", 0);
    const bool iptal = Item == ItemIptal && !Form.Session().Fis->Rows().isEmpty();
    // A receipt with lines becomes a cancellation only once it is stored as one.
    if (!iptal)
        Form.Session().Fis->SetBelgeTipi(Item);
    ClosePanel(Form);
    if (Item < ItemIptal) {
        Form.ResetBarkod();
        Form.ShowSatisIslemi();
        if (Item == ItemFatura || Item == ItemIade)
            Items(Form).SetMode(Form.Session(), M::IsFaturaNo, 1);
    } else if (iptal) {
        BelgeIptal(Form);
    }
    Form.tmrData->start();
}

void TillDocumentModes::BelgeIptal(TfrmMain& Form)
{
    if (PavoKasa(Form) && !Form.Session().Fis->OrderNo().isEmpty()) {
        Form.ShowMyMessage(CenterText(QStringLiteral("POS CIHAZINDAN HABER"), u' ', TMessageLines::Width),
                           CenterText(QStringLiteral("BEKLENIYOR"), u' ', TMessageLines::Width));
        m_devices.CancelPavoGmuCihazi(Form.Session());
    }
    const TAdisyon* adisyon = Form.Adisyon();
    if (adisyon && AdisyonKilitAnahtari(*adisyon) != 0
        && !ServiceOrNone(Form.Services().TableBill)
                .AdisyonIslemKontrol(Form.Session(), AdisyonKilitAnahtari(*adisyon)))
        return;
    const int onceki = Form.Session().Fis->BelgeTipi();
    Form.Session().Fis->SetBelgeTipi(ItemIptal);
    const int fisID = ServiceOrNone(Form.Services().FisStore).SaveFis(Form.Session(), -1, QString());
    if (fisID <= 0) {
        Form.Session().Fis->SetBelgeTipi(onceki);
        return;
    }
    PrintFis(Form, fisID);
    ServiceOrNone(Form.Services().HeadOffice).CreateHareketDosyasi(Form.Session());
    Form.Clear();
    Form.ShowMyMessage(Text("BELGE  İPTAL  EDİLDİ"), QString());
    Form.tmrMasa->start();
}

void TillDocumentModes::btnBelgeTipiIptalClick(TfrmMain& Form)
{
    const bool sayim = Items(Form).Mode(M::IsSayim) != 0;
    ClosePanel(Form);
    if (!sayim)
        SelectBelgeTipi(Form.Session().Fis->BelgeTipi());
    Form.tmrData->start();
}

// ---- FİYAT and TUTAR -------------------------------------------------------------------------

void TillDocumentModes::btnFiyatClick(TfrmMain& Form)
{
    IItemEntry& entry = Items(Form);
    if (Form.Session().Barkod.isEmpty()) {
        if (!Permitted(Form, "FYTSAT") || Form.Session().Fis->IsOdeme())
            return;
        if (!entry.Mode(M::IsFiyatliSatis))
            Form.ShowMyMessage(Text("*  FİYATLI  SATIŞ  *"), QString());
        entry.SetMode(Form.Session(), M::IsFiyatliSatis, 1);
        return;
    }
    const std::optional<TFiyatTipiSecimi> secim = FiyatTipiSecimi(Form.Session().Barkod);
    if (!secim)
        return;
    entry.SetBelgeFiyatTipId(Form.Session(),
                             FiyatTipIdOf(ReadIniValue("SETTINGS", QString::fromLatin1(secim->IniKey))));
    Form.ShowMyMessage(CenterText(QString::fromLatin1(secim->Adi), u' ', TMessageLines::Width),
                       Text("FİYAT  TİPİ  SEÇİLDİ"));
    Form.ResetBarkod();
}

void TillDocumentModes::btnTutarClick(TfrmMain& Form)
{
    IItemEntry& entry = Items(Form);
    if (!Permitted(Form, "TTRSAT") || Form.Session().Fis->IsOdeme())
        return;
    if (!entry.Mode(M::IsTutarliSatis))
        Form.ShowMyMessage(Text("*  TUTARLI  SATIŞ  *"), QString());
    entry.SetMode(Form.Session(), M::IsTutarliSatis, 1);
}

// ---- ENTER in the document modes -------------------------------------------------------------

void TillDocumentModes::btnEnterClick(TfrmMain& Form, TKeypadMode Mode)
{
    switch (Mode) {
    case M::IsBelgeTekrar: EnterBelgeTekrar(Form); return;
    case M::IsFaturaNo: EnterFaturaNo(Form); return;
    case M::IsKisi: EnterKisi(Form); return;
    default: return;
    }
}

void TillDocumentModes::EnterBelgeTekrar(TfrmMain& Form)
{
    if (const std::optional<TBelgeTekrar> belge = ServiceOrNone(Form.Services().ParkedReceipts).QryTekrarBelge())
        Form.Printer().ReprintFis(belge->ID, belge->Tip, belge->IsEArsiv);
    Items(Form).SetMode(Form.Session(), M::IsBelgeTekrar, 0);
}

void TillDocumentModes::EnterFaturaNo(TfrmMain& Form)
{
    if (Form.Session().Barkod.isEmpty())
        return;
    const QString belgeKodu = BelgeNumarasi(Form.Session().Barkod);
    Form.Session().Fis->SetBelgeKodu(belgeKodu);
    WriteIniValue(QStringLiteral("SETTINGS"),
                  SelectedBelgeTipi() == ItemFatura ? QStringLiteral("FATURASERINO") : QStringLiteral("IADESERINO"),
                  belgeKodu);
    Form.ResetBarkod();
    Items(Form).SetMode(Form.Session(), M::IsFaturaNo, 0);
    if (Form.Session().Fis->MusteriKodu().isEmpty())
        PressFormKey(Form, QStringLiteral("btnMusteri"));
}

void TillDocumentModes::EnterKisi(TfrmMain& Form)
{
    const std::optional<int> kisi = KisiSayisiOf(Form.Session().Barkod);
    if (!kisi) {
        RefuseOnLines(Form, Text(" LÜTFEN GEÇERLİ BİR "), Text("   DEĞER  GİRİNİZ   "));
        return;
    }
    TAdisyon* adisyon = Form.Adisyon();
    if (!adisyon) {
        // Persons belong to a table bill; at the counter there is nothing to count them on.
        Items(Form).SetMode(Form.Session(), M::IsKisi, 0);
        return;
    }
    adisyon->SetKisiSayisi(*kisi);
    const QString masa = adisyon->Masa().MasaAdi() + QStringLiteral(" - %1 KİŞİ").arg(*kisi);
    Form.ui->lblMasaAdi->setText(masa);
    Form.ui->btnAdisyonMasaListesiSimple->setText(Text("MASA LİSTESİ ") + masa);
    Items(Form).SetMode(Form.Session(), M::IsKisi, 0);
    if (Form.KuverTipi > 0)
        KuverKisi(Form, *kisi);
}

// The cover follows the persons: the cover lines of a bill take the new count; an empty bill
// is sold its cover, and its table fee for the spending limit of every person.
void TillDocumentModes::KuverKisi(TfrmMain& Form, int Kisi)
{
    const std::optional<TKuverTanim> tanim = ReadKuverTanim();
    if (!tanim)
        return;
    if (!Form.Session().Fis->Rows().isEmpty()) {
        if (tanim->StokKodu.isEmpty())
            return;
        for (TSatisRow* row : Form.Session().Fis->SatisRows()) {
            if (row->Barkod() == tanim->StokKodu)
                row->SetMiktar(Currency(Kisi));
        }
        Form.RefreshList();
        return;
    }
    if (!tanim->StokKodu.isEmpty() && IsKuver(Form.Session().Fis->MusteriKodu()))
        SellPriced(Form, tanim->StokKodu, tanim->KuverTipi == 2 ? tanim->TutarOran : Currency(1), Currency(Kisi));
    const Currency limit = HarcamaLimiti();
    if (!tanim->MasaBedeliStokKodu.isEmpty() && IsHarcamaLimitiMasaBedeli(Form.Session().Fis->MusteriKodu(), limit))
        SellPriced(Form, tanim->MasaBedeliStokKodu, limit * Currency(Kisi), Currency(1));
}

// ---- the reprint mode -----------------------------------------------------------------------

void TillDocumentModes::BelgeTekrarEntered(TfrmMain& Form)
{
    ServiceOrNone(Form.Services().ParkedReceipts).OpenQryTekrar(Form.Session());
}

// The list is read anew each time the mode starts, so its end leaves nothing to close.
void TillDocumentModes::BelgeTekrarLeft(TfrmMain&) { }

// Up goes to the newer document, down to the older; past either end the list wraps round.
void TillDocumentModes::BelgeTekrarArrow(TfrmMain& Form, bool Up)
{
    IParkedReceipts& parked = ServiceOrNone(Form.Services().ParkedReceipts);
    const std::optional<TBelgeTekrar> once = parked.QryTekrarBelge();
    if (!once)
        return;
    const int step = Up ? -1 : 1;
    parked.ScrollQryTekrar(Form.Session(), step);
    const std::optional<TBelgeTekrar> sonra = parked.QryTekrarBelge();
    if (sonra && sonra->ID == once->ID)
        parked.ScrollQryTekrar(Form.Session(), -step * TBelgeTekrarList::Adet);
}
