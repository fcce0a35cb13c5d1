/*
 * Tests the Pavo client and the sale, return, cancel, pairing and end-of-day operations against a
 * PavoService running on 127.0.0.1. The clock is fixed at 03.03.2025 14:05:09, which is where
 * order numbers such as 20250303140509 and the transaction dates come from. Tests read what the
 * client sent from the service's recorded paths and bodies, and what it charged from the ledger.
 * Tests that loop over cases make a new receipt, and where needed a new service, in each round,
 * pointing the till at the new port.
 */
#include "PavoTestSupport.h"

#include "payments/model/PavoAnswer.h"
#include "payments/model/PavoClient.h"
#include "payments/model/PavoGunSonuPrint.h"
#include "payments/model/PavoOperations.h"
#include "payments/model/PavoSaleRequest.h"

#include "core/data/DefaultTemplates.h"
#include "core/data/untDataModule.h"
#include "core/net/untHttpClients.h"
#include "fixtures/QueryRows.h"
#include "platform/TurkishLocale.h"
#include "sales/PrintTestSupport.h"
#include "sales/model/payment/TillPrinter.h"

#include <QTimeZone>

#include <QDir>
#include <QFile>
#include <QJsonArray>

// The Pavo client and the sales-screen operations against the stand-in of the terminal's web
// service on 127.0.0.1.
class PavoTest : public PavoTerminalTest {
protected:
    void SetUp() override
    {
        PavoTerminalTest::SetUp();
        // Order numbers and transaction dates follow from this fixed moment.
        TimeService::SetFixedNow(QDateTime(QDate(2025, 3, 3), QTime(14, 5, 9)));
    }

    TPavoVerEvozaZiza Client() const { return TPavoVerEvozaZiza(till); }

    // The receipt of the sale-body case: three lines, one discounted, a receipt discount of 9.
    void RingUpSale()
    {
        Sell("Ayran", "3", "4", 1, "8691111", "Adet", 10);
        Sell("Peynir", "0,5", "240", 2, "2850002", "Kilogram", 1);
        su = Sell("Su", "2", "15", 1, "8693333", "Paket", 8);
        LineDiscount(su, "3");
        // The receipt discount is a row of -9.
        ASSERT_TRUE(fis->AddRow(new TIndirimRow(nullptr, "", true, 0, M("-9"))));
    }

    // Reads the Sale member of the last CompleteSale body, the one a retry sent.
    QJsonObject SaleBody() const { return service->bodies("/CompleteSale").last().value("Sale").toObject(); }

    TSatisRow* su = nullptr;
};

// A stored number goes up by one before it is sent and is written back; a stored value that is not
// a number, or none at all, starts over so that 2 is sent.
TEST_F(PavoTest, EveryRequestTakesTheNextSequenceAndPairingRestartsIt)
{
    const struct {
        const char* stored;
        int sent;
    } cases[] = {{"41", 42}, {"abc", 2}, {"", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        WriteIniValue("PAVO", "ISLEMNUMARASI", c.stored);
        Client().PaymentMediators();
        const QJsonObject handle = service->bodies("/PaymentMediators").last().value("TransactionHandle").toObject();
        EXPECT_EQ(handle.value("TransactionSequence").toInt(), c.sent);
        EXPECT_EQ(ReadIniValue("PAVO", "ISLEMNUMARASI"), QString::number(c.sent));
        EXPECT_EQ(handle.value("SerialNumber").toString(), "PAV0001");
        EXPECT_EQ(handle.value("Fingerprint").toString(), "zent");
        EXPECT_TRUE(handle.value("TransactionDate").toString().startsWith("2025-03-03T14:05:09"));
    }
    // Pairing sets the stored sequence to 2, so the next request sends 3.
    const std::optional<FiscalResult> paired = PavoPairing(5, till);
    ASSERT_TRUE(paired);
    EXPECT_TRUE(paired->Ok);
    // The result line is the word padded to 20 characters.
    EXPECT_EQ(paired->Line2, "      BAŞARILI      ");
    EXPECT_EQ(ReadIniValue("PAVO", "ISLEMNUMARASI"), "2");
    Client().PaymentMediators();
    EXPECT_EQ(
        service->bodies("/PaymentMediators").last().value("TransactionHandle").toObject().value("TransactionSequence"),
        3);
}

TEST_F(PavoTest, PairingNeedsTheDeviceTypeAddressAndSerialAndShowsARefusal)
{
    till.Url = "127.0.0.1";
    // With only the till's address changed, pairing still reaches the service once.
    const std::optional<FiscalResult> bare = PavoPairing(5, till);
    ASSERT_TRUE(bare && bare->Ok) << (bare ? bare->ErrorText.toStdString() : "");
    EXPECT_EQ(service->count("/Pairing"), 1);
    // A new service counts from zero, so the two calls that follow are shown to make no request.
    service = std::make_unique<PavoService>();
    till.PortNo = QString::number(service->port());
    // Device type 4 and a till without a serial give no result and reach the service not at all.
    EXPECT_FALSE(PavoPairing(4, till));
    PavoTill noSerial = till;
    noSerial.SeriNo.clear();
    EXPECT_FALSE(PavoPairing(5, noSerial));
    EXPECT_EQ(service->count("/Pairing"), 0);
    service->refuseNext("/Pairing", "Cihaz meşgul");
    const std::optional<FiscalResult> refused = PavoPairing(5, till);
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->Ok);
    EXPECT_EQ(refused->ErrorText, "Cihaz meşgul");
    // A refusal gives the service's message as the error and "YAPILAMADI" padded to 20 characters.
    EXPECT_EQ(refused->Line2, "     YAPILAMADI     ");
}

