/*
 * Holds the value of each keypad mode and brings the screen into line whenever one changes. Set
 * stores the value and then looks up the mode's row in a table, by mode and step. The row says
 * whether the data timer pauses, which buttons the walk disables, which keys are enabled again,
 * which prompt shows, whether the buffer resets and what runs on entry or exit. The table-bill
 * mode skips the table and switches the whole layout. Widgets are found by object name within the
 * screen's form, so the names in the table must match the form. The same class answers the arrow
 * and cancel keys by checking the modes in a fixed order, and it runs the payment-type menu from
 * names kept in the program settings.
 */
#include "sales/forms/keypad/TillKeypadModes.h"

#include "sales/forms/keypad/FormKeys.h"
#include "sales/forms/keypad/KomutPanel.h"
#include "sales/forms/keypad/ReceiptCustomer.h"

#include "sales/forms/seams/SalesFormServices.h"
#include "sales/model/keypad/CariList.h"
#include "sales/model/receipt/ReceiptListModel.h"
#include "sales/model/receipt/untFis.h"
#include "sales/model/session/SaleSession.h"
#include "sales/model/session/SalesScreen.h"

#include "core/data/untDbHelpers.h"
#include "core/data/untDoviz.h"
#include "core/data/untIniSettings.h"
#include "core/data/untSystemHelpers.h"
#include "core/data/untTextHelpers.h"
#include "core/widgets/untTouchStyle.h"
#include "platform/TimeService.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

