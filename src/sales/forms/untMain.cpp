/*
 * Runs the till's sales screen. The constructor builds the keypad, the command column, the status
 * bar, the timers, the receipt list and the line pop-up, and wires each of them to an injected
 * service that receives the shared session. FormCreate then reads the till's settings, opens the
 * branch database and lays out the keys those services make. The session's receipt (TFis) belongs
 * to this form: Clear and StartNewReceipt replace it, FormClose frees it, and many handlers refuse
 * to act while it has rows. Timer ticks and panel signals run inside Guarded, and Paused holds a
 * timer still while its handler runs. The services in turn draw on the form through its Show and
 * Set methods.
 */
#include "sales/forms/untMain.h"
#include "sales/forms/keypad/FormKeys.h"
#include "sales/forms/lineedits/LineEditKeys.h"
#include "sales/forms/lineedits/LinePopup.h"

#include "ui_untMain.h"

#include "sales/forms/keypad/KeypadPanel.h"
#include "sales/forms/keypad/KomutPanel.h"
#include "sales/forms/parked/AskiButtons.h"
#include "sales/forms/payment/EDocumentCalls.h"
#include "sales/forms/payment/KrediPanel.h"
#include "sales/forms/payment/PrintKeys.h"
#include "sales/forms/settings/FontPanel.h"
#include "sales/forms/settings/SettingsPanel.h"
#include "sales/forms/shortcuts/ShortCutPanel.h"
#include "sales/forms/widgets/MessageDialog.h"
#include "sales/model/edocs/UnstoredEDocuments.h"
#include "sales/model/keypad/AnswerMessages.h"
#include "sales/model/keypad/CariLookup.h"
#include "sales/model/keypad/MessageLines.h"
#include "sales/model/lineedits/LineEditRules.h"
#include "sales/model/parked/AskiSlots.h"
#include "sales/model/payment/PaymentRules.h"
#include "sales/model/payment/TillPrinter.h"
#include "sales/model/receipt/ReceiptListModel.h"
#include "sales/model/receipt/ReceiptNumber.h"
#include "sales/model/receipt/untFis.h"
#include "sales/model/scale/ScaleFrames.h"
#include "sales/model/till/MonitorPlacement.h"
#include "sales/model/till/SiparisBlink.h"
#include "sales/model/till/TillData.h"
#include "sales/model/till/VersionText.h"

#include "core/data/SettingsStore.h"
#include "core/data/untAdisyon.h"
#include "core/data/untDataModule.h"
#include "core/data/untDbHelpers.h"
#include "core/data/untDoviz.h"
#include "core/data/untIniSettings.h"
#include "core/data/untKasiyer.h"
#include "core/data/untSystemHelpers.h"
#include "core/data/untTextHelpers.h"
#include "core/dialogs/ReportRunner.h"
#include "core/dialogs/untError.h"
#include "core/dialogs/untKasiyerPassword.h"
#include "core/dialogs/untMessage.h"
#include "core/dialogs/untShowMessage.h"
#include "core/dialogs/untSplashScreen.h"
#include "core/net/untExchangeRates.h"
#include "core/system/untExitProgram.h"
#include "core/system/untNetDir.h"
#include "core/system/untProcessHelpers.h"
#include "core/widgets/untPrintHelpers.h"
#include "core/widgets/untTouchStyle.h"
#include "platform/AppDir.h"
#include "platform/SerialPort.h"
#include "platform/Shell.h"
#include "platform/TimeService.h"
#include "platform/TurkishLocale.h"
#include "platform/WindowMessages.h"
#include "platform/db/Database.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPropertyAnimation>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QScreen>
#include <QShowEvent>
#include <QSpinBox>
#include <QStatusBar>
#include <QTimer>

#include <utility>

namespace {

// The answer MyOKDialog returns for its single key, and so the value ShowMyOkDialog hands back
// when the cashier confirms.
constexpr int OkDialogResult = 6;
constexpr int ErrorAlertHeight = 300;
constexpr int ErrorAlertTop = 50;
// The wait, in milliseconds, between killing a running card-terminal program and starting it again
// in RestartPosProgram, so that the new copy does not start while the old one is still going.
constexpr int PosProgramEndMs = 1000;
// The screen height, in pixels, from which the form marks itself "large" for the skin. A
// 1080-pixel-high display gets the mark; a 768-pixel one does not.
constexpr int LargeScreenHeight = 1000;
constexpr int MinTouchRowHeight = 40;
constexpr int KrediMenuButtonCount = 20;
// Window message numbers that WndProc compares against the messages arriving at the hidden message
// window; any other number is ignored there.
constexpr quint32 WM_YENISIPARIS = 10900;
constexpr quint32 WM_PROCESSMESSAGES = 3268;

// Where [SETTINGS] TEST = "1" makes the till look for the online-order programs instead of
// its own folder: the developers' copy of them.
const char* const DevelopmentFolder = "/opt/zentoria-dev";

// The single text shown on the info label both when StartCallerID reports failure and when it
// throws.
QString CallerIdHatasi() { return QStringLiteral("Caller ID Hatası, Cihaz kurulumu yapılmamış olabilir."); }

// A boolean setting read as a whole number (empty or not a number: 0).
bool IniFlag(const char* Section, const char* Key) { return ReadIniValue(Section, Key).trimmed().toInt() != 0; }

// The online-order button's face; the skin gives each its colours (the alert face is the
// state "alert").
void ShowSiparisFace(QWidget* Button, TSiparisFace Face)
{
    // Any face other than Alert maps to the empty state. Because the blink timer calls this on
    // every tick, the state is set only when it differs, which avoids restyling the button twice a
    // second for nothing.
    const char* state = Face == TSiparisFace::Alert ? "alert" : "";
    if (Button->property("state").toString() != QLatin1String(state))
        SetTouchState(Button, state);
}

// The input to SalesFormRect and FirstShowPlacement: one entry per screen, holding its geometry
// and whether it is the primary one, in the order Qt lists the screens.
QList<TMonitor> Monitors()
{
    QList<TMonitor> monitors;
    const QScreen* primary = QGuiApplication::primaryScreen();
    for (const QScreen* screen : QGuiApplication::screens())
        monitors.append({screen->geometry(), screen == primary});
    return monitors;
}

}  // namespace

// m_session refers either to the session the services bring or, when they bring none, to the one
// this form makes and keeps in m_ownSession. That reference is fixed for the form's whole life,
// and every service call below receives it.
TfrmMain::TfrmMain(TSalesFormServices Services, QWidget* parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::TfrmMain>())
    , m_services(Services)
    , m_ownSession(Services.Session ? nullptr : std::make_unique<TSaleSession>())
    , m_session(Services.Session ? *Services.Session : *m_ownSession)
    , m_window(std::make_unique<TMessageWindow>("TfrmMain", "Zentoria"))
{
    // Set before the controls are made, so that the skin sees it: on a full-HD till the receipt
    // and the display grow with the screen.
    if (const QScreen* display = screen(); display && display->geometry().height() >= LargeScreenHeight)
        setProperty("screenSize", "large");
    ui->setupUi(this);
    // These three insert widgets into containers that setupUi has just made. ConnectKeypad,
    // PlacePaymentKeys and FormCreate later rely on m_keypad, m_komut, m_krediMenu and lblVKN
    // existing.
    CreateKeypad();
    CreateKrediMenu();
    CreateCariVknLabel();
    // A refused permission is told on the message lines.
    SetMesajSatirlari(this);
    // MyOKDialog has one answer. MyDialog has two, numbered 1 and 2, and ShowMyQuestionDialog
    // relabels them on each call while the numbers stay the same.
    MyOKDialog = new MessageDialog("MyOKDialog", {QStringLiteral("  .          T A M A M          ."), OkDialogResult},
                                   std::nullopt, this);
    MyDialog = new MessageDialog("MyDialog", {QStringLiteral("Masa Listesini Göster"), 1},
                                 MessageDialog::Answer {QStringLiteral("İşleme Devam Et"), 2}, this);
    // A single-shot timer. ShowErrorAlert restarts it on every alert, so the error window hides
    // ErrorAlertMs after the latest alert, not after the first one.
    tmrErrorAlert = new QTimer(this);
    tmrErrorAlert->setSingleShot(true);
    tmrErrorAlert->setInterval(ErrorAlertMs);
    connect(tmrErrorAlert, &QTimer::timeout, ui->AdvErrorWindow, &QWidget::hide);
    // One empty image list per shortcut page. SizeImageLists gives them their real size when the
    // form is shown, because only then do the shortcut buttons have a size.
    for (int i = 0; i < ShortCutPageCount; ++i)
        ImgList.emplace_back(0, 0);
    CreateStatusPanels();
    CreateTimers();
    ConnectTimers();
    BindList();
    ConnectPrinting();
    // The command column's Enter goes to the item entry's btnEnterClick. SellKuver sells the cover
    // charge by clicking this same Enter with the barcode and quantity already set.
    connect(m_komut, &KomutPanel::enterPressed, this,
            [this] { Guarded([this] { ServiceOrNone(m_services.ItemEntry).btnEnterClick(m_session); }); });
    ConnectKeypad();
    connect(ui->btnSiparis, &QPushButton::clicked, this,
            [this] { ServiceOrNone(m_services.OnlineOrders).btnSiparisClick(m_session); });
    // Messages posted to the hidden window reach WndProc on the form's thread, inside Guarded like
    // every other handler.
    connect(m_window.get(), &TMessageWindow::messageReceived, this,
            [this](quint32 Msg, qint64 WParam, qint64 LParam) { Guarded([&] { WndProc(Msg, WParam, LParam); }); });
    m_session.AttachScreen(this);
    // The form never stands without a receipt, whatever its creation meets later.
    m_session.Fis = std::make_unique<TFis>(lstSatisModel, ReceiptScreen {this, this, this});
    // FormCreate runs last because it calls Clear, which needs the list model, the line pop-up,
    // the keypad and a receipt, all of which are made above.
    FormCreate();
}

TfrmMain::~TfrmMain()
{
    // Withdraws the form as the message-line target it became in the constructor, before the
    // receipt and the screen attachment go.
    SetMesajSatirlari(nullptr);
    // The receipt points at this form's list and screen: it goes with the form.
    m_session.Fis.reset();
    m_session.AttachScreen(nullptr);
}

// Each timer is a child of the form, so FormClose's sweep over findChildren<QTimer*> stops it. The
// object name lets the timer be told apart among the form's children.
QTimer* TfrmMain::NewTimer(const char* Name, int Interval, bool Active)
{
    auto* timer = new QTimer(this);
    timer->setObjectName(QString::fromLatin1(Name));
    timer->setInterval(Interval);
    if (Active)
        timer->start();
    return timer;
}

void TfrmMain::CreateTimers()
{
    // The intervals are in milliseconds. Timers made inactive are started elsewhere: tmrMasa by
    // FirstShow, tmrOrder, tmrSiparis and tmrCallerIdWeb by tmrMasaTimer, tmrGosterge by
    // OpenGostergePort, and tmrPosMesaj by FormCreate when the head-office connection is up.
    tmrData = NewTimer("tmrData", 3000, true);
    tmrGosterge = NewTimer("tmrGosterge", 10, false);
    tmrDate = NewTimer("tmrDate", 10000, true);
    // With a 1 ms interval tmrMasa acts as a one-shot: tmrMasaTimer stops it at once, and
    // FirstShow, ResumeMasaPlani and ShowMasaPlani start it again when the table plan is due.
    tmrMasa = NewTimer("tmrMasa", 1, false);
    tmrCallerID = NewTimer("tmrCallerID", 5000, true);
    tmrConnection = NewTimer("tmrConnection", 1000, true);
    tmrOrder = NewTimer("tmrOrder", 300, false);
    tmrSiparis = NewTimer("tmrSiparis", 500, false);
    tmrSiparisButton = NewTimer("tmrSiparisButton", 500, true);
    tmrPosMesaj = NewTimer("tmrPosMesaj", 10000, false);
    tmrCallerIdWeb = NewTimer("tmrCallerIdWeb", 1000, false);
    tmrAski = NewTimer("tmrAski", 2000, true);
}

