#pragma once
// The receipt: an ordered row list (sale lines, options, discounts, surcharges, subtotal,
// total, VAT-total, payment and change rows), a header, the promotions applied to it and the
// card-slip lines. Every amount is computed from the rows when it is read; nothing is cached.
//
// A receipt owns its context: its rows know it, and it reaches the sales screen only through
// the parts it was given when it was made (ReceiptScreen.h). The sales form gives the receipt
// it rings up its display, live copy and context, so that adding a row through `AddRow` also
// renders there; other receipts (table-bill forms, document regeneration) are made without
// them and fill `Rows()` directly or through `AddRow`.

#include "sales/model/receipt/ReceiptListView.h"
#include "sales/model/receipt/ReceiptScreen.h"
#include "sales/model/receipt/RowList.h"
#include "sales/model/receipt/untFisRows.h"
#include "sales/model/receipt/untKDV.h"
#include "sales/model/receipt/untPromosyon.h"

#include "platform/Currency.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class TFis {
public:
    // A new empty receipt shown in AView (may be nullptr) and reaching the given parts of the
    // sales screen; the price type comes from "Zentoria.ini" [SETTINGS] FIYATTIPID1 (2 when
    // missing or not a number).
    explicit TFis(IReceiptListView* AView = nullptr, ReceiptScreen AScreen = {});
    TFis(const TFis&) = delete;
    TFis& operator=(const TFis&) = delete;

    // Row operations ------------------------------------------------------------------

    // The one way the sales screen adds a row: asks the device row hook, appends the row
    // (the receipt then owns it), shows it in the list and on the receipt's display, and
    // rewrites the hold-slot file. False (nothing added, the caller still owns the row) when
    // the hook refuses.
    bool AddRow(TRow* ARow);
    // The fiscal-device row hook: always True; for device types other than 0 and 1 it also
    // clears `PosSending`.
    bool SendToPOSRow(TRow* Row);
    TRow* LastRow() const { return fRows.Last(); }
    // The last sale line with this PLU and exactly this quantity; nil when none.
    TSatisRow* FindSatisRow(int PluNo, Currency Miktar) const;
    // Takes every payment row out of the row list (the list view is not touched).
    void ClearOdemeRows();
    // Takes the VAT-total, total, receipt-level discount and surcharge and change rows out of
    // the row list and the list view; a receipt-level discount taken out clears TicketTutar.
    void DeleteAraToplamIndirim();
    bool IsOdeme() const;
    bool IsAraToplamIndirim() const;
    int SatisRowCount() const;
    // New lists of the live sale lines and of the payment rows, in row order.
    QList<TSatisRow*> SatisRows() const;
    QList<TOdemeRow*> OdemeRows() const;
    static QString NoktaVirgulReplace(const QString& Value);

    // A line discount given by the discount keys: the line's earlier discount row (when it
    // is in the row list) is taken out with its list item, and the line's manual discount
    // promotions ("02", "04") are taken out, so that a line never counts two discounts. Then
    // the row is added through AddRow and becomes the line's own. Add the new promotion
    // after this returns True.
    bool addLineDiscount(TSatisRow* Line, TIndirimRow* Row);
    // The same for a line surcharge.
    bool addLineSurcharge(TSatisRow* Line, TArttirimRow* Row);
    // The subtotal key ("TOPLAM", and "ARA TOPLAM" of the table-bill panel): the receipt-level
    // rows and a subtotal row left at the end go, a new subtotal row of the amount due is
    // added, the receipt-level promotions are recomputed and all of them become one
    // receipt-level discount row. Nothing happens on an empty receipt.
    void applySubtotal();

    // Totals (computed from the rows on every read) -------------------------------------

    // Amount still due: live lines with options, minus discounts, plus surcharges and the
    // (negative) payments. A discount or surcharge of a line counts only while that line is
    // in the receipt, not voided and not complimentary.
    Currency AraToplam() const;
    // The same without the payments.
    Currency ToplamTutar() const;
    // The receipt-level discount rows together (negative; a round-down included) / the first
    // receipt-level surcharge row, and the first rows' percentages.
    Currency IndirimTutar() const;
    int IndirimYuzde() const;
    Currency ArttirimTutar() const;
    int ArttirimYuzde() const;
    // Live lines with options, VAT taken out, four decimals.
    Currency HamTutar() const;
    // Live lines without options, VAT included.
    Currency KDVDahilHamTutar() const;
    Currency NakitTutar() const;
    Currency KrediTutar() const;
    Currency ParaUstu() const;
    Currency SatirIndirimTutar() const;
    // The lines' total before the receipt discount and surcharge (|discount| + total −
    // surcharge), over which both are shared out; 0 when there is nothing to share them over.
    Currency LinesTotal() const;
    // VAT groups with the receipt discount and surcharge spread over the lines.
    TKDVList KDVList() const;
    // The receipt discount's share of a line total, not rounded to cents: |discount| × Tutar /
    // the lines' total.
    Currency IndirimPayi(Currency Tutar) const;
    // The receipt surcharge's share of a line total, as the fiscal device is sent it but not
    // rounded to cents: surcharge × Tutar / the lines' total.
    Currency ArttirimPayi(Currency Tutar) const;
    // VAT-exemption test of the e-document writer (asks the database to round).
    bool Istisna() const;
    // Payment-kind tests over "Program.ini" [KREDI].
    bool IsTicket() const;
    bool IsPuvenix() const;
    bool IsTestBankasi() const;
    bool IsAcikOdeme() const;
    bool IsSaveToXML() const;

    // Stored totals a loaded document may set; the reads above never use them.
    void SetToplamTutar(Currency Value) { fToplamTutar = Value; }
    void SetIndirimTutar(Currency Value) { fIndirimTutar = Value; }
    void SetArttirimTutar(Currency Value) { fArttirimTutar = Value; }
    void SetIndirimYuzde(int Value) { fIndirimYuzde = Value; }
    void SetArttirimYuzde(int Value) { fArttirimYuzde = Value; }

    // Promotions ------------------------------------------------------------------------

    // Recomputes the receipt-level promotions: keeps the manual, line-level and rounding
    // ones, writes the live copy (when the receipt has one), then adds the customer discount,
    // the database promotions (per person of the table bill on the screen) and the
    // meal-ticket discount. Database errors reach the caller.
    void CalculatePromosyon();
    // The promotion discount: the sum of the absolute amounts, each rounded to 2 decimals, of
    // the promotions of types other than "01" to "04" (never negative).
    Currency PromosyonTutar() const;
    // Rounds the receipt down to Hedef: drops the receipt-level promotions but the cashier's
    // subtotal discounts ("06", "08"), presses the subtotal key and adds the "97" discount of
    // (total − Hedef). Adds nothing when the total is already at or below Hedef. False, with the earlier rounding put
    // back, when the rounding would exceed [SETTINGS] MAXYUVARLAMATUTARI.
    bool CalculateYuvarlama(Currency Hedef);
    // Asks the database for an item promotion of one line and applies it as a separate
    // discount row; an earlier item promotion of the same line is replaced, never stacked.
    // True when a promotion was applied.
    bool UrunPromosyonKontrol(TSatisRow* SatisRow);

    // Header ----------------------------------------------------------------------------

    const TRowList& Rows() const { return fRows; }
    TRowList& Rows() { return fRows; }
    IReceiptListView* View() const { return fView; }
    TPromosyonList& PromosyonList() { return fPromosyonList; }
    const TPromosyonList& PromosyonList() const { return fPromosyonList; }
    QStringList& SlipData() { return fSlipData; }
    const QStringList& SlipData() const { return fSlipData; }

    const QString& VKN() const { return fVKN; }
    void SetVKN(const QString& Value) { fVKN = Value; }
    const QString& MusteriKodu() const { return fMusteriKodu; }
    // Also has the receipt's display refresh the customer's remaining credit.
    void SetMusteriKodu(const QString& Value);
    const QString& MusteriAdi() const { return fMusteriAdi; }
    void SetMusteriAdi(const QString& Value) { fMusteriAdi = Value; }
    int BelgeTipi() const { return fBelgeTipi; }
    // Also sets the document-type caption of the receipt's display (types 0 to 7 and 9).
    void SetBelgeTipi(int Value);
    const QString& BelgeKodu() const { return fBelgeKodu; }
    void SetBelgeKodu(const QString& Value) { fBelgeKodu = Value; }
    bool PosSending() const { return fPosSending; }
    void SetPosSending(bool Value) { fPosSending = Value; }
    bool IsEFatura() const { return fIsEFatura; }
    void SetIsEFatura(bool Value) { fIsEFatura = Value; }
    int FiyatTipID() const { return fFiyatTipID; }
    void SetFiyatTipID(int Value) { fFiyatTipID = Value; }
    const QString& UUID() const { return fUUID; }
    void SetUUID(const QString& Value) { fUUID = Value; }
    // Made with the receipt and stored with it: the hold-slot file carries it, so a file whose
    // receipt is already stored is known at load.
    const QString& AskiKimligi() const { return fAskiKimligi; }
    const QString& EFaturaKodu() const { return fEFaturaKodu; }
    void SetEFaturaKodu(const QString& Value) { fEFaturaKodu = Value; }
    bool IsPosError() const { return fIsPosError; }
    void SetIsPosError(bool Value) { fIsPosError = Value; }
    // The fiscal device has registered this receipt: a later try to store it must not register
    // it again.
    bool IsPosKayitli() const { return fIsPosKayitli; }
    void SetIsPosKayitli(bool Value) { fIsPosKayitli = Value; }
    const QString& EfaturaAlias() const { return fEFaturaAlias; }
    void SetEfaturaAlias(const QString& Value) { fEFaturaAlias = Value; }
    const QString& AdresID() const { return fAdresID; }
    void SetAdresID(const QString& Value) { fAdresID = Value; }
    const QString& MusteriID() const { return fMusteriID; }
    void SetMusteriID(const QString& Value) { fMusteriID = Value; }
    const QString& Aciklama() const { return fAciklama; }
    void SetAciklama(const QString& Value) { fAciklama = Value; }
    const QString& EPostaAdresi() const { return fEPostaAdresi; }
    void SetEPostaAdresi(const QString& Value) { fEPostaAdresi = Value; }
    const QString& EFaturaType() const { return fEFaturaType; }
    void SetEFaturaType(const QString& Value) { fEFaturaType = Value; }
    const QString& VergiDairesi() const { return fVergiDairesi; }
    void SetVergiDairesi(const QString& Value) { fVergiDairesi = Value; }
    const QString& MusteriAdresi() const { return fMusteriAdresi; }
    void SetMusteriAdresi(const QString& Value) { fMusteriAdresi = Value; }
    Currency TicketTutar() const { return fTicketTutar; }
    void SetTicketTutar(Currency Value) { fTicketTutar = Value; }
    int TicketKrediNo() const { return fTicketKrediNo; }
    void SetTicketKrediNo(int Value) { fTicketKrediNo = Value; }
    const QString& OrderNo() const { return fOrderNo; }
    void SetOrderNo(const QString& Value) { fOrderNo = Value; }
    bool IsKrediKartMenu() const { return fIsKrediKartMenu; }
    void SetIsKrediKartMenu(bool Value) { fIsKrediKartMenu = Value; }
    const QString& OkcTarih() const { return fOkcTarih; }
    void SetOkcTarih(const QString& Value) { fOkcTarih = Value; }
    const QString& OncekiEFaturaKodu() const { return fOncekiEFaturaKodu; }
    void SetOncekiEFaturaKodu(const QString& Value) { fOncekiEFaturaKodu = Value; }
    const QString& OkcFisNo() const { return fOkcFisNo; }
    void SetOkcFisNo(const QString& Value) { fOkcFisNo = Value; }
    const QString& Rumuz() const { return fRumuz; }
    void SetRumuz(const QString& Value) { fRumuz = Value; }
    const QString& KasiyerKodu() const { return fKasiyerKodu; }
    void SetKasiyerKodu(const QString& Value) { fKasiyerKodu = Value; }
    const QString& KasiyerAdi() const { return fKasiyerAdi; }
    void SetKasiyerAdi(const QString& Value) { fKasiyerAdi = Value; }
    const QString& IndirimKasiyerAdi() const { return fIndirimKasiyerAdi; }
    void SetIndirimKasiyerAdi(const QString& Value) { fIndirimKasiyerAdi = Value; }
    const QString& IndirimKasiyerKodu() const { return fIndirimKasiyerKodu; }
    void SetIndirimKasiyerKodu(const QString& Value) { fIndirimKasiyerKodu = Value; }