TEST_F(PavoTest, TransactionDateLosesOnlyTheTurkishOffset)
{
    // Only an offset of +03:00 is dropped from the text; any other offset, such as +01:00, stays.
    const QDateTime istanbul(QDate(2025, 3, 3), QTime(14, 5, 9), Qt::OffsetFromUTC, 3 * 3600);
    EXPECT_EQ(PavoTransactionDate(istanbul), "2025-03-03T14:05:09");
    const QDateTime berlin(QDate(2025, 3, 3), QTime(14, 5, 9), Qt::OffsetFromUTC, 3600);
    EXPECT_EQ(PavoTransactionDate(berlin), "2025-03-03T14:05:09+01:00");
}

TEST_F(PavoTest, SaleBodyCarriesItemsPaymentsAndDiscounts)
{
    RingUpSale();
    Pay(0, "50");
    Pay(5, "100");
    // The card type's bank number is set before the send, and the payment of type 5 goes as
    // mediator 2.
    KrediTipi(5, "KART", 10);
    ASSERT_TRUE(SendPavoGmuCihazi(*fis, till).Ok);
    const QJsonObject sale = SaleBody();
    EXPECT_EQ(sale.value("OrderNo").toString(), "20250303140509");
    EXPECT_EQ(fis->OrderNo(), "20250303140509");
    // Gross and total are 162, the items before discounts; the 3 comes back as the third item's
    // effect and the 9 as the receipt's effect of type 2.
    EXPECT_EQ(sale.value("GrossPrice").toDouble(), 162);
    EXPECT_EQ(sale.value("TotalPrice").toDouble(), 162);
    const struct {
        const char* unit;
        const char* vat;
        double quantity, price, total, effect;
    } items[] = {{"C62", "KDV10", 3, 4, 12, 0}, {"KGM", "KDV1", 0.5, 240, 120, 0}, {"PA", "KDV8", 2, 15, 30, 3}};
    const QJsonArray sent = sale.value("AddedSaleItems").toArray();
    ASSERT_EQ(sent.size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QJsonObject item = sent.at(i).toObject();
        EXPECT_EQ(item.value("UnitCode").toString(), items[i].unit);
        EXPECT_EQ(item.value("TaxGroupCode").toString(), items[i].vat);
        EXPECT_EQ(item.value("ItemQuantity").toDouble(), items[i].quantity);
        EXPECT_EQ(item.value("UnitPriceAmount").toDouble(), items[i].price);
        EXPECT_EQ(item.value("GrossPriceAmount").toDouble(), items[i].total);
        EXPECT_EQ(item.value("TotalPriceAmount").toDouble(), items[i].total);
        EXPECT_EQ(item.value("PriceEffect").toObject().value("Amount").toDouble(), items[i].effect);
    }
    const QJsonArray payments = sale.value("PaymentInformations").toArray();
    ASSERT_EQ(payments.size(), 2);
    EXPECT_EQ(payments.at(0).toObject(), (QJsonObject {{"Mediator", 1}, {"Amount", 50}}));
    EXPECT_EQ(payments.at(1).toObject(), (QJsonObject {{"Mediator", 2}, {"Amount", 100}}));
    EXPECT_EQ(sale.value("PriceEffect").toObject(), (QJsonObject {{"Type", 2}, {"Amount", 9}}));
    EXPECT_EQ(sale.value("BottomPrintableItems").toArray().at(1).toObject().value("text").toString(),
              "20250303140509012");
    // No customer is set, so neither CustomerParty nor ReceiptInformation is sent.
    EXPECT_FALSE(sale.contains("CustomerParty"));
    EXPECT_FALSE(sale.contains("ReceiptInformation"));
    EXPECT_EQ(fis->EFaturaKodu(), "GIB2025000000077");
    EXPECT_EQ(fis->OkcTarih(), "03.03.2025 14:05:09");
}

TEST_F(PavoTest, ALastPaymentOfNothingGoesAsOneKurusTakenFromTheDiscount)
{
    // 10 less a discount of 2,5 is paid as 7,5, followed by a payment of 0.
    Sell("Ayran", "1", "10", 1, "8691111");
    ASSERT_TRUE(fis->AddRow(new TIndirimRow(nullptr, "", true, 0, M("-2,5"))));
    Pay(0, "7,5");
    Pay(0, "0");
    ASSERT_TRUE(SendPavoGmuCihazi(*fis, till).Ok);
    const QJsonObject sale = SaleBody();
    // The 0 goes as 0,01 and the discount becomes 2,49, so 10 - 2,49 = 7,5 + 0,01 and the sale
    // adds up.
    EXPECT_EQ(sale.value("PaymentInformations").toArray().last().toObject().value("Amount").toDouble(), 0.01);
    EXPECT_EQ(sale.value("PriceEffect").toObject().value("Amount").toDouble(), 2.49);
}

