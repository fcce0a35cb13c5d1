/*
 * Runs the sales screen's document keys. A hidden panel lists the document types: opening it locks
 * every other enabled screen key, and its ENTER or İPTAL gives them back and restarts the data
 * timer, except for reprint, where that mode keeps the keys. The panel's choice leads to a receipt
 * type, the invoice-number mode, a cancellation or a reprint. FİYAT and TUTAR switch the priced
 * and amount sale modes. ENTER in the reprint, invoice-number and person-count modes is handled
 * here, and a new person count moves the table bill's cover lines. Every mode change goes through
 * item entry, which owns the modes.
 */
#include "sales/forms/keypad/TillDocumentModes.h"

#include "sales/forms/keypad/FormKeys.h"
#include "sales/forms/keypad/TillCustomerEntry.h"
#include "sales/forms/payment/PrintKeys.h"
#include "sales/forms/seams/FisStore.h"
#include "sales/forms/seams/HeadOffice.h"
#include "sales/forms/seams/ItemEntry.h"
#include "sales/forms/seams/ParkedReceipts.h"
#include "sales/forms/seams/PaymentDevices.h"
#include "sales/forms/seams/TableBill.h"
#include "sales/model/keypad/DocumentModeRules.h"
#include "sales/model/keypad/MessageLines.h"
#include "sales/model/parked/BelgeTekrar.h"
#include "sales/model/payment/TillPrinter.h"
#include "sales/model/receipt/untFis.h"
#include "sales/model/receipt/untFisRows.h"
#include "sales/model/session/SaleSession.h"
#include "sales/model/session/SalesScreen.h"
#include "sales/model/tablebill/AdisyonData.h"
#include "sales/model/tablebill/KuverHesabi.h"
#include "sales/model/till/TillData.h"

#include "core/data/untAdisyon.h"
#include "core/data/untIniSettings.h"
#include "core/data/untPrintItem.h"
#include "core/data/untTextHelpers.h"
#include "core/dialogs/untKasiyerYetki.h"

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
// The texts are in the order of BelgeTipiItem, so a list row number is also the item's enum value.
const char* const BelgeTipiItems[] = {"FİŞ", "FATURA", "İADE", "BELGE İPTAL", "BELGE YAZDIR", "BELGE YAZDIR (LİSTE)"};
// The upper bound for SelectBelgeTipi's range check.
constexpr int BelgeTipiCount = int(std::size(BelgeTipiItems));

QString Text(const char* Utf8) { return QString::fromUtf8(Utf8); }

// The permission pattern of the sales screen: the cashier's own permission, else a supervisor
// who holds it.
bool Permitted(TSaleSession& Session, const char* Code)
{
    return YetkiVeyaYetkiliOnayi(QString::fromLatin1(Code), Session.Screen().Form());
}

bool PavoKasa(const TSaleSession& Session) { return Session.Ayarlar.YazarKasaTip == PavoKasaTipi; }

// The buttons of the sales screen itself: not those of the settings panel or of dialogs.
QList<QAbstractButton*> ScreenButtons(TSaleSession& Session, const QWidget* Except)
{
    // Except is dereferenced for each button, so it must not be null; the callers pass the created
    // panel.
    QList<QAbstractButton*> buttons;
    for (QAbstractButton* button : Session.Screen().ScreenKeys()) {
        if (!Except->isAncestorOf(button))
            buttons << button;
    }
    return buttons;
}

void PrintFis(TSaleSession& Session, int FisID)
{
    TillPrinter* printing = Session.Screen().Printing();
    // Without a printer object the index is 0. A zero or negative index means no receipt is
    // printed at all.
    const int yazici = printing ? printing->SettingPrinterIndex(QStringLiteral("DEFAULTPRINTERINDEX")) : 0;
    if (yazici <= 0)
        return;
    TPrintItem pi(QStringLiteral("FIS.FR3"), QString::fromLatin1(PrintSets::Fis), false, false, false);
    pi.SetPrinterIndex(yazici);
    printing->SendPrint(pi, QString::number(FisID));
}

Currency HarcamaLimiti()
{
    // The value is trimmed before parsing. A default Currency is passed as fromString's second
    // argument.
    return Currency::fromString(ReadIniValue("SETTINGS", "HARCAMALIMITI").trimmed(), Currency());
}

