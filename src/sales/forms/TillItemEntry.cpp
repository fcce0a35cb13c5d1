#include "sales/forms/TillItemEntry.h"

#include "ui_untMain.h"

#include "sales/forms/ParkedReceipts.h"
#include "sales/forms/SettingsPanel.h"
#include "sales/forms/untMain.h"
#include "sales/model/AskiFile.h"
#include "sales/model/ItemLookup.h"
#include "sales/model/LabelBarcode.h"
#include "sales/model/MultiBarcode.h"
#include "sales/model/untFis.h"

#include "core/data/untDbHelpers.h"
#include "core/data/untIniSettings.h"
#include "core/data/untYetki.h"
#include "core/system/untSystemHelpers.h"
#include "core/system/untTextHelpers.h"
#include "platform/AppDir.h"
#include "platform/SerialPort.h"
#include "platform/TimeService.h"
#include "platform/TurkishLocale.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>

#include <memory>

namespace {

constexpr int ParkingCodeLength = 17;
constexpr int LabelBarcodeLength = 13;
const Currency FisLimitiVarsayilan = Currency(900);
const Currency FiyatUstSinir = Currency(9'999'999);

QString IdleLine() { return QStringLiteral("*** SATIŞ İŞLEMİ ***"); }
const QString MiktarLimitMesaj1 = QStringLiteral("!  MİKTAR BİLGİSİ  !");
const QString MiktarLimitMesaj2 = QStringLiteral("999.99  BÜYÜK OLAMAZ");

QString PanelText(TfrmMain& Form, const char* Name)
{
    return qobject_cast<const QLineEdit*>(Form.ui->pnlSettings->control(QString::fromLatin1(Name)))->text();
}

// [SETTINGS] FISLIMITI: the largest receipt total; 900,00 when empty or not a number.
Currency FisLimiti()
{
    Currency limit;
    return Currency::tryParse(ReadIniValue("SETTINGS", "FISLIMITI").trimmed(), limit) ? limit : FisLimitiVarsayilan;
}

// The hold slot in use; one outside the slots writes slot 1.
int AskiSlot(int AskiIndex) { return AskiIndex >= 1 && AskiIndex <= AskiSlotCount ? AskiIndex : 1; }

// What the receipt holds of the product and is not stored yet, portions applied.
Currency MiktarOnFis(int PluNo)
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

// Keys, clicks, touches and scans wait while the till waits for the scale: a press in between
// would ring an item into the middle of the weighing. Presses the program makes itself are
// not input events and still go through.
class UserInputHold : public QObject {
public:
    UserInputHold() { QCoreApplication::instance()->installEventFilter(this); }
    ~UserInputHold() override { QCoreApplication::instance()->removeEventFilter(this); }
    UserInputHold(const UserInputHold&) = delete;
    UserInputHold& operator=(const UserInputHold&) = delete;

protected:
    bool eventFilter(QObject* /*Watched*/, QEvent* Event) override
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
        case QEvent::Shortcut: return true;
        default: return false;
        }
    }
};

}  // namespace

TKeypadModes TillItemEntry::Modes() const
{
    TKeypadModes modes;
    modes.IsFiyatliSatis = m_isFiyatliSatis;
    modes.IsKrediMenu = m_isKrediMenu;
    modes.OdemeVar = Fis && Fis->IsOdeme();
    return modes;
}

void TillItemEntry::KeypadValue(TfrmMain& Form, int Key)
{
    if (Form.ui->pnlSettings->isVisible() || Form.ui->pnlAciklama->isVisible())
        return;
    const TKeypadModes modes = Modes();
    if (Key >= 0 && Key <= 9) {
        if (KeypadAcceptsDigit(modes, Form.Barkod))
            Form.Barkod += QString::number(Key);
    } else if (Key == 10) {
        if (!Form.Barkod.contains(DecimalSeparator))
            Form.Barkod += DecimalSeparator;
    } else if (Key == 11) {
        Form.Barkod.chop(1);
        if (Form.Barkod.isEmpty() && !AnyKeypadMode(modes)) {
            Form.ResetBarkod();
            Form.ShowMyMessage(IdleLine(), QString());
            return;
        }
    } else if (Key == 12) {
        if (modes.OdemeVar)
            return;
        const std::optional<Currency> miktar = KeypadXMiktar(Form.Barkod);
        if (!miktar) {
            Refuse(Form, MiktarLimitMesaj1, MiktarLimitMesaj2);
            Form.ShowLastMessage();
            return;
        }
        Form.Miktar = *miktar;
        Form.Barkod.clear();
    }
    RedrawKeypad(Form);
}

