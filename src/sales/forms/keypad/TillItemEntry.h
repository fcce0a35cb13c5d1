#pragma once
// Item entry of the till: the keypad modes, the keypad buffer and the ENTER key's dispatch and
// product entry (look-up, label barcodes, the receipt limit, the live copy, the line), the
// stock left today and the hold-slot file of the open receipt. ENTER in the modes that other
// parts of the till own (collections, menus, customers, documents, questions) goes to the
// mode entry; the round-down amount to the line edits.

#include "sales/forms/keypad/TillKeypadModes.h"
#include "sales/forms/seams/ItemEntry.h"
#include "sales/model/keypad/KeypadInput.h"
#include "sales/model/scale/ScaleClient.h"

#include <QDateTime>

#include <memory>
#include <optional>
#include <vector>

class IParkedReceipts;
class ISerialPort;
class TfrmMain;
class TSatisRow;
class TSayimRow;
struct TStokRec;

class TillItemEntry : public IItemEntry {
public:
    // Parked receipts answer the 17-character codes scanned at ENTER.
    explicit TillItemEntry(IParkedReceipts& Parked);

    ~TillItemEntry() override;

    void SetMode(TfrmMain& Form, TKeypadMode Mode, int Value) override;
    int Mode(TKeypadMode Mode) const override { return m_modes.Value(Mode); }
    void SetIsAdisyon(TfrmMain& Form, bool Value) override;
    void SetIsKrediMenu(TfrmMain& Form, bool Value) override;
    void SetWarningMessage(TfrmMain& Form, const QString& Text) override;
    void SetIsFiyatliSatis(TfrmMain& Form, bool Value, Currency Fiyat) override;
    void KeypadValue(TfrmMain& Form, int Key) override;
    void btnEnterClick(TfrmMain& Form) override;
    void btnIptalClick(TfrmMain& Form) override;
    void btnUpClick(TfrmMain& Form) override;
    void btnDownClick(TfrmMain& Form) override;
    void SetBekleyenPorsiyon(Currency Porsiyon) override;
    void SetKrediMenuTutari(Currency Tutar) override;
    void SetPlatformSiparisSatiri(const QString& SiparisID, Currency Tutar) override;
    double GetStokKalan(const TFis* Fis, int PluNo) override;
    void SetBelgeFiyatTipId(TfrmMain& Form, int FiyatTipId) override;
    void SetCariBakiye(TSaleSession& Session) override;
    QString GetAdisyonKodu() override;
    bool GetIsMasaProgress(const TSaleSession& Session) const override;
    void spCariAfterScroll(TfrmMain& Form, const TCariSecim& Cari) override;
    void ShowSayim(TfrmMain& Form, const std::vector<TSayimSatiri>& Satirlar) override;
    void EnableArrowKeys(TfrmMain& Form) override;
    void ClearPendingEntry(TfrmMain& Form) override;
    QString KasaGirisCikisAciklama() const override { return m_kasaGirisCikisAciklama; }
    void SetKasaGirisCikisAciklama(const QString& Aciklama) override { m_kasaGirisCikisAciklama = Aciklama; }
    void SaveAski(TfrmMain& Form, bool AIsShare) override;
    void SetTeraziMiktar(Currency Value) override;
    void ClearDara() override;
    void SetUrunDara(Currency Value) override;
    void DaraAl(TfrmMain& Form) override;
    void SetPorsiyon(Currency Value) override;
    void TeraziPortOpened(TfrmMain& Form) override;

    // The net weight on the scale: the last weight read less the scale's and the product's tare.
    Currency TeraziMiktar() const;

    int FiyatTipId() const { return m_fiyatTipId; }

private:
    bool EnterInMode(TfrmMain& Form);
    void RepriceLines(TfrmMain& Form, int EskiFiyatTipId, int FiyatTipId);
    void SellItem(TfrmMain& Form);
    bool RecallByCode(TfrmMain& Form);
    void EnterMultiBarkod(TfrmMain& Form);
    void TakeFiyatTutar(TfrmMain& Form);
    bool PriceLine(TfrmMain& Form, const TStokRec& Stok, bool IsTarti, Currency LabelTutar, Currency& Fiyat,
                   Currency& Tutar);
    void AddLine(TfrmMain& Form, std::unique_ptr<TSatisRow> Row);
    void CountItem(TfrmMain& Form, const TStokRec& Stok);
    void Refuse(TfrmMain& Form, const QString& Mesaj1, const QString& Mesaj2);
    void RefuseAndReset(TfrmMain& Form, const QString& Mesaj1, const QString& Mesaj2);
    void RedrawKeypad(TfrmMain& Form);
    void ShowTerazi(TfrmMain& Form);
    bool WeighOnScale(TfrmMain& Form, const TStokRec& Stok);
    void AskScale(TfrmMain& Form);
    // The dialog's weight (0 when the dialog is not used); none when the cashier cancelled.
    std::optional<Currency> WeighInDialog(TfrmMain& Form, const TStokRec& Stok);

    IParkedReceipts& m_parked;

    TillKeypadModes m_modes;
    int m_fiyatTipId = 0;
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