// A product sold at a given price through ENTER, as the price-entry sale sells it.
void SellPriced(IItemEntry& Entry, TSaleSession& Session, const QString& Kod, Currency Fiyat, Currency Miktar)
{
    // The price mode is on before quantity and code are set, so the ENTER below sells at Fiyat.
    Entry.SetIsFiyatliSatis(Session, true, Fiyat);
    // The guard turns the price mode off on every way out of this function, including an early
    // return or exception inside PressEnter.
    const auto off = qScopeGuard([&] { Entry.SetIsFiyatliSatis(Session, false, Currency()); });
    Session.Miktar = Miktar;
    Session.Barkod = Kod;
    Entry.PressEnter(Session);
}

}  // namespace

void TillDocumentModes::SetMode(TSaleSession& Session, TKeypadMode Mode, int Value)
{
    // Item entry owns the modes, so every change made here goes through it.
    m_entry.SetMode(Session, Mode, Value);
}

// ---- the document-type panel ---------------------------------------------------------------

void TillDocumentModes::CreatePanels(TSaleSession& Session)
{
    // The panel is a child of the sales form and stays hidden until btnBelgeClick shows it.
    m_panel = new QFrame(Session.Screen().Form());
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
    // Added in enum order, so currentRow() maps straight to a BelgeTipiItem.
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
    // Kept so LockKeys can enable them again and BelgeTipiSec can read the ENTER key's "Tag"
    // property.
    m_enter = enter;
    m_iptal = iptal;
    // The panel is the connection's context, so the slot dies with it. Session is captured by
    // reference and must outlive the panel.
    QObject::connect(enter, &QPushButton::clicked, m_panel,
                     [this, &Session] { RunGuarded([&] { btnBelgeTipiEnterClick(Session); }); });
    QObject::connect(iptal, &QPushButton::clicked, m_panel,
                     [this, &Session] { RunGuarded([&] { btnBelgeTipiIptalClick(Session); }); });
}

// Centred across the screen, its top at a third of the height the panel leaves free; the
// items as tall as a finger needs on either screen size.
void TillDocumentModes::PlacePanel(TSaleSession& Session)
{
    const QWidget& window = *Session.Screen().Form();
    constexpr int ItemsPerScreen = 14;
    constexpr int MinItemHeight = 48;
    // On a form 1080 high, 1080/14 gives 77 px per item. On one 600 high, 600/14 gives 42, which
    // is raised to the 48 minimum.
    const int itemHeight = std::max(MinItemHeight, window.height() / ItemsPerScreen);
    // Room for the longest item in the skin's font, with its padding and the panel's margins.
    constexpr int ItemMargins = 64;
    // Polishing first applies the style's font, so the measured text widths match what is drawn.
    m_panel->ensurePolished();
    m_list->ensurePolished();
    int longest = 0;
    for (int i = 0; i < m_list->count(); ++i)
        longest = std::max(longest, m_list->fontMetrics().horizontalAdvance(m_list->item(i)->text()));
    // On a form 1920 wide the panel is at least 640 px, or wider when the longest item plus 64 px
    // needs it.
    const int width = std::max(window.width() / 3, longest + ItemMargins);
    for (int i = 0; i < m_list->count(); ++i)
        m_list->item(i)->setSizeHint(QSize(0, itemHeight));
    // With six items of 77 px, the list is 462 px plus twice its frame, so no item is cut and no
    // scroll bar is needed.
    m_list->setFixedHeight(itemHeight * m_list->count() + 2 * m_list->frameWidth());
    m_panel->setFixedWidth(width);
    m_panel->adjustSize();
    m_panel->move((window.width() - m_panel->width()) / 2, (window.height() - m_panel->height()) / 3);
}

void TillDocumentModes::SelectBelgeTipi(int Item)
{
    // An index outside 0 to 5 falls back to FİŞ.
    m_list->setCurrentRow(Item >= 0 && Item < BelgeTipiCount ? Item : ItemFis);
}

// Gives FİŞ before CreatePanels has made the list.
int TillDocumentModes::SelectedBelgeTipi() const { return m_list ? m_list->currentRow() : ItemFis; }

void TillDocumentModes::LockKeys(TSaleSession& Session)
{
    m_lockedKeys.clear();
    for (QAbstractButton* button : ScreenButtons(Session, m_panel)) {
        // Only keys that were enabled are recorded, so UnlockKeys does not enable keys that were
        // already off.
        if (button->isEnabled()) {
            m_lockedKeys << button;
            button->setEnabled(false);
        }
    }
    // The arrows walk the panel's items; its own keys choose or cancel.
    m_entry.EnableArrowKeys(Session);
    // The panel's own keys are turned on explicitly after the lock.
    m_enter->setEnabled(true);
    m_iptal->setEnabled(true);
}

