#pragma once
// Promotions and discounts applied to a receipt, each with a two-character type code:
// "02"/"04" manual line discount by percentage/amount, "06"/"08" manual subtotal discount,
// "77" customer discount, "00" meal-ticket discount, "97" rounding down, "01"/"03" line-level
// types that arrive with stored bills and receipts, any other code from the database's
// promotion rules.

#include "platform/Currency.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TSatisRow;

inline constexpr const char* PromosyonManuelYuzde = "02";
inline constexpr const char* PromosyonManuelTutar = "04";
inline constexpr const char* PromosyonAraToplamYuzde = "06";
inline constexpr const char* PromosyonAraToplamTutar = "08";
inline constexpr const char* PromosyonMusteri = "77";
inline constexpr const char* PromosyonTicket = "00";
inline constexpr const char* PromosyonYuvarlama = "97";

class TPromosyon {
public:
    TPromosyon(const QString& APromosyonTipi, Currency AIndYuzde, Currency AIndTutar, const QString& AAciklama,
               TSatisRow* ASatisRow);

    // The line a line-level promotion belongs to; nil for a receipt-level one.
    TSatisRow* SatisRow() const { return fSatisRow; }
    void SetSatisRow(TSatisRow* Value) { fSatisRow = Value; }
    const QString& PromosyonTipi() const { return fPromosyonTipi; }
    void SetPromosyonTipi(const QString& Value) { fPromosyonTipi = Value; }
    Currency IndTutar() const { return fIndTutar; }
    void SetIndTutar(Currency Value) { fIndTutar = Value; }
    Currency IndYuzde() const { return fIndYuzde; }
    void SetIndYuzde(Currency Value) { fIndYuzde = Value; }
    const QString& Aciklama() const { return fAciklama; }
    void SetAciklama(const QString& Value) { fAciklama = Value; }

private:
    TSatisRow* fSatisRow;
    QString fPromosyonTipi;
    Currency fIndTutar;
    Currency fIndYuzde;
    QString fAciklama;
};

// Owns its promotions. Promotions taken out stay alive until the list is destroyed, so a
// pointer a caller still holds never dangles.
class TPromosyonList {
public:
    TPromosyonList() = default;
    TPromosyonList(const TPromosyonList&) = delete;
    TPromosyonList& operator=(const TPromosyonList&) = delete;

    TPromosyon* AddPromosyon(const QString& PromosyonTipi, Currency IndYuzde, Currency IndTutar,
                             const QString& Aciklama, TSatisRow* SatisRow);
    // Empties the list.
    void Clear();
    // Takes one promotion out; false when it is not in the list.
    bool Remove(TPromosyon* APromosyon);
    // Takes out every promotion for which the test holds, keeping the order of the others.
    void RemoveIf(const std::function<bool(const TPromosyon&)>& Test);
    // The promotions without a sale line (the receipt-level ones) taken out.
    void RemoveAraToplamPromosyonlari();

    int Count() const { return int(m_items.size()); }
    bool isEmpty() const { return m_items.empty(); }
    TPromosyon* operator[](int Index) const { return m_items.at(size_t(Index)).get(); }

private:
    std::vector<std::unique_ptr<TPromosyon>> m_items;
    std::vector<std::unique_ptr<TPromosyon>> m_removed;
};