namespace {

using M = TKeypadMode;

// Payment types run from 1 to 20, as the buttons btnMenuKredi1 to btnMenuKredi20 and the settings
// ADI1 to ADI20. The menu has four cancel buttons.
constexpr int MenuKrediCount = 20;
constexpr int MenuKrediIptalCount = 4;

// A Paused row switches the screen's data timer off while its mode is on, and back on when the
// mode is left.
enum class Timer { Running, Paused };
// Which buttons the walk sets: the keypad and function keys, or (glow only) just the online-order
// button; shortcut and menu buttons are walked in both. The table-bill layout walks nothing.
enum class Walk { Keys, GlowOnly, None };
// Whether the shortcut buttons stay enabled in the mode: never, always, or when the customer
// key's step (its Tag) is one of the given ones at the call.
enum class Shortcuts { Off, Stay, MusteriTag1, MusteriTag2Or6 };

using Work = void (*)(TillKeypadModes&, TSaleSession&);

// One row serves each mode, or each step of a staged mode. RowOf returns the first row that
// matches, and a row with step 0 matches any value.
struct ModeRow {
    M Mode;
    int Step;  // the value this row enters; 0 for any
    Timer timer;
    Walk walk;
    Shortcuts shortcuts;
    const char* Keys;  // object names enabled on entry; "digits" stands for btn0 to btn9
    const char* KeepPanels;  // panels whose buttons the walk leaves as they are
    const char* Prompt1;  // nullptr: no prompt of the mode's own
    const char* Prompt2;
    // On entry, the barcode buffer is cleared after the prompt is shown.
    bool ResetBuffer;
    // Runs last on entry, after the walk, the keys, the prompt and the buffer reset. OnLeave runs
    // after the walk has enabled the buttons again.
    Work OnEnter;
    Work OnLeave;
};

// Found once per window: the walks ask for the same panels and keys on every mode change.
template <typename T = QWidget> T* Named(TillKeypadModes& Modes, TSaleSession& Session, const QString& Name)
{
    return qobject_cast<T*>(Modes.Widget(Session, Name));
}

void SetShown(TillKeypadModes& Modes, TSaleSession& Session, const char* Name, bool Shown)
{
    if (QWidget* widget = Named(Modes, Session, QString::fromLatin1(Name)))
        widget->setVisible(Shown);
}

int Tag(TillKeypadModes& Modes, TSaleSession& Session, const char* Name)
{
    const QWidget* widget = Named(Modes, Session, QString::fromLatin1(Name));
    // Gives 0 when the widget is missing or has no Tag property.
    return widget ? widget->property("Tag").toInt() : 0;
}

void SetTag(TillKeypadModes& Modes, TSaleSession& Session, const char* Name, int Value)
{
    if (QWidget* widget = Named(Modes, Session, QString::fromLatin1(Name)))
        widget->setProperty("Tag", Value);
}

// Clears the typed buffer and puts the idle sale message back.
void ResetIdle(TillKeypadModes&, TSaleSession& Session)
{
    Session.Screen().ResetBarkod();
    Session.Screen().ShowSatisIslemi();
}

void IdleOnly(TillKeypadModes&, TSaleSession& Session) { Session.Screen().ShowSatisIslemi(); }

// The shown shortcut page gets its buttons back (after the letter keys, or for the amount).
void ReloadShortCuts(TillKeypadModes& Modes, TSaleSession& Session)
{
    // If no shortcut peer was given, nothing happens.
    ServiceOrNone(Modes.Peers.ShortCuts).LoadActiveShortCuts(Session);
}
void LetterKeys(TillKeypadModes& Modes, TSaleSession& Session)
{
    ServiceOrNone(Modes.Peers.ShortCuts).ShowLetterKeys(Session);
}
// İPTAL during the cash description: the letter keys must not stay on the shortcut page.
void KasaAciklamaLeave(TillKeypadModes& Modes, TSaleSession& Session) { ReloadShortCuts(Modes, Session); }

void StartMode(TillKeypadModes& Modes, TSaleSession& Session)
{
    // The mode whose start lives with it: the one of the two staged modes just entered.
    const M mode = Modes.Value(M::IsTahsilat) == 1 ? M::IsTahsilat : M::IsOdeme;
    // Both step-1 rows call this. If both modes were at 1, the collection would be the one
    // started.
    ServiceOrNone(Modes.Peers.ModeEntry).ModeEntered(Session, mode, 1);
}

void NewReceipt(TillKeypadModes& Modes, TSaleSession& Session)
{
    // Leaving a collection or payment clears the screen for a new receipt. Under LeaveAll it does
    // not, so clearing every mode does not also clear the screen.
    if (!Modes.LeavingAll())
        Session.Screen().Clear();
}

void KasaTutar(TillKeypadModes& Modes, TSaleSession& Session, int BelgeTipi)
{
    ReloadShortCuts(Modes, Session);
    // The amount step sets the receipt's document type: 4 for cash in and 5 for cash out, as the
    // table passes them.
    Session.Fis->SetBelgeTipi(BelgeTipi);
}

void KasaLeave(TillKeypadModes& Modes, TSaleSession& Session, int BelgeTipi)
{
    ReloadShortCuts(Modes, Session);
    // The type goes back to 0 only while it is still the one this mode set, so a type changed in
    // the meantime is kept.
    if (Session.Fis->BelgeTipi() == BelgeTipi)
        Session.Fis->SetBelgeTipi(0);
}

// A date range's date: DDMMYYYY of the given day, shown under its step's prompt.
void DatePreset(TSaleSession& Session, int Step, const QDate& Day)
{
    // The date goes in eight digits, day first, and the quantity is set to 1. Step 1 prompts for
    // the first date and any other step for the last.
    Session.Barkod = Day.toString(QStringLiteral("ddMMyyyy"));
    Session.Miktar = Currency(1);
    Session.Screen().ShowMyMessage(
        Step == 1 ? QStringLiteral("İLK  TARİHİ  GİRİNİZ") : QStringLiteral("SON  TARİHİ  GİRİNİZ"), Session.Barkod);
}

void HareketDate(TillKeypadModes& Modes, TSaleSession& Session)
{
    // The movement file takes its default date from the server's date.
    DatePreset(Session, Modes.Value(M::HareketDosyaOlusturma), GetServerDate().date());
}

void EArsivDate(TillKeypadModes& Modes, TSaleSession& Session)
{
    // The e-archive file takes its default date from the local clock.
    DatePreset(Session, Modes.Value(M::EArsivDosyaOlusturma), Now().date());
}

// The document number proposed: the stored one of the invoice or the return, plus one, in six
// digits.
void FaturaNoPreset(TillKeypadModes&, TSaleSession& Session)
{
    // Document type 1 reads the invoice serial, and any other type reads the return's. A stored 41
    // proposes "000042"; an empty or non-numeric value reads as 0 and proposes "000001".
    const char* key = Session.Fis->BelgeTipi() == 1 ? "FATURASERINO" : "IADESERINO";
    const qlonglong stored = ReadIniValue("SETTINGS", key).trimmed().toLongLong();
    Session.Barkod = QString::number(stored + 1).rightJustified(6, u'0');
    Session.Screen().ShowMyMessage(QStringLiteral("FATURA  NOYU GİRİNİZ"), Session.Barkod);
}

// A text typed on the shortcut buttons' letter keys, under its prompt.
void LetterEntry(TillKeypadModes& Modes, TSaleSession& Session, const QString& Prompt)
{
    Session.Barkod.clear();
    // Shows the prompt above an underscore placeholder and starts with an empty buffer.
    Session.Screen().ShowMyMessage(Prompt, PadRightSpace(QStringLiteral("_"), 20));
    LetterKeys(Modes, Session);
}

void EMailEnter(TillKeypadModes& Modes, TSaleSession& Session)
{
    LetterEntry(Modes, Session, QStringLiteral("   E-POSTA ADRESİ   "));
    // E-mail entry also brings the shortcut panel to the front and hides pnlShortCutPanel, so the
    // letter keys can be seen.
    if (QWidget* panel = Named(Modes, Session, QStringLiteral("pnlShortCut"))) {
        panel->show();
        panel->raise();
    }
    SetShown(Modes, Session, "pnlShortCutPanel", false);
}

void VergiDairesiEnter(TillKeypadModes& Modes, TSaleSession& Session)
{
    LetterEntry(Modes, Session, QStringLiteral("   VERGİ  DAİRESİ   "));
}

void LetterLeave(TillKeypadModes& Modes, TSaleSession& Session)
{
    Session.Screen().ShowSatisIslemi();
    ReloadShortCuts(Modes, Session);
}

void MusteriLeave(TillKeypadModes& Modes, TSaleSession& Session)
{
    // Clears the customer key's step tag. A collection or payment still at step 1 moves on to step
    // 2, which shows its prompt and clears the buffer.
    SetTag(Modes, Session, "btnMusteri", 0);
    ReloadShortCuts(Modes, Session);
    if (Modes.Value(M::IsTahsilat) == 1)
        Modes.Set(Session, M::IsTahsilat, 2);
    if (Modes.Value(M::IsOdeme) == 1)
        Modes.Set(Session, M::IsOdeme, 2);
}

void SetMenuKrediEnabled(TillKeypadModes& Modes, TSaleSession& Session, bool Enabled)
{
    // Switches all 20 payment buttons and the 4 cancel buttons together; buttons the form lacks
    // are skipped.
    for (int i = 1; i <= MenuKrediCount; ++i) {
        if (auto* button = Named<QAbstractButton>(Modes, Session, QStringLiteral("btnMenuKredi%1").arg(i)))
            button->setEnabled(Enabled);
    }
    for (int i = 1; i <= MenuKrediIptalCount; ++i) {
        if (auto* button = Named<QAbstractButton>(Modes, Session, QStringLiteral("btnMenuKrediIptal%1").arg(i)))
            button->setEnabled(Enabled);
    }
}

void KrediMenuLeave(TillKeypadModes& Modes, TSaleSession& Session)
{
    // Clearing the key's tag makes the next opening start over: KrediMenuNo then reads 0, and
    // KrediMenuNext shows type 1 first.
    Modes.KrediMenuTutari = Currency();
    Modes.ResetKrediMenuNo();
    SetTag(Modes, Session, "btnKrediMenu", 0);
    Session.Screen().ShowKrediMenu(false);
    SetMenuKrediEnabled(Modes, Session, false);
}

const char* const LockedWidgets[] = {"pgShortCuts", "pnlMain", "lstSatis", "lblMesaj1", "lblMesaj2"};

void LockWidgets(TillKeypadModes& Modes, TSaleSession& Session, bool Enabled)
{
    // Locks or unlocks the shortcut page, the main panel, the sale list and both message labels.
    for (const char* name : LockedWidgets) {
        if (QWidget* widget = Named(Modes, Session, QString::fromLatin1(name)))
            widget->setEnabled(Enabled);
    }
}

void SetCaption(TillKeypadModes& Modes, TSaleSession& Session, const char* Name, const QString& Caption)
{
    if (auto* button = Named<QAbstractButton>(Modes, Session, QString::fromLatin1(Name)))
        button->setText(Caption);
}

void SayimEnter(TillKeypadModes& Modes, TSaleSession& Session)
{
    Session.Screen().ShowSayimBasligi(true);
    // The count button's caption switches between finishing and starting the count.
    SetCaption(Modes, Session, "btnSayim", QStringLiteral("5 - SAYIMI BİTİR"));
}

void SayimLeave(TillKeypadModes& Modes, TSaleSession& Session)
{
    Session.Screen().ShowSayimBasligi(false);
    SetCaption(Modes, Session, "btnSayim", QStringLiteral("5 - SAYIMI BAŞLAT"));
}

void ShowCentred(TillKeypadModes& Modes, TSaleSession& Session, const char* Name)
{
    QWidget* panel = Named(Modes, Session, QString::fromLatin1(Name));
    if (!panel)
        return;
    // Centred in the area the panel lies in (its parent), never outside it.
    const QWidget* host = panel->parentWidget();
    // The size is clamped to the parent. A panel 800×600 in a 1024×768 parent goes to (112, 84).
    const QSize size = panel->size().boundedTo(host->size());
    panel->setGeometry((host->width() - size.width()) / 2, (host->height() - size.height()) / 2, size.width(),
                       size.height());
    panel->show();
    panel->raise();
}

void MenuEnter(TillKeypadModes& Modes, TSaleSession& Session)
{
    ShowCentred(Modes, Session, "pnlMenu");
    // Opening the menu also resets the remote-help button's caption and touch state, and blanks
    // both message lines.
    SetCaption(Modes, Session, "btnAmmy", QStringLiteral("9 - UZAK YARDIM PROGRAMINI AÇ"));
    if (QWidget* ammy = Named(Modes, Session, QStringLiteral("btnAmmy")))
        SetTouchState(ammy, "");
    Session.Screen().ShowMyMessage(QString(), QString());
}

void RaporEnter(TillKeypadModes& Modes, TSaleSession& Session)
{
    ShowCentred(Modes, Session, "pnlRapor");
    Session.Screen().ShowMyMessage(QString(), QString());
}

void MenuLeave(TillKeypadModes& Modes, TSaleSession& Session) { SetShown(Modes, Session, "pnlMenu", false); }
void RaporLeave(TillKeypadModes& Modes, TSaleSession& Session) { SetShown(Modes, Session, "pnlRapor", false); }

void BelgeTekrarEnter(TillKeypadModes& Modes, TSaleSession& Session)
{
    // Starting the document-repeat mode is handed to the mode-entry peer as step 1.
    ServiceOrNone(Modes.Peers.ModeEntry).ModeEntered(Session, M::IsBelgeTekrar, 1);
}

void BelgeTekrarLeave(TillKeypadModes& Modes, TSaleSession& Session)
{
    // The mode-entry peer is told first, then the idle state comes back.
    ServiceOrNone(Modes.Peers.ModeEntry).ModeLeft(Session, M::IsBelgeTekrar);
    ResetIdle(Modes, Session);
}

// clang-format off
const ModeRow ModeTable[] = {
    {M::IsTahsilat, 1, Timer::Running, Walk::Keys, Shortcuts::Off, "btnIptal btnEnter digits btnBack btnNokta", "",
     nullptr, nullptr, false, StartMode, NewReceipt},
    {M::IsTahsilat, 2, Timer::Running, Walk::Keys, Shortcuts::Off, "btnIptal btnEnter digits btnBack btnNokta", "",
     "**TAHSİLAT  İŞLEMİ**", "", true, nullptr, NewReceipt},
    {M::IsOdeme, 1, Timer::Running, Walk::Keys, Shortcuts::Off, "btnIptal btnEnter digits btnBack btnNokta", "",
     nullptr, nullptr, false, StartMode, NewReceipt},
    {M::IsOdeme, 2, Timer::Running, Walk::Keys, Shortcuts::Off, "btnIptal btnEnter digits btnBack btnNokta", "",
     "**  ÖDEME İŞLEMİ  **", "", true, nullptr, NewReceipt},
    {M::IsKasaGiris, 1, Timer::Running, Walk::GlowOnly, Shortcuts::Stay, "btnIptal btnEnter digits btnBack", "",
     " AÇIKLAMAYI GİRİNİZ ", "   < KASA GİRİŞ >   ", true,
     [](TillKeypadModes& Modes, TSaleSession& Session) { LetterKeys(Modes, Session); }, KasaAciklamaLeave},
    {M::IsKasaGiris, 2, Timer::Running, Walk::GlowOnly, Shortcuts::Off, "btnIptal btnEnter digits btnBack btnNokta", "",
     " KASA  GİRİŞ  TUTAR ", "", true,
     [](TillKeypadModes& Modes, TSaleSession& Session) { KasaTutar(Modes, Session, 4); },
     [](TillKeypadModes& Modes, TSaleSession& Session) { KasaLeave(Modes, Session, 4); }},
    {M::IsKasaCikis, 1, Timer::Running, Walk::GlowOnly, Shortcuts::Stay, "btnIptal btnEnter digits btnBack", "",
     " AÇIKLAMAYI GİRİNİZ ", "", true, [](TillKeypadModes& Modes, TSaleSession& Session) { LetterKeys(Modes, Session); },
     KasaAciklamaLeave},
    {M::IsKasaCikis, 2, Timer::Running, Walk::GlowOnly, Shortcuts::Off, "btnIptal btnEnter digits btnBack btnNokta", "",
     " KASA  ÇIKIŞ  TUTAR ", "", true,
     [](TillKeypadModes& Modes, TSaleSession& Session) { KasaTutar(Modes, Session, 5); },
     [](TillKeypadModes& Modes, TSaleSession& Session) { KasaLeave(Modes, Session, 5); }},
    {M::HareketDosyaOlusturma, 0, Timer::Paused, Walk::Keys, Shortcuts::Off, "btnEnter btnIptal digits btnBack", "",
     nullptr, nullptr, false, HareketDate, ResetIdle},
    {M::EArsivDosyaOlusturma, 0, Timer::Paused, Walk::GlowOnly, Shortcuts::Off, "btnEnter btnIptal digits btnBack", "",
     nullptr, nullptr, false, EArsivDate, ResetIdle},
    {M::IsFiyatliSatis, 0, Timer::Paused, Walk::Keys, Shortcuts::Off, "btnIptal btnEnter digits btnBack btnNokta", "",
     nullptr, nullptr, false, nullptr,
     [](TillKeypadModes& Modes, TSaleSession&) { Modes.GirilenFiyat = Currency(); }},
    {M::IsTutarliSatis, 0, Timer::Paused, Walk::Keys, Shortcuts::Off, "btnIptal btnEnter digits btnBack btnNokta", "",
     nullptr, nullptr, false, nullptr,
     [](TillKeypadModes& Modes, TSaleSession&) { Modes.GirilenTutar = Currency(); }},
    {M::IsYuvarlama, 0, Timer::Paused, Walk::GlowOnly, Shortcuts::Off, "btnIptal btnEnter digits btnBack btnNokta", "",
     nullptr, nullptr, false, nullptr, nullptr},
    {M::IsKrediMenu, 0, Timer::Paused, Walk::Keys, Shortcuts::Off,
     "btnBack btnKrediMenu btnIptal btnUp btnDown btnEnter digits", "", nullptr, nullptr, false, nullptr,
     KrediMenuLeave},
    {M::IsMusteriGor, 0, Timer::Paused, Walk::Keys, Shortcuts::MusteriTag2Or6, "btnIptal btnEnter btnMusteri btnBack digits",
     "", nullptr, nullptr, false, nullptr, MusteriLeave},
    {M::IsEMailGirisi, 0, Timer::Running, Walk::Keys, Shortcuts::Stay, "btnEnter btnIptal digits btnBack", "",
     nullptr, nullptr, false, EMailEnter, LetterLeave},
    {M::IsVergiDairesiGirisi, 0, Timer::Running, Walk::GlowOnly, Shortcuts::Stay, "btnEnter btnBack digits", "",
     nullptr, nullptr, false, VergiDairesiEnter, LetterLeave},
    {M::IsAliasSelect, 0, Timer::Paused, Walk::Keys, Shortcuts::MusteriTag1,
     "btnEnter btnUp btnDown btnAdisyonEnter btnAdisyonUp btnAdisyonDown", "", "POSTA KUTUSU SEÇİNİZ", "", false,
     nullptr, IdleOnly},
    {M::IsBelgeTekrar, 0, Timer::Paused, Walk::Keys, Shortcuts::Off, "btnIptal btnEnter btnUp btnDown", "", nullptr,
     nullptr, false, BelgeTekrarEnter, BelgeTekrarLeave},
    {M::IsFaturaNo, 0, Timer::Running, Walk::Keys, Shortcuts::Off, "btnEnter btnIptal digits btnBack", "", nullptr,
     nullptr, false, FaturaNoPreset, IdleOnly},
    {M::IsKisi, 0, Timer::Paused, Walk::Keys, Shortcuts::Off,
     "btnAdisyonEnter btnEnter btnIptal btnAdisyonIptal btnBack digits", "", "KİŞİ SAYISINI GİRİNZ", "", true, nullptr,
     ResetIdle},
    {M::IsLockAllKeys, 0, Timer::Paused, Walk::Keys, Shortcuts::Off, "", "", nullptr, nullptr, false,
     [](TillKeypadModes& Modes, TSaleSession& Session) { LockWidgets(Modes, Session, false); },
     [](TillKeypadModes& Modes, TSaleSession& Session) { LockWidgets(Modes, Session, true); }},
    {M::IsPosRaporuSoru, 0, Timer::Paused, Walk::GlowOnly, Shortcuts::MusteriTag1, "btnIptal btnEnter", "",
     " POS GUNSONU RAPORU ", "ALMAK İSTİYORMUSUNUZ", false, nullptr, IdleOnly},
    {M::IsRestartPCSoru, 0, Timer::Paused, Walk::Keys, Shortcuts::MusteriTag1, "btnIptal btnEnter", "",
     "BİLGİSAYARI KAPATMAK", "  İSTİYOR MUSUNUZ?  ", false, nullptr, nullptr},
    {M::IsSayim, 0, Timer::Running, Walk::Keys, Shortcuts::Stay,
     "btnEnter btnBack btnX btnNokta btnMenu digits btnMerkezTransfer btnCloseMenu btnPosProg btnClosePC btnExit "
     "btnRestart btnSayim btnAmmy", "", "*   SAYIM İŞLEMİ   *", "", false, SayimEnter, SayimLeave},
    {M::IsSayimLoadSoru, 0, Timer::Paused, Walk::Keys, Shortcuts::Off, "btnIptal btnEnter", "",
     "ÖNCKİ SAYIMI YÜKLMEK", "  İSTİYOR MUSUNUZ?  ", false, nullptr, nullptr},
    {M::IsShowMenu, 0, Timer::Paused, Walk::Keys, Shortcuts::Off, "btnEnter btnIptal btnBack digits",
     "tsIslemler tsAski", nullptr, nullptr, false, MenuEnter, MenuLeave},
    {M::IsShowRapor, 0, Timer::Paused, Walk::Keys, Shortcuts::Off, "btnEnter btnIptal btnBack digits", "pnlRapor",
     nullptr, nullptr, false, RaporEnter, RaporLeave},
    {M::IsXRaporu, 0, Timer::Running, Walk::Keys, Shortcuts::Off, "btnIptal btnEnter btnDown btnUp", "",
     "  X  RAPORU DÜZGÜN  ", "  YAZDIRILDI MI  ?  ", false, nullptr, ResetIdle},
    {M::IsZRaporu, 0, Timer::Running, Walk::Keys, Shortcuts::Off, "btnIptal btnEnter btnDown btnUp", "",
     "  Z  RAPORU DÜZGÜN  ", "  YAZDIRILDI MI  ?  ", false, nullptr, ResetIdle},
};
// clang-format on

const ModeRow* RowOf(M Mode, int Step)
{
    // Rows are searched in table order. IsTahsilat at step 2 passes over the step-1 row and
    // returns the second.
    for (const ModeRow& row : ModeTable) {
        if (row.Mode == Mode && (row.Step == 0 || row.Step == Step))
            return &row;
    }
    return nullptr;
}

QStringList Names(const char* List)
{
    QStringList names;
    for (const QString& name : QString::fromLatin1(List).split(u' ', Qt::SkipEmptyParts)) {
        // "btnEnter digits" expands to btnEnter followed by btn0 to btn9.
        if (name == QLatin1String("digits")) {
            for (int digit = 0; digit <= 9; ++digit)
                names << QStringLiteral("btn%1").arg(digit);
        } else {
            names << name;
        }
    }
    return names;
}

bool ShortcutsStay(TillKeypadModes& Modes, TSaleSession& Session, Shortcuts Rule)
{
    // The customer key's Tag is read at each call, so the same row can keep or drop the shortcuts
    // depending on the customer step.
    const int tag = Tag(Modes, Session, "btnMusteri");
    switch (Rule) {
    case Shortcuts::Stay: return true;
    case Shortcuts::MusteriTag1: return tag == 1;
    case Shortcuts::MusteriTag2Or6: return tag == 2 || tag == 6;
    case Shortcuts::Off: break;
    }
    return false;
}

bool InsideAny(TillKeypadModes& Modes, TSaleSession& Session, const QWidget& Widget, const QStringList& Panels)
{
    for (const QString& name : Panels) {
        const QWidget* panel = Named(Modes, Session, name);
        if (panel && panel->isAncestorOf(&Widget))
            return true;
    }
    return false;
}

// Every key the mode's walk covers gets the opposite of the mode; shortcut buttons stay enabled
// where the mode says so.
void WalkButtons(TillKeypadModes& Modes, TSaleSession& Session, const ModeRow& Row, bool On)
{
    // Entering (On true) disables the covered buttons and leaving enables them. Buttons inside the
    // row's kept panels are not touched.
    const bool stay = ShortcutsStay(Modes, Session, Row.shortcuts);
    const QStringList keep = Names(Row.KeepPanels);
    const QStringList menus = {QStringLiteral("pnlMenu"), QStringLiteral("pnlRapor")};
    for (QAbstractButton* button : Session.Screen().ScreenKeys()) {
        if (InsideAny(Modes, Session, *button, keep))
            continue;
        const bool shortcut = button->objectName().startsWith(QLatin1String("btnSc"));
        const bool menuButton = shortcut || InsideAny(Modes, Session, *button, menus);
        // A GlowOnly walk touches only shortcut buttons, buttons inside pnlMenu or pnlRapor, and
        // btnSiparis.
        if (Row.walk == Walk::GlowOnly && !menuButton && button->objectName() != QLatin1String("btnSiparis"))
            continue;
        // On entering cash-in step 1 (GlowOnly, Stay), the btnSc buttons stay enabled, while the
        // menu buttons and btnSiparis are disabled.
        button->setEnabled(shortcut && stay ? true : !On);
    }
}

void EnableKeys(TillKeypadModes& Modes, TSaleSession& Session, const char* Keys)
{
    // This runs after the walk, so every key the row lists is enabled even where the walk has just
    // disabled it.
    for (const QString& name : Names(Keys)) {
        if (auto* button = Named<QAbstractButton>(Modes, Session, name))
            button->setEnabled(true);
    }
}

// The shortcut grid is laid out again only when the table-bill layout changes (or is first set
// on this window): a new receipt leaves the mode again and again while it is already off.
void SetAdisyonLayout(TillKeypadModes& Modes, TSaleSession& Session, bool On, bool Arrange)
{
    SetShown(Modes, Session, "pnlShortCutPanel", false);
    Session.Screen().ShowAdisyonLayout(On);
    if (On) {
        // The table-bill layout sets document type 9. Leaving it shows the totals, the display and
        // the buttons again, and hides the simple table-bill panel.
        Session.Fis->SetBelgeTipi(9);
    } else {
        SetShown(Modes, Session, "btnUrunler", false);
        for (const char* shown : {"pnlTopTutar", "pnlGosterge", "pnlButtons"})
            SetShown(Modes, Session, shown, true);
        SetShown(Modes, Session, "pnlSimpleAdisyon", false);
    }
    Session.Screen().ShowSatisIslemi();
    if (Arrange)
        ServiceOrNone(Modes.Peers.ShortCuts).ArrangeScreen(Session);
}

}  // namespace