void TillDocumentModes::UnlockKeys()
{
    for (const QPointer<QAbstractButton>& key : std::as_const(m_lockedKeys)) {
        // A QPointer is null when its button was destroyed while locked, and that button is
        // skipped.
        if (key)
            key->setEnabled(true);
    }
    m_lockedKeys.clear();
}

void TillDocumentModes::ClosePanel(TSaleSession& Session)
{
    Session.Screen().EnableKeys();
    m_panel->hide();
    UnlockKeys();
}

void TillDocumentModes::btnBelgeClick(TSaleSession& Session)
{
    // During a table bill the panel is refused with a two-line message.
    if (m_entry.Mode(M::IsAdisyon)) {
        RefuseOnLines(Session.Screen(), Text(" ADİSYON  SIRASINDA "), Text("  BELGE  SEÇİLEMEZ  "));
        return;
    }
    // Does nothing when the panel was never created or is already open, so a second press cannot
    // lock the keys twice.
    if (!m_panel || m_panel->isVisible())
        return;
    // The data timer is stopped while the panel is open; the ways out of the panel start it again.
    Session.Screen().SetDataTimerEnabled(false);
    LockKeys(Session);
    // In count mode the list print is selected first; otherwise the receipt's current type is.
    SelectBelgeTipi(m_entry.Mode(M::IsSayim) ? ItemYazdirListe : Session.Fis->BelgeTipi());
    PlacePanel(Session);
    m_panel->show();
    m_panel->raise();
}

void TillDocumentModes::btnBelgeTipiEnterClick(TSaleSession& Session)
{
    switch (const int item = SelectedBelgeTipi()) {
    case ItemYazdir:
        // The reprint mode takes the keys over; leaving it gives every key back.
        m_lockedKeys.clear();
        m_panel->hide();
        SetMode(Session, M::IsBelgeTekrar, 1);
        return;
    // The panel closes first, so the list print runs with the screen's keys back.
    case ItemYazdirListe:
        ClosePanel(Session);
        if (TillPrinter* printing = Session.Screen().Printing())
            ShowAndPrintFisList(*printing, 0, 0, false, Session.Screen().Form());
        Session.Screen().SetDataTimerEnabled(true);
        return;
    default: BelgeTipiSec(Session, item); return;
    }
}

void TillDocumentModes::BelgeTipiSec(TSaleSession& Session, int Item)
{
    // When the ENTER key's "Tag" property is 1, no permission is asked. The property is reset to 0
    // below, so this holds for one choice only.
    const bool onayli = m_enter->property("Tag").toInt() == 1;
    // Only İADE and BELGE İPTAL need a permission, IADSAT and BLGIPT.
    const char* yetki = Item == ItemIade ? "IADSAT" : Item == ItemIptal ? "BLGIPT" : nullptr;
    if (!onayli && yetki && !Permitted(Session, yetki)) {
        // A refused choice changes nothing, and the screen gets its keys back.
        ClosePanel(Session);
        Session.Screen().SetDataTimerEnabled(true);
        return;
    }
    m_enter->setProperty("Tag", 0);
    const bool iptal = Item == ItemIptal && !Session.Fis->Rows().isEmpty();
    // A receipt with lines becomes a cancellation only once it is stored as one.
    if (!iptal)
        Session.Fis->SetBelgeTipi(Item);
    ClosePanel(Session);
    // Covers FİŞ, FATURA and İADE. FATURA and İADE then enter the invoice-number mode.
    if (Item < ItemIptal) {
        Session.Screen().ResetBarkod();
        Session.Screen().ShowSatisIslemi();
        if (Item == ItemFatura || Item == ItemIade)
            SetMode(Session, M::IsFaturaNo, 1);
    } else if (iptal) {
        BelgeIptal(Session);
    }
    Session.Screen().SetDataTimerEnabled(true);
}

void TillDocumentModes::BelgeIptal(TSaleSession& Session)
{
    // When the Pavo setting is on and the receipt has an order number, the cancel is first sent to
    // the device, with a waiting message shown.
    if (PavoKasa(Session) && !Session.Fis->OrderNo().isEmpty()) {
        Session.Screen().ShowMyMessage(CenterText(QStringLiteral("POS CIHAZINDAN HABER"), u' ', TMessageLines::Width),
                                       CenterText(QStringLiteral("BEKLENIYOR"), u' ', TMessageLines::Width));
        m_devices.CancelPavoGmuCihazi(Session);
    }
    const TAdisyon* adisyon = Session.Screen().Adisyon();
    // A locked table bill needs AdisyonIslemKontrol to agree; otherwise the cancellation stops
    // before anything is saved.
    if (adisyon && AdisyonKilitAnahtari(*adisyon) != 0
        && !m_tableBill.AdisyonIslemKontrol(Session, AdisyonKilitAnahtari(*adisyon)))
        return;
    // The old type is kept so that a failed save, with an ID of 0 or less, leaves the receipt
    // unchanged.
    const int onceki = Session.Fis->BelgeTipi();
    Session.Fis->SetBelgeTipi(ItemIptal);
    const int fisID = m_fisStore.SaveFis(Session, -1, QString());
    if (fisID <= 0) {
        Session.Fis->SetBelgeTipi(onceki);
        return;
    }
    // After the receipt is saved, it is printed and the head-office movement file is written. Only
    // then is the screen cleared and the table plan resumed.
    PrintFis(Session, fisID);
    m_headOffice.CreateHareketDosyasi(Session);
    Session.Screen().Clear();
    Session.Screen().ShowMyMessage(Text("BELGE  İPTAL  EDİLDİ"), QString());
    Session.Screen().ResumeMasaPlani();
}

