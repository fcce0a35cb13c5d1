#pragma once
// The eight kinds of master data a head office sends, in the order of the transfer form's pages:
// each page's kind code (the first three characters of a message number), caption, the file type
// of the head office's sending log and the word of the notice question.

#include <QString>

namespace headoffice {

inline constexpr int PageCount = 8;
enum TTransferPage { pgUrun, pgCari, pgKasiyer, pgPromosyon, pgStokOzelKod, pgCariOzelKod, pgKisayol, pgZentoria };

struct TTransferKind {
    int code;
    const char* caption;
    const char* dosyaTuru;
};

const TTransferKind& TransferKind(int page);
// The page of a kind code; -1 for a code no page has.
int PageOfKind(int code);
// The word of a notice's question: "Ürün", "Cari", … ; empty for a code outside the list.
QString KindWord(int code);
// The kind code in the first three characters of a message number (0 when they are no number).
int KindOfMesajNo(const QString& mesajNo);
// Pages whose listings take no dates: promotions, shortcuts and the bill menu.
bool PageWithoutDates(int page);

}  // namespace headoffice
