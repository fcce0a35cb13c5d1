#pragma once
// Item entry of the till: the keypad modes, the keypad buffer and the ENTER key's dispatch and
// product entry (look-up, label barcodes, the receipt limit, the live copy, the line), the
// stock left today and the hold-slot file of the open receipt. ENTER in the modes that other
// parts of the till own (collections, menus, customers, documents, questions) goes to the
// mode entry; the round-down amount to the line edits.

#include "sales/forms/keypad/KeypadPanel.h"
#include "sales/forms/keypad/KomutPanel.h"
#include "sales/forms/keypad/TillKeypadModes.h"
#include "sales/forms/seams/ItemEntry.h"
#include "sales/model/keypad/KeypadInput.h"
#include "sales/model/scale/ScaleClient.h"

#include <QDateTime>
#include <QPointer>

#include <memory>
#include <optional>
#include <vector>

class IParkedReceipts;
class ISerialPort;
class TSatisRow;
class TSayimRow;
struct TStokRec;

class TillItemEntry : public IItemEntry {
public:
    // Parked receipts answer the 17-character codes scanned at ENTER; the peers take what item
    // entry and its modes hand on (none given: that work is skipped).
    explicit TillItemEntry(IParkedReceipts& Parked, const TKeypadPeers& Peers = {});

    ~TillItemEntry() override;

    void SetMode(TSaleSession& Session, TKeypadMode Mode, int Value) override;
    int Mode(TKeypadMode Mode) const override { return m_modes.Value(Mode); }
    void SetIsAdisyon(TSaleSession& Session, bool Value) override;
    void SetIsKrediMenu(TSaleSession& Session, bool Value) override;
    void SetWarningMessage(TSaleSession& Session, const QString& Text) override;
    void SetIsFiyatliSatis(TSaleSession& Session, bool Value, Currency Fiyat) override;
    void KeypadValue(TSaleSession& Session, int Key) override;
    void btnEnterClick(TSaleSession& Session) override;
    void PressEnter(TSaleSession& Session) override;
    void btnIptalClick(TSaleSession& Session) override;
    void btnUpClick(TSaleSession& Session) override;
    void btnDownClick(TSaleSession& Session) override;
    void SetBekleyenPorsiyon(Currency Porsiyon) override;
    void SetKrediMenuTutari(Currency Tutar) override;
    void SetPlatformSiparisSatiri(const QString& SiparisID, Currency Tutar) override;
    double GetStokKalan(const TFis* Fis, int PluNo) override;
    void SetBelgeFiyatTipId(TSaleSession& Session, int FiyatTipId) override;
    void SetCariBakiye(TSaleSession& Session) override;
    QString GetAdisyonKodu() override;
    bool GetIsMasaProgress(const TSaleSession& Session) const override;
    void spCariAfterScroll(TSaleSession& Session, const TCariSecim& Cari) override;
    void ShowSayim(TSaleSession& Session, const std::vector<TSayimSatiri>& Satirlar) override;
    void EnableArrowKeys(TSaleSession& Session) override;
    void ClearPendingEntry(TSaleSession& Session) override;
    QString KasaGirisCikisAciklama() const override { return m_kasaGirisCikisAciklama; }
    void SetKasaGirisCikisAciklama(const QString& Aciklama) override { m_kasaGirisCikisAciklama = Aciklama; }
    void SaveAski(TSaleSession& Session, bool AIsShare) override;
    void SetTeraziMiktar(Currency Value) override;
    void ClearDara() override;
    void SetUrunDara(Currency Value) override;
    void DaraAl(TSaleSession& Session) override;
    void SetPorsiyon(Currency Value) override;
    void SetKeypad(KeypadPanel& Keypad, KomutPanel& Komut) override;
    void TeraziPortOpened(TSaleSession& Session) override;

    // The net weight on the scale: the last weight read less the scale's and the product's tare.
    Currency TeraziMiktar() const;

    int FiyatTipId() const { return m_fiyatTipId; }

private:
    bool EnterInMode(TSaleSession& Session);
    void RepriceLines(TSaleSession& Session, int EskiFiyatTipId, int FiyatTipId);
    void SellItem(TSaleSession& Session);
    bool RecallByCode(TSaleSession& Session);
    void EnterMultiBarkod(TSaleSession& Session);
    void TakeFiyatTutar(TSaleSession& Session);
    bool PriceLine(TSaleSession& Session, const TStokRec& Stok, bool IsTarti, Currency LabelTutar, Currency& Fiyat,
                   Currency& Tutar);
    void AddLine(TSaleSession& Session, std::unique_ptr<TSatisRow> Row);
    void CountItem(TSaleSession& Session, const TStokRec& Stok);
    void RefuseAndReset(TSaleSession& Session, const QString& Mesaj1, const QString& Mesaj2);
    void RedrawKeypad(TSaleSession& Session);
    void ShowTerazi(TSaleSession& Session);
    bool WeighOnScale(TSaleSession& Session, const TStokRec& Stok);
    bool AskScale(TSaleSession& Session);
    // The dialog's weight (0 when the dialog is not used); none when the cashier cancelled.
    std::optional<Currency> WeighInDialog(TSaleSession& Session, const TStokRec& Stok);

    IParkedReceipts& m_parked;
    QPointer<KeypadPanel> m_keypad;
    QPointer<KomutPanel> m_komut;

    TillKeypadModes m_modes;
    int m_fiyatTipId = 0;
    // A price handed over with the priced-sale mode (a menu item's share, a cover's price)
    // holds even at 0: the buffer then holds the product, not a price still to be typed.
    bool m_fiyatVerildi = false;
    Currency m_bekleyenPorsiyon;
    QString m_platformSiparisYukleniyor;
    Currency m_platformTutar;
    QDateTime m_enterSaati;
    // The products counted in this stock count, shown in the list.
    std::vector<std::unique_ptr<TSayimRow>> m_sayimRows;
    // The client reads the port of the form that opened it.
    std::unique_ptr<TScaleClient> m_scale;
    const ISerialPort* m_scalePort = nullptr;
    Currency m_teraziDara;
    Currency m_urunDara;
    QString m_kasaGirisCikisAciklama;
};