// A discount ticket's payment of nothing goes before the payment of the rest: its kuruş comes
// off the discount all the same, or the payments would be a kuruş more than the sale.
TEST_F(PavoTest, APaymentOfNothingBeforeTheRestIsAKurusTakenFromTheDiscountToo)
{
    // A ticket type with bank number -1; its payment of 0 comes first here.
    KrediTipi(3, "İNDİRİM ÇEKİ", -1);
    Sell("Ayran", "1", "10", 1, "8691111");
    ASSERT_TRUE(fis->AddRow(new TIndirimRow(nullptr, "06", true, 0, M("-2,5"))));
    Pay(3, "0");
    Pay(0, "7,5");
    const FiscalResult result = SendPavoGmuCihazi(*fis, till);
    ASSERT_TRUE(result.Ok) << result.ErrorText.toStdString();
    const QJsonObject sale = SaleBody();
    const QJsonArray payments = sale.value("PaymentInformations").toArray();
    ASSERT_EQ(payments.size(), 2);
    EXPECT_EQ(payments.at(0).toObject().value("Amount").toDouble(), 0.01);
    EXPECT_EQ(payments.at(1).toObject().value("Amount").toDouble(), 7.5);
    EXPECT_EQ(sale.value("PriceEffect").toObject().value("Amount").toDouble(), 2.49);
    EXPECT_EQ(service->charged(), M("7,51"));
}

TEST_F(PavoTest, CoverChargeGoesOnceAndLinesNotSoldStayOut)
{
    till.KuverStokKodu = "KUVER";
    // Four covers of 25 are expected to go as one item of 100.
    Sell("Kuver", "4", "25", 1, "KUVER");
    TSatisRow* ikram = Sell("Çay", "2", "10", 1, "8695555");
    // A treat line is not sold, so it stays out of the items.
    ikram->SetIsIkram(true);
    // Nothing is paid yet: the terminal refuses the sale, whose body is what counts here.
    EXPECT_FALSE(SendPavoGmuCihazi(*fis, till).Ok);
    const QJsonObject sale = SaleBody();
    const QJsonArray items = sale.value("AddedSaleItems").toArray();
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items.at(0).toObject().value("ItemQuantity").toDouble(), 1);
    EXPECT_EQ(items.at(0).toObject().value("UnitPriceAmount").toDouble(), 100);
    EXPECT_EQ(sale.value("PaymentInformations").toArray(),
              (QJsonArray {QJsonObject {{"Mediator", 1}, {"Amount", 0.01}}}));
}

// The cover charge goes as one at its line amount, and carries its share of a receipt surcharge
// and its own surcharge as every other item does: the payments bring them.
TEST_F(PavoTest, CoverChargeCarriesItsSurchargesToo)
{
    till.KuverStokKodu = "KUVER";
    TSatisRow* kuver = Sell("Kuver", "4", "25", 1, "KUVER");
    // The cover has its own surcharge of 5, making it 105.
    ASSERT_TRUE(fis->addLineSurcharge(kuver, new TArttirimRow(0, false, 0, M("5"))));
    Sell("Ayran", "5", "20", 1, "8691111");
    // A receipt surcharge of 20,5 on 105 + 100 makes 225,5, which the payment has to meet.
    ASSERT_TRUE(fis->AddRow(new TArttirimRow(1, true, 10, M("20,5"))));
    ASSERT_EQ(fis->ToplamTutar(), M("225,5"));
    Pay(0, "225,5");
    const FiscalResult result = SendPavoGmuCihazi(*fis, till);
    ASSERT_TRUE(result.Ok) << result.ErrorText.toStdString();
    const QJsonObject sale = SaleBody();
    const QJsonObject cover = sale.value("AddedSaleItems").toArray().at(0).toObject();
    EXPECT_EQ(cover.value("ItemQuantity").toDouble(), 1);
    EXPECT_EQ(Currency::fromDouble(cover.value("UnitPriceAmount").toDouble()),
              Currency::fromDouble(cover.value("TotalPriceAmount").toDouble()));
    // The gross price is the whole 225,5, so the surcharges are spread over the items.
    EXPECT_EQ(Currency::fromDouble(sale.value("GrossPrice").toDouble()), M("225,5"));
}

TEST_F(PavoTest, SurchargesAndVoidedLinesStillAddUp)
{
    Sell("Ayran", "3", "4", 1, "8691111", "Adet", 10);
    Sell("Peynir", "0,5", "240", 2, "2850002", "Kilogram", 1);
    su = Sell("Su", "2", "15", 1, "8693333", "Paket", 8);
    LineDiscount(su, "3");
    // The water gets a line surcharge of 2 on top of its discount of 3.
    ASSERT_TRUE(fis->addLineSurcharge(su, new TArttirimRow(0, false, 0, M("2"))));
    TSatisRow* voided = Sell("Kola", "1", "20", 1, "8694444");
    LineDiscount(voided, "5");
    // The voided Kola line with its discount must stay out of the items.
    voided->SetIsIptal(true);
    ASSERT_TRUE(fis->AddRow(new TArttirimRow(1, true, 0, M("6"))));
    Pay(0, fis->AraToplam().toString().toUtf8().constData());
    const FiscalResult result = SendPavoGmuCihazi(*fis, till);
    ASSERT_TRUE(result.Ok) << result.ErrorText.toStdString();
    const QJsonObject sale = SaleBody();
    EXPECT_EQ(sale.value("AddedSaleItems").toArray().size(), 3);
    // 162 of items plus the surcharges of 2 and 6 give the expected gross of 170.
    EXPECT_EQ(Currency::fromDouble(sale.value("GrossPrice").toDouble()), M("170"));
}

