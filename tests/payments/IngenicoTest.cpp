/*
 * Sends receipts to the Ingenico interface through TIngenicoRecords, whose sender passes each
 * record to SendMessageToIngenico with the TillAnswerWindow's handle and slot. A fake_ingenico
 * process, started under one of IngenicoCaptions, appends every record it gets to records.txt and
 * answers from answers.txt. The tests compare those records, the FiscalResult, the payment's type
 * and the document code. Waits run at a twentieth of their length.
 */
#include "FiscalTestSupport.h"
#include "TillAnswerWindow.h"
#include "fixtures/CaseNames.h"

#include "payments/model/IngenicoRecords.h"
#include "payments/model/IngenicoTransport.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

// The receipt's records go through the window-message layer to the Ingenico stand-in program,
// which records each one and answers from its script.
class IngenicoTest : public FiscalTest {
protected:
    // Card types 2 (BKM 46) and 4 (BKM 67): an acquirer answer can move a payment from one to the
    // other.
    void SetUp() override
    {
        FiscalTest::SetUp();
        window = std::make_unique<TillAnswerWindow>();
        KrediTipi(2, "BONUS", 46);
        KrediTipi(4, "WORLD", 67);
        TimeService::SetTimeScale(0.05);
    }
    void TearDown() override
    {
        // The process is stopped and reaped before the answer window is destroyed.
        if (device.state() != QProcess::NotRunning) {
            device.kill();
            device.waitForFinished();
        }
        window.reset();
        FiscalTest::TearDown();
    }

    // Starts the stand-in under one of the interface program's captions with these answers.
    void StartDevice(const QStringList& answers, bool inside = false)
    {
        app->writeFile("answers.txt", answers.join('\n').toUtf8());
        const QString caption = IngenicoCaptions().at(3);
        QStringList args {caption, app->file("records.txt"), app->file("answers.txt")};
        // "--inside" makes the program answer from inside its message handler rather than after
        // it.
        if (inside)
            args << "--inside";
        device.start(QCoreApplication::applicationDirPath() + "/fake_ingenico", args);
        ASSERT_TRUE(device.waitForStarted());
        // Send finds the program by its window caption, so the test waits up to 15 s for that
        // window to appear.
        ASSERT_TRUE(QTest::qWaitFor([&] { return FindWindow(QString(), caption) != 0; }, 15000));
    }

    QStringList Records() const
    {
        return QString::fromUtf8(app->readFile("records.txt")).split('\n', Qt::SkipEmptyParts);
    }

    FiscalResult Send()
    {
        // TIngenicoRecords hands over one record per call, and each call's return is the result of
        // that message.
        const TIngenicoRecords records("KUVER", [this](const QString& Record) {
            return SendMessageToIngenico(Record, window->handle(), window->slot());
        });
        return records.SendToIngenico(*fis);
    }

    // An invoice of three lines, one discounted, paid by a card of type 4.
    void RingUpInvoice()
    {
        // Totals: 3 × 4 = 12, 0,750 × 240 = 180, 2 × 85,5 = 171 less 11 = 160, together 352 paid
        // on card type 4.
        fis->SetBelgeTipi(1);
        fis->SetVKN("4830012345");
        fis->SetBelgeKodu("F000042");
        Sell("Ayran", "3", "4", 1, "8691111");
        Sell("Peynir", "0,750", "240", 2, "2850002", "KG");
        TSatisRow* pide = Sell("Pide", "2", "85,5", 1, "8693333");
        LineDiscount(pide, "11");
        odeme = Pay(4, "352");
    }

    std::unique_ptr<TillAnswerWindow> window;
    QProcess device;
    TOdemeRow* odeme = nullptr;
};

// The header carries type, tax number, code, date and total. Each sale carries barcode, upper-case
// ASCII name, department, price, quantity and a last field that is 1 only for the KG line, whose
// 0,750 goes as 750. The discount of 11 refers to line index 2, the card goes as BKM 67 with its
// name, and the closing record comes last.
const QStringList InvoiceRecords {"BLG~1~4830012345~F000042~03.03.2025~352~",
                                  "SAT~8691111~AYRAN~1~4~3~0",
                                  "SAT~2850002~PEYNIR~2~240~750~1",
                                  "SAT~8693333~PIDE~1~85,5~2~0",
                                  "IND~U~11~2~~~",
                                  "ODM~67~352~1~WORLD~~",
                                  "SON~~~~~~"};

class IngenicoAnswerPlaceTest : public IngenicoTest, public ::testing::WithParamInterface<bool> { };

TEST_P(IngenicoAnswerPlaceTest, InvoiceGoesRecordByRecord)
{
    RingUpInvoice();
    StartDevice({}, GetParam());
    const FiscalResult result = Send();
    EXPECT_TRUE(result.Ok) << result.ErrorText.toStdString();
    EXPECT_EQ(Records(), InvoiceRecords);
    EXPECT_EQ(odeme->KrediNo(), 4);
    EXPECT_EQ(fis->BelgeKodu(), "F000042");
}

INSTANTIATE_TEST_SUITE_P(Answers, IngenicoAnswerPlaceTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "FromInsideTheHandler" : "AfterTheHandler"; });