void TillDocumentModes::btnBelgeTipiIptalClick(TSaleSession& Session)
{
    // Read before the panel closes.
    const bool sayim = m_entry.Mode(M::IsSayim) != 0;
    ClosePanel(Session);
    // Outside count mode the list is set back to the receipt's type, undoing the cashier's
    // browsing.
    if (!sayim)
        SelectBelgeTipi(Session.Fis->BelgeTipi());
    Session.Screen().SetDataTimerEnabled(true);
}

// ---- FİYAT and TUTAR -------------------------------------------------------------------------

void TillDocumentModes::btnFiyatClick(TSaleSession& Session)
{
    IItemEntry& entry = m_entry;
    // With no code typed, FİYAT toggles priced sale. This needs FYTSAT and is refused on a payment
    // receipt. The banner shows only when the mode was off.
    if (Session.Barkod.isEmpty()) {
        if (!Permitted(Session, "FYTSAT") || Session.Fis->IsOdeme())
            return;
        if (!entry.Mode(M::IsFiyatliSatis))
            Session.Screen().ShowMyMessage(Text("*  FİYATLI  SATIŞ  *"), QString());
        SetMode(Session, M::IsFiyatliSatis, 1);
        return;
    }
    // With a code typed, the code chooses a price type instead; an unknown code does nothing.
    const std::optional<TFiyatTipiSecimi> secim = FiyatTipiSecimi(Session.Barkod);
    if (!secim)
        return;
    // The chosen entry names the SETTINGS key whose value gives the receipt's price type id.
    entry.SetBelgeFiyatTipId(Session, FiyatTipIdOf(ReadIniValue("SETTINGS", QString::fromLatin1(secim->IniKey))));
    Session.Screen().ShowMyMessage(CenterText(QString::fromLatin1(secim->Adi), u' ', TMessageLines::Width),
                                   Text("FİYAT  TİPİ  SEÇİLDİ"));
    Session.Screen().ResetBarkod();
}

void TillDocumentModes::btnTutarClick(TSaleSession& Session)
{
    IItemEntry& entry = m_entry;
    if (!Permitted(Session, "TTRSAT") || Session.Fis->IsOdeme())
        return;
    if (!entry.Mode(M::IsTutarliSatis))
        Session.Screen().ShowMyMessage(Text("*  TUTARLI  SATIŞ  *"), QString());
    SetMode(Session, M::IsTutarliSatis, 1);
}

// ---- ENTER in the document modes -------------------------------------------------------------

void TillDocumentModes::btnEnterClick(TSaleSession& Session, TKeypadMode Mode)
{
    // Only these three modes are handled here; ENTER in any other mode does nothing.
    switch (Mode) {
    case M::IsBelgeTekrar: EnterBelgeTekrar(Session); return;
    case M::IsFaturaNo: EnterFaturaNo(Session); return;
    case M::IsKisi: EnterKisi(Session); return;
    default: return;
    }
}

void TillDocumentModes::EnterBelgeTekrar(TSaleSession& Session)
{
    const std::optional<TBelgeTekrar> belge = m_parked.QryTekrarBelge();
    if (TillPrinter* printing = Session.Screen().Printing(); belge && printing)
        printing->ReprintFis(belge->ID, belge->Tip, belge->IsEArsiv);
    // The mode is left even when the list held no document or no printer exists.
    SetMode(Session, M::IsBelgeTekrar, 0);
}

