#include "sales/forms/keypad/TillItemEntry.h"

#include "sales/forms/keypad/FormKeys.h"
#include "sales/forms/keypad/KeypadPanel.h"
#include "sales/forms/keypad/KomutPanel.h"
#include "sales/forms/keypad/untGramaj.h"
#include "sales/forms/seams/EInvoiceUsers.h"
#include "sales/forms/seams/HeadOffice.h"
#include "sales/forms/seams/LineEdits.h"
#include "sales/forms/seams/ModeEntry.h"
#include "sales/forms/seams/ParkedReceipts.h"
#include "sales/forms/seams/PaymentKeys.h"
#include "sales/model/keypad/CariLookup.h"
#include "sales/model/keypad/ItemLookup.h"
#include "sales/model/keypad/LabelBarcode.h"
#include "sales/model/keypad/MultiBarcode.h"
#include "sales/model/lineedits/LineEditRules.h"
#include "sales/model/parked/AskiFile.h"
#include "sales/model/payment/PaymentRules.h"
#include "sales/model/receipt/ReceiptListModel.h"
#include "sales/model/receipt/untFis.h"
#include "sales/model/session/SaleSession.h"
#include "sales/model/session/SalesScreen.h"

#include "core/data/untDbHelpers.h"
#include "core/data/untIniSettings.h"
#include "core/data/untSystemHelpers.h"
#include "core/data/untTextHelpers.h"
#include "core/data/untYetki.h"
#include "platform/AppDir.h"
#include "platform/SerialPort.h"
#include "platform/TimeService.h"
#include "platform/TurkishLocale.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QWindow>

#include <memory>

namespace {

constexpr int ParkingCodeLength = 17;
constexpr int LabelBarcodeLength = 13;
const Currency FiyatUstSinir = Currency(9'999'999);

const QString MiktarLimitMesaj1 = QStringLiteral("!  MİKTAR BİLGİSİ  !");
const QString MiktarLimitMesaj2 = QStringLiteral("999.99  BÜYÜK OLAMAZ");

// The hold slot in use; one outside the slots writes slot 1.
int AskiSlot(int AskiIndex) { return AskiIndex >= 1 && AskiIndex <= AskiSlotCount ? AskiIndex : 1; }

// What the receipt holds of the product and is not stored yet, portions applied; a return's
// lines count against it, as they go back to the stock.
Currency MiktarOnFis(const TFis* Fis, int PluNo)
{
    Currency miktar;
    if (!Fis)
        return miktar;
    for (const TSatisRow* row : Fis->SatisRows()) {
        if (row->PluNo() == PluNo && row->ID() <= 0)
            miktar += row->NetMiktar();
    }
    return StoktanDuser(Fis->BelgeTipi()) ? miktar : -miktar;
}

void ShowTeraziIdle(TSaleSession& Session) { Session.Screen().ShowTerazi(QStringLiteral("0.000 kg")); }

// How long ENTER waits for the scale's answer to a weight request.
constexpr int TeraziBeklemeMs = 2000;

// Keys, clicks, touches and scans wait while the till waits for the scale or weighs in the
// weighing dialog: a press in between would ring an item into the middle of the weighing. Only
// the dialog itself, when there is one, takes input. Presses the program makes itself are not
// input events and still go through.
class UserInputHold : public QObject {
public:
    explicit UserInputHold(const QWidget* Allowed = nullptr)
        : m_allowed(Allowed)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~UserInputHold() override { QCoreApplication::instance()->removeEventFilter(this); }
    UserInputHold(const UserInputHold&) = delete;
    UserInputHold& operator=(const UserInputHold&) = delete;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        switch (Event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::Shortcut: return !InAllowed(Watched);
        default: return false;
        }
    }

private:
    bool InAllowed(const QObject* Watched) const
    {
        if (!m_allowed)
            return false;
        if (const auto* widget = qobject_cast<const QWidget*>(Watched))
            return widget->window() == m_allowed;
        return Watched == static_cast<const QObject*>(m_allowed->windowHandle());
    }

    const QWidget* m_allowed;
};

}  // namespace

TillItemEntry::TillItemEntry(IParkedReceipts& Parked, const TKeypadPeers& Peers)
    : m_parked(Parked)
    , m_modes(Peers)
{
}

TillItemEntry::~TillItemEntry() = default;

void TillItemEntry::SetMode(TSaleSession& Session, TKeypadMode Mode, int Value)
{
    // Only a count that starts forgets the counted rows: the count comes back on after the menu
    // while the list still shows them.
    if (Mode == TKeypadMode::IsSayim && Value != 0 && !m_modes.On(TKeypadMode::IsSayim))
        m_sayimRows.clear();
    m_modes.Set(Session, Mode, Value);
}

void TillItemEntry::SetIsAdisyon(TSaleSession& Session, bool Value)
{
    SetMode(Session, TKeypadMode::IsAdisyon, Value ? 1 : 0);
}

void TillItemEntry::SetIsKrediMenu(TSaleSession& Session, bool Value)
{
    SetMode(Session, TKeypadMode::IsKrediMenu, Value ? 1 : 0);
}

void TillItemEntry::SetWarningMessage(TSaleSession& Session, const QString& Text)
{
    m_modes.SetWarningMessage(Session, Text);
}