QWidget* TillKeypadModes::Widget(const TSaleSession& Session, const QString& Name) const
{
    const QWidget* window = Session.Screen().Form();
    // Gives null when the screen has no form.
    return window ? m_widgets.Find(*window, Name) : nullptr;
}

void TillKeypadModes::Set(TSaleSession& Session, TKeypadMode Mode, int Value)
{
    // While e-mail entry is on, the customer mode is neither started nor stopped: its value stays
    // as it was and only the step tag is cleared.
    if (Mode == M::IsMusteriGor && On(M::IsEMailGirisi)) {
        SetTag(*this, Session, "btnMusteri", 0);
        return;
    }
    // The old value is kept so that leaving finds the row of the step being left. IsTahsilat going
    // from 2 to 0 finds the step-2 row and runs its NewReceipt.
    const int before = this->Value(Mode);
    m_values[static_cast<size_t>(Mode)] = Value;
    if (Mode == M::IsAdisyon) {
        const QWidget* window = Session.Screen().Form();
        // The grid is arranged again only when the value changes or the form is a new one. Only
        // the layout work runs here.
        const bool arrange = before != Value || m_arrangedFor != window;
        m_arrangedFor = window;
        SetAdisyonLayout(*this, Session, Value != 0, arrange);
        return;
    }
    const ModeRow* row = RowOf(Mode, Value != 0 ? Value : before);
    // A mode with no row stores its value and does nothing more.
    if (!row)
        return;
    const bool on = Value != 0;
    if (row->timer == Timer::Paused) {
        Session.Screen().SetDataTimerEnabled(!on);
    }
    WalkButtons(*this, Session, *row, on);
    if (on) {
        EnableKeys(*this, Session, row->Keys);
        if (row->Prompt1)
            Session.Screen().ShowMyMessage(QString::fromUtf8(row->Prompt1), QString::fromUtf8(row->Prompt2));
        if (row->ResetBuffer)
            Session.Screen().ResetBarkod();
        if (row->OnEnter)
            row->OnEnter(*this, Session);
    } else if (row->OnLeave) {
        row->OnLeave(*this, Session);
    }
    // Opening the payment-type menu shows its next defined type after the row's entry work is
    // done.
    if (Mode == M::IsKrediMenu && on)
        KrediMenuNext(Session);
}

