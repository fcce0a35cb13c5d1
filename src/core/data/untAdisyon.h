#pragma once
// A restaurant table, one open table bill as the table plan and the sales screen see it,
// and the list of a table's open bills.

#include "platform/Currency.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <vector>

class TMasa {
public:
    TMasa() = default;
    void Assign(const TMasa& Masa) { *this = Masa; }

    const QString& MasaAdi() const { return fMasaAdi; }
    void SetMasaAdi(const QString& Value) { fMasaAdi = Value; }
    const QString& ButtonName() const { return fButtonName; }
    void SetButtonName(const QString& Value) { fButtonName = Value; }
    int PageIndex() const { return fPageIndex; }
    void SetPageIndex(int Value) { fPageIndex = Value; }
    int MasaNo() const { return fMasaNo; }
    void SetMasaNo(int Value) { fMasaNo = Value; }
    int KisiFontSize() const { return fKisiFontSize; }
    void SetKisiFontSize(int Value) { fKisiFontSize = Value; }
    int Width() const { return fWidth; }
    void SetWidth(int Value) { fWidth = Value; }
    int ID() const { return fID; }
    void SetID(int Value) { fID = Value; }
    int MasaAdiFontSize() const { return fMasaAdiFontSize; }
    void SetMasaAdiFontSize(int Value) { fMasaAdiFontSize = Value; }
    int AciklamaFontSize() const { return fAciklamaFontSize; }
    void SetAciklamaFontSize(int Value) { fAciklamaFontSize = Value; }
    int Top() const { return fTop; }
    void SetTop(int Value) { fTop = Value; }
    int Height() const { return fHeight; }
    void SetHeight(int Value) { fHeight = Value; }
    int Left() const { return fLeft; }
    void SetLeft(int Value) { fLeft = Value; }
    int TutarFontSize() const { return fTutarFontSize; }
    void SetTutarFontSize(int Value) { fTutarFontSize = Value; }
    bool IsRezervasyon() const { return fIsRezervasyon; }
    void SetIsRezervasyon(bool Value) { fIsRezervasyon = Value; }

private:
    QString fMasaAdi;
    QString fButtonName;
    int fPageIndex = 0;
    int fMasaNo = 0;
    int fKisiFontSize = 0;
    int fWidth = 0;
    int fID = 0;
    int fMasaAdiFontSize = 0;
    int fAciklamaFontSize = 0;
    int fTop = 0;
    int fHeight = 0;
    int fLeft = 0;
    int fTutarFontSize = 0;
    bool fIsRezervasyon = false;
};

class TAdisyon {
public:
    // The bill keeps its own copy of the table.
    TAdisyon(const TMasa& AMasa, const QString& AAdisyonID, const QString& AAdisyonKodu, const QString& AAdisyonCariID,
             const QString& AAdisyonCariKodu, const QString& AAdisyonCariAdi, const QString& AAdisyonAdresID,
             const QString& AAdisyonAciklama, const QString& AAdisyonRumuz, double AAdisyonTutari, int AKisiSayisi,
             const QDateTime& ASonDurumTarihi, const QDateTime& ACreateDate, int ASonDurum, bool AIsHesapPrint,
             Currency AHarcamaLimiti);

    // Copies what identifies the bill and its table; not the print flag, the spending limit
    // or the discount.
    void Assign(const TAdisyon& Source);

