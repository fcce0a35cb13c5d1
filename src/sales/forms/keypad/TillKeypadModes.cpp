#include "sales/forms/keypad/TillKeypadModes.h"

#include "sales/forms/keypad/KomutPanel.h"
#include "sales/forms/keypad/ReceiptCustomer.h"

#include "ui_untMain.h"

#include "sales/forms/settings/SettingsPanel.h"
#include "sales/forms/untMain.h"
#include "sales/model/keypad/CariList.h"
#include "sales/model/receipt/ReceiptListModel.h"
#include "sales/model/receipt/untFis.h"

#include "core/data/untDbHelpers.h"
#include "core/data/untDoviz.h"
#include "core/data/untIniSettings.h"
#include "core/data/untSystemHelpers.h"
#include "core/data/untTextHelpers.h"
#include "platform/TimeService.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QLabel>
#include <QLayout>
#include <QScopeGuard>
#include <QTimer>

namespace {

using M = TKeypadMode;

constexpr int MenuKrediCount = 20;
constexpr int MenuKrediIptalCount = 4;

enum class Timer { Running, Paused };
// Which buttons the walk sets: the keypad and function keys, or (glow only) just the online-order
// button; shortcut and menu buttons are walked in both. The table-bill layout walks nothing.
enum class Walk { Keys, GlowOnly, None };
// Whether the shortcut buttons stay enabled in the mode: never, always, or when the customer
// key's step (its Tag) is one of the given ones at the call.
enum class Shortcuts { Off, Stay, MusteriTag1, MusteriTag2Or6 };

using Work = void (*)(TillKeypadModes&, TfrmMain&);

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
    bool ResetBuffer;
    Work OnEnter;
    Work OnLeave;
};

// Found once per window: the walks ask for the same panels and keys on every mode change.
template <typename T = QWidget> T* Named(TillKeypadModes& Modes, TfrmMain& Form, const QString& Name)
{
    return qobject_cast<T*>(Modes.Widget(Form, Name));
}

void SetShown(TillKeypadModes& Modes, TfrmMain& Form, const char* Name, bool Shown)
{
    if (QWidget* widget = Named(Modes, Form, QString::fromLatin1(Name)))
        widget->setVisible(Shown);
}

int Tag(TillKeypadModes& Modes, TfrmMain& Form, const char* Name)
{
    const QWidget* widget = Named(Modes, Form, QString::fromLatin1(Name));
    return widget ? widget->property("Tag").toInt() : 0;
}

void SetTag(TillKeypadModes& Modes, TfrmMain& Form, const char* Name, int Value)
{
    if (QWidget* widget = Named(Modes, Form, QString::fromLatin1(Name)))
        widget->setProperty("Tag", Value);
}

void ResetIdle(TillKeypadModes&, TfrmMain& Form)
{
    Form.ResetBarkod();
    Form.ShowSatisIslemi();
}

void IdleOnly(TillKeypadModes&, TfrmMain& Form) { Form.ShowSatisIslemi(); }

// The shown shortcut page gets its buttons back (after the letter keys, or for the amount).
void ReloadShortCuts(TfrmMain& Form) { ServiceOrNone(Form.Services().ShortCuts).LoadActiveShortCuts(Form); }
void LetterKeys(TfrmMain& Form) { ServiceOrNone(Form.Services().ShortCuts).ShowLetterKeys(Form); }
// İPTAL during the cash description: the letter keys must not stay on the shortcut page.
void KasaAciklamaLeave(TillKeypadModes&, TfrmMain& Form) { ReloadShortCuts(Form); }

void StartMode(TillKeypadModes& Modes, TfrmMain& Form)
{
    // The mode whose start lives with it: the one of the two staged modes just entered.
    const M mode = Modes.Value(M::IsTahsilat) == 1 ? M::IsTahsilat : M::IsOdeme;
    ServiceOrNone(Form.Services().ModeEntry).ModeEntered(Form, mode, 1);
}

void NewReceipt(TillKeypadModes& Modes, TfrmMain& Form)
{
    if (!Modes.LeavingAll())
        Form.Clear();
}

void KasaTutar(TfrmMain& Form, int BelgeTipi)
{
    ReloadShortCuts(Form);
    Form.Session().Fis->SetBelgeTipi(BelgeTipi);
}