void TillItemEntry::SetIsFiyatliSatis(TSaleSession& Session, bool Value, Currency Fiyat)
{
    SetMode(Session, TKeypadMode::IsFiyatliSatis, Value ? 1 : 0);
    m_modes.GirilenFiyat = Value ? Fiyat : Currency();
    m_fiyatVerildi = Value;
}

void TillItemEntry::SetBekleyenPorsiyon(Currency Porsiyon) { m_bekleyenPorsiyon = Porsiyon; }

void TillItemEntry::SetKrediMenuTutari(Currency Tutar) { m_modes.KrediMenuTutari = Tutar; }

void TillItemEntry::SetPlatformSiparisSatiri(const QString& SiparisID, Currency Tutar)
{
    m_platformSiparisYukleniyor = SiparisID;
    m_platformTutar = SiparisID.isEmpty() ? Currency() : Tutar;
}

void TillItemEntry::SetKeypad(KeypadPanel& Keypad, KomutPanel& Komut)
{
    m_keypad = &Keypad;
    m_komut = &Komut;
    m_modes.Komut = &Komut;
}

void TillItemEntry::PressEnter(TSaleSession& Session)
{
    if (m_komut)
        m_komut->Enter()->click();
    else
        btnEnterClick(Session);
}

void TillItemEntry::btnIptalClick(TSaleSession& Session) { m_modes.btnIptalClick(Session); }
void TillItemEntry::btnUpClick(TSaleSession& Session) { m_modes.btnUpClick(Session); }
void TillItemEntry::btnDownClick(TSaleSession& Session) { m_modes.btnDownClick(Session); }

void TillItemEntry::KeypadValue(TSaleSession& Session, int Key)
{
    if (!m_keypad || Session.Screen().SettingsShown() || Session.Screen().IsAciklamaPanelVisible())
        return;
    const TKeypadModes modes = m_modes.Snapshot(Session);
    if (Key >= 0 && Key <= 9) {
        if (m_keypad->KeyEnabled(Key) && KeypadAcceptsDigit(modes, Session.Barkod))
            Session.Barkod += QString::number(Key);
    } else if (Key == 10) {
        if (m_keypad->KeyEnabled(KeypadPanel::NoktaKey) && !Session.Barkod.contains(DecimalSeparator))
            Session.Barkod += DecimalSeparator;
    } else if (Key == 11) {
        m_bekleyenPorsiyon = Currency();
        if (m_keypad->KeyEnabled(KeypadPanel::BackKey)) {
            Session.Barkod.chop(1);
            if (Session.Barkod.isEmpty() && !AnyKeypadMode(modes)) {
                Session.Screen().ResetBarkod();
                Session.Screen().ShowSatisIslemi();
                return;
            }
        }
    } else if (Key == 12) {
        if (!m_keypad->KeyEnabled(KeypadPanel::XKey) || modes.OdemeVar)
            return;
        const std::optional<Currency> miktar = KeypadXMiktar(Session.Barkod);
        if (!miktar) {
            Refuse(Session.Screen(), MiktarLimitMesaj1, MiktarLimitMesaj2);
            Session.Screen().ShowLastMessage();
            return;
        }
        Session.Miktar = *miktar;
        Session.Barkod.clear();
    }
    RedrawKeypad(Session);
}

void TillItemEntry::RedrawKeypad(TSaleSession& Session)
{
    const auto [line1, line2] = KeypadLines(m_modes.Snapshot(Session), Session.Barkod, Session.Miktar);
    Session.Screen().ShowMyMessage(line1, line2);
}

void TillItemEntry::RefuseAndReset(TSaleSession& Session, const QString& Mesaj1, const QString& Mesaj2)
{
    Refuse(Session.Screen(), Mesaj1, Mesaj2);
    Session.Screen().ResetBarkod();
}

namespace {

// The modes whose ENTER belongs to the mode entry, in the order they are asked; the ENTER
// start time is taken after the first four. Step 0 stands for any step above 0.
struct TEnterModeRow {
    TKeypadMode Mode;
    int Step;
};

constexpr int EnterModesBeforeStartTime = 4;
constexpr TEnterModeRow EnterModeTable[] = {
    {TKeypadMode::IsBelgeTekrar, 0},
    {TKeypadMode::IsEMailGirisi, 0},
    {TKeypadMode::IsVergiDairesiGirisi, 0},
    {TKeypadMode::IsAliasSelect, 0},
    {TKeypadMode::IsSayimLoadSoru, 0},
    {TKeypadMode::IsRestartPCSoru, 0},
    {TKeypadMode::IsPosRaporuSoru, 0},
    {TKeypadMode::IsFaturaNo, 0},
    {TKeypadMode::IsKisi, 0},
    {TKeypadMode::IsXRaporu, 0},
    {TKeypadMode::IsZRaporu, 0},
    {TKeypadMode::HareketDosyaOlusturma, 0},
    {TKeypadMode::EArsivDosyaOlusturma, 0},
    {TKeypadMode::IsKasaGiris, 1},
    {TKeypadMode::IsKasaCikis, 1},
    {TKeypadMode::IsKasaGiris, 0},
    {TKeypadMode::IsKasaCikis, 0},
    {TKeypadMode::IsTahsilat, 2},
    {TKeypadMode::IsOdeme, 2},
    {TKeypadMode::IsShowMenu, 0},
    {TKeypadMode::IsShowRapor, 0},
    {TKeypadMode::IsMusteriGor, 0},
    {TKeypadMode::IsKrediMenu, 0},
};

}  // namespace

