#pragma once
// The rows of a receipt: sale lines with their options, discounts and surcharges, payments,
// the subtotal, total and VAT-total markers, change and stock-count lines.
//
// Signs: payments store their amount (and foreign amount) negated, so that they reduce the
// amount due; discounts are stored negative and always read through their absolute value;
// surcharges and change are positive.
//
// Ownership: a sale line owns the discount row, surcharge row and options it made or was
// given; a receipt's row list owns every other row appended to it (see RowList.h). No row is
// freed before the receipt that holds it, so pointers taken from a receipt stay valid.

#include "platform/Currency.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

class TFis;
class TIndirimRow;
class TArttirimRow;
class TOzellikRow;

// How the barcode of a line was read (the label-barcode decoder tells them apart).
enum class TBarkodType { btNormal = 0, btTarti = 1, btAdet = 2, btTutar = 3 };

class TRow {
public:
    TRow() = default;
    explicit TRow(Currency ATutar)
        : fTutar(ATutar)
    {
    }
    virtual ~TRow() = default;
    TRow(const TRow&) = delete;
    TRow& operator=(const TRow&) = delete;

    virtual Currency GetTutar() const { return fTutar; }
    virtual void Update() { }

    int SatirNo() const { return fSatirNo; }
    void SetSatirNo(int Value) { fSatirNo = Value; }
    Currency Tutar() const { return GetTutar(); }
    void SetTutar(Currency Value) { fTutar = Value; }
    // The receipt the row was put into (it stays set when the row is taken out again, as the
    // receipt still keeps the row alive); nil for a row of no receipt. A line reads its
    // position and its shares of the receipt discount and surcharge from this receipt alone.
    TFis* Receipt() const { return fReceipt; }
    void SetReceipt(TFis* Value) { fReceipt = Value; }

private:
    friend class RowOwnership;
    int fSatirNo = 0;
    Currency fTutar;
    TFis* fReceipt = nullptr;
    bool fOwned = false;  // some receipt or sale line frees this row
};

// Adopts rows into one owner's storage; a row already owned elsewhere stays where it is.
class RowOwnership {
public:
    // Takes ownership of ARow unless another owner has it already.
    void Adopt(TRow* ARow);

private:
    std::vector<std::unique_ptr<TRow>> m_rows;
};

class TSatisRow : public TRow {
public:
    // Asks the database for the order time (the local clock when it cannot answer).
    TSatisRow(const QString& ABarkod, const QString& AStokAdi, const QString& ABirim, Currency AMiktar, Currency AFiyat,
              Currency ATutar, Currency AKDV, int APluNo, int ADepartman, const QString& APlasiyerKodu,
              const QString& APlasiyerAdi, TBarkodType ABarkodType);

    Currency GetTutar() const override;

    int PluNo() const { return fPluNo; }
    void SetPluNo(int Value) { fPluNo = Value; }
    int Departman() const { return fDepartman; }
    void SetDepartman(int Value) { fDepartman = Value; }
    Currency Fiyat() const { return fFiyat; }
    void SetFiyat(Currency Value) { fFiyat = Value; }
    Currency Miktar() const { return fMiktar; }
    // Recomputes the line amount, the options and the line discount for the new quantity.
    void SetMiktar(Currency Value);
    Currency KDV() const { return fKDV; }
    void SetKDV(Currency Value) { fKDV = Value; }
    const QString& Birim() const { return fBirim; }
    void SetBirim(const QString& Value) { fBirim = Value; }
    const QString& StokAdi() const { return fStokAdi; }
    void SetStokAdi(const QString& Value) { fStokAdi = Value; }
    const QString& Barkod() const { return fBarkod; }
    void SetBarkod(const QString& Value) { fBarkod = Value; }
    const QString& PlasiyerKodu() const { return fPlasiyerKodu; }
    void SetPlasiyerKodu(const QString& Value) { fPlasiyerKodu = Value; }
    const QString& PlasiyerAdi() const { return fPlasiyerAdi; }
    void SetPlasiyerAdi(const QString& Value) { fPlasiyerAdi = Value; }
    TBarkodType BarkodType() const { return fBarkodType; }
    void SetBarkodType(TBarkodType Value) { fBarkodType = Value; }

    // Never nil. Giving the line another row makes that row its own (and, unless a receipt
    // already owns it, the line frees it).
    TIndirimRow* IndirimRow() const { return fIndirimRow; }
    void SetIndirimRow(TIndirimRow* Value);
    TArttirimRow* ArttirimRow() const { return fArttirimRow; }
    void SetArttirimRow(TArttirimRow* Value);