void TillDocumentModes::EnterFaturaNo(TSaleSession& Session)
{
    // An empty ENTER keeps the invoice-number mode open.
    if (Session.Barkod.isEmpty())
        return;
    const QString belgeKodu = BelgeNumarasi(Session.Barkod);
    Session.Fis->SetBelgeKodu(belgeKodu);
    // Saved as the next series under FATURASERINO when the panel's row is FATURA; any other row
    // writes IADESERINO.
    WriteIniValue(QStringLiteral("SETTINGS"),
                  SelectedBelgeTipi() == ItemFatura ? QStringLiteral("FATURASERINO") : QStringLiteral("IADESERINO"),
                  belgeKodu);
    Session.Screen().ResetBarkod();
    SetMode(Session, M::IsFaturaNo, 0);
    // A document with no customer yet goes straight on to the customer entry.
    if (Session.Fis->MusteriKodu().isEmpty())
        RunGuarded([&] { m_customer.btnMusteriClick(Session); });
}

void TillDocumentModes::EnterKisi(TSaleSession& Session)
{
    const std::optional<int> kisi = KisiSayisiOf(Session.Barkod);
    // An invalid count leaves the mode open so it can be typed again.
    if (!kisi) {
        RefuseOnLines(Session.Screen(), Text(" LÜTFEN GEÇERLİ BİR "), Text("   DEĞER  GİRİNİZ   "));
        return;
    }
    TAdisyon* adisyon = Session.Screen().Adisyon();
    if (!adisyon) {
        // Persons belong to a table bill; at the counter there is nothing to count them on.
        SetMode(Session, M::IsKisi, 0);
        return;
    }
    adisyon->SetKisiSayisi(*kisi);
    // The count follows the table name, for example "<table> - 4 KİŞİ".
    const QString masa = adisyon->Masa().MasaAdi() + QStringLiteral(" - %1 KİŞİ").arg(*kisi);
    Session.Screen().ShowMasaAdi(masa);
    SetMode(Session, M::IsKisi, 0);
    // The cover is recounted only when the screen's active cover type is above 0.
    if (Session.Screen().AktifKuverTipi() > 0)
        KuverKisi(Session, *kisi);
}

// The cover follows the persons: the charged cover lines of a bill take the new count; an empty
// bill is sold its cover, and its table fee for the spending limit of every person. Covers given
// free keep their count: the count records how many were given, not how many sit at the table.
void TillDocumentModes::KuverKisi(TSaleSession& Session, int Kisi)
{
    const std::optional<TKuverTanim> tanim = ReadKuverTanim();
    // Without a cover definition nothing changes.
    if (!tanim)
        return;
    // When the bill already has lines, only existing cover lines change, never new ones; free
    // lines are left alone.
    if (!Session.Fis->Rows().isEmpty()) {
        if (tanim->StokKodu.isEmpty())
            return;
        for (TSatisRow* row : Session.Fis->SatisRows()) {
            if (row->Barkod() == tanim->StokKodu && !row->IsIkram())
                row->SetMiktar(Currency(Kisi));
        }
        Session.Screen().RefreshList();
        return;
    }
    if (!tanim->StokKodu.isEmpty() && IsKuver(Session.Fis->MusteriKodu()))
        SellPriced(m_entry, Session, tanim->StokKodu, tanim->KuverTipi == 2 ? tanim->TutarOran : Currency(1),
                   Currency(Kisi));
    const Currency limit = HarcamaLimiti();
    if (!tanim->MasaBedeliStokKodu.isEmpty() && IsHarcamaLimitiMasaBedeli(Session.Fis->MusteriKodu(), limit))
        SellPriced(m_entry, Session, tanim->MasaBedeliStokKodu, limit * Currency(Kisi), Currency(1));
}

// ---- the reprint mode -----------------------------------------------------------------------

void TillDocumentModes::BelgeTekrarEntered(TSaleSession& Session) { m_parked.OpenQryTekrar(Session); }

// The list is read anew each time the mode starts, so its end leaves nothing to close.
void TillDocumentModes::BelgeTekrarLeft(TSaleSession&) { }

// Up goes to the newer document, down to the older; past either end the list wraps round.
void TillDocumentModes::BelgeTekrarArrow(TSaleSession& Session, bool Up)
{
    IParkedReceipts& parked = m_parked;
    const std::optional<TBelgeTekrar> once = parked.QryTekrarBelge();
    // An empty list makes the arrows do nothing.
    if (!once)
        return;
    const int step = Up ? -1 : 1;
    parked.ScrollQryTekrar(Session, step);
    const std::optional<TBelgeTekrar> sonra = parked.QryTekrarBelge();
    // When the scroll leaves the same document, the query is at one end. A scroll of Adet the
    // other way then reaches the far end.
    if (sonra && sonra->ID == once->ID)
        parked.ScrollQryTekrar(Session, -step * TBelgeTekrarList::Adet);
}