void KasaLeave(TfrmMain& Form, int BelgeTipi)
{
    ReloadShortCuts(Form);
    if (Form.Session().Fis->BelgeTipi() == BelgeTipi)
        Form.Session().Fis->SetBelgeTipi(0);
}

// A date range's date: DDMMYYYY of the given day, shown under its step's prompt.
void DatePreset(TfrmMain& Form, int Step, const QDate& Day)
{
    Form.Session().Barkod = Day.toString(QStringLiteral("ddMMyyyy"));
    Form.Session().Miktar = Currency(1);
    Form.ShowMyMessage(Step == 1 ? QStringLiteral("İLK  TARİHİ  GİRİNİZ") : QStringLiteral("SON  TARİHİ  GİRİNİZ"),
                       Form.Session().Barkod);
}

void HareketDate(TillKeypadModes& Modes, TfrmMain& Form)
{
    DatePreset(Form, Modes.Value(M::HareketDosyaOlusturma), GetServerDate().date());
}

void EArsivDate(TillKeypadModes& Modes, TfrmMain& Form)
{
    DatePreset(Form, Modes.Value(M::EArsivDosyaOlusturma), Now().date());
}

// The document number proposed: the stored one of the invoice or the return, plus one, in six
// digits.
void FaturaNoPreset(TillKeypadModes&, TfrmMain& Form)
{
    const char* key = Form.Session().Fis->BelgeTipi() == 1 ? "FATURASERINO" : "IADESERINO";
    const qlonglong stored = ReadIniValue("SETTINGS", key).trimmed().toLongLong();
    Form.Session().Barkod = QString::number(stored + 1).rightJustified(6, u'0');
    Form.ShowMyMessage(QStringLiteral("FATURA  NOYU GİRİNİZ"), Form.Session().Barkod);
}

// A text typed on the shortcut buttons' letter keys, under its prompt.
void LetterEntry(TfrmMain& Form, const QString& Prompt)
{
    Form.Session().Barkod.clear();
    Form.ShowMyMessage(Prompt, PadRightSpace(QStringLiteral("_"), 20));
    LetterKeys(Form);
}

void EMailEnter(TillKeypadModes& Modes, TfrmMain& Form)
{
    LetterEntry(Form, QStringLiteral("   E-POSTA ADRESİ   "));
    if (QWidget* panel = Named(Modes, Form, QStringLiteral("pnlShortCut"))) {
        panel->show();
        panel->raise();
    }
    SetShown(Modes, Form, "pnlShortCutPanel", false);
}

void VergiDairesiEnter(TillKeypadModes&, TfrmMain& Form) { LetterEntry(Form, QStringLiteral("   VERGİ  DAİRESİ   ")); }

void LetterLeave(TillKeypadModes&, TfrmMain& Form)
{
    Form.ShowSatisIslemi();
    ReloadShortCuts(Form);
}

void MusteriLeave(TillKeypadModes& Modes, TfrmMain& Form)
{
    SetTag(Modes, Form, "btnMusteri", 0);
    ReloadShortCuts(Form);
    if (Modes.Value(M::IsTahsilat) == 1)
        Modes.Set(Form, M::IsTahsilat, 2);
    if (Modes.Value(M::IsOdeme) == 1)
        Modes.Set(Form, M::IsOdeme, 2);
}

void SetMenuKrediEnabled(TillKeypadModes& Modes, TfrmMain& Form, bool Enabled)
{
    for (int i = 1; i <= MenuKrediCount; ++i) {
        if (auto* button = Named<QAbstractButton>(Modes, Form, QStringLiteral("btnMenuKredi%1").arg(i)))
            button->setEnabled(Enabled);
    }
    for (int i = 1; i <= MenuKrediIptalCount; ++i) {
        if (auto* button = Named<QAbstractButton>(Modes, Form, QStringLiteral("btnMenuKrediIptal%1").arg(i)))
            button->setEnabled(Enabled);
    }
}

void KrediMenuLeave(TillKeypadModes& Modes, TfrmMain& Form)
{
    Modes.KrediMenuTutari = Currency();
    Modes.ResetKrediMenuNo();
    SetTag(Modes, Form, "btnKrediMenu", 0);
    Form.ui->pnlKredi->hide();
    SetMenuKrediEnabled(Modes, Form, false);
}

