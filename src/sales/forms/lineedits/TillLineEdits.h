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
class ITableBill;
class LineEditKeys;
class TOzellikRow;
namespace db {
class TStoredProc;
}

class TillLineEdits : public ILineEdits {
public:
    // The keypad modes (round-down, payment, collection, customer view, function menu) belong
    // to the item entry; the cover charge to the table bill.
    TillLineEdits(IItemEntry& Entry, ITableBill& TableBill);
    ~TillLineEdits() override;

    bool ShowOzellik(TfrmMain& Form, TSatisRow& Line, bool IsShow, bool IsShowPorsiyon) override;
    void btnIndYuzdeClick(TfrmMain& Form, int Tag, bool AskYetki) override;
    void btnAraToplamClick(TSaleSession& Session) override;
    void DeleteAraToplamRows(TSaleSession& Session) override;
    void btnYuvarlamaClick(TfrmMain& Form) override;
    void EnterYuvarlamaTutari(TfrmMain& Form) override;
    void ClearPendingEdits(TfrmMain& Form) override;
    void CreateLineEditKeys(TfrmMain& Form) override;

    // The line pop-up.
    void btnSatirIptalClick(TfrmMain& Form);
    void btnIkramClick(TfrmMain& Form);
    void btnTekrarClick(TfrmMain& Form);
    void btnAzaltClick(TfrmMain& Form);
    void btnPorsiyonArttirClick(TfrmMain& Form);
    void btnPorsiyonAzaltClick(TfrmMain& Form);
    void btnFiyatDegistirClick(TfrmMain& Form);
    void btnTutarDegistirClick(TfrmMain& Form);
    void btnMiktarDegistirClick(TfrmMain& Form);
    void btnOzelliklerClick(TfrmMain& Form);
    void btnUrunNotuClick(TfrmMain& Form);
    // The reason panel.
    void btnAciklamaOkClick(TfrmMain& Form);
    void btnAciklamaVazgecClick(TfrmMain& Form);
    // A double touch on the free-text reason or the reason list brings the screen keyboard up
    // afresh (a keyboard already running is ended first, so it comes up in front) and leaves
    // the typing in the free-text reason.
    void edtAciklamaDblClick(TfrmMain& Form);
    void lstAciklamaDblClick(TfrmMain& Form);
    // The discount-cancel panel.
    void btnIndirimIptalClick(TfrmMain& Form);
    // The option panel.
    void lstOzellikClick(TfrmMain& Form);
    void btnOzellikOkClick(TfrmMain& Form);
    void btnOzellikCloseClick(TfrmMain& Form);
    // Notes of the receipt and of the loaded table bill.
    void btnFisNotuClick(TfrmMain& Form);
    void btnAdisyonFisNotuClick(TfrmMain& Form);

    // The amount the receipt was rounded down to (0 while none was accepted).
    Currency YuvarlamaTutari() const { return m_yuvarlamaTutari; }

private:
    enum class AciklamaTipi { Yok = 0, Iptal = 1, Ikram = 2 };

    void Connect(TfrmMain& Form);
    // Runs a key's handler as the form runs its own: an error is shown and the till goes on.
    bool SiparisRed(TfrmMain& Form, bool LeaveModes);
    bool OdemeRed(TfrmMain& Form, const QString& Text, const QString& AdisyonText);
    void SatisIdle(TfrmMain& Form, bool LeaveModes);
    static bool Yetki(TfrmMain& Form, const QString& Kod, bool ShowMessage);
    static void CanliKopya(TfrmMain& Form);
    static void Refuse(TfrmMain& Form, const QString& Mesaj1, const QString& Mesaj2);
    TSatisRow* PopupSatiri(TfrmMain& Form) const;
    bool PopupEditable(TfrmMain& Form, TSatisRow*& Line);
    void ChangeMiktar(TfrmMain& Form, TSatisRow& Line, Currency Miktar);
    void SatirDegisti(TfrmMain& Form, TSatisRow& Line);
    void ChangePorsiyon(TfrmMain& Form, bool Arttir);
    std::optional<Currency> AskMiktar(TfrmMain& Form, TSatisRow& Line, const QString& Caption);
    void OpenAciklama(TfrmMain& Form, TSatisRow& Line, AciklamaTipi Tipi);
    TMesajCifti ConfirmIptal(TFis& Fis, TSatisRow& Line, const QString& Neden);
    void ConfirmIkram(TFis& Fis, TSatisRow& Line, const QString& Neden);
    void SetBirimFiyat(TfrmMain& Form);
    void FillOzellikler(TfrmMain& Form, TSatisRow& Line, db::TStoredProc& sp);
    void ShowPorsiyon(TfrmMain& Form, TSatisRow& Line);
    void AskNot(TfrmMain& Form, const QString& Soru, const QString& NotCevabi, QString& Not, QString& Rumuz);
    void ClearOzellikAdaylari(TfrmMain& Form);

    IItemEntry& m_entry;
    ITableBill& m_tableBill;
    QPointer<LineEditKeys> m_keys;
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
