#pragma once
// The sales form: the full-screen till window that the start-up opens after the login and the
// hub the rest of the program works through. It shows the receipt being rung up (`Fis`) in its
// list, talks to the cashier on two 20-character message lines, runs the table-plan loop and
// the timers of the till, receives the window messages of companion programs and refuses to
// close while a receipt is open.
//
// What later work fills in reaches the form through the seams of TSalesFormServices
// (SalesFormServices.h); the form itself only wires widgets to them and to the units of the
// receipt model.

#include "sales/forms/seams/SalesFormServices.h"
#include "sales/model/keypad/MessageLines.h"
#include "sales/model/receipt/ReceiptScreen.h"
#include "sales/model/session/SaleSession.h"
#include "sales/model/till/OrderRetry.h"

#include "core/data/untYetki.h"
#include "core/startup/untStartup.h"
#include "core/widgets/untImageList.h"
#include "platform/WindowMessages.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <vector>

class AskiButtons;
class ISerialPort;
class KeypadPanel;
class KomutPanel;
class KrediPanel;
class MessageDialog;
class QLabel;
class QModelIndex;
class QTimer;
class ReportOutput;
class SettingsPanel;
class TAdisyon;
class TFis;
class TLinePopup;
class TillPrinter;
class TPrintItem;
class TReceiptListModel;
class TSatisRow;

namespace Ui {
class TfrmMain;
}