void TillKeypadModes::LeaveAll(TSaleSession& Session)
{
    m_leavingAll = true;
    // The scope guard clears the flag on every way out, exceptions included.
    const auto done = qScopeGuard([this] { m_leavingAll = false; });
    // Each mode that is still on is set to 0 in enum order, and its leave work runs. The flag lets
    // NewReceipt tell this case apart.
    for (size_t i = 0; i < ModeCount; ++i) {
        if (m_values[i] != 0)
            Set(Session, static_cast<TKeypadMode>(i), 0);
    }
    GirilenFiyat = Currency();
    GirilenTutar = Currency();
    KrediMenuTutari = Currency();
}

TKeypadModes TillKeypadModes::Snapshot(const TSaleSession& Session) const
{
    TKeypadModes m;
    // Staged and file modes are copied with their step, and the others only as on or off. OdemeVar
    // is false when there is no receipt.
    m.IsTahsilat = Value(M::IsTahsilat);
    m.IsOdeme = Value(M::IsOdeme);
    m.IsKasaGiris = Value(M::IsKasaGiris);
    m.IsKasaCikis = Value(M::IsKasaCikis);
    m.HareketDosyaOlusturma = Value(M::HareketDosyaOlusturma);
    m.EArsivDosyaOlusturma = Value(M::EArsivDosyaOlusturma);
    m.IsFiyatliSatis = On(M::IsFiyatliSatis);
    m.IsTutarliSatis = On(M::IsTutarliSatis);
    m.IsKrediMenu = On(M::IsKrediMenu);
    m.IsMusteriGor = On(M::IsMusteriGor);
    m.IsEMailGirisi = On(M::IsEMailGirisi);
    m.IsVergiDairesiGirisi = On(M::IsVergiDairesiGirisi);
    m.IsFaturaNo = On(M::IsFaturaNo);
    m.IsKisi = On(M::IsKisi);
    m.IsShowMenu = On(M::IsShowMenu);
    m.IsShowRapor = On(M::IsShowRapor);
    m.IsXRaporu = On(M::IsXRaporu);
    m.IsZRaporu = On(M::IsZRaporu);
    const QWidget* musteri = Widget(Session, QStringLiteral("btnMusteri"));
    m.MusteriStep = musteri ? musteri->property("Tag").toInt() : 0;
    m.OdemeVar = Session.Fis && Session.Fis->IsOdeme();
    return m;
}

