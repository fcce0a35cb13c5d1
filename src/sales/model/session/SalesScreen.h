#pragma once
// What the sale reaches of the sales screen it is entered on: the two message lines, the
// dialogs, the receipt list and the table bill on the screen. The sales form is one; a sale
// with no form attached (tests of a part, a till without a screen) reaches the quiet screen,
// which shows nothing and answers every question with its first choice.

#include "sales/model/edocs/EDocumentSettings.h"
#include "sales/model/keypad/KeypadMode.h"
#include "sales/model/receipt/ReceiptListItems.h"

#include "core/data/untYetki.h"
#include "platform/Currency.h"
#include "platform/WindowMessages.h"

#include <QDate>
#include <QSize>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <memory>

class ISerialPort;
class QAbstractButton;
class QWidget;
class TAdisyon;
class TRow;
class TSatisRow;
class TillPrinter;
struct TCariSecim;

// The panels of the sales screen that take the keyboard.
enum class TKeyboardPanel { Aciklama, Settings, KrediAtama, BelgeTipi };

// What the sales screen shows now, as the customer's screen mirrors it: the receipt list's items
// (their rows belong to the receipt and live only until it changes), the two message lines and
// the amount due as shown.
struct TShownSale {
    QList<TReceiptListItem> Items;
    QString Mesaj1;
    QString Mesaj2;
    QString ToplamTutar;
};

class ISalesScreen : public IMesajSatirlari {
public:
    // The window that dialogs opened for the sale belong to (nullptr: none).
    virtual QWidget* Form() = 0;
    // The window that companion programs answer with window messages (0: none), and the answer
    // they send it one message at a time: the last finished one and the one being collected.
    virtual HWND Handle() const = 0;
    virtual QString& IngenicoCevap() = 0;
    virtual QString& IngenicoCevapBuffer() = 0;
    // The earlier pair of the message lines again, and the idle prompt.
    virtual void ShowLastMessage() = 0;
    virtual void ShowSatisIslemi() = 0;
    // The warning box with its restart choices, modal.
    virtual void ShowErrorDialog(const QString& Text) = 0;
    // A warning that closes itself; the error's message follows the text when one is given.
    virtual void ShowErrorAlert(const QString& Text, const std::exception* Error = nullptr) = 0;
    // One-button confirmation (its result), and a two-button question (1 first, 2 second).
    virtual int ShowMyOkDialog(const QString& ACaption) = 0;
    virtual int ShowMyQuestionDialog(const QString& ACaption, const QString& OkButtonCaption,
                                     const QString& CancelButtonCaption)
        = 0;
    // The list rebuilt from the receipt after a change made outside the keypad.
    virtual void RefreshList() = 0;
    // The keypad buffer emptied and the quantity back to 1.
    virtual void ResetBarkod() = 0;
    // The current receipt ended and a new, empty one started.
    virtual void Clear() = 0;
    // The table bill on the screen (nullptr: none), and handing it one; false when the bill's
    // table is held by another cashier, and the screen then holds none.
    virtual TAdisyon* Adisyon() const = 0;
    virtual bool SetAdisyon(std::unique_ptr<TAdisyon> Value) = 0;
    // The keypad's table-bill mode: order entry on the bill (true) or taking its payment.
    virtual void SetIsAdisyon(bool Value) = 0;
    // The bill's note label (its nickname when a new bill is opened with one).
    virtual void SetNot(const QString& Text) = 0;
    // A part of a table's bill was split off to be paid: the next table plan continues the
    // split on that table (its button name).
    virtual void SetParcaliTahsilat(bool IsParcaliTahsilat, const QString& ButtonName) = 0;
    // The sale's e-document settings, for documents written apart from a sale.
    virtual EDocumentSettings CurrentEDocumentSettings() const = 0;
    // The data timer, which hands files over and must wait while a long job works on them.
    virtual void SetDataTimerEnabled(bool Enabled) = 0;
    // The back-office share's state on the status bar: "ONLINE  " or "OFFLINE  ", each with its
    // picture.
    virtual void SetOnlineState(bool Online) = 0;
    // What the screen shows now.
    virtual TShownSale Shown() const = 0;
    // A keypad mode entered (the question after a report) or left, as the screen's keys would.
    virtual void SetKeypadMode(TKeypadMode Mode, bool On) = 0;
    // The receipt list shows a report's lines in the list's own look instead of the receipt's.
    virtual void ShowReportLines(const QStringList& Lines) = 0;
    // The head office's movement files of the server's day, and of the days from IlkTarih to
    // SonTarih.
    virtual void CreateHareketDosyasi() = 0;
    virtual void CreateHareketDosyalari(QDate IlkTarih, QDate SonTarih) = 0;