// ENTER in a mode of the mode entry: handed over, and the press ends there.
bool TillItemEntry::EnterInMode(TSaleSession& Session)
{
    int index = 0;
    for (const TEnterModeRow& row : EnterModeTable) {
        if (index++ == EnterModesBeforeStartTime)
            m_enterSaati = Now();
        const int value = m_modes.Value(row.Mode);
        if (row.Step == 0 ? value > 0 : value == row.Step) {
            if (IModeEntry* modeEntry = m_modes.Peers.ModeEntry)
                modeEntry->btnEnterClick(Session, row.Mode);
            return true;
        }
    }
    return false;
}

void TillItemEntry::btnEnterClick(TSaleSession& Session)
{
    if (!Session.Screen().Form())
        return;
    if (ReadIniValue("SETTINGS", "ZORUNLUOZELLIK").trimmed().toInt() != 0 && Session.Screen().IsOzellikPanelVisible()) {
        RefuseAndReset(Session, CenterText(QStringLiteral("ÖNCELİKLE ÖZELLİK"), u' ', 20),
                       CenterText(QStringLiteral("SEÇİMİNİ YAPINIZ"), u' ', 20));
        return;
    }
    Session.Screen().FocusScreen();
    Session.Screen().HideLinePanels();
    if (EnterInMode(Session))
        return;
    const bool isBekletme = m_parked.IsBekletmeYukleniyor();
    if (Session.Fis->IsOdeme()) {
        QString text = QStringLiteral("ÖDEME ALINMIŞ.\n\nHESAP SIRASINDA ÜRÜN EKLENEMEZ.");
        if (Session.Screen().Adisyon())
            text += QStringLiteral("\n\nÜRÜNÜ ADİSYONDAN EKLEYİNİZ");
        Session.Screen().ShowErrorAlert(text);
        Buzzer();
        return;
    }
    if (m_modes.On(TKeypadMode::IsYuvarlama)) {
        if (ILineEdits* edits = m_modes.Peers.LineEdits)
            edits->EnterYuvarlamaTutari(Session);
        return;
    }
    const bool fiyatVerildi = m_fiyatVerildi && m_modes.On(TKeypadMode::IsFiyatliSatis);
    if ((m_modes.On(TKeypadMode::IsTutarliSatis) || m_modes.On(TKeypadMode::IsFiyatliSatis)) && !isBekletme
        && !fiyatVerildi && m_modes.GirilenFiyat.isZero() && m_modes.GirilenTutar.isZero()) {
        TakeFiyatTutar(Session);
        return;
    }
    if (!Session.Barkod.isEmpty())
        SellItem(Session);
    ShowTeraziIdle(Session);
}

// The price (price-entry sale) or the amount (amount sale) of the next product.
void TillItemEntry::TakeFiyatTutar(TSaleSession& Session)
{
    const bool fiyatli = m_modes.On(TKeypadMode::IsFiyatliSatis);
    const Currency value = Currency::fromString(Session.Barkod);
    if (value <= Currency()) {
        Refuse(Session.Screen(),
               fiyatli ? QStringLiteral("!  FİYAT SIFIRDAN  !") : QStringLiteral("!  TUTAR SIFIRDAN  !"),
               QStringLiteral("! BÜYÜK  OLMALIDIR !"));
        Session.Screen().ShowLastMessage();
    } else if (value > FiyatUstSinir) {
        Refuse(Session.Screen(),
               fiyatli ? QStringLiteral("  FİYAT ÇOK  BÜYÜK  ") : QStringLiteral("  TUTAR ÇOK  BÜYÜK  "), QString());
        Session.Screen().ShowLastMessage();
    } else {
        (fiyatli ? m_modes.GirilenFiyat : m_modes.GirilenTutar) = value;
        Session.Screen().ResetBarkod();
        Session.Screen().ShowSatisIslemi();
        if (m_keypad)
            m_keypad->Key(KeypadPanel::XKey)->setEnabled(true);
        for (QPushButton* button : Session.Screen().Form()->findChildren<QPushButton*>()) {
            if (button->objectName().startsWith(QLatin1String("btnSc")))
                button->setEnabled(true);
        }
    }
}
// A 17-character code is tried as a parked receipt (or, on an empty return, as a stored
// receipt's barcode) before anything else; the parked list's picker hands over a parked code of
// any length. A code that matches nothing is sold as a product code, and the open receipt stays
// as it was.
bool TillItemEntry::RecallByCode(TSaleSession& Session)
{
    const bool seventeen = Session.Barkod.size() == ParkingCodeLength;
    const QString code = Session.Barkod;
    const int belgeTipi = Session.Fis->BelgeTipi();
    bool recalled = false;
    if ((belgeTipi == 0 || belgeTipi == 1) && (seventeen || m_parked.BekletmeKoduGirisi()))
        recalled = m_parked.LoadBekletme(Session, code);
    else if (belgeTipi == 2 && Session.Fis->Rows().isEmpty() && seventeen) {
        const TFisRecall recall = m_parked.LoadFisByBarkod(Session, code);
        // The refusal's lines stay; the code is not looked up as a product after it.
        if (recall == TFisRecall::Refused)
            return true;
        recalled = recall == TFisRecall::Recalled;
    } else
        return false;
    if (recalled && !Session.Fis->Rows().isEmpty()) {
        Session.Screen().ResetBarkod();
        return true;
    }
    Session.Barkod = code;
    return false;
}

