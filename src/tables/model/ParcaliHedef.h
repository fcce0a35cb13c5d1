#pragma once
// The new bill a split of a table's bill is paid on: the source's table, customer, note,
// nickname, guests, opening date, account flag and spending limit under a code of its own,
// without an id, an amount or a state. Its code is the source's with the next free letter, so
// the bills split off one bill read "…-A", "…-B" in the order they were made.

#include <QDateTime>
#include <QString>

#include <memory>

class TAdisyon;
namespace db {
class TDbConnection;
}

// The code of the split-off bill when Sayi bills' codes begin like the source's: the source's
// code, "-" and the Sayi-th letter ("A" for 1, the source alone).
QString AltAdisyonKodu(const QString& BelgeKodu, int Sayi);
// How many bills carry the code or one of its sub-bill codes ("<code>-X"), the source included.
int AltAdisyonSayisi(db::TDbConnection& Connection, const QString& BelgeKodu);
std::unique_ptr<TAdisyon> ParcaliHedefAdisyon(const TAdisyon& Kaynak, const QString& AdisyonKodu,
                                              const QDateTime& ServerZamani);