    // What a delivery order or an online order drives on the screen, as a cashier would.
    // A key of the screen pressed by its name ("btnEnter", "btnOzellikOk"); false when the
    // screen has no such key or it is switched off.
    virtual bool PressKey(const QString& /*Name*/) { return false; }
    // Whether a sale is under way that a call must not interrupt (`GetIsMasaProgress`), and
    // whether the table plan is on screen.
    virtual bool IsMasaProgress() const { return false; }
    virtual bool IsMasaOpen() const { return false; }
    // A call that must wait until the sale on the screen is done (`PendingCallerID`), and the
    // alert that announces it (`AlertSMS`, rich text).
    virtual void SetPendingCallerID(const QString& /*Telefon*/) { }
    virtual bool HasPendingCallerID() const { return false; }
    virtual void ShowCallerAlert(const QString& /*Html*/) { }
    // While an earlier order is entered again, a new line asks for no portion.
    virtual void SetIsRepeatOrderCallerID(bool /*Value*/) { }
    // The options panel of the newest line: how many options it offers, ticking the first one
    // with the option id (false when it has none such), and whether it is on screen.
    virtual int OzellikSayisi() const { return 0; }
    virtual bool OzellikSec(int /*OzellikID*/) { return false; }
    virtual bool IsOzellikPanelVisible() const { return false; }
    // The online order whose lines ENTER sells now, and the amount of the next one (empty id:
    // the loading is over).
    virtual void SetPlatformSiparisSatiri(const QString& /*SiparisID*/, Currency /*Tutar*/) { }
    // The customer the receipt is sold to, as the customer list would give it.
    virtual void SetCari(const TCariSecim& /*Cari*/) { }
    // The online order on the receipt, shown where the table's name goes.
    virtual void ShowPlatformSiparis(const QString& /*SiparisID*/) { }
    // The "ONLINE SİPARİŞ" key shown or hidden.
    virtual void ShowSiparisButton(bool /*Visible*/) { }

    // What the payment keys and the parked receipts show of the receipt's customer: the line
    // under the customer's name (the credit left, or a recalled receipt's tax number).
    virtual void SetCariInfo(const QString& /*Text*/) { }
    // A recalled receipt's customer by name, with the customer's picture; the salesperson of
    // its lines (none hides the label).
    virtual void ShowCariAdi(const QString& /*CariAdi*/) { }
    virtual void ShowPlasiyer(const QString& /*PlasiyerAdi*/) { }
    // What item entry reads and shows outside its keypad.
    // Whether the screen waits for a cashier's login (`IsKasiyerGiris`).
    virtual bool KasiyerGirisiBekleniyor() const { return false; }
    // The credit the receipt's customer has left ("1.234,50 TL"), shown under the customer's
    // name; empty clears it.
    virtual void ShowKalanKredi(const QString& /*Text*/) { }

