#include "sales/forms/untMain.h"

#include "ui_untMain.h"

#include "sales/forms/MessageDialog.h"
#include "sales/model/ReceiptListModel.h"
#include "sales/model/ReceiptNumber.h"
#include "sales/model/untFis.h"

#include "core/data/untAdisyon.h"
#include "core/data/untIniSettings.h"
#include "core/data/untKasiyer.h"
#include "core/dialogs/untError.h"
#include "core/dialogs/untSplashScreen.h"
#include "platform/WindowMessages.h"
#include "platform/db/Database.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QScreen>
#include <QTimer>

TfrmMain* frmMain = nullptr;
std::unique_ptr<TFis> Fis;
QString PlatformSiparisID;

namespace {

constexpr int OkDialogResult = 6;
constexpr int ErrorAlertHeight = 300;
constexpr int ErrorAlertTop = 50;

}  // namespace

TfrmMain::TfrmMain(TSalesFormServices Services, QWidget* parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::TfrmMain>())
    , m_services(Services)
    , m_window(std::make_unique<TMessageWindow>("TfrmMain", "Zentoria"))
{
    ui->setupUi(this);
    MyOKDialog = new MessageDialog("MyOKDialog", {{QStringLiteral("  .          T A M A M          ."), OkDialogResult}},
                                   this);
    MyDialog = new MessageDialog("MyDialog",
                                 {{QStringLiteral("Masa Listesini Göster"), 1}, {QStringLiteral("İşleme Devam Et"), 2}},
                                 this);
    tmrErrorAlert = new QTimer(this);
    tmrErrorAlert->setSingleShot(true);
    tmrErrorAlert->setInterval(ErrorAlertMs);
    connect(tmrErrorAlert, &QTimer::timeout, ui->AdvErrorWindow, &QWidget::hide);
    CreateStatusPanels();
    BindList();
    frmMain = this;
    // The form never stands without a receipt, whatever its creation meets later.
    Fis = std::make_unique<TFis>(lstSatisModel, ReceiptScreen{this, this, this});
    FormCreate();
}

TfrmMain::~TfrmMain()
{
    Fis.reset();
    if (frmMain == this)
        frmMain = nullptr;
}

void TfrmMain::BindList()
{
    lstSatisModel = new TReceiptListModel(this);
    QTableView* list = ui->lstSatis;
    list->setModel(lstSatisModel);
    list->horizontalHeader()->setSectionResizeMode(TReceiptListModel::CaptionColumn, QHeaderView::Stretch);
    list->horizontalHeader()->setSectionResizeMode(TReceiptListModel::StatusColumn, QHeaderView::ResizeToContents);
    list->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(lstSatisModel, &TReceiptListModel::makeVisibleRequested, list,
            [list, this](int Index) { list->scrollTo(lstSatisModel->index(Index, 0)); });
    connect(lstSatisModel, &TReceiptListModel::selectionClearRequested, list, [list] {
        list->clearSelection();
        list->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    });
    connect(list, &QTableView::clicked, this, &TfrmMain::lstSatisClick);
    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TfrmMain::lstSatisSelectItem);
    connect(ui->btnPopupClose, &QPushButton::clicked, ui->pnlPopup, &QWidget::hide);
    connect(ui->btnCancelIndirim, &QPushButton::clicked, ui->pnlIndirimIptal, &QWidget::hide);
}

void TfrmMain::CreateStatusPanels()
{
    for (int i = 0; i < StatusPanelCount; ++i) {
        sBarPanels[i] = new QLabel(ui->sBar);
        sBarPanels[i]->setObjectName(QStringLiteral("sBarPanel%1").arg(i + 1));
        ui->sBar->addWidget(sBarPanels[i], 1);
    }
    sBarPanels[0]->setText("OFFLINE");
}

void TfrmMain::FormCreate()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    setWindowState(Qt::WindowMaximized);
    setWindowTitle("Kelvora Zentoria");
    m_window->setCaption("Kelvora Zentoria");
}

void TfrmMain::SetStatusPanelText(int Index, const QString& Text)
{
    sBarPanels[Index]->setText(Text);
}

void TfrmMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_firstShow) {
        m_firstShow = false;
        FormShow();
    }
}

void TfrmMain::FormShow()
{
    FreeSplashScreen();
}

// ---- message lines and dialogs -------------------------------------------------------------

void TfrmMain::ShowMyMessage(const QString& Mesaj1, const QString& Mesaj2)
{
    m_lines.Show(Mesaj1, Mesaj2);
    ui->lblMesaj1->setText(m_lines.Line1());
    ui->lblMesaj2->setText(m_lines.Line2());
    ui->lblMesaj1->repaint();
    ui->lblMesaj2->repaint();
    ServiceOrNone(m_services.PoleDisplay).GostergeYaz(Mesaj1, Mesaj2);
}