bool TillKeypadModes::AnyEntryMode() const
{
    // These are the ten entry modes that the last branch of btnIptalClick backs out of.
    for (const M mode :
         {M::IsKrediMenu, M::IsFiyatliSatis, M::IsTutarliSatis, M::IsMusteriGor, M::IsKasaGiris, M::IsKasaCikis,
          M::IsTahsilat, M::IsOdeme, M::HareketDosyaOlusturma, M::EArsivDosyaOlusturma}) {
        if (On(mode))
            return true;
    }
    return false;
}

void TillKeypadModes::SetWarningMessage(TSaleSession& Session, const QString& Text)
{
    Session.Screen().ShowWarningMessage(Text);
}

namespace {

// A type whose name setting is empty counts as undefined.
QString KrediAdi(int KrediNo) { return ReadProgramIniValue("KREDI", QStringLiteral("ADI%1").arg(KrediNo)); }

bool AnyKrediAdi(int From, int To)
{
    for (int i = From; i <= To; ++i) {
        if (!KrediAdi(i).isEmpty())
            return true;
    }
    return false;
}

// The shown name of a payment type: its currency's code and rate when it names one.
QString KrediMenuAdi(int KrediNo, const TDovizList& Dovizler)
{
    // When the type names a currency found in the list, it shows as the currency code, a dash and
    // the rate to two decimals.
    const QString doviz = ReadProgramIniValue("KREDI", QStringLiteral("DOVIZ%1").arg(KrediNo));
    if (!doviz.isEmpty()) {
        if (const TDoviz* found = Dovizler.FindDoviz(doviz))
            return found->DovizKodu() + u'-' + found->DovizKuru().display(2);
    }
    return KrediAdi(KrediNo);
}

}  // namespace