// Each item of a multi-item barcode is sold by its own ENTER press; a quantity above what X
// takes is refused for that item. The quantities are the items' own: an unknown item's stays
// with it, not with the next code rung.
void TillItemEntry::EnterMultiBarkod(TSaleSession& Session)
{
    const QList<TMultiBarkodItem> items = ParseMultiBarkod(Session.Barkod);
    Session.Screen().ResetBarkod();
    for (const TMultiBarkodItem& item : items) {
        if (item.Miktar > KeypadMaxMiktar) {
            Refuse(Session.Screen(), MiktarLimitMesaj1, MiktarLimitMesaj2);
            continue;
        }
        Session.Barkod = item.Barkod;
        Session.Miktar = item.Miktar;
        PressEnter(Session);
    }
    Session.Miktar = Currency(1);
}

void TillItemEntry::SellItem(TSaleSession& Session)
{
    // A shortcut's tare is its product's container: sold or refused, it weighs no other product.
    const auto urunDara = qScopeGuard([this] { m_urunDara = Currency(); });
    if (!Session.PlatformSiparisID.isEmpty()) {
        RefuseAndReset(Session, QStringLiteral(" SIPARIS BELGESINDE "), QStringLiteral("!  URUN EKLENEMEZ  !"));
        for (const TKeypadMode mode : {TKeypadMode::IsTahsilat, TKeypadMode::IsOdeme, TKeypadMode::IsMusteriGor}) {
            if (m_modes.Value(mode) > 0)
                m_modes.Set(Session, mode, 0);
        }
        return;
    }
    const bool isLabel = Session.Barkod.size() == LabelBarcodeLength;
    if (RecallByCode(Session))
        return;
    if (Session.Barkod.contains(u'*')) {
        EnterMultiBarkod(Session);
        return;
    }
    const bool isBekletme = m_parked.IsBekletmeYukleniyor();
    // The quantity typed before the code: an unknown product keeps it for the next code, not the
    // weight or count its label carried.
    const Currency girilenMiktar = Session.Miktar;
    const TBarkodRec label
        = ParseTartiBarkod(Session.Barkod, Session.Miktar, Currency(),
                           {Session.Ayarlar.TartFlag, Session.Ayarlar.AdetFlag, Session.Ayarlar.TutarFlag});
    TBarkodType barkodType = TBarkodType::btNormal;
    Currency labelTutar;
    // An amount label sells in amount sale for its own line only: a label refused on the way
    // leaves the mode as it found it, or the next code rung would be taken as an amount.
    bool labelTutarliSatis = false;
    const auto tutarliSatisOff = qScopeGuard([&] {
        if (labelTutarliSatis && m_modes.On(TKeypadMode::IsTutarliSatis))
            m_modes.Set(Session, TKeypadMode::IsTutarliSatis, 0);
    });
    if (isLabel && !isBekletme && label.BarkodType != TBarkodType::btNormal) {
        if (label.BarkodType == TBarkodType::btAdet && label.Miktar > KeypadMaxMiktar) {
            RefuseAndReset(Session, MiktarLimitMesaj1, MiktarLimitMesaj2);
            return;
        }
        barkodType = label.BarkodType;
        Session.Barkod = label.Barkod;
        if (barkodType == TBarkodType::btTutar) {
            labelTutar = label.Tutar;
            labelTutarliSatis = !m_modes.On(TKeypadMode::IsTutarliSatis);
            m_modes.Set(Session, TKeypadMode::IsTutarliSatis, 1);
        } else {
            Session.Miktar = label.Miktar;
        }
    }
    const QDateTime dbIlk = Now();
    const std::optional<TStokRec> stok = FindStok(Session.Barkod, m_fiyatTipId);
    const QDateTime dbSon = Now();
    if (!stok) {
        Refuse(Session.Screen(), Session.Barkod, QStringLiteral("! ÜRÜN  BULUNAMADI !"));
        Session.Barkod.clear();
        Session.Miktar = girilenMiktar;
        return;
    }
    // The hold-slot file must give the line back after a crash or a slot switch.
    if (const QString refusal = AskiBarcodeRefusal(Session.Barkod); !refusal.isEmpty()) {
        RefuseAndReset(Session, QStringLiteral("BARKOD ASKIYA SIĞMAZ"), refusal);
        return;
    }
    const bool isTarti = label.BarkodType == TBarkodType::btTarti;
    if (isTarti && !isLabel && !isBekletme && !m_parked.IsAskiYukleniyor() && !WeighOnScale(Session, *stok)) {
        Session.Screen().ResetBarkod();
        return;
    }
    SetTeraziMiktar(Currency());
    ClearDara();
    ShowTeraziIdle(Session);
    if (!m_platformSiparisYukleniyor.isEmpty() && Session.Miktar.isZero()) {
        RefuseAndReset(Session, QStringLiteral("!  FİYAT SIFIRDAN  !"), QStringLiteral("! BÜYÜK  OLMALIDIR !"));
        return;
    }
    if (Session.Miktar.isZero()) {
        RefuseAndReset(Session, QStringLiteral("   MİKTAR BİLGİSİ   "), QStringLiteral("    SIFIR OLAMAZ    "));
        return;
    }
    Currency fiyat;
    Currency tutar;
    if (!PriceLine(Session, *stok, isTarti, labelTutar, fiyat, tutar))
        return;
    // Its quantity and total too: a wider one shifts the columns and loses the line at reload.
    if (const QString refusal = AskiAmountRefusal(Session.Miktar, tutar); !refusal.isEmpty()) {
        RefuseAndReset(Session, QStringLiteral("SATIR ASKIYA SIĞMAZ "), refusal);
        return;
    }
    if (Session.Fis->IsAraToplamIndirim()) {
        // A new line ends the subtotal: its discount and the receipt-level promotions go.
        Session.Fis->DeleteAraToplamIndirim();
        Session.Fis->SetIndirimYuzde(0);
        Session.Fis->SetIndirimTutar(Currency());
        Session.Fis->PromosyonList().RemoveAraToplamPromosyonlari();
    }
    if (fiyat.isZero() && !YetkiKontrol(QStringLiteral("HEKRMR"), true)) {
        Session.Screen().ResetBarkod();
        return;
    }
    const Currency limit = FisLimiti(ReadIniValue("SETTINGS", "FISLIMITI"));
    if (FisLimitiAsildi(Session.Fis->BelgeTipi(), Session.Fis->ToplamTutar() + tutar, limit)) {
        RefuseAndReset(Session, QStringLiteral(" FİŞ LİMİTİ  AŞILDI "), QStringLiteral(" BELGE KAYDEDİLEMEZ "));
        Session.Screen().ShowErrorDialog(FisLimitiMesaji(Session.Fis->ToplamTutar() + tutar, limit));
        return;
    }
    if (StokBitti(Session, stok->PluNo)) {
        RefuseAndReset(Session, QStringLiteral("ELİNZDE ÜRÜN KALMADI"), QStringLiteral("  SATIŞ  YAPILAMAZ  "));
        return;
    }
    if (m_modes.On(TKeypadMode::IsSayim)) {
        CountItem(Session, *stok);
        return;
    }
    auto row = std::make_unique<TSatisRow>(Session.Barkod, stok->StokAdi, stok->Birim, Session.Miktar, fiyat, tutar,
                                           stok->KDV, stok->PluNo, stok->Departman, Session.AktifPlasiyerKodu,
                                           Session.AktifPlasiyerAdi, barkodType);
    row->SetBARKODILKSAATI(FormatDateTimeTr(m_enterSaati.isValid() ? m_enterSaati : dbIlk));
    row->SetDBILKSAATI(FormatDateTimeTr(dbIlk));
    row->SetDBSONSAATI(FormatDateTimeTr(dbSon));
    row->SetEKRANSAATI(FormatDateTimeTr(GetServerDate()));
    // The portion prices the line to whole kuruş, as a portion chosen on the line does.
    if (m_bekleyenPorsiyon > Currency()) {
        row->SetPorsiyon(m_bekleyenPorsiyon);
        SetSatirMiktari(*row, row->Miktar());
    }
    m_bekleyenPorsiyon = Currency();
    Session.Screen().ResetBarkod();
    AddLine(Session, std::move(row));
}