const char* const LockedWidgets[] = {"pgShortCuts", "pnlMain", "lstSatis", "lblMesaj1", "lblMesaj2"};

void LockWidgets(TillKeypadModes& Modes, TfrmMain& Form, bool Enabled)
{
    for (const char* name : LockedWidgets) {
        if (QWidget* widget = Named(Modes, Form, QString::fromLatin1(name)))
            widget->setEnabled(Enabled);
    }
}

void SetCaption(TillKeypadModes& Modes, TfrmMain& Form, const char* Name, const QString& Caption)
{
    if (auto* button = Named<QAbstractButton>(Modes, Form, QString::fromLatin1(Name)))
        button->setText(Caption);
}

void SayimEnter(TillKeypadModes& Modes, TfrmMain& Form)
{
    Form.ui->lblToplamTutar->hide();
    Form.ui->edtToplamTutar->hide();
    Form.ui->lblBelgeTipi->setText(QStringLiteral("SAYIM"));
    SetCaption(Modes, Form, "btnSayim", QStringLiteral("5 - SAYIMI BİTİR"));
}

void SayimLeave(TillKeypadModes& Modes, TfrmMain& Form)
{
    Form.ui->lblToplamTutar->show();
    Form.ui->edtToplamTutar->show();
    SetCaption(Modes, Form, "btnSayim", QStringLiteral("5 - SAYIMI BAŞLAT"));
}

void ShowCentred(TillKeypadModes& Modes, TfrmMain& Form, const char* Name)
{
    QWidget* panel = Named(Modes, Form, QString::fromLatin1(Name));
    if (!panel)
        return;
    // Centred in the area the panel lies in (its parent), never outside it.
    const QWidget* host = panel->parentWidget();
    const QSize size = panel->size().boundedTo(host->size());
    panel->setGeometry((host->width() - size.width()) / 2, (host->height() - size.height()) / 2, size.width(),
                       size.height());
    panel->show();
    panel->raise();
}

void MenuEnter(TillKeypadModes& Modes, TfrmMain& Form)
{
    ShowCentred(Modes, Form, "pnlMenu");
    SetCaption(Modes, Form, "btnUzakYardim", QStringLiteral("9 - UZAK YARDIM PROGRAMINI AÇ"));
    Form.ShowMyMessage(QString(), QString());
}

void RaporEnter(TillKeypadModes& Modes, TfrmMain& Form)
{
    ShowCentred(Modes, Form, "pnlRapor");
    Form.ShowMyMessage(QString(), QString());
}

void MenuLeave(TillKeypadModes& Modes, TfrmMain& Form) { SetShown(Modes, Form, "pnlMenu", false); }
void RaporLeave(TillKeypadModes& Modes, TfrmMain& Form) { SetShown(Modes, Form, "pnlRapor", false); }

void BelgeTekrarEnter(TillKeypadModes&, TfrmMain& Form)
{
    ServiceOrNone(Form.Services().ModeEntry).ModeEntered(Form, M::IsBelgeTekrar, 1);
}