void TfrmMain::ConnectTimers()
{
    // Every tick runs inside Guarded. As ApplyFonts relies on, a handler that throws is reported
    // there and does not end the timer's connection.
    const auto on = [this](QTimer* Timer, std::function<void()> Handler) {
        connect(Timer, &QTimer::timeout, this, [this, Handler] { Guarded(Handler); });
    };
    on(tmrDate, [this] { tmrDateTimer(); });
    on(tmrMasa, [this] { tmrMasaTimer(); });
    // The paused handlers can take longer than their own interval, through network calls, dialogs
    // or an order load. Stopping the timer for the handler's duration keeps its next tick from
    // entering it again meanwhile.
    on(tmrConnection, [this] { Paused(tmrConnection, [this] { tmrConnectionTimer(); }); });
    on(tmrOrder, [this] { Paused(tmrOrder, [this] { tmrOrderTimer(); }); });
    on(tmrSiparis, [this] { Paused(tmrSiparis, [this] { tmrSiparisTimer(); }); });
    on(tmrSiparisButton, [this] { Paused(tmrSiparisButton, [this] { tmrSiparisButtonTimer(); }); });
    on(tmrData, [this] { ServiceOrNone(m_services.HeadOffice).tmrDataTimer(m_session); });
    on(tmrPosMesaj,
       [this] { Paused(tmrPosMesaj, [this] { ServiceOrNone(m_services.HeadOffice).tmrPosMesajTimer(m_session); }); });
    on(tmrGosterge, [this] { Paused(tmrGosterge, [this] { tmrGostergeTimer(); }); });
    on(tmrCallerID, [this] { ServiceOrNone(m_services.CallerId).tmrCallerIDTimer(m_session); });
    on(tmrCallerIdWeb, [this] { ServiceOrNone(m_services.CallerId).tmrCallerIdWebTimer(m_session); });
    on(tmrAski, [this] { ServiceOrNone(m_services.ParkedReceipts).tmrAskiTimer(m_session); });
}

void TfrmMain::Guarded(const std::function<void()>& Handler) { RunGuarded(Handler); }

// Resume restarts the timer in its destructor, so the timer comes back even when Handler throws.
// It reads m_closed by reference, so a handler during which the form closed leaves its timer
// stopped.
void TfrmMain::Paused(QTimer* Timer, const std::function<void()>& Handler)
{
    Timer->stop();
    struct Resume {
        QTimer* timer;
        const bool& closed;
        ~Resume()
        {
            if (!closed)
                timer->start();
        }
    } resume {Timer, m_closed};
    Handler();
}

void TfrmMain::BindList()
{
    // The model belongs to the form. The receipt made later is given this model and fills it
    // through RefreshList and RedrawList.
    lstSatisModel = new TReceiptListModel(this);
    QTableView* list = ui->lstSatis;
    list->setModel(lstSatisModel);
    list->horizontalHeader()->setSectionResizeMode(TReceiptListModel::CaptionColumn, QHeaderView::Stretch);
    list->horizontalHeader()->setSectionResizeMode(TReceiptListModel::StatusColumn, QHeaderView::ResizeToContents);
    list->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // A row is what the cashier touches to edit a line: finger-high, however small the font.
    list->verticalHeader()->setMinimumSectionSize(MinTouchRowHeight);
    // The view lays a new row out only on its next layout pass: scrolled to before it, within the
    // scroll range of the rows before, the newest line of a long receipt stayed partly below.
    connect(lstSatisModel, &TReceiptListModel::makeVisibleRequested, list, [list, this](int Index) {
        list->doItemsLayout();
        list->scrollTo(lstSatisModel->index(Index, 0));
    });
    // Clearing only the selection would leave the current index, and with it the focus frame, on
    // the last touched row. Setting it to an invalid index with NoUpdate clears it without
    // selecting anything.
    connect(lstSatisModel, &TReceiptListModel::selectionClearRequested, list, [list] {
        list->clearSelection();
        list->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    });
    // A touch and a change of selection both lead to ChooseListItem. Only the touch passes
    // FromClick as true, and only a touch can offer the quantity-change key.
    connect(list, &QTableView::clicked, this, &TfrmMain::lstSatisClick);
    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TfrmMain::lstSatisSelectItem);
    CreateLinePopup();
}

// The bar ends up holding hidden panel 0, the status image, then panels 1 to 6: online state,
// KASANO, cashier, date, time and program version. The cashier panel (index 3) gets twice the
// stretch of the others.
void TfrmMain::CreateStatusPanels()
{
    for (int i = 0; i < StatusPanelCount; ++i) {
        if (i == 1) {
            sBarImage1 = new QLabel(ui->sBar);
            sBarImage1->setObjectName(QStringLiteral("sBarImage1"));
            ui->sBar->addWidget(sBarImage1);
        }
        sBarPanels[i] = new QLabel(ui->sBar);
        sBarPanels[i]->setObjectName(QStringLiteral("sBarPanel%1").arg(i));
        ui->sBar->addWidget(sBarPanels[i], i == 3 ? 2 : 1);
    }
    // Panel 0 has no text set here and stays hidden. OFFLINE is what panel 1 shows until
    // SetOnlineState runs from LoadSettings.
    sBarPanels[0]->hide();
    sBarPanels[1]->setText("OFFLINE");
}

// The keypad and the command column stand where the screen's layout keeps their place: first
// in the key row, the keypad twice as wide as the column.
void TfrmMain::CreateKeypad()
{
    constexpr int KeypadStretch = 4;
    constexpr int KomutStretch = 2;
    m_keypad = new KeypadPanel(ui->pnlButtons);
    m_komut = new KomutPanel(ui->pnlButtons);
    ui->layButtons->insertWidget(0, m_keypad, KeypadStretch);
    ui->layButtons->insertWidget(1, m_komut, KomutStretch);
}

// Every handler here calls ServiceOrNone at press time, not at connection time, so the service in
// use is whatever m_services holds when the key is pressed.
void TfrmMain::ConnectKeypad()
{
    // `btn0Click`: every keypad key hands its number to the item entry.
    connect(m_keypad, &KeypadPanel::valuePressed, this, [this](int Key) {
        Guarded([this, Key] { ServiceOrNone(m_services.ItemEntry).KeypadValue(m_session, Key); });
    });
    // The table-list keys leave the bill for the table plan.
    const auto masaListesi
        = [this] { Guarded([this] { ServiceOrNone(m_services.TableBill).btnMasaListesiClick(m_session); }); };
    connect(m_komut, &KomutPanel::masaListesiPressed, this, masaListesi);
    connect(ui->btnAdisyonMasaListesiSimple, &QPushButton::clicked, this, masaListesi);
    // İPTAL and the arrow keys act on the active keypad mode.
    const std::pair<void (KeypadPanel::*)(), void (IItemEntry::*)(TSaleSession&)> modeKeys[] = {
        {&KeypadPanel::iptalPressed, &IItemEntry::btnIptalClick},
        {&KeypadPanel::upPressed, &IItemEntry::btnUpClick},
        {&KeypadPanel::downPressed, &IItemEntry::btnDownClick},
    };
    // The handler is copied into each lambda through an init-capture because a structured binding
    // cannot be captured by name before C++20. Each key therefore keeps its own member pointer.
    for (const auto& [signal, handler] : modeKeys) {
        connect(m_keypad, signal, this, [this, handler = handler] {
            Guarded([this, handler] { (ServiceOrNone(m_services.ItemEntry).*handler)(m_session); });
        });
    }
}

void TfrmMain::FormCreate()
{
    // The item entry gets the keypad and command column first, because Clear and the mode keys
    // below work through it.
    IItemEntry& entry = ServiceOrNone(m_services.ItemEntry);
    entry.SetKeypad(*m_keypad, *m_komut);
    entry.SetWarningMessage(m_session, QString());
    setWindowState(Qt::WindowMaximized);
    ReadKuverStokKodu();
    SetNetworkTestFromSettings();
    ZentoriaPrint = IniFlag("SETTINGS", "ZENTORIAPRINT");
    SetSiparisButtonVisibility();
    LoadPictures();
    FindKasa();
    sBarPanels[6]->setText(ProgramVersionText());
    tmrDateTimer();
    CopyIadeTemplate();
    // A till with an invoice printer and no return printer set gets the invoice printer for
    // returns as well. For example, FATURAPRINTERINDEX 2 with an empty IADEPRINTERINDEX writes 2
    // there; an index of 0 or one that is not a number writes nothing.
    if (ReadIniValue("SETTINGS", "FATURAPRINTERINDEX").trimmed().toInt() > 0
        && ReadIniValue("SETTINGS", "IADEPRINTERINDEX").isEmpty())
        WriteIniValue("SETTINGS", "IADEPRINTERINDEX", ReadIniValue("SETTINGS", "FATURAPRINTERINDEX"));
    QDir().mkpath(AppFile("LOGS"));
    entry.SetBelgeFiyatTipId(m_session, 0);
    setWindowTitle("Kelvora Zentoria");
    m_window->setCaption("Kelvora Zentoria");
    // Everything after this needs the branch database. When it cannot be opened, creation stops
    // with m_created false, and the receipt keeps the state the constructor gave it.
    if (!ReconnectBranchDatabase()) {
        m_created = false;
        return;
    }
    // Before any hand-over to the integrator can run.
    Guarded([] { SetAsideUnstoredEDocuments(dmdPrj->connDB); });
    // A hold-slot index that is missing or not a number becomes 1.
    bool ok = false;
    AskiIndex = ReadIniValue("SETTINGS", "ASKIINDEX").trimmed().toInt(&ok);
    if (!ok)
        AskiIndex = 1;
    QDir().mkpath(AppFile("ASKI"));
    // Hold-slot writes left half done by an earlier run are removed before the hold buttons are
    // made, and each removal is logged by file name.
    for (const QString& name : RemoveKilledAskiWrites())
        WriteLog(QStringLiteral("Yarım kalan askı yazımı silindi: ") + name);
    CreateAskiButtons();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        resize(screen->size());
    // Shortcuts, line-edit keys and mode keys are made before Clear, and the payment keys after
    // it. LoadSettings runs only once all of them exist, because it fills the typed settings that
    // the line pop-up and the programs started below read.
    ServiceOrNone(m_services.ShortCuts).CreateShortCuts(m_session, *ui->pnlShortCuts);
    CreateLineEditKeys();
    ServiceOrNone(m_services.ModeEntry).CreateModeKeys(m_session, *m_komut);
    Clear();
    PlacePaymentKeys();
    // A failing settings load is reported by Guarded, and creation goes on to the payment keys and
    // the external programs with whatever settings were set.
    Guarded([this] { LoadSettings(); });
    ServiceOrNone(m_services.PaymentKeys).LoadKrediButtons(m_session);
    m_linePopup->SetBirimFiyatVisible(m_session.Ayarlar.OzellikBirimFiyat);
    StartYazarKasaProgram();
    RestartPosProgram();
    StartCallerID();
    // The head-office message timer starts only when its connection is already up at creation.
    if (!tmrPosMesaj->isActive() && dmdPrj->ConnMrk.connected())
        tmrPosMesaj->start();
}

void TfrmMain::ReadKuverStokKodu()
{
    // No cover definition leaves KuverStokKodu as the session had it.
    if (const std::optional<TKuverTanim> kuver = ReadKuverTanim())
        m_session.KuverStokKodu = kuver->StokKodu;
}

// Qarvo's own order module shows the button always; otherwise it shows when an online-order
// program lies beside the executable, the Kelvora program deciding alone when it is there.
void TfrmMain::SetSiparisButtonVisibility()
{
    if (IniFlag("SETTINGS", "QARVOSIPARIS")) {
        ui->btnSiparis->setText(QStringLiteral("QARVO SİPARİŞ"));
        ui->btnSiparis->show();
        return;
    }
    const bool test = ReadIniValue("SETTINGS", "TEST") == "1";
    // [SETTINGS] TEST set to "1" looks for the first order program in the development folder
    // instead of beside the executable.
    const QString zentoria = ResolvePath(test ? DevelopmentFolder : AppDir(), "ZentoriaSiparis.Exe");
    bool visible = QFileInfo::exists(zentoria);
    // The second program follows the development folder only when both test keys are "1". Finding
    // either program makes the button visible.
    const bool kelvoraTest = test && ReadIniValue("DERINOVA", "TEST") == "1";
    const QString kelvora = ResolvePath(kelvoraTest ? DevelopmentFolder : AppDir(), "KelvoraOnlineSiparis.Exe");
    if (QFileInfo::exists(kelvora))
        visible = true;
    ui->btnSiparis->setVisible(visible);
}

void TfrmMain::ShowSiparisButton(bool Visible) { ui->btnSiparis->setVisible(Visible); }

// A picture that is missing or cannot be read leaves its label as the UI made it. ShowFirmaLogo
// later shows the company logo only when a picture was actually set.
void TfrmMain::LoadPictures()
{
    const struct {
        const char* file;
        QLabel* label;
    } pictures[] = {{"FIRMALOGO.jpg", ui->ImgFirmaLogo}, {"GENELLOGO.jpg", ui->ImgShortCuts}};
    for (const auto& picture : pictures) {
        const QPixmap pixmap(AppFile(QString::fromLatin1(picture.file)));
        if (pixmap.isNull())
            continue;
        picture.label->setPixmap(pixmap);
        picture.label->show();
    }
}

void TfrmMain::FindKasa()
{
    // A till number with no branch gives SubeID 0 and a message, and creation carries on.
    const std::optional<int> subeId = ReadKasaSubeID(ReadIniValue("SETTINGS", "KASANO"));
    SubeID = subeId.value_or(0);
    if (!subeId)
        ShowMessage(QStringLiteral("Kasa Numarasının Doğru Girildiğinden Emin Olunuz.!"), this);
}