    bool IsIptal() const { return fIsIptal; }
    void SetIsIptal(bool Value) { fIsIptal = Value; }
    bool IsPrint() const { return fIsPrint; }
    void SetIsPrint(bool Value) { fIsPrint = Value; }
    bool IsIkram() const { return fIsIkram; }
    void SetIsIkram(bool Value) { fIsIkram = Value; }
    const QString& BARKODILKSAATI() const { return fBARKODILKSAATI; }
    void SetBARKODILKSAATI(const QString& Value) { fBARKODILKSAATI = Value; }
    const QString& DBILKSAATI() const { return fDBILKSAATI; }
    void SetDBILKSAATI(const QString& Value) { fDBILKSAATI = Value; }
    const QString& DBSONSAATI() const { return fDBSONSAATI; }
    void SetDBSONSAATI(const QString& Value) { fDBSONSAATI = Value; }
    const QString& EKRANSAATI() const { return fEKRANSAATI; }
    void SetEKRANSAATI(const QString& Value) { fEKRANSAATI = Value; }
    const QList<TOzellikRow*>& Ozellikler() const { return fOzellikler; }
    const QString& IptalNedeni() const { return fIptalNedeni; }
    void SetIptalNedeni(const QString& Value) { fIptalNedeni = Value; }
    int ID() const { return fID; }
    void SetID(int Value) { fID = Value; }
    const QString& IkramNedeni() const { return fIkramNedeni; }
    void SetIkramNedeni(const QString& Value) { fIkramNedeni = Value; }
    int Durumu() const { return fDurumu; }
    void SetDurumu(int Value) { fDurumu = Value; }
    const QDateTime& SiparisZamani() const { return fSiparisZamani; }
    void SetSiparisZamani(const QDateTime& Value) { fSiparisZamani = Value; }
    const QDateTime& DurumZamani() const { return fDurumZamani; }
    void SetDurumZamani(const QDateTime& Value) { fDurumZamani = Value; }
    bool IsTransfer() const { return fIsTransfer; }
    void SetIsTransfer(bool Value) { fIsTransfer = Value; }
    const QString& Aciklama() const { return fAciklama; }
    void SetAciklama(const QString& Value) { fAciklama = Value; }
    Currency PorsiyonFiyati() const { return fPorsiyonFiyati; }
    void SetPorsiyonFiyati(Currency Value) { fPorsiyonFiyati = Value; }
    const QString& CreateKasiyerAdi() const { return fCreateKasiyerAdi; }
    void SetCreateKasiyerAdi(const QString& Value) { fCreateKasiyerAdi = Value; }
    Currency Porsiyon() const { return fPorsiyon; }
    // Recomputes the line amount, the options and the line discount for the new portion.
    void SetPorsiyon(Currency Value);

    // Appends the option; the line frees it unless a receipt already owns it.
    void AddOzellik(TOzellikRow* OzellikRow);
    // Empties the option list; the options stay alive with the line (the list and callers may
    // still point at them).
    void ClearOzellikler() { fOzellikler.clear(); }
    TOzellikRow* FindOzellik(int AOzellikID) const;
    // Position among the sale lines (voided ones too) of its receipt; the number of that
    // receipt's sale lines when this line is not (or not yet) in it; 0 without a receipt.
    int SatisRowIndex() const;
    // Asks the database whether the product is sold by weight; errors reach the caller.
    bool IsTartili() const;
    QString DurumAciklama() const;

    // Amount reads: quantity times portion; the line after its own discount and surcharge
    // with its options; the same before discount; options alone (amounts and unit prices).
    Currency NetMiktar() const;
    Currency ToplamTutar() const;
    Currency NetTutar() const { return ToplamTutar(); }
    Currency IndirimsizTutar() const;
    Currency OzellikTutar() const;
    Currency OzellikToplamFiyat() const;
    // The line's shares of the receipt discount and surcharge of its own receipt, rounded to
    // 2 decimals by the database; 0 without a receipt.
    Currency AraTopIndTutari() const;
    Currency AraTopArtTutari() const;

private:
    enum class Factor { Miktar, Porsiyon };
    // The line with the quantity and portion given, of which Changed is the one that changes.
    void Rescale(Currency AMiktar, Currency APorsiyon, Factor Changed);
    void RecomputeOzellikler(Currency AMiktar, Currency APorsiyon);

