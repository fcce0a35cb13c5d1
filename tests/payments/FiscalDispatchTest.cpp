/*
 * Tests SendToPOS over the KASATIP kinds. Each test starts from a receipt with one item sold for 4
 * and paid in full with payment kind 0. The dispatch is checked by what reaches the outside: files
 * in the exchange folder, the cashier's reprint question and records carried through the screen.
 * It also checks one datagram to a local responder, HTTP paths on a local terminal service, and
 * the receipt codes these answers leave behind.
 */
#include "FiscalTestSupport.h"
#include "HuginStandIn.h"
#include "InposResponder.h"
#include "PavoService.h"

#include "payments/model/FiscalDispatch.h"

#include <QDir>

namespace {

// The sales screen as the dispatch sees it: the cashier's answer to the question, and every
// Ingenico record it was asked to carry (answered "OK").
class AnsweringScreen : public IFiscalScreen {
public:
    bool TekrarYazdir() override
    {
        // Each question is counted and answered with the preset reply, false unless a test sets
        // it.
        ++questions;
        return tekrarYazdir;
    }
    QString SendMessageToIngenico(const QString& Record) override
    {
        // Every record is kept in order and answered "OK", so records are checked without a
        // device.
        records << Record;
        return QStringLiteral("OK");
    }

    bool tekrarYazdir = false;
    int questions = 0;
    QStringList records;
};

}  // namespace

class FiscalDispatchTest : public FiscalTest {
protected:
    void SetUp() override
    {
        FiscalTest::SetUp();
        // The exchange folder must stay empty whenever nothing should be handed to a device;
        // NothingWritten checks exactly that.
        folder = MakeExchangeFolder(app->path());
        ASSERT_FALSE(folder.isEmpty());
        Sell("Ayran", "1", "4", 1, "8691111");
        Pay(0, "4");
    }

    FiscalResult Dispatch(int kasaTip)
    {
        // KASATIP is written before each dispatch, so one fixture can try several kinds in turn,
        // and the KUVER settings are read anew on each call.
        WriteIniValue("SETTINGS", "KASATIP", QString::number(kasaTip));
        return SendToPOS(*fis, ReadFiscalSettings("KUVER"), screen);
    }
    bool NothingWritten() const { return QDir(folder).isEmpty(); }

    QString folder;
    AnsweringScreen screen;
};

TEST_F(FiscalDispatchTest, FinishingAfterAFailedAttemptRegistersWithoutSending)
{
    // After a failed attempt, dispatching on kind 2 asks the cashier once. With the answer false,
    // the receipt is registered as ok and no file is written.
    fis->SetIsPosError(true);
    const FiscalResult result = Dispatch(2);
    EXPECT_TRUE(result.Ok);
    EXPECT_EQ(screen.questions, 1);
    EXPECT_TRUE(NothingWritten());
}

struct NotSentDocument {
    const char* name;
    int kasaTip;
    int belgeTipi;
    bool eArsiv;
};

class FiscalDispatchNotSentTest : public FiscalDispatchTest, public ::testing::WithParamInterface<NotSentDocument> { };

TEST_P(FiscalDispatchNotSentTest, RegistersWithoutTouchingTheDevice)
{
    const NotSentDocument& c = GetParam();
    // A non-empty VKN turns e-archive on for the case; an empty one leaves it off.
    WriteIniValue("EARCHIVE", "VKN", c.eArsiv ? "1234567890" : "");
    fis->SetBelgeTipi(c.belgeTipi);
    EXPECT_TRUE(Dispatch(c.kasaTip).Ok);
    EXPECT_TRUE(NothingWritten());
    EXPECT_EQ(screen.questions, 0);
}

