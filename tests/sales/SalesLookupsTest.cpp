// The sales form's look-ups on the real form: re-pricing the lines when the price type
// changes, the customer chosen from the customer list, the customer's remaining credit, the
// next table-bill code and whether a sale is under way.
#include "SalesFormSupport.h"

#include "sales/forms/keypad/TillItemEntry.h"
#include "sales/forms/parked/TillLiveCopy.h"
#include "sales/model/receipt/untFis.h"
#include "sales/model/session/SaleSession.h"

#include <QLabel>
#include <QPushButton>

namespace {

// The fixture hands the form its own item entry and parked-receipt copy, so the tests can call the
// look-ups on the same objects the form uses.
class SalesLookupsTest : public SalesFormTest {
protected:
    TSalesFormServices ownParts() override { return {.ItemEntry = &entry, .ParkedReceipts = &liveCopy}; }
    // Builds the customer choice from the customer's row, as the customer list would, with the
    // price type always set to 2.
    TCariSecim cari(const QString& kod)
    {
        db::TQuery q(dataModule->connDB);
        q.setSQL("SELECT ID, CARIKODU, CARIADI, BAKIYE, VERGINO, EMAIL FROM TBL_CARI_MAIN WHERE CARIKODU = @KOD");
        q.addParam("@KOD", kod);
        q.open();
        TCariSecim c;
        c.ID = q.fieldByName("ID").asInteger();
        c.CariKodu = q.fieldByName("CARIKODU").asString();
        c.CariAdi = q.fieldByName("CARIADI").asString();
        c.Bakiye = q.fieldByName("BAKIYE").asCurrency();
        c.VergiNo = q.fieldByName("VERGINO").asString();
        c.EMail = q.fieldByName("EMAIL").asString();
        c.FiyatTipID = 2;
        return c;
    }

    // liveCopy is declared before entry, because entry is built with a reference to it and members
    // are initialised in declaration order.
    TillLiveCopy liveCopy;
    TillItemEntry entry {liveCopy, {nullptr, &services, &services, &services, &services, &services}};
};

TEST_F(SalesLookupsTest, APriceTypeChangeRepricesCatalogueLinesOnly)
{
    TfrmMain& f = showForm();
    ring("3X101");
    entry.SetIsFiyatliSatis(f.Session(), true, Currency(12));
    ring("102");
    ring("104");
    ScreenFis()->SatisRows().value(2)->SetPorsiyonFiyati(Currency(40));

    entry.SetBelgeFiyatTipId(f.Session(), 3);

    // Only 101 is re-priced, to 17.5 under type 3: 3 × 17.5 = 52.5, plus 12 and 70, gives 134.50.
    EXPECT_EQ(sold(), QStringList({"101 3 x 17,5 = 52,5", "102 1 x 12 = 12", "104 1 x 70 = 70"}))
        << "a hand-typed price and a portion-priced line keep their price";
    EXPECT_EQ(ScreenFis()->FiyatTipID(), 3);
    EXPECT_EQ(ScreenControl<QSpinBox>(f, "edtFiyatTipID")->value(), 3) << "the screen shows the receipt's price type";
    EXPECT_EQ(ToplamTutar(f), "134,50");
    ring("101");
    EXPECT_EQ(sold().value(3), "101 1 x 17,5 = 17,5") << "the next line is sold at the new price type";
}

TEST_F(SalesLookupsTest, AProductNoLongerFoundKeepsItsPrice)
{
    TfrmMain& f = showForm();
    ring("2X101");
    // The product is withdrawn from sale, so re-pricing cannot find it.
    dataModule->connDB.execute("UPDATE TBL_STOK_MAIN SET SATISAKTIF = 0 WHERE PLUNO = 101");

    entry.SetBelgeFiyatTipId(f.Session(), 3);

    // The line keeps the price it was sold at, 2 × 15 = 30, while the receipt still moves to type
    // 3.
    EXPECT_EQ(sold(), QStringList({"101 2 x 15 = 30"}));
    EXPECT_EQ(ScreenControl<QSpinBox>(f, "edtFiyatTipID")->value(), 3);
}

TEST_F(SalesLookupsTest, AChosenCustomerBecomesTheReceiptsCustomer)
{
    struct Case {
        const char* kod;
        int belgeTipi;
        bool isEFatura;
        const char* alias;
        const char* musteriAdi;
        const char* kredi;
    };
    const Case cases[] = {
        {"C0005", 0, true, "urn:mail:defaultpk@gunesyazilim.com.tr", "GÜNEŞ YAZILIM LİMİTED ŞİRKETİ", "6.550,00 TL"},
        {"C0005", 2, false, "urn:mail:defaultpk@gunesyazilim.com.tr", "GÜNEŞ YAZILIM LİMİTED ŞİRKETİ", ""},
        {"C0002", 0, false, "", "Ahmet Yılmaz", "730,00 TL"},
        {"C0004", 0, false, "", "Şükrü Çelik", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kod) + " type " + std::to_string(c.belgeTipi));
        TfrmMain& f = showForm();
        ScreenFis()->SetBelgeTipi(c.belgeTipi);
        const TCariSecim secim = cari(c.kod);

        entry.spCariAfterScroll(f.Session(), secim);

        EXPECT_EQ(ScreenFis()->MusteriKodu(), c.kod);
        EXPECT_EQ(ScreenFis()->IsEFatura(), c.isEFatura);
        EXPECT_EQ(ScreenFis()->EfaturaAlias(), c.alias);
        EXPECT_EQ(ScreenFis()->MusteriAdi(), c.musteriAdi);
        EXPECT_EQ(f.Session().Barkod, c.kod);
        EXPECT_EQ(ScreenText(f, "lblCariAdi"), secim.CariAdi);
        // The balance label is "BAKİYE" followed by the balance to two decimals, right-justified
        // to 14 characters.
        EXPECT_EQ(ScreenText(f, "lblMesaj2"), "BAKİYE" + secim.Bakiye.display(2).rightJustified(14));
        EXPECT_EQ(ScreenText(f, "lblPlasiyer"), c.kredi);
    }
}