private:
    Currency SumRows(bool WithPayments) const;
    TIndirimRow* FirstAraToplamIndirim() const;
    TArttirimRow* FirstAraToplamArttirim() const;
    // Takes the row out of the row list and the list view.
    void TakeOut(TRow* Row);
    bool AddUrunPromosyonRow(TSatisRow* SatisRow, const QString& Tipi, int Yuzde, Currency Tutar);
    // AddRow for a row made here: a refused row is freed.
    bool AddNewRow(std::unique_ptr<TRow> Row);
    void RemoveUrunPromosyonRow(TSatisRow* SatisRow);

    QString fVKN;
    QString fMusteriKodu;
    QString fMusteriAdi;
    IReceiptListView* fView;
    ReceiptScreen fScreen;
    TRowList fRows;
    Currency fToplamTutar;
    int fBelgeTipi = 0;
    QString fBelgeKodu;
    Currency fArttirimTutar;
    Currency fIndirimTutar;
    int fArttirimYuzde = 0;
    int fIndirimYuzde = 0;
    bool fPosSending = false;
    bool fIsEFatura = false;
    int fFiyatTipID = 2;
    TPromosyonList fPromosyonList;
    QString fUUID;
    QString fAskiKimligi;
    QString fEFaturaKodu;
    bool fIsPosError = false;
    bool fIsPosKayitli = false;
    QString fEFaturaAlias;
    QString fAdresID;
    QString fMusteriID;
    QString fAciklama;
    QString fEPostaAdresi;
    QString fEFaturaType;
    QString fVergiDairesi;
    QString fMusteriAdresi;
    QStringList fSlipData;
    Currency fTicketTutar;
    int fTicketKrediNo = 0;
    QString fOrderNo;
    bool fIsKrediKartMenu = false;
    QString fOkcTarih;
    QString fOncekiEFaturaKodu;
    QString fOkcFisNo;
    QString fRumuz;
    QString fKasiyerKodu;
    QString fKasiyerAdi;
    QString fIndirimKasiyerAdi;
    QString fIndirimKasiyerKodu;
};