void BelgeTekrarLeave(TillKeypadModes& Modes, TfrmMain& Form)
{
    ServiceOrNone(Form.Services().ModeEntry).ModeLeft(Form, M::IsBelgeTekrar);
    ResetIdle(Modes, Form);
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
     [](TillKeypadModes&, TfrmMain& Form) { LetterKeys(Form); }, KasaAciklamaLeave},
    {M::IsKasaGiris, 2, Timer::Running, Walk::GlowOnly, Shortcuts::Off, "btnIptal btnEnter digits btnBack btnNokta", "",
     " KASA  GİRİŞ  TUTAR ", "", true,
     [](TillKeypadModes&, TfrmMain& Form) { KasaTutar(Form, 4); },
     [](TillKeypadModes&, TfrmMain& Form) { KasaLeave(Form, 4); }},
    {M::IsKasaCikis, 1, Timer::Running, Walk::GlowOnly, Shortcuts::Stay, "btnIptal btnEnter digits btnBack", "",
     " AÇIKLAMAYI GİRİNİZ ", "", true, [](TillKeypadModes&, TfrmMain& Form) { LetterKeys(Form); },
     KasaAciklamaLeave},
    {M::IsKasaCikis, 2, Timer::Running, Walk::GlowOnly, Shortcuts::Off, "btnIptal btnEnter digits btnBack btnNokta", "",
     " KASA  ÇIKIŞ  TUTAR ", "", true,
     [](TillKeypadModes&, TfrmMain& Form) { KasaTutar(Form, 5); },
     [](TillKeypadModes&, TfrmMain& Form) { KasaLeave(Form, 5); }},
    {M::HareketDosyaOlusturma, 0, Timer::Paused, Walk::Keys, Shortcuts::Off, "btnEnter btnIptal digits btnBack", "",
     nullptr, nullptr, false, HareketDate, ResetIdle},
    {M::EArsivDosyaOlusturma, 0, Timer::Paused, Walk::GlowOnly, Shortcuts::Off, "btnEnter btnIptal digits btnBack", "",
     nullptr, nullptr, false, EArsivDate, ResetIdle},
    {M::IsFiyatliSatis, 0, Timer::Paused, Walk::Keys, Shortcuts::Off, "btnIptal btnEnter digits btnBack btnNokta", "",
     nullptr, nullptr, false, nullptr,
     [](TillKeypadModes& Modes, TfrmMain&) { Modes.GirilenFiyat = Currency(); }},
    {M::IsTutarliSatis, 0, Timer::Paused, Walk::Keys, Shortcuts::Off, "btnIptal btnEnter digits btnBack btnNokta", "",
     nullptr, nullptr, false, nullptr,
     [](TillKeypadModes& Modes, TfrmMain&) { Modes.GirilenTutar = Currency(); }},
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
     [](TillKeypadModes& Modes, TfrmMain& Form) { LockWidgets(Modes, Form, false); },
     [](TillKeypadModes& Modes, TfrmMain& Form) { LockWidgets(Modes, Form, true); }},
    {M::IsPosRaporuSoru, 0, Timer::Paused, Walk::GlowOnly, Shortcuts::MusteriTag1, "btnIptal btnEnter", "",
     " POS GUNSONU RAPORU ", "ALMAK İSTİYORMUSUNUZ", false, nullptr, IdleOnly},
    {M::IsRestartPCSoru, 0, Timer::Paused, Walk::Keys, Shortcuts::MusteriTag1, "btnIptal btnEnter", "",
     "BİLGİSAYARI KAPATMAK", "  İSTİYOR MUSUNUZ?  ", false, nullptr, nullptr},
    {M::IsSayim, 0, Timer::Running, Walk::Keys, Shortcuts::Stay,
     "btnEnter btnBack btnX btnNokta btnMenu digits btnMerkezTransfer btnCloseMenu btnPosProg btnClosePC btnExit "
     "btnRestart btnSayim btnUzakYardim", "", "*   SAYIM İŞLEMİ   *", "", false, SayimEnter, SayimLeave},
    {M::IsSayimLoadSoru, 0, Timer::Paused, Walk::Keys, Shortcuts::Off, "btnIptal btnEnter", "",
     "ÖNCKİ SAYIMI YÜKLMEK", "  İSTİYOR MUSUNUZ?  ", false, nullptr, nullptr},
    {M::IsShowMenu, 0, Timer::Paused, Walk::Keys, Shortcuts::Off, "btnEnter btnIptal btnBack digits",
     "tsIslemler pnlAskiLeft pnlAskiRight", nullptr, nullptr, false, MenuEnter, MenuLeave},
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
        if (name == QLatin1String("digits")) {
            for (int digit = 0; digit <= 9; ++digit)
                names << QStringLiteral("btn%1").arg(digit);
        } else {
            names << name;
        }
    }
    return names;
}

bool ShortcutsStay(TillKeypadModes& Modes, TfrmMain& Form, Shortcuts Rule)
{
    const int tag = Tag(Modes, Form, "btnMusteri");
    switch (Rule) {
    case Shortcuts::Stay: return true;
    case Shortcuts::MusteriTag1: return tag == 1;
    case Shortcuts::MusteriTag2Or6: return tag == 2 || tag == 6;
    case Shortcuts::Off: break;
    }
    return false;
}

bool InsideAny(TillKeypadModes& Modes, TfrmMain& Form, const QWidget& Widget, const QStringList& Panels)
{
    for (const QString& name : Panels) {
        const QWidget* panel = Named(Modes, Form, name);
        if (panel && panel->isAncestorOf(&Widget))
            return true;
    }
    return false;
}