void TfrmMain::ShowLastMessage()
{
    m_lines.ShowLast();
    ui->lblMesaj1->setText(m_lines.Line1());
    ui->lblMesaj2->setText(m_lines.Line2());
    ui->lblMesaj1->repaint();
    ui->lblMesaj2->repaint();
    ServiceOrNone(m_services.PoleDisplay).GostergeYaz(m_lines.Line1(), m_lines.Line2());
}

void TfrmMain::ShowErrorDialog(const QString& Text)
{
    TfrmError dialog(this);
    dialog.Label1->setText(Text);
    dialog.exec();
}

void TfrmMain::ShowErrorAlert(const QString& Text, const std::exception* Error)
{
    ui->lblErrorAlert->setText(Error ? Text + QString::fromUtf8(Error->what()) : Text);
    ui->AdvErrorWindow->setGeometry(0, ErrorAlertTop, ui->pnlLeft->width(), ErrorAlertHeight);
    ui->AdvErrorWindow->raise();
    ui->AdvErrorWindow->show();
    tmrErrorAlert->start();
}

int TfrmMain::ShowMyOkDialog(const QString& ACaption)
{
    return MyOKDialog->Execute(ACaption);
}

int TfrmMain::ShowMyQuestionDialog(const QString& ACaption, const QString& OkButtonCaption,
                                   const QString& CancelButtonCaption)
{
    return MyDialog->Execute(ACaption, {OkButtonCaption, CancelButtonCaption});
}

// ---- receipt list and new receipt ----------------------------------------------------------

void TfrmMain::RefreshList()
{
    if (fAdisyon)
        ServiceOrNone(m_services.LineEdits).KuverHesapla(*this);
    lstSatisModel->SetItems(BuildReceiptListItems(*Fis, this));
    if (const int count = lstSatisModel->ItemCount(); count > 0) {
        lstSatisModel->MakeVisible(count - 1);
        lstSatisModel->ClearSelection();
    }
    ShowToplamTutar(Fis->AraToplam());
    if (const auto pair = RefreshMessagePair(*Fis))
        ShowMyMessage(pair->first, pair->second);
    SaveAski(false);
}

void TfrmMain::lstSatisClick(const QModelIndex& Index)
{
    ChooseListItem(Index.isValid() ? Index.row() : -1, true);
}

void TfrmMain::lstSatisSelectItem()
{
    const QModelIndexList selected = ui->lstSatis->selectionModel()->selectedRows();
    ChooseListItem(selected.isEmpty() ? -1 : selected.first().row(), false);
}

void TfrmMain::ChooseListItem(int Row, bool FromClick)
{
    ui->pnlPopup->hide();
    TRow* row = Row >= 0 && Row < lstSatisModel->ItemCount() ? lstSatisModel->Item(Row).Row : nullptr;
    if (auto* satis = dynamic_cast<TSatisRow*>(row)) {
        if (satis->IsIptal())
            return;
        SelectedLineIndex = Row;
        ui->btnOzellikler->setEnabled(ServiceOrNone(m_services.LineEdits).HasOzellik(*this, *satis));
        ui->pnlOzellik->hide();
        ui->pnlIndirimIptal->hide();
        PopupSatisRow = satis;
        ui->btnIkram->setText(satis->IsIkram() ? QStringLiteral("İKRAM İPTAL") : QStringLiteral("İKRAM"));
        const bool miktarKilitli = ui->chkAdisyonMiktar->isChecked() && satis->ID() > 0;
        for (QWidget* key : {ui->btnAzalt, ui->btnTekrar, ui->btnPorsiyonAzalt, ui->btnPorsiyonArttir})
            key->setEnabled(!miktarKilitli);
        if (FromClick)
            ui->btnMiktarDegistir->setVisible(ui->chkMiktarDegistirilebilsin->isChecked());
        ShowBeside(ui->pnlPopup);
        return;
    }
    auto* indirim = dynamic_cast<TIndirimRow*>(row);
    if (!indirim || !(indirim->IsAraToplam() || (indirim->SatisRow() && !indirim->SatisRow()->IsIptal())))
        return;
    SelectedLineIndex = Row;
    ui->pnlOzellik->hide();
    IndirimIptalRow = indirim;
    ui->btnIndirimIptal->setEnabled(true);
    ui->btnCancelIndirim->setEnabled(true);
    ShowBeside(ui->pnlIndirimIptal);
}

// Places the panel at the right edge of the receipt area, vertically centred on the list.
void TfrmMain::ShowBeside(QWidget* Panel)
{
    Panel->adjustSize();
    const QRect list(ui->lstSatis->mapTo(ui->pnlForm, QPoint(0, 0)), ui->lstSatis->size());
    const int left = ui->pnlLeft->geometry().right() + 1;
    Panel->move(left, list.top() + list.height() / 2 - Panel->height() / 2);
    Panel->raise();
    Panel->show();
}