TEST_F(IngenicoTest, AcquirerAnswerMovesThePaymentAndClosingAnswerNumbersTheReceipt)
{
    RingUpInvoice();
    // The sixth answer, "OK 46", moves the payment to the type whose BKM is 46; "#87" to the
    // closing record numbers the receipt, padded to six digits.
    StartDevice({"OK", "OK", "OK", "OK", "OK", "OK 46", "#87"});
    ASSERT_TRUE(Send().Ok);
    EXPECT_EQ(odeme->KrediNo(), 2);
    EXPECT_EQ(fis->BelgeKodu(), "000087");
}

TEST_F(IngenicoTest, TildeInANameNeverShiftsTheFields)
{
    Sell("Ayran~XL", "3", "4", 1, "8691111");
    Pay(0, "12");
    StartDevice({});
    ASSERT_TRUE(Send().Ok);
    // "~" separates fields, so it is dropped from the name. A receipt's header has type -1 and
    // empty fields, and cash goes as BKM 0.
    EXPECT_EQ(Records(), QStringList({"BLG~-1~~~~~", "SAT~8691111~AYRANXL~1~4~3~0", "ODM~0~12~1~~~", "SON~~~~~~"}));
}

// A complimentary line costs the customer nothing: it goes to the device neither with its
// options nor with its discount, and the next line's index counts only the lines sent.
TEST_F(IngenicoTest, ComplimentaryLineIsNotSold)
{
    TSatisRow* cay = Sell("Çay", "2", "10", 1, "8694444");
    cay->AddOzellik(new TOzellikRow(cay, 1, "Limon", 1.5, 3.0, false));
    LineDiscount(cay, "2");
    cay->SetIsIkram(true);
    TSatisRow* ayran = Sell("Ayran", "3", "4", 1, "8691111");
    LineDiscount(ayran, "1");
    ASSERT_EQ(fis->ToplamTutar(), M("11"));
    Pay(0, "11");
    StartDevice({});
    ASSERT_TRUE(Send().Ok);
    // The tea, its option and its discount are all left out, so Ayran's discount refers to index
    // 0. The total is 12 − 1 = 11.
    EXPECT_EQ(Records(),
              QStringList({"BLG~-1~~~~~", "SAT~8691111~AYRAN~1~4~3~0", "IND~U~1~0~~~", "ODM~0~11~1~~~", "SON~~~~~~"}));
}

TEST_F(IngenicoTest, RefusedPaymentShowsTheAnswerWithoutItsFieldMarks)
{
    RingUpInvoice();
    // The "~0" marks are removed from the refusal text. No closing record follows, hence six
    // records.
    StartDevice({"OK", "OK", "OK", "OK", "OK", "KART~0RED~0DI"});
    const FiscalResult result = Send();
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.ErrorText, "KARTREDDI");
    EXPECT_TRUE(result.ClearEntry);
    EXPECT_EQ(Records().size(), 6);
}

TEST_F(IngenicoTest, SilentProgramEndsTheWaitWithItsText)
{
    TimeService::SetTimeScale(0.001);
    RingUpInvoice();
    // The program does not answer the header, so no further record goes.
    StartDevice({"<none>"});
    const FiscalResult result = Send();
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.ErrorText, "AraBirimden Bilgi Alınamadı.!");
    EXPECT_EQ(Records(), QStringList({InvoiceRecords.first()}));
}

TEST_F(IngenicoTest, NoProgramWindowIsShownAsClosed)
{
    RingUpInvoice();
    // Without StartDevice, no window has the caption.
    const FiscalResult result = Send();
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.ErrorText, "Ingenico AraBirimi Kapalı");
}

TEST_F(IngenicoTest, TestBankPaymentSendsNothing)
{
    KrediTipi(5, "TEST", 9063);
    Sell("Ayran", "1", "4", 1, "8691111");
    Pay(5, "4");
    EXPECT_TRUE(Send().Ok);
    // A BKM 9063 payment sends nothing, so records.txt is never created, yet the result is Ok.
    EXPECT_FALSE(app->exists("records.txt"));
}

struct IngenicoClosingCase {
    const char* name;
    QString answer;
    QString belgeKodu;
};
using CaseNames::PrintTo;

class IngenicoClosingTest : public IngenicoTest, public ::testing::WithParamInterface<IngenicoClosingCase> { };

// A closing answer registers the receipt; the number after its mark numbers the receipt only
// when the receipt's field can take it, as the other devices' numbers do.
TEST_P(IngenicoClosingTest, TheNumberTakenIsOneTheReceiptCanHold)
{
    fis->SetBelgeKodu("000100");
    Sell("Ayran", "1", "4", 1, "8691111");
    Pay(0, "4");
    StartDevice({"OK", "OK", "OK", GetParam().answer});
    const FiscalResult result = Send();
    EXPECT_TRUE(result.Ok) << result.ErrorText.toStdString();
    EXPECT_EQ(Records().size(), 4);
    EXPECT_EQ(fis->BelgeKodu(), GetParam().belgeKodu);
}

// "#87" gives 000087. A mark with nothing after it, 21 digits, or text with a blank and a path all
// keep 000100.
INSTANTIATE_TEST_SUITE_P(Ingenico, IngenicoClosingTest,
                         ::testing::Values(IngenicoClosingCase {"Number", "#87", "000087"},
                                           IngenicoClosingCase {"NothingAfterTheMark", "#", "000100"},
                                           IngenicoClosingCase {"PastItsField", "#" + QString(21, u'4'), "000100"},
                                           IngenicoClosingCase {"NotANumber", "#12 ../fis", "000100"}),
                         [](const auto& info) { return std::string(info.param.name); });