int TillKeypadModes::KrediMenuNo(TSaleSession& Session) const
{
    const QWidget* key = Widget(Session, QStringLiteral("btnKrediMenu"));
    // The key's Tag takes precedence, and the remembered number is used only when the key is
    // missing.
    return key ? key->property("Tag").toInt() : m_krediMenuNo;
}

void TillKeypadModes::ShowKrediMenuLine(TSaleSession& Session, int KrediNo, const QString& Adi)
{
    m_krediMenuNo = KrediNo;
    SetTag(*this, Session, "btnKrediMenu", KrediNo);
    // Type 3 named "Kart" shows as "03-Kart". The name is cut to 17 characters, so the line stays
    // within 20, and the amount is right-aligned in 20 below it.
    Session.Screen().ShowMyMessage(QStringLiteral("%1-").arg(KrediNo, 2, 10, QChar(u'0')) + Adi.left(17),
                                   PadLeftSpace(KrediMenuTutari.display(2), 20));
}

// The menu opens on the payment type after the one last shown, 1 after 20.
void TillKeypadModes::KrediMenuNext(TSaleSession& Session)
{
    Session.Screen().ShowKrediMenu(true);
    SetMenuKrediEnabled(*this, Session, true);
    const int from = KrediMenuNo(Session);
    for (int step = 1; step <= MenuKrediCount; ++step) {
        // From 20, the first step gives (20+0)%20+1 = 1; from 5 it gives 6. Undefined types are
        // skipped, and if none is defined the menu stays open with no line.
        const int krediNo = (from + step - 1) % MenuKrediCount + 1;
        if (!KrediAdi(krediNo).isEmpty()) {
            ShowKrediMenuLine(Session, krediNo, KrediAdi(krediNo));
            return;
        }
    }
}