void TfrmMain::Clear()
{
    IItemEntry& entry = ServiceOrNone(m_services.ItemEntry);
    entry.ClearPendingEntry(*this);
    ui->lblNot->clear();
    ui->lblCariInfo->clear();
    SelectedLineIndex = -1;
    ServiceOrNone(m_services.ParkedReceipts).ClearAktifBekletmeKodu(*this);
    ServiceOrNone(m_services.LineEdits).ClearPendingEdits(*this);
    WriteIniValue("ORDER", "ORDERID", QString());
    PlatformSiparisID.clear();
    ServiceOrNone(m_services.LoyaltyCard).Reset();
    ui->lblMasaAdi->clear();
    ui->btnAdisyonMasaListesiSimple->setText(QStringLiteral("MASA LİSTESİ"));
    SetAdisyon(nullptr);
    ClearScreenOfReceipt();
    entry.SetIsAdisyon(*this, false);
    bool ok = false;
    int fiyatTipi = ReadIniValue("SETTINGS", "FIYATTIPID1").trimmed().toInt(&ok);
    if (!ok)
        fiyatTipi = 2;
    entry.SetBelgeFiyatTipId(*this, fiyatTipi);
    lstSatisModel->SetItems({});
    StartNewReceipt();
    entry.SetIsKrediMenu(*this, false);
    Fis->SetBelgeTipi(0);
    Fis->SetKasiyerKodu(AktifKasiyer.KasiyerNo);
    Fis->SetKasiyerAdi(AktifKasiyer.KasiyerAdi);
    entry.SetBelgeFiyatTipId(*this, fiyatTipi);
    for (QWidget* shown : {ui->imgEfatura, ui->imgMusteri, ui->lblCariAdi, ui->lblPlasiyer})
        shown->hide();
    Fis->SetMusteriKodu(QString());
    ResetBarkod();
    entry.SetTeraziMiktar(*this, Currency());
    entry.ClearDara(*this);
    ShowToplamTutar(Currency());
    lstSatisModel->SetItems({});
    try {
        Fis->SetBelgeKodu(ReadBelgeKodu());
    } catch (const db::EDatabaseError& e) {
        WriteLog("Fiş numarası okunamadı: " + e.message());
    }
}

// Every panel that holds a row of the receipt closes and forgets it: the rows die with the
// receipt that Clear frees next.
void TfrmMain::ClearScreenOfReceipt()
{
    for (QWidget* panel : {ui->pnlPopup, ui->pnlAciklama, ui->pnlOzellik, ui->pnlIndirimIptal})
        panel->hide();
    PopupSatisRow = nullptr;
    IndirimIptalRow = nullptr;
}

void TfrmMain::StartNewReceipt()
{
    Fis.reset();
    Fis = std::make_unique<TFis>(lstSatisModel, ReceiptScreen{this, this, this});
}

void TfrmMain::SetAdisyon(std::unique_ptr<TAdisyon> Value)
{
    fAdisyon = std::move(Value);
    ServiceOrNone(m_services.TableBill).SetAdisyon(*this, fAdisyon.get());
}

void TfrmMain::ShowToplamTutar(Currency Value)
{
    ui->edtToplamTutar->setText(Value.display(2));
}

void TfrmMain::ResetBarkod()
{
    Barkod.clear();
    Miktar = Currency(1);
}

void TfrmMain::SetBelgeTipiCaption(const QString& Caption)
{
    ui->lblBelgeTipi->setText(Caption);
}

void TfrmMain::SetCariBakiye()
{
    ServiceOrNone(m_services.ItemEntry).SetCariBakiye(*this);
}

void TfrmMain::SaveAski(bool AIsShare)
{
    ServiceOrNone(m_services.ItemEntry).SaveAski(*this, AIsShare);
}

bool TfrmMain::SavePosBekletmeMain()
{
    return ServiceOrNone(m_services.ParkedReceipts).SavePosBekletmeMain(*this);
}

void TfrmMain::SavePosBekletmeDetay()
{
    ServiceOrNone(m_services.ParkedReceipts).SavePosBekletmeDetay(*this);
}

bool TfrmMain::IsDepoGiris() const
{
    return ui->chkDepoGiris->isChecked();
}

double TfrmMain::GetStokKalan(int PluNo)
{
    return ServiceOrNone(m_services.ItemEntry).GetStokKalan(PluNo);
}

int TfrmMain::AdisyonKisiSayisi() const
{
    return fAdisyon ? fAdisyon->KisiSayisi() : 0;
}
