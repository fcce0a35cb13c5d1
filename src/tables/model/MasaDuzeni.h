#pragma once
// Setting up the floor without widgets: sections written and removed, a section's tables
// generated on a grid over its page, the grid arranged on this terminal only, one table's
// geometry kept on this terminal or its name and number stored for all terminals, a table
// removed. What must not change a table with bills asks the database inside the transaction
// of its write, so a bill opened on another till a moment ago is never left without a table.
// Database errors pass to the caller with the transaction rolled back.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

class TMasa;
namespace db {
class TDbConnection;
}

// The grid of a section's tables: rows and columns over the page, one cell per table.
struct TMasaIzgarasi {
    int Satir = 0;
    int Sutun = 0;
    int HucreYuksekligi = 0;
    int HucreGenisligi = 0;

    // The cell of the table at Sira (0-based), row by row.
    QRect Hucre(int Sira) const;
};

// Count tables in Columns columns over a page of that size: columns above the count are cut to
// the count, rows rounded up; none when the count or the columns are 0 or less.
std::optional<TMasaIzgarasi> MasaIzgarasi(int Count, int Columns, QSize Sayfa);

// A table's button name: its number and its section id, so that the tables of different
// sections never share a label name (generated and renumbered tables alike).
QString MasaButtonName(int MasaNo, int BolumID);

// How much a section's stored layout grows on a page of that size: the tables keep their places
// and proportions and grow until the layout fills the page one way, so a plan laid out on a
// small screen fills a large one; never below 1 (a layout larger than the page stays as it is).
double MasaOlcegi(const QList<QRect>& Masalar, QSize Sayfa);

// A stored table rectangle drawn at that scale.
QRect OlcekliMasa(const QRect& Masa, double Olcek);

// A table resized by dragging to the mouse position in its own coordinates: each of width and
// height changes only to a value above 20.
QSize SurukBoyutu(QSize Boyut, QPoint Fare);

// The number a renumbering answer gives: a whole number of 1 or more other than the table's.
std::optional<int> YeniMasaNo(const QString& Cevap, int MasaNo);

// Why a table may not be renamed, renumbered or removed now.
enum class TMasaEngeli { Yok, Rezervasyon, Adisyon };

class TMasaDuzeni {
public:
    explicit TMasaDuzeni(db::TDbConnection& Connection);

    // Writes a section (ID above 0) or adds one; the text "NULL" leaves that value as stored.
    // The section's id.
    int SaveBolum(int ID, const QString& BolumAdi, const QString& Resim);
    // Removes a section with its tables; false (nothing removed) when BolumEngeli refuses it by now.
    bool DeleteBolum(int ID);
    bool IsExistsBolumMasaAdisyon(int BolumID);
    // Why the section's tables may not be removed or made anew: one of them has a reservation in
    // force or still to come, or an open bill.
    TMasaEngeli BolumEngeli(int BolumID);

    // Local: the table's geometry in "Zentoria.ini" for this terminal ([BOLUM] and [MASA]);
    // otherwise every field of the table in the database.
    void SaveMasa(const TMasa& Masa, int BolumID, bool Local);
    // The table reserved now, or with an open bill, as the database has it now.
    TMasaEngeli MasaEngeli(int MasaID);
    // Stores the table's name, number and button name unless MasaEngeli refuses; its place and
    // sizes stay as stored. The refusal.
    TMasaEngeli MasaGuncelle(const TMasa& Masa, int BolumID);
    // Why the table may not be removed: MasaEngeli, or a reservation still to come, which would
    // be left without its table.
    TMasaEngeli MasaSilmeEngeli(int MasaID);
    // Removes the table unless MasaSilmeEngeli refuses; the refusal.
    TMasaEngeli MasaSil(int MasaID);

    // Replaces the section's tables by Count new ones numbered from StartNo and named after the
    // section, in one transaction: a clash of button names with another section stores none.
    // The new tables lie where the database has them on this terminal too.
    // False (nothing changed) when BolumEngeli refuses it by now, or nothing to make.
    bool CreateBolumMasalari(int BolumID, const QString& BolumAdi, QSize Sayfa, int Count, int Columns, int StartNo);
    // Puts the section's tables on the grid for this terminal only; the database keeps its
    // positions.
    void AutoArrangeMasalar(int BolumID, QSize Sayfa, int Columns);

private:
    db::TDbConnection& fConnection;
};
