/*
 * Drives THuginExchange against a HuginStandIn that watches the exchange folder, then checks the
 * files the till left there, the JSON sale document and the result the answer file produces. Each
 * test rings up a receipt on the fixture's TFis and creates the HuginStandIn before Send, so that
 * its zero-interval timer polls the folder while the exchange waits. The checks read what the
 * HuginStandIn captured at the moment "Mesaj.Txt" appeared. Parameterised suites cover the answer
 * files, busy device states and which document kinds go at all. The clock is fixed and waits run
 * at zero scale, so timings and log file names are exact.
 */
#include "FiscalTestSupport.h"
#include "HuginStandIn.h"

#include "fixtures/CaseNames.h"
#include "payments/model/HuginExchange.h"

#include "platform/TurkishLocale.h"
#include "platform/db/DbCall.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The HuginStandIn writes its answer under Onay for an acceptance and under Red for a refusal.
const QString Onay = QStringLiteral("VX675Onay.Txt");
const QString Red = QStringLiteral("VX675Red.Txt");

// Item names in the sale document are padded with blanks to 20 characters, e.g. "Ayran" plus 15.
QString Blanks(int n) { return QString(n, u' '); }

}  // namespace

// Every test works in a fresh "pos" folder inside the application folder, with [SETTINGS] KASATIP
// 2, LOG 1 and card type 2 (BKM 46) in Program.ini.
class HuginExchangeTest : public FiscalTest {
protected:
    void SetUp() override
    {
        FiscalTest::SetUp();
        folder = MakeExchangeFolder(app->path());
        // An empty path means the folder could not be made, and nothing after this could be
        // checked.
        ASSERT_FALSE(folder.isEmpty());
        // KASATIP 2 is the device type the NotSent cases name Fp300; 3 is the one they name Vx675.
        WriteIniValue("SETTINGS", "KASATIP", "2");
        WriteIniValue("SETTINGS", "LOG", "1");
        KrediTipi(2, "KART", 46);
    }

    // The sale of the checks below: three lines, one with a line discount, paid in cash and by card.
    void RingUpSale()
    {
        // Totals: Ayran 3 × 4 = 12, Kaşar 0,750 × 240 = 180, Lahmacun 3 × 35 = 105 less 5 = 100,
        // so 292 in all, paid as 100 cash (type 0) and 192 by card (type 2).
        Sell("Ayran", "3", "4", 1, "8691111");
        Sell("Kaşar", "0,750", "240", 2, "2850002", "KG");
        TSatisRow* lahmacun = Sell("Lahmacun", "3", "35", 1, "8693333");
        LineDiscount(lahmacun, "5");
        Pay(0, "100");
        Pay(2, "192");
    }

    // Each call builds a fresh THuginExchange from the settings read under "KUVER", the same
    // barcode the cover-charge lines below are sold with, and sends the fixture's receipt.
    FiscalResult Send() { return THuginExchange(ReadFiscalSettings("KUVER")).Send(*fis); }

    // The sale document the till handed the device.
    static QJsonObject SaleDoc(const HuginStandIn& Device)
    {
        // A missing file gives empty bytes, which parse to an empty object, so later lookups fail
        // as assertions instead of crashing.
        return QJsonDocument::fromJson(Device.Files().value("JSONSaleDoc.txt")).object();
    }

    // Puts the device status row with ID 1. "ERR" makes the exchange refuse the sale; "OK" with a
    // busy description makes it cancel a pending sale first.
    void SetStatus(const QString& Kodu, const QString& Aciklama)
    {
        db::TQuery q(dmdPrj->connDB);
        q.setSQL("INSERT INTO TBL_POS_STATUS (ID, DURUMKODU, DURUMACIKLAMA) VALUES (1, @KODU, @ACIKLAMA)");
        q.addParam("@KODU", Kodu);
        q.addParam("@ACIKLAMA", Aciklama);
        q.execSQL();
    }