    // What the keypad parts show and read outside their own panels.
    // The net weight on the scale's label ("0.000 kg").
    virtual void ShowTerazi(const QString& /*Text*/) { }
    // The price type of the receipt being rung up.
    virtual void ShowFiyatTipi(int /*FiyatTipId*/) { }
    // The stock count's heading: while on, the totals are hidden and the document type reads
    // "SAYIM"; off shows the totals again.
    virtual void ShowSayimBasligi(bool /*On*/) { }
    // The table bill's layout: the bill's keys in front (On) or hidden; the unit price shows.
    virtual void ShowAdisyonLayout(bool /*On*/) { }
    // A product counted in the stock count: its line added to the list and scrolled to; and the
    // list showing only the counted lines of a count resumed from its file, the last in view.
    virtual void AddSayimSatiri(const QString& /*Caption*/, TRow* /*Row*/) { }
    virtual void ShowSayimSatirlari(const QList<TReceiptListItem>& /*Items*/) { }
    // The warning line under the receipt list; empty hides it.
    virtual void ShowWarningMessage(const QString& /*Text*/) { }
    // The amount due as the screen shows it ("1.234,50").
    virtual QString ToplamTutarText() const { return QString(); }
    // Whether an earlier order is being entered again (its lines ask for no portion).
    virtual bool RepeatOrderCallerID() const { return false; }
    // The receipt list's selection one row up or down.
    virtual void MoveListSelection(bool /*Up*/) { }
    // The customer chosen from the customer list, on the customer labels.
    virtual void ShowSecilenCari(const TCariSecim& /*Cari*/) { }
    // The scale's port (nullptr: none) and opening it again after the weighing dialog.
    virtual ISerialPort* TeraziPort() const { return nullptr; }
    virtual void OpenTeraziPort() { }
    // The keyboard focus back on the screen itself, off any list or field.
    virtual void FocusScreen() { }