void TillItemEntry::RedrawKeypad(TfrmMain& Form)
{
    const auto [line1, line2] = KeypadLines(Modes(), Form.Barkod, Form.Miktar);
    Form.ShowMyMessage(line1, line2);
}

void TillItemEntry::Refuse(TfrmMain& Form, const QString& Mesaj1, const QString& Mesaj2)
{
    Form.ShowMyMessage(Mesaj1, Mesaj2);
    Buzzer();
}

void TillItemEntry::btnEnterClick(TfrmMain& Form)
{
    Ui::TfrmMain& ui = *Form.ui;
    if (ReadIniValue("SETTINGS", "ZORUNLUOZELLIK").trimmed().toInt() != 0 && ui.pnlOzellik->isVisible()) {
        Form.ResetBarkod();
        Refuse(Form, CenterText(QStringLiteral("ÖNCELİKLE ÖZELLİK"), u' ', 20),
               CenterText(QStringLiteral("SEÇİMİNİ YAPINIZ"), u' ', 20));
        return;
    }
    for (QWidget* panel : {static_cast<QWidget*>(ui.pnlPopup), static_cast<QWidget*>(ui.pnlOzellik),
                           static_cast<QWidget*>(ui.pnlAciklama)})
        panel->hide();
    if (m_isKrediMenu)
        return;
    if (Fis->IsOdeme()) {
        QString text = QStringLiteral("ÖDEME ALINMIŞ.\n\nHESAP SIRASINDA ÜRÜN EKLENEMEZ.");
        if (Form.Adisyon())
            text += QStringLiteral("\n\nÜRÜNÜ ADİSYONDAN EKLEYİNİZ");
        Form.ShowErrorAlert(text);
        Buzzer();
    } else if (m_isFiyatliSatis && m_girilenFiyat.isZero()) {
        TakeFiyat(Form);
    } else if (!Form.Barkod.isEmpty()) {
        SellItem(Form);
    }
    ShowTeraziIdle(Form);
}

void TillItemEntry::TakeFiyat(TfrmMain& Form)
{
    const Currency fiyat = Currency::fromString(Form.Barkod);
    if (fiyat <= Currency()) {
        Refuse(Form, QStringLiteral("!  FİYAT SIFIRDAN  !"), QStringLiteral("! BÜYÜK  OLMALIDIR !"));
        Form.ShowLastMessage();
    } else if (fiyat > FiyatUstSinir) {
        Refuse(Form, QStringLiteral("  FİYAT ÇOK  BÜYÜK  "), QString());
        Form.ShowLastMessage();
    } else {
        m_girilenFiyat = fiyat;
        Form.ResetBarkod();
        Form.ShowMyMessage(IdleLine(), QString());
    }
}

// A 17-character code is tried as a parked receipt (or, on an empty return, as a stored
// receipt's barcode) before anything else; a code that matches nothing is sold as a product
// code, and the open receipt stays as it was.
bool TillItemEntry::RecallByCode(TfrmMain& Form)
{
    if (Form.Barkod.size() != ParkingCodeLength)
        return false;
    const QString code = Form.Barkod;
    const int belgeTipi = Fis->BelgeTipi();
    bool recalled = false;
    if (belgeTipi == 0 || belgeTipi == 1)
        recalled = m_parked.LoadBekletme(Form, code);
    else if (belgeTipi == 2 && Fis->Rows().isEmpty())
        recalled = m_parked.LoadFisByBarkod(Form, code);
    if (recalled && !Fis->Rows().isEmpty()) {
        Form.ResetBarkod();
        return true;
    }
    Form.Barkod = code;
    return false;
}