// The unit price and the line amount: the typed price in price-entry sale, the online order's
// line amount over its quantity, the typed or label amount in amount sale. A price that would
// be divided by 0 is refused.
bool TillItemEntry::PriceLine(TSaleSession& Session, const TStokRec& Stok, bool IsTarti, Currency LabelTutar,
                              Currency& Fiyat, Currency& Tutar)
{
    const QString sifir1 = QStringLiteral("!  FİYAT SIFIRDAN  !");
    const QString sifir2 = QStringLiteral("! BÜYÜK  OLMALIDIR !");
    Fiyat = m_modes.On(TKeypadMode::IsFiyatliSatis) ? m_modes.GirilenFiyat : Stok.Fiyat;
    if (!m_platformSiparisYukleniyor.isEmpty())
        Fiyat = RoundMoney(m_platformTutar / Session.Miktar, 2);
    Tutar = RoundMoney(Fiyat * Session.Miktar, 2);
    if (!m_modes.On(TKeypadMode::IsTutarliSatis))
        return true;
    const Currency amount = LabelTutar > Currency() ? LabelTutar : m_modes.GirilenTutar;
    Tutar = amount;
    if (!IsTarti) {
        Fiyat = RoundMoney(amount / Session.Miktar, 2);
        return true;
    }
    if (Fiyat <= Currency()) {
        RefuseAndReset(Session, sifir1, sifir2);
        return false;
    }
    Session.Miktar = RoundMoney(amount / Fiyat, 3);
    return true;
}