    // What the shortcut pages, their menus and the form's keyboard reach outside their panels.
    // The simple screen's keypad (the keys it leaves out hidden, İPTAL beside the totals' keys)
    // or the full one.
    virtual void ShowSimpleScreen(bool /*Simple*/) { }
    // The company logo of the top bar, shown when it is wanted and its picture was found.
    virtual void ShowFirmaLogo(bool /*Wanted*/) { }
    // The drawer key "ÇEKMECE", with its permission.
    virtual void OpenCekmece() { }
    // "6 - AYARLAR": the settings panel, unless refused; the bill report of the screen's table plan.
    virtual void ShowSettingsPanel() { }
    virtual void ShowAdisyonRapor() { }
    // Panels laid over the sales keys (the function menus) and over the whole screen (the font
    // panel), and keys joining the top bar before the general logo: each stays hidden until its
    // owner shows it.
    virtual void PlaceOverSalesKeys(QWidget& /*Panel*/) { }
    virtual void PlaceOverScreen(QWidget& /*Panel*/) { }
    virtual void AddTopBarKeys(QWidget& /*Keys*/) { }
    // The function menus' page "ASKI İŞLEMLERİ", where the hold-slot keys stand.
    virtual void PlaceAskiKeys(QWidget& /*Page*/) { }
    // The shortcut buttons' pictures are made at this size from now on.
    virtual void SetShortCutPictureSize(QSize /*Size*/) { }
    // The status bar's clicks: a click on the bar, a double click on one of its panels (from 0).
    virtual void OnStatusBarClicks(std::function<void()> /*Click*/, std::function<void(int)> /*DoubleClick*/) { }
    // A double click on a logo of the top bar: its picture file's name and the logo's size.
    virtual void OnLogoDoubleClicks(std::function<void(const QString&, QSize)> /*DoubleClick*/) { }
    // Whether the sales keys take the keyboard now (the keys' area is not switched off).
    virtual bool SalesKeysEnabled() const { return false; }
    // Whether a panel that takes the keyboard is on screen: one typed into (line note,
    // settings, payment-type editor) or the document-type list.
    virtual bool IsPanelShown(TKeyboardPanel /*Panel*/) const { return false; }
    // A key of the screen pressed by its name even while it is switched off (the POS keyboard's
    // drawer key); false when the screen has no such key.
    virtual bool PressKeyAlways(const QString& /*Name*/) { return false; }
    // The document-type list's choice moved Step items, wrapping within the first Wrap items.
    virtual void MoveBelgeTipi(int /*Step*/, int /*Wrap*/) { }
    // While the customer key asks for a customer, whether the cashier types its name or title
    // (the letters then type) rather than a code or a number.
    virtual bool MusteriAdiYaziliyor() const { return true; }
    // What the payment keys and the payment routine show outside their own panels.
    // The payment-type menu over the shortcut pages: in front, or hidden.
    virtual void ShowKrediMenu(bool /*Shown*/) { }
    // The sale's pages and keys switched off while the payment-type editor stands over them.
    virtual void SetSatisEnabled(bool /*Enabled*/) { }
    // The message lines in the look of a document the fiscal device prints (the cashier waits),
    // or back in their usual look.
    virtual void ShowPrinting(bool /*Printing*/) { }
    // The hold slot in use (1 when the settings name none).
    virtual int AskiNo() const { return 1; }
    // A further key of the screen that the settings name for payment type KrediNo takes the
    // type's caption (and the type as its "Tag"); false when the screen has no key of that name.
    virtual bool ShowKrediOnKey(const QString& /*KeyName*/, const QString& /*Caption*/, int /*KrediNo*/)
    {
        return false;
    }
    // The settings panel over the sales screen: whether it stands open, and closing it unsaved.
    virtual bool SettingsShown() const { return false; }
    virtual void HideSettings() { }
    // The line edits' panels and what they show outside them.
    // The sale lines the cashier has selected in the receipt list, in the list's order.
    virtual QList<TSatisRow*> SecilenSatirlar() const { return {}; }
    // The amount due, as shown under the list.
    virtual void ShowToplamTutar(Currency /*Value*/) { }
    // Whether the reason panel of a void or a complimentary mark is on screen (the keypad then
    // types nothing and the arrow keys move in its list).
    virtual bool IsAciklamaPanelVisible() const { return false; }
    // The line pop-up, the option panel and the reason panel closed, as ENTER closes them.
    virtual void HideLinePanels() { }
    // The unit price under the option list shown again.
    virtual void ShowBirimFiyat() { }
    // What the customer entry, the document keys and the table bill show beside the list.
    // The customer's name: its text (kept while hidden) and whether it is shown; the tax number
    // of the customer the name stands for, kept with it and never shown.
    virtual void SetCariAdi(const QString& /*Text*/) { }
    virtual QString CariAdi() const { return QString(); }
    virtual bool IsCariAdiShown() const { return false; }
    virtual void SetCariVKN(const QString& /*VergiNo*/) { }
    virtual QString CariVKN() const { return QString(); }
    // The confirmed customer: the name, with the customer's picture unless the e-invoice user's
    // picture stands there already.
    virtual void ShowOnayliCari() { }
    // A new customer's name as typed: the name shown, the line under it empty, the pictures as
    // they are.
    virtual void ShowYeniCariAdi(const QString& /*CariAdi*/) { }
    // A registered e-invoice user: the e-invoice picture, with the register's title as its tip.
    virtual void ShowEFaturaCari(const QString& /*Title*/) { }
    // No customer: the name, both pictures, the tax number and the line under the name go.
    virtual void ClearCari() { }
    // The table and its persons ("MASA 5 - 3 KİŞİ") beside the list and on the simple screen's
    // table-list key; empty shows none.
    virtual void ShowMasaAdi(const QString& /*Masa*/) { }
    // The salesperson's name, shown or hidden as the label was; a bill that could not be stored,
    // shown on the same line.
    virtual void SetPlasiyerAdi(const QString& /*PlasiyerAdi*/) { }
    virtual void ShowAdisyonHatasi(const QString& /*Hata*/) { }
    // The table-plan loop once more: the plan at a table till, the counter's timers at a
    // counter till; ShowMasaPlani has the plan come also at a till without tables.
    virtual void ResumeMasaPlani() { }
    virtual void ShowMasaPlani() { }
    // The list's items drawn again from the receipt, nothing else refreshed.
    virtual void RedrawList() { }
    // The screen's keys usable again after a panel in front of them.
    virtual void EnableKeys() { }
    // The payment keys brought in front (a table bill taken for payment).
    virtual void ShowOdemeTuslari() { }
    // The cover-charge type the settings load read (0: no automatic cover charge).
    virtual int AktifKuverTipi() const { return 0; }
    // The till's printing (nullptr: a screen that prints nothing), and the kitchen and bar
    // tickets of a table bill as the till sends them (the print queue with ZentoriaPrint):
    // false when the order's lines reach no printer at all.
    virtual TillPrinter* Printing() { return nullptr; }
    virtual bool PrintAdisyonGrup(const QString& /*AdisyonID*/, bool /*IsPrint*/) { return true; }
    // The numbered menus, by the number a command's caption starts with ("1 - KASA GİRİŞ" is
    // "1", never "10"): the function menu's first such command, every such report command.
    virtual void ChooseIslemMenu(const QString& /*Choice*/) { }
    virtual void ChooseRaporMenu(const QString& /*Choice*/) { }
    // The payment type the payment-type menu stands on (0: none), and moving it.
    virtual int KrediMenuNo() const { return 0; }
    virtual void SetKrediMenuNo(int /*KrediNo*/) { }
    // The card terminal's end of day, as its menu command runs it once the cashier confirmed.
    virtual void RunPosGunSonu() { }
    // What the payment routine, the parked receipts and the keypad modes reach of the screen
    // beyond the rest.
    // The counter locked after a sale until a cashier logs in: the next table-plan tick then
    // asks for no password again (`IsTezgahLocked`).
    virtual void SetIsTezgahLocked(bool /*Value*/) { }
    // The hold slot in use changed (see AskiNo).
    virtual void SetAskiNo(int /*AskiNo*/) { }
    // The keys of the screen itself, which a keypad mode or a panel switches off and on again:
    // not those of the settings panel or of dialogs.
    virtual QList<QAbstractButton*> ScreenKeys() const { return {}; }
};

