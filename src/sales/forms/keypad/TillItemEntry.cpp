#include "sales/forms/keypad/TillItemEntry.h"

#include "ui_untMain.h"

#include "sales/forms/keypad/KeypadPanel.h"
#include "sales/forms/keypad/KomutPanel.h"
#include "sales/forms/keypad/untGramaj.h"
#include "sales/forms/seams/HeadOffice.h"
#include "sales/forms/seams/LineEdits.h"
#include "sales/forms/seams/ModeEntry.h"
#include "sales/forms/seams/ParkedReceipts.h"
#include "sales/forms/seams/PaymentKeys.h"
#include "sales/forms/settings/SettingsPanel.h"
#include "sales/forms/untMain.h"
#include "sales/model/keypad/CariLookup.h"
#include "sales/model/keypad/ItemLookup.h"
#include "sales/model/keypad/LabelBarcode.h"
#include "sales/model/keypad/MultiBarcode.h"
#include "sales/model/parked/AskiFile.h"
#include "sales/model/receipt/ReceiptListModel.h"
#include "sales/model/receipt/untFis.h"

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
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QWindow>

#include <memory>

namespace {

constexpr int ParkingCodeLength = 17;
constexpr int LabelBarcodeLength = 13;
const Currency FisLimitiVarsayilan = Currency(900);
const Currency FiyatUstSinir = Currency(9'999'999);

const QString MiktarLimitMesaj1 = QStringLiteral("!  MİKTAR BİLGİSİ  !");
const QString MiktarLimitMesaj2 = QStringLiteral("999.99  BÜYÜK OLAMAZ");

// [SETTINGS] FISLIMITI: the largest receipt total; 900,00 when empty or not a number.
Currency FisLimiti()
{
    Currency limit;
    return Currency::tryParse(ReadIniValue("SETTINGS", "FISLIMITI").trimmed(), limit) ? limit : FisLimitiVarsayilan;
}

// The hold slot in use; one outside the slots writes slot 1.
int AskiSlot(int AskiIndex) { return AskiIndex >= 1 && AskiIndex <= AskiSlotCount ? AskiIndex : 1; }

// What the receipt holds of the product and is not stored yet, portions applied.
Currency MiktarOnFis(const TFis* Fis, int PluNo)
{
    Currency miktar;
    if (!Fis)
        return miktar;
    for (const TSatisRow* row : Fis->SatisRows()) {
        if (row->PluNo() == PluNo && row->ID() <= 0)
            miktar += row->NetMiktar();
    }
    return miktar;
}

void ShowTeraziIdle(TfrmMain& Form) { Form.ui->lblTerazi->setText(QStringLiteral("0.000 kg")); }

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

TillItemEntry::TillItemEntry(IParkedReceipts& Parked)
    : m_parked(Parked)
{
}

TillItemEntry::~TillItemEntry() = default;

void TillItemEntry::SetMode(TfrmMain& Form, TKeypadMode Mode, int Value)
{
    // Only a count that starts forgets the counted rows: the count comes back on after the menu
    // while the list still shows them.
    if (Mode == TKeypadMode::IsSayim && Value != 0 && !m_modes.On(TKeypadMode::IsSayim))
        m_sayimRows.clear();
    m_modes.Set(Form, Mode, Value);
}

void TillItemEntry::SetIsAdisyon(TfrmMain& Form, bool Value) { SetMode(Form, TKeypadMode::IsAdisyon, Value ? 1 : 0); }

void TillItemEntry::SetIsKrediMenu(TfrmMain& Form, bool Value)
{
    SetMode(Form, TKeypadMode::IsKrediMenu, Value ? 1 : 0);
}

void TillItemEntry::SetWarningMessage(TfrmMain& Form, const QString& Text) { m_modes.SetWarningMessage(Form, Text); }

void TillItemEntry::SetIsFiyatliSatis(TfrmMain& Form, bool Value, Currency Fiyat)
{
    SetMode(Form, TKeypadMode::IsFiyatliSatis, Value ? 1 : 0);
    m_modes.GirilenFiyat = Value ? Fiyat : Currency();
}

void TillItemEntry::SetBekleyenPorsiyon(Currency Porsiyon) { m_bekleyenPorsiyon = Porsiyon; }

void TillItemEntry::SetKrediMenuTutari(Currency Tutar) { m_modes.KrediMenuTutari = Tutar; }

void TillItemEntry::SetPlatformSiparisSatiri(const QString& SiparisID, Currency Tutar)
{
    m_platformSiparisYukleniyor = SiparisID;
    m_platformTutar = SiparisID.isEmpty() ? Currency() : Tutar;
}

void TillItemEntry::btnIptalClick(TfrmMain& Form) { m_modes.btnIptalClick(Form); }
void TillItemEntry::btnUpClick(TfrmMain& Form) { m_modes.btnUpClick(Form); }
void TillItemEntry::btnDownClick(TfrmMain& Form) { m_modes.btnDownClick(Form); }

void TillItemEntry::KeypadValue(TfrmMain& Form, int Key)
{
    Ui::TfrmMain& ui = *Form.ui;
    if (ui.pnlSettings->isVisible() || ui.pnlAciklama->isVisible())
        return;
    const TKeypadModes modes = m_modes.Snapshot(Form);
    if (Key >= 0 && Key <= 9) {
        if (Form.Keypad().KeyEnabled(Key) && KeypadAcceptsDigit(modes, Form.Session().Barkod))
            Form.Session().Barkod += QString::number(Key);
    } else if (Key == 10) {
        if (Form.Keypad().KeyEnabled(KeypadPanel::NoktaKey) && !Form.Session().Barkod.contains(DecimalSeparator))
            Form.Session().Barkod += DecimalSeparator;
    } else if (Key == 11) {
        m_bekleyenPorsiyon = Currency();
        if (Form.Keypad().KeyEnabled(KeypadPanel::BackKey)) {
            Form.Session().Barkod.chop(1);
            if (Form.Session().Barkod.isEmpty() && !AnyKeypadMode(modes)) {
                Form.ResetBarkod();
                Form.ShowSatisIslemi();
                return;
            }
        }
    } else if (Key == 12) {
        if (!Form.Keypad().KeyEnabled(KeypadPanel::XKey) || modes.OdemeVar)
            return;
        const std::optional<Currency> miktar = KeypadXMiktar(Form.Session().Barkod);
        if (!miktar) {
            Refuse(Form, MiktarLimitMesaj1, MiktarLimitMesaj2);
            Form.ShowLastMessage();
            return;
        }
        Form.Session().Miktar = *miktar;
        Form.Session().Barkod.clear();
    }
    RedrawKeypad(Form);
}

void TillItemEntry::RedrawKeypad(TfrmMain& Form)
{
    const auto [line1, line2] = KeypadLines(m_modes.Snapshot(Form), Form.Session().Barkod, Form.Session().Miktar);
    Form.ShowMyMessage(line1, line2);
}

void TillItemEntry::Refuse(TfrmMain& Form, const QString& Mesaj1, const QString& Mesaj2)
{
    Form.ShowMyMessage(Mesaj1, Mesaj2);
    Buzzer();
}

void TillItemEntry::RefuseAndReset(TfrmMain& Form, const QString& Mesaj1, const QString& Mesaj2)
{
    Refuse(Form, Mesaj1, Mesaj2);
    Form.ResetBarkod();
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
bool TillItemEntry::EnterInMode(TfrmMain& Form)
{
    int index = 0;
    for (const TEnterModeRow& row : EnterModeTable) {
        if (index++ == EnterModesBeforeStartTime)
            m_enterSaati = Now();
        const int value = m_modes.Value(row.Mode);
        if (row.Step == 0 ? value > 0 : value == row.Step) {
            ServiceOrNone(Form.Services().ModeEntry).btnEnterClick(Form, row.Mode);
            return true;
        }
    }
    return false;
}

void TillItemEntry::btnEnterClick(TfrmMain& Form)
{
    Ui::TfrmMain& ui = *Form.ui;
    if (ReadIniValue("SETTINGS", "ZORUNLUOZELLIK").trimmed().toInt() != 0 && ui.pnlOzellik->isVisible()) {
        RefuseAndReset(Form, CenterText(QStringLiteral("ÖNCELİKLE ÖZELLİK"), u' ', 20),
                       CenterText(QStringLiteral("SEÇİMİNİ YAPINIZ"), u' ', 20));
        return;
    }
    Form.setFocus();
    for (QWidget* panel : {static_cast<QWidget*>(ui.pnlPopup), static_cast<QWidget*>(ui.pnlOzellik),
                           static_cast<QWidget*>(ui.pnlAciklama)})
        panel->hide();
    if (EnterInMode(Form))
        return;
    const bool isBekletme = m_parked.IsBekletmeYukleniyor();
    if (Form.Session().Fis->IsOdeme()) {
        QString text = QStringLiteral("ÖDEME ALINMIŞ.\n\nHESAP SIRASINDA ÜRÜN EKLENEMEZ.");
        if (Form.Adisyon())
            text += QStringLiteral("\n\nÜRÜNÜ ADİSYONDAN EKLEYİNİZ");
        Form.ShowErrorAlert(text);
        Buzzer();
        return;
    }
    if (m_modes.On(TKeypadMode::IsYuvarlama)) {
        ServiceOrNone(Form.Services().LineEdits).EnterYuvarlamaTutari(Form);
        return;
    }
    if ((m_modes.On(TKeypadMode::IsTutarliSatis) || m_modes.On(TKeypadMode::IsFiyatliSatis)) && !isBekletme
        && m_modes.GirilenFiyat.isZero() && m_modes.GirilenTutar.isZero()) {
        TakeFiyatTutar(Form);
        return;
    }
    if (!Form.Session().Barkod.isEmpty())
        SellItem(Form);
    ShowTeraziIdle(Form);
    if (QWidget* alert = m_modes.Widget(Form, QStringLiteral("AdvAlertWindow1")))
        alert->hide();
}

// The price (price-entry sale) or the amount (amount sale) of the next product.
void TillItemEntry::TakeFiyatTutar(TfrmMain& Form)
{
    const bool fiyatli = m_modes.On(TKeypadMode::IsFiyatliSatis);
    const Currency value = Currency::fromString(Form.Session().Barkod);
    if (value <= Currency()) {
        Refuse(Form, fiyatli ? QStringLiteral("!  FİYAT SIFIRDAN  !") : QStringLiteral("!  TUTAR SIFIRDAN  !"),
               QStringLiteral("! BÜYÜK  OLMALIDIR !"));
        Form.ShowLastMessage();
    } else if (value > FiyatUstSinir) {
        Refuse(Form, fiyatli ? QStringLiteral("  FİYAT ÇOK  BÜYÜK  ") : QStringLiteral("  TUTAR ÇOK  BÜYÜK  "),
               QString());
        Form.ShowLastMessage();
    } else {
        (fiyatli ? m_modes.GirilenFiyat : m_modes.GirilenTutar) = value;
        Form.ResetBarkod();
        Form.ShowSatisIslemi();
        Form.Keypad().Key(KeypadPanel::XKey)->setEnabled(true);
        for (QPushButton* button : Form.findChildren<QPushButton*>()) {
            if (button->objectName().startsWith(QLatin1String("btnSc")))
                button->setEnabled(true);
        }
    }
}
// A 17-character code is tried as a parked receipt (or, on an empty return, as a stored
// receipt's barcode) before anything else; the parked list's picker hands over a parked code of
// any length. A code that matches nothing is sold as a product code, and the open receipt stays
// as it was.
bool TillItemEntry::RecallByCode(TfrmMain& Form)
{
    const bool seventeen = Form.Session().Barkod.size() == ParkingCodeLength;
    const QString code = Form.Session().Barkod;
    const int belgeTipi = Form.Session().Fis->BelgeTipi();
    bool recalled = false;
    if ((belgeTipi == 0 || belgeTipi == 1) && (seventeen || m_parked.BekletmeKoduGirisi()))
        recalled = m_parked.LoadBekletme(Form.Session(), code);
    else if (belgeTipi == 2 && Form.Session().Fis->Rows().isEmpty() && seventeen) {
        const TFisRecall recall = m_parked.LoadFisByBarkod(Form.Session(), code);
        // The refusal's lines stay; the code is not looked up as a product after it.
        if (recall == TFisRecall::Refused)
            return true;
        recalled = recall == TFisRecall::Recalled;
    } else
        return false;
    if (recalled && !Form.Session().Fis->Rows().isEmpty()) {
        Form.ResetBarkod();
        return true;
    }
    Form.Session().Barkod = code;
    return false;
}

// Each item of a multi-item barcode is sold by its own ENTER press; a quantity above what X
// takes is refused for that item.
void TillItemEntry::EnterMultiBarkod(TfrmMain& Form)
{
    const QList<TMultiBarkodItem> items = ParseMultiBarkod(Form.Session().Barkod);
    Form.ResetBarkod();
    for (const TMultiBarkodItem& item : items) {
        if (item.Miktar > KeypadMaxMiktar) {
            Refuse(Form, MiktarLimitMesaj1, MiktarLimitMesaj2);
            continue;
        }
        Form.Session().Barkod = item.Barkod;
        Form.Session().Miktar = item.Miktar;
        Form.Komut().Enter()->click();
    }
}

void TillItemEntry::SellItem(TfrmMain& Form)
{
    if (!Form.Session().PlatformSiparisID.isEmpty()) {
        RefuseAndReset(Form, QStringLiteral(" SIPARIS BELGESINDE "), QStringLiteral("!  URUN EKLENEMEZ  !"));
        for (const TKeypadMode mode : {TKeypadMode::IsTahsilat, TKeypadMode::IsOdeme, TKeypadMode::IsMusteriGor}) {
            if (m_modes.Value(mode) > 0)
                m_modes.Set(Form, mode, 0);
        }
        return;
    }
    const bool isLabel = Form.Session().Barkod.size() == LabelBarcodeLength;
    if (RecallByCode(Form))
        return;
    if (Form.Session().Barkod.contains(u'*')) {
        EnterMultiBarkod(Form);
        return;
    }
    const bool isBekletme = m_parked.IsBekletmeYukleniyor();
    const TBarkodRec label = ParseTartiBarkod(
        Form.Session().Barkod, Form.Session().Miktar, Currency(),
        {Form.Session().Ayarlar.TartFlag, Form.Session().Ayarlar.AdetFlag, Form.Session().Ayarlar.TutarFlag});
    TBarkodType barkodType = TBarkodType::btNormal;
    Currency labelTutar;
    if (isLabel && !isBekletme && label.BarkodType != TBarkodType::btNormal) {
        if (label.BarkodType == TBarkodType::btAdet && label.Miktar > KeypadMaxMiktar) {
            RefuseAndReset(Form, MiktarLimitMesaj1, MiktarLimitMesaj2);
            return;
        }
        barkodType = label.BarkodType;
        Form.Session().Barkod = label.Barkod;
        if (barkodType == TBarkodType::btTutar) {
            labelTutar = label.Tutar;
            m_modes.Set(Form, TKeypadMode::IsTutarliSatis, 1);
        } else {
            Form.Session().Miktar = label.Miktar;
        }
    }
    const QDateTime dbIlk = Now();
    const std::optional<TStokRec> stok = FindStok(Form.Session().Barkod, m_fiyatTipId);
    const QDateTime dbSon = Now();
    if (!stok) {
        Refuse(Form, Form.Session().Barkod, QStringLiteral("! ÜRÜN  BULUNAMADI !"));
        Form.Session().Barkod.clear();
        return;
    }
    // The hold-slot file must give the line back after a crash or a slot switch.
    if (const QString refusal = AskiBarcodeRefusal(Form.Session().Barkod); !refusal.isEmpty()) {
        RefuseAndReset(Form, QStringLiteral("BARKOD ASKIYA SIĞMAZ"), refusal);
        return;
    }
    const bool isTarti = label.BarkodType == TBarkodType::btTarti;
    if (isTarti && !isLabel && !isBekletme && !m_parked.IsAskiYukleniyor() && !WeighOnScale(Form, *stok)) {
        Form.ResetBarkod();
        return;
    }
    SetTeraziMiktar(Currency());
    ClearDara();
    ShowTeraziIdle(Form);
    if (!m_platformSiparisYukleniyor.isEmpty() && Form.Session().Miktar.isZero()) {
        RefuseAndReset(Form, QStringLiteral("!  FİYAT SIFIRDAN  !"), QStringLiteral("! BÜYÜK  OLMALIDIR !"));
        return;
    }
    if (Form.Session().Miktar.isZero()) {
        RefuseAndReset(Form, QStringLiteral("   MİKTAR BİLGİSİ   "), QStringLiteral("    SIFIR OLAMAZ    "));
        return;
    }
    Currency fiyat;
    Currency tutar;
    if (!PriceLine(Form, *stok, isTarti, labelTutar, fiyat, tutar))
        return;
    // Its quantity and total too: a wider one shifts the columns and loses the line at reload.
    if (const QString refusal = AskiAmountRefusal(Form.Session().Miktar, tutar); !refusal.isEmpty()) {
        RefuseAndReset(Form, QStringLiteral("SATIR ASKIYA SIĞMAZ "), refusal);
        return;
    }
    if (Form.Session().Fis->IsAraToplamIndirim()) {
        // A new line ends the subtotal: its discount and the receipt-level promotions go.
        Form.Session().Fis->DeleteAraToplamIndirim();
        Form.Session().Fis->SetIndirimYuzde(0);
        Form.Session().Fis->SetIndirimTutar(Currency());
        Form.Session().Fis->PromosyonList().RemoveAraToplamPromosyonlari();
    }
    if (fiyat.isZero() && !YetkiKontrol(QStringLiteral("HEKRMR"), true)) {
        Form.ResetBarkod();
        return;
    }
    if (Form.Session().Fis->BelgeTipi() == 0 && FisLimiti() < Form.Session().Fis->ToplamTutar() + tutar) {
        RefuseAndReset(Form, QStringLiteral(" FİŞ LİMİTİ  AŞILDI "), QStringLiteral(" BELGE KAYDEDİLEMEZ "));
        return;
    }
    if (Form.IsDepoGiris() && GetStokKalan(Form.Session().Fis.get(), stok->PluNo) <= 0) {
        RefuseAndReset(Form, QStringLiteral("ELİNZDE ÜRÜN KALMADI"), QStringLiteral("  SATIŞ  YAPILAMAZ  "));
        return;
    }
    if (m_modes.On(TKeypadMode::IsSayim)) {
        CountItem(Form, *stok);
        return;
    }
    auto row = std::make_unique<TSatisRow>(
        Form.Session().Barkod, stok->StokAdi, stok->Birim, Form.Session().Miktar, fiyat, tutar, stok->KDV, stok->PluNo,
        stok->Departman, Form.Session().AktifPlasiyerKodu, Form.Session().AktifPlasiyerAdi, barkodType);
    row->SetBARKODILKSAATI(FormatDateTimeTr(m_enterSaati.isValid() ? m_enterSaati : dbIlk));
    row->SetDBILKSAATI(FormatDateTimeTr(dbIlk));
    row->SetDBSONSAATI(FormatDateTimeTr(dbSon));
    row->SetEKRANSAATI(FormatDateTimeTr(GetServerDate()));
    if (m_bekleyenPorsiyon > Currency())
        row->SetPorsiyon(m_bekleyenPorsiyon);
    m_bekleyenPorsiyon = Currency();
    Form.ResetBarkod();
    AddLine(Form, std::move(row));
}

// The unit price and the line amount: the typed price in price-entry sale, the online order's
// line amount over its quantity, the typed or label amount in amount sale. A price that would
// be divided by 0 is refused.
bool TillItemEntry::PriceLine(TfrmMain& Form, const TStokRec& Stok, bool IsTarti, Currency LabelTutar, Currency& Fiyat,
                              Currency& Tutar)
{
    const QString sifir1 = QStringLiteral("!  FİYAT SIFIRDAN  !");
    const QString sifir2 = QStringLiteral("! BÜYÜK  OLMALIDIR !");
    Fiyat = m_modes.On(TKeypadMode::IsFiyatliSatis) ? m_modes.GirilenFiyat : Stok.Fiyat;
    if (!m_platformSiparisYukleniyor.isEmpty())
        Fiyat = RoundMoney(m_platformTutar / Form.Session().Miktar, 2);
    Tutar = RoundMoney(Fiyat * Form.Session().Miktar, 2);
    if (!m_modes.On(TKeypadMode::IsTutarliSatis))
        return true;
    const Currency amount = LabelTutar > Currency() ? LabelTutar : m_modes.GirilenTutar;
    Tutar = amount;
    if (!IsTarti) {
        Fiyat = RoundMoney(amount / Form.Session().Miktar, 2);
        return true;
    }
    if (Fiyat <= Currency()) {
        RefuseAndReset(Form, sifir1, sifir2);
        return false;
    }
    Form.Session().Miktar = RoundMoney(amount / Fiyat, 3);
    return true;
}

// The line goes onto the receipt only after the back office's copy of the receipt was
// written; then its promotion, its options and, with single-item sale, the cash payment.
void TillItemEntry::AddLine(TfrmMain& Form, std::unique_ptr<TSatisRow> Row)
{
    if (!m_parked.SavePosBekletmeMain(Form.Session()))
        return;
    if (!Form.Session().Fis->AddRow(Row.get()))
        return;
    TSatisRow* line = Row.release();
    Form.Session().Fis->UrunPromosyonKontrol(line);
    m_parked.SavePosBekletmeDetay(Form.Session());
    for (const TKeypadMode mode : {TKeypadMode::IsTutarliSatis, TKeypadMode::IsFiyatliSatis}) {
        if (m_modes.On(mode))
            m_modes.Set(Form, mode, 0);
    }
    if (Form.Adisyon() && Form.KuverTipi > 0)
        Form.RefreshList();
    ILineEdits& edits = ServiceOrNone(Form.Services().LineEdits);
    if (!m_platformSiparisYukleniyor.isEmpty()) {
        edits.ShowOzellik(Form, *line, true, false);
    } else if (!m_parked.IsBekletmeYukleniyor()) {
        const bool show = !Form.Session().Ayarlar.ManualOzellik;
        edits.ShowOzellik(Form, *line, show, show && !Form.IsRepeatOrderCallerID);
    }
    if (ReadIniValue("SETTINGS", "TEKURUNSATISI").trimmed() == QLatin1String("1") && !Form.Adisyon())
        ServiceOrNone(Form.Services().PaymentKeys).OdemeAl(Form.Session(), 0);
}

// In a stock count the product is counted, not sold: it goes to the count file and the list.
void TillItemEntry::CountItem(TfrmMain& Form, const TStokRec& Stok)
{
    const QString birim = Stok.Birim.left(2);
    const QString miktar = Form.Session().Miktar.toString();
    auto row
        = std::make_unique<TSayimRow>(Form.Session().Barkod, Stok.StokAdi, birim, Form.Session().Miktar.toDouble());
    ServiceOrNone(Form.Services().HeadOffice).AddSayim(Form.Session(), *row);
    const QString caption = PadRightSpace(Stok.StokAdi.left(20), 20) + PadLeftSpace(miktar + u' ' + birim, 12);
    const int index = Form.lstSatisModel->AddItem(caption, QString(), row.get());
    m_sayimRows.push_back(std::move(row));
    Form.lstSatisModel->MakeVisible(index);
    Form.ShowMyMessage(PadRightSpace(Stok.StokAdi, 20), PadLeftSpace(miktar + u' ' + Stok.Birim, 20));
    Form.ResetBarkod();
}

void TillItemEntry::ShowSayim(TfrmMain& Form, const std::vector<TSayimSatiri>& Satirlar)
{
    Form.lstSatisModel->SetItems({});
    m_sayimRows.clear();
    for (const TSayimSatiri& satir : Satirlar) {
        auto row = std::make_unique<TSayimRow>(satir.Barkod, satir.StokAdi, satir.Birim, satir.Miktar.toDouble());
        Form.lstSatisModel->AddItem(SayimCaption(satir), QString(), row.get());
        m_sayimRows.push_back(std::move(row));
    }
    if (!m_sayimRows.empty())
        Form.lstSatisModel->MakeVisible(Form.lstSatisModel->ItemCount() - 1);
}

double TillItemEntry::GetStokKalan(const TFis* Fis, int PluNo)
{
    return StokKalanMiktar(PluNo, MiktarOnFis(Fis, PluNo));
}

void TillItemEntry::SetBelgeFiyatTipId(TfrmMain& Form, int FiyatTipId)
{
    Form.ui->edtFiyatTipID->setValue(FiyatTipId);
    if (m_platformSiparisYukleniyor.isEmpty() && Form.Session().Fis && Form.Session().Fis->FiyatTipID() != FiyatTipId) {
        const int eski = Form.Session().Fis->FiyatTipID();
        Form.Session().Fis->SetFiyatTipID(FiyatTipId);
        if (!Form.Session().Fis->Rows().isEmpty())
            RepriceLines(Form, eski, FiyatTipId);
    }
    m_fiyatTipId = FiyatTipId;
}

// The lines take the new price type's price through their quantity and portion rules. A line
// whose price is not the catalogue's price of the old type was priced by hand and keeps it; a
// line with a portion price keeps its price, and so does a product no longer found.
void TillItemEntry::RepriceLines(TfrmMain& Form, int EskiFiyatTipId, int FiyatTipId)
{
    ServiceOrNone(Form.Services().LineEdits).DeleteAraToplamRows(Form.Session());
    for (TSatisRow* row : Form.Session().Fis->SatisRows()) {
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
    Form.RefreshList();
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

void TillItemEntry::spCariAfterScroll(TfrmMain& Form, const TCariSecim& Cari)
{
    Ui::TfrmMain& ui = *Form.ui;
    Form.Session().Barkod = Cari.CariKodu;
    Form.ShowMyMessage(CenterText(Cari.CariAdi.left(20), u' ', 20),
                       QStringLiteral("BAKİYE") + PadLeftSpace(Cari.Bakiye.display(2), 14));
    ui.lblCariAdi->setText(Cari.CariAdi);
    ui.lblCariAdi->setProperty("Tag", Cari.ID);
    if (QWidget* adres = m_modes.Widget(Form, QStringLiteral("edtAdresID")))
        adres->setProperty("text", QString::number(Cari.AdresID));
    if (QWidget* vkn = m_modes.Widget(Form, QStringLiteral("lblVKN")))
        vkn->setProperty("text", Cari.VergiNo);
    ui.imgMusteri->setToolTip(Cari.CariKodu);
    SetBelgeFiyatTipId(Form, Cari.FiyatTipID);
    Form.Session().Fis->SetIsEFatura(Cari.IsEFatura);
    Form.Session().Fis->SetEPostaAdresi(Cari.EMail);
    Form.Session().Fis->SetMusteriAdresi(Cari.Adres);
    Form.Session().Fis->SetEfaturaAlias(QString());
    Form.Session().Fis->SetEFaturaType(QString());
    Form.Session().Fis->SetMusteriAdi(Cari.CariAdi);
    Form.Session().Fis->SetVKN(Cari.VergiNo);
    Form.Session().Fis->SetMusteriKodu(Cari.CariKodu);
    if (Cari.VergiNo.size() <= 9)
        return;
    // Only a business that issues e-documents asks the register's service.
    if (!ReadIniValue("EARCHIVE", "VKN").trimmed().isEmpty())
        ServiceOrNone(Form.Services().EInvoiceUsers).EFaturaMukellefKontrol(Form.Session(), Cari.VergiNo);
    const std::optional<TCariEFaturaRec> efatura = FindCariEFatura(Cari.VergiNo);
    if (!efatura)
        return;
    Form.Session().Fis->SetEfaturaAlias(efatura->Alias);
    Form.Session().Fis->SetEFaturaType(efatura->Type);
    Form.Session().Fis->SetMusteriAdi(efatura->Title);
    Form.Session().Fis->SetIsEFatura(Form.Session().Fis->BelgeTipi() == 0 || Form.Session().Fis->BelgeTipi() == 1);
    Form.Session().Fis->SetVKN(Cari.VergiNo);
    Form.Session().Fis->SetMusteriKodu(Cari.CariKodu);
}

void TillItemEntry::ClearPendingEntry(TfrmMain& Form)
{
    m_modes.LeaveAll(Form);
    m_bekleyenPorsiyon = Currency();
    m_kasaGirisCikisAciklama.clear();
}

void TillItemEntry::SaveAski(TfrmMain& Form, bool /*AIsShare*/)
{
    if (!Form.Session().Fis)
        return;
    const QString path = AppFile(QStringLiteral("ASKI/") + AskiFileName(AskiSlot(Form.AskiIndex)));
    if (!WriteAskiFile(path, AskiFileContent(*Form.Session().Fis)))
        Form.ShowErrorAlert(QStringLiteral("Askı dosyası yazılamadı: ") + path);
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
void TillItemEntry::DaraAl(TfrmMain& Form)
{
    m_teraziDara += TeraziMiktar();
    if (m_scale)
        ShowTerazi(Form);
}

void TillItemEntry::SetPorsiyon(Currency Value) { SetBekleyenPorsiyon(Value); }

void TillItemEntry::TeraziPortOpened(TfrmMain& Form)
{
    const SettingsPanel& panel = *Form.ui->pnlSettings;
    const int model = ScaleModelOfName(qobject_cast<const QComboBox*>(panel.control("cbxTeraziTip"))->currentText());
    m_scale.reset();
    if (model < 0)
        return;
    m_scale = std::make_unique<TScaleClient>(*Form.MSCommTerazi, model);
    m_scalePort = Form.MSCommTerazi.get();
    m_scale->SetLog(!Form.Session().Ayarlar.TeraziLog);
    m_scale->OnWeight([this, &Form] { ShowTerazi(Form); });
    m_scale->OnWriteError(
        [&Form](const QString& Error) { Form.ShowErrorDialog(QStringLiteral("OutPut Hata : ") + Error); });
    Form.MSCommTerazi->setReceiver([this](const QByteArray& Bytes) { m_scale->Receive(Bytes); });
}

// The net weight on the weight label, three decimals; the CAS PDI shows a weight that is not
// above 0 as 0.
void TillItemEntry::ShowTerazi(TfrmMain& Form)
{
    Currency net = TeraziMiktar();
    if (m_scale->Model() == ScaleModelCasPdi && net <= Currency())
        net = Currency();
    const QString text = net.display(3) + QStringLiteral(" kg");
    if (Form.ui->lblTerazi->text() != text) {
        Form.ui->lblTerazi->setText(text);
        Form.ui->lblTerazi->repaint();
    }
}

// A product of the weight-label prefix typed or scanned without its weight: scales that answer a
// request are asked; with the other scales the weighing dialog weighs it, when the settings ask
// for it. A weight from the dialog becomes the quantity, otherwise the scale's net weight does,
// also from a scale that sends its weight without being asked. False when the cashier cancelled
// the weighing.
bool TillItemEntry::WeighOnScale(TfrmMain& Form, const TStokRec& Stok)
{
    const SettingsPanel& panel = *Form.ui->pnlSettings;
    const int model = ScaleModelOfName(qobject_cast<const QComboBox*>(panel.control("cbxTeraziTip"))->currentText());
    Currency dialogMiktar;
    if (ScaleRequest(model).isEmpty()) {
        const std::optional<Currency> tartilan = WeighInDialog(Form, Stok);
        if (!tartilan)
            return false;
        dialogMiktar = *tartilan;
    } else {
        AskScale(Form);
    }
    if (dialogMiktar > Currency())
        Form.Session().Miktar = dialogMiktar;
    else if (TeraziMiktar() > Currency())
        Form.Session().Miktar = TeraziMiktar();
    return true;
}

// Scales that answer a request are asked only for a line of one, on the till's own open port,
// and the till waits for the answer holding off the cashier's keys.
void TillItemEntry::AskScale(TfrmMain& Form)
{
    if (!m_scale || m_scalePort != Form.MSCommTerazi.get() || Form.Session().Miktar != Currency(1)
        || !Form.MSCommTerazi->isOpen())
        return;
    if (!m_scale->Request())
        return;
    const UserInputHold hold;
    TimeService::WaitFor([this] { return TeraziMiktar() > Currency(); }, TeraziBeklemeMs);
}

std::optional<Currency> TillItemEntry::WeighInDialog(TfrmMain& Form, const TStokRec& Stok)
{
    const int portNo = Form.Session().Ayarlar.TeraziPortNo;
    if (portNo == 0 || !Form.Session().Ayarlar.GramajEkran || !m_platformSiparisYukleniyor.isEmpty())
        return Currency();
    const bool wasOpen = Form.MSCommTerazi && Form.MSCommTerazi->isOpen();
    if (wasOpen)
        Form.MSCommTerazi->close();
    TimeService::Delay(TfrmGramaj::PortReleaseMs);
    const Currency fiyat = m_modes.On(TKeypadMode::IsFiyatliSatis) ? m_modes.GirilenFiyat : Stok.Fiyat;
    TfrmGramaj gramaj(Stok.StokAdi, fiyat, Form.Session().Fis->ToplamTutar(), &Form);
    int result = QDialog::Rejected;
    {
        const UserInputHold hold(&gramaj);
        result = gramaj.exec();
    }
    if (wasOpen && !Form.MSCommTerazi->isOpen())
        Form.OpenTeraziPort();
    if (result != QDialog::Accepted)
        return std::nullopt;
    return gramaj.GramajMiktar;
}