TEST_F(SalesLookupsTest, ACustomerCodeIsNeverPartOfTheStatement)
{
    // The doubled quotes store a customer code that itself contains quotes, so the lookup must
    // match it as a literal value.
    dataModule->connDB.execute("UPDATE TBL_CARI_MAIN SET CARIKODU = 'O''NEIL'' OR ''1''=''1' WHERE CARIKODU = 'C0002'");
    TfrmMain& f = showForm();
    ScreenFis()->SetMusteriKodu("O'NEIL' OR '1'='1");

    EXPECT_EQ(ScreenText(f, "lblPlasiyer"), "730,00 TL");

    // A code that only looks like a condition matches no customer, so the credit label is empty.
    ScreenFis()->SetMusteriKodu("X' OR '1'='1");
    EXPECT_EQ(ScreenText(f, "lblPlasiyer"), "") << "no other customer's credit is shown";
}

TEST_F(SalesLookupsTest, TheNextTableBillCodeFollowsTheHighestOne)
{
    showForm();
    const int next = entry.GetAdisyonKodu().toInt();
    ASSERT_GT(next, 0);
    const QString highest = QString::number(next + 40);

    // The code 9 is lower than the highest, and the X code is not a number, so neither can raise
    // the result.
    dataModule->connDB.execute("INSERT INTO TBL_ADISYON_MAIN (BELGEKODU) VALUES ('" + highest + "'), ('9'), ('X"
                               + QString::number(next + 90) + "')");

    // For example, if the next code was 5, the highest stored code is now 45, so the next code is
    // 46.
    EXPECT_EQ(entry.GetAdisyonKodu(), QString::number(next + 41)) << "codes that are no number do not count";
}

TEST_F(SalesLookupsTest, ASaleIsUnderWayWithLinesOrACustomerUnlessTheKeysAreLockedOrALoginIsAwaited)
{
    TfrmMain& f = showForm();
    EXPECT_FALSE(entry.GetIsMasaProgress(f.Session())) << "an empty receipt";

    ScreenFis()->SetMusteriKodu("C0002");
    EXPECT_TRUE(entry.GetIsMasaProgress(f.Session())) << "a customer on the receipt";

    ScreenFis()->SetMusteriKodu(QString());
    ring("101");
    EXPECT_TRUE(entry.GetIsMasaProgress(f.Session())) << "a line on the receipt";

    // A cashier login that is awaited overrides lines and customers alike.
    f.IsKasiyerGiris = true;
    EXPECT_FALSE(entry.GetIsMasaProgress(f.Session())) << "a cashier's login is awaited";
    f.IsKasiyerGiris = false;
    ASSERT_TRUE(entry.GetIsMasaProgress(f.Session()));

    // Locking all keys also reports that no sale is under way, even with a line on the receipt.
    entry.SetMode(f.Session(), TKeypadMode::IsLockAllKeys, 1);
    EXPECT_FALSE(entry.GetIsMasaProgress(f.Session())) << "the keys are locked";
}

// A sale that no form shows has no table plan open and awaits no login: its receipt alone
// says whether it is under way.
TEST_F(SalesLookupsTest, ASaleWithoutAScreenIsUnderWayByItsReceiptAlone)
{
    TSaleSession sale;
    // A session with no receipt at all is not under way; without a screen, only the customer or
    // lines on the receipt make it so.
    EXPECT_FALSE(entry.GetIsMasaProgress(sale)) << "no receipt";
    sale.Fis = std::make_unique<TFis>();
    EXPECT_FALSE(entry.GetIsMasaProgress(sale)) << "an empty receipt";
    sale.Fis->SetMusteriKodu("C0002");
    EXPECT_TRUE(entry.GetIsMasaProgress(sale)) << "a customer on the receipt";
}

}  // namespace
