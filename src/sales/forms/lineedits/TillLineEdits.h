#pragma once
// The line edits of the till: the line pop-up (void, complimentary, quantity and portion keys,
// price and quantity change, options, line note) with the reason panel, the discount and
// surcharge keys, the subtotal keys, the discount-cancel panel, the round-down key and its
// amount, the option panel and the receipt and bill notes.
//
// Every panel keeps the sale line it serves and checks that the line is still on the receipt
// before it changes it: list positions move when rows come and go above a line.

#include "sales/forms/seams/LineEdits.h"
#include "sales/model/lineedits/LineEditRules.h"

#include "platform/Currency.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class IItemEntry;
class IParkedReceipts;
class ITableBill;
class LineEditKeys;
class TLinePopup;
class TOzellikRow;
enum class TLineKey;
namespace db {
class TStoredProc;
}

class TillLineEdits : public ILineEdits {
public:
    // The keypad modes (round-down, payment, collection, customer view, function menu) belong
    // to the item entry; the cover charge to the table bill; the back office's live copy of the
    // receipt to the parked receipts.
    TillLineEdits(IItemEntry& Entry, ITableBill& TableBill, IParkedReceipts& Parked);
    ~TillLineEdits() override;

    bool ShowOzellik(TSaleSession& Session, TSatisRow& Line, bool IsShow, bool IsShowPorsiyon) override;
    void btnIndYuzdeClick(TSaleSession& Session, int Tag, bool AskYetki) override;
    void btnAraToplamClick(TSaleSession& Session) override;
    void DeleteAraToplamRows(TSaleSession& Session) override;
    void btnYuvarlamaClick(TSaleSession& Session) override;
    void EnterYuvarlamaTutari(TSaleSession& Session) override;
    void ClearPendingEdits(TSaleSession& Session) override;
    LineEditKeys* CreateLineEditKeys(TSaleSession& Session, TLinePopup& Popup) override;

    // The line pop-up.
    void btnSatirIptalClick(TSaleSession& Session);
    void btnIkramClick(TSaleSession& Session);
    void btnTekrarClick(TSaleSession& Session);
    void btnAzaltClick(TSaleSession& Session);
    void btnPorsiyonArttirClick(TSaleSession& Session);
    void btnPorsiyonAzaltClick(TSaleSession& Session);
    void btnFiyatDegistirClick(TSaleSession& Session);
    void btnTutarDegistirClick(TSaleSession& Session);
    void btnMiktarDegistirClick(TSaleSession& Session);
    void btnOzelliklerClick(TSaleSession& Session);
    void btnUrunNotuClick(TSaleSession& Session);
    // The reason panel.
    void btnAciklamaOkClick(TSaleSession& Session);
    void btnAciklamaVazgecClick(TSaleSession& Session);
    // A double touch on the free-text reason or the reason list brings the screen keyboard up
    // afresh (a keyboard already running is ended first, so it comes up in front) and leaves
    // the typing in the free-text reason.
    void AciklamaDblClick();
    // The discount-cancel panel.
    void btnIndirimIptalClick(TSaleSession& Session);
    // The option panel.
    void lstOzellikClick(TSaleSession& Session);
    void btnOzellikOkClick(TSaleSession& Session);
    void btnOzellikCloseClick(TSaleSession& Session);
    // Notes of the receipt and of the loaded table bill.
    void btnFisNotuClick(TSaleSession& Session);
    void btnAdisyonFisNotuClick(TSaleSession& Session);

    // The amount the receipt was rounded down to (0 while none was accepted).
    Currency YuvarlamaTutari() const { return m_yuvarlamaTutari; }

private:
    enum class AciklamaTipi { Yok = 0, Iptal = 1, Ikram = 2 };

    void Connect(TSaleSession& Session, LineEditKeys& Keys);
    void PopupKey(TSaleSession& Session, TLineKey Key);
    bool SiparisRed(TSaleSession& Session, bool LeaveModes);
    bool OdemeRed(TSaleSession& Session, const QString& Text, const QString& AdisyonText);
    void SatisIdle(TSaleSession& Session, bool LeaveModes);
    static bool Yetki(TSaleSession& Session, const QString& Kod, bool ShowMessage);
    void CanliKopya(TSaleSession& Session);
    void HidePopup();
    TSatisRow* PopupSatiri(TSaleSession& Session) const;
    bool PopupEditable(TSaleSession& Session, TSatisRow*& Line);
    void ChangeMiktar(TSaleSession& Session, TSatisRow& Line, Currency Miktar);
    void SatirDegisti(TSaleSession& Session, TSatisRow& Line);
    void ChangePorsiyon(TSaleSession& Session, bool Arttir);
    std::optional<Currency> AskDeger(TSaleSession& Session, const QString& Caption, Currency Deger);
    std::optional<Currency> AskMiktar(TSaleSession& Session, TSatisRow& Line, const QString& Caption);
    void OpenAciklama(TSaleSession& Session, TSatisRow& Line, AciklamaTipi Tipi);
    TMesajCifti ConfirmIptal(TFis& Fis, TSatisRow& Line, const QString& Neden);
    void ConfirmIkram(TFis& Fis, TSatisRow& Line, const QString& Neden);
    void SetBirimFiyat();
    void FillOzellikler(TSaleSession& Session, TSatisRow& Line, db::TStoredProc& sp);
    void ShowPorsiyon(TSaleSession& Session, TSatisRow& Line);
    static void AskNot(TSaleSession& Session, const QString& Soru, const QString& NotCevabi, QString& Not,
                       QString& Rumuz);
    void ClearOzellikAdaylari();

    IItemEntry& m_entry;
    ITableBill& m_tableBill;
    IParkedReceipts& m_parked;
    // The line pop-up and its panels, the form's for as long as it lives.
    QPointer<TLinePopup> m_popup;
    // The quantities the void and the complimentary mark take, chosen before the reason.
    Currency m_iptalMiktar;
    Currency m_ikramMiktar;
    // The line the reason panel serves, and for what (`pnlAciklama.Tag`).
    TSatisRow* m_aciklamaSatiri = nullptr;
    AciklamaTipi m_aciklamaTipi = AciklamaTipi::Yok;
    // The line the option panel serves (`lstOzellik.Tag`) and the options it offers; the
    // candidates are not on the receipt and live until the panel is filled again.
    TSatisRow* m_ozellikSatiri = nullptr;
    std::vector<std::unique_ptr<TOzellikRow>> m_ozellikAdaylari;
    Currency m_yuvarlamaTutari;
};
