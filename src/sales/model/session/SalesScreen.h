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
#include <QString>
#include <QStringList>

#include <exception>
#include <memory>

class ISerialPort;
class QWidget;
class TAdisyon;
class TRow;
struct TCariSecim;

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
    // The e-document settings as the screen holds them now, for documents written apart from a sale.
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
    // Whether a table bill gets its cover charge automatically, and whether an earlier order is
    // being entered again (its lines ask for no portion).
    virtual bool IsKuverOtomatik() const { return false; }
    virtual bool RepeatOrderCallerID() const { return false; }
    // The hold slot in use (1 to 10).
    virtual int CurrentAskiIndex() const { return 1; }
    // The table plan's loop runs once more (İPTAL on an empty table bill).
    virtual void StartMasaPlani() { }
    // The receipt list's selection one row up or down.
    virtual void MoveListSelection(bool /*Up*/) { }
    // The customer chosen from the customer list, on the customer labels.
    virtual void ShowSecilenCari(const TCariSecim& /*Cari*/) { }
    // The scale's port (nullptr: none) and opening it again after the weighing dialog.
    virtual ISerialPort* TeraziPort() const { return nullptr; }
    virtual void OpenTeraziPort() { }
    // The keyboard focus back on the screen itself, off any list or field.
    virtual void FocusScreen() { }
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
