// The head office's deletions of products, customers and cashiers against what the same
// listing sends as new or changed.

#include "fixtures/CaseNames.h"
#include "headoffice/HeadOfficeFixture.h"
#include "headoffice/model/MerkezTransfer.h"
#include "headoffice/model/TransferState.h"

#include <gtest/gtest.h>

using headoffice::TMerkezTransfer;

namespace {

struct DeletedCase {
    const char* name;
    int page;
    const char* table;  // the head office's and the branch's
    const char* code;
    const char* label;
    // Two rows, X1 and X2, changed at 10:00; the same code and label columns first.
    const char* rows;
};
using CaseNames::PrintTo;

const DeletedCase DeletedCases[] = {
    {"Products", 0, "TBL_STOK_MAIN", "STOKKODU", "STOKADI",
     "INSERT INTO TBL_STOK_MAIN (STOKKODU, STOKADI, BARKOD, PLUNO, CHANGEDATE) VALUES "
     "('X1', '%1', '8691', 1, '%2'), ('X2', '%1', '8692', 2, '%2');"},
    {"Customers", 1, "TBL_CARI_MAIN", "CARIKODU", "CARIADI",
     "INSERT INTO TBL_CARI_MAIN (CARIKODU, CARIADI, CHANGEDATE) VALUES ('X1', '%1', '%2'), ('X2', '%1', '%2');"},
    {"Cashiers", 2, "TBL_KASIYER_MAIN", "KASIYERNO", "KASIYERADI",
     "INSERT INTO TBL_KASIYER_MAIN (KASIYERNO, KASIYERADI, KASIYERSIFRESI, CHANGEDATE) VALUES "
     "('X1', '%1', '11', '%2'), ('X2', '%1', '22', '%2');"},
};

class DeletedRecords : public HeadOfficeTest, public ::testing::WithParamInterface<DeletedCase> {
protected:
    void listAndImport()
    {
        TMerkezTransfer transfer(0, 0, 0, "107100000000000", branch(), merkez(), view);
        transfer.PageChanged(GetParam().page);
        transfer.List();
        transfer.Import();
        ASSERT_EQ(headoffice::SonHata(), QString());
    }

    QStringList branchCodes()
    {
        const DeletedCase& c = GetParam();
        return branchRows(QStringLiteral("SELECT %1, %2 FROM %3 ORDER BY %1").arg(c.code, c.label, c.table));
    }
};

// A code deleted and then made again is held by the head office now: its new row arrives and
// stays. A code only deleted goes.
TEST_P(DeletedRecords, ACodeMadeAgainAfterItsDeletionStays)
{
    const DeletedCase& c = GetParam();
    const QString table = QString::fromLatin1(c.table);
    merkezSql(QString::fromLatin1(c.rows).arg("ESKİ", "2025-03-20 10:00:00.000"));
    listAndImport();
    ASSERT_EQ(branchCodes(), (QStringList {"X1|ESKİ", "X2|ESKİ"}));

    const QString kind = table == "TBL_STOK_MAIN" ? "STOK" : table == "TBL_CARI_MAIN" ? "CARI" : "KASIYER";
    merkezSql(QStringLiteral("DELETE FROM %1;"
                             "INSERT INTO TBL_SILINEN_KAYIT (TABLO, KOD, TARIH) VALUES "
                             "('%2', 'X1', '2025-03-20 11:00:00.000'), ('%2', 'X2', '2025-03-20 11:00:00.000');")
                  .arg(table, kind));
    merkezSql(QString::fromLatin1(c.rows).arg("YENİ", "2025-03-20 11:30:00.000") + QStringLiteral("DELETE FROM ")
              + table + QStringLiteral(" WHERE ") + QString::fromLatin1(c.code) + QStringLiteral(" = 'X2';"));
    listAndImport();

    EXPECT_EQ(branchCodes(), QStringList {"X1|YENİ"});
}

INSTANTIATE_TEST_SUITE_P(Pages, DeletedRecords, ::testing::ValuesIn(DeletedCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