// The line goes onto the receipt only after the back office's copy of the receipt was
// written; then its promotion, its options and, with single-item sale, the cash payment.
void TillItemEntry::AddLine(TSaleSession& Session, std::unique_ptr<TSatisRow> Row)
{
    if (!m_parked.SavePosBekletmeMain(Session))
        return;
    if (!Session.Fis->AddRow(Row.get()))
        return;
    TSatisRow* line = Row.release();
    Session.Fis->UrunPromosyonKontrol(line);
    m_parked.SavePosBekletmeDetay(Session);
    for (const TKeypadMode mode : {TKeypadMode::IsTutarliSatis, TKeypadMode::IsFiyatliSatis}) {
        if (m_modes.On(mode))
            m_modes.Set(Session, mode, 0);
    }
    if (Session.Screen().Adisyon() && Session.Screen().AktifKuverTipi() > 0)
        Session.Screen().RefreshList();
    ILineEdits* edits = m_modes.Peers.LineEdits;
    if (!m_platformSiparisYukleniyor.isEmpty()) {
        if (edits)
            edits->ShowOzellik(Session, *line, true, false);
    } else if (!m_parked.IsBekletmeYukleniyor()) {
        const bool show = !Session.Ayarlar.ManualOzellik;
        if (edits)
            edits->ShowOzellik(Session, *line, show, show && !Session.Screen().RepeatOrderCallerID());
    }
    if (ReadIniValue("SETTINGS", "TEKURUNSATISI").trimmed() == QLatin1String("1") && !Session.Screen().Adisyon())
        if (IPaymentKeys* keys = m_modes.Peers.PaymentKeys)
            keys->OdemeAl(Session, 0);
}

// In a stock count the product is counted, not sold: it goes to the count file and the list.
void TillItemEntry::CountItem(TSaleSession& Session, const TStokRec& Stok)
{
    const QString birim = Stok.Birim.left(2);
    const QString miktar = Session.Miktar.toString();
    auto row = std::make_unique<TSayimRow>(Session.Barkod, Stok.StokAdi, birim, Session.Miktar.toDouble());
    if (IHeadOffice* headOffice = m_modes.Peers.HeadOffice)
        headOffice->AddSayim(Session, *row);
    const QString caption = PadRightSpace(Stok.StokAdi.left(20), 20) + PadLeftSpace(miktar + u' ' + birim, 12);
    Session.Screen().AddSayimSatiri(caption, row.get());
    m_sayimRows.push_back(std::move(row));
    Session.Screen().ShowMyMessage(PadRightSpace(Stok.StokAdi, 20), PadLeftSpace(miktar + u' ' + Stok.Birim, 20));
    Session.Screen().ResetBarkod();
}

void TillItemEntry::ShowSayim(TSaleSession& Session, const std::vector<TSayimSatiri>& Satirlar)
{
    m_sayimRows.clear();
    QList<TReceiptListItem> items;
    for (const TSayimSatiri& satir : Satirlar) {
        auto row = std::make_unique<TSayimRow>(satir.Barkod, satir.StokAdi, satir.Birim, satir.Miktar.toDouble());
        items.append({SayimCaption(satir), QString(), row.get()});
        m_sayimRows.push_back(std::move(row));
    }
    Session.Screen().ShowSayimSatirlari(items);
}

double TillItemEntry::GetStokKalan(const TFis* Fis, int PluNo)
{
    return StokKalanMiktar(PluNo, MiktarOnFis(Fis, PluNo));
}

// The seam's one rule for the tracking's refusal, for the ENTER key and the line pop-up alike.
bool IItemEntry::StokBitti(TSaleSession& Session, int PluNo)
{
    return Session.Ayarlar.DepoGiris && StoktanDuser(Session.Fis->BelgeTipi())
        && GetStokKalan(Session.Fis.get(), PluNo) <= 0;
}

void TillItemEntry::SetBelgeFiyatTipId(TSaleSession& Session, int FiyatTipId)
{
    Session.Screen().ShowFiyatTipi(FiyatTipId);
    if (m_platformSiparisYukleniyor.isEmpty() && Session.Fis && Session.Fis->FiyatTipID() != FiyatTipId) {
        const int eski = Session.Fis->FiyatTipID();
        Session.Fis->SetFiyatTipID(FiyatTipId);
        if (!Session.Fis->Rows().isEmpty())
            RepriceLines(Session, eski, FiyatTipId);
    }
    m_fiyatTipId = FiyatTipId;
}

// The lines take the new price type's price through their quantity and portion rules. A line
// whose price is not the catalogue's price of the old type was priced by hand and keeps it; a
// line with a portion price keeps its price, and so does a product no longer found.
void TillItemEntry::RepriceLines(TSaleSession& Session, int EskiFiyatTipId, int FiyatTipId)
{
    // The subtotal's discount was worked out on the old prices: it goes with its promotion, or
    // the next subtotal takes it off the new ones.
    ResetAraToplam(*Session.Fis);
    for (TSatisRow* row : Session.Fis->SatisRows()) {
        if (row->PorsiyonFiyati() > Currency())
            continue;
        const std::optional<TStokRec> eski = FindStok(row->Barkod(), EskiFiyatTipId);
        if (!eski || eski->Fiyat != row->Fiyat())
            continue;
        const std::optional<TStokRec> yeni = FindStok(row->Barkod(), FiyatTipId);
        if (!yeni)
            continue;
        row->SetFiyat(yeni->Fiyat);
        row->SetMiktar(row->Miktar());
    }
    Session.Screen().RefreshList();
}

