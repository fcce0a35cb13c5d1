#include "headoffice/model/TransferPages.h"

#include <array>

namespace headoffice {

namespace {

constexpr std::array<TTransferKind, PageCount> Kinds {{
    {107, "Ürün", "Ürün Dosyası"},
    {108, "Cari", "Cari Dosyası"},
    {109, "Kasiyer", "Kasiyer Dosyası"},
    {113, "Promosyon", "Promosyon Dosyası"},
    {773, "Stok Özel Kod", "Stok Özel Kodları"},
    {883, "Cari Özel Kod", "Cari Özel Kodları"},
    {666, "Kısayollar", "Hızlı Satış Kısayolları"},
    {777, "Zentoria Ksayol", "Zentoria Kısayolları"},
}};

struct TKindWord {
    int code;
    const char* word;
};

// 666 has a page but no word: its question starts with a blank.
constexpr std::array<TKindWord, 7> Words {{
    {107, "Ürün"},
    {108, "Cari"},
    {109, "Kasiyer"},
    {113, "Promosyon"},
    {773, "Stok Özel Kod"},
    {883, "Cari Özel Kod"},
    {777, "Zentoria Kısayol"},
}};

}  // namespace

const TTransferKind& TransferKind(int page) { return Kinds.at(size_t(page)); }

int PageOfKind(int code)
{
    for (int page = 0; page < PageCount; ++page)
        if (Kinds.at(size_t(page)).code == code)
            return page;
    return -1;
}

QString KindWord(int code)
{
    for (const TKindWord& w : Words)
        if (w.code == code)
            return QString::fromUtf8(w.word);
    return QString();
}

int KindOfMesajNo(const QString& mesajNo) { return mesajNo.left(3).toInt(); }

bool PageWithoutDates(int page) { return page == pgPromosyon || page == pgKisayol || page == pgZentoria; }

}  // namespace headoffice