// The buttons of the sales screen itself: not those of the settings panel or of the form's
// dialogs.
QList<QAbstractButton*> ScreenButtons(TfrmMain& Form)
{
    QList<QAbstractButton*> buttons;
    for (QAbstractButton* button : Form.findChildren<QAbstractButton*>()) {
        if (button->window() == &Form && !Form.ui->pnlSettings->isAncestorOf(button))
            buttons << button;
    }
    return buttons;
}

// Every key the mode's walk covers gets the opposite of the mode; shortcut buttons stay enabled
// where the mode says so.
void WalkButtons(TillKeypadModes& Modes, TfrmMain& Form, const ModeRow& Row, bool On)
{
    const bool stay = ShortcutsStay(Modes, Form, Row.shortcuts);
    const QStringList keep = Names(Row.KeepPanels);
    const QStringList menus = {QStringLiteral("pnlMenu"), QStringLiteral("pnlRapor")};
    for (QAbstractButton* button : ScreenButtons(Form)) {
        if (InsideAny(Modes, Form, *button, keep))
            continue;
        const bool shortcut = button->objectName().startsWith(QLatin1String("btnSc"));
        const bool menuButton = shortcut || InsideAny(Modes, Form, *button, menus);
        if (Row.walk == Walk::GlowOnly && !menuButton && button->objectName() != QLatin1String("btnSiparis"))
            continue;
        button->setEnabled(shortcut && stay ? true : !On);
    }
}

void EnableKeys(TillKeypadModes& Modes, TfrmMain& Form, const char* Keys)
{
    for (const QString& name : Names(Keys)) {
        if (auto* button = Named<QAbstractButton>(Modes, Form, name))
            button->setEnabled(true);
    }
}

// The shortcut grid is laid out again only when the table-bill layout changes (or is first set
// on this window): a new receipt leaves the mode again and again while it is already off.
void SetAdisyonLayout(TillKeypadModes& Modes, TfrmMain& Form, bool On, bool Arrange)
{
    SetShown(Modes, Form, "pnlShortCutPanel", false);
    Form.ui->lblBirimFiyat->show();
    if (On) {
        Form.ui->pnlAdisyon->show();
        Form.ui->pnlAdisyon->raise();
        Form.Session().Fis->SetBelgeTipi(9);
    } else {
        SetShown(Modes, Form, "btnUrunler", false);
        for (const char* shown : {"pnlTopTutar", "pnlGosterge", "pnlButtons"})
            SetShown(Modes, Form, shown, true);
        Form.ui->pnlAdisyon->hide();
        SetShown(Modes, Form, "pnlSimpleAdisyon", false);
    }
    Form.ShowSatisIslemi();
    if (Arrange)
        ServiceOrNone(Form.Services().ShortCuts).ArrangeScreen(Form);
}

}  // namespace

QWidget* TillKeypadModes::Widget(const TfrmMain& Form, const QString& Name) const { return m_widgets.Find(Form, Name); }

void TillKeypadModes::Set(TfrmMain& Form, TKeypadMode Mode, int Value)
{
    if (Mode == M::IsMusteriGor && On(M::IsEMailGirisi)) {
        SetTag(*this, Form, "btnMusteri", 0);
        return;
    }
    const int before = this->Value(Mode);
    m_values[static_cast<size_t>(Mode)] = Value;
    if (Mode == M::IsAdisyon) {
        const bool arrange = before != Value || m_arrangedFor != &Form;
        m_arrangedFor = &Form;
        SetAdisyonLayout(*this, Form, Value != 0, arrange);
        return;
    }
    const ModeRow* row = RowOf(Mode, Value != 0 ? Value : before);
    if (!row)
        return;
    const bool on = Value != 0;
    if (row->timer == Timer::Paused) {
        if (on)
            Form.tmrData->stop();
        else
            Form.tmrData->start();
    }
    WalkButtons(*this, Form, *row, on);
    if (on) {
        EnableKeys(*this, Form, row->Keys);
        if (row->Prompt1)
            Form.ShowMyMessage(QString::fromUtf8(row->Prompt1), QString::fromUtf8(row->Prompt2));
        if (row->ResetBuffer)
            Form.ResetBarkod();
        if (row->OnEnter)
            row->OnEnter(*this, Form);
    } else if (row->OnLeave) {
        row->OnLeave(*this, Form);
    }
    if (Mode == M::IsKrediMenu && on)
        KrediMenuNext(Form);
}