QString TillItemEntry::GetAdisyonKodu() { return NextAdisyonKodu(); }

bool TillItemEntry::GetIsMasaProgress(const TSaleSession& Session) const
{
    const ISalesScreen& screen = Session.Screen();
    return !screen.IsMasaOpen() && Session.Fis
        && (!Session.Fis->Rows().isEmpty() || !Session.Fis->MusteriKodu().isEmpty())
        && !m_modes.On(TKeypadMode::IsLockAllKeys) && !screen.KasiyerGirisiBekleniyor();
}

void TillItemEntry::SetCariBakiye(TSaleSession& Session)
{
    ISalesScreen& screen = Session.Screen();
    screen.ShowKalanKredi(QString());
    const int belgeTipi = Session.Fis ? Session.Fis->BelgeTipi() : -1;
    if (!Session.Fis || Session.Fis->MusteriKodu().isEmpty()
        || (belgeTipi != 0 && belgeTipi != 1 && belgeTipi != 8 && belgeTipi != 9))
        return;
    const std::optional<TCariBakiyeRec> cari = FindCariBakiye(Session.Fis->MusteriKodu());
    if (!cari || cari->KrediLimiti <= Currency())
        return;
    screen.ShowKalanKredi((cari->KrediLimiti - cari->Bakiye).display(2) + QStringLiteral(" TL"));
}

void TillItemEntry::EnableArrowKeys(TSaleSession& /*Session*/)
{
    m_keypad->Down()->setEnabled(true);
    m_keypad->Up()->setEnabled(true);
}

void TillItemEntry::spCariAfterScroll(TSaleSession& Session, const TCariSecim& Cari)
{
    Session.Barkod = Cari.CariKodu;
    Session.Screen().ShowMyMessage(CenterText(Cari.CariAdi.left(20), u' ', 20),
                                   QStringLiteral("BAKİYE") + PadLeftSpace(Cari.Bakiye.display(2), 14));
    Session.Screen().ShowSecilenCari(Cari);
    SetBelgeFiyatTipId(Session, Cari.FiyatTipID);
    Session.Fis->SetIsEFatura(Cari.IsEFatura);
    Session.Fis->SetEPostaAdresi(Cari.EMail);
    Session.Fis->SetMusteriAdresi(Cari.Adres);
    Session.Fis->SetEfaturaAlias(QString());
    Session.Fis->SetEFaturaType(QString());
    Session.Fis->SetMusteriAdi(Cari.CariAdi);
    Session.Fis->SetVKN(Cari.VergiNo);
    Session.Fis->SetMusteriKodu(Cari.CariKodu);
    if (Cari.VergiNo.size() <= 9)
        return;
    // Only a business that issues e-documents asks the register's service.
    if (!ReadIniValue("EARCHIVE", "VKN").trimmed().isEmpty())
        if (IEInvoiceUsers* users = m_modes.Peers.EInvoiceUsers)
            users->EFaturaMukellefKontrol(Session, Cari.VergiNo);
    const std::optional<TCariEFaturaRec> efatura = FindCariEFatura(Cari.VergiNo);
    if (!efatura)
        return;
    Session.Fis->SetEfaturaAlias(efatura->Alias);
    Session.Fis->SetEFaturaType(efatura->Type);
    Session.Fis->SetMusteriAdi(efatura->Title);
    Session.Fis->SetIsEFatura(Session.Fis->BelgeTipi() == 0 || Session.Fis->BelgeTipi() == 1);
    Session.Fis->SetVKN(Cari.VergiNo);
    Session.Fis->SetMusteriKodu(Cari.CariKodu);
}

void TillItemEntry::ClearPendingEntry(TSaleSession& Session)
{
    m_modes.LeaveAll(Session);
    m_bekleyenPorsiyon = Currency();
    m_kasaGirisCikisAciklama.clear();
}

void TillItemEntry::SaveAski(TSaleSession& Session, bool /*AIsShare*/)
{
    if (!Session.Fis)
        return;
    const QString path = AppFile(QStringLiteral("ASKI/") + AskiFileName(AskiSlot(Session.Screen().AskiNo())));
    if (!WriteAskiFile(path, AskiFileContent(*Session.Fis)))
        Session.Screen().ShowErrorAlert(QStringLiteral("Askı dosyası yazılamadı: ") + path);
}

Currency TillItemEntry::TeraziMiktar() const
{
    return (m_scale ? m_scale->FTeraziMiktar : Currency()) - m_teraziDara - m_urunDara;
}

void TillItemEntry::SetTeraziMiktar(Currency Value)
{
    if (m_scale)
        m_scale->FTeraziMiktar = Value;
}

void TillItemEntry::ClearDara()
{
    m_teraziDara = Currency();
    m_urunDara = Currency();
}

void TillItemEntry::SetUrunDara(Currency Value) { m_urunDara = Value; }