// Each item of a multi-item barcode is sold by its own ENTER press; a quantity above what X
// takes is refused for that item.
void TillItemEntry::EnterMultiBarkod(TfrmMain& Form)
{
    const QList<TMultiBarkodItem> items = ParseMultiBarkod(Form.Barkod);
    Form.ResetBarkod();
    for (const TMultiBarkodItem& item : items) {
        if (item.Miktar > KeypadMaxMiktar) {
            Refuse(Form, MiktarLimitMesaj1, MiktarLimitMesaj2);
            continue;
        }
        Form.Barkod = item.Barkod;
        Form.Miktar = item.Miktar;
        Form.ui->btnEnter->click();
    }
}

void TillItemEntry::SellItem(TfrmMain& Form)
{
    if (!PlatformSiparisID.isEmpty()) {
        Refuse(Form, QStringLiteral(" SIPARIS BELGESINDE "), QStringLiteral("!  URUN EKLENEMEZ  !"));
        return;
    }
    const bool isLabel = Form.Barkod.size() == LabelBarcodeLength;
    if (RecallByCode(Form))
        return;
    if (Form.Barkod.contains(u'*')) {
        EnterMultiBarkod(Form);
        return;
    }
    const TBarkodRec label = ParseTartiBarkod(
        Form.Barkod, Form.Miktar, Currency(),
        {PanelText(Form, "edtTartFlag"), PanelText(Form, "edtAdetFlag"), PanelText(Form, "edtTutarFlag")});
    TBarkodType barkodType = TBarkodType::btNormal;
    Currency labelTutar;
    if (isLabel && label.BarkodType != TBarkodType::btNormal) {
        if (label.BarkodType == TBarkodType::btAdet && label.Miktar > KeypadMaxMiktar) {
            Refuse(Form, MiktarLimitMesaj1, MiktarLimitMesaj2);
            return;
        }
        barkodType = label.BarkodType;
        Form.Barkod = label.Barkod;
        if (barkodType == TBarkodType::btTutar)
            labelTutar = label.Tutar;
        else
            Form.Miktar = label.Miktar;
    }
    const std::optional<TStokRec> stok = FindStok(Form.Barkod, m_fiyatTipId);
    if (!stok) {
        Refuse(Form, Form.Barkod, QStringLiteral("! ÜRÜN  BULUNAMADI !"));
        Form.Barkod.clear();
        return;
    }
    if (label.BarkodType == TBarkodType::btTarti && !isLabel)
        WeighOnScale(Form);
    SetTeraziMiktar(Form, Currency());
    ClearDara(Form);
    ShowTeraziIdle(Form);
    if (Form.Miktar.isZero()) {
        Refuse(Form, QStringLiteral("   MİKTAR BİLGİSİ   "), QStringLiteral("    SIFIR OLAMAZ    "));
        return;
    }
    Currency fiyat = m_isFiyatliSatis && !m_girilenFiyat.isZero() ? m_girilenFiyat : stok->Fiyat;
    Currency tutar = RoundSQL((fiyat * Form.Miktar).toDouble(), 2);
    if (labelTutar > Currency()) {
        tutar = labelTutar;
        fiyat = RoundSQL((tutar / Form.Miktar).toDouble(), 2);
    }
    if (Fis->IsAraToplamIndirim())
        Fis->DeleteAraToplamIndirim();
    if (fiyat.isZero() && !YetkiKontrol(QStringLiteral("HEKRMR"), true)) {
        Form.ResetBarkod();
        return;
    }
    if (Fis->BelgeTipi() == 0 && FisLimiti() < Fis->ToplamTutar() + tutar) {
        Refuse(Form, QStringLiteral(" FİŞ LİMİTİ  AŞILDI "), QStringLiteral(" BELGE KAYDEDİLEMEZ "));
        return;
    }
    if (Form.IsDepoGiris() && Form.GetStokKalan(stok->PluNo) <= 0) {
        Refuse(Form, QStringLiteral("ELİNZDE ÜRÜN KALMADI"), QStringLiteral("  SATIŞ  YAPILAMAZ  "));
        return;
    }
    auto row = std::make_unique<TSatisRow>(Form.Barkod, stok->StokAdi, stok->Birim, Form.Miktar, fiyat, tutar,
                                           stok->KDV, stok->PluNo, stok->Departman, QString(), QString(), barkodType);
    Form.ResetBarkod();
    // The back office's copy is written first: a line it cannot show is not sold.
    if (!Form.SavePosBekletmeMain())
        return;
    if (!Fis->AddRow(row.get()))
        return;
    TSatisRow* line = row.release();
    Fis->UrunPromosyonKontrol(line);
    Form.SavePosBekletmeDetay();
    m_isFiyatliSatis = false;
    m_girilenFiyat = Currency();
}

