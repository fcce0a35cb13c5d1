// Grows the catalogue of a demo application folder to the size of a large shop, for timing the
// till's start on it: adds products named from Turkish dish words (each with a barcode
// "869" + 10 digits and a counter price) and fills the first page of shortcut buttons with them.
// Usage: till_catalogue <folder> <products> <buttons on the first page>
#include "DishWords.h"

#include "core/data/untDataModule.h"
#include "platform/db/DbCall.h"

#include <QCoreApplication>
#include <QDir>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {

// :COUNT products after the folder's own ones, then buttons after the first page's own ones up
// to number :BUTTONS, each selling one of the new products by its barcode.
const char* const Catalogue = R"(
CREATE TEMP TABLE CATALOGUE_BASE AS
    SELECT IFNULL(MAX(ID), 0) AS ID, IFNULL(MAX(PLUNO), 0) AS PLUNO FROM TBL_STOK_MAIN;
WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < :COUNT)
INSERT INTO TBL_STOK_MAIN (ID, STOKKODU, STOKADI, BIRIM1, PERAKENDEKDV, PLUNO, TARTILI)
SELECT (SELECT ID FROM CATALOGUE_BASE) + I, 'KAT' || printf('%07d', I),
       (SELECT W FROM W1 WHERE W1.I = N.I % 25) || ' ' || (SELECT W FROM W2 WHERE W2.I = (N.I / 25) % 16)
           || ' No ' || (N.I / 400),
       'ADET', 10, (SELECT PLUNO FROM CATALOGUE_BASE) + I, 'H'
  FROM N;
INSERT INTO TBL_STOK_BARKOD (STOKID, BARKOD, BIRIM, MIKTAR)
SELECT ID, '869' || printf('%010d', ID), 'ADET', 1 FROM TBL_STOK_MAIN WHERE ID > (SELECT ID FROM CATALOGUE_BASE);
INSERT INTO TBL_STOK_FIYAT (STOKID, FIYATTIPID, FIYAT)
SELECT ID, 2, 10 + (ID % 500) * 1.25 FROM TBL_STOK_MAIN WHERE ID > (SELECT ID FROM CATALOGUE_BASE);
WITH RECURSIVE B(S) AS (
    SELECT IFNULL(MAX(SIRANO), 0) + 1 FROM TBL_ADISYON_MENU_DETAY WHERE ADISYONDETAYID IS NULL AND MENUSIRANO = 1
    UNION ALL SELECT S + 1 FROM B WHERE S < :BUTTONS)
INSERT INTO TBL_ADISYON_MENU_DETAY (ADISYONDETAYID, MENUSIRANO, SIRANO, BARKOD, STOKADI, TIP, FIYAT)
SELECT NULL, 1, S, '869' || printf('%010d', (SELECT ID FROM CATALOGUE_BASE) + S),
       (SELECT STOKADI FROM TBL_STOK_MAIN WHERE ID = (SELECT ID FROM CATALOGUE_BASE) + S), 'U', 0
  FROM B WHERE S <= :BUTTONS;
DROP TABLE W1;
DROP TABLE W2;
DROP TABLE CATALOGUE_BASE;
)";

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: till_catalogue <folder> <products> <buttons on the first page>\n");
        return 2;
    }
    const QDir home(QString::fromLocal8Bit(argv[1]));
    const int products = std::atoi(argv[2]);
    const int buttons = std::atoi(argv[3]);
    if (products < buttons) {
        std::fprintf(stderr, "till_catalogue: every button sells one of the new products\n");
        return 2;
    }
    try {
        db::SetSqliteDefinitionDir(BranchDbDefinitionDir);
        TdmdPrj dm;
        dm.connDB.setConnectionString("Provider=SQLite;Data Source=" + home.filePath("zentoria.db"));
        dm.connDB.open();
        db::TTransaction transaction(dm.connDB);
        dm.connDB.executeScript(QString(QString::fromUtf8(DishWordTables) + QString::fromUtf8(Catalogue))
                                    .replace(QStringLiteral(":COUNT"), QString::number(products))
                                    .replace(QStringLiteral(":BUTTONS"), QString::number(buttons)));
        transaction.commit();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "till_catalogue: %s\n", e.what());
        return 1;
    }
    return 0;
}