    // Reads a file left in the folder after Send. It returns empty bytes when the file does not
    // exist, which the busy cases use to check that there is no Iptal.txt.
    QByteArray Read(const QString& name) const
    {
        QFile file(QDir(folder).filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString folder;
};

TEST_F(HuginExchangeTest, SaleDocumentCarriesEveryItemAndPaymentAndMesajComesLast)
{
    RingUpSale();
    // The acceptance carries a six-digit number. The device must exist before Send so that its
    // timer can poll during the exchange's wait.
    HuginStandIn device(folder, Onay, "000517\r\n");
    ASSERT_TRUE(Send().Ok);
    ASSERT_TRUE(device.SawMesaj());

    const QJsonObject doc = SaleDoc(device);
    // The four top-level keys are FiscalItems, Payments, FooterNotes and EndOfReceiptInfo, as the
    // raw text below shows.
    ASSERT_EQ(doc.keys().size(), 4);
    struct Item {
        const char* quantity;
        const char* price;
        const char* status;
        QString name;
    };
    // Quantities use a dot and drop trailing zeros, so 0,750 becomes 0.75. Lahmacun's discounted
    // 100 is spread over its quantity: 100 / 3 = 33.3333. Turkish letters become ASCII (Kaşar to
    // Kasar). Of the three lines, only the KG line Kaşar has status "1".
    const Item expected[] = {{"3", "4", "0", "Ayran" + Blanks(15)},
                             {"0.75", "240", "1", "Kasar" + Blanks(15)},
                             {"3", "33.3333", "0", "Lahmacun" + Blanks(12)}};
    const QJsonArray items = doc.value("FiscalItems").toArray();
    ASSERT_EQ(items.size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QJsonObject item = items.at(i).toObject();
        EXPECT_EQ(item.value("Quantity").toString(), expected[i].quantity);
        EXPECT_EQ(item.value("Price").toString(), expected[i].price);
        EXPECT_EQ(item.value("Status").toString(), expected[i].status);
        EXPECT_EQ(item.value("Name").toString(), expected[i].name);
        EXPECT_TRUE(item.value("Adj").isNull());
    }
    const QJsonArray payments = doc.value("Payments").toArray();
    // Only the cash share goes into the document's payments; the card's 192 goes to Odeme.Txt
    // instead.
    ASSERT_EQ(payments.size(), 1);
    EXPECT_EQ(payments.at(0).toObject().value("Type").toString(), "0");
    EXPECT_EQ(payments.at(0).toObject().value("PaidTotal").toString(), "100");
    EXPECT_EQ(doc.value("EndOfReceiptInfo").toObject().value("CloseReceiptFlag"), QJsonValue(false));

    const QByteArray text = device.Files().value("JSONSaleDoc.txt");
    // Key order and the trailing CR LF are checked on the raw bytes, which the parsed object
    // cannot show.
    EXPECT_TRUE(text.startsWith("{\"FiscalItems\":[{\"Id\":\"0\",\"Quantity\":\"3\",\"Price\":\"4\",\"Name\":"));
    EXPECT_TRUE(
        text.contains("],\"Payments\":[{\"Type\":\"0\",\"Index\":\"0\",\"PaidTotal\":\"100\",\"SequenceNo\":\"0\"}]"
                      ",\"FooterNotes\":[],\"EndOfReceiptInfo\":{\"CloseReceiptFlag\":false,"
                      "\"BarcodeFlag\":false,\"Barcode\":null}}\r\n"));
    // Odeme.Txt is type;amount;flag for the card. Info.Txt carries the empty document code and an
    // amount with a decimal comma. Kasiyer.Txt holds the cashier number and password joined by
    // "~".
    EXPECT_EQ(device.Files().value("Odeme.Txt"), "2;192;0\r\n");
    EXPECT_EQ(device.Files().value("Info.Txt"), ";100,00\r\n");
    EXPECT_EQ(device.Files().value("Kasiyer.Txt"), "12~9731\r\n");
    EXPECT_EQ(device.Files().value("CekmeceAc.Txt"), "1\r\n");
    EXPECT_EQ(device.Files().value("Mesaj.Txt"), "1\r\n");

    // Mesaj.Txt is the go signal. Every other file must have been seen in an earlier polling
    // round, so the device never starts on a half-written sale.
    const int mesaj = device.FirstSeen("Mesaj.Txt");
    for (const QString& name : device.Files().keys()) {
        if (name != "Mesaj.Txt") {
            SCOPED_TRACE(name.toStdString());
            EXPECT_LT(device.FirstSeen(name), mesaj);
        }
    }
}

TEST_F(HuginExchangeTest, LogCopiesCarryTheDocumentAndThePasswordOnlyKasiyerTxt)
{
    RingUpSale();
    HuginStandIn device(folder, Onay, "000517\r\n");
    ASSERT_TRUE(Send().Ok);

    QStringList logCopies;
    // The password may appear in Kasiyer.Txt only, never in a log copy or any other file of the
    // folder.
    for (const QString& name : device.Files().keys()) {
        if (name.startsWith("JSonLog/"))
            logCopies << name;
        if (name != "Kasiyer.Txt") {
            SCOPED_TRACE(name.toStdString());
            EXPECT_FALSE(device.Files().value(name).contains("9731"));
        }
    }
    // Exactly two copies are made, each named after its file plus the fixed clock as day, month
    // and year, then hour, minute and second. Kasiyer.Txt, Info.Txt and the other files get none.
    ASSERT_EQ(logCopies.size(), 2);
    EXPECT_EQ(logCopies,
              QStringList({"JSonLog/JSONSaleDoc__03032025_143000.txt", "JSonLog/Odeme__03032025_143000.txt"}));
    EXPECT_EQ(device.Files().value(logCopies.at(0)), device.Files().value("JSONSaleDoc.txt"));
    EXPECT_EQ(device.Files().value(logCopies.at(1)), "2;192;0\r\n");
    // The program log in the application folder must not carry the password either.
    EXPECT_FALSE(app->readFile("Log.Txt").contains("9731"));
}

// One answer case holds the file the device writes (empty for none), its bytes, whether an empty
// file comes first, and the expected Ok, document code and error text.
struct HuginAnswerCase {
    const char* name;
    QString file;
    QByteArray answer;
    bool emptyFirst;
    bool ok;
    QString belgeKodu;
    QString error;
};
using CaseNames::PrintTo;

class HuginAnswerTest : public HuginExchangeTest, public ::testing::WithParamInterface<HuginAnswerCase> { };

TEST_P(HuginAnswerTest, AnswerFileDecidesTheResult)
{
    const HuginAnswerCase& c = GetParam();
    RingUpSale();
    // A preset code shows whether the answer replaced it; only a usable number does.
    fis->SetBelgeKodu("000100");
    HuginStandIn device(folder, c.file, c.answer);
    // With emptyFirst the device first leaves an empty answer file and writes the real answer
    // three polling rounds later. By then the exchange has already taken the empty file as its
    // answer.
    if (c.emptyFirst)
        device.AnswerEmptyFirst();
    const FiscalResult result = Send();
    EXPECT_EQ(result.Ok, c.ok);
    EXPECT_EQ(fis->BelgeKodu(), c.belgeKodu);
    EXPECT_EQ(result.ErrorText, c.error);
}

// A plain number replaces the code. "OK", a 21-character number, a number with control bytes and a
// 64 KB one all keep the code, while a code of letters, digits and a dash is trimmed of blanks and
// taken. A refusal gives a fixed text unless its answer carries a reason; a blank or "OK" answer
// is no reason, and a refusal over 4096 bytes is named, not shown.
INSTANTIATE_TEST_SUITE_P(
    Answers, HuginAnswerTest,
    ::testing::Values(
        HuginAnswerCase {"Number", Onay, "000517\r\n", false, true, "000517", ""},
        HuginAnswerCase {"OkKeepsNumber", Onay, "OK\r\n", false, true, "000100", ""},
        HuginAnswerCase {"EmptyFileIsAnAcceptanceWithoutNumber", Onay, "000518", true, true, "000100", ""},
        HuginAnswerCase {"NumberPastItsFieldIsNotTaken", Onay, "123456789012345678901\r\n", false, true, "000100", ""},
        HuginAnswerCase {"NumberWithControlCharactersIsNotTaken", Onay,
                         QByteArray("00\x00"
                                    "5\x1b"
                                    "17",
                                    6),
                         false, true, "000100", ""},
        HuginAnswerCase {"NumberOfLettersAndDigitsIsTaken", Onay, " Z12-0517 \r\n", false, true, "Z12-0517", ""},
        HuginAnswerCase {"HugeAcceptanceIsAnAcceptanceWithoutNumber", Onay, QByteArray(64 * 1024, '7'), false, true,
                         "000100", ""},
        HuginAnswerCase {"RefusedOk", Red, "OK", false, false, "000100", "Belge Yazdırılamadı.!"},
        HuginAnswerCase {"RefusedBlank", Red, "\r\n", false, false, "000100", "Belge Yazdırılamadı.!"},
        HuginAnswerCase {"RefusedWithReason", Red, "KAGIT BITTI", false, false, "000100", "KAGIT BITTI"},
        HuginAnswerCase {"HugeRefusalIsReportedNotShown", Red, QByteArray(64 * 1024, 'x'), false, false, "000100",
                         "Belge Yazdırılamadı.! Yazarkasa arabiriminin ret cevabı 4096 baytı aşıyor."},
        HuginAnswerCase {"NoAnswer", "", "", false, false, "000100",
                         "Hata : Yazarkasa Arabiriminden Cevap Alınamadı.!"}),
    [](const auto& info) { return std::string(info.param.name); });

// A sale the interface program never took up is withdrawn when the wait ends: the cashier is told
// it failed, and a program started afterwards must not print it from the go signal left behind.
TEST_F(HuginExchangeTest, AnUnansweredSaleIsWithdrawn)
{
    RingUpSale();
    HuginStandIn device(folder, "", "");
    const FiscalResult result = Send();
    EXPECT_FALSE(result.Ok);
    EXPECT_TRUE(device.SawMesaj());
    // The exchange removes Mesaj.Txt after the wait, so the signal is gone even though the device
    // saw it.
    EXPECT_FALSE(QFile::exists(QDir(folder).filePath("Mesaj.Txt")));
}

// The device has printed the document once it accepts it: a log that cannot be written must not
// turn that into a failure, or the sale would stay open and be printed a second time.
TEST_F(HuginExchangeTest, AnAcceptanceStandsWhenTheProgramLogCannotBeWritten)
{
    RingUpSale();
    fis->SetBelgeKodu("000100");
    // A directory made at the program log's path makes that file impossible to open for writing.
    ASSERT_TRUE(QDir().mkpath(app->file("Zentoria_log.txt")));
    HuginStandIn device(folder, Onay, "BELGE KABUL\r\n");
    FiscalResult result;
    // "BELGE KABUL" is an acceptance with no number the code takes, and the failed log must
    // neither throw nor turn it into a failure.
    ASSERT_NO_THROW(result = Send());
    EXPECT_TRUE(result.Ok);
    EXPECT_EQ(fis->BelgeKodu(), "000100");
}

TEST_F(HuginExchangeTest, DeviceInErrorRefusesAndWritesNothing)
{
    RingUpSale();
    SetStatus("ERR", "Z RAPORU GEREKLI");
    HuginStandIn device(folder, Onay, "000517\r\n");
    const FiscalResult result = Send();
    EXPECT_FALSE(result.Ok);
    // Line2 is the status description padded to 20 characters: 16 letters plus 4 blanks.
    EXPECT_EQ(result.Line1, "!CİHAZ MÜSAİT DEĞİL!");
    EXPECT_EQ(result.Line2, "Z RAPORU GEREKLI    ");
    // When the device reports an error, nothing at all is written to the exchange folder, not even
    // a subfolder.
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

// One busy state holds the status description and whether a pending sale on the device is
// cancelled first.
struct BusyCase {
    const char* name;
    const char* aciklama;
    bool cancels;
};

class HuginBusyTest : public HuginExchangeTest, public ::testing::WithParamInterface<BusyCase> { };

TEST_P(HuginBusyTest, UnfinishedSaleIsCancelledAndWaitedForOnce)
{
    const BusyCase& c = GetParam();
    RingUpSale();
    SetStatus("OK", QString::fromUtf8(c.aciklama));
    // The clock is fixed and waits run at zero scale, so any time between this and the document is
    // a wait the exchange made on the clock.
    const QDateTime start = Now();
    HuginStandIn device(folder, Onay, "000517\r\n");
    ASSERT_TRUE(Send().Ok);
    EXPECT_EQ(QFile::exists(QDir(folder).filePath("Iptal.txt")), c.cancels);
    EXPECT_EQ(Read("Iptal.txt"), c.cancels ? QByteArray("\r\n") : QByteArray());
    // One cancellation wait moves the clock 3000 ms before the sale document appears; a free
    // device gives 0.
    EXPECT_EQ(start.msecsTo(device.DocumentTime()), c.cancels ? 3000 : 0);
}

// Only the two busy descriptions cancel; "HAZIR" goes straight on.
INSTANTIATE_TEST_SUITE_P(Status, HuginBusyTest,
                         ::testing::Values(BusyCase {"SatisIcinde", "SATIŞ İÇİNDE", true},
                                           BusyCase {"OdemeBasladi", "ÖDEME BAŞLADI", true},
                                           BusyCase {"Free", "HAZIR", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HuginExchangeTest, InvoiceHandsItsPartyOverInBelgeTxtWithoutBreakingTheLine)
{
    // This invoice goes on device type 3.
    WriteIniValue("SETTINGS", "KASATIP", "3");
    Sell("Ayran", "1", "4", 1, "8691111");
    Pay(2, "4");
    fis->SetBelgeTipi(1);
    fis->SetBelgeKodu("F000042");
    fis->SetVKN("4830012345");
    // The customer name carries a ";" and a line break, and both must be removed, since ";"
    // separates the fields of Belge.txt and the file is a single line.
    fis->SetMusteriAdi("Kara;ca Gıda\r\nLtd");
    HuginStandIn device(folder, Onay, "OK");
    ASSERT_TRUE(Send().Ok);
    // Belge.txt is type;code;tax number;name, kept in UTF-8 with its Turkish letters, unlike item
    // names.
    EXPECT_EQ(device.Files().value("Belge.txt"), QString("1;F000042;4830012345;Karaca GıdaLtd\r\n").toUtf8());
    // Info.Txt now starts with the invoice code, followed by 4 with a decimal comma.
    EXPECT_EQ(device.Files().value("Info.Txt"), "F000042;4,00\r\n");
    EXPECT_EQ(device.Files().value("Odeme.Txt"), "2;4;0\r\n");
}

TEST_F(HuginExchangeTest, CoverChargeGoesAsOneAndPricesFollowTheirLines)
{
    // Four cover charges at 25 are sold under the "KUVER" barcode.
    Sell("Kuver", "4", "25", 1, "KUVER");
    TSatisRow* ikram = Sell("Çay", "2", "0", 1, "8694444");
    // The free tea takes its price from its option: 1.5 per unit.
    ikram->AddOzellik(new TOzellikRow(ikram, 1, "Limon", 1.5, 3.0, false));
    // A sale by amount with quantity 1, a zero price and an amount of 5.
    auto* tutarSatisi = new TSatisRow("8695555", "Simit", "Adet", Currency(1), Currency(), Currency(5), Currency(10), 1,
                                      1, QString(), QString(), TBarkodType::btTutar);
    ASSERT_TRUE(fis->AddRow(tutarSatisi));
    Pay(0, "108");
    HuginStandIn device(folder, Onay, "OK");
    ASSERT_TRUE(Send().Ok);
    const QJsonArray items = SaleDoc(device).value("FiscalItems").toArray();
    ASSERT_EQ(items.size(), 3);
    // Cover charges go as one item of quantity 1 at their total: 4 × 25 = 100.
    EXPECT_EQ(items.at(0).toObject().value("Quantity").toString(), "1");
    EXPECT_EQ(items.at(0).toObject().value("Price").toString(), "100");
    EXPECT_EQ(items.at(1).toObject().value("Quantity").toString(), "2");
    EXPECT_EQ(items.at(1).toObject().value("Price").toString(), "1.5");
    EXPECT_EQ(items.at(1).toObject().value("Name").toString(), "Cay" + Blanks(17));
    // The amount sale with a zero price goes at 0.01.
    EXPECT_EQ(items.at(2).toObject().value("Price").toString(), "0.01");
}

// A receipt discount comes off the cover charge as off every line: the device's total is the
// receipt's, and no cash the customer never gave is made up for the difference.
TEST_F(HuginExchangeTest, CoverChargeTakesItsShareOfTheReceiptDiscount)
{
    Sell("Kuver", "4", "25", 1, "KUVER");
    Sell("Ayran", "5", "20", 1, "8691111");
    // A receipt discount of 20 on 200, that is 100 of cover charge plus 5 × 20.
    ASSERT_TRUE(fis->AddRow(new TIndirimRow(nullptr, "", true, 0, M("-20"))));
    ASSERT_EQ(fis->ToplamTutar(), M("180"));
    Pay(0, "180");
    HuginStandIn device(folder, Onay, "OK");
    ASSERT_TRUE(Send().Ok);
    const QJsonObject doc = SaleDoc(device);
    const QJsonArray items = doc.value("FiscalItems").toArray();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items.at(0).toObject().value("Quantity").toString(), "1");
    // 20 of 200 is a tenth, so the cover charge 100 becomes 90 and Ayran's 20 becomes 18, and 90 +
    // 5 × 18 = 180 matches the payment.
    EXPECT_EQ(items.at(0).toObject().value("Price").toString(), "90");
    EXPECT_EQ(items.at(1).toObject().value("Price").toString(), "18");
    const QJsonArray payments = doc.value("Payments").toArray();
    ASSERT_EQ(payments.size(), 1);
    EXPECT_EQ(payments.at(0).toObject().value("PaidTotal").toString(), "180");
}

TEST_F(HuginExchangeTest, MealTicketReceiptDoesNotWaitForAnAnswer)
{
    // Type 3 is a meal ticket (ISTICKET 1) with BKM 0.
    KrediTipi(3, "TICKET", 0, true);
    Sell("Ayran", "1", "4", 1, "8691111");
    Pay(3, "4");
    // This device never answers, yet a ticket receipt must still succeed.
    HuginStandIn device(folder, "", "");
    EXPECT_TRUE(Send().Ok);
    // The last field of Odeme.Txt is 1 for a ticket, where the card cases show 0.
    EXPECT_EQ(Read("Odeme.Txt"), "3;4;1\r\n");
}

// One rule case holds the device type, the document type (0 receipt, 1 invoice, 2 return, 3
// cancellation by the case names), whether an e-archive tax number is set, and whether the
// document goes.
struct NotSentCase {
    const char* name;
    int kasaTip;
    int belgeTipi;
    bool eArsiv;
    bool gonderilir;
};

class HuginNotSentTest : public HuginExchangeTest, public ::testing::WithParamInterface<NotSentCase> { };

TEST_P(HuginNotSentTest, DocumentKindDecidesWhetherItGoes)
{
    const NotSentCase& c = GetParam();
    WriteIniValue("SETTINGS", "KASATIP", QString::number(c.kasaTip));
    WriteIniValue("EARCHIVE", "VKN", c.eArsiv ? "1234567890" : "");
    Sell("Ayran", "1", "4", 1, "8691111");
    fis->SetBelgeTipi(c.belgeTipi);
    EXPECT_EQ(THuginExchange(ReadFiscalSettings("")).Gonderilir(*fis), c.gonderilir);
}

// Among these cases, the Fp300 invoice with e-documents, both returns and the cancellation stay
// back, while a Vx675 invoice goes even with e-documents.
INSTANTIATE_TEST_SUITE_P(Rules, HuginNotSentTest,
                         ::testing::Values(NotSentCase {"Fp300Receipt", 2, 0, true, true},
                                           NotSentCase {"Fp300InvoiceWithEDocuments", 2, 1, true, false},
                                           NotSentCase {"Fp300InvoiceWithoutEDocuments", 2, 1, false, true},
                                           NotSentCase {"Vx675InvoiceWithEDocuments", 3, 1, true, true},
                                           NotSentCase {"Fp300Return", 2, 2, false, false},
                                           NotSentCase {"Vx675Return", 3, 2, false, false},
                                           NotSentCase {"Vx675Cancellation", 3, 3, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HuginExchangeTest, Fp300ReceiptWithNothingToPayDoesNotGo)
{
    // On device type 2, a receipt whose total is zero does not go.
    Sell("Ayran", "1", "0", 1, "8691111");
    EXPECT_FALSE(THuginExchange(ReadFiscalSettings("")).Gonderilir(*fis));
}

TEST_F(HuginExchangeTest, ReceiptSurchargeSpreadsOverThePricesAndGoesAsAnItemOfItsOwn)
{
    Sell("Ayran", "2", "5", 1, "8691111");
    Sell("Kaşar", "0,5", "20", 2, "2850002", "KG");
    // A surcharge of 2 on a total of 20 (Ayran 2 × 5 plus Kaşar 0,5 × 20), which is a tenth.
    ASSERT_TRUE(fis->AddRow(new TArttirimRow(1, true, 10, M("2"))));
    Pay(0, "22");
    HuginStandIn device(folder, Onay, "OK");
    ASSERT_TRUE(Send().Ok);
    const QJsonObject doc = SaleDoc(device);
    const QJsonArray items = doc.value("FiscalItems").toArray();
    ASSERT_EQ(items.size(), 3);
    // Each price rises by a tenth: 5 becomes 5.5 and 20 becomes 22.
    EXPECT_EQ(items.at(0).toObject().value("Price").toString(), "5.5");
    EXPECT_EQ(items.at(1).toObject().value("Price").toString(), "22");
    // The surcharge also goes as an item of its own: price 2, department 0, status "1", with a
    // note line.
    const QJsonObject arttirim = items.at(2).toObject();
    EXPECT_EQ(arttirim.value("Quantity").toString(), "1");
    EXPECT_EQ(arttirim.value("Price").toString(), "2");
    EXPECT_EQ(arttirim.value("Name").toString(), "ARTTIRIM TUTARI" + Blanks(5));
    EXPECT_EQ(arttirim.value("DeptId").toString(), "0");
    EXPECT_EQ(arttirim.value("Status").toString(), "1");
    EXPECT_EQ(arttirim.value("NoteLine1").toString(), "## ARTTIRIM");
    const QJsonArray payments = doc.value("Payments").toArray();
    ASSERT_EQ(payments.size(), 1) << "the surcharge item is not counted again in the remainder";
    EXPECT_EQ(payments.at(0).toObject().value("PaidTotal").toString(), "22");
}

TEST_F(HuginExchangeTest, LineSurchargeGoesIntoItsLinePrice)
{
    Sell("Ayran", "2", "4", 1, "8691111");
    TSatisRow* lahmacun = Sell("Lahmacun", "3", "35", 1, "8693333");
    // A line surcharge of 6 on Lahmacun's 105 makes 111.
    ASSERT_TRUE(fis->addLineSurcharge(lahmacun, new TArttirimRow(1, false, 0, M("6"))));
    ASSERT_EQ(fis->ToplamTutar(), M("119"));
    Pay(0, "119");
    HuginStandIn device(folder, Onay, "OK");
    ASSERT_TRUE(Send().Ok);
    const QJsonObject doc = SaleDoc(device);
    const QJsonArray items = doc.value("FiscalItems").toArray();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items.at(0).toObject().value("Price").toString(), "4");
    EXPECT_EQ(items.at(1).toObject().value("Quantity").toString(), "3");
    // 111 / 3 = 37 per unit, so 2 × 4 + 3 × 37 = 119.
    EXPECT_EQ(items.at(1).toObject().value("Price").toString(), "37") << "the device's total must be the receipt's";
    const QJsonArray payments = doc.value("Payments").toArray();
    ASSERT_EQ(payments.size(), 1);
    EXPECT_EQ(payments.at(0).toObject().value("PaidTotal").toString(), "119");
}

TEST_F(HuginExchangeTest, UnpaidRemainderOfAReceiptGoesAsCash)
{
    Sell("Ayran", "3", "4", 1, "8691111");
    // A card payment of 5 on a total of 12 leaves 7, which the document pays as cash of type 0.
    Pay(2, "5");
    HuginStandIn device(folder, Onay, "OK");
    ASSERT_TRUE(Send().Ok);
    EXPECT_EQ(device.Files().value("Odeme.Txt"), "2;5;0\r\n");
    const QJsonArray payments = SaleDoc(device).value("Payments").toArray();
    ASSERT_EQ(payments.size(), 1);
    EXPECT_EQ(payments.at(0).toObject().value("Type").toString(), "0");
    EXPECT_EQ(payments.at(0).toObject().value("PaidTotal").toString(), "7");
}
