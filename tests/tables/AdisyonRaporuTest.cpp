// The bill report's data: which bills and receipts a range and its choices list, the title it
// prints, which rows may be opened again or have their payment changed, and what opening a bill
// again and changing a payment do to the bill, its receipt, the invoice, the customer's balance
// and the day's figures, and the workbook the grid is exported to.
#include "AdisyonRaporFixture.h"

#include "tables/model/AdisyonRaporu.h"
#include "tables/model/RaporDisaAktarimi.h"
#include "tables/model/RaporDuzeni.h"

#include "fixtures/CaseNames.h"

#include <QXmlStreamReader>

namespace {

class AdisyonRaporu : public AdisyonRaporTest {
protected:
    // Fills the report's data set: receipt 812 closes table bill 640, and receipt 813 closes
    // delivery bill 642 (table 0). Bill 641 has no receipt, so it is still open. Receipt 815 has
    // no bill and is paid by card type 1. Receipt 816 is of type 4, and none of the listing cases
    // below ever includes it.
    void SetUp() override
    {
        AdisyonRaporTest::SetUp();
        AddFis(812, 0, "A-0812", "2025-02-10 20:15:00.000", "1250", 0, "NAKİT");
        AddBill(640, "BAHÇE 2", 21, "A-17", "2025-02-10 19:00:00.000", "1250", 812);
        AddBill(641, "SALON 1", 1, "A-18", "2025-02-11 12:00:00.000", "300", 0);
        AddFis(813, 0, "A-0813", "2025-02-12 13:10:00.000", "180");
        AddBill(642, "PAKET SERVİS", 0, "P-3", "2025-02-12 12:40:00.000", "180", 813);
        AddFis(815, 0, "A-0815", "2025-02-13 09:30:00.000", "95", 1, "KREDİ KARTI");
        AddFis(816, 4, "K-0816", "2025-02-13 10:00:00.000", "500");
    }