// What the scale weighs now is the container: the weight shown drops to 0. A second press
// adds what was put on since, so the shown weight is 0 again.
void TillItemEntry::DaraAl(TSaleSession& Session)
{
    m_teraziDara += TeraziMiktar();
    if (m_scale)
        ShowTerazi(Session);
}

void TillItemEntry::SetPorsiyon(Currency Value) { SetBekleyenPorsiyon(Value); }

void TillItemEntry::TeraziPortOpened(TSaleSession& Session)
{
    ISerialPort* port = Session.Screen().TeraziPort();
    m_scale.reset();
    if (!port)
        return;
    const int model = ScaleModelOfName(Session.Ayarlar.TeraziTip);
    if (model < 0)
        return;
    m_scale = std::make_unique<TScaleClient>(*port, model);
    m_scalePort = port;
    m_scale->SetLog(!Session.Ayarlar.TeraziLog);
    m_scale->OnWeight([this, &Session] { ShowTerazi(Session); });
    m_scale->OnWriteError([&Session](const QString& Error) {
        Session.Screen().ShowErrorDialog(QStringLiteral("OutPut Hata : ") + Error);
    });
    port->setReceiver([this](const QByteArray& Bytes) { m_scale->Receive(Bytes); });
}

// The net weight on the weight label, three decimals; the CAS PDI shows a weight that is not
// above 0 as 0.
void TillItemEntry::ShowTerazi(TSaleSession& Session)
{
    Currency net = TeraziMiktar();
    if (m_scale->Model() == ScaleModelCasPdi && net <= Currency())
        net = Currency();
    Session.Screen().ShowTerazi(net.display(3) + QStringLiteral(" kg"));
}

// A product of the weight-label prefix typed or scanned without its weight: scales that answer a
// request are asked; with the other scales the weighing dialog weighs it, when the settings ask
// for it. A weight from the dialog becomes the quantity, otherwise the scale's net weight does,
// also from a scale that sends its weight without being asked. False when the cashier cancelled
// the weighing, and when the scale was asked and gave no weight above zero (it answered nothing,
// or could not be written to): the line would be sold as one kilogram.
bool TillItemEntry::WeighOnScale(TSaleSession& Session, const TStokRec& Stok)
{
    const int model = ScaleModelOfName(Session.Ayarlar.TeraziTip);
    Currency dialogMiktar;
    if (ScaleRequest(model).isEmpty()) {
        const std::optional<Currency> tartilan = WeighInDialog(Session, Stok);
        if (!tartilan)
            return false;
        dialogMiktar = *tartilan;
    } else if (AskScale(Session) && TeraziMiktar() <= Currency()) {
        Refuse(Session.Screen(), QStringLiteral("TERAZİDEN TARTI YOK "), QStringLiteral("MİKTARI ELLE GİRİNİZ"));
        return false;
    }
    if (dialogMiktar > Currency())
        Session.Miktar = dialogMiktar;
    else if (TeraziMiktar() > Currency())
        Session.Miktar = TeraziMiktar();
    return true;
}

// Scales that answer a request are asked only for a line of one, on the till's own port, and the
// till waits for the answer holding off the cashier's keys. Whether the scale was to be asked: a
// quantity typed, or a scale whose port never opened, leaves the line's quantity alone. An
// adapter pulled out and plugged back is a new device behind the port: a port lost, or a request
// that cannot be written, opens the port anew (the cashier is told when it cannot be) and asks
// once more.
bool TillItemEntry::AskScale(TSaleSession& Session)
{
    const ISerialPort* port = Session.Screen().TeraziPort();
    if (!m_scale || m_scalePort != port || Session.Miktar != Currency(1))
        return false;
    if (!port->isOpen() || !m_scale->Request()) {
        Session.Screen().OpenTeraziPort();
        if (!port->isOpen() || !m_scale || !m_scale->Request())
            return true;
    }
    const UserInputHold hold;
    TimeService::WaitFor([this] { return TeraziMiktar() > Currency(); }, TeraziBeklemeMs);
    return true;
}

std::optional<Currency> TillItemEntry::WeighInDialog(TSaleSession& Session, const TStokRec& Stok)
{
    const int portNo = Session.Ayarlar.TeraziPortNo;
    if (portNo == 0 || !Session.Ayarlar.GramajEkran || !m_platformSiparisYukleniyor.isEmpty())
        return Currency();
    ISalesScreen& screen = Session.Screen();
    ISerialPort* port = screen.TeraziPort();
    const bool wasOpen = port && port->isOpen();
    if (wasOpen)
        port->close();
    TimeService::Delay(TfrmGramaj::PortReleaseMs);
    const Currency fiyat = m_modes.On(TKeypadMode::IsFiyatliSatis) ? m_modes.GirilenFiyat : Stok.Fiyat;
    TfrmGramaj gramaj(Stok.StokAdi, fiyat, Session.Fis->ToplamTutar(), screen.Form());
    int result = QDialog::Rejected;
    {
        const UserInputHold hold(&gramaj);
        result = gramaj.exec();
    }
    if (wasOpen && !port->isOpen())
        screen.OpenTeraziPort();
    if (result != QDialog::Accepted)
        return std::nullopt;
    return gramaj.GramajMiktar;
}