// The screen of a sale that no form shows.
class TQuietSalesScreen : public ISalesScreen {
public:
    QWidget* Form() override { return nullptr; }
    HWND Handle() const override { return 0; }
    QString& IngenicoCevap() override { return m_cevap; }
    QString& IngenicoCevapBuffer() override { return m_cevapBuffer; }
    void ShowMyMessage(const QString&, const QString&) override { }
    void ShowLastMessage() override { }
    void ShowSatisIslemi() override { }
    void ShowErrorDialog(const QString&) override { }
    void ShowErrorAlert(const QString&, const std::exception*) override { }
    int ShowMyOkDialog(const QString&) override { return 6; }
    int ShowMyQuestionDialog(const QString&, const QString&, const QString&) override { return 1; }
    void RefreshList() override { }
    void ResetBarkod() override { }
    void Clear() override { }
    TAdisyon* Adisyon() const override { return nullptr; }
    bool SetAdisyon(std::unique_ptr<TAdisyon>) override { return false; }
    void SetIsAdisyon(bool) override { }
    void SetNot(const QString&) override { }
    void SetParcaliTahsilat(bool, const QString&) override { }
    EDocumentSettings CurrentEDocumentSettings() const override { return {}; }
    void SetDataTimerEnabled(bool) override { }
    void SetOnlineState(bool) override { }
    TShownSale Shown() const override { return {}; }
    void SetKeypadMode(TKeypadMode, bool) override { }
    void ShowReportLines(const QStringList&) override { }
    void CreateHareketDosyasi() override { }
    void CreateHareketDosyalari(QDate, QDate) override { }

private:
    QString m_cevap;
    QString m_cevapBuffer;
};
