// The line pop-up of TillLineEdits: void, complimentary mark with the reason panel, quantity
// and portion keys, price and quantity change; and the steps every line edit shares.

#include "sales/forms/lineedits/TillLineEdits.h"
#include "sales/forms/keypad/FormKeys.h"

#include "sales/forms/lineedits/LineEditKeys.h"
#include "sales/forms/lineedits/LinePopup.h"
#include "sales/forms/seams/ItemEntry.h"
#include "sales/forms/seams/ParkedReceipts.h"
#include "sales/model/lineedits/LineEditRules.h"
#include "sales/model/receipt/untFis.h"
#include "sales/model/session/SaleSession.h"

#include "core/data/untDataModule.h"
#include "core/data/untIniSettings.h"
#include "core/data/untSystemHelpers.h"
#include "core/data/untYetki.h"
#include "core/dialogs/untFiyatDegisiklik.h"
#include "core/dialogs/untIkramIptalMiktar.h"
#include "core/dialogs/untKasiyerYetki.h"
#include "core/dialogs/untMessage.h"
#include "core/system/untProcessHelpers.h"
#include "core/widgets/untCurrencyEdit.h"
#include "core/widgets/untTouchStyle.h"
#include "platform/db/DbCall.h"

#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>

namespace {

// Upper bound for a line's quantity, checked by the repeat key before it adds a piece and by the
// quantity change after its dialog; given in raw units, while the price and amount bounds below
// are built from whole numbers.
const Currency MiktarUstSiniri = Currency::fromRaw(9'999'900);
// Checked only after the price dialog closes and before the line changes, so a refused price
// leaves the line as it was.
const Currency FiyatUstSiniri = Currency(9'999'999);
const Currency TutarUstSiniri = Currency(9'999'999);
// The step the repeat and decrease keys use for a weighed line, chosen through Adim.
const Currency TartiliAdim = Currency::fromRaw(2'500);
// ChangePorsiyon adds or takes off this step; a decrease is refused while the portion is at or
// below one step, so a portion never drops under it.
const Currency PorsiyonAdimi = Currency::fromRaw(2'500);

// Builds the refusal text OdemeRed shows: the payment heading, a blank line, then the given UTF-8
// line.
QString OdemeAlinmis(const char* Satir) { return QStringLiteral("ÖDEME ALINMIŞ.\n\n") + QString::fromUtf8(Satir); }

// Appended to the refusal text only while the screen is in table-bill mode; see OdemeRed.
const char* const AdisyondanDuzeltiniz = "\n\nÜRÜNÜ ADİSYONDAN DÜZELTİNİZ";
const char* const AdisyondanDuzenleyiniz = "\n\nÜRÜNÜ ADİSYONDAN DÜZENLEYİNİZ";

// Weighed lines move by TartiliAdim, every other line by one whole piece; the repeat and decrease
// keys step with this.
Currency Adim(const TSatisRow& Line) { return Line.IsTartili() ? TartiliAdim : Currency(1); }

}  // namespace

// Keeps references only, so the item entry, table bill and parked receipts must outlive this
// object.
TillLineEdits::TillLineEdits(IItemEntry& Entry, ITableBill& TableBill, IParkedReceipts& Parked)
    : m_entry(Entry)
    , m_tableBill(TableBill)
    , m_parked(Parked)
{
}

TillLineEdits::~TillLineEdits() = default;

// Must run before any pop-up key works: m_popup is set first because Connect and every handler
// reach the pop-up through it, and being a QPointer it turns null when the pop-up is destroyed.
// The keys are created as a child of the pop-up's parent widget, which then owns them.
LineEditKeys* TillLineEdits::CreateLineEditKeys(TSaleSession& Session, TLinePopup& Popup)
{
    m_popup = &Popup;
    auto* keys = new LineEditKeys(Popup.Popup()->parentWidget());
    Connect(Session, *keys);
    return keys;
}

void TillLineEdits::Connect(TSaleSession& Session, LineEditKeys& Keys)
{
    // Pop-up signals use the pop-up as their context and key clicks use Keys, so each connection
    // ends with its object; Session is captured by reference and must outlive both. Every handler
    // runs inside RunGuarded.
    TLinePopup& popup = *m_popup;
    QObject::connect(&popup, &TLinePopup::keyClicked, &popup,
                     [this, &Session](TLineKey Key) { RunGuarded([this, &Session, Key] { PopupKey(Session, Key); }); });
    QObject::connect(&popup, &TLinePopup::aciklamaDoubleClicked, &popup,
                     [this] { RunGuarded([this] { AciklamaDblClick(); }); });
    QObject::connect(&popup, &TLinePopup::ozellikClicked, &popup,
                     [this, &Session] { RunGuarded([this, &Session] { lstOzellikClick(Session); }); });
    // Binds one key's click to a member handler that takes the session.
    const auto on = [this, &Session, &Keys](QPushButton* Key, void (TillLineEdits::*Handler)(TSaleSession&)) {
        QObject::connect(Key, &QPushButton::clicked, &Keys, [this, &Session, Handler] {
            RunGuarded([this, &Session, Handler] { (this->*Handler)(Session); });
        });
    };
    on(Keys.btnAraToplam, &TillLineEdits::btnAraToplamClick);
    on(Keys.btnAdisyonAraToplam, &TillLineEdits::btnAraToplamClick);
    on(Keys.btnYuvarlama, &TillLineEdits::btnYuvarlamaClick);
    on(Keys.btnFisNotu, &TillLineEdits::btnFisNotuClick);
    on(Keys.btnAdisyonFisNotu, &TillLineEdits::btnAdisyonFisNotuClick);
    // The four discount and surcharge keys share one handler; which one was pressed travels as its
    // "tag" property, read once here at connect time (0 if the property is missing), and AskYetki
    // is always true from these keys.
    for (QPushButton* key : {Keys.btnIndYuzde, Keys.btnIndTutar, Keys.btnArttirimYuzde, Keys.btnArttirimTutar}) {
        const int tag = key->property("tag").toInt();
        QObject::connect(key, &QPushButton::clicked, &Keys, [this, &Session, tag] {
            RunGuarded([this, &Session, tag] { btnIndYuzdeClick(Session, tag, true); });
        });
    }
}

// Dispatches a pop-up key by a linear search of a fixed table; a key absent from the table does
// nothing.
void TillLineEdits::PopupKey(TSaleSession& Session, TLineKey Key)
{
    using Handler = void (TillLineEdits::*)(TSaleSession&);
    static const std::pair<TLineKey, Handler> handlers[] = {
        {TLineKey::Ikram, &TillLineEdits::btnIkramClick},
        {TLineKey::Tekrar, &TillLineEdits::btnTekrarClick},
        {TLineKey::Azalt, &TillLineEdits::btnAzaltClick},
        {TLineKey::PorsiyonArttir, &TillLineEdits::btnPorsiyonArttirClick},
        {TLineKey::PorsiyonAzalt, &TillLineEdits::btnPorsiyonAzaltClick},
        {TLineKey::MiktarDegistir, &TillLineEdits::btnMiktarDegistirClick},
        {TLineKey::Ozellikler, &TillLineEdits::btnOzelliklerClick},
        {TLineKey::SatirIptal, &TillLineEdits::btnSatirIptalClick},
        {TLineKey::FiyatDegistir, &TillLineEdits::btnFiyatDegistirClick},
        {TLineKey::TutarDegistir, &TillLineEdits::btnTutarDegistirClick},
        {TLineKey::UrunNotu, &TillLineEdits::btnUrunNotuClick},
        {TLineKey::AciklamaOk, &TillLineEdits::btnAciklamaOkClick},
        {TLineKey::AciklamaVazgec, &TillLineEdits::btnAciklamaVazgecClick},
        {TLineKey::IndirimIptal, &TillLineEdits::btnIndirimIptalClick},
        {TLineKey::OzellikOk, &TillLineEdits::btnOzellikOkClick},
        {TLineKey::OzellikClose, &TillLineEdits::btnOzellikCloseClick},
    };
    for (const auto& [key, handler] : handlers) {
        if (key == Key) {
            (this->*handler)(Session);
            return;
        }
    }
}

// Forgets what the panels were holding: the chosen void and complimentary quantities, the
// round-down amount, the reason panel's line and type, and the option candidates. It hides no
// panel.
void TillLineEdits::ClearPendingEdits(TSaleSession& /*Session*/)
{
    m_iptalMiktar = Currency();
    m_ikramMiktar = Currency();
    m_yuvarlamaTutari = Currency();
    m_aciklamaSatiri = nullptr;
    m_aciklamaTipi = AciklamaTipi::Yok;
    ClearOzellikAdaylari();
}

// Common steps ---------------------------------------------------------------------------------

void TillLineEdits::SatisIdle(TSaleSession& Session, bool LeaveModes)
{
    // With LeaveModes, collection and payment modes are turned off only when the item entry
    // reports them on, while customer view is always turned off; the sales screen and an empty
    // barcode follow in every case.
    ISalesScreen& screen = Session.Screen();
    if (LeaveModes) {
        for (TKeypadMode mode : {TKeypadMode::IsTahsilat, TKeypadMode::IsOdeme}) {
            if (m_entry.Mode(mode) > 0)
                screen.SetKeypadMode(mode, false);
        }
        screen.SetKeypadMode(TKeypadMode::IsMusteriGor, false);
    }
    screen.ShowSatisIslemi();
    screen.ResetBarkod();
}

bool TillLineEdits::SiparisRed(TSaleSession& Session, bool LeaveModes)
{
    // Only receipts carrying a platform order ID are refused; true tells the caller to stop. The
    // price and quantity change pass LeaveModes false, the other keys true.
    if (Session.PlatformSiparisID.isEmpty())
        return false;
    Refuse(Session.Screen(), QStringLiteral(" SIPARIS BELGESINDE "), QStringLiteral("DEGISIKLIK YAPILAMAZ"));
    SatisIdle(Session, LeaveModes);
    return true;
}

// Once a payment is on the receipt no line may change, stored or new: a smaller receipt would
// leave more paid than due.
bool TillLineEdits::OdemeRed(TSaleSession& Session, const QString& Text, const QString& AdisyonText)
{
    // True tells the caller to stop; the error, the buzzer and the return to the sales screen
    // (leaving the keypad modes) have already happened.
    if (!Session.Fis->IsOdeme())
        return false;
    Session.Screen().ShowErrorAlert(Session.Screen().Adisyon() ? Text + AdisyonText : Text);
    Buzzer();
    SatisIdle(Session, true);
    return true;
}

bool TillLineEdits::Yetki(TSaleSession& Session, const QString& Kod, bool ShowMessage)
{
    // Every caller here passes ShowMessage false, so a refused permission ends the key without a
    // message from this class.
    return YetkiVeyaYetkiliOnayi(Kod, Session.Screen().Form(), ShowMessage);
}

void TillLineEdits::CanliKopya(TSaleSession& Session)
{
    // The detail rows are saved only when the main record was saved.
    if (m_parked.SavePosBekletmeMain(Session))
        m_parked.SavePosBekletmeDetay(Session);
}

void TillLineEdits::HidePopup()
{
    if (m_popup)
        m_popup->HidePopup();
}

// The pop-up's line is handed out only while it is still on the receipt and not voided; otherwise
// nullptr, so a pointer left from an earlier list is never used.
TSatisRow* TillLineEdits::PopupSatiri(TSaleSession& Session) const
{
    TSatisRow* line = m_popup ? m_popup->PopupSatisRow() : nullptr;
    return line && Session.Fis->Rows().Contains(line) && !line->IsIptal() ? line : nullptr;
}

// The common start of the quantity and portion keys: the order refusal, the permission and the
// payment refusal. False (Line nullptr) when the key ends there.
bool TillLineEdits::PopupEditable(TSaleSession& Session, TSatisRow*& Line)
{
    // Cleared first so the caller sees nullptr on every false path.
    Line = nullptr;
    if (SiparisRed(Session, true))
        return false;
    TSatisRow* line = PopupSatiri(Session);
    // A missing line ends the key silently; the permission is asked only once there is a line.
    if (!line || !Yetki(Session, QStringLiteral("MIKART"), false))
        return false;
    if (OdemeRed(Session, OdemeAlinmis("HESAP SIRASINDA ÜRÜN DEĞİŞTİRİLEMEZ."),
                 QString::fromUtf8(AdisyondanDuzeltiniz)))
        return false;
    Line = line;
    return true;
}

// A changed line is asked for its item promotion again: the earlier answer was for the old
// quantity or price.
void TillLineEdits::ChangeMiktar(TSaleSession& Session, TSatisRow& Line, Currency Miktar)
{
    SetSatirMiktari(Line, Miktar);
    SatirDegisti(Session, Line);
}

// What follows every change of a line: its item promotion, the back office's copy of the
// receipt (which holds the line's amount with its options, its portion and its note) and the
// list.
void TillLineEdits::SatirDegisti(TSaleSession& Session, TSatisRow& Line)
{
    // The promotion is worked out first so the back office's copy and the list both carry its
    // result.
    Session.Fis->UrunPromosyonKontrol(&Line);
    CanliKopya(Session);
    Session.Screen().RefreshList();
}

// Void -----------------------------------------------------------------------------------------

void TillLineEdits::btnSatirIptalClick(TSaleSession& Session)
{
    if (SiparisRed(Session, true))
        return;
    TSatisRow* line = PopupSatiri(Session);
    if (!line) {
        HidePopup();
        return;
    }
    if (OdemeRed(Session, OdemeAlinmis("HESAP SIRASINDA ÜRÜN İPTAL EDİLEMEZ."),
                 QString::fromUtf8(AdisyondanDuzeltiniz)))
        return;
    // A line with ID 0 is taken off at once, with no permission, quantity or reason; its message
    // is taken from the line before it leaves the receipt.
    if (line->ID() == 0) {
        const TMesajCifti mesaj = IptalMesaji(*line);
        RemoveSatir(*Session.Fis, *line);
        ResetAraToplam(*Session.Fis);
        CanliKopya(Session);
        Session.Screen().RefreshList();
        Session.Screen().ShowMyMessage(mesaj.Satir1, mesaj.Satir2);
        HidePopup();
        return;
    }
    // A stored line needs URNIPT permission and a quantity; the void itself happens only when its
    // reason is confirmed in btnAciklamaOkClick.
    if (!Yetki(Session, QStringLiteral("URNIPT"), false))
        return;
    const std::optional<Currency> miktar = AskMiktar(Session, *line, QStringLiteral("İptal Miktarını Belirtiniz"));
    // Cancelled: AskMiktar has hidden the pop-up and m_iptalMiktar keeps its earlier value.
    if (!miktar)
        return;
    m_iptalMiktar = *miktar;
    OpenAciklama(Session, *line, AciklamaTipi::Iptal);
}

// Asks for a new price, amount or quantity of a line, starting at its present one; the pop-up
// is hidden either way. Nothing when cancelled.
std::optional<Currency> TillLineEdits::AskDeger(TSaleSession& Session, const QString& Caption, Currency Deger)
{
    // Modal; the pop-up is hidden once the dialog closes, accepted or not.
    TfrmFiyatDegisiklik dialog(Session.Screen().Form());
    dialog.setWindowTitle(Caption);
    dialog.edtFiyat->SetValue(Deger);
    const bool ok = dialog.exec() == QDialog::Accepted;
    HidePopup();
    if (!ok)
        return std::nullopt;
    return dialog.edtFiyat->Value();
}

// The quantity a void or a complimentary mark takes: the whole line, or what the cashier
// chooses of a line of more than one piece. Nothing (the pop-up hidden) when cancelled or
// when nothing was chosen. A weighed line, or one of a broken quantity, is taken whole.
std::optional<Currency> TillLineEdits::AskMiktar(TSaleSession& Session, TSatisRow& Line, const QString& Caption)
{
    const Currency miktar = Line.Miktar();
    // A whole quantity has a raw value that is an exact multiple of one piece's raw value: 3 is
    // whole, 2.5 is not.
    const bool tam = miktar.raw() % Currency(1).raw() == 0;
    // Example: an unweighed line of 3 opens the dialog; a line of 1, of 2.5, or any weighed line
    // returns its full quantity without a dialog and without hiding the pop-up, since the reason
    // panel comes next.
    if (Line.IsTartili() || miktar <= Currency(1) || !tam)
        return miktar;
    TfrmIkramIptalMiktar dialog(Line.StokAdi(), miktar.toDouble(), Session.Screen().Form());
    dialog.setWindowTitle(Caption);
    // Zero or less counts as a cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.edtMiktar->value() <= 0) {
        HidePopup();
        return std::nullopt;
    }
    return Currency(dialog.edtMiktar->value());
}

// Complimentary ---------------------------------------------------------------------------------

void TillLineEdits::btnIkramClick(TSaleSession& Session)
{
    if (SiparisRed(Session, true))
        return;
    // Cleared first so a quantity chosen for an earlier line never carries over to this one.
    m_ikramMiktar = Currency();
    TSatisRow* line = PopupSatiri(Session);
    if (!line || !Yetki(Session, QStringLiteral("UIKRAM"), false))
        return;
    if (OdemeRed(Session, OdemeAlinmis("HESAP SIRASINDA İKRAM GİRİLEMEZ."), QString::fromUtf8(AdisyondanDuzenleyiniz)))
        return;
    // On a line already complimentary the key takes the mark off at once, with no reason asked;
    // otherwise the quantity is chosen now and the mark goes on only when the reason is confirmed.
    const bool ikramIptal = line->IsIkram();
    if (ikramIptal) {
        QList<TSatisRow*> lines {line};
        // The pressed line comes first and each selected line is added once; every one has its
        // mark and reason cleared, whether it had a mark or not.
        for (TSatisRow* selected : Session.Screen().SecilenSatirlar()) {
            if (!lines.contains(selected))
                lines << selected;
        }
        for (TSatisRow* satis : lines) {
            satis->SetIsIkram(false);
            satis->SetIkramNedeni(QString());
        }
        HidePopup();
    } else {
        const std::optional<Currency> miktar = AskMiktar(Session, *line, QStringLiteral("İkram Miktarını Belirtiniz"));
        if (!miktar)
            return;
        m_ikramMiktar = *miktar;
        OpenAciklama(Session, *line, AciklamaTipi::Ikram);
    }
    // Runs on both branches, including when only the reason panel was opened.
    ResetAraToplam(*Session.Fis);
    // Taking the marks off changes what is due: the back office's copy follows at once, as it
    // does when the reason of a new mark is confirmed.
    if (ikramIptal)
        CanliKopya(Session);
    Session.Screen().RefreshList();
}

// Reason panel --------------------------------------------------------------------------------

void TillLineEdits::OpenAciklama(TSaleSession& /*Session*/, TSatisRow& Line, AciklamaTipi Tipi)
{
    // The reasons come from one of two stored procedures chosen by the type; an empty result still
    // opens the panel, where a reason can be typed.
    const bool iptal = Tipi == AciklamaTipi::Iptal;
    db::TDbCall call(dmdPrj->connDB, iptal ? "SP_POS_SATIR_IPTAL_ACIKLAMA_LIST;1" : "SP_ADISYON_IKRAM_ACIKLAMA_LIST;1");
    db::TStoredProc& nedenler = call.open();
    QStringList reasons;
    for (; !nedenler.eof(); nedenler.next())
        reasons << nedenler.fieldByName("ACIKLAMA").asString();
    // The line pointer is kept until OK or cancel, and btnAciklamaOkClick checks it is still on
    // the receipt before using it.
    m_aciklamaSatiri = &Line;
    m_aciklamaTipi = Tipi;
    m_popup->ShowAciklama(Line.StokAdi(), reasons, iptal ? "iptal" : "ikram");
}

void TillLineEdits::btnAciklamaVazgecClick(TSaleSession& /*Session*/)
{
    // Only the line is forgotten; the type and the chosen quantities stay until the next void or
    // complimentary key sets them.
    m_popup->ClearYazilanNeden();
    m_popup->HideAciklama();
    m_aciklamaSatiri = nullptr;
}

void TillLineEdits::AciklamaDblClick()
{
    RestartScreenKeyboard();
    m_popup->FocusYazilanNeden();
}

void TillLineEdits::btnAciklamaOkClick(TSaleSession& Session)
{
    const bool iptal = m_aciklamaTipi == AciklamaTipi::Iptal;
    // A typed reason wins over one picked from the list; with neither, the panel stays open and
    // nothing changes.
    const QString yazilan = m_popup->YazilanNeden();
    const std::optional<QString> secilen = m_popup->SecilenNeden();
    if (yazilan.isEmpty() && !secilen) {
        Refuse(Session.Screen(),
               iptal ? QStringLiteral("LÜTFEN İPTAL  NEDENİ") : QStringLiteral("LÜTFEN İKRAM  NEDENİ"),
               QStringLiteral("      SEÇİNİZ!      "));
        Session.Screen().ShowLastMessage();
        return;
    }
    const QString neden = yazilan.isEmpty() ? *secilen : yazilan;
    m_popup->ClearYazilanNeden();
    ResetAraToplam(*Session.Fis);
    // Taken and cleared before use, so a second OK cannot apply the same edit twice.
    TSatisRow* line = m_aciklamaSatiri;
    m_aciklamaSatiri = nullptr;
    std::optional<TMesajCifti> mesaj;
    // A line that left the receipt or was voided meanwhile is skipped silently, yet the copy, the
    // list and the closing of the panel still happen.
    if (line && Session.Fis->Rows().Contains(line) && !line->IsIptal()) {
        if (iptal)
            mesaj = ConfirmIptal(*Session.Fis, *line, neden);
        else
            ConfirmIkram(*Session.Fis, *line, neden);
        // What is left of a split line has fewer pieces than its item promotion was given for.
        if (!line->IsIptal() && !line->IsIkram())
            Session.Fis->UrunPromosyonKontrol(line);
    }
    CanliKopya(Session);
    Session.Screen().RefreshList();
    if (mesaj)
        Session.Screen().ShowMyMessage(mesaj->Satir1, mesaj->Satir2);
    m_popup->HideAciklama();
}

// Part of the line is voided: that part becomes a voided line of its own. The whole line is
// voided with its complimentary mark taken off. Its line promotions go with it.
TMesajCifti TillLineEdits::ConfirmIptal(TFis& Fis, TSatisRow& Line, const QString& Neden)
{
    TSatisRow* iptal = &Line;
    // Example: a line of 5 with 2 chosen splits off a line of 2, which is voided and not printed.
    // A quantity of 0, or one as large as the line, voids the whole line.
    if (m_iptalMiktar > Currency() && m_iptalMiktar < Line.Miktar()) {
        iptal = SplitSatir(Fis, Line, m_iptalMiktar);
        iptal->SetIsPrint(false);
    } else {
        Line.SetIsIkram(false);
        Line.SetIkramNedeni(QString());
        Fis.PromosyonList().RemoveIf([&Line](const TPromosyon& p) { return p.SatisRow() == &Line; });
    }
    // The message is taken from the line before its void flag is set.
    const TMesajCifti mesaj = IptalMesaji(*iptal);
    iptal->SetIsIptal(true);
    iptal->SetIptalNedeni(Neden);
    return mesaj;
}

void TillLineEdits::ConfirmIkram(TFis& Fis, TSatisRow& Line, const QString& Neden)
{
    TSatisRow* ikram = &Line;
    // Same split rule as the void, but the complimentary part keeps the original line's print
    // flag, where a voided part is set not to print.
    if (m_ikramMiktar > Currency() && m_ikramMiktar < Line.Miktar()) {
        ikram = SplitSatir(Fis, Line, m_ikramMiktar);
        ikram->SetIsPrint(Line.IsPrint());
    }
    ikram->SetIsIkram(true);
    ikram->SetIkramNedeni(Neden);
}

// Quantity and portion keys -----------------------------------------------------------------------

void TillLineEdits::btnAzaltClick(TSaleSession& Session)
{
    TSatisRow* line = nullptr;
    if (!PopupEditable(Session, line))
        return;
    ResetAraToplam(*Session.Fis);
    const Currency adim = Adim(*line);
    // Example: quantity 3 with step 1 becomes 2; at 1 the list is only refreshed, so this key
    // never brings a line to zero.
    if (line->Miktar() > adim)
        ChangeMiktar(Session, *line, line->Miktar() - adim);
    else
        Session.Screen().RefreshList();
}

void TillLineEdits::btnTekrarClick(TSaleSession& Session)
{
    TSatisRow* line = nullptr;
    if (!PopupEditable(Session, line))
        return;
    // The bound is checked against one whole piece added, whatever the line's step.
    if (line->Miktar() + Currency(1) > MiktarUstSiniri) {
        Refuse(Session.Screen(), QStringLiteral("!  MİKTAR BİLGİSİ  !"), QStringLiteral("999.99  BÜYÜK OLAMAZ"));
        return;
    }
    // Out of stock: the barcode is reset and the sales screen shown, without leaving any keypad
    // mode.
    if (m_entry.StokBitti(Session, line->PluNo())) {
        Refuse(Session.Screen(), QStringLiteral("ELİNZDE ÜRÜN KALMADI"), QStringLiteral("  SATIŞ  YAPILAMAZ  "));
        Session.Screen().ResetBarkod();
        Session.Screen().ShowSatisIslemi();
        return;
    }
    // The subtotal is dropped only after every check has passed.
    ResetAraToplam(*Session.Fis);
    ChangeMiktar(Session, *line, line->Miktar() + Adim(*line));
}

void TillLineEdits::btnPorsiyonArttirClick(TSaleSession& Session) { ChangePorsiyon(Session, true); }

void TillLineEdits::btnPorsiyonAzaltClick(TSaleSession& Session) { ChangePorsiyon(Session, false); }

// A line priced by its portion keeps its portion; the others step by a quarter and never go
// below one.
void TillLineEdits::ChangePorsiyon(TSaleSession& Session, bool Arttir)
{
    TSatisRow* line = nullptr;
    if (!PopupEditable(Session, line))
        return;
    ResetAraToplam(*Session.Fis);
    const Currency porsiyon = line->Porsiyon();
    // A line priced by portion keeps its portion. Example: a portion of two steps decreases to one
    // step; a further decrease is refused, and both refusals only refresh the list.
    if (line->PorsiyonFiyati() > Currency() || (!Arttir && porsiyon <= PorsiyonAdimi)) {
        Session.Screen().RefreshList();
        return;
    }
    line->SetPorsiyon(Arttir ? porsiyon + PorsiyonAdimi : porsiyon - PorsiyonAdimi);
    // The unchanged quantity is applied again so the line goes through SetSatirMiktari and
    // SatirDegisti with its new portion.
    ChangeMiktar(Session, *line, line->Miktar());
}

// Price and quantity change -----------------------------------------------------------------------

void TillLineEdits::btnFiyatDegistirClick(TSaleSession& Session)
{
    if (SiparisRed(Session, false))
        return;
    TSatisRow* line = PopupSatiri(Session);
    // Permission is checked before the line's presence, and the pop-up is hidden on either
    // failure.
    if (!Yetki(Session, QStringLiteral("FYTSAT"), false) || !line) {
        HidePopup();
        return;
    }
    if (OdemeRed(Session, OdemeAlinmis("HESAP SIRASINDA DÜZENLEME YAPILAMAZ."),
                 QString::fromUtf8(AdisyondanDuzenleyiniz)))
        return;
    const std::optional<Currency> deger = AskDeger(Session, QStringLiteral("Fiyat Değiştirme"), line->Fiyat());
    if (!deger)
        return;
    const Currency fiyat = *deger;
    if (fiyat > FiyatUstSiniri) {
        Refuse(Session.Screen(), QStringLiteral("  FİYAT ÇOK  BÜYÜK  "), QString());
        Session.Screen().ShowLastMessage();
        return;
    }
    // A negative price is always refused; zero is accepted only when YetkiKontrol grants HEKRMR.
    if (fiyat < Currency() || (fiyat.isZero() && !YetkiKontrol(QStringLiteral("HEKRMR"), false))) {
        Refuse(Session.Screen(), QStringLiteral("!  FİYAT SIFIRDAN  !"), QStringLiteral("! BÜYÜK  OLMALIDIR !"));
        Session.Screen().ShowLastMessage();
        return;
    }
    ResetAraToplam(*Session.Fis);
    line->SetFiyat(fiyat);
    // The unchanged quantity is applied again so SetSatirMiktari and SatirDegisti see the new
    // price.
    ChangeMiktar(Session, *line, line->Miktar());
}

// The line costs what the cashier types; its unit price follows. Like the price, the amount is
// kept within what the till can store and above zero (a line for nothing is a complimentary
// mark, with its reason).
void TillLineEdits::btnTutarDegistirClick(TSaleSession& Session)
{
    if (SiparisRed(Session, true))
        return;
    TSatisRow* line = PopupSatiri(Session);
    if (!Yetki(Session, QStringLiteral("TTRSAT"), false) || !line) {
        HidePopup();
        return;
    }
    if (OdemeRed(Session, OdemeAlinmis("HESAP SIRASINDA DÜZENLEME YAPILAMAZ."),
                 QString::fromUtf8(AdisyondanDuzenleyiniz)))
        return;
    const std::optional<Currency> deger = AskDeger(Session, QStringLiteral("Tutar Değiştirme"), line->Tutar());
    if (!deger)
        return;
    // The typed amount is rounded first, so the zero test and the bound see the rounded value; an
    // amount that rounds to zero is refused.
    const Currency tutar = KurusYuvarla(*deger);
    if (tutar <= Currency()) {
        Refuse(Session.Screen(), QStringLiteral("!  TUTAR SIFIRDAN  !"), QStringLiteral("! BÜYÜK  OLMALIDIR !"));
        Session.Screen().ShowLastMessage();
        return;
    }
    if (tutar > TutarUstSiniri) {
        Refuse(Session.Screen(), QStringLiteral("  TUTAR ÇOK  BÜYÜK  "), QString());
        Session.Screen().ShowLastMessage();
        return;
    }
    ResetAraToplam(*Session.Fis);
    // The quantity stays as it is, so SatirDegisti follows directly instead of ChangeMiktar.
    SetSatirTutari(*line, tutar);
    SatirDegisti(Session, *line);
}

void TillLineEdits::btnMiktarDegistirClick(TSaleSession& Session)
{
    if (SiparisRed(Session, false))
        return;
    TSatisRow* line = PopupSatiri(Session);
    if (!line || !Yetki(Session, QStringLiteral("MIKART"), false)) {
        HidePopup();
        return;
    }
    if (OdemeRed(Session, OdemeAlinmis("HESAP SIRASINDA MİKTAR DEĞİŞTİRİLEMEZ."),
                 QString::fromUtf8(AdisyondanDuzenleyiniz))) {
        HidePopup();
        return;
    }
    const std::optional<Currency> deger = AskDeger(Session, QStringLiteral("Miktar Değiştirme"), line->Miktar());
    if (!deger)
        return;
    const Currency miktar = *deger;
    // Zero and negative quantities are refused alike, before the upper bound is checked.
    if (miktar <= Currency()) {
        Refuse(Session.Screen(), QStringLiteral("   MİKTAR BİLGİSİ   "), QStringLiteral("    SIFIR OLAMAZ    "));
        Session.Screen().ShowLastMessage();
        return;
    }
    if (miktar > MiktarUstSiniri) {
        Refuse(Session.Screen(), QStringLiteral("!  MİKTAR BİLGİSİ  !"), QStringLiteral("999.99  BÜYÜK OLAMAZ"));
        Session.Screen().ShowLastMessage();
        return;
    }
    // The subtotal's discount was worked out on the lines as they were: it goes with its
    // promotion, or the next subtotal takes it off the smaller receipt again.
    ResetAraToplam(*Session.Fis);
    ChangeMiktar(Session, *line, miktar);
}