// A till set up before return documents had a template of their own prints them on the
// invoice's.
void TfrmMain::CopyIadeTemplate()
{
    const QString iade = AppFile("Print\\IADE.FR3");
    if (!QFileInfo::exists(iade))
        QFile::copy(AppFile("Print\\FATURA.FR3"), iade);
}

// The connection is closed first so that an open connection takes the new connection string. The
// user code goes in as the application name seen by the database server. Any std::exception on the
// way means false.
bool TfrmMain::ReconnectBranchDatabase()
{
    db::TDbConnection& connection = dmdPrj->connDB;
    try {
        connection.close();
        connection.setConnectionString(ReadIniValue("SETTINGS", "CONNSTR")
                                       + ";Application Name=" + ReadIniValue("SETTINGS", "USERCODE"));
        connection.open();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Nothing is started when the till type has no program, when that program is already running, or
// when its file is missing.
void TfrmMain::StartYazarKasaProgram()
{
    const QString program = YazarKasaProgram(m_session.Ayarlar.YazarKasaTip);
    if (program.isEmpty() || IsProcessRunning(program))
        return;
    const QString file = AppFile(program);
    if (QFileInfo::exists(file))
        Shell().shellExecute("open", file, QString(), QString(), TShowMode::Minimized);
}

// The card-terminal program is started afresh for every device type; the folder setting is
// used as written, so it has to end with a separator.
void TfrmMain::RestartPosProgram()
{
    const QString name = QStringLiteral("VerEvozaZiza.exe");
    const QString folder = ReadIniValue("POS", "PATHKREDIKART");
    // An empty folder setting means the executable's own folder plus a separator; otherwise the
    // folder is used exactly as written.
    const QString file = ResolvePath(AppDir(), (folder.isEmpty() ? AppDir() + "/" : folder) + name);
    // A running copy is killed and given PosProgramEndMs to end before the new one starts.
    if (IsProcessRunning(name)) {
        KillProcess(name);
        TimeService::Delay(PosProgramEndMs);
    }
    if (QFileInfo::exists(file))
        Shell().shellExecute("open", file, QString(), QString(), TShowMode::Minimized);
}

void TfrmMain::StartCallerID()
{
    // Caller ID is started only when the settings ask for it.
    if (!m_session.Ayarlar.CallerID)
        return;
    bool started = false;
    try {
        started = ServiceOrNone(m_services.CallerId).StartCallerID(m_session);
    } catch (const std::exception&) {
        started = false;
    }
    if (!started)
        ui->lblInfo->setText(CallerIdHatasi());
}

void TfrmMain::SetStatusPanelText(int Index, const QString& Text) { sBarPanels[Index]->setText(Text); }

// Index 0 of images is offline and 1 online. The icon is scaled to the panel's text height, so it
// follows font changes. The index is also kept in the "image" property.
void TfrmMain::SetOnlineState(bool Online)
{
    static const char* const images[] = {":/skin/network-offline.png", ":/skin/network-online.png"};
    const int image = Online ? 1 : 0;
    sBarPanels[1]->setText(Online ? QStringLiteral("ONLINE  ") : QStringLiteral("OFFLINE  "));
    sBarImage1->setPixmap(QPixmap(QString::fromLatin1(images[image]))
                              .scaledToHeight(sBarPanels[1]->fontMetrics().height(), Qt::SmoothTransformation));
    sBarImage1->setProperty("image", image);
}

// A spontaneous show comes from the window system, for example when the window is restored after
// being minimised. Only the program's own show runs FormShow.
void TfrmMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

// The shortcut pages are laid out again for every new size of the form.
void TfrmMain::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    ServiceOrNone(m_services.ShortCuts).ArrangeScreen(m_session);
}

// Runs on every non-spontaneous show. m_firstShow is cleared before FirstShow runs, so a show that
// happens during FirstShow (it raises and activates the window) does not run FirstShow a second
// time.
void TfrmMain::FormShow()
{
    PlaceOnMonitor();
    IShortCuts& shortCuts = ServiceOrNone(m_services.ShortCuts);
    shortCuts.ArrangeScreen(m_session);
    SizeImageLists();
    ui->pnlShortCuts->ShowPage(0);
    if (m_firstShow) {
        m_firstShow = false;
        FirstShow();
    }
    shortCuts.LoadShortCuts(m_session);
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TfrmMain::PlaceOnMonitor()
{
    // An invalid rectangle from SalesFormRect leaves the form where it is.
    if (const QRect area = SalesFormRect(Monitors()); area.isValid())
        setGeometry(area);
}

// With a second monitor the customer screen goes to the monitor that does not start at the
// left edge and the sales form to the one that does.
void TfrmMain::PlaceCustomerScreen()
{
    const TFirstShowPlacement placement = FirstShowPlacement(Monitors());
    if (placement.CustomerScreen)
        ServiceOrNone(m_services.CustomerScreen).ShowCustomerScreen(m_session, *placement.CustomerScreen);
    if (placement.SalesForm)
        setGeometry(*placement.SalesForm);
}

// The pictures of the shortcut buttons take the size Program.ini gives, else that of the first
// button less its margins.
void TfrmMain::SizeImageLists()
{
    // For example, with no sizes in Program.ini and a first button of 120×90, the pictures become
    // 115×70. A size that is written but not a number counts as missing. With neither a setting
    // nor a btnSc001 button the size is 0.
    const QWidget* first = findChild<QWidget*>(QStringLiteral("btnSc001"));
    bool ok = false;
    int width = ReadProgramIniValue("SHORTCUTS", "RESIMWIDTH").trimmed().toInt(&ok);
    if (!ok)
        width = first ? first->width() - 5 : 0;
    int height = ReadProgramIniValue("SHORTCUTS", "RESIMHEIGHT").trimmed().toInt(&ok);
    if (!ok)
        height = first ? first->height() - 20 : 0;
    FillImageLists(QSize(width, height));
}

// Every page's list is resized and given the icon. The warning shown after the loop is the text
// the last list returned, and it is shown once, not per page.
void TfrmMain::FillImageLists(QSize Size)
{
    QString warning;
    for (TImageList& list : ImgList) {
        list.SetSize(Size.width(), Size.height());
        warning = AddQarvoIconToImageList(list);
    }
    if (!warning.isEmpty())
        ShowMessageForm(warning, mtWarning, true);
}

// The payment menu's font size is chosen per till in Program.ini, so it cannot be part of the
// shipped skin.
void TfrmMain::ApplyKrediMenuFontSize()
{
    // An empty setting leaves the skin's size. A number applies to btnMenuKredi1 through
    // btnMenuKredi20, so "12" gives 12pt; anything else, such as "abc", gives 8pt. Keys that do
    // not exist are skipped.
    const QString size = ReadProgramIniValue("KREDIMENU", "FONT_SIZE");
    if (size.isEmpty())
        return;
    bool number = false;
    const int points = size.trimmed().toInt(&number);
    for (int i = 1; i <= KrediMenuButtonCount; ++i) {
        if (auto* key = findChild<QWidget*>(QStringLiteral("btnMenuKredi%1").arg(i)))
            key->setStyleSheet(QStringLiteral("font-size: %1pt;").arg(number ? points : 8));
    }
}

void TfrmMain::FirstShow()
{
    // Payment slot 98 is written into Program.ini on every start, whatever it held before.
    WriteProgramIniValue("KREDI", "ADI98", "PUVENIX");
    WriteProgramIniValue("KREDI", "ISTICKET98", "1");
    // No part-payment collection is carried into the first table plan.
    IsParcaliTahsilat = false;
    ParcaliTahsilatButtonName.clear();
    // Starts the cycle in which tmrMasaTimer decides between the counter and the table plan.
    tmrMasa->start();
    PlaceCustomerScreen();
    ApplyKrediMenuFontSize();
    raise();
    activateWindow();
    // The splash screen goes only after the sales form has been raised and activated, so there is
    // no moment with neither on screen.
    FreeSplashScreen();
    Clear();
    // With the order module setting off and the order button shown, the button is pressed once at
    // start, just as the cashier would press it.
    if (ReadIniValue("SETTINGS", "QARVOSIPARIS").trimmed().toInt() == 0 && ui->btnSiparis->isVisibleTo(this))
        ui->btnSiparis->click();
}

// ---- timers ----------------------------------------------------------------------------------

void TfrmMain::tmrDateTimer()
{
    // The time panel is refreshed every 10 seconds, so a new minute can appear up to 10 seconds
    // late.
    const QDateTime now = Now();
    sBarPanels[4]->setText(FormatDateTr(now.date()) + "  ");
    sBarPanels[5]->setText(FormatTimeTr(now.time()) + "  ");
}

void TfrmMain::ShowSatisIslemi() { ShowMyMessage(QStringLiteral("*** SATIŞ İŞLEMİ ***"), QString()); }

// Each run decides what comes after a sale. With tables off and the table-list key unmarked, it
// shows the counter message and starts the order and caller timers. Otherwise it ends the receipt,
// releases the cashier's tables, may lock the till for a login, and shows the table plan. That
// plan returns once a bill has been chosen.
void TfrmMain::tmrMasaTimer()
{
    tmrMasa->stop();
    // A pending caller ID takes this tick over. tmrMasa is not started again here.
    if (ServePendingCallerID())
        return;
    ServiceOrNone(m_services.EInvoiceUsers).EFaturaListesiGuncelle(m_session);
    // Tag 1 is the mark ShowMasaPlani leaves, which sends even a till without tables to the plan.
    if (!m_session.Ayarlar.Masa && m_komut->MasaListesi()->property("Tag").toInt() != 1) {
        // The counter may have been locked after the sale, and another cashier logged in.
        if (m_session.Fis->KasiyerKodu() != AktifKasiyer.KasiyerNo)
            ShowKasiyer();
        WriteIniValue("SETTINGS", "ISFIRSTSHOW", "0");
        // std::exchange reads the flag and clears it in one step, so the warning about an order
        // that did not reach a printer is shown only once.
        if (std::exchange(m_session.YaziciyaGitmeyenSiparis, false))
            ShowMyMessage(CenterText(QString::fromUtf8(YaziciyaGitmedi1), u' ', TMessageLines::Width),
                          CenterText(QString::fromUtf8(YaziciyaGitmedi2), u' ', TMessageLines::Width));
        else
            ShowSatisIslemi();
        tmrCallerIdWeb->start();
        tmrSiparis->start();
        tmrOrder->start();
        return;
    }
    m_komut->MasaListesi()->setProperty("Tag", 0);
    Clear();
    ReleaseKasiyerTables(AktifKasiyer.KasiyerNo);
    // The part-payment state is copied out and reset before the plan opens, so it reaches ShowMasa
    // once and no later plan sees it again.
    const bool parcaliTahsilat = IsParcaliTahsilat;
    const QString parcaliButton = ParcaliTahsilatButtonName;
    IsParcaliTahsilat = false;
    ParcaliTahsilatButtonName.clear();
    tmrOrder->start();
    AskCashierAgain();
    IsTezgahLocked = false;
    WriteIniValue("SETTINGS", "ISFIRSTSHOW", "0");
    tmrCallerIdWeb->start();
    // Orders handed over through the mailbox come in while the plan is up as well.
    tmrSiparis->start();
    {
        // Down again also when the plan raises: a till that took it for open would let a call
        // ring over the next sale instead of waiting for it.
        const QScopedValueRollback<bool> open(m_masaOpen, true);
        ServiceOrNone(m_services.TablePlan).ShowMasa(m_session, parcaliTahsilat, parcaliButton);
    }
    ShowKasiyer();
    ShowBillCaptions();
    // fAdisyon is set during ShowMasa, through SetAdisyon, when the cashier chooses a bill.
    if (fAdisyon)
        SellKuver();
}

// A waiting caller ID is shown on a fresh receipt and then forgotten, so it is served only once.
// The return value tells tmrMasaTimer to stop there.
bool TfrmMain::ServePendingCallerID()
{
    if (PendingCallerID.isEmpty())
        return false;
    Clear();
    ServiceOrNone(m_services.CallerId).ShowCallerID(m_session, PendingCallerID);
    PendingCallerID.clear();
    return true;
}

// After each bill the till locks until a cashier logs in again, unless the payment routine
// kept it at the counter; never before the first table plan after the start. A login brings the
// e-invoice register up to date.
void TfrmMain::AskCashierAgain()
{
    if (IsTezgahLocked || ReadIniValue("SETTINGS", "ISFIRSTSHOW") != "0" || !IniFlag("SETTINGS", "MASA")
        || !IniFlag("SETTINGS", "ISLOCK"))
        return;
    // The active cashier is marked offline before the login dialog opens.
    SetAktifKasiyerOffline();
    {
        const QScopedValueRollback<bool> pending(IsKasiyerGiris, true);
        // The dialog is shown again until a login is accepted, so it cannot be dismissed without
        // one. The rollback puts IsKasiyerGiris back even if the dialog throws.
        for (;;) {
            TfrmKasiyerPassword login(this);
            if (login.exec() == QDialog::Accepted)
                break;
        }
    }
    ShowKasiyer();
    ServiceOrNone(m_services.EInvoiceUsers).EFaturaListesiGuncelle(m_session);
}

void TfrmMain::ShowKasiyer()
{
    sBarPanels[3]->setText(KasiyerStatusText());
    // The receipt took the cashier of its start, before the login: a sale not begun yet is the
    // new cashier's. A table bill keeps the cashier who opened it.
    if (fAdisyon || !m_session.Fis || !m_session.Fis->Rows().isEmpty())
        return;
    m_session.Fis->SetKasiyerKodu(AktifKasiyer.KasiyerNo);
    m_session.Fis->SetKasiyerAdi(AktifKasiyer.KasiyerAdi);
}

// For example, a table named A1 with 4 persons reads "A1 - 4 KİŞİ", and the table-list key reads
// "MASA LİSTESİ A1 - 4 KİŞİ". A count of 0 shows the name alone.
void TfrmMain::ShowBillCaptions()
{
    if (!fAdisyon) {
        ui->lblMasaAdi->clear();
        ui->btnAdisyonMasaListesiSimple->setText(QStringLiteral("MASA LİSTESİ"));
        return;
    }
    QString masa = fAdisyon->Masa().MasaAdi();
    if (fAdisyon->KisiSayisi() > 0)
        masa += QStringLiteral(" - %1 KİŞİ").arg(fAdisyon->KisiSayisi());
    ui->lblMasaAdi->setText(masa);
    ui->btnAdisyonMasaListesiSimple->setText(QStringLiteral("MASA LİSTESİ ") + masa);
}

// The cover charge of the chosen bill, sold like any product at the cover's price, once per
// person, while the bill is still empty.
void TfrmMain::SellKuver()
{
    // No cover is sold when no cover type is set, when the bill already has lines, or when persons
    // are required and none were given.
    const int kisi = fAdisyon->KisiSayisi();
    if (KuverTipi <= 0 || !m_session.Fis->Rows().isEmpty() || (m_session.Ayarlar.Kisi && kisi <= 0))
        return;
    const std::optional<TKuverTanim> kuver = ReadKuverTanim();
    if (!kuver || kuver->StokKodu.isEmpty())
        return;
    IItemEntry& entry = ServiceOrNone(m_services.ItemEntry);
    // Cover type 2 hands TutarOran to priced sale; every other type hands 1.
    entry.SetIsFiyatliSatis(m_session, true, kuver->KuverTipi == 2 ? kuver->TutarOran : Currency(1));
    // The destructor turns priced sale off again after the Enter click, whether that click returns
    // normally or throws.
    struct PricedSaleOff {
        TfrmMain& form;
        IItemEntry& entry;
        ~PricedSaleOff() { entry.SetIsFiyatliSatis(form.Session(), false, Currency()); }
    } off {*this, entry};
    // The quantity is the number of persons, or 1 when none were given. For example, 4 persons
    // sell 4 covers in one line.
    m_session.Miktar = Currency(kisi > 0 ? kisi : 1);
    m_session.Barkod = kuver->StokKodu;
    // Clicking Enter runs the same path as a cashier typing the cover's code and pressing Enter.
    m_komut->Enter()->click();
}

void TfrmMain::tmrConnectionTimer()
{
    // A check is skipped while a transaction is open, so that the transaction is left undisturbed.
    // The next second tries again.
    if (dmdPrj->connDB.inTransaction())
        return;
    try {
        CheckConnection();
    } catch (const std::exception&) {
        // The next tick tries again.
    }
}

void TfrmMain::tmrOrderTimer()
{
    // Orders are loaded only onto an empty receipt and never while a head-office import runs.
    if (!m_session.Fis->Rows().isEmpty() || ServiceOrNone(m_services.HeadOffice).ImportRunning())
        return;
    const QString orderId = ReadIniValue("ORDER", "ORDERID");
    // m_orderRetry decides whether this order id is tried on this tick. A load that throws, or
    // that leaves the receipt empty, counts as a failure for that id.
    if (!m_orderRetry.ShouldTry(orderId))
        return;
    try {
        ServiceOrNone(m_services.OnlineOrders).LoadPlatformSiparis(m_session, orderId);
    } catch (...) {
        m_orderRetry.Failed(orderId);
        // The exception is rethrown after the failure is noted, so that Guarded still reports it.
        throw;
    }
    if (m_session.Fis->Rows().isEmpty())
        m_orderRetry.Failed(orderId);
}

void TfrmMain::tmrSiparisTimer()
{
    const QString siparisId = ReadIniValue("SIPARIS", "SIPARISID");
    if ((m_session.Fis && !m_session.Fis->Rows().isEmpty()) || siparisId.isEmpty()
        || ServiceOrNone(m_services.HeadOffice).ImportRunning())
        return;
    // The destructor empties SIPARISID on every exit after the checks above, including a throwing
    // load, so the same order is never loaded again on the next tick.
    struct EmptyKey {
        ~EmptyKey() { WriteIniValue("SIPARIS", "SIPARISID", QString()); }
    } emptyKey;
    ServiceOrNone(m_services.OnlineOrders).LoadPlatformSiparis(m_session, siparisId);
    // The load can close the form. A closed form is not shown again.
    if (m_closed)
        return;
    showNormal();
    raise();
    activateWindow();
}

void TfrmMain::tmrSiparisButtonTimer()
{
    // The blink step takes the current phase and whether a new order is flagged, and gives the
    // next phase and face. WndProc sets the flag.
    const TSiparisBlinkStep step
        = SiparisBlinkStep(m_siparisButtonPhase, ReadIniValue("SIPARIS", "YENISIPARIS").trimmed().toInt() != 0);
    m_siparisButtonPhase = step.Phase;
    ShowSiparisFace(ui->btnSiparis, step.Face);
}

// ---- closing ---------------------------------------------------------------------------------

void TfrmMain::closeEvent(QCloseEvent* event)
{
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    QMainWindow::closeEvent(event);
}

bool TfrmMain::FormCloseQuery()
{
    // Closing is refused while the receipt has lines. The refusal sounds the buzzer and is left on
    // the message lines.
    if (m_session.Fis->Rows().isEmpty())
        return true;
    ShowMyMessage(QStringLiteral(" FİŞ  TAMAMLANMADAN "), QStringLiteral("  ÇIKIŞ  YAPILAMAZ  "));
    Buzzer();
    ShowLastMessage();
    return false;
}

void TfrmMain::FormClose()
{
    // No handler may run on into the receipt freed below.
    m_closed = true;
    for (QTimer* timer : findChildren<QTimer*>())
        timer->stop();
    ShowMyMessage(QStringLiteral("        KASA        "), QStringLiteral("       KAPALI       "));
    ClearScreenOfReceipt();
    // The list items point at rows of the receipt, so the list is emptied before the receipt is
    // freed.
    lstSatisModel->SetItems({});
    m_session.Fis.reset();
    ServiceOrNone(m_services.CallerId).StopCallerID();
    // Each step runs in its own Guarded, so a failure releasing the tables does not keep the
    // cashier from being marked offline.
    Guarded([] { ReleaseKasiyerTables(AktifKasiyer.KasiyerNo); });
    Guarded([] { SetAktifKasiyerOffline(); });
    dmdPrj->connDB.close();
}

// ---- window messages -------------------------------------------------------------------------

HWND TfrmMain::Handle() const { return m_window->handle(); }

void TfrmMain::WndProc(quint32 Msg, qint64, qint64 LParam)
{
    // Answers arriving in pieces are gathered in the answer buffers. A message taken that way goes
    // no further.
    if (ReceiveAnswerMessage(Msg, LParam, m_ingenicoCevapBuffer, m_ingenicoCevap))
        return;
    if (Msg == WM_YENISIPARIS) {
        // The new-order flag goes into the ini file, which the blink timer reads on each tick.
        WriteIniValue("SIPARIS", "YENISIPARIS", "1");
        tmrSiparisButton->start();
    } else if (Msg == WM_PROCESSMESSAGES) {
        // Lets the event loop work through pending events while the sender waits on this message.
        QCoreApplication::processEvents();
    }
}

// ---- message lines and dialogs -------------------------------------------------------------

void TfrmMain::ShowMyMessage(const QString& Mesaj1, const QString& Mesaj2)
{
    // m_lines fits the two texts to the message lines. The labels are repainted at once, so the
    // text shows even while a long step keeps the event loop busy. The pole display gets the texts
    // as passed in, not the fitted lines.
    m_lines.Show(Mesaj1, Mesaj2);
    ui->lblMesaj1->setText(m_lines.Line1());
    ui->lblMesaj2->setText(m_lines.Line2());
    ui->lblMesaj1->repaint();
    ui->lblMesaj2->repaint();
    ServiceOrNone(m_services.PoleDisplay).GostergeYaz(Mesaj1, Mesaj2, GostergePortOpen());
}

void TfrmMain::ShowLastMessage()
{
    // Shows the previous message again, from m_lines. Unlike ShowMyMessage, it sends the fitted
    // lines to the pole display.
    m_lines.ShowLast();
    ui->lblMesaj1->setText(m_lines.Line1());
    ui->lblMesaj2->setText(m_lines.Line2());
    ui->lblMesaj1->repaint();
    ui->lblMesaj2->repaint();
    ServiceOrNone(m_services.PoleDisplay).GostergeYaz(m_lines.Line1(), m_lines.Line2(), GostergePortOpen());
}

void TfrmMain::ShowErrorDialog(const QString& Text)
{
    TfrmError dialog(this);
    dialog.Label1->setText(ShownMessage(Text));
    dialog.exec();
}

void TfrmMain::ShowErrorAlert(const QString& Text, const std::exception* Error)
{
    // The exception's text, when one is given, is appended straight after Text. The window spans
    // the left panel's width, ErrorAlertTop pixels from the top.
    ui->lblErrorAlert->setText(ShownMessage(Error ? Text + QString::fromUtf8(Error->what()) : Text));
    ui->AdvErrorWindow->setGeometry(0, ErrorAlertTop, ui->pnlLeft->width(), ErrorAlertHeight);
    ui->AdvErrorWindow->raise();
    ui->AdvErrorWindow->show();
    tmrErrorAlert->start();
}

int TfrmMain::ShowMyOkDialog(const QString& ACaption) { return MyOKDialog->Execute(ACaption); }

int TfrmMain::ShowMyQuestionDialog(const QString& ACaption, const QString& OkButtonCaption,
                                   const QString& CancelButtonCaption)
{
    return MyDialog->Execute(ACaption, {OkButtonCaption, CancelButtonCaption});
}

// ---- receipt list and new receipt ----------------------------------------------------------

void TfrmMain::RefreshList()
{
    // For a bill, the cover is worked out first so that the cover lines are in the list and the
    // total. After the list is rebuilt, it scrolls to the last item and clears the selection. The
    // refresh ends by writing the receipt to its hold slot.
    if (fAdisyon)
        ServiceOrNone(m_services.TableBill).KuverHesapla(m_session);
    SatirPromosyonlariniYenile(*m_session.Fis);
    lstSatisModel->SetItems(BuildReceiptListItems(*m_session.Fis, this));
    if (const int count = lstSatisModel->ItemCount(); count > 0) {
        lstSatisModel->MakeVisible(count - 1);
        lstSatisModel->ClearSelection();
    }
    ShowToplamTutar(m_session.Fis->AraToplam());
    if (const auto pair = RefreshMessagePair(*m_session.Fis))
        ShowMyMessage(pair->first, pair->second);
    SaveAski(false);
}

// A touch outside any row gives -1, which closes the pop-up and chooses nothing.
void TfrmMain::lstSatisClick(const QModelIndex& Index) { ChooseListItem(Index.isValid() ? Index.row() : -1, true); }

void TfrmMain::lstSatisSelectItem()
{
    const QModelIndexList selected = ui->lstSatis->selectionModel()->selectedRows();
    ChooseListItem(selected.isEmpty() ? -1 : selected.first().row(), false);
}

void TfrmMain::ChooseListItem(int Row, bool FromClick)
{
    // The pop-up closes on every choice. It then opens again only for a sale line or a discount
    // line that can be edited.
    m_linePopup->HidePopup();
    TRow* row = Row >= 0 && Row < lstSatisModel->ItemCount() ? lstSatisModel->Item(Row).Row : nullptr;
    if (auto* satis = dynamic_cast<TSatisRow*>(row)) {
        // A cancelled line cannot be edited: its touch only closes the pop-up.
        if (satis->IsIptal())
            return;
        SelectedLineIndex = Row;
        const bool ozellikVar = ServiceOrNone(m_services.LineEdits).ShowOzellik(m_session, *satis, false, false);
        m_linePopup->HideOzellik();
        m_linePopup->HideIndirimIptal();
        // The quantity of a bill line can be changed only when the settings allow it and the line
        // is already stored (ID above 0).
        m_linePopup->SetSatir(*satis, ozellikVar, m_session.Ayarlar.AdisyonMiktar && satis->ID() > 0);
        if (FromClick)
            m_linePopup->SetMiktarDegistirVisible(m_session.Ayarlar.MiktarDegistirilebilsin);
        ShowBeside(m_linePopup->Popup());
        return;
    }
    auto* indirim = dynamic_cast<TIndirimRow*>(row);
    // A discount line opens its cancel panel only when it is a subtotal discount or belongs to a
    // sale line that is not cancelled.
    if (!indirim || !(indirim->IsAraToplam() || (indirim->SatisRow() && !indirim->SatisRow()->IsIptal())))
        return;
    SelectedLineIndex = Row;
    m_linePopup->HideOzellik();
    m_linePopup->SetIndirim(*indirim);
    ShowBeside(m_linePopup->IndirimIptalPanel());
}

// Places the panel at the right edge of the receipt area, vertically centred on the list, and
// never over the keypad and command keys below it: a stray touch on the panel must not be a
// touch meant for a key.
void TfrmMain::ShowBeside(QWidget* Panel)
{
    Panel->ensurePolished();  // sized by the skin's rules, which a panel not yet shown lacks
    Panel->adjustSize();
    const QRect list(ui->lstSatis->mapTo(ui->pnlForm, QPoint(0, 0)), ui->lstSatis->size());
    const int left = ui->pnlLeft->geometry().right() + 1;
    const int keysTop = ui->pnlButtons->mapTo(ui->pnlForm, QPoint(0, 0)).y();
    // Taller than the room above the keys (large fonts), its keys give up height first.
    if (Panel->height() > keysTop)
        Panel->resize(Panel->width(), std::max(keysTop, Panel->minimumSizeHint().height()));
    const int lowest = std::max(0, keysTop - Panel->height());
    // For example, with the list's top at 100 and height 600, a 200-high panel is centred at 300;
    // with the keys at 500 the lowest top is also 300, so the panel stays at 300. A 450-high panel
    // would centre at 175 but is held at 50.
    Panel->move(left, std::max(0, std::min(list.top() + list.height() / 2 - Panel->height() / 2, lowest)));
    Panel->raise();
    Panel->show();
}

void TfrmMain::Clear()
{
    IItemEntry& entry = ServiceOrNone(m_services.ItemEntry);
    // The order matters: pending entries and edits are dropped, and SetAdisyon(nullptr) ends the
    // bill, before the old receipt is replaced.
    entry.ClearPendingEntry(m_session);
    IsRepeatOrderCallerID = false;
    ui->lblNot->clear();
    ui->lblCariInfo->clear();
    SelectedLineIndex = -1;
    ServiceOrNone(m_services.ParkedReceipts).ClearAktifBekletmeKodu(m_session);
    ServiceOrNone(m_services.LineEdits).ClearPendingEdits(m_session);
    WriteIniValue("ORDER", "ORDERID", QString());
    m_session.PlatformSiparisID.clear();
    m_session.AktifPlasiyerKodu.clear();
    m_session.AktifPlasiyerAdi.clear();
    ServiceOrNone(m_services.LoyaltyCard).Reset();
    ui->lblMasaAdi->clear();
    ui->btnAdisyonMasaListesiSimple->setText(QStringLiteral("MASA LİSTESİ"));
    SetAdisyon(nullptr);
    ClearScreenOfReceipt();
    entry.SetIsAdisyon(m_session, false);
    bool ok = false;
    int fiyatTipi = ReadIniValue("SETTINGS", "FIYATTIPID1").trimmed().toInt(&ok);
    // A counter price type that is missing or not a number becomes 2.
    if (!ok)
        fiyatTipi = 2;
    // The counter's price type is set on the new receipt only: set on the one being ended, a table
    // bill's lines were priced again at the counter's prices and written back into the hold slot,
    // which then counted as a held receipt and refused the Z.
    lstSatisModel->SetItems({});
    StartNewReceipt();
    entry.SetIsKrediMenu(m_session, false);
    m_session.Fis->SetBelgeTipi(0);
    // A new receipt always starts as the active cashier's.
    m_session.Fis->SetKasiyerKodu(AktifKasiyer.KasiyerNo);
    m_session.Fis->SetKasiyerAdi(AktifKasiyer.KasiyerAdi);
    entry.SetBelgeFiyatTipId(m_session, fiyatTipi);
    for (QWidget* shown : {ui->imgEfatura, ui->imgMusteri, ui->lblCariAdi, ui->lblPlasiyer})
        shown->hide();
    m_session.Fis->SetMusteriKodu(QString());
    ResetBarkod();
    entry.SetTeraziMiktar(Currency());
    entry.ClearDara();
    ShowToplamTutar(Currency());
    lstSatisModel->SetItems({});
    // A document code that cannot be read is logged, and the receipt stays without one.
    try {
        m_session.Fis->SetBelgeKodu(ReadBelgeKodu());
    } catch (const db::EDatabaseError& e) {
        WriteLog("Fiş numarası okunamadı: " + e.message());
    }
}

// Every panel that holds a row of the receipt closes and forgets it: the rows die with the
// receipt that Clear frees next.
void TfrmMain::ClearScreenOfReceipt() { m_linePopup->HideAll(); }

void TfrmMain::StartNewReceipt()
{
    // The old receipt is freed before the new one is attached to the same list model, so the two
    // are never attached at once.
    m_session.Fis.reset();
    m_session.Fis = std::make_unique<TFis>(lstSatisModel, ReceiptScreen {this, this, this});
}

bool TfrmMain::SetAdisyon(std::unique_ptr<TAdisyon> Value)
{
    // The form owns the bill. The table bill gets only a pointer to it, and a bill that does not
    // load is dropped.
    fAdisyon = std::move(Value);
    bool loaded = false;
    try {
        loaded = ServiceOrNone(m_services.TableBill).SetAdisyon(m_session, fAdisyon.get());
    } catch (...) {
        // Half a bill is not left to be paid: without its part payments it asked the whole bill
        // again, without its rounding or discount more than was agreed.
        if (fAdisyon)
            Clear();
        throw;
    }
    if (loaded)
        return true;
    fAdisyon.reset();
    return false;
}

void TfrmMain::SetIsAdisyon(bool Value) { ServiceOrNone(m_services.ItemEntry).SetIsAdisyon(m_session, Value); }

void TfrmMain::SetNot(const QString& Text) { ui->lblNot->setText(Text); }

void TfrmMain::SetParcaliTahsilat(bool AIsParcaliTahsilat, const QString& ButtonName)
{
    IsParcaliTahsilat = AIsParcaliTahsilat;
    ParcaliTahsilatButtonName = ButtonName;
}

// The total is always shown with two decimals.
void TfrmMain::ShowToplamTutar(Currency Value) { ui->edtToplamTutar->setText(Value.display(2)); }

void TfrmMain::ResetBarkod()
{
    m_session.Barkod.clear();
    m_session.Miktar = Currency(1);
}

void TfrmMain::SetBelgeTipiCaption(const QString& Caption) { ui->lblBelgeTipi->setText(Caption); }

void TfrmMain::SetCariBakiye() { ServiceOrNone(m_services.ItemEntry).SetCariBakiye(m_session); }

void TfrmMain::SaveAski(bool AIsShare) { ServiceOrNone(m_services.ItemEntry).SaveAski(m_session, AIsShare); }

bool TfrmMain::SavePosBekletmeMain() { return ServiceOrNone(m_services.ParkedReceipts).SavePosBekletmeMain(m_session); }

void TfrmMain::SavePosBekletmeDetay() { ServiceOrNone(m_services.ParkedReceipts).SavePosBekletmeDetay(m_session); }

EDocumentSettings TfrmMain::CurrentEDocumentSettings() const { return m_session.Ayarlar.EBelge; }

void TfrmMain::SetKeypadMode(TKeypadMode Mode, bool On)
{
    ServiceOrNone(m_services.ItemEntry).SetMode(m_session, Mode, On ? 1 : 0);
}

void TfrmMain::ShowReportLines(const QStringList& Lines)
{
    // The report lines take the place of what the list shows, each one without a row, while the
    // receipt itself is left unchanged.
    QList<TReceiptListItem> items;
    for (const QString& line : Lines)
        items.append({line, QString(), nullptr, true});
    lstSatisModel->SetItems(items);
}

void TfrmMain::CreateHareketDosyasi() { ServiceOrNone(m_services.HeadOffice).CreateHareketDosyasi(m_session); }

void TfrmMain::CreateHareketDosyalari(QDate IlkTarih, QDate SonTarih)
{
    ServiceOrNone(m_services.HeadOffice).CreateHareketDosyalari(m_session, IlkTarih, SonTarih);
}

// ---- what delivery and online orders drive ---------------------------------------------------

bool TfrmMain::PressKey(const QString& Name) { return PressFormKey(*this, Name); }

bool TfrmMain::IsMasaProgress() const { return ServiceOrNone(m_services.ItemEntry).GetIsMasaProgress(m_session); }

void TfrmMain::ShowCallerAlert(const QString& Html)
{
    // The alert label is made on the first call and reused. It sits in the top-right corner of the
    // available screen and fades in over 300 ms. Its 5-second hide timer restarts on every alert,
    // so a new call keeps it up.
    if (!AlertSMS) {
        AlertSMS = new QLabel(this, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        AlertSMS->setObjectName(QStringLiteral("AlertSMS"));
        AlertSMS->setTextFormat(Qt::RichText);
        AlertSMS->setAlignment(Qt::AlignCenter);
        AlertSMS->setFixedSize(300, 100);
        auto* hide = new QTimer(AlertSMS);
        hide->setObjectName(QStringLiteral("tmrAlertSMS"));
        hide->setSingleShot(true);
        hide->setInterval(5000);
        connect(hide, &QTimer::timeout, AlertSMS, &QWidget::hide);
    }
    AlertSMS->setText(Html);
    const QRect screen = this->screen()->availableGeometry();
    AlertSMS->move(screen.right() - AlertSMS->width(), screen.top());
    AlertSMS->setWindowOpacity(0);
    AlertSMS->show();
    auto* fade = new QPropertyAnimation(AlertSMS, "windowOpacity", AlertSMS);
    fade->setDuration(300);
    fade->setEndValue(1.0);
    // DeleteWhenStopped frees each fade animation once it ends, so repeated alerts leave no
    // animations behind.
    fade->start(QAbstractAnimation::DeleteWhenStopped);
    AlertSMS->findChild<QTimer*>(QStringLiteral("tmrAlertSMS"))->start();
}

int TfrmMain::OzellikSayisi() const { return m_linePopup->OzellikSayisi(); }

bool TfrmMain::OzellikSec(int OzellikID) { return m_linePopup->OzellikSec(OzellikID); }

bool TfrmMain::IsOzellikPanelVisible() const { return m_linePopup->IsOzellikVisible(); }

void TfrmMain::SetPlatformSiparisSatiri(const QString& SiparisID, Currency Tutar)
{
    ServiceOrNone(m_services.ItemEntry).SetPlatformSiparisSatiri(SiparisID, Tutar);
}

void TfrmMain::SetCari(const TCariSecim& Cari)
{
    // The item entry takes the chosen customer first. The receipt then records the customer's id
    // as text.
    ServiceOrNone(m_services.ItemEntry).spCariAfterScroll(m_session, Cari);
    m_session.Fis->SetMusteriID(QString::number(Cari.ID));
    ui->lblCariAdi->show();
    ui->imgMusteri->show();
}

void TfrmMain::ShowPlatformSiparis(const QString& SiparisID)
{
    ui->lblMasaAdi->setText(SiparisID);
    ui->lblMasaAdi->show();
}

// ---- what the payment keys and the parked receipts show --------------------------------------

void TfrmMain::SetCariInfo(const QString& Text) { ui->lblCariInfo->setText(Text); }

void TfrmMain::ShowCariAdi(const QString& CariAdi)
{
    ui->lblCariAdi->setText(CariAdi);
    ui->lblCariAdi->show();
    ui->imgMusteri->show();
    ui->imgEfatura->hide();
}

void TfrmMain::ShowPlasiyer(const QString& PlasiyerAdi)
{
    ui->lblPlasiyer->setText(PlasiyerAdi);
    ui->lblPlasiyer->setVisible(!PlasiyerAdi.isEmpty());
}

void TfrmMain::CreateAskiButtons()
{
    m_askiKeys = new AskiButtons(this);
    m_askiKeys->hide();
    ServiceOrNone(m_services.ParkedReceipts).CreateAskiButtons(m_session, *m_askiKeys);
}

void TfrmMain::PlaceAskiKeys(QWidget& Page)
{
    // Without hold keys the page is left untouched. The page is given a new layout holding the
    // keys, so it must not have a layout of its own yet.
    if (!m_askiKeys)
        return;
    auto* layout = new QVBoxLayout(&Page);
    layout->addWidget(m_askiKeys);
    m_askiKeys->show();
}

// The label keeps whether it is shown when it is cleared: a new receipt hides it.
void TfrmMain::ShowKalanKredi(const QString& Text)
{
    ui->lblPlasiyer->setText(Text);
    if (!Text.isEmpty())
        ui->lblPlasiyer->show();
}

// What the keypad parts show and read outside their own panels ----------------------------------

void TfrmMain::ShowTerazi(const QString& Text)
{
    // The scale's reading arrives often. Identical text is neither set nor repainted again.
    if (ui->lblTerazi->text() == Text)
        return;
    ui->lblTerazi->setText(Text);
    ui->lblTerazi->repaint();
}

void TfrmMain::ShowFiyatTipi(int FiyatTipId) { ui->edtFiyatTipID->setValue(FiyatTipId); }

void TfrmMain::ShowSayimBasligi(bool On)
{
    // Counting mode hides the total and its caption, and titles the document type SAYIM.
    ui->lblToplamTutar->setVisible(!On);
    ui->edtToplamTutar->setVisible(!On);
    if (On)
        ui->lblBelgeTipi->setText(QStringLiteral("SAYIM"));
}

void TfrmMain::ShowAdisyonLayout(bool On)
{
    ShowBirimFiyat();
    ui->pnlAdisyon->setVisible(On);
    if (On)
        ui->pnlAdisyon->raise();
}

void TfrmMain::AddSayimSatiri(const QString& Caption, TRow* Row)
{
    // Each counted line is added and scrolled into view at once.
    lstSatisModel->MakeVisible(lstSatisModel->AddItem(Caption, QString(), Row));
}

void TfrmMain::ShowSayimSatirlari(const QList<TReceiptListItem>& Items)
{
    lstSatisModel->SetItems(Items);
    if (!Items.isEmpty())
        lstSatisModel->MakeVisible(lstSatisModel->ItemCount() - 1);
}

// `pnlError` is made at the first warning, at the bottom of the left panel.
void TfrmMain::ShowWarningMessage(const QString& Text)
{
    if (!m_pnlError) {
        // A text that is empty before any warning has appeared makes no panel. Once the panel
        // exists, an empty text hides it.
        if (Text.isEmpty())
            return;
        m_pnlError = new QLabel(ui->pnlLeft);
        m_pnlError->setObjectName(QStringLiteral("pnlError"));
        m_pnlError->setProperty("role", QStringLiteral("warning"));
        m_pnlError->setAlignment(Qt::AlignCenter);
        m_pnlError->setWordWrap(true);
        ui->pnlLeft->layout()->addWidget(m_pnlError);
    }
    m_pnlError->setText(Text);
    m_pnlError->setVisible(!Text.isEmpty());
    if (!Text.isEmpty())
        m_pnlError->raise();
}

QString TfrmMain::ToplamTutarText() const { return ui->edtToplamTutar->text(); }

void TfrmMain::MoveListSelection(bool Up) { MoveInList(*ui->lstSatis, Up); }

void TfrmMain::ShowSecilenCari(const TCariSecim& Cari)
{
    ui->lblCariAdi->setText(Cari.CariAdi);
    ui->lblCariAdi->setProperty("Tag", Cari.ID);
    if (auto* adres = findChild<QWidget*>(QStringLiteral("edtAdresID")))
        adres->setProperty("text", QString::number(Cari.AdresID));
    SetCariVKN(Cari.VergiNo);
    ui->imgMusteri->setToolTip(Cari.CariKodu);
}

// ---- what the shortcut pages, their menus and the keyboard reach outside their panels --------

namespace {

// The keys the simple screen leaves out.
const char* const SimpleScreenHidden[] = {"btnCekmeceAc",     "btnUp",        "btnDown",   "btnMusteri",
                                          "btnFiyat",         "btnTutar",     "btnBelge",  "btnArttirimYuzde",
                                          "btnArttirimTutar", "btnKrediMenu", "btnKredi2", "btnKredi3"};

// Hands a click on the status bar and a double click on one of its panels on.
class StatusBarClicks : public QObject {
public:
    // Panels: the bar's TfrmMain::StatusPanelCount panels.
    StatusBarClicks(QWidget& Bar, QLabel* const* Panels, std::function<void()> Click,
                    std::function<void(int)> DoubleClick)
        : QObject(&Bar)
        , m_bar(Bar)
        , m_panels(Panels)
        , m_click(std::move(Click))
        , m_doubleClick(std::move(DoubleClick))
    {
    }

protected:
    // The filter never consumes an event: it passes every event on unchanged, and the panels keep
    // their own handling.
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        // A click on a panel reaches the bar too; the bar's copy is the one that counts.
        if (Event->type() == QEvent::MouseButtonRelease && Watched == &m_bar)
            m_click();
        if (Event->type() == QEvent::MouseButtonDblClick) {
            // A double click reports the index of the panel it hit. One on the status image or on
            // the bar itself reports nothing.
            for (int panel = 0; panel < TfrmMain::StatusPanelCount; ++panel) {
                if (Watched == m_panels[panel])
                    m_doubleClick(panel);
            }
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    QWidget& m_bar;
    QLabel* const* m_panels;
    std::function<void()> m_click;
    std::function<void(int)> m_doubleClick;
};

// Hands a double click on a logo on, with the name of the logo's picture file.
class LogoClicks : public QObject {
public:
    // The filter is a child of the logo, so it goes when the logo goes.
    LogoClicks(QWidget& Logo, QString FileName, std::function<void(const QString&, QSize)> DoubleClick)
        : QObject(&Logo)
        , m_fileName(std::move(FileName))
        , m_doubleClick(std::move(DoubleClick))
    {
        Logo.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::MouseButtonDblClick)
            m_doubleClick(m_fileName, static_cast<QWidget*>(Watched)->size());
        return QObject::eventFilter(Watched, Event);
    }

private:
    QString m_fileName;
    std::function<void(const QString&, QSize)> m_doubleClick;
};

bool ShownPanel(const QWidget& Form, const char* Name)
{
    // A panel not made yet counts as not shown.
    const auto* panel = Form.findChild<QWidget*>(QString::fromLatin1(Name));
    return panel && panel->isVisible();
}

}  // namespace

// The simple screen hides the arrow keys under İPTAL and the surcharge keys beside TOPLAM:
// İPTAL takes the surcharge keys' row, so that the digits get the keypad's whole width and no
// hole is left. The full screen puts it back beside the digits, in a column of its own.
void TfrmMain::ShowSimpleScreen(bool Simple)
{
    for (const char* name : SimpleScreenHidden) {
        if (QWidget* key = findChild<QWidget*>(QString::fromLatin1(name)))
            key->setVisible(!Simple);
    }
    // The products key is hidden on both screens.
    if (QWidget* urunler = findChild<QWidget*>(QStringLiteral("btnUrunler")))
        urunler->hide();
    constexpr int IptalColumn = 3;
    constexpr int IptalColumnStretch = 4;
    auto* indirim = findChild<QFrame*>(QStringLiteral("pnlIndirim"));
    auto* indirimGrid = indirim ? qobject_cast<QGridLayout*>(indirim->layout()) : nullptr;
    if (!indirimGrid)
        return;
    QPushButton* iptal = m_keypad->Iptal();
    QGridLayout* keypad = m_keypad->Grid();
    // When İPTAL already stands in the grid of the requested screen, nothing is moved. Repeated
    // calls therefore change nothing.
    if ((Simple ? indirimGrid : keypad)->indexOf(iptal) >= 0)
        return;
    (Simple ? keypad : indirimGrid)->removeWidget(iptal);
    // On the simple screen the keypad's İPTAL column loses its stretch, so the digits take the
    // whole width. İPTAL goes to row 1 of the surcharge grid, over two columns. On the full screen
    // it goes back to column 3, over two rows.
    keypad->setColumnStretch(IptalColumn, Simple ? 0 : IptalColumnStretch);
    if (Simple)
        indirimGrid->addWidget(iptal, 1, 0, 1, 2);
    else
        keypad->addWidget(iptal, 0, IptalColumn, 2, 1);
}

void TfrmMain::ShowFirmaLogo(bool Wanted)
{
    // Wanted alone is not enough: a logo with no picture stays hidden.
    ui->ImgFirmaLogo->setVisible(Wanted && !ui->ImgFirmaLogo->pixmap().isNull());
}

void TfrmMain::ShowAdisyonRapor() { ServiceOrNone(m_services.TablePlan).ShowAdisyonRapor(m_session); }

void TfrmMain::PlaceOverSalesKeys(QWidget& Panel)
{
    // The panel stays hidden. Whoever placed it shows it later.
    Panel.setParent(ui->pnlMain);
    Panel.hide();
}

void TfrmMain::PlaceOverScreen(QWidget& Panel)
{
    Panel.setParent(ui->pnlForm);
    Panel.hide();
}

void TfrmMain::AddTopBarKeys(QWidget& Keys)
{
    // The keys go just before the shortcut logo in the top bar.
    auto* top = qobject_cast<QBoxLayout*>(ui->pnlTop->layout());
    top->insertWidget(top->indexOf(ui->ImgShortCuts), &Keys);
}

void TfrmMain::OnStatusBarClicks(std::function<void()> Click, std::function<void(int)> DoubleClick)
{
    // The filter belongs to the bar. It is installed on the bar and on each of its labels, the
    // status image included.
    auto* clicks = new StatusBarClicks(*ui->sBar, sBarPanels, std::move(Click), std::move(DoubleClick));
    ui->sBar->installEventFilter(clicks);
    for (QLabel* panel : ui->sBar->findChildren<QLabel*>())
        panel->installEventFilter(clicks);
}

void TfrmMain::OnLogoDoubleClicks(std::function<void(const QString&, QSize)> DoubleClick)
{
    new LogoClicks(*ui->ImgFirmaLogo, QStringLiteral("FIRMALOGO.jpg"), DoubleClick);
    new LogoClicks(*ui->ImgShortCuts, QStringLiteral("GENELLOGO.jpg"), DoubleClick);
}

bool TfrmMain::SalesKeysEnabled() const { return ui->pnlMain->isEnabled(); }

bool TfrmMain::PressKeyAlways(const QString& Name) { return PressFormKey(*this, Name, true); }

bool TfrmMain::IsPanelShown(TKeyboardPanel Panel) const
{
    switch (Panel) {
    case TKeyboardPanel::Aciklama: return IsAciklamaPanelVisible();
    case TKeyboardPanel::Settings: return SettingsShown();
    case TKeyboardPanel::KrediAtama: return ShownPanel(*this, "pnlKrediAtama");
    case TKeyboardPanel::BelgeTipi: return ShownPanel(*this, "pnlBelgeTipi");
    }
    return false;
}

// Moves the document-type choice one step, wrapping within the first Wrap items (and never
// past the items there are).
void TfrmMain::MoveBelgeTipi(int Step, int Wrap)
{
    auto* panel = findChild<QWidget*>(QStringLiteral("pnlBelgeTipi"));
    auto* list = panel ? panel->findChild<QAbstractItemView*>() : nullptr;
    if (!list || !list->model())
        return;
    // For example, with 5 items and Wrap 3, the choice moves among the first 3. From row 0 a step
    // of -1 gives ((−1 % 3) + 3) % 3 = 2. No current row counts as row 0, and a list with no items
    // does nothing.
    const int count = std::min(Wrap, list->model()->rowCount());
    if (count <= 0)
        return;
    const int current = list->currentIndex().isValid() ? list->currentIndex().row() : 0;
    const int next = ((current + Step) % count + count) % count;
    list->setCurrentIndex(list->model()->index(next, 0));
}

bool TfrmMain::MusteriAdiYaziliyor() const
{
    constexpr int MusteriAdiTag = 3;
    constexpr int MusteriUnvanTag = 6;
    const QObject* musteri = findChild<QAbstractButton*>(QStringLiteral("btnMusteri"));
    // Without the customer key, the name tag is assumed, so the answer is then true.
    const int tag = musteri ? musteri->property("Tag").toInt() : MusteriAdiTag;
    return tag == MusteriAdiTag || tag == MusteriUnvanTag;
}

// ---- the payment keys ------------------------------------------------------------------------

// The payment-type menu stands over the shortcut pages, which it replaces while it is open.
void TfrmMain::CreateKrediMenu()
{
    m_krediMenu = new KrediPanel(ui->pnlShortCuts->parentWidget());
    m_krediMenu->hide();
    ui->pnlShortCuts->Cover(*m_krediMenu);
}

// The key column goes where the menu stood in the layout, beside the command keys; the bill's
// save key after the table keys of the simple screen.
void TfrmMain::PlacePaymentKeys()
{
    const TPaymentKeyWidgets keys = ServiceOrNone(m_services.PaymentKeys).CreateKeys(m_session, *m_krediMenu);
    // The service may make no key column or no save key. Whatever is missing is simply not placed.
    if (keys.Keys)
        ui->layButtons->addWidget(keys.Keys, 2);
    if (keys.AdisyonKaydet)
        ui->pnlAdisyon->layout()->addWidget(keys.AdisyonKaydet);
}

void TfrmMain::ShowKrediMenu(bool Shown)
{
    m_krediMenu->setVisible(Shown);
    if (Shown)
        m_krediMenu->raise();
}

void TfrmMain::SetSatisEnabled(bool Enabled) { ui->pnlMain->setEnabled(Enabled); }

bool TfrmMain::ShowKrediOnKey(const QString& KeyName, const QString& Caption, int KrediNo)
{
    // An empty name, or a name no key has, gives false. The key's Tag keeps the payment number for
    // its handler.
    auto* key = KeyName.isEmpty() ? nullptr : findChild<QPushButton*>(KeyName);
    if (!key)
        return false;
    key->setText(Caption);
    key->setProperty("Tag", KrediNo);
    return true;
}

void TfrmMain::ShowPrinting(bool Printing)
{
    // The skin colours both message lines by the "printing" state; the empty state restores them.
    for (QWidget* line : {ui->lblMesaj1, ui->lblMesaj2})
        SetTouchState(line, Printing ? "printing" : "");
}
// ---- the line edits' panels ------------------------------------------------------------------

// The line pop-up and its panels float over the receipt area, under the error window and the
// settings panel, where the form's own layout had them.
void TfrmMain::CreateLinePopup()
{
    m_linePopup = new TLinePopup(ui->pnlForm, ui->lstSatis);
    for (QWidget* panel : {m_linePopup->Popup(), m_linePopup->IndirimIptalPanel(), m_linePopup->OzellikPanel(),
                           m_linePopup->AciklamaPanel()})
        panel->stackUnder(ui->AdvErrorWindow);
}

// The line edits' keys: a column between the keypad and the command keys, and two keys at the
// end of the table-bill panel's row.
void TfrmMain::CreateLineEditKeys()
{
    // Without line-edit keys, neither column nor bill keys are added. The column takes the
    // keypad's spacing so that its rows line up with the digits. Inserted at 1, it comes before
    // the command column.
    LineEditKeys* keys = ServiceOrNone(m_services.LineEdits).CreateLineEditKeys(m_session, *m_linePopup);
    if (!keys)
        return;
    keys->pnlIndirim->layout()->setSpacing(m_keypad->Grid()->spacing());
    ui->layButtons->insertWidget(1, keys->pnlIndirim, 2);
    for (QPushButton* key : {keys->btnAdisyonAraToplam, keys->btnAdisyonFisNotu})
        ui->layAdisyon->addWidget(key);
}

QList<TSatisRow*> TfrmMain::SecilenSatirlar() const
{
    QList<TSatisRow*> lines;
    // Only sale lines count, and in the order the selection model lists them; discount rows and
    // empty rows are left out.
    for (const QModelIndex& index : ui->lstSatis->selectionModel()->selectedRows()) {
        if (auto* satis = dynamic_cast<TSatisRow*>(lstSatisModel->Item(index.row()).Row))
            lines << satis;
    }
    return lines;
}

bool TfrmMain::IsAciklamaPanelVisible() const { return m_linePopup->IsAciklamaVisible(); }

void TfrmMain::HideLinePanels()
{
    m_linePopup->HidePopup();
    m_linePopup->HideOzellik();
    m_linePopup->HideAciklama();
}

void TfrmMain::ShowBirimFiyat() { m_linePopup->SetBirimFiyatVisible(true); }

// ---- what the customer entry, the document keys and the table bill show ----------------------

// The tax number of the customer on the name label, kept beside it and never shown.
void TfrmMain::CreateCariVknLabel()
{
    lblVKN = new QLabel(ui->pnlCari);
    lblVKN->setObjectName(QStringLiteral("lblVKN"));
    lblVKN->hide();
}

void TfrmMain::SetCariAdi(const QString& Text) { ui->lblCariAdi->setText(Text); }

QString TfrmMain::CariAdi() const { return ui->lblCariAdi->text(); }

bool TfrmMain::IsCariAdiShown() const { return !ui->lblCariAdi->isHidden(); }

void TfrmMain::SetCariVKN(const QString& VergiNo) { lblVKN->setText(VergiNo); }

QString TfrmMain::CariVKN() const { return lblVKN->text(); }

void TfrmMain::ShowOnayliCari()
{
    if (ui->imgEfatura->isHidden())
        ui->imgMusteri->show();
    ui->lblCariAdi->show();
}

void TfrmMain::ShowYeniCariAdi(const QString& CariAdi)
{
    ui->lblCariAdi->setText(CariAdi);
    ui->lblCariAdi->show();
    ui->lblCariInfo->clear();
}

void TfrmMain::ShowEFaturaCari(const QString& Title)
{
    ui->imgEfatura->setToolTip(Title);
    ui->imgEfatura->show();
}

void TfrmMain::ClearCari()
{
    for (QWidget* shown : {static_cast<QWidget*>(ui->imgEfatura), static_cast<QWidget*>(ui->imgMusteri),
                           static_cast<QWidget*>(ui->lblCariAdi)})
        shown->hide();
    ui->lblCariAdi->clear();
    ui->lblCariAdi->setProperty("Tag", 0);
    lblVKN->clear();
    ui->lblCariInfo->clear();
}

void TfrmMain::ShowMasaAdi(const QString& Masa)
{
    ui->lblMasaAdi->setText(Masa);
    ui->btnAdisyonMasaListesiSimple->setText(Masa.isEmpty() ? QStringLiteral("MASA LİSTESİ")
                                                            : QStringLiteral("MASA LİSTESİ ") + Masa);
}

void TfrmMain::SetPlasiyerAdi(const QString& PlasiyerAdi) { ui->lblPlasiyer->setText(PlasiyerAdi); }

void TfrmMain::ShowAdisyonHatasi(const QString& Hata)
{
    ui->lblPlasiyer->setText(QStringLiteral("HATA : ") + Hata);
    ui->lblPlasiyer->show();
}

void TfrmMain::ResumeMasaPlani() { tmrMasa->start(); }

QList<QAbstractButton*> TfrmMain::ScreenKeys() const
{
    QList<QAbstractButton*> keys;
    // Keys in other windows, such as the alert, and keys held by the settings panel are left out.
    for (QAbstractButton* key : findChildren<QAbstractButton*>()) {
        if (key->window() == this && !SettingsPanel::Holds(key))
            keys << key;
    }
    return keys;
}

// The table-list key's mark has the next tick show the plan whatever the till's settings.
void TfrmMain::ShowMasaPlani()
{
    m_komut->MasaListesi()->setProperty("Tag", 1);
    tmrMasa->start();
}

void TfrmMain::RedrawList() { lstSatisModel->SetItems(BuildReceiptListItems(*m_session.Fis, this)); }

void TfrmMain::EnableKeys() { ui->pnlMain->setEnabled(true); }

void TfrmMain::ShowOdemeTuslari()
{
    if (auto* hesap = findChild<QWidget*>(QStringLiteral("pnlHesap"))) {
        hesap->show();
        hesap->raise();
    }
}

// The keys of a numbered menu, in the order the menu made them.
static QList<QAbstractButton*> NumberedMenuKeys(const QWidget& Form, const QString& Holder)
{
    const QWidget* holder = Form.findChild<QWidget*>(Holder);
    // Only direct children count, so keys nested deeper in the holder are not menu keys.
    return holder ? holder->findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly)
                  : QList<QAbstractButton*>();
}

static bool MenuChosen(const QAbstractButton& Key, const QString& Choice)
{
    // The first two characters, trimmed, are the menu number. "3 Z RAPORU" gives "3", and "12 ..."
    // gives "12".
    return Key.text().left(2).trimmed() == Choice;
}

void TfrmMain::ChooseIslemMenu(const QString& Choice)
{
    // The process menu presses the first matching key and stops.
    for (QAbstractButton* key : NumberedMenuKeys(*this, QStringLiteral("tsIslemler"))) {
        if (MenuChosen(*key, Choice)) {
            key->click();
            return;
        }
    }
}

void TfrmMain::ChooseRaporMenu(const QString& Choice)
{
    // The report menu presses every key whose number matches, not just the first.
    for (QAbstractButton* key : NumberedMenuKeys(*this, QStringLiteral("pnlRapor"))) {
        if (MenuChosen(*key, Choice))
            key->click();
    }
}

int TfrmMain::KrediMenuNo() const
{
    const QAbstractButton* key = findChild<QAbstractButton*>(QStringLiteral("btnKrediMenu"));
    return key ? key->property("Tag").toInt() : 0;
}

void TfrmMain::SetKrediMenuNo(int KrediNo)
{
    if (QAbstractButton* key = FormKey(*this, QStringLiteral("btnKrediMenu")))
        key->setProperty("Tag", KrediNo);
}

// The end-of-day command runs the terminal's end of day when its Tag is 1.
void TfrmMain::RunPosGunSonu()
{
    QAbstractButton* key = FormKey(*this, QStringLiteral("btnPosGunSonu"));
    if (!key)
        return;
    // Tag 1 tells the key's handler to run the end of day. The scope guard puts Tag back to 0
    // after the press, even one that throws.
    key->setProperty("Tag", 1);
    const auto back = qScopeGuard([key] { key->setProperty("Tag", 0); });
    PressFormKey(*this, key->objectName(), true);
}

void TfrmMain::SetDataTimerEnabled(bool Enabled)
{
    if (Enabled)
        tmrData->start();
    else
        tmrData->stop();
}

TShownSale TfrmMain::Shown() const
{
    // A copy of what the screen shows: every list item, both message lines and the total text.
    TShownSale shown {{}, ui->lblMesaj1->text(), ui->lblMesaj2->text(), ui->edtToplamTutar->text()};
    for (int i = 0; i < lstSatisModel->ItemCount(); ++i)
        shown.Items.append(lstSatisModel->Item(i));
    return shown;
}

EDocumentResult TfrmMain::CreateEFaturaXML(const QDateTime& Tarih)
{
    // Without a document writer, the result is an empty EDocumentResult.
    if (!m_services.EDocumentWriter)
        return EDocumentResult();
    const EDocumentSettings settings = CurrentEDocumentSettings();
    EDocumentCalls calls(m_session, settings);
    const EDocumentTill till = EDocumentTill::Read(dmdPrj->connDB, settings, AktifKasiyer.KasiyerAdi);
    EDocumentResult result = m_services.EDocumentWriter->CreateEFaturaXML(*m_session.Fis, Tarih, till, calls);
    // A customer found while the document is written is applied to the receipt as well.
    if (result.Customer)
        result.Customer->ApplyTo(*m_session.Fis);
    return result;
}

bool TfrmMain::IsDepoGiris() const { return m_session.Ayarlar.DepoGiris; }

double TfrmMain::GetStokKalan(int PluNo)
{
    // The stock left is worked out against the current receipt, which is passed as a pointer and
    // may be null.
    return ServiceOrNone(m_services.ItemEntry).GetStokKalan(m_session.Fis.get(), PluNo);
}

int TfrmMain::AdisyonKisiSayisi() const { return fAdisyon ? fAdisyon->KisiSayisi() : 0; }

// Printing ------------------------------------------------------------------------------------

void TfrmMain::ConnectPrinting()
{
    // The report output belongs to the form, and the printer works through it.
    m_reportOutput = std::make_unique<ReportOutput>(this);
    m_printer = std::make_unique<TillPrinter>(*m_reportOutput);
    // The tax number is read at each print, not now: this runs in the constructor, before
    // LoadSettings fills Ayarlar.
    m_printer->VergiNo = [this] { return m_session.Ayarlar.EBelge.VergiNo.trimmed(); };
    connect(m_komut, &KomutPanel::cekmecePressed, this, [this] { Guarded([this] { btnCekmeceAcClick(); }); });
}

bool TfrmMain::SendPrint(const TPrintItem& pi, const QString& AID, bool IsPrint, int GrupID, const QString& GrupIDs)
{
    // Only whether the send succeeded is passed on.
    return m_printer->SendPrint(pi, AID, IsPrint, GrupID, GrupIDs).ok;
}

// The print queue's program routes the lines itself; here the routing is looked at before the
// tickets mark the lines sent.
bool TfrmMain::PrintAdisyonGrup(const QString& AdisyonID, bool IsPrint)
{
    // The answer is true when the print queue program does the routing itself, or when at least
    // one printer takes the order.
    const bool reaches = ZentoriaPrint || !m_printer->OrderReachesNoPrinter(AdisyonID, IsPrint);
    m_printer->PrintAdisyonGrup(AdisyonID, IsPrint, ZentoriaPrint, AktifKasiyer.KasiyerAdi);
    return reaches;
}

void TfrmMain::PrintFisGrup(const QString& FisID) { m_printer->PrintFisGrup(FisID); }

void TfrmMain::ShowAndPrintFisList(int FisID, int Tip, bool IsEArsiv, Currency)
{
    ::ShowAndPrintFisList(*m_printer, FisID, Tip, IsEArsiv, this);
}

void TfrmMain::btnCekmeceAcClick() { CekmeceAcKey(*m_printer, this); }

// ---- settings --------------------------------------------------------------------------------

namespace {

constexpr int ScaleBufferSize = 128;
// The settings panel covers the sales screen but for a margin, up to a size that still reads as
// one panel on a large screen.
constexpr int SettingsPanelMargin = 8;
// A 1920×1080 area, less the margins, is 1904×1064, which is bounded to 1600×1000.
constexpr QSize SettingsPanelMaxSize(1600, 1000);
// The pole display's fixed serial settings, used both to open its port and in every display tick.
const char* const GostergePortSettings = "9600,n,8,1";

}  // namespace

void TfrmMain::LoadSettings()
{
    ShowNetworkState();
    QString written;
    // Lists what the store could not write, if anything. Installed printers are matched into the
    // typed settings here.
    m_session.Ayarlar = TTillSettings::FromLoaded(SettingsStore().load(&written), InstalledPrinters());
    // For example, till number 7 reads "KASANO : 007  ".
    sBarPanels[2]->setText("KASANO : " + PadLeftZero(QString::number(m_session.Ayarlar.KasaNo), 3) + "  ");
    if (!written.isEmpty())
        ShowErrorAlert(QStringLiteral("Ayar Dosyasına Yazılamadı : ") + written);
    m_linePopup->SetMiktarDegistirEnabled(!m_session.Ayarlar.DepoGiris);
    // The scale port is opened only when the form reads the scale itself.
    if (TeraziOnForm())
        OpenTeraziPort();
    OpenGostergePort();
    ApplyFonts();
    // A failed exchange-rate update ends the load here, so neither the currency list nor the cover
    // type is read in this load.
    if (m_session.Ayarlar.DovizGuncelle && !UpdateExchangeRates()) {
        ShowMyMessage(QStringLiteral("   DÖVİZ  KURLARI   "), QStringLiteral("!  GÜNCELLENEMEDİ  !"));
        Buzzer();
        ShowLastMessage();
        return;
    }
    LoadDovizList();
    if (TeraziOnForm())
        ui->lblTerazi->setVisible(m_session.Ayarlar.TeraziPortNo != 0);
    const std::optional<TKuverTanim> kuver = ReadKuverTanim();
    // No cover definition gives type 0, which SellKuver takes as no cover.
    KuverTipi = kuver ? kuver->KuverTipi : 0;
}

void TfrmMain::ShowNetworkState()
{
    // Movement files are sent to the head office only when their path can be reached.
    const bool online = PathHareketReachable();
    SetOnlineState(online);
    if (online)
        ServiceOrNone(m_services.HeadOffice).SendHareketDosyalari(m_session);
}

bool TfrmMain::TeraziOnForm() const
{
    // Scales the till asks for a weight are read by the form itself, also with the weighing dialog on.
    return !ScaleRequest(ScaleModelOfName(m_session.Ayarlar.TeraziTip)).isEmpty() || !m_session.Ayarlar.GramajEkran;
}

// The payment-type editor offers every currency; the till's list keeps those it can take.
void TfrmMain::LoadDovizList()
{
    const std::vector<TDoviz> dovizler = ReadGuncelKurlar();
    ServiceOrNone(m_services.PaymentKeys).FillDovizTipleri(m_session, dovizler);
    m_session.DovizList.Clear();
    // The lira itself, and any currency whose rate is zero or below, stay out of the till's list.
    // The payment-type editor still receives all of them.
    for (const TDoviz& doviz : dovizler) {
        if (doviz.DovizKodu() != QLatin1String("TL") && doviz.DovizKuru() > Currency())
            m_session.DovizList.Add(std::make_unique<TDoviz>(doviz));
    }
}

// A size that cannot be read is told, and the load goes on: the currencies and the cover charge
// come after the fonts.
void TfrmMain::ApplyFonts()
{
    Guarded([this] { FontPanel::ApplyFonts(this); });
}

void TfrmMain::OpenTeraziPort()
{
    // The weighing dialog opens the scale itself for every weighing.
    if (m_session.Ayarlar.GramajEkran)
        return;
    const int port = m_session.Ayarlar.TeraziPortNo;
    // A port number of 0 or below means no scale port.
    if (port <= 0)
        return;
    // The port object is made once and reused when the settings load again.
    if (!MSCommTerazi)
        MSCommTerazi = NewSerialPort();
    const TSerialResult opened = MSCommTerazi->open(port, m_session.Ayarlar.TeraziCom, {true, true, ScaleBufferSize});
    if (!opened.ok)
        ShowMessage(QStringLiteral("Terazi Portu Açılamadı.\nHata :") + opened.error, this);
    else
        ServiceOrNone(m_services.ItemEntry).TeraziPortOpened(m_session);
}

int TfrmMain::GostergePortNo() const { return m_session.Ayarlar.GostergePort; }

// The display counts as open only when the port object exists and its last open succeeded.
bool TfrmMain::GostergePortOpen() const { return MSCommGosterge && m_gostergeAcik; }

void TfrmMain::OpenGostergePort()
{
    const int port = GostergePortNo();
    // Port 0 means no display. A failed open is shown on the salesperson label, and the display
    // timer is not started.
    if (port == 0)
        return;
    if (!MSCommGosterge)
        MSCommGosterge = NewSerialPort();
    const TSerialResult opened = MSCommGosterge->open(port, QString::fromLatin1(GostergePortSettings), {});
    if (!opened.ok) {
        ui->lblPlasiyer->setText(QStringLiteral("Port Açılamadı. Göstergeye Bilgi Gönderilemedi.\nHata :")
                                 + opened.error);
        ui->lblPlasiyer->show();
        return;
    }
    m_gostergeAcik = true;
    tmrGosterge->start();
}

// A port closed meanwhile (the settings saved) is not opened again by the display.
void TfrmMain::tmrGostergeTimer()
{
    if (GostergePortOpen())
        ServiceOrNone(m_services.PoleDisplay)
            .tmrGostergeTimer(m_session,
                              {*MSCommGosterge, GostergePortNo(), QString::fromLatin1(GostergePortSettings)});
}

void TfrmMain::ShowSettingsRefusal(const QString& Mesaj1, const QString& Mesaj2)
{
    RefuseOnLines(*this, Mesaj1, Mesaj2);
}

void TfrmMain::btnSettingsClick()
{
    // The pending barcode and quantity are reset even when the settings are refused.
    ResetBarkod();
    if (!m_session.Fis->Rows().isEmpty()) {
        ShowSettingsRefusal(QStringLiteral(" FİŞ  TAMAMLANMADAN "), QStringLiteral("AYAR  DEĞİŞTİRİLEMEZ"));
        return;
    }
    // Only an administrator may open the settings.
    if (!AktifKasiyer.IsAdmin) {
        ShowMyMessage(QStringLiteral("YÖNETİCİ  OLMAYANLAR"), QStringLiteral("AYARLARI DEĞİŞTREMEZ"));
        Buzzer();
        return;
    }
    SettingsPanel& panel = MadeSettingsPanel();
    const QSize area = ui->pnlForm->size();
    const QSize size = (area - QSize(2 * SettingsPanelMargin, 2 * SettingsPanelMargin)).boundedTo(SettingsPanelMaxSize);
    // The 1600×1000 panel in a 1920×1080 area stands at (160, 40), centred in the area.
    panel.setGeometry(QRect(QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2), size));
    panel.raise();
    panel.show();
    ShowMyMessage(QString(), QString());
}

// The panel with its printer grid and nine pages is made and loaded when the cashier first opens
// it: the sale works with the typed settings the form loaded. A load that fails leaves no panel,
// so that the next opening tries again.
SettingsPanel& TfrmMain::MadeSettingsPanel()
{
    if (m_settingsPanel)
        return *m_settingsPanel;
    auto panel = std::make_unique<SettingsPanel>(ui->pnlForm);
    panel->hide();
    const QString written = panel->load(SettingsStore());
    if (!written.isEmpty())
        ShowErrorAlert(QStringLiteral("Ayar Dosyasına Yazılamadı : ") + written);
    panel->setZDays(Now().date());
    panel->pgSettings()->setCurrentIndex(0);
    panel->cbxYetkiTipiChange();
    ConnectSettingsPanel(*panel);
    // The unique_ptr frees the panel if anything above throws, so the next opening tries again.
    // Once loaded, the panel is handed over to pnlForm, its parent.
    m_settingsPanel = panel.release();
    return *m_settingsPanel;
}

void TfrmMain::ConnectSettingsPanel(SettingsPanel& Panel)
{
    // Each panel signal runs its handler inside Guarded, as the timers do.
    const auto onPanel = [this, &Panel](void (SettingsPanel::*Signal)(), void (TfrmMain::*Handler)()) {
        connect(&Panel, Signal, this, [this, Handler] { Guarded([this, Handler] { (this->*Handler)(); }); });
    };
    onPanel(&SettingsPanel::settingsOk, &TfrmMain::btnSettingsOkClick);
    onPanel(&SettingsPanel::settingsClose, &TfrmMain::btnSettingsCloseClick);
    onPanel(&SettingsPanel::kuverClicked, &TfrmMain::btnKuverClick);
    onPanel(&SettingsPanel::pairingClicked, &TfrmMain::btnPairingClick);
    onPanel(&SettingsPanel::zSaveClicked, &TfrmMain::btnZSaveClick);
    connect(&Panel, &SettingsPanel::designClicked, this,
            [this](const QString& Button) { Guarded([&] { m_printer->DesignTemplate(Button); }); });
    // The online-order save key is connected only when the panel has one.
    if (auto* derinova = Panel.findChild<QPushButton*>(QStringLiteral("btnDerinovaKaydet"))) {
        connect(derinova, &QPushButton::clicked, this, [this, derinova] {
            Guarded([this, derinova] {
                ServiceOrNone(m_services.OnlineOrders).btnDerinovaSaveClick(m_session, *derinova->parentWidget());
            });
        });
    }
}

bool TfrmMain::SettingsShown() const { return m_settingsPanel && m_settingsPanel->isVisible(); }

void TfrmMain::HideSettings()
{
    if (m_settingsPanel)
        m_settingsPanel->hide();
}

void TfrmMain::btnSettingsCloseClick() { HideSettings(); }

void TfrmMain::btnSettingsOkClick()
{
    const SettingsPanel& panel = MadeSettingsPanel();
    QString error;
    // An unknown till number and a failed write each leave the panel open and change nothing in
    // the running settings.
    switch (panel.save(SettingsStore(), &error)) {
    case SaveOutcome::UnknownKasa:
        ShowSettingsRefusal(QStringLiteral("KASA NUMARASINA  AİT"), QStringLiteral("  KASA  BULUNAMADI  "));
        return;
    case SaveOutcome::WriteFailed:
        ShowMessageForm(QStringLiteral("Ayarlar Kaydedilemedi.\nHata : ") + error, mtError, true);
        return;
    case SaveOutcome::Saved: break;
    }
    m_session.Ayarlar = TTillSettings::FromValues(panel.values());
    // Every part reads the settings when it starts: the till restarts, and says so first.
    ShowMessageForm(QStringLiteral("Ayarlar kaydedildi. Yeni ayarların geçerli olması için program yeniden "
                                   "başlatılıyor."),
                    mtOk, true);
    // The serial ports are closed before the restart, so that the new program can open them.
    CloseSerialPorts();
    ExitProgram(true);
}

void TfrmMain::CloseSerialPorts()
{
    for (ISerialPort* port : {MSCommTerazi.get(), MSCommGosterge.get()}) {
        if (port)
            port->close();
    }
    // After this the display counts as closed, and the display timer does nothing even if it is
    // started again.
    m_gostergeAcik = false;
    tmrGosterge->stop();
}

void TfrmMain::btnKuverClick()
{
    ServiceOrNone(m_services.TablePlan).ShowKuverTanim(m_session);
    const std::optional<TKuverTanim> kuver = ReadKuverTanim();
    // The cover type is read again at once, so a changed cover takes effect without a restart.
    KuverTipi = kuver ? kuver->KuverTipi : 0;
}

void TfrmMain::btnPairingClick()
{
    const TTillSettings& ayarlar = m_session.Ayarlar;
    // Pairing runs only for till type 5, and only with both an interface address and a terminal
    // serial number set.
    if (ayarlar.YazarKasaTip != 5 || ayarlar.ArabirimIpAdresi.isEmpty() || ayarlar.PosSeriNo.isEmpty())
        return;
    ServiceOrNone(m_services.SettingsCommands).btnPairingClick(m_session);
}

void TfrmMain::btnZSaveClick()
{
    const SettingsPanel& panel = MadeSettingsPanel();
    // The Z records are saved for the date range chosen on the panel.
    ServiceOrNone(m_services.SettingsCommands).btnZSaveClick(m_session, panel.zIlkTarih(), panel.zSonTarih());
}