INSTANTIATE_TEST_SUITE_P(Hugin, FiscalDispatchNotSentTest,
                         ::testing::Values(NotSentDocument {"Fp300InvoiceWithEDocuments", 2, 1, true},
                                           NotSentDocument {"Fp300Return", 2, 2, false},
                                           NotSentDocument {"Vx675Return", 3, 2, false},
                                           NotSentDocument {"NoDevice", 0, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FiscalDispatchTest, TestBankIsRegisteredWithoutADatagram)
{
    // Payment kind 5 is set up as a bank named TEST with its code. On kinds 1, 2 and 4 such a
    // payment is registered without any request to the responder, any record through the screen or
    // any file.
    KrediTipi(5, "TEST", 9063);
    fis->ClearOdemeRows();
    Pay(5, "4");
    InposResponder device({"OK"});
    WriteIniValue("SETTINGS", "ARABIRIMPORTNO", QString::number(device.port()));
    // The time scale shortens the dispatch's waits so the tests run quickly.
    TimeService::SetTimeScale(0.01);
    for (const int kasaTip : {1, 2, 4}) {
        SCOPED_TRACE(kasaTip);
        EXPECT_TRUE(Dispatch(kasaTip).Ok);
    }
    EXPECT_TRUE(device.Requests().isEmpty());
    EXPECT_TRUE(screen.records.isEmpty());
    EXPECT_TRUE(NothingWritten());
}

TEST_F(FiscalDispatchTest, InposReceiptGoesAsOneDatagram)
{
    InposResponder device({"#12"});
    WriteIniValue("SETTINGS", "ARABIRIMPORTNO", QString::number(device.port()));
    TimeService::SetTimeScale(0.01);
    // The responder's answer "#12" becomes the receipt number, padded to six digits as "000012".
    EXPECT_TRUE(Dispatch(4).Ok);
    EXPECT_EQ(device.Requests().size(), 1);
    EXPECT_EQ(fis->BelgeKodu(), "000012");
}

TEST_F(FiscalDispatchTest, IngenicoRecordsGoThroughTheScreen)
{
    EXPECT_TRUE(Dispatch(1).Ok);
    // One record goes through the screen for each part, in order: header, sale with barcode and
    // upper-cased name, payment, then closing.
    EXPECT_EQ(screen.records, QStringList({"BLG~-1~~~~~", "SAT~8691111~AYRAN~1~4~1~0", "ODM~0~4~1~~~", "SON~~~~~~"}));
}

TEST_F(FiscalDispatchTest, PavoRegistersSalesAndReturnsOnTheTerminal)
{
    PavoService pavo;
    WriteIniValue("SETTINGS", "ARABIRIMIP", "http://127.0.0.1");
    WriteIniValue("SETTINGS", "ARABIRIMPORTNO", QString::number(pavo.port()));
    WriteIniValue("POS", "POSTIPI", "4");
    TimeService::SetTimeScale(0.01);
    // With POSTIPI 4, a sale goes to /CompleteSale and the code the service returns is stored on
    // the receipt. A return (BelgeTipi 2) carrying that earlier code goes to /CancelSale, and
    // BelgeTipi 3 is also accepted.
    ASSERT_TRUE(Dispatch(5).Ok);
    EXPECT_EQ(pavo.paths(), QStringList {"/CompleteSale"});
    EXPECT_EQ(fis->EFaturaKodu(), "GIB2025000000077");

    fis->SetBelgeTipi(2);
    fis->SetOncekiEFaturaKodu("GIB2025000000077");
    ASSERT_TRUE(Dispatch(5).Ok);
    EXPECT_EQ(pavo.paths(), (QStringList {"/CompleteSale", "/CancelSale"}));
    fis->SetBelgeTipi(3);
    EXPECT_TRUE(Dispatch(5).Ok);
}

// Without the Pavo terminal as its card-terminal kind a Pavo till has nothing that registers a
// sale: it is refused, naming the setting, and nothing goes to the terminal.
TEST_F(FiscalDispatchTest, PavoTillWithoutThePavoTerminalRefusesTheSale)
{
    PavoService pavo;
    WriteIniValue("SETTINGS", "ARABIRIMIP", "http://127.0.0.1");
    WriteIniValue("SETTINGS", "ARABIRIMPORTNO", QString::number(pavo.port()));
    TimeService::SetTimeScale(0.01);
    // An empty, "0" or "3" POSTIPI is refused for both sales and returns, and the error text names
    // the setting both ways.
    for (const char* posTipi : {"", "0", "3"}) {
        SCOPED_TRACE(posTipi);
        WriteIniValue("POS", "POSTIPI", posTipi);
        for (const int belgeTipi : {0, 2}) {
            fis->SetBelgeTipi(belgeTipi);
            const FiscalResult result = Dispatch(5);
            EXPECT_FALSE(result.Ok);
            EXPECT_TRUE(result.ErrorText.contains("[POS] POSTIPI")) << result.ErrorText.toStdString();
            EXPECT_TRUE(result.ErrorText.contains("Kart Pos Tipi")) << result.ErrorText.toStdString();
        }
    }
    EXPECT_TRUE(pavo.paths().isEmpty());
}