void TillKeypadModes::LeaveAll(TfrmMain& Form)
{
    m_leavingAll = true;
    const auto done = qScopeGuard([this] { m_leavingAll = false; });
    for (size_t i = 0; i < ModeCount; ++i) {
        if (m_values[i] != 0)
            Set(Form, static_cast<TKeypadMode>(i), 0);
    }
    GirilenFiyat = Currency();
    GirilenTutar = Currency();
    KrediMenuTutari = Currency();
}

TKeypadModes TillKeypadModes::Snapshot(const TfrmMain& Form) const
{
    TKeypadModes m;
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
    const QWidget* musteri = Widget(Form, QStringLiteral("btnMusteri"));
    m.MusteriStep = musteri ? musteri->property("Tag").toInt() : 0;
    m.OdemeVar = Form.Session().Fis && Form.Session().Fis->IsOdeme();
    return m;
}

bool TillKeypadModes::AnyEntryMode() const
{
    for (const M mode :
         {M::IsKrediMenu, M::IsFiyatliSatis, M::IsTutarliSatis, M::IsMusteriGor, M::IsKasaGiris, M::IsKasaCikis,
          M::IsTahsilat, M::IsOdeme, M::HareketDosyaOlusturma, M::EArsivDosyaOlusturma}) {
        if (On(mode))
            return true;
    }
    return false;
}

void TillKeypadModes::SetWarningMessage(TfrmMain& Form, const QString& Text)
{
    auto* panel = qobject_cast<QLabel*>(Widget(Form, QStringLiteral("pnlError")));
    if (!panel) {
        if (Text.isEmpty())
            return;
        panel = new QLabel(Form.ui->pnlLeft);
        panel->setObjectName(QStringLiteral("pnlError"));
        panel->setProperty("role", QStringLiteral("warning"));
        panel->setAlignment(Qt::AlignCenter);
        panel->setWordWrap(true);
        Form.ui->pnlLeft->layout()->addWidget(panel);
    }
    panel->setText(Text);
    panel->setVisible(!Text.isEmpty());
    if (!Text.isEmpty())
        panel->raise();
}

namespace {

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
    const QString doviz = ReadProgramIniValue("KREDI", QStringLiteral("DOVIZ%1").arg(KrediNo));
    if (!doviz.isEmpty()) {
        if (const TDoviz* found = Dovizler.FindDoviz(doviz))
            return found->DovizKodu() + u'-' + found->DovizKuru().display(2);
    }
    return KrediAdi(KrediNo);
}

}  // namespace

int TillKeypadModes::KrediMenuNo(TfrmMain& Form) const
{
    const QWidget* key = Widget(Form, QStringLiteral("btnKrediMenu"));
    return key ? key->property("Tag").toInt() : m_krediMenuNo;
}

void TillKeypadModes::ShowKrediMenuLine(TfrmMain& Form, int KrediNo, const QString& Adi)
{
    m_krediMenuNo = KrediNo;
    SetTag(*this, Form, "btnKrediMenu", KrediNo);
    Form.ShowMyMessage(QStringLiteral("%1-").arg(KrediNo, 2, 10, QChar(u'0')) + Adi.left(17),
                       PadLeftSpace(KrediMenuTutari.display(2), 20));
}

// The menu opens on the payment type after the one last shown, 1 after 20.
void TillKeypadModes::KrediMenuNext(TfrmMain& Form)
{
    Form.ui->pnlKredi->show();
    Form.ui->pnlKredi->raise();
    SetMenuKrediEnabled(*this, Form, true);
    const int from = KrediMenuNo(Form);
    for (int step = 1; step <= MenuKrediCount; ++step) {
        const int krediNo = (from + step - 1) % MenuKrediCount + 1;
        if (!KrediAdi(krediNo).isEmpty()) {
            ShowKrediMenuLine(Form, krediNo, KrediAdi(krediNo));
            return;
        }
    }
}