// Up in the payment-type menu: the amount is fixed first, then the previous defined type is
// shown, counting down from the one shown and on from 21.
void TillKeypadModes::KrediMenuPrevious(TSaleSession& Session)
{
    // The amount is fixed once: the typed buffer if it is non-zero, otherwise the screen's total.
    // The buffer is then emptied.
    if (KrediMenuTutari.isZero()) {
        const Currency typed = Currency::fromString(Session.Barkod);
        KrediMenuTutari = typed.isZero() ? Currency::fromString(Session.Screen().ToplamTutarText()) : typed;
    }
    Session.Barkod.clear();
    // When none of types 4 to 20 is named, there is nothing to scroll, and a named type 1 goes
    // straight to payment through OdemeAl.
    if (!AnyKrediAdi(4, MenuKrediCount)) {
        if (!KrediAdi(1).isEmpty())
            ServiceOrNone(Peers.PaymentKeys).OdemeAl(Session, 1);
        return;
    }
    const int from = KrediMenuNo(Session);
    // The search counts down from the shown number minus 1 to 0, then wraps from 21 down past the
    // shown number. Shown 3 with types 1 and 5 named gives 1; shown 1 gives 5.
    for (int krediNo = from - 1; krediNo >= 0; --krediNo) {
        if (!KrediAdi(krediNo).isEmpty()) {
            ShowKrediMenuLine(Session, krediNo, KrediMenuAdi(krediNo, Session.DovizList));
            return;
        }
    }
    for (int krediNo = MenuKrediCount + 1; krediNo > from; --krediNo) {
        if (!KrediAdi(krediNo).isEmpty()) {
            ShowKrediMenuLine(Session, krediNo, KrediMenuAdi(krediNo, Session.DovizList));
            return;
        }
    }
}

namespace {

void Arrow(TillKeypadModes& Modes, TSaleSession& Session, bool Up)
{
    Session.Screen().FocusScreen();
    // Document repeat and alias selection lead, then the credit menu (which leaves arrows to its
    // own handlers), then the customer list, then the notes list, and otherwise the sale list.
    for (const M mode : {M::IsBelgeTekrar, M::IsAliasSelect}) {
        if (Modes.On(mode)) {
            ServiceOrNone(Modes.Peers.ModeEntry).Arrow(Session, mode, Up);
            return;
        }
    }
    if (Modes.On(M::IsKrediMenu))
        return;
    if (Modes.On(M::IsMusteriGor)) {
        ServiceOrNone(Modes.Peers.ModeEntry).Arrow(Session, M::IsMusteriGor, Up);
        return;
    }
    if (Session.Screen().IsAciklamaPanelVisible()) {
        if (auto* notes = qobject_cast<QAbstractItemView*>(Modes.Widget(Session, QStringLiteral("lstAciklama"))))
            MoveInList(*notes, Up);
        return;
    }
    Session.Screen().MoveListSelection(Up);
}

}  // namespace

void TillKeypadModes::btnUpClick(TSaleSession& Session)
{
    // The menu takes the arrows only when neither document repeat nor alias selection is on, since
    // those lead in Arrow.
    if (On(M::IsKrediMenu) && !On(M::IsBelgeTekrar) && !On(M::IsAliasSelect)) {
        Session.Screen().FocusScreen();
        KrediMenuPrevious(Session);
        return;
    }
    Arrow(*this, Session, true);
}

void TillKeypadModes::btnDownClick(TSaleSession& Session)
{
    if (On(M::IsKrediMenu) && !On(M::IsBelgeTekrar) && !On(M::IsAliasSelect)) {
        Session.Screen().FocusScreen();
        // Down presses the payment-type key itself when it exists, and otherwise steps on with
        // KrediMenuNext.
        if (auto* next = qobject_cast<QAbstractButton*>(Widget(Session, QStringLiteral("btnKrediMenu"))))
            next->click();
        else
            KrediMenuNext(Session);
        return;
    }
    Arrow(*this, Session, false);
}

