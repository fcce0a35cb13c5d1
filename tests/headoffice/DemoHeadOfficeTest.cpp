#include "headoffice/HeadOfficeFixture.h"
#include "headoffice/model/MerkezTransfer.h"
#include "headoffice/model/TransferState.h"

#include <QFile>

#include <gtest/gtest.h>

using headoffice::TMerkezTransfer;

namespace {

// The demo's head office against the demo branch: what `scripts/demo` sets up.
class DemoHeadOffice : public HeadOfficeTest {
protected:
    bool withDemoData() const override { return true; }

    void SetUp() override
    {
        HeadOfficeTest::SetUp();
        merkezSql("DELETE FROM TBL_SUBE_MAIN;");
        QFile demo(":/db/sqlite/headoffice/demo.sql");
        ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
        merkezSql(QString::fromUtf8(demo.readAll()));
    }

    void import(int Page)
    {
        TMerkezTransfer transfer(0, 0, 0, "107100000000000", branch(), merkez(), view);
        transfer.PageChanged(Page);
        transfer.SetRange(QDateTime::currentDateTime().addDays(-1), QDateTime::currentDateTime().addDays(1));
        transfer.List();
        transfer.Import();
        ASSERT_EQ(headoffice::SonHata(), QString());
    }
};

TEST_F(DemoHeadOffice, ProductsChangeTheDemoBranchAsTheReadmeSays)
{
    import(0);
    EXPECT_EQ(branchRows("SELECT S.STOKKODU, F.FIYAT FROM TBL_STOK_MAIN S JOIN TBL_STOK_FIYAT F ON F.STOKID = S.ID "
                         "AND F.FIYATTIPID = 2 WHERE S.STOKKODU IN ('STK0101', 'STK0199') ORDER BY S.STOKKODU"),
              (QStringList {"STK0101|17,5", "STK0199|80"}));
    EXPECT_EQ(branchRows("SELECT COUNT(*) FROM TBL_STOK_MAIN WHERE STOKKODU = 'STK0106'"), QStringList {"0"});
}

TEST_F(DemoHeadOffice, CustomersAndCashiersArrive)
{
    import(1);
    import(2);
    EXPECT_EQ(branchRows("SELECT CARIADI FROM TBL_CARI_MAIN WHERE CARIKODU = 'M0001'"),
              QStringList {"MERKEZ MÜŞTERİSİ A.Ş."});
    EXPECT_EQ(branchRows("SELECT KASIYERADI FROM TBL_KASIYER_MAIN WHERE KASIYERNO = '9'"),
              QStringList {"MERKEZ KASİYER"});
}

}  // namespace