double TillItemEntry::GetStokKalan(int PluNo) { return StokKalanMiktar(PluNo, MiktarOnFis(PluNo)); }

void TillItemEntry::SetBelgeFiyatTipId(TfrmMain& /*Form*/, int FiyatTipId) { m_fiyatTipId = FiyatTipId; }

void TillItemEntry::SetIsFiyatliSatis(TfrmMain& /*Form*/, bool Value, Currency Fiyat)
{
    m_isFiyatliSatis = Value;
    m_girilenFiyat = Value ? Fiyat : Currency();
}

void TillItemEntry::SetIsKrediMenu(TfrmMain& /*Form*/, bool Value) { m_isKrediMenu = Value; }

void TillItemEntry::ClearPendingEntry(TfrmMain& /*Form*/)
{
    m_isFiyatliSatis = false;
    m_girilenFiyat = Currency();
}

void TillItemEntry::SaveAski(TfrmMain& Form, bool /*AIsShare*/)
{
    if (!Fis)
        return;
    const QString path = AppFile(QStringLiteral("ASKI/") + AskiFileName(AskiSlot(Form.AskiIndex)));
    if (!WriteAskiFile(path, AskiFileContent(*Fis)))
        Form.ShowErrorAlert(QStringLiteral("Askı dosyası yazılamadı: ") + path);
}

Currency TillItemEntry::TeraziMiktar() const
{
    return (m_scale ? m_scale->FTeraziMiktar : Currency()) - m_teraziDara - m_urunDara;
}

void TillItemEntry::SetTeraziMiktar(TfrmMain& /*Form*/, Currency Value)
{
    if (m_scale)
        m_scale->FTeraziMiktar = Value;
}

void TillItemEntry::ClearDara(TfrmMain& /*Form*/)
{
    m_teraziDara = Currency();
    m_urunDara = Currency();
}

void TillItemEntry::TeraziPortOpened(TfrmMain& Form)
{
    const SettingsPanel& panel = *Form.ui->pnlSettings;
    const int model = ScaleModelOfName(qobject_cast<const QComboBox*>(panel.control("cbxTeraziTip"))->currentText());
    m_scale.reset();
    if (model < 0)
        return;
    m_scale = std::make_unique<TScaleClient>(*Form.MSCommTerazi, model);
    m_scalePort = Form.MSCommTerazi.get();
    m_scale->SetLog(!Form.SettingChecked("chkTeraziLog"));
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
// request are asked, and the net weight they give within the wait becomes the quantity.
void TillItemEntry::WeighOnScale(TfrmMain& Form)
{
    if (!m_scale || m_scalePort != Form.MSCommTerazi.get() || Form.Miktar != Currency(1)
        || !Form.MSCommTerazi->isOpen())
        return;
    if (!m_scale->Request())
        return;
    {
        const UserInputHold hold;
        TimeService::WaitFor([this] { return TeraziMiktar() > Currency(); }, TeraziBeklemeMs);
    }
    if (TeraziMiktar() > Currency())
        Form.Miktar = TeraziMiktar();
}