TEST_F(PavoTest, UnitAndVatCodes)
{
    const struct {
        const char* birim;
        const char* kod;
    } units[] = {{"Adet", "C62"},
                 {"Kilogram", "KGM"},
                 {"KG", "KGM"},
                 {"Kilo", "KGM"},
                 {"Paket", "PA"},
                 {"Metre", "MTR"},
                 {"mt", "MTR"},
                 {"M2", "MTK"},
                 {"Kutu", "BX"},
                 {"Çuval", "SA"},
                 {"gram", "GRM"},
                 {"Litre", "LTR"},
                 {"LT", "LTR"},
                 {"", "C62"},
                 {"Koli", "C62"},
                 // Read without regard to letter case: a kilogram is never sent as a piece.
                 {"kg", "KGM"},
                 {"paket", "PA"},
                 {"kilo", "KGM"}};
    for (const auto& u : units)
        EXPECT_EQ(TCompleteSaleRequest::GetBirimKodu(QString::fromUtf8(u.birim)), u.kod) << u.birim;
    const struct {
        int kdv;
        const char* kod;
    } vats[] = {{0, "KDV0-351"}, {1, "KDV1"}, {8, "KDV8"}, {10, "KDV10"}, {18, "KDV18"}, {20, "KDV20"}, {5, "KDV20"}};
    for (const auto& v : vats)
        EXPECT_EQ(TCompleteSaleRequest::GetKdvGrupKodu(Currency(v.kdv)), v.kod) << v.kdv;
}

TEST_F(PavoTest, CustomerPartyForAPersonOrACompanyButNotAPlaceholder)
{
    const struct {
        const char* vkn;
        const char* adi;
        bool sent;
        int type;
        const char* first;
        const char* family;
    } cases[] = {{"11111111111", "Ali Veli", false, 0, "", ""},
                 {"12345678901", "Ali", true, 1, "Ali", "."},
                 {"12345678901", "Ayşe-Nur Kaya", true, 1, "Ayşe", "Nur Kaya"},
                 {"4830012345", "Kelvora Ltd", true, 2, "", ""}};
    till.VergiDairesi = "Kadıköy";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vkn);
        fis = std::make_unique<TFis>();
        Sell("Ayran", "1", "10", 1, "8691111");
        Pay(0, "10");
        fis->SetVKN(c.vkn);
        fis->SetMusteriAdi(QString::fromUtf8(c.adi));
        ASSERT_TRUE(SendPavoGmuCihazi(*fis, till).Ok);
        const QJsonObject party = SaleBody().value("CustomerParty").toObject();
        EXPECT_EQ(!party.isEmpty(), c.sent);
        if (!c.sent)
            continue;
        EXPECT_EQ(party.value("CustomerType").toInt(), c.type);
        if (c.type == 1) {
            EXPECT_EQ(party.value("FirstName").toString(), QString::fromUtf8(c.first));
            EXPECT_EQ(party.value("FamilyName").toString(), QString::fromUtf8(c.family));
        } else {
            EXPECT_EQ(party.value("TaxOfficeName").toString(), "Kadıköy");
        }
        EXPECT_EQ(party.value("City").toString(), ".");
    }
}

// The first sale is registered but its answer is dropped; the retry asks GetSaleResult, finds the
// sale and takes its invoice, so it sends no second CompleteSale, the ledger holds one sale and
// 150 is charged once.
TEST_F(PavoTest, ASaleWhoseAnswerWasLostIsNeverSoldTwice)
{
    RingUpSale();
    Pay(0, "150");
    service->failNext("/CompleteSale", PavoService::Fault::Drop);
    const FiscalResult lost = SendPavoGmuCihazi(*fis, till);
    EXPECT_FALSE(lost.Ok);
    EXPECT_TRUE(lost.ErrorText.startsWith("Hata : Veri Alınamadı")) << lost.ErrorText.toStdString();
    const FiscalResult again = SendPavoGmuCihazi(*fis, till);
    ASSERT_TRUE(again.Ok) << again.ErrorText.toStdString();
    EXPECT_EQ(service->count("/GetSaleResult"), 1);
    EXPECT_EQ(service->count("/CompleteSale"), 1);
    EXPECT_EQ(fis->EFaturaKodu(), "GIB2025000000077");
    EXPECT_EQ(service->ledger().size(), 1);
    EXPECT_EQ(service->charged(), M("150"));
}

