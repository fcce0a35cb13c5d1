#pragma once
// Item entry of the till: the keypad buffer and the ENTER key's product entry (look-up, label
// barcodes, the receipt limit, the live copy, the line), the stock left today and the
// hold-slot file of the open receipt. Modes that other parts of the till own (collections,
// menus, customers, parked receipts, payments) are not handled here: ENTER in them sells
// nothing.

#include "sales/forms/ItemEntry.h"
#include "sales/model/KeypadInput.h"
#include "sales/model/ScaleClient.h"

#include <memory>

class IParkedReceipts;
class ISerialPort;
class TfrmMain;

class TillItemEntry : public IItemEntry {
public:
    // Parked receipts answer the 17-character codes scanned at ENTER.
    explicit TillItemEntry(IParkedReceipts& Parked)
        : m_parked(Parked)
    {
    }

    void KeypadValue(TfrmMain& Form, int Key) override;
    void btnEnterClick(TfrmMain& Form) override;
    double GetStokKalan(int PluNo) override;
    void SetBelgeFiyatTipId(TfrmMain& Form, int FiyatTipId) override;
    void SetIsFiyatliSatis(TfrmMain& Form, bool Value, Currency Fiyat) override;
    void SetIsKrediMenu(TfrmMain& Form, bool Value) override;
    void ClearPendingEntry(TfrmMain& Form) override;
    void SaveAski(TfrmMain& Form, bool AIsShare) override;
    void SetTeraziMiktar(TfrmMain& Form, Currency Value) override;
    void ClearDara(TfrmMain& Form) override;
    void TeraziPortOpened(TfrmMain& Form) override;

    // The net weight on the scale: the last weight read less the scale's and the product's tare.
    Currency TeraziMiktar() const;

    int FiyatTipId() const { return m_fiyatTipId; }

private:
    void SellItem(TfrmMain& Form);
    bool RecallByCode(TfrmMain& Form);
    void EnterMultiBarkod(TfrmMain& Form);
    void TakeFiyat(TfrmMain& Form);
    void Refuse(TfrmMain& Form, const QString& Mesaj1, const QString& Mesaj2);
    void RedrawKeypad(TfrmMain& Form);
    TKeypadModes Modes() const;
    void ShowTerazi(TfrmMain& Form);
    void WeighOnScale(TfrmMain& Form);

    IParkedReceipts& m_parked;

    int m_fiyatTipId = 0;
    bool m_isFiyatliSatis = false;
    Currency m_girilenFiyat;
    bool m_isKrediMenu = false;
    // The client reads the port of the form that opened it.
    std::unique_ptr<TScaleClient> m_scale;
    const ISerialPort* m_scalePort = nullptr;
    Currency m_teraziDara;
    Currency m_urunDara;
};