    // The ids of the rows the report lists for the choices, in its order.
    QStringList Listed(int IslemTipi, int AdisyonTipi, bool Kapanis, QDate Ilk = QDate(2025, 2, 1),
                       QDate Son = QDate(2025, 2, 28))
    {
        db::TDbCall browse(Db(), QStringLiteral("SP_ADISYON_REPORT"));
        // The range runs from 00:00:01 on the first day to 23:59:59 on the last, the same bounds
        // the call text in the first test checks.
        OpenAdisyonRaporu(
            browse,
            {QDateTime(Ilk, QTime(0, 0, 1)), QDateTime(Son, QTime(23, 59, 59)), IslemTipi, AdisyonTipi, Kapanis});
        QStringList ids;
        // Each row is joined as ID/FISID/BELGETIPI/ISLEMTIPI. So "641/0/9/ADİSYON" is a table bill
        // with no receipt and document type 9, and "815/815/0/TEZGAH" is a counter receipt listed
        // under its own id.
        for (db::TStoredProc& rows = browse.proc(); !rows.eof(); rows.next())
            ids << rows.fieldByName("ID").asString() + u'/' + rows.fieldByName("FISID").asString() + u'/'
                    + rows.fieldByName("BELGETIPI").asString() + u'/' + rows.fieldByName("ISLEMTIPI").asString();
        return ids;
    }
};

// The criteria reach the procedure in field order: the two ends of the range, then ISLEMTIPI,
// ADISYONTIPI and the closing-date flag as @ISPOSFISTARIH.
TEST_F(AdisyonRaporu, ItsChoicesReachTheProcedureAndItsRangeTitlesThePrintout)
{
    const TAdisyonRaporKriteri kriter {QDateTime(QDate(2025, 2, 1), QTime(0, 0, 1)),
                                       QDateTime(QDate(2025, 2, 28), QTime(23, 59, 59)), 2, 2, true};
    db::TDbCall browse(Db(), QStringLiteral("SP_ADISYON_REPORT"));

    OpenAdisyonRaporu(browse, kriter);

    EXPECT_EQ(CallsOf("SP_ADISYON_REPORT"),
              QStringList({"SP_ADISYON_REPORT @ILKTARIH=01.02.2025 00:00:01 @SONTARIH=28.02.2025 23:59:59 "
                           "@ISLEMTIPI=2 @ADISYONTIPI=2 @ISPOSFISTARIH=true"}));
    // The title keeps only the dates of the range and drops its times.
    EXPECT_EQ(AdisyonRaporBasligi(kriter), " [ 01.02.2025 - 28.02.2025 ]");
    // The printout's heading is the report name in capitals, a blank line, then the range title.
    EXPECT_EQ(BaskiBasligi("Adisyon Raporu", AdisyonRaporBasligi(kriter)),
              "ADISYON RAPORU\n\n [ 01.02.2025 - 28.02.2025 ]");
}

// One listing: the operation and bill-state choices, the closing-date flag passed to Listed, and
// the rows expected in the report's order.
struct RaporListeCase {
    const char* name;
    int islemTipi;
    int adisyonTipi;
    bool kapanis;
    QStringList rows;
};
using CaseNames::PrintTo;

class AdisyonRaporuListesi : public AdisyonRaporu, public ::testing::WithParamInterface<RaporListeCase> { };

TEST_P(AdisyonRaporuListesi, ListsTheBillsAndCounterReceiptsOfTheChoices)
{
    const RaporListeCase& c = GetParam();
    EXPECT_EQ(Listed(c.islemTipi, c.adisyonTipi, c.kapanis), c.rows);
}

// Operation 1 keeps table bills, 2 delivery and 3 counter receipts, while 0 keeps all. Bill state
// 1 keeps open bills and 2 closed ones. With the closing-date flag, bill 641 drops out because it
// has no closing date to fall in the range.
INSTANTIATE_TEST_SUITE_P(
    Choices, AdisyonRaporuListesi,
    ::testing::Values(
        RaporListeCase {
            "all", 0, 0, false, {"640/812/0/ADİSYON", "641/0/9/ADİSYON", "642/813/0/PAKET", "815/815/0/TEZGAH"}},
        RaporListeCase {"table_bills", 1, 0, false, {"640/812/0/ADİSYON", "641/0/9/ADİSYON"}},
        RaporListeCase {"open_table_bills", 1, 1, false, {"641/0/9/ADİSYON"}},
        RaporListeCase {
            "closed_of_every_kind", 0, 2, false, {"640/812/0/ADİSYON", "642/813/0/PAKET", "815/815/0/TEZGAH"}},
        RaporListeCase {"delivery", 2, 0, false, {"642/813/0/PAKET"}},
        RaporListeCase {"counter_receipts_without_the_cash_movement", 3, 0, false, {"815/815/0/TEZGAH"}},
        RaporListeCase {"by_closing_date_an_open_bill_has_none", 1, 0, true, {"640/812/0/ADİSYON"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdisyonRaporu, TheRangeTakesTheBillsDateOrItsClosingDate)
{
    // Bill 640 keeps its 10 February date but now closes after midnight on 1 March.
    Exec("UPDATE TBL_ADISYON_MAIN SET KAPANISTARIHI = '2025-03-01 00:30:00.000' WHERE ID = 640");

    EXPECT_EQ(Listed(1, 0, false), QStringList({"640/812/0/ADİSYON", "641/0/9/ADİSYON"}));
    // By closing date, February now holds no table bill.
    EXPECT_EQ(Listed(1, 0, true), QStringList());
    // A one-day range on 1 March spans 00:00:01 to 23:59:59, so the 00:30 closing falls inside it.
    EXPECT_EQ(Listed(1, 0, true, QDate(2025, 3, 1), QDate(2025, 3, 1)), QStringList({"640/812/0/ADİSYON"}));
}

// One report row with whether it may be reopened and whether its payment may be changed. The sixth
// row field, set only for the counter receipt, marks a row that is a receipt without a bill.
struct RaporSatirCase {
    const char* name;
    TAdisyonRaporSatiri row;
    bool reopens;
    bool paymentChanges;
};

class AdisyonRaporuSatiri : public ::testing::TestWithParam<RaporSatirCase> { };

TEST_P(AdisyonRaporuSatiri, AllowsReopeningAndPaymentChangeOnlyWhereTheyApply)
{
    const RaporSatirCase& c = GetParam();
    EXPECT_EQ(AcilabilirAdisyon(c.row), c.reopens);
    EXPECT_EQ(OdemesiDegisebilir(c.row), c.paymentChanges);
}

// Only rows with a bill id, a receipt and type 0 or 88 reopen. An open bill (type 9), type 1, a
// row with no bill id and a counter receipt do not. A payment change is refused only for the row
// with no bill, no receipt and no amount.
INSTANTIATE_TEST_SUITE_P(
    Rows, AdisyonRaporuSatiri,
    ::testing::Values(RaporSatirCase {"bill_closed_by_a_receipt", {640, 812, 0, "BAHÇE 2", Currency(1250)}, true, true},
                      RaporSatirCase {"bill_of_type_88", {640, 812, 88, "BAHÇE 2", Currency(1250)}, true, true},
                      RaporSatirCase {"bill_still_open", {641, 0, 9, "SALON 1", Currency(300)}, false, true},
                      RaporSatirCase {"receipt_of_type_1", {640, 812, 1, "BAHÇE 2", Currency(1250)}, false, true},
                      RaporSatirCase {"no_bill_id", {0, 812, 0, "", Currency(95)}, false, true},
                      RaporSatirCase {"counter_receipt", {815, 815, 0, "", Currency(95), true}, false, true},
                      RaporSatirCase {"nothing", {0, 0, 0, "", Currency()}, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdisyonRaporu, TheQuestionNamesTheTableAndTheAmount)
{
    const TAdisyonRaporSatiri row {640, 812, 88, "BAHÇE 2", Currency(1250)};
    // The amount is shown with thousands dots, two decimals and "TL". Two CRLF pairs separate it
    // from the question.
    EXPECT_EQ(AdisyonSorusu(row, "Belgeyi Açık Duruma Getirmek İstiyor musunuz?"),
              "BAHÇE 2 1.250,00 TL Tutarlı \r\n\r\nBelgeyi Açık Duruma Getirmek İstiyor musunuz?");
}

TEST_F(AdisyonRaporu, ReopeningOpensTheBillAndItsReceiptStopsCountingButKeepsItsENumber)
{
    // The movement list and the dashboard only look at today, so the receipt and the bill's
    // closing are moved to today first.
    Exec("UPDATE TBL_POS_FIS_MAIN SET TARIH = GETDATE() WHERE ID = 812");
    const QString gun = QDate::currentDate().toString("dd.MM.yyyy");
    // Counts the rows of the day's movement list for till 1 and type HR.
    const auto hareket = [&] {
        db::TDbCall call(Db(), QStringLiteral("SP_POS_HAREKET_LIST;1"));
        return call.set("@KASANO", 1).set("@TARIH", gun).set("@TIP", QStringLiteral("HR")).open().recordCount();
    };
    // Packs the dashboard's closed row into one number, bills × 100 + counter sales. So 100 reads
    // as one bill and no counter sale.
    const auto tezgah = [&] {
        db::TDbCall call(Db(), QStringLiteral("SP_ADISYON_MASA_DASHBOARD_REPORT;1"));
        db::TStoredProc& rows = call.open();
        rows.locate("TUR", "KAPALI");
        return rows.fieldByName("ADISYON").asInteger() * 100 + rows.fieldByName("TEZGAHSAYISI").asInteger();
    };
    Exec("UPDATE TBL_ADISYON_MAIN SET KAPANISTARIHI = GETDATE() WHERE ID = 640");
    ASSERT_EQ(hareket(), 1);
    ASSERT_EQ(tezgah(), 100) << "one bill closed today, no counter sale";

    AdisyonuAc({640, 812, 0, "BAHÇE 2", Currency(1250)});

    // After reopening, the bill is type 9 again, with no receipt, no closing date and status 0.
    EXPECT_EQ(Rows("SELECT BELGETIPI, IFNULL(FISID, 'yok'), IFNULL(KAPANISTARIHI, 'yok'), ADISYONDURUMU "
                   "FROM TBL_ADISYON_MAIN WHERE ID = 640"),
              QStringList({"9/yok/yok/0"}));
    // The receipt is flagged as reopened and stamped with the reopening time, but keeps the
    // e-document code it already carried.
    EXPECT_EQ(Rows("SELECT YENIDENACILDI, EFATURAKODU, YENIDENACILMATARIHI IS NOT NULL FROM TBL_POS_FIS_MAIN "
                   "WHERE ID = 812"),
              QStringList({"True/ARS2025000000009/1"}));
    EXPECT_EQ(hareket(), 0) << "the movement file leaves the receipt out";
    EXPECT_EQ(tezgah(), 0) << "nor does the dashboard count it as a counter sale";
    EXPECT_EQ(Listed(0, 0, false).filter("812"), QStringList()) << "nor the report";
    // Bill 640 now lists among the open table bills, with FISID 0 like bill 641.
    EXPECT_EQ(Listed(1, 1, false), QStringList({"640/0/9/ADİSYON", "641/0/9/ADİSYON"}));
}

// The dashboard's closed row counts today's bills and counter sales, and splits what they were
// paid over cash, card, meal ticket and open account: the counter sales' payments among them, and
// neither a cancelled receipt nor the drawer's cash in or out as a counter sale.
TEST_F(AdisyonRaporu, TheDashboardsClosedRowSplitsTheDaysSalesByTheirPayments)
{
    // Adds a type 0 receipt of 40 and receipts of types 3 and 5. Only the first is expected among
    // the counter sales.
    AddFis(817, 0, "A-0817", "2025-02-13 11:00:00.000", "40");
    AddFis(818, 3, "A-0818", "2025-02-13 11:05:00.000", "30");
    AddFis(819, 5, "K-0819", "2025-02-13 11:10:00.000", "200");
    Exec("UPDATE TBL_POS_FIS_MAIN SET TARIH = GETDATE() WHERE ID IN (812, 815, 816, 817, 818, 819)");
    Exec("UPDATE TBL_ADISYON_MAIN SET KAPANISTARIHI = GETDATE() WHERE ID = 640");

    db::TDbCall call(Db(), QStringLiteral("SP_ADISYON_MASA_DASHBOARD_REPORT;1"));
    db::TStoredProc& rows = call.open();
    ASSERT_TRUE(rows.locate("TUR", "KAPALI"));
    QStringList figures;
    for (const char* field : {"ADISYON", "TEZGAHSAYISI", "TEZGAHTUTARI", "TOPLAMTUTAR", "NAKITTUTAR", "KREDITUTAR"})
        figures << QString::fromLatin1(field) + u'=' + rows.fieldByName(field).asCurrency().display(2);
    // Bill 640 gives 1 bill and 1250 in cash. The counter sales are 815 (95 by card) and 817 (40
    // in cash), so 2 sales and 135. That makes a total of 1385, cash of 1290 and card of 95.
    // Receipts 816, 818 and 819 add nothing.
    EXPECT_EQ(figures, QStringList({"ADISYON=1,00", "TEZGAHSAYISI=2,00", "TEZGAHTUTARI=135,00", "TOPLAMTUTAR=1.385,00",
                                    "NAKITTUTAR=1.290,00", "KREDITUTAR=95,00"}));
}

TEST_F(AdisyonRaporu, ReopeningTakesBackWhatTheReceiptStillOwedOnOpenAccount)
{
    // Invoice 90 of 1250 for customer 801 still owes 1000 and belongs to receipt 812.
    Exec("UPDATE TBL_CARI_MAIN SET BAKIYE = 1250 WHERE ID = 801");
    AddFatura(90, 801, "A-0812", "1250", "1000", 812);

    AdisyonuAc({640, 812, 0, "BAHÇE 2", Currency(1250)});

    // Reopening clears what the invoice still owed. The balance falls by that 1000, from 1250 to
    // 250, and a ledger credit of 1000 is written against the invoice.
    EXPECT_EQ(Rows("SELECT KALANTUTAR FROM TBL_FATURA_MAIN WHERE ID = 90"), QStringList({"0"}));
    EXPECT_EQ(Rows("SELECT BAKIYE FROM TBL_CARI_MAIN WHERE ID = 801"), QStringList({"250"}));
    EXPECT_EQ(Rows("SELECT ALACAK, FATURAID FROM TBL_CARI_HAREKET WHERE FATURAID = 90"), QStringList({"1000/90"}));
}

TEST_F(AdisyonRaporu, AnOpenOrVoidedBillIsLeftAsItIs)
{
    // Bill 640 is voided, and bill 641 has no receipt. Neither should change when it is reopened.
    Exec("UPDATE TBL_ADISYON_MAIN SET ISIPTAL = 1 WHERE ID = 640");

    AdisyonuAc({640, 812, 0, "BAHÇE 2", Currency(1250)});
    AdisyonuAc({641, 0, 9, "SALON 1", Currency(300)});

    EXPECT_EQ(Rows("SELECT ID, IFNULL(FISID, 0) FROM TBL_ADISYON_MAIN WHERE ID IN (640, 641) ORDER BY ID"),
              QStringList({"640/812", "641/0"}));
    EXPECT_EQ(Rows("SELECT YENIDENACILDI FROM TBL_POS_FIS_MAIN WHERE ID = 812"), QStringList({"False"}));
}

TEST_F(AdisyonRaporu, ACounterReceiptsPaymentIsChangedByTheReceipt)
{
    // The extra cash row of -5 shows that every old payment row goes, whatever it held.
    Exec("INSERT INTO TBL_POS_FIS_ODEME (FISID, KREDINO, KREDITIPI, TUTAR) VALUES (815, 0, 'NAKİT', -5)");

    OdemeTipiniDegistir({815, 815, 0, "", Currency(95)}, 3, "KREDI KARTI");

    // A counter receipt is changed by its receipt id (@FISID), where a bill would pass @ADISYONID.
    EXPECT_EQ(CallsOf("SP_ADISYON_ODEME_DEGISTIR"),
              QStringList({"SP_ADISYON_ODEME_DEGISTIR @FISID=815 @KREDINO=3 @KREDITIPI=KREDI KARTI"}));
    // The single new row carries the receipt's amount of 95, stored negative. The amount is not
    // the sum of the old rows, which would be 100.
    EXPECT_EQ(Rows("SELECT KREDINO, KREDITIPI, TUTAR FROM TBL_POS_FIS_ODEME WHERE FISID = 815"),
              QStringList({"3/KREDI KARTI/-95"}))
        << "every payment of the receipt becomes one of the new type over its amount";
    EXPECT_EQ(Rows("SELECT ODENDI FROM TBL_POS_FIS_MAIN WHERE ID = 815"), QStringList({"False"}))
        << "type 3 of the demo is an open account";
}

TEST_F(AdisyonRaporu, ABillsPaymentIsChangedByTheBillOnItsReceipt)
{
    OdemeTipiniDegistir({640, 812, 0, "BAHÇE 2", Currency(1250)}, 1, "KREDİ KARTI");

    EXPECT_EQ(CallsOf("SP_ADISYON_ODEME_DEGISTIR"),
              QStringList({"SP_ADISYON_ODEME_DEGISTIR @ADISYONID=640 @KREDINO=1 @KREDITIPI=KREDİ KARTI"}));
    // The bill's receipt 812 ends with one payment of type 1 for -1250 and is marked paid.
    EXPECT_EQ(Rows("SELECT KREDINO, TUTAR FROM TBL_POS_FIS_ODEME WHERE FISID = 812"), QStringList({"1/-1250"}));
    EXPECT_EQ(Rows("SELECT ODENDI FROM TBL_POS_FIS_MAIN WHERE ID = 812"), QStringList({"True"}));
}

// The customer's balance is the sum of its ledger, and the invoice of a receipt sold to it owes
// what the receipt's payment leaves unpaid: a change of the payment type moves all three together,
// and only collections count as collected when the invoice owes again.
struct OdemeDegisimiCase {
    const char* name;
    int satisKrediNo;  // how the receipt was paid when it was stored: 3 the demo's open account
    const char* tahsilat;  // collected on its invoice since, "" for nothing
    std::vector<int> yeniKrediNo;  // the payment types it was changed to, in turn
    QString beklenen;  // the invoice's amount due / the balance's rise / the ledger's rise
};

// Lets test output name the case by its name rather than its fields.
void PrintTo(const OdemeDegisimiCase& c, std::ostream* os) { *os << c.name; }

class AdisyonOdemeDegisimi : public AdisyonRaporu, public ::testing::WithParamInterface<OdemeDegisimiCase> {
protected:
    // Returns "balance/ledger sum" for customer 801, where the ledger sum is debit minus credit
    // over all its entries and 0 when it has none.
    QString Durum()
    {
        return Rows("SELECT BAKIYE, IFNULL((SELECT SUM(BORC - ALACAK) FROM TBL_CARI_HAREKET WHERE CARIID = 801), 0) "
                    "FROM TBL_CARI_MAIN WHERE ID = 801")
            .value(0);
    }
};

TEST_P(AdisyonOdemeDegisimi, KeepsTheCustomersBalanceAndLedgerWithWhatTheInvoiceOwes)
{
    const OdemeDegisimiCase& c = GetParam();
    // Receipt 90 sells 300 paid by the case's type. Marking it unpaid only for type 3 keeps it
    // consistent with an open-account sale.
    AddFis(90, 0, "B-090", "2025-03-05 12:00:00.000", "300", c.satisKrediNo, "SATIŞ");
    Exec("UPDATE TBL_POS_FIS_MAIN SET CARIKODU = 'C0801', ODENDI = @ODENDI WHERE ID = 90",
         {{"@ODENDI", c.satisKrediNo == 3 ? 0 : 1}});
    // Taken before the invoice is made, so each rise includes what invoicing itself posted.
    const QString once = Durum();
    // Turns receipt 90 into an invoice at till 003. The invoice is then found by its receipt id.
    db::TDbCall(Db(), QStringLiteral("SP_POS_FIS_TO_FATURA_MAIN;1"))
        .set("@FISID", 90)
        .set("@KASAKODU", "003")
        .execute();
    const QString fatura = Rows("SELECT ID FROM TBL_FATURA_MAIN WHERE FISID = 90").value(0);
    ASSERT_FALSE(fatura.isEmpty());
    // Collects the case's amount on that invoice, passed as "invoice id~amount" with the same
    // amount as the total.
    if (QString(c.tahsilat) != "")
        db::TDbCall(Db(), QStringLiteral("SP_FATURA_TAHSILAT;1"))
            .set("@KREDINO", 0)
            .set("@KASAKODU", "003")
            .set("@CARIID", 801)
            .set("@FATURAVALUES", fatura + u'~' + c.tahsilat)
            .set("@TOPLAMTUTAR", Currency::fromString(c.tahsilat))
            .set("@ACIKLAMA", "Evrak Seri : T1")
            .execute();

    // Each change treats receipt 90 as a counter receipt, naming type 3 VERESİYE and any other
    // type NAKİT.
    for (const int krediNo : c.yeniKrediNo)
        OdemeTipiniDegistir({90, 90, 0, "", Currency(300), true}, krediNo, krediNo == 3 ? "VERESİYE" : "NAKİT");

    const QStringList sonra = Durum().split(u'/');
    // The rise of column i, after minus before, shown without decimals.
    const auto artis = [&](int i) {
        return (Currency::fromString(sonra.value(i)) - Currency::fromString(once.split(u'/').value(i))).display(0);
    };
    EXPECT_EQ(Rows("SELECT KALANTUTAR FROM TBL_FATURA_MAIN WHERE ID = " + fatura).value(0) + u'/' + artis(0) + u'/'
                  + artis(1),
              c.beklenen);
}

// In part_collected_to_cash_and_back, 100 of the 300 is collected. Going to cash leaves 0 owed.
// Going back to open account owes only 200, because the 100 collected still counts, so all three
// figures rise by 200.
INSTANTIATE_TEST_SUITE_P(OdemeTipleri, AdisyonOdemeDegisimi,
                         ::testing::Values(OdemeDegisimiCase {"open_account_to_cash", 3, "", {0}, "0/0/0"},
                                           OdemeDegisimiCase {"cash_to_open_account", 0, "", {3}, "300/300/300"},
                                           OdemeDegisimiCase {"part_collected_to_cash", 3, "100", {0}, "0/0/0"},
                                           OdemeDegisimiCase {
                                               "part_collected_to_cash_and_back", 3, "100", {0, 3}, "200/200/200"},
                                           OdemeDegisimiCase {"open_account_kept", 3, "", {3}, "300/300/300"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The Excel export is an XML document: what XML cannot hold (a scanner's group separator in a
// note, a vertical tab, half an emoji) is written as U+FFFD, so that the workbook still opens,
// and the markup characters as themselves.
TEST(RaporDisaAktarimi, TheWorkbookIsReadableXmlWhateverItsCellsHold)
{
    // A group separator, a lone high surrogate and a vertical tab cannot appear in XML. The sheet
    // name also carries a \x01.
    const QString grupAyirici(QChar(0x1D));
    const QString yarimEmoji(QChar(0xD83D));
    const TRaporTablosu tablo {{"Masa", "Açıklama"},
                               {{"BAHÇE" + grupAyirici + "2", "A\vB"}, {yarimEmoji + "x", "<Acı & tuzlu>"}}};

    const QByteArray belge = ExcelMetni(tablo, "Adisyon\x01Raporu");

    QXmlStreamReader xml(belge);
    QStringList hucreler;
    QString sayfa;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // The sheet name is read from the Name attribute in the spreadsheet namespace, not from an
        // unprefixed attribute.
        if (xml.name() == u"Worksheet")
            sayfa = xml.attributes().value("urn:schemas-microsoft-com:office:spreadsheet", "Name").toString();
        else if (xml.name() == u"Data")
            hucreler << xml.readElementText();
    }
    // Any character the writer let through unreplaced would stop the reader here with an error.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(sayfa, QString::fromUtf8("Adisyon\uFFFDRaporu"));
    EXPECT_EQ(hucreler,
              QStringList({"Masa", "Açıklama", QString::fromUtf8("BAHÇE\uFFFD2"), QString::fromUtf8("A\uFFFDB"),
                           QString::fromUtf8("\uFFFDx"), "<Acı & tuzlu>"}));
}

}  // namespace