class TfrmMain : public QMainWindow,
                 public IMainForm,
                 public IReceiptDisplay,
                 public IReceiptLiveCopy,
                 public IReceiptContext,
                 public ISalesScreen {
    Q_OBJECT
public:
    // Makes the form and runs its creation. When the branch database cannot be connected
    // again the creation stops there and Created() is false: the program then ends as when
    // the start-up cannot connect.
    explicit TfrmMain(TSalesFormServices Services = {}, QWidget* parent = nullptr);
    ~TfrmMain() override;

    bool Created() const { return m_created; }
    // The seams the form was given (the item entry reaches the others through them).
    const TSalesFormServices& Services() const { return m_services; }
    // The sale entered on the form: the one the seams were given, or the form's own.
    TSaleSession& Session() const { return m_session; }

    // IMainForm
    QWidget* Form() override { return this; }
    void SetStatusPanelText(int Index, const QString& Text) override;

    // Message lines and dialogs -------------------------------------------------------------

    // Keeps the lines as the earlier pair, shows the two texts cut or padded to 20 characters
    // at once (also when the caller does not return to the event loop) and hands the texts as
    // given to the pole display.
    void ShowMyMessage(const QString& Mesaj1, const QString& Mesaj2) override;
    // The idle prompt "*** SATIŞ İŞLEMİ ***" on the message lines.
    void ShowSatisIslemi() override;
    // Shows the earlier pair again (also on the pole display).
    void ShowLastMessage() override;
    // The warning box with its restart choices, modal.
    void ShowErrorDialog(const QString& Text) override;
    // A window over the left panel that closes itself after 5 seconds; the text is followed
    // directly by the error's message when one is given. Does not wait.
    void ShowErrorAlert(const QString& Text, const std::exception* Error = nullptr) override;
    // One-button confirmation; returns the button's result (6).
    int ShowMyOkDialog(const QString& ACaption) override;
    // Two-button question: 1 for the first answer, 2 for the second.
    int ShowMyQuestionDialog(const QString& ACaption, const QString& OkButtonCaption,
                             const QString& CancelButtonCaption) override;

    // Timers ----------------------------------------------------------------------------------

    // The clock of the status bar.
    void tmrDateTimer();
    // The table-plan loop, one tick per enabling: a pending caller-ID number is served first;
    // otherwise the e-invoice users are refreshed and, at a counter till, the sale goes on
    // with the order and caller-ID timers running; at a table till the cashier's tables are
    // released, the cashier logs in again when the settings ask for it, the table plan is
    // shown, and the cover charge of the chosen bill is sold.
    void tmrMasaTimer();
    // Keep-alive of the branch database; one reconnect on failure, never inside a
    // transaction.
    void tmrConnectionTimer();
    // An online order handed over in [ORDER] ORDERID, loaded into the empty receipt; an order
    // that cannot be loaded is not tried again for the same key value.
    void tmrOrderTimer();
    // An online order handed over in [SIPARIS] SIPARISID; the key is emptied in every case.
    void tmrSiparisTimer();
    // Blinks the online-order button while [SIPARIS] YENISIPARIS is set.
    void tmrSiparisButtonTimer();

    // Window messages ---------------------------------------------------------------------------

    // The form's window as companion programs find it (class "TfrmMain", caption "Kelvora
    // Zentoria"); the device exchanges send it as their own handle.
    HWND Handle() const override;
    QString& IngenicoCevap() override { return m_ingenicoCevap; }
    QString& IngenicoCevapBuffer() override { return m_ingenicoCevapBuffer; }
    // A message from a companion program: 2421 and 9029 carry one character of an answer
    // (IngenicoCevapBuffer) and end it (2421 with 2, 9029 with 0) into IngenicoCevap; 10900
    // announces a new online order ([SIPARIS] YENISIPARIS = "1" and the order button blinks);
    // 3268 has the form handle every pending event.
    void WndProc(quint32 Msg, qint64 WParam, qint64 LParam);

    // Whether the table plan is open (`frmMasa` set).
    bool IsMasaOpen() const override { return m_masaOpen; }
    // A caller-ID number that came while a table operation ran; the next table-plan tick
    // serves it.
    QString PendingCallerID;
    // While an earlier order is entered again a new line asks for no portion; a new receipt
    // clears it.
    bool IsRepeatOrderCallerID = false;
    // The alert of a call that waits (top right, always on top, hides itself after 5 s).
    QLabel* AlertSMS = nullptr;

    // Closing -------------------------------------------------------------------------------

    // Refuses while the receipt has rows: the refusal on the message lines, the error
    // signal, then the lines as they were.
    bool FormCloseQuery();
    // Stops every timer, shows "KASA KAPALI", frees the receipt, stops the caller-ID device,
    // releases the cashier's tables, sets the cashier offline and disconnects.
    void FormClose();

    // Receipt list and new receipt ----------------------------------------------------------

    // Rebuilds the list from `Fis` after a line edit: every item, the amount due, the message
    // pair of the last row, and the hold-slot file.
    void RefreshList() override;
    // Ends the current receipt and starts a new, empty one bound to the list: every panel that
    // refers to a line of the old receipt closes, the table bill and the pending entries go,
    // and the new receipt gets the cashier and its number. When the number cannot be read the
    // receipt starts without one and gets it before it is stored (EnsureBelgeKodu).
    void Clear() override;
    // Choosing a list item: a live sale line opens the line pop-up, a discount the
    // discount-cancel panel. A click also shows the quantity-change key as the settings say.
    void lstSatisClick(const QModelIndex& Index);
    void lstSatisSelectItem();

    // The table bill on the screen (`fAdisyon`); the form owns it. Setting it also has the
    // table-bill seam load it (nullptr: none). False when the bill's table is held by another
    // cashier: the form then holds no bill and the table plan comes back. A load that raises
    // leaves a new, empty receipt and no bill, and the error goes on to the caller.
    TAdisyon* Adisyon() const override { return fAdisyon.get(); }
    bool SetAdisyon(std::unique_ptr<TAdisyon> Value) override;
    // The item entry's table-bill mode, the note label `lblNot`, and the split the next table
    // plan continues (IsParcaliTahsilat, ParcaliTahsilatButtonName).
    void SetIsAdisyon(bool Value) override;
    void SetNot(const QString& Text) override;
    void SetParcaliTahsilat(bool AIsParcaliTahsilat, const QString& ButtonName) override;
    // The e-document settings the sale works with (saved on the panel), and `tmrData`.
    EDocumentSettings CurrentEDocumentSettings() const override;
    void SetDataTimerEnabled(bool Enabled) override;
    void SetOnlineState(bool Online) override;
    TShownSale Shown() const override;
    // The mode through the item entry; the report's lines into `lstSatis`; the movement files
    // through the head office.
    void SetKeypadMode(TKeypadMode Mode, bool On) override;
    void ShowReportLines(const QStringList& Lines) override;
    void CreateHareketDosyasi() override;
    void CreateHareketDosyalari(QDate IlkTarih, QDate SonTarih) override;
    // What delivery and online orders drive on the screen (ISalesScreen).
    bool PressKey(const QString& Name) override;
    bool IsMasaProgress() const override;
    void SetPendingCallerID(const QString& Telefon) override { PendingCallerID = Telefon; }
    bool HasPendingCallerID() const override { return !PendingCallerID.isEmpty(); }
    void ShowCallerAlert(const QString& Html) override;
    void SetIsRepeatOrderCallerID(bool Value) override { IsRepeatOrderCallerID = Value; }
    int OzellikSayisi() const override;
    bool OzellikSec(int OzellikID) override;
    bool IsOzellikPanelVisible() const override;
    void SetPlatformSiparisSatiri(const QString& SiparisID, Currency Tutar) override;
    void SetCari(const TCariSecim& Cari) override;
    void ShowPlatformSiparis(const QString& SiparisID) override;
    void ShowSiparisButton(bool Visible) override;
    // What the payment keys and the parked receipts show (ISalesScreen).
    void SetCariInfo(const QString& Text) override;
    void ShowCariAdi(const QString& CariAdi) override;
    void ShowPlasiyer(const QString& PlasiyerAdi) override;
    // The hold-slot keys, handed to the parked receipts; they stand on the function menus' page
    // "ASKI İŞLEMLERİ".
    void CreateAskiButtons();
    // What item entry reads and shows outside its keypad.
    bool KasiyerGirisiBekleniyor() const override { return IsKasiyerGiris; }
    void ShowKalanKredi(const QString& Text) override;
    // What the shortcut pages, their menus and the keyboard reach outside their panels
    // (ISalesScreen).
    void ShowSimpleScreen(bool Simple) override;
    void ShowFirmaLogo(bool Wanted) override;
    void OpenCekmece() override { btnCekmeceAcClick(); }
    void ShowSettingsPanel() override { btnSettingsClick(); }
    void ShowAdisyonRapor() override;
    void PlaceOverSalesKeys(QWidget& Panel) override;
    void PlaceOverScreen(QWidget& Panel) override;
    void AddTopBarKeys(QWidget& Keys) override;
    void PlaceAskiKeys(QWidget& Page) override;
    void SetShortCutPictureSize(QSize Size) override { FillImageLists(Size); }
    void OnStatusBarClicks(std::function<void()> Click, std::function<void(int)> DoubleClick) override;
    void OnLogoDoubleClicks(std::function<void(const QString&, QSize)> DoubleClick) override;
    bool SalesKeysEnabled() const override;
    bool IsPanelShown(TKeyboardPanel Panel) const override;
    bool PressKeyAlways(const QString& Name) override;
    void MoveBelgeTipi(int Step, int Wrap) override;
    bool MusteriAdiYaziliyor() const override;
    // What the payment keys show outside their panels (ISalesScreen), and the payment-type menu
    // the form makes over the shortcut pages for them.
    void ShowKrediMenu(bool Shown) override;
    void SetSatisEnabled(bool Enabled) override;
    void ShowPrinting(bool Printing) override;
    int AskiNo() const override { return AskiIndex; }
    bool ShowKrediOnKey(const QString& KeyName, const QString& Caption, int KrediNo) override;
    KrediPanel* KrediMenu() const { return m_krediMenu; }
    // The line edits' panels (ISalesScreen), and the panels themselves, which the form made.
    QList<TSatisRow*> SecilenSatirlar() const override;
    bool IsAciklamaPanelVisible() const override;
    void HideLinePanels() override;
    void ShowBirimFiyat() override;
    TLinePopup& LinePopup() const { return *m_linePopup; }
    // What the customer entry, the document keys and the table bill show (ISalesScreen): the
    // customer labels and pictures, the hidden tax-number label `lblVKN`, the table's name, the
    // salesperson line, the table-plan loop, the list, the printing.
    void SetCariAdi(const QString& Text) override;
    QString CariAdi() const override;
    bool IsCariAdiShown() const override;
    void SetCariVKN(const QString& VergiNo) override;
    QString CariVKN() const override;
    void ShowOnayliCari() override;
    void ShowYeniCariAdi(const QString& CariAdi) override;
    void ShowEFaturaCari(const QString& Title) override;
    void ClearCari() override;
    void ShowMasaAdi(const QString& Masa) override;
    void SetPlasiyerAdi(const QString& PlasiyerAdi) override;
    void ShowAdisyonHatasi(const QString& Hata) override;
    void ResumeMasaPlani() override;
    void ShowMasaPlani() override;
    void RedrawList() override;
    void EnableKeys() override;
    void ShowOdemeTuslari() override;
    int AktifKuverTipi() const override { return KuverTipi; }
    TillPrinter* Printing() override { return m_printer.get(); }
    void ChooseIslemMenu(const QString& Choice) override;
    void ChooseRaporMenu(const QString& Choice) override;
    int KrediMenuNo() const override;
    void SetKrediMenuNo(int KrediNo) override;
    void RunPosGunSonu() override;
    // What the payment routine, the parked receipts and the keypad modes reach of the screen
    // (ISalesScreen).
    void SetIsTezgahLocked(bool Value) override { IsTezgahLocked = Value; }
    void SetAskiNo(int Value) override { AskiIndex = Value; }
    QList<QAbstractButton*> ScreenKeys() const override;

    // What the keypad parts show and read outside their own panels (ISalesScreen).
    void ShowTerazi(const QString& Text) override;
    void ShowFiyatTipi(int FiyatTipId) override;
    void ShowSayimBasligi(bool On) override;
    void ShowAdisyonLayout(bool On) override;
    void AddSayimSatiri(const QString& Caption, TRow* Row) override;
    void ShowSayimSatirlari(const QList<TReceiptListItem>& Items) override;
    void ShowWarningMessage(const QString& Text) override;
    QString ToplamTutarText() const override;
    bool RepeatOrderCallerID() const override { return IsRepeatOrderCallerID; }
    void MoveListSelection(bool Up) override;
    void ShowSecilenCari(const TCariSecim& Cari) override;
    ISerialPort* TeraziPort() const override { return MSCommTerazi.get(); }
    void FocusScreen() override { setFocus(); }
    // The keypad and the command column with ENTER: the panels the keypad parts work on.
    KeypadPanel& Keypad() const { return *m_keypad; }
    KomutPanel& Komut() const { return *m_komut; }

    // IReceiptDisplay, IReceiptLiveCopy, IReceiptContext: what the receipt being rung up
    // reaches of the screen.
    void ShowToplamTutar(Currency Value) override;
    void ResetBarkod() override;
    void SetBelgeTipiCaption(const QString& Caption) override;
    void SetCariBakiye() override;
    void SaveAski(bool AIsShare) override;
    bool SavePosBekletmeMain() override;
    void SavePosBekletmeDetay() override;
    bool IsDepoGiris() const override;
    double GetStokKalan(int PluNo) override;
    int AdisyonKisiSayisi() const override;

    TReceiptListModel* lstSatisModel;
    // The index of the list item last chosen (-1 after Clear).
    int SelectedLineIndex = -1;

    // `TfrmMain.CreateEFaturaXML`: the current receipt as an e-document dated Tarih, through
    // the e-document writer with the sale's e-document settings; the receipt takes
    // the writer's customer corrections. Without a writer nothing is written and the result is
    // not Ok.
    EDocumentResult CreateEFaturaXML(const QDateTime& Tarih);

    // Printing --------------------------------------------------------------------------------

    // The print routine of every document (TillPrinter::SendPrint): true when it printed,
    // previewed or opened the editor; a failure was shown naming its cause.
    bool SendPrint(const TPrintItem& pi, const QString& AID = QString(), bool IsPrint = false, int GrupID = 0,
                   const QString& GrupIDs = QString());
    // Kitchen and bar tickets of a table bill (or its print-queue row with ZentoriaPrint).
    bool PrintAdisyonGrup(const QString& AdisyonID, bool IsPrint) override;
    // Group tickets of a stored counter receipt.
    void PrintFisGrup(const QString& FisID);
    // Reprint of a stored document; FisID 0 chooses from the receipt list. Tutar is not used.
    void ShowAndPrintFisList(int FisID, int Tip, bool IsEArsiv, Currency Tutar);
    // The drawer key "ÇEKMECE" (permission "CKMCAC").
    void btnCekmeceAcClick();
    // The till's printing, for every other key that prints or opens the drawer.
    TillPrinter& Printer() const { return *m_printer; }

    // Settings ------------------------------------------------------------------------------

    // Run once by the creation: the status bar's ONLINE/OFFLINE (with the hand-over of files
    // to the shared folders when the movement folder answers) and till number, the sale's typed
    // settings from every key of the settings file (without the panel, which is made when
    // first opened), the quantity-change key, the scale and pole-display ports, the fonts, then the
    // currencies (after the day's rates when the panel asks for them), the weight label and the
    // cover-charge type. When the rates cannot be updated, the message lines say so and the
    // currencies, the weight label and the cover-charge type stay as they were.
    void LoadSettings();
    // The [FONTS] sizes of the sales screen's controls.
    void ApplyFonts();
    // The scale's port, unless the weighing dialog owns the scale; a port that cannot be opened
    // is reported in a message box and the till goes on without a scale.
    void OpenTeraziPort() override;
    // The pole display's port (fixed "9600,n,8,1") and its timer; a port that cannot be opened
    // is reported on the salesperson label, without a dialog.
    void OpenGostergePort();
    // The display's port number as the settings give it, whether the display is in use (its port
    // opened and not closed for the settings since), and one tick of its queue (only while it is).
    // A write that failed leaves the port closed until the next one opens it again: the display
    // unplugged and plugged back gets the next text.
    int GostergePortNo() const;
    bool GostergePortOpen() const;
    void tmrGostergeTimer();
    // "6 - AYARLAR": refused while the receipt has lines and for a cashier who is not an
    // administrator; otherwise the panel shows in front, centred on the form, made and loaded
    // from the settings file the first time.
    void btnSettingsClick();
    void btnSettingsCloseClick();
    // Whether the settings panel stands open, and closing it without saving (ISalesScreen).
    bool SettingsShown() const override;
    void HideSettings() override;
    // Saves every value when the panel's till number has a row in the database, closes the
    // ports and restarts the program. An unknown till writes nothing; a write that fails is
    // reported, the file stays as it was and the program goes on.
    void btnSettingsOkClick();
    // The cover and service charge definition, then the cover-charge type read again.
    void btnKuverClick();
    // The Pavo terminal's pairing, with the device type 5 and its address and serial number.
    void btnPairingClick();
    // The Z reports of the Servis page's date range rebuilt.
    void btnZSaveClick();

    // The serial ports of the scale (`MSCommTerazi`) and the pole display (`MSCommGosterge`).
    std::unique_ptr<ISerialPort> MSCommTerazi;
    std::unique_ptr<ISerialPort> MSCommGosterge;
    bool m_gostergeAcik = false;  // the display's port was opened and not closed since

    // Form state ------------------------------------------------------------------------------

    // The branch of this till (`SUBEID` of "SP_KASA_MAIN_LIST;1"); 0 when the till is unknown.
    int SubeID = 0;
    // Set by the payment routine: the next table plan does not ask for the password again.
    bool IsTezgahLocked = false;
    // A cashier's login is awaited (the till locked after a bill): no sale is under way then.
    bool IsKasiyerGiris = false;
    // A part payment under way, handed to the next table plan and then cleared.
    bool IsParcaliTahsilat = false;
    QString ParcaliTahsilatButtonName;
    // [SETTINGS] ZENTORIAPRINT: kitchen tickets go to the database print queue.
    bool ZentoriaPrint = false;
    // The hold slot in use ([SETTINGS] ASKIINDEX, 1 when not set).
    int AskiIndex = 1;
    // The cover-charge type the settings load reads (0: no automatic cover charge).
    int KuverTipi = 0;
    // The picture lists of the 15 shortcut pages (`ImgList0` to `ImgList14`).
    static constexpr int ShortCutPageCount = 15;
    std::vector<TImageList> ImgList;
    // Every picture list takes the size and starts again with the program icon in each slot; a
    // missing icon is reported once, not once per page.
    void FillImageLists(QSize Size);

    // The status bar's panels, numbered from 0 as the start-up, the settings panel and the
    // timers address them: 1 ONLINE or OFFLINE, 2 till number, 3 cashier, 4 date, 5 time,
    // 6 version. Panel 0 is not used and stays hidden.
    static constexpr int StatusPanelCount = 7;
    static constexpr int ErrorAlertMs = 5000;

    // Timers of the form (interval; on or off at start; whether the handler pauses itself):
    // tmrData 3000 on, tmrGosterge 10 off, tmrDate 10000 on (never pauses), tmrMasa 1 off (one
    // tick per enabling), tmrCallerID 5000 on (never pauses), tmrConnection 1000 on, tmrOrder
    // 300 off, tmrSiparis 500 off, tmrSiparisButton 500 on, tmrPosMesaj 10000 off,
    // tmrCallerIdWeb 1000 off, tmrAski 2000 on.
    QTimer* tmrData;
    QTimer* tmrGosterge;
    QTimer* tmrDate;
    QTimer* tmrMasa;
    QTimer* tmrCallerID;
    QTimer* tmrConnection;
    QTimer* tmrOrder;
    QTimer* tmrSiparis;
    QTimer* tmrSiparisButton;
    QTimer* tmrPosMesaj;
    QTimer* tmrCallerIdWeb;
    QTimer* tmrAski;

    QLabel* sBarPanels[StatusPanelCount];
    // The picture before panel 1's text: image 0 offline, 1 online.
    QLabel* sBarImage1;
    MessageDialog* MyOKDialog;
    MessageDialog* MyDialog;
    QTimer* tmrErrorAlert;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The screen's layout (untMain.ui); the parts reach it only through the form's operations.
    std::unique_ptr<Ui::TfrmMain> ui;

    void FormCreate();
    void CreateTimers();
    void ConnectTimers();
    void CreateKeypad();
    void ConnectKeypad();
    // Runs a handler as the framework runs an event: an error it raises is shown in the error
    // box and the program goes on.
    void Guarded(const std::function<void()>& Handler);
    // Runs a self-pausing timer's handler: the timer is off while it runs (a modal dialog
    // inside cannot start it again) and on again at every way out, unless the form closed.
    void Paused(QTimer* Timer, const std::function<void()>& Handler);
    bool ServePendingCallerID();
    void AskCashierAgain();
    void ShowBillCaptions();
    // The logged-in cashier on the status bar, after every login: the table plan's lock and the
    // login after a bill (at a table or at the counter) change the cashier while the form stays.
    // An empty receipt that is no table bill becomes the new cashier's.
    void ShowKasiyer();
    void SellKuver();
    QTimer* NewTimer(const char* Name, int Interval, bool Active);
    void ReadKuverStokKodu();
    void SetSiparisButtonVisibility();
    void LoadPictures();
    void FindKasa();
    void CopyIadeTemplate();
    bool ReconnectBranchDatabase();
    void StartYazarKasaProgram();
    void RestartPosProgram();
    void StartCallerID();
    void PlaceOnMonitor();
    void PlaceCustomerScreen();
    void ApplyKrediMenuFontSize();
    void SizeImageLists();
    void FirstShow();
    void BindList();
    void ChooseListItem(int Row, bool FromClick);
    void ShowBeside(QWidget* Panel);
    void ClearScreenOfReceipt();
    void StartNewReceipt();
    void FormShow();
    void CreateStatusPanels();
    void ConnectPrinting();
    void ShowNetworkState();
    bool TeraziOnForm() const;
    void LoadDovizList();
    void ShowSettingsRefusal(const QString& Mesaj1, const QString& Mesaj2);
    void CloseSerialPorts();
    SettingsPanel& MadeSettingsPanel();
    void ConnectSettingsPanel(SettingsPanel& Panel);
    void CreateLinePopup();
    void CreateLineEditKeys();

    TSalesFormServices m_services;
    std::unique_ptr<TSaleSession> m_ownSession;
    TSaleSession& m_session;
    bool m_created = true;
    std::unique_ptr<TAdisyon> fAdisyon;
    std::unique_ptr<TMessageWindow> m_window;
    QString m_ingenicoCevap;
    QString m_ingenicoCevapBuffer;
    TMessageLines m_lines;
    bool m_firstShow = true;
    bool m_masaOpen = false;
    bool m_closed = false;
    int m_siparisButtonPhase = 0;
    TOrderRetry m_orderRetry;
    std::unique_ptr<ReportOutput> m_reportOutput;
    std::unique_ptr<TillPrinter> m_printer;
    // The keypad's panels, children of the key row.
    KeypadPanel* m_keypad = nullptr;
    KomutPanel* m_komut = nullptr;
    // The warning line under the receipt list, made at the first warning.
    QLabel* m_pnlError = nullptr;
    // The payment keys: their menu over the shortcut pages, and their keys placed among the form's.
    void CreateKrediMenu();
    void PlacePaymentKeys();
    KrediPanel* m_krediMenu = nullptr;
    // The settings panel, a child of pnlForm once the cashier first opened it.
    SettingsPanel* m_settingsPanel = nullptr;
    TLinePopup* m_linePopup = nullptr;
    AskiButtons* m_askiKeys = nullptr;
    // The customer entry's hidden tax-number label.
    void CreateCariVknLabel();
    QLabel* lblVKN = nullptr;
};