namespace {

bool NeedsVergiDairesi(const TFis& Fis)
{
    const QString& vkn = Fis.VKN();
    // A tax number of 10 or 11 characters that is not the general one needs a tax office of at
    // least 3 characters.
    if ((vkn.size() != 10 && vkn.size() != 11) || IsGenelVergiNo(vkn))
        return false;
    return Fis.VergiDairesi().size() < 3;
}

}  // namespace

void TillKeypadModes::btnIptalClick(TSaleSession& Session)
{
    // Leaves a collection or payment at whatever step it has reached.
    const auto leaveStaged = [this, &Session] {
        for (const M mode : {M::IsTahsilat, M::IsOdeme}) {
            if (Value(mode) > 0)
                Set(Session, mode, 0);
        }
    };
    // A platform order's receipt cannot be changed. Cancel here only backs out of the staged and
    // customer modes and resets the idle state.
    if (!Session.PlatformSiparisID.isEmpty()) {
        Session.Screen().ShowMyMessage(QStringLiteral(" SIPARIS BELGESINDE "), QStringLiteral("DEGISIKLIK YAPILAMAZ"));
        Buzzer();
        leaveStaged();
        if (On(M::IsMusteriGor))
            Set(Session, M::IsMusteriGor, 0);
        Session.Screen().ShowSatisIslemi();
        Session.Screen().ResetBarkod();
        return;
    }
    if (On(M::IsKisi)) {
        Set(Session, M::IsKisi, 0);
        // Leaving the person count on an empty receipt in table-bill mode opens the table list.
        if (Session.Fis->Rows().isEmpty() && Session.Screen().Adisyon())
            if (Komut)
                Komut->MasaListesi()->click();
        return;
    }
    if (On(M::IsAdisyon)) {
        if (auto* masaListesi
            = qobject_cast<QAbstractButton*>(Widget(Session, QStringLiteral("btnAdisyonMasaListesi"))))
            masaListesi->click();
        return;
    }
    Session.Screen().ShowKrediMenu(false);
    // At customer step 6, a tax number of 10 or more characters with no customer name refuses the
    // cancel, but the staged mode is still left.
    if (Tag(*this, Session, "btnMusteri") == 6 && Session.Fis->VKN().size() >= 10
        && Session.Fis->MusteriAdi().isEmpty()) {
        Session.Screen().ShowMyMessage(QStringLiteral("    MÜŞTERİ  ADI    "), QStringLiteral("!  HATALI  GİRİLDİ !"));
        Buzzer();
        Session.Screen().ShowLastMessage();
        leaveStaged();
        return;
    }
    // From here the first matching mode or panel in this order is closed. Closing e-mail entry can
    // chain into tax-office entry when the office is missing.
    if (On(M::IsEMailGirisi)) {
        Set(Session, M::IsEMailGirisi, 0);
        if (NeedsVergiDairesi(*Session.Fis))
            Set(Session, M::IsVergiDairesiGirisi, 1);
    } else if (On(M::IsBelgeTekrar)) {
        Session.Screen().ShowSatisIslemi();
        Set(Session, M::IsBelgeTekrar, 0);
    } else if (Session.Screen().SettingsShown()) {
        Session.Screen().HideSettings();
    } else if (On(M::IsShowMenu)) {
        Set(Session, M::IsShowMenu, 0);
    } else if (On(M::IsSayimLoadSoru)) {
        // Cancelling the question about loading the previous count starts a new count instead.
        Set(Session, M::IsSayimLoadSoru, 0);
        Set(Session, M::IsSayim, 1);
    } else if (On(M::IsShowRapor)) {
        Set(Session, M::IsShowRapor, 0);
    } else if (On(M::IsPosRaporuSoru)) {
        Session.Screen().ShowSatisIslemi();
        Set(Session, M::IsPosRaporuSoru, 0);
    } else if (On(M::IsRestartPCSoru)) {
        Session.Screen().ShowSatisIslemi();
        Set(Session, M::IsRestartPCSoru, 0);
    } else if (On(M::IsFaturaNo)) {
        Set(Session, M::IsFaturaNo, 0);
    } else if (On(M::IsXRaporu) || On(M::IsZRaporu)) {
        Session.Screen().ShowReportLines({});
        Set(Session, On(M::IsXRaporu) ? M::IsXRaporu : M::IsZRaporu, 0);
    } else if (!AnyEntryMode()) {
        // With no entry mode on, the first cancel clears the typed buffer. With the buffer already
        // empty, in table-bill mode and no payment, it returns to the table plan.
        if (!Session.Barkod.isEmpty()) {
            Session.Screen().ResetBarkod();
            Session.Screen().ShowMyMessage(QString(), QString());
        } else if (Session.Screen().Adisyon() && !Session.Fis->IsOdeme()) {
            Session.Screen().SetParcaliTahsilat(false, QString());
            Session.Screen().ResumeMasaPlani();
        }
    } else {
        Session.Screen().ShowSatisIslemi();
        for (const M mode : {M::IsKrediMenu, M::IsFiyatliSatis, M::IsTutarliSatis}) {
            if (On(mode))
                Set(Session, mode, 0);
        }
        if (On(M::IsMusteriGor)) {
            leaveStaged();
            Set(Session, M::IsMusteriGor, 0);
            // Cancelling the customer mode also clears the customer and drops invoice type 1 back
            // to 0.
            ClearCustomer(Session);
            if (Session.Fis->BelgeTipi() == 1)
                Session.Fis->SetBelgeTipi(0);
        }
        for (const M mode : {M::IsKasaGiris, M::IsTahsilat, M::IsOdeme, M::IsKasaCikis, M::HareketDosyaOlusturma,
                             M::EArsivDosyaOlusturma}) {
            if (On(mode))
                Set(Session, mode, 0);
        }
        Session.Screen().ResetBarkod();
    }
}
