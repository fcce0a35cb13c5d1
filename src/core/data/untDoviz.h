#pragma once
// Currencies with their current rates, as the payment keys and the stored receipt use them.

#include "platform/Currency.h"

#include <QString>

#include <memory>
#include <vector>

class TDoviz {
public:
    TDoviz(int ADovizID, const QString& ADovizKodu, const QString& ADovizAdi, const QString& AGuncelTarih,
           Currency ADovizKuru)
        : FDovizKodu(ADovizKodu)
        , FDovizID(ADovizID)
        , FDovizKuru(ADovizKuru)
        , FDovizAdi(ADovizAdi)
        , FGuncelTarih(AGuncelTarih)
    {
    }

    const QString& DovizKodu() const { return FDovizKodu; }
    void SetDovizKodu(const QString& Value) { FDovizKodu = Value; }
    int DovizID() const { return FDovizID; }
    void SetDovizID(int Value) { FDovizID = Value; }
    Currency DovizKuru() const { return FDovizKuru; }
    void SetDovizKuru(Currency Value) { FDovizKuru = Value; }
    const QString& DovizAdi() const { return FDovizAdi; }
    void SetDovizAdi(const QString& Value) { FDovizAdi = Value; }
    const QString& GuncelTarih() const { return FGuncelTarih; }
    void SetGuncelTarih(const QString& Value) { FGuncelTarih = Value; }

private:
    QString FDovizKodu;
    int FDovizID;
    Currency FDovizKuru;
    QString FDovizAdi;
    QString FGuncelTarih;
};

// Owns its currencies.
class TDovizList {
public:
    int Count() const { return int(fItems.size()); }
    TDoviz& Items(int Index) { return *fItems.at(size_t(Index)); }
    const TDoviz& Items(int Index) const { return *fItems.at(size_t(Index)); }
    TDoviz& Add(std::unique_ptr<TDoviz> Doviz);
    void Clear() { fItems.clear(); }
    // The first currency whose code equals the text exactly (case matters), or nullptr.
    TDoviz* FindDoviz(const QString& DovizKodu) const;

private:
    std::vector<std::unique_ptr<TDoviz>> fItems;
};