// Whether the earlier order went through is not known until the terminal's answer about it is
// read: a lost, refused or unreadable answer leaves the receipt unsent, never sold again.
TEST_F(PavoTest, AnEarlierSaleTheTerminalCannotTellAboutIsNotSoldAgain)
{
    // When the question about the earlier sale fails in any way, the retry must fail too and must
    // not send a new CompleteSale.
    const struct {
        const char* name;
        PavoService::Fault fault;
        const char* starts;
    } cases[] = {{"lost", PavoService::Fault::Drop, "Hata : Veri Alınamadı"},
                 {"not 200", PavoService::Fault::NotOk, "Hata : [ErrorCode : 500]"},
                 {"unreadable", PavoService::Fault::BrokenJson, "Hata : Json Parse Edilemedi. Hata : "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        service = std::make_unique<PavoService>();
        till.PortNo = QString::number(service->port());
        fis = std::make_unique<TFis>();
        Sell("Ayran", "1", "10", 1, "8691111");
        Pay(0, "10");
        // The first sale is registered but its answer is lost, so only GetSaleResult can tell
        // about it.
        service->failNext("/CompleteSale", PavoService::Fault::Drop);
        EXPECT_FALSE(SendPavoGmuCihazi(*fis, till).Ok);
        service->failNext("/GetSaleResult", c.fault);
        const FiscalResult again = SendPavoGmuCihazi(*fis, till);
        EXPECT_FALSE(again.Ok);
        EXPECT_TRUE(again.ErrorText.startsWith(QString::fromUtf8(c.starts))) << again.ErrorText.toStdString();
        EXPECT_EQ(service->count("/CompleteSale"), 1);
        // Only the first sale's 10 is charged.
        EXPECT_EQ(service->charged(), M("10"));
    }
}

TEST_F(PavoTest, AnUnfinishedEarlierSaleIsCancelledBeforeANewOne)
{
    RingUpSale();
    Pay(0, "150");
    // The first sale is left at status 11 and its answer is lost.
    service->setNextSaleStatus(11);
    service->failNext("/CompleteSale", PavoService::Fault::Drop);
    EXPECT_FALSE(SendPavoGmuCihazi(*fis, till).Ok);
    const QString first = fis->OrderNo();
    // A new moment gives the new sale its own order number, so the cancelled one stays apart in
    // the ledger.
    TimeService::SetFixedNow(QDateTime(QDate(2025, 3, 3), QTime(14, 6, 0)));
    ASSERT_TRUE(SendPavoGmuCihazi(*fis, till).Ok);
    // The retry checks the earlier order, cancels it because of its status, then completes the new
    // order.
    EXPECT_EQ(service->paths(), (QStringList {"/CompleteSale", "/GetSaleResult", "/CancelSale", "/CompleteSale"}));
    EXPECT_TRUE(service->ledger().value(first).Cancelled);
    // The cancelled first sale is not counted, so 150 is charged once.
    EXPECT_EQ(service->charged(), M("150"));
}

TEST_F(PavoTest, FailuresReachTheCashierAsText)
{
    // Each case sets up one failure of the next sale, which must come back not Ok, clearing the
    // entry, with its text.
    const struct {
        const char* name;
        std::function<void(PavoService&)> arrange;
        const char* starts;
    } cases[] = {
        {"status 8", [](PavoService& s) { s.setNextSaleStatus(8); }, "Hata : Döküman oluştırulamadı"},
        {"status 7", [](PavoService& s) { s.setNextSaleStatus(7); }, "Hata : Satıştan vazgeçildi"},
        {"not 200", [](PavoService& s) { s.failNext("/CompleteSale", PavoService::Fault::NotOk); },
         "Hata : [ErrorCode : 500]"},
        {"broken", [](PavoService& s) { s.failNext("/CompleteSale", PavoService::Fault::BrokenJson); },
         "Hata : Json Parse Edilemedi. Hata : "},
        {"refused", [](PavoService& s) { s.refuseNext("/CompleteSale", "Kağıt bitti"); }, "Kağıt bitti"},
        {"no data twice",
         [](PavoService& s) {
             // Both the sale's answer and the check that follows come back without Data.
             s.failNext("/CompleteSale", PavoService::Fault::NoData);
             s.failNext("/GetSaleResult", PavoService::Fault::NoData);
         },
         "Hata : Pavo Cihazından Satış Bilgisi Alınamadı"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fis = std::make_unique<TFis>();
        Sell("Ayran", "1", "10", 1, "8691111");
        Pay(0, "10");
        c.arrange(*service);
        const FiscalResult result = SendPavoGmuCihazi(*fis, till);
        EXPECT_FALSE(result.Ok);
        EXPECT_TRUE(result.ClearEntry);
        EXPECT_TRUE(result.ErrorText.startsWith(QString::fromUtf8(c.starts))) << result.ErrorText.toStdString();
    }
}

TEST_F(PavoTest, ASaleAnswerWithoutDataIsCheckedOnce)
{
    Sell("Ayran", "1", "10", 1, "8691111");
    Pay(0, "10");
    // The sale's answer lacks Data, so the client asks GetSaleResult once and takes the invoice
    // from it.
    service->failNext("/CompleteSale", PavoService::Fault::NoData);
    ASSERT_TRUE(SendPavoGmuCihazi(*fis, till).Ok);
    EXPECT_EQ(service->paths(), (QStringList {"/CompleteSale", "/GetSaleResult"}));
    EXPECT_EQ(fis->EFaturaKodu(), "GIB2025000000077");
}

TEST_F(PavoTest, CardPaymentsLandOnTheTypeOfTheBankThatTookThem)
{
    KrediTipi(2, "BONUS", 46);
    // Types 3 and 7 share bank 62; the first card read is from acquirer 62 and the second from 99,
    // which no type has.
    KrediTipi(3, "AXESS", 62);
    KrediTipi(5, "WORLD", 10);
    KrediTipi(7, "AXESS 2", 62);
    Sell("Ayran", "25", "4", 1, "8691111");
    Pay(2, "40");
    Pay(5, "60");
    service->addCard({"62", "AKBANK", "4543********1234"});
    service->addCard({"99", "YAPI KREDİ", "535400******4821"});
    ASSERT_TRUE(SendPavoGmuCihazi(*fis, till).Ok);
    const QList<TOdemeRow*> odemeler = fis->OdemeRows();
    ASSERT_EQ(odemeler.size(), 2);
    // The payment made as type 2 ends up on type 3, while the type 5 payment stays on 5.
    EXPECT_EQ(odemeler.at(0)->KrediNo(), 3);
    EXPECT_EQ(odemeler.at(0)->Tutar(), M("-40"));
    EXPECT_EQ(odemeler.at(1)->KrediNo(), 5);
    EXPECT_EQ(odemeler.at(1)->Tutar(), M("-60"));
    const QStringList& slip = fis->SlipData();
    // Each card payment fills 20 lines of the slip, so the second payment's lines start at 20.
    ASSERT_EQ(slip.size(), 40);
    EXPECT_EQ(slip.at(20 + 1), "YAPI KREDİ");
    EXPECT_EQ(slip.at(20 + 8), "**** **** **** 4821");
    EXPECT_EQ(slip.at(20 + 11), "60,00 TL");
    EXPECT_EQ(slip.at(20 + 14), "VISA");
    // The expected time is 11:05:09 UTC shown in local time.
    EXPECT_EQ(slip.at(20 + 2),
              "TARİH: 03.03.2025         SAAT: "
                  + FormatTimeTr(QDateTime(QDate(2025, 3, 3), QTime(11, 5, 9), Qt::UTC).toLocalTime().time()));
}

// The terminal names each payment's mediator and amount only: what the receipt knew of the
// payment it took (the currency and its rate, the change, the voucher the loyalty service
// debited) stays with the row the terminal gives back for it.
TEST_F(PavoTest, APaymentTheTerminalGivesBackKeepsItsCurrencyChangeAndVoucher)
{
    KrediTipi(3, "PUVENIX", -1);
    Sell("Ayran", "100", "4", 1, "8691111");
    // A EUR payment of 350 at a rate of 35 is 10 in EUR; the TL payment of 10 gives 5 of change
    // and has 15 in its currency field.
    ASSERT_TRUE(fis->AddRow(new TOdemeRow(0, M("350"), Currency(), QString(), QString(), "EUR", M("35"), M("10"))));
    // The loyalty voucher of 40 with its phone and code, marked as already debited.
    auto* voucher = new TOdemeRow(3, M("40"), Currency(), "5321112233", "4711", "TL", Currency(1), Currency());
    voucher->SetPuvenixIslendi(true);
    ASSERT_TRUE(fis->AddRow(voucher));
    ASSERT_TRUE(fis->AddRow(new TOdemeRow(0, M("10"), M("5"), QString(), QString(), "TL", Currency(1), M("15"))));
    ASSERT_TRUE(SendPavoGmuCihazi(*fis, till).Ok);
    const struct {
        int krediNo;
        const char *tutar, *paraUstu, *phone, *sifre;
        bool islendi;
        const char *doviz, *kur, *dovizTutari;
    } rows[] = {{0, "-350", "0", "", "", false, "EUR", "35", "-10"},
                {3, "-40", "0", "5321112233", "4711", true, "TL", "1", "-40"},
                {0, "-10", "5", "", "", false, "TL", "1", "-15"}};
    const QList<TOdemeRow*> odemeler = fis->OdemeRows();
    ASSERT_EQ(odemeler.size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const TOdemeRow& odeme = *odemeler.at(i);
        EXPECT_EQ(odeme.KrediNo(), rows[i].krediNo);
        EXPECT_EQ(odeme.Tutar(), M(rows[i].tutar));
        EXPECT_EQ(odeme.ParaUstu(), M(rows[i].paraUstu));
        EXPECT_EQ(odeme.PuvenixPhone(), QString(rows[i].phone));
        EXPECT_EQ(odeme.PuvenixSifre(), QString(rows[i].sifre));
        EXPECT_EQ(odeme.PuvenixIslendi(), rows[i].islendi);
        EXPECT_EQ(odeme.DovizKodu(), QString(rows[i].doviz));
        EXPECT_EQ(odeme.DovizKuru(), M(rows[i].kur));
        EXPECT_EQ(odeme.DovizTutari(), M(rows[i].dovizTutari));
    }
}

TEST_F(PavoTest, AReturnCancelsTheSaleAndMovesItsCardRowToTheMatchingBank)
{
    // Types 2 and 6 both carry bank 46, and the card read for the sale is from acquirer 46.
    KrediTipi(2, "BONUS", 46);
    KrediTipi(6, "BONUS 2", 46);
    Sell("Ayran", "10", "4", 1, "8691111");
    Pay(2, "40");
    service->addCard({"46", "GARANTİ", "4543********1234"});
    ASSERT_TRUE(SendPavoGmuCihazi(*fis, till).Ok);
    const QString invoice = fis->EFaturaKodu();

    fis = std::make_unique<TFis>();
    // Document type 2, with the earlier invoice, makes this receipt a return of that sale.
    fis->SetBelgeTipi(2);
    fis->SetOncekiEFaturaKodu(invoice);
    Sell("Ayran", "10", "4", 1, "8691111");
    Pay(2, "40");
    ASSERT_TRUE(SendIadePavoGmuCihazi(*fis, till).Ok);
    // The return cancels the earlier sale by its invoice number.
    EXPECT_EQ(service->bodies("/CancelSale").last().value("Sale").toObject().value("InvoiceNo").toString(), invoice);
    // After the return the card row is expected on type 6, BONUS 2, not on type 2.
    EXPECT_EQ(fis->OdemeRows().at(0)->KrediNo(), 6);
    EXPECT_EQ(fis->EFaturaKodu(), invoice);
    // One card payment leaves 20 slip lines, and the cancelled sale makes the charged total zero.
    EXPECT_EQ(fis->SlipData().size(), 20);
    EXPECT_EQ(service->charged(), Currency());
}

TEST_F(PavoTest, AReturnWithoutCancelDataOrEarlierInvoiceIsHandled)
{
    Sell("Ayran", "1", "10", 1, "8691111");
    Pay(0, "10");
    // A return without an earlier invoice sends nothing and still succeeds.
    ASSERT_TRUE(SendIadePavoGmuCihazi(*fis, till).Ok);
    EXPECT_TRUE(service->paths().isEmpty());
    ASSERT_TRUE(SendPavoGmuCihazi(*fis, till).Ok);
    fis->SetOncekiEFaturaKodu(fis->EFaturaKodu());
    // The cancel's answer comes without Data, which has to fail the return with its own message.
    service->failNext("/CancelSale", PavoService::Fault::NoData);
    const FiscalResult result = SendIadePavoGmuCihazi(*fis, till);
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.ErrorText, "Hata : Pavo Cihazından İade Bilgisi Alınamadı");
}

TEST_F(PavoTest, WithdrawingASaleAbandonsItWhenTheCancelFails)
{
    // No sale was registered under this order number, so the cancel is refused and the abandon
    // follows.
    fis->SetOrderNo("20250303140000");
    CancelPavoGmuCihazi(*fis, till);
    EXPECT_EQ(service->paths(), (QStringList {"/CancelSale", "/AbandonSuspendedSale"}));
    EXPECT_EQ(service->bodies("/AbandonSuspendedSale").last().value("Sale").toObject().value("RefererApp"),
              "Harici Uygulama");
}

TEST_F(PavoTest, StatusTextsAndSets)
{
    EXPECT_EQ(TPavoVerEvozaZiza::GetStatusText(1), "Satış askıya alındı");
    EXPECT_EQ(TPavoVerEvozaZiza::GetStatusText(23), "Tamamlanmamış satış");
    // Codes out of range, 0 and 24, read as "Bilinmiyor".
    EXPECT_EQ(TPavoVerEvozaZiza::GetStatusText(0), "Bilinmiyor");
    EXPECT_EQ(TPavoVerEvozaZiza::GetStatusText(24), "Bilinmiyor");
    EXPECT_TRUE(TPavoVerEvozaZiza::CancelSaleSuccess().contains(13));
    EXPECT_FALSE(TPavoVerEvozaZiza::CompleteSaleSuccess().contains(7));
    // Status 7 is not a completed sale, yet it counts as an answer for GetSaleResult.
    EXPECT_TRUE(TPavoVerEvozaZiza::GetSaleResultSuccess().contains(7));
}

TEST_F(PavoTest, MediatorsAndAdditionalDataAreRead)
{
    const TPaymentMediatorResponse mediators = Client().PaymentMediators();
    ASSERT_FALSE(mediators.HasError);
    ASSERT_TRUE(mediators.Data);
    ASSERT_EQ(mediators.Data->size(), 3);
    EXPECT_EQ(mediators.Data->at(2).Id, 5);
    EXPECT_EQ(mediators.Data->at(2).Name, "Yemek Kartı");
    // The second member's value comes back as text, a number as its digits; broken JSON or text
    // that is not JSON gives "".
    EXPECT_EQ(TPavoAnswer::SecondMemberText("{\"b\":\"x,y\",\"a\":\"Master Card\"}"), "Master Card");
    EXPECT_EQ(TPavoAnswer::SecondMemberText("{\"b\":{\"c\":1},\"a\":12}"), "12");
    EXPECT_EQ(TPavoAnswer::SecondMemberText("{\"b\":1"), "");
    EXPECT_EQ(TPavoAnswer::SecondMemberText("nonsense"), "");
}

TEST_F(PavoTest, TheOperationsNothingCallsYetSpeakTheExchangeToo)
{
    const TPaymentResponse payment = Client().Payment(true, false, 3, M("12,5"));
    ASSERT_FALSE(payment.HasError) << payment.Message.toStdString();
    ASSERT_TRUE(payment.Data);
    EXPECT_EQ(payment.Data->Amount, M("12,5"));
    EXPECT_EQ(payment.Data->InstallmentCount, 3);
    EXPECT_TRUE(payment.Data->IsSuccessful);
    const QJsonObject sent = service->bodies("/StartPayment").last();
    EXPECT_EQ(sent.value("Payment").toObject().value("Amount").toDouble(), 12.5);
    EXPECT_EQ(sent.value("Payment").toObject().value("puan").toDouble(), 0);
    EXPECT_TRUE(sent.value("Payment").toObject().value("AdditionalInfo").toObject().value("print").toBool());
    // With the second set of flags the answer's amount comes back as zero.
    EXPECT_EQ(Client().Payment(false, true, 0, M("40")).Data->Amount, Currency());

    const TPerformResponse report = Client().CreateReport("X");
    EXPECT_FALSE(report.HasError);
    EXPECT_EQ(report.Message, "Rapor alma başarılı");
    EXPECT_EQ(service->bodies("/CreateReport").last().value("ReportType").toString(), "XReport");
    const TPerformResponse print = Client().Print("GIB2025000000077");
    EXPECT_TRUE(print.HasError);
    EXPECT_EQ(print.Message, "Belge bulunamadı");
    EXPECT_EQ(service->bodies("/PrintOut").last().value("Print").toObject().value("InvoiceNo").toString(),
              "GIB2025000000077");
}

class PavoGunSonuTest : public PavoTest {
protected:
    static QByteArray EndOfDay(const char* thirdSummary) { return PavoService::EndOfDayAnswer(thirdSummary); }
};

TEST_F(PavoGunSonuTest, StoresTheEndOfDayInOneGo)
{
    // The third summary is an empty İPTAL line.
    service->setEndOfDayAnswer(EndOfDay(R"({"operationName":"İPTAL","transactionCount":"0","totalAmount":"0"})"));
    int id = 0;
    const FiscalResult result = PavoGunSonu(till, id);
    ASSERT_TRUE(result.Ok) << result.ErrorText.toStdString();
    ASSERT_GT(id, 0);
    // The time is stored without its seconds, 23:41:07 becoming 23:41:00.
    EXPECT_EQ(QueryRows(dmdPrj->connDB, "SELECT SERIALNO, BATCHNO, TARIHSAAT FROM TBL_GMU_POS_GUN_SONU_MAIN"),
              QStringList {"PAV0001|0042|03.03.2025 23:41:00"});
    EXPECT_EQ(QueryRows(dmdPrj->connDB, "SELECT BANKAADI, ISYERINO, TERMINALNO FROM TBL_GMU_POS_GUN_SONU_DETAY"),
              QStringList {"AKBANK|111|T1"});
    // "12.345,60 TL" is stored as 12345,6 and "+10,00 TL" as 10.
    EXPECT_EQ(QueryRows(dmdPrj->connDB,
                        "SELECT TITLE, OPERATIONNAME, TRANSACTIONCOUNT, TOTALAMOUNT FROM "
                        "TBL_GMU_POS_GUN_SONU_ODEME_DETAY ORDER BY ID"),
              (QStringList {"KREDİ|SATIŞ|4|12345,6", "KREDİ|İADE|1|10", "KREDİ|İPTAL|0|0"}));
}

TEST_F(PavoGunSonuTest, TheStoredEndOfDayPrintsWhenItsTemplateIsThere)
{
    service->setEndOfDayAnswer(EndOfDay(R"({"operationName":"İPTAL","transactionCount":"0","totalAmount":"0"})"));
    int id = 0;
    ASSERT_TRUE(PavoGunSonu(till, id).Ok);
    VirtualOutput output;
    TillPrinter printer {output};
    // With no template installed the print still succeeds but makes no job.
    ASSERT_TRUE(PrintPavoGunSonu(printer, id, 1).ok);
    EXPECT_TRUE(output.jobs.empty());

    ASSERT_TRUE(InstallDefaultTemplates(app->file("Print")).ok());
    // The virtual printer's folder must exist for the job to be written out as a text dump.
    ASSERT_TRUE(QDir().mkpath(app->file("VirtualPrinters/KASA")));
    const ReportStatus printed = PrintPavoGunSonu(printer, id, 1);
    ASSERT_TRUE(printed.ok) << printed.message.toStdString();
    ASSERT_EQ(output.jobs.size(), 1u);
    EXPECT_EQ(output.jobs[0].templateFile, "POSKREDIGUNSONU.FR3");
    EXPECT_EQ(output.jobs[0].printer, "KASA");
    const QString dump = QString::fromUtf8(app->readFile("VirtualPrinters/KASA/000001_POSKREDIGUNSONU.FR3.txt"));
    EXPECT_TRUE(dump.contains("AKBANK")) << dump.toStdString();
    EXPECT_TRUE(dump.contains("12.345,60")) << dump.toStdString();
}

TEST_F(PavoGunSonuTest, ABrokenSummaryStoresNothing)
{
    // A summary that is a string instead of an object has to fail as unreadable and leave no rows.
    service->setEndOfDayAnswer(EndOfDay("\"bozuk\""));
    int id = 0;
    const FiscalResult result = PavoGunSonu(till, id);
    EXPECT_FALSE(result.Ok);
    EXPECT_TRUE(result.ErrorText.startsWith("Hata : Json Parse Edilemedi. Hata : "));
    EXPECT_TRUE(QueryRows(dmdPrj->connDB, "SELECT ID FROM TBL_GMU_POS_GUN_SONU_MAIN").isEmpty());
}

// An answer past the terminal's bound is dropped as it comes: a clear refusal, nothing stored,
// and no copy of it in "PosResponse.Txt" (trailing blanks keep it valid JSON, so only its size
// refuses it).
TEST_F(PavoGunSonuTest, AnAnswerPastItsBoundIsRefusedAndNotKept)
{
    service->setEndOfDayAnswer(EndOfDay(R"({"operationName":"İPTAL","transactionCount":"0","totalAmount":"0"})"));
    // Blanks up to PostJsonMaxBytes push the still valid answer past the client's bound.
    service->padNext("/PerformEOD", PostJsonMaxBytes);
    int id = 0;
    const FiscalResult result = PavoGunSonu(till, id);
    EXPECT_FALSE(result.Ok);
    EXPECT_TRUE(result.ErrorText.contains("Cevap 4 MB sınırını aşıyor, okunmadı")) << result.ErrorText.toStdString();
    EXPECT_TRUE(QueryRows(dmdPrj->connDB, "SELECT ID FROM TBL_GMU_POS_GUN_SONU_MAIN").isEmpty());
    // No copy of the refused answer is written to "PosResponse.Txt".
    EXPECT_FALSE(QFile::exists(app->file("PosResponse.Txt")));
}