    const QString& AdisyonID() const { return fAdisyonID; }
    void SetAdisyonID(const QString& Value) { fAdisyonID = Value; }
    const QString& AdisyonKodu() const { return fAdisyonKodu; }
    void SetAdisyonKodu(const QString& Value) { fAdisyonKodu = Value; }
    const QString& AdisyonCariAdi() const { return fAdisyonCariAdi; }
    void SetAdisyonCariAdi(const QString& Value) { fAdisyonCariAdi = Value; }
    double AdisyonTutari() const { return fAdisyonTutari; }
    void SetAdisyonTutari(double Value) { fAdisyonTutari = Value; }
    const QDateTime& CreateDate() const { return fCreateDate; }
    void SetCreateDate(const QDateTime& Value) { fCreateDate = Value; }
    const QDateTime& SonDurumTarihi() const { return fSonDurumTarihi; }
    void SetSonDurumTarihi(const QDateTime& Value) { fSonDurumTarihi = Value; }
    int KisiSayisi() const { return fKisiSayisi; }
    void SetKisiSayisi(int Value) { fKisiSayisi = Value; }
    Currency HarcamaLimiti() const { return fHarcamaLimiti; }
    void SetHarcamaLimiti(Currency Value) { fHarcamaLimiti = Value; }
    TMasa& Masa() { return *fMasa; }
    const TMasa& Masa() const { return *fMasa; }
    int SonDurum() const { return fSonDurum; }
    void SetSonDurum(int Value) { fSonDurum = Value; }
    const QString& AdisyonCariID() const { return fAdisyonCariID; }
    void SetAdisyonCariID(const QString& Value) { fAdisyonCariID = Value; }
    const QString& AdisyonAdresID() const { return fAdisyonAdresID; }
    void SetAdisyonAdresID(const QString& Value) { fAdisyonAdresID = Value; }
    const QString& AdisyonCariKodu() const { return fAdisyonCariKodu; }
    void SetAdisyonCariKodu(const QString& Value) { fAdisyonCariKodu = Value; }
    const QString& Aciklama() const { return fAciklama; }
    void SetAciklama(const QString& Value) { fAciklama = Value; }
    bool IsHesapPrint() const { return fIsHesapPrint; }
    void SetIsHesapPrint(bool Value) { fIsHesapPrint = Value; }
    bool OtoHesap() const { return fOtoHesap; }
    void SetOtoHesap(bool Value) { fOtoHesap = Value; }
    Currency IndirimTutar() const { return fIndirimTutar; }
    void SetIndirimTutar(Currency Value) { fIndirimTutar = Value; }
    int IndirimYuzde() const { return fIndirimYuzde; }
    void SetIndirimYuzde(int Value) { fIndirimYuzde = Value; }
    const QString& Rumuz() const { return fRumuz; }
    void SetRumuz(const QString& Value) { fRumuz = Value; }
    const QString& IndirimKasiyerAdi() const { return fIndirimKasiyerAdi; }
    void SetIndirimKasiyerAdi(const QString& Value) { fIndirimKasiyerAdi = Value; }
    const QString& IndirimKasiyerKodu() const { return fIndirimKasiyerKodu; }
    void SetIndirimKasiyerKodu(const QString& Value) { fIndirimKasiyerKodu = Value; }

private:
    QString fAdisyonID;
    QString fAdisyonKodu;
    QString fAdisyonCariAdi;
    double fAdisyonTutari = 0;
    QDateTime fCreateDate;
    QDateTime fSonDurumTarihi;
    int fKisiSayisi = 0;
    Currency fHarcamaLimiti;
    std::unique_ptr<TMasa> fMasa;
    int fSonDurum = 0;
    QString fAdisyonCariID;
    QString fAdisyonAdresID;
    QString fAdisyonCariKodu;
    QString fAciklama;
    bool fIsHesapPrint = false;
    bool fOtoHesap = false;
    Currency fIndirimTutar;
    int fIndirimYuzde = 0;
    QString fRumuz;
    QString fIndirimKasiyerAdi;
    QString fIndirimKasiyerKodu;
};

// The open bills of one table; owns them.
class TAdisyonList {
public:
    int Count() const { return int(fItems.size()); }
    TAdisyon& Items(int Index) { return *fItems.at(size_t(Index)); }
    const TAdisyon& Items(int Index) const { return *fItems.at(size_t(Index)); }
    TAdisyon& Add(std::unique_ptr<TAdisyon> Adisyon);
    void Clear() { fItems.clear(); }

    // The first bill with exactly this id, or nullptr.
    TAdisyon* FindAdisyon(const QString& AdisyonID) const;
    // The latest status time of the bills, never earlier than a year ago.
    QDateTime SonDurumTarihi() const;
    int ToplamKisi() const;
    double ToplamTutar() const;
    bool IsHesapPrint() const;
    // True when some bill has waited at least [SETTINGS] MASAUYARISURESI whole minutes
    // since its last status change; a setting below 1 switches the warning off.
    bool IsMesgul(const QDateTime& ServerZamani) const;

private:
    std::vector<std::unique_ptr<TAdisyon>> fItems;
};
