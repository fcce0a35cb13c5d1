// The line pop-up of TillLineEdits: void, complimentary mark with the reason panel, quantity
// and portion keys, price and quantity change; and the steps every line edit shares.

#include "sales/forms/lineedits/TillLineEdits.h"
#include "sales/forms/keypad/FormKeys.h"

#include "ui_untMain.h"

#include "sales/forms/lineedits/LineEditKeys.h"
#include "sales/forms/untMain.h"
#include "sales/model/lineedits/LineEditRules.h"
#include "sales/model/receipt/ReceiptListModel.h"
#include "sales/model/receipt/untFis.h"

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
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>

namespace {

// The screen keyboard of the settings, ended when it runs and started again (nothing when the
// settings turn the keyboard off); the typing goes into the free-text reason.
void RestartAciklamaKlavyesi(QLineEdit& Aciklama)
{
    const QStringList program = QProcess::splitCommand(ReadIniValue("SETTINGS", "EKRANKLAVYESIPROGRAMI").trimmed());
    if (!program.isEmpty()) {
        const QString name = QFileInfo(program.first()).fileName();
        if (IsProcessRunning(name))
            KillProcess(name);
    }
    ShowScreenKeyboard();
    Aciklama.setFocus();
}

const Currency MiktarUstSiniri = Currency::fromRaw(9'999'900);
const Currency FiyatUstSiniri = Currency(9'999'999);
const Currency TutarUstSiniri = Currency(9'999'999);
const Currency TartiliAdim = Currency::fromRaw(2'500);
const Currency PorsiyonAdimi = Currency::fromRaw(2'500);

QString OdemeAlinmis(const char* Satir) { return QStringLiteral("ÖDEME ALINMIŞ.\n\n") + QString::fromUtf8(Satir); }

const char* const AdisyondanDuzeltiniz = "\n\nÜRÜNÜ ADİSYONDAN DÜZELTİNİZ";
const char* const AdisyondanDuzenleyiniz = "\n\nÜRÜNÜ ADİSYONDAN DÜZENLEYİNİZ";

Currency Adim(const TSatisRow& Line) { return Line.IsTartili() ? TartiliAdim : Currency(1); }

// Asks for a new price, amount or quantity of a line, starting at its present one; the pop-up
// is hidden either way. Nothing when cancelled.
std::optional<Currency> AskDeger(TfrmMain& Form, const QString& Caption, Currency Deger)
{
    TfrmFiyatDegisiklik dialog(&Form);
    dialog.setWindowTitle(Caption);
    dialog.edtFiyat->SetValue(Deger);
    const bool ok = dialog.exec() == QDialog::Accepted;
    Form.ui->pnlPopup->hide();
    if (!ok)
        return std::nullopt;
    return dialog.edtFiyat->Value();
}

}  // namespace

TillLineEdits::TillLineEdits(IItemEntry& Entry, ITableBill& TableBill)
    : m_entry(Entry)
    , m_tableBill(TableBill)
{
}

TillLineEdits::~TillLineEdits() = default;

void TillLineEdits::CreateLineEditKeys(TfrmMain& Form)
{
    m_keys = new LineEditKeys(Form);
    Connect(Form);
}

void TillLineEdits::Connect(TfrmMain& Form)
{
    const auto on = [this, &Form](QPushButton* Key, void (TillLineEdits::*Handler)(TfrmMain&)) {
        QObject::connect(Key, &QPushButton::clicked, m_keys.data(),
                         [this, &Form, Handler] { RunGuarded([this, &Form, Handler] { (this->*Handler)(Form); }); });
    };
    Ui::TfrmMain& ui = *Form.ui;
    LineEditKeys& keys = *m_keys;
    on(keys.btnSatirIptal, &TillLineEdits::btnSatirIptalClick);
    on(ui.btnIkram, &TillLineEdits::btnIkramClick);
    on(ui.btnTekrar, &TillLineEdits::btnTekrarClick);
    on(ui.btnAzalt, &TillLineEdits::btnAzaltClick);
    on(ui.btnPorsiyonArttir, &TillLineEdits::btnPorsiyonArttirClick);
    on(ui.btnPorsiyonAzalt, &TillLineEdits::btnPorsiyonAzaltClick);
    on(keys.btnFiyatDegistir, &TillLineEdits::btnFiyatDegistirClick);
    on(keys.btnTutarDegistir, &TillLineEdits::btnTutarDegistirClick);
    on(ui.btnMiktarDegistir, &TillLineEdits::btnMiktarDegistirClick);
    on(ui.btnOzellikler, &TillLineEdits::btnOzelliklerClick);
    on(keys.btnUrunNotu, &TillLineEdits::btnUrunNotuClick);
    on(keys.btnAciklamaOk, &TillLineEdits::btnAciklamaOkClick);
    on(keys.btnAciklamaVazgec, &TillLineEdits::btnAciklamaVazgecClick);
    QObject::connect(&keys, &LineEditKeys::edtAciklamaDoubleClicked, m_keys.data(),
                     [this, &Form] { RunGuarded([this, &Form] { edtAciklamaDblClick(Form); }); });
    QObject::connect(&keys, &LineEditKeys::lstAciklamaDoubleClicked, m_keys.data(),
                     [this, &Form] { RunGuarded([this, &Form] { lstAciklamaDblClick(Form); }); });
    on(ui.btnIndirimIptal, &TillLineEdits::btnIndirimIptalClick);
    on(keys.btnOzellikOk, &TillLineEdits::btnOzellikOkClick);
    on(keys.btnOzellikClose, &TillLineEdits::btnOzellikCloseClick);
    for (QPushButton* key : {keys.btnAraToplam, keys.btnAdisyonAraToplam})
        QObject::connect(key, &QPushButton::clicked, m_keys.data(),
                         [this, &Form] { RunGuarded([this, &Form] { btnAraToplamClick(Form.Session()); }); });
    on(keys.btnYuvarlama, &TillLineEdits::btnYuvarlamaClick);
    on(keys.btnFisNotu, &TillLineEdits::btnFisNotuClick);
    on(keys.btnAdisyonFisNotu, &TillLineEdits::btnAdisyonFisNotuClick);
    for (QPushButton* key : {keys.btnIndYuzde, keys.btnIndTutar, keys.btnArttirimYuzde, keys.btnArttirimTutar}) {
        const int tag = key->property("tag").toInt();
        QObject::connect(key, &QPushButton::clicked, m_keys.data(),
                         [this, &Form, tag] { RunGuarded([this, &Form, tag] { btnIndYuzdeClick(Form, tag, true); }); });
    }
    QObject::connect(ui.lstOzellik, &QListWidget::itemClicked, m_keys.data(),
                     [this, &Form] { RunGuarded([this, &Form] { lstOzellikClick(Form); }); });
}

void TillLineEdits::ClearPendingEdits(TfrmMain& Form)
{
    m_iptalMiktar = Currency();
    m_ikramMiktar = Currency();
    m_yuvarlamaTutari = Currency();
    m_aciklamaSatiri = nullptr;
    m_aciklamaTipi = AciklamaTipi::Yok;
    ClearOzellikAdaylari(Form);
}

// Common steps ---------------------------------------------------------------------------------

void TillLineEdits::Refuse(TfrmMain& Form, const QString& Mesaj1, const QString& Mesaj2)
{
    Form.ShowMyMessage(Mesaj1, Mesaj2);
    Buzzer();
}

void TillLineEdits::SatisIdle(TfrmMain& Form, bool LeaveModes)
{
    if (LeaveModes) {
        for (TKeypadMode mode : {TKeypadMode::IsTahsilat, TKeypadMode::IsOdeme}) {
            if (m_entry.Mode(mode) > 0)
                m_entry.SetMode(Form.Session(), mode, 0);
        }
        m_entry.SetMode(Form.Session(), TKeypadMode::IsMusteriGor, 0);
    }
    Form.ShowSatisIslemi();
    Form.ResetBarkod();
}

bool TillLineEdits::SiparisRed(TfrmMain& Form, bool LeaveModes)
{
    if (Form.Session().PlatformSiparisID.isEmpty())
        return false;
    Refuse(Form, QStringLiteral(" SIPARIS BELGESINDE "), QStringLiteral("DEGISIKLIK YAPILAMAZ"));
    SatisIdle(Form, LeaveModes);
    return true;
}

// Once a payment is on the receipt no line may change, stored or new: a smaller receipt would
// leave more paid than due.
bool TillLineEdits::OdemeRed(TfrmMain& Form, const QString& Text, const QString& AdisyonText)
{
    if (!Form.Session().Fis->IsOdeme())
        return false;
    Form.ShowErrorAlert(Form.Adisyon() ? Text + AdisyonText : Text);
    Buzzer();
    SatisIdle(Form, true);
    return true;
}

bool TillLineEdits::Yetki(TfrmMain& Form, const QString& Kod, bool ShowMessage)
{
    return YetkiVeyaYetkiliOnayi(Kod, &Form, ShowMessage);
}

void TillLineEdits::CanliKopya(TfrmMain& Form)
{
    if (Form.SavePosBekletmeMain())
        Form.SavePosBekletmeDetay();
}

TSatisRow* TillLineEdits::PopupSatiri(TfrmMain& Form) const
{
    TSatisRow* line = Form.PopupSatisRow;
    return line && Form.Session().Fis->Rows().Contains(line) && !line->IsIptal() ? line : nullptr;
}

// The common start of the quantity and portion keys: the order refusal, the permission and the
// payment refusal. False (Line nullptr) when the key ends there.
bool TillLineEdits::PopupEditable(TfrmMain& Form, TSatisRow*& Line)
{
    Line = nullptr;
    if (SiparisRed(Form, true))
        return false;
    TSatisRow* line = PopupSatiri(Form);
    if (!line || !Yetki(Form, QStringLiteral("MIKART"), false))
        return false;
    if (OdemeRed(Form, OdemeAlinmis("HESAP SIRASINDA ÜRÜN DEĞİŞTİRİLEMEZ."), QString::fromUtf8(AdisyondanDuzeltiniz)))
        return false;
    Line = line;
    return true;
}

// A changed line is asked for its item promotion again: the earlier answer was for the old
// quantity or price.
void TillLineEdits::ChangeMiktar(TfrmMain& Form, TSatisRow& Line, Currency Miktar)
{
    SetSatirMiktari(Line, Miktar);
    SatirDegisti(Form, Line);
}

void TillLineEdits::SatirDegisti(TfrmMain& Form, TSatisRow& Line)
{
    Form.Session().Fis->UrunPromosyonKontrol(&Line);
    CanliKopya(Form);
    Form.RefreshList();
}

// Void -----------------------------------------------------------------------------------------

void TillLineEdits::btnSatirIptalClick(TfrmMain& Form)
{
    if (SiparisRed(Form, true))
        return;
    TSatisRow* line = PopupSatiri(Form);
    if (!line) {
        Form.ui->pnlPopup->hide();
        return;
    }
    if (OdemeRed(Form, OdemeAlinmis("HESAP SIRASINDA ÜRÜN İPTAL EDİLEMEZ."), QString::fromUtf8(AdisyondanDuzeltiniz)))
        return;
    if (line->ID() == 0) {
        const TMesajCifti mesaj = IptalMesaji(*line);
        RemoveSatir(*Form.Session().Fis, *line);
        ResetAraToplam(*Form.Session().Fis);
        CanliKopya(Form);
        Form.RefreshList();
        Form.ShowMyMessage(mesaj.Satir1, mesaj.Satir2);
        Form.ui->pnlPopup->hide();
        return;
    }
    if (!Yetki(Form, QStringLiteral("URNIPT"), false))
        return;
    const std::optional<Currency> miktar = AskMiktar(Form, *line, QStringLiteral("İptal Miktarını Belirtiniz"));
    if (!miktar)
        return;
    m_iptalMiktar = *miktar;
    OpenAciklama(Form, *line, AciklamaTipi::Iptal);
}

// The quantity a void or a complimentary mark takes: the whole line, or what the cashier
// chooses of a line of more than one piece. Nothing (the pop-up hidden) when cancelled or
// when nothing was chosen. A weighed line, or one of a broken quantity, is taken whole.
std::optional<Currency> TillLineEdits::AskMiktar(TfrmMain& Form, TSatisRow& Line, const QString& Caption)
{
    const Currency miktar = Line.Miktar();
    const bool tam = miktar.raw() % Currency(1).raw() == 0;
    if (Line.IsTartili() || miktar <= Currency(1) || !tam)
        return miktar;
    TfrmIkramIptalMiktar dialog(Line.StokAdi(), miktar.toDouble(), &Form);
    dialog.setWindowTitle(Caption);
    if (dialog.exec() != QDialog::Accepted || dialog.edtMiktar->value() <= 0) {
        Form.ui->pnlPopup->hide();
        return std::nullopt;
    }
    return Currency(dialog.edtMiktar->value());
}

// Complimentary ---------------------------------------------------------------------------------

void TillLineEdits::btnIkramClick(TfrmMain& Form)
{
    if (SiparisRed(Form, true))
        return;
    m_ikramMiktar = Currency();
    TSatisRow* line = PopupSatiri(Form);
    if (!line || !Yetki(Form, QStringLiteral("UIKRAM"), false))
        return;
    if (OdemeRed(Form, OdemeAlinmis("HESAP SIRASINDA İKRAM GİRİLEMEZ."), QString::fromUtf8(AdisyondanDuzenleyiniz)))
        return;
    const bool ikramIptal = line->IsIkram();
    if (ikramIptal) {
        QList<TSatisRow*> lines {line};
        for (const QModelIndex& index : Form.ui->lstSatis->selectionModel()->selectedRows()) {
            auto* selected = dynamic_cast<TSatisRow*>(Form.lstSatisModel->Item(index.row()).Row);
            if (selected && !lines.contains(selected))
                lines << selected;
        }
        for (TSatisRow* satis : lines) {
            satis->SetIsIkram(false);
            satis->SetIkramNedeni(QString());
        }
        Form.ui->pnlPopup->hide();
    } else {
        const std::optional<Currency> miktar = AskMiktar(Form, *line, QStringLiteral("İkram Miktarını Belirtiniz"));
        if (!miktar)
            return;
        m_ikramMiktar = *miktar;
        OpenAciklama(Form, *line, AciklamaTipi::Ikram);
    }
    ResetAraToplam(*Form.Session().Fis);
    // Taking the marks off changes what is due: the back office's copy follows at once, as it
    // does when the reason of a new mark is confirmed.
    if (ikramIptal)
        CanliKopya(Form);
    Form.RefreshList();
}

// Reason panel --------------------------------------------------------------------------------

void TillLineEdits::OpenAciklama(TfrmMain& Form, TSatisRow& Line, AciklamaTipi Tipi)
{
    const bool iptal = Tipi == AciklamaTipi::Iptal;
    db::TDbCall call(dmdPrj->connDB, iptal ? "SP_POS_SATIR_IPTAL_ACIKLAMA_LIST;1" : "SP_ADISYON_IKRAM_ACIKLAMA_LIST;1");
    db::TStoredProc& nedenler = call.open();
    LineEditKeys& keys = *m_keys;
    keys.lstAciklama->clear();
    for (; !nedenler.eof(); nedenler.next())
        keys.lstAciklama->addItem(nedenler.fieldByName("ACIKLAMA").asString());
    keys.lblAciklama->setText(Line.StokAdi());
    m_aciklamaSatiri = &Line;
    m_aciklamaTipi = Tipi;
    SetTouchState(keys.lstAciklama, iptal ? "iptal" : "ikram");
    QWidget* panel = Form.ui->pnlAciklama;
    const QRect list(Form.ui->lstSatis->mapTo(Form.ui->pnlForm, QPoint(0, 0)), Form.ui->lstSatis->size());
    panel->setGeometry(list.adjusted(list.width() / 10, list.height() / 10, -list.width() / 10, -list.height() / 10));
    panel->raise();
    panel->show();
    Form.ui->pnlPopup->hide();
    if (keys.lstAciklama->count() > 0)
        keys.lstAciklama->setCurrentRow(0);
    keys.edtAciklama->clear();
    keys.edtAciklama->setFocus();
}

void TillLineEdits::btnAciklamaVazgecClick(TfrmMain& Form)
{
    m_keys->edtAciklama->clear();
    Form.ui->pnlAciklama->hide();
    m_aciklamaSatiri = nullptr;
}

void TillLineEdits::edtAciklamaDblClick(TfrmMain& /*Form*/) { RestartAciklamaKlavyesi(*m_keys->edtAciklama); }

void TillLineEdits::lstAciklamaDblClick(TfrmMain& /*Form*/) { RestartAciklamaKlavyesi(*m_keys->edtAciklama); }

void TillLineEdits::btnAciklamaOkClick(TfrmMain& Form)
{
    LineEditKeys& keys = *m_keys;
    const bool iptal = m_aciklamaTipi == AciklamaTipi::Iptal;
    const QString yazilan = keys.edtAciklama->text().trimmed();
    const QListWidgetItem* secilen = keys.lstAciklama->currentItem();
    if (yazilan.isEmpty() && (!secilen || !secilen->isSelected())) {
        Refuse(Form, iptal ? QStringLiteral("LÜTFEN İPTAL  NEDENİ") : QStringLiteral("LÜTFEN İKRAM  NEDENİ"),
               QStringLiteral("      SEÇİNİZ!      "));
        Form.ShowLastMessage();
        return;
    }
    const QString neden = yazilan.isEmpty() ? secilen->text() : yazilan;
    keys.edtAciklama->clear();
    ResetAraToplam(*Form.Session().Fis);
    TSatisRow* line = m_aciklamaSatiri;
    m_aciklamaSatiri = nullptr;
    std::optional<TMesajCifti> mesaj;
    if (line && Form.Session().Fis->Rows().Contains(line) && !line->IsIptal()) {
        if (iptal)
            mesaj = ConfirmIptal(*Form.Session().Fis, *line, neden);
        else
            ConfirmIkram(*Form.Session().Fis, *line, neden);
    }
    CanliKopya(Form);
    Form.RefreshList();
    if (mesaj)
        Form.ShowMyMessage(mesaj->Satir1, mesaj->Satir2);
    Form.ui->pnlAciklama->hide();
}

// Part of the line is voided: that part becomes a voided line of its own. The whole line is
// voided with its complimentary mark taken off. Its line promotions go with it.
TMesajCifti TillLineEdits::ConfirmIptal(TFis& Fis, TSatisRow& Line, const QString& Neden)
{
    TSatisRow* iptal = &Line;
    if (m_iptalMiktar > Currency() && m_iptalMiktar < Line.Miktar()) {
        iptal = SplitSatir(Fis, Line, m_iptalMiktar);
        iptal->SetIsPrint(false);
    } else {
        Line.SetIsIkram(false);
        Line.SetIkramNedeni(QString());
        Fis.PromosyonList().RemoveIf([&Line](const TPromosyon& p) { return p.SatisRow() == &Line; });
    }
    const TMesajCifti mesaj = IptalMesaji(*iptal);
    iptal->SetIsIptal(true);
    iptal->SetIptalNedeni(Neden);
    return mesaj;
}

void TillLineEdits::ConfirmIkram(TFis& Fis, TSatisRow& Line, const QString& Neden)
{
    TSatisRow* ikram = &Line;
    if (m_ikramMiktar > Currency() && m_ikramMiktar < Line.Miktar()) {
        ikram = SplitSatir(Fis, Line, m_ikramMiktar);
        ikram->SetIsPrint(Line.IsPrint());
    }
    ikram->SetIsIkram(true);
    ikram->SetIkramNedeni(Neden);
}

// Quantity and portion keys -----------------------------------------------------------------------

void TillLineEdits::btnAzaltClick(TfrmMain& Form)
{
    TSatisRow* line = nullptr;
    if (!PopupEditable(Form, line))
        return;
    ResetAraToplam(*Form.Session().Fis);
    const Currency adim = Adim(*line);
    if (line->Miktar() > adim)
        ChangeMiktar(Form, *line, line->Miktar() - adim);
    else
        Form.RefreshList();
}

void TillLineEdits::btnTekrarClick(TfrmMain& Form)
{
    TSatisRow* line = nullptr;
    if (!PopupEditable(Form, line))
        return;
    if (line->Miktar() + Currency(1) > MiktarUstSiniri) {
        Refuse(Form, QStringLiteral("!  MİKTAR BİLGİSİ  !"), QStringLiteral("999.99  BÜYÜK OLAMAZ"));
        return;
    }
    if (Form.IsDepoGiris() && Form.GetStokKalan(line->PluNo()) <= 0) {
        Refuse(Form, QStringLiteral("ELİNZDE ÜRÜN KALMADI"), QStringLiteral("  SATIŞ  YAPILAMAZ  "));
        Form.ResetBarkod();
        Form.ShowSatisIslemi();
        return;
    }
    ResetAraToplam(*Form.Session().Fis);
    ChangeMiktar(Form, *line, line->Miktar() + Adim(*line));
}

void TillLineEdits::btnPorsiyonArttirClick(TfrmMain& Form) { ChangePorsiyon(Form, true); }

void TillLineEdits::btnPorsiyonAzaltClick(TfrmMain& Form) { ChangePorsiyon(Form, false); }

// A line priced by its portion keeps its portion; the others step by a quarter and never go
// below one.
void TillLineEdits::ChangePorsiyon(TfrmMain& Form, bool Arttir)
{
    TSatisRow* line = nullptr;
    if (!PopupEditable(Form, line))
        return;
    ResetAraToplam(*Form.Session().Fis);
    const Currency porsiyon = line->Porsiyon();
    if (line->PorsiyonFiyati() > Currency() || (!Arttir && porsiyon <= PorsiyonAdimi)) {
        Form.RefreshList();
        return;
    }
    line->SetPorsiyon(Arttir ? porsiyon + PorsiyonAdimi : porsiyon - PorsiyonAdimi);
    ChangeMiktar(Form, *line, line->Miktar());
}

// Price and quantity change -----------------------------------------------------------------------

void TillLineEdits::btnFiyatDegistirClick(TfrmMain& Form)
{
    if (SiparisRed(Form, false))
        return;
    QWidget* popup = Form.ui->pnlPopup;
    TSatisRow* line = PopupSatiri(Form);
    if (!Yetki(Form, QStringLiteral("FYTSAT"), false) || !line) {
        popup->hide();
        return;
    }
    if (OdemeRed(Form, OdemeAlinmis("HESAP SIRASINDA DÜZENLEME YAPILAMAZ."), QString::fromUtf8(AdisyondanDuzenleyiniz)))
        return;
    const std::optional<Currency> deger = AskDeger(Form, QStringLiteral("Fiyat Değiştirme"), line->Fiyat());
    if (!deger)
        return;
    const Currency fiyat = *deger;
    if (fiyat > FiyatUstSiniri) {
        Refuse(Form, QStringLiteral("  FİYAT ÇOK  BÜYÜK  "), QString());
        Form.ShowLastMessage();
        return;
    }
    if (fiyat < Currency() || (fiyat.isZero() && !YetkiKontrol(QStringLiteral("HEKRMR"), false))) {
        Refuse(Form, QStringLiteral("!  FİYAT SIFIRDAN  !"), QStringLiteral("! BÜYÜK  OLMALIDIR !"));
        Form.ShowLastMessage();
        return;
    }
    ResetAraToplam(*Form.Session().Fis);
    line->SetFiyat(fiyat);
    ChangeMiktar(Form, *line, line->Miktar());
}

// The line costs what the cashier types; its unit price follows. Like the price, the amount is
// kept within what the till can store and above zero (a line for nothing is a complimentary
// mark, with its reason).
void TillLineEdits::btnTutarDegistirClick(TfrmMain& Form)
{
    if (SiparisRed(Form, true))
        return;
    QWidget* popup = Form.ui->pnlPopup;
    TSatisRow* line = PopupSatiri(Form);
    if (!Yetki(Form, QStringLiteral("TTRSAT"), false) || !line) {
        popup->hide();
        return;
    }
    if (OdemeRed(Form, OdemeAlinmis("HESAP SIRASINDA DÜZENLEME YAPILAMAZ."), QString::fromUtf8(AdisyondanDuzenleyiniz)))
        return;
    const std::optional<Currency> deger = AskDeger(Form, QStringLiteral("Tutar Değiştirme"), line->Tutar());
    if (!deger)
        return;
    const Currency tutar = KurusYuvarla(*deger);
    if (tutar <= Currency()) {
        Refuse(Form, QStringLiteral("!  TUTAR SIFIRDAN  !"), QStringLiteral("! BÜYÜK  OLMALIDIR !"));
        Form.ShowLastMessage();
        return;
    }
    if (tutar > TutarUstSiniri) {
        Refuse(Form, QStringLiteral("  TUTAR ÇOK  BÜYÜK  "), QString());
        Form.ShowLastMessage();
        return;
    }
    ResetAraToplam(*Form.Session().Fis);
    SetSatirTutari(*line, tutar);
    SatirDegisti(Form, *line);
}

void TillLineEdits::btnMiktarDegistirClick(TfrmMain& Form)
{
    if (SiparisRed(Form, false))
        return;
    QWidget* popup = Form.ui->pnlPopup;
    TSatisRow* line = PopupSatiri(Form);
    if (!line || !Yetki(Form, QStringLiteral("MIKART"), false)) {
        popup->hide();
        return;
    }
    if (OdemeRed(Form, OdemeAlinmis("HESAP SIRASINDA MİKTAR DEĞİŞTİRİLEMEZ."),
                 QString::fromUtf8(AdisyondanDuzenleyiniz))) {
        popup->hide();
        return;
    }
    const std::optional<Currency> deger = AskDeger(Form, QStringLiteral("Miktar Değiştirme"), line->Miktar());
    if (!deger)
        return;
    const Currency miktar = *deger;
    if (miktar <= Currency()) {
        Refuse(Form, QStringLiteral("   MİKTAR BİLGİSİ   "), QStringLiteral("    SIFIR OLAMAZ    "));
        Form.ShowLastMessage();
        return;
    }
    if (miktar > MiktarUstSiniri) {
        Refuse(Form, QStringLiteral("!  MİKTAR BİLGİSİ  !"), QStringLiteral("999.99  BÜYÜK OLAMAZ"));
        Form.ShowLastMessage();
        return;
    }
    ::DeleteAraToplamRows(*Form.Session().Fis);
    ChangeMiktar(Form, *line, miktar);
}