// Up in the payment-type menu: the amount is fixed first, then the previous defined type is
// shown, counting down from the one shown and on from 21.
void TillKeypadModes::KrediMenuPrevious(TfrmMain& Form)
{
    if (KrediMenuTutari.isZero()) {
        const Currency typed = Currency::fromString(Form.Session().Barkod);
        KrediMenuTutari = typed.isZero() ? Currency::fromString(Form.ui->edtToplamTutar->text()) : typed;
    }
    Form.Session().Barkod.clear();
    if (!AnyKrediAdi(4, MenuKrediCount)) {
        if (!KrediAdi(1).isEmpty())
            ServiceOrNone(Form.Services().PaymentKeys).OdemeAl(Form.Session(), 1);
        return;
    }
    const int from = KrediMenuNo(Form);
    for (int krediNo = from - 1; krediNo >= 0; --krediNo) {
        if (!KrediAdi(krediNo).isEmpty()) {
            ShowKrediMenuLine(Form, krediNo, KrediMenuAdi(krediNo, Form.Session().DovizList));
            return;
        }
    }
    for (int krediNo = MenuKrediCount + 1; krediNo > from; --krediNo) {
        if (!KrediAdi(krediNo).isEmpty()) {
            ShowKrediMenuLine(Form, krediNo, KrediMenuAdi(krediNo, Form.Session().DovizList));
            return;
        }
    }
}

namespace {

// Moves the selection of a list one row up or down; with none selected Up takes the last row
// and Down the first.
void MoveInList(QAbstractItemView& List, bool Up)
{
    const QAbstractItemModel* model = List.model();
    if (!model || model->rowCount() == 0)
        return;
    const int rows = model->rowCount();
    const int current = List.currentIndex().isValid() ? List.currentIndex().row() : -1;
    int row = current;
    if (current < 0)
        row = Up ? rows - 1 : 0;
    else
        row = Up ? std::max(0, current - 1) : std::min(rows - 1, current + 1);
    List.setCurrentIndex(model->index(row, 0));
    List.setFocus();
}

void Arrow(TillKeypadModes& Modes, TfrmMain& Form, bool Up)
{
    Form.setFocus();
    for (const M mode : {M::IsBelgeTekrar, M::IsAliasSelect}) {
        if (Modes.On(mode)) {
            ServiceOrNone(Form.Services().ModeEntry).Arrow(Form, mode, Up);
            return;
        }
    }
    if (Modes.On(M::IsKrediMenu))
        return;
    if (Modes.On(M::IsMusteriGor)) {
        ServiceOrNone(Form.Services().ModeEntry).Arrow(Form, M::IsMusteriGor, Up);
        return;
    }
    if (Form.ui->pnlAciklama->isVisible()) {
        if (auto* notes = qobject_cast<QAbstractItemView*>(Modes.Widget(Form, QStringLiteral("lstAciklama"))))
            MoveInList(*notes, Up);
        return;
    }
    MoveInList(*Form.ui->lstSatis, Up);
}

}  // namespace

void TillKeypadModes::btnUpClick(TfrmMain& Form)
{
    if (On(M::IsKrediMenu) && !On(M::IsBelgeTekrar) && !On(M::IsAliasSelect)) {
        Form.setFocus();
        KrediMenuPrevious(Form);
        return;
    }
    Arrow(*this, Form, true);
}

void TillKeypadModes::btnDownClick(TfrmMain& Form)
{
    if (On(M::IsKrediMenu) && !On(M::IsBelgeTekrar) && !On(M::IsAliasSelect)) {
        Form.setFocus();
        if (auto* next = qobject_cast<QAbstractButton*>(Widget(Form, QStringLiteral("btnKrediMenu"))))
            next->click();
        else
            KrediMenuNext(Form);
        return;
    }
    Arrow(*this, Form, false);
}

namespace {

bool NeedsVergiDairesi(const TFis& Fis)
{
    const QString& vkn = Fis.VKN();
    if ((vkn.size() != 10 && vkn.size() != 11) || IsGenelVergiNo(vkn))
        return false;
    return Fis.VergiDairesi().size() < 3;
}

}  // namespace

