// The demo branch's catalogue at the till, with every part wired as the program wires it: what a
// café and the small shop beside it sell can be rung up and stored, each kind the way a cashier
// meets it (a packaged good's EAN code, a label of the counter scale, a button that rings
// several items), and the morning's delivery feeds the daily stock count.
#include "WholeTillSupport.h"

#include "sales/model/payment/TillPrinter.h"
#include "sales/model/receipt/ReceiptListModel.h"
#include "sales/model/receipt/untFis.h"

#include "core/data/DefaultTemplates.h"
#include "core/data/untIniSettings.h"

#include <QDir>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class DemoCatalogue : public WholeTillTest {
protected:
    void SetUp() override
    {
        WholeTillTest::SetUp();
        // The demo's scale prints weight labels: "27", the 5-digit PLU, 5 digits of grams.
        WriteIniValue("SETTINGS", "TARTFLAG", "2755");
    }
    void scan(const QString& code)
    {
        TypeOnKeypad(*form, code);
        key("btnEnter")->click();
    }
    QStringList messageLines() const
    {
        return {ScreenText(*form, "lblMesaj1").trimmed(), ScreenText(*form, "lblMesaj2").trimmed()};
    }
};

TEST_F(DemoCatalogue, AShopAndCafeSaleOfEveryKindIsStored)
{
    TfrmMain& f = openTill();
    scan("8699999010019");  // Süt 1 L by its EAN code
    scan("2701008012504");  // 1,250 kg of Beyaz Peynir from the scale's label
    TouchShortCutPage(2);
    key("btnSc210")->click();  // SİMİT + ÇAY: one touch, two items
    ASSERT_EQ(ScreenFis()->SatisRows().size(), 4u);
    key("btnAraToplam")->click();
    EXPECT_EQ(ToplamTutar(f), "423,50");
    key("btnNakit")->click();

    const QStringList fis = rows("SELECT ID, TUTAR FROM TBL_POS_FIS_MAIN WHERE ID > " + lastFisID);
    ASSERT_EQ(fis.size(), 1) << fis.join('\n').toStdString();
    const QString id = fis[0].section(u'/', 0, 0);
    EXPECT_EQ(fis[0].section(u'/', 1), "423,5");
    EXPECT_EQ(
        rows("SELECT BARKOD, MIKTAR, FIYAT, TUTAR, KDV FROM TBL_POS_FIS_DETAY WHERE FISID = " + id
             + " ORDER BY SATIRNO"),
        (QStringList {"8699999010019/1/38,5/38,5/1", "2701008/1,25/280/350/1", "306/1/20/20/10", "101/1/15/15/10"}));
}

// With the daily balance of warehouse entries on, a shop product sells out of the morning's
// delivery and shows what is left; a café product that had no delivery is refused.
TEST_F(DemoCatalogue, TheMorningsDeliveryFeedsTheDailyStockCount)
{
    TfrmMain& f = openTill();
    SettingsCheck(f, "chkDepoGiris")->setChecked(true);
    scan("2X8699999010026");  // two boxes of eggs of the ten delivered

    ASSERT_EQ(ScreenFis()->SatisRows().size(), 1u);
    EXPECT_EQ(f.lstSatisModel->Item(0).Status, "8");

    scan("101");
    EXPECT_EQ(ScreenFis()->SatisRows().size(), 1u);
    EXPECT_EQ(messageLines(), (QStringList {"ELİNZDE ÜRÜN KALMADI", "SATIŞ  YAPILAMAZ"}));
}

}  // namespace