    int fPluNo = 0;
    int fDepartman = 0;
    Currency fFiyat;
    Currency fMiktar;
    Currency fKDV;
    QString fBirim;
    QString fStokAdi;
    QString fBarkod;
    QString fPlasiyerKodu;
    QString fPlasiyerAdi;
    TBarkodType fBarkodType = TBarkodType::btNormal;
    TIndirimRow* fIndirimRow = nullptr;
    TArttirimRow* fArttirimRow = nullptr;
    bool fIsIptal = false;
    bool fIsPrint = false;
    bool fIsIkram = false;
    QString fBARKODILKSAATI;
    QString fDBILKSAATI;
    QString fDBSONSAATI;
    QString fEKRANSAATI;
    QList<TOzellikRow*> fOzellikler;
    QString fIptalNedeni;
    int fID = 0;
    QString fIkramNedeni;
    int fDurumu = 0;
    QDateTime fSiparisZamani;
    QDateTime fDurumZamani;
    bool fIsTransfer = false;
    QString fAciklama;
    Currency fPorsiyonFiyati;
    QString fCreateKasiyerAdi;
    Currency fPorsiyon = Currency(1);
    RowOwnership fOwnRows;
};

class TOzellikRow : public TRow {
public:
    TOzellikRow(TSatisRow* ASatisRow, int AOzellikID, const QString& AAciklama, double AFiyat, double ATutar,
                bool AIsGenel);

    Currency GetTutar() const override;

    TSatisRow* SatisRow() const { return fSatisRow; }
    double Fiyat() const { return fFiyat; }
    // Also sets the amount to the same value.
    void SetFiyat(double Value);
    const QString& Aciklama() const { return fAciklama; }
    void SetAciklama(const QString& Value) { fAciklama = Value; }
    int OzellikID() const { return fOzellikID; }
    void SetOzellikID(int Value) { fOzellikID = Value; }
    int ID() const { return fID; }
    void SetID(int Value) { fID = Value; }
    bool IsGenel() const { return fIsGenel; }

private:
    TSatisRow* fSatisRow;
    double fFiyat;
    QString fAciklama;
    int fOzellikID;
    int fID = 0;
    bool fIsGenel;
};

class TOdemeRow : public TRow {
public:
    // Stores the amount negated; a foreign amount of 0 takes the (negated) amount.
    TOdemeRow(int AKrediNo, Currency ATutar, Currency AParaUstu, const QString& APuvenixPhone,
              const QString& APuvenixSifre, const QString& ADovizKodu, Currency ADovizKuru, Currency ADovizTutari);

    int KrediNo() const { return fKrediNo; }
    void SetKrediNo(int Value) { fKrediNo = Value; }
    Currency ParaUstu() const { return fParaUstu; }
    void SetParaUstu(Currency Value) { fParaUstu = Value; }
    const QString& PuvenixSifre() const { return fPuvenixSifre; }
    void SetPuvenixSifre(const QString& Value) { fPuvenixSifre = Value; }
    const QString& PuvenixPhone() const { return fPuvenixPhone; }
    void SetPuvenixPhone(const QString& Value) { fPuvenixPhone = Value; }
    // The loyalty service has debited this voucher payment, or taken the member's points of this
    // points payment: it is never booked again, and it stays on the receipt when the other
    // payments are taken off.
    bool PuvenixIslendi() const { return fPuvenixIslendi; }
    void SetPuvenixIslendi(bool Value) { fPuvenixIslendi = Value; }
    const QString& DovizKodu() const { return fDovizKodu; }
    void SetDovizKodu(const QString& Value) { fDovizKodu = Value; }
    Currency DovizKuru() const { return fDovizKuru; }
    void SetDovizKuru(Currency Value) { fDovizKuru = Value; }
    Currency DovizTutari() const { return fDovizTutari; }
    void SetDovizTutari(Currency Value) { fDovizTutari = Value; }

private:
    int fKrediNo;
    Currency fParaUstu;
    QString fPuvenixSifre;
    QString fPuvenixPhone;
    bool fPuvenixIslendi = false;
    QString fDovizKodu;
    Currency fDovizKuru;
    Currency fDovizTutari;
};

class TIndirimRow : public TRow {
public:
    // The caller passes a negative amount.
    TIndirimRow(TSatisRow* ASatisRow, const QString& AIndirimTipi, bool AIsAraToplam, int AYuzde, Currency ATutar);