void TillKeypadModes::btnIptalClick(TfrmMain& Form)
{
    const auto leaveStaged = [this, &Form] {
        for (const M mode : {M::IsTahsilat, M::IsOdeme}) {
            if (Value(mode) > 0)
                Set(Form, mode, 0);
        }
    };
    if (!Form.Session().PlatformSiparisID.isEmpty()) {
        Form.ShowMyMessage(QStringLiteral(" SIPARIS BELGESINDE "), QStringLiteral("DEGISIKLIK YAPILAMAZ"));
        Buzzer();
        leaveStaged();
        if (On(M::IsMusteriGor))
            Set(Form, M::IsMusteriGor, 0);
        Form.ShowSatisIslemi();
        Form.ResetBarkod();
        return;
    }
    if (On(M::IsKisi)) {
        Set(Form, M::IsKisi, 0);
        if (Form.Session().Fis->Rows().isEmpty() && Form.Adisyon())
            Form.Komut().MasaListesi()->click();
        return;
    }
    if (On(M::IsAdisyon)) {
        if (auto* masaListesi = qobject_cast<QAbstractButton*>(Widget(Form, QStringLiteral("btnAdisyonMasaListesi"))))
            masaListesi->click();
        return;
    }
    Form.ui->pnlKredi->hide();
    if (Tag(*this, Form, "btnMusteri") == 6 && Form.Session().Fis->VKN().size() >= 10
        && Form.Session().Fis->MusteriAdi().isEmpty()) {
        Form.ShowMyMessage(QStringLiteral("    MÜŞTERİ  ADI    "), QStringLiteral("!  HATALI  GİRİLDİ !"));
        Buzzer();
        Form.ShowLastMessage();
        leaveStaged();
        return;
    }
    if (On(M::IsEMailGirisi)) {
        Set(Form, M::IsEMailGirisi, 0);
        if (NeedsVergiDairesi(*Form.Session().Fis))
            Set(Form, M::IsVergiDairesiGirisi, 1);
    } else if (On(M::IsBelgeTekrar)) {
        Form.ShowSatisIslemi();
        Set(Form, M::IsBelgeTekrar, 0);
    } else if (Form.ui->pnlSettings->isVisible()) {
        Form.ui->pnlSettings->hide();
    } else if (On(M::IsShowMenu)) {
        Set(Form, M::IsShowMenu, 0);
    } else if (On(M::IsSayimLoadSoru)) {
        Set(Form, M::IsSayimLoadSoru, 0);
        Set(Form, M::IsSayim, 1);
    } else if (On(M::IsShowRapor)) {
        Set(Form, M::IsShowRapor, 0);
    } else if (On(M::IsPosRaporuSoru)) {
        Form.ShowSatisIslemi();
        Set(Form, M::IsPosRaporuSoru, 0);
    } else if (On(M::IsRestartPCSoru)) {
        Form.ShowSatisIslemi();
        Set(Form, M::IsRestartPCSoru, 0);
    } else if (On(M::IsFaturaNo)) {
        Set(Form, M::IsFaturaNo, 0);
    } else if (On(M::IsXRaporu) || On(M::IsZRaporu)) {
        Form.lstSatisModel->SetItems({});
        Set(Form, On(M::IsXRaporu) ? M::IsXRaporu : M::IsZRaporu, 0);
    } else if (!AnyEntryMode()) {
        if (!Form.Session().Barkod.isEmpty()) {
            Form.ResetBarkod();
            Form.ShowMyMessage(QString(), QString());
        } else if (Form.Adisyon() && !Form.Session().Fis->IsOdeme()) {
            Form.IsParcaliTahsilat = false;
            Form.ParcaliTahsilatButtonName.clear();
            Form.tmrMasa->start();
        }
    } else {
        Form.ShowSatisIslemi();
        for (const M mode : {M::IsKrediMenu, M::IsFiyatliSatis, M::IsTutarliSatis}) {
            if (On(mode))
                Set(Form, mode, 0);
        }
        if (On(M::IsMusteriGor)) {
            leaveStaged();
            Set(Form, M::IsMusteriGor, 0);
            ClearCustomer(Form);
            if (Form.Session().Fis->BelgeTipi() == 1)
                Form.Session().Fis->SetBelgeTipi(0);
        }
        for (const M mode : {M::IsKasaGiris, M::IsTahsilat, M::IsOdeme, M::IsKasaCikis, M::HareketDosyaOlusturma,
                             M::EArsivDosyaOlusturma}) {
            if (On(mode))
                Set(Form, mode, 0);
        }
        Form.ResetBarkod();
    }
}