    // The line a line discount belongs to; nil for a receipt-level discount and for the
    // separate row of an item promotion.
    TSatisRow* SatisRow() const { return fSatisRow; }
    void SetSatisRow(TSatisRow* Value) { fSatisRow = Value; }
    // For the separate row of an item promotion: the line the promotion was given for, so
    // that the row stops counting when that line is voided or taken out.
    TSatisRow* PromosyonSatisRow() const { return fPromosyonSatisRow; }
    void SetPromosyonSatisRow(TSatisRow* Value) { fPromosyonSatisRow = Value; }
    const QString& IndirimTipi() const { return fIndirimTipi; }
    void SetIndirimTipi(const QString& Value) { fIndirimTipi = Value; }
    int Yuzde() const { return fYuzde; }
    void SetYuzde(int Value) { fYuzde = Value; }
    bool IsAraToplam() const { return fIsAraToplam; }
    void SetIsAraToplam(bool Value) { fIsAraToplam = Value; }
    const QString& KasiyerAdi() const { return fKasiyerAdi; }
    void SetKasiyerAdi(const QString& Value) { fKasiyerAdi = Value; }
    const QString& KasiyerKodu() const { return fKasiyerKodu; }
    void SetKasiyerKodu(const QString& Value) { fKasiyerKodu = Value; }

private:
    TSatisRow* fSatisRow;
    QString fIndirimTipi;
    int fYuzde;
    bool fIsAraToplam;
    QString fKasiyerAdi;
    QString fKasiyerKodu;
    TSatisRow* fPromosyonSatisRow = nullptr;
};

class TArttirimRow : public TRow {
public:
    TArttirimRow(int AArttirimTipi, bool AIsAraToplam, int AYuzde, Currency ATutar);

    int ArttirimTipi() const { return fArttirimTipi; }
    void SetArttirimTipi(int Value) { fArttirimTipi = Value; }
    int Yuzde() const { return fYuzde; }
    void SetYuzde(int Value) { fYuzde = Value; }
    bool IsAraToplam() const { return fIsAraToplam; }
    void SetIsAraToplam(bool Value) { fIsAraToplam = Value; }
    const QString& KasiyerKodu() const { return fKasiyerKodu; }
    void SetKasiyerKodu(const QString& Value) { fKasiyerKodu = Value; }
    const QString& KasiyerAdi() const { return fKasiyerAdi; }
    void SetKasiyerAdi(const QString& Value) { fKasiyerAdi = Value; }
    // The line whose own surcharge this is (set when a line takes the row); nil otherwise.
    TSatisRow* SatisRow() const { return fSatisRow; }

private:
    friend class TSatisRow;
    int fArttirimTipi;
    int fYuzde;
    bool fIsAraToplam;
    QString fKasiyerKodu;
    QString fKasiyerAdi;
    TSatisRow* fSatisRow = nullptr;
};

class TAraToplamRow : public TRow {
public:
    explicit TAraToplamRow(Currency ATutar)
        : TRow(ATutar)
    {
    }
};

class TToplamRow : public TRow {
public:
    explicit TToplamRow(Currency ATutar)
        : TRow(ATutar)
    {
    }
};

class TKDVToplamRow : public TRow {
public:
    explicit TKDVToplamRow(Currency ATutar)
        : TRow(ATutar)
    {
    }
};

class TParaUstuRow : public TRow {
public:
    TParaUstuRow(Currency ATutar, const QString& ADovizKodu, Currency ADovizKuru);

    const QString& DovizKodu() const { return fDovizKodu; }
    void SetDovizKodu(const QString& Value) { fDovizKodu = Value; }
    Currency DovizKuru() const { return fDovizKuru; }
    void SetDovizKuru(Currency Value) { fDovizKuru = Value; }

private:
    QString fDovizKodu;
    Currency fDovizKuru;
};

class TSayimRow : public TRow {
public:
    TSayimRow(const QString& ABarkod, const QString& AStokAdi, const QString& ABirim, double AMiktar);

    double Miktar() const { return fMiktar; }
    const QString& Birim() const { return fBirim; }
    const QString& StokAdi() const { return fStokAdi; }
    const QString& Barkod() const { return fBarkod; }

private:
    double fMiktar;
    QString fBirim;
    QString fStokAdi;
    QString fBarkod;
};
