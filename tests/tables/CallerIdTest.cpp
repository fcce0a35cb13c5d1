// Incoming calls without the screen: the number the look-up takes, the customer found by any
// number of its addresses, the waiting numbers the tills take one at a time (also two tills at
// once), the alert's text, and the caller-ID box on a pseudo terminal speaking its line protocol,
// a line past its bound dropped with its tail however the port hands it over.

#include "tables/TablePlanFixture.h"
#include "tables/TableTills.h"

#include "fixtures/CaseNames.h"
#include "fixtures/HandedPort.h"
#include "fixtures/PseudoTerminal.h"
#include "platform/ProgramsTogether.h"

#include "tables/model/ArayanNumara.h"
#include "tables/model/CallerIdData.h"

#include "platform/CallerIdDevice.h"
#include "platform/TimeService.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

struct NumaraCase {
    const char* name;
    const char* gelen;
    const char* aranan;  // nullptr: ignored
};
using CaseNames::PrintTo;

class ArananNumara : public ::testing::TestWithParam<NumaraCase> { };

TEST_P(ArananNumara, IsTheLastTenOrALocalSeven)
{
    const std::optional<QString> aranan = ArananTelefon(QString::fromLatin1(GetParam().gelen));
    if (GetParam().aranan)
        EXPECT_EQ(aranan, QString::fromLatin1(GetParam().aranan));
    else
        EXPECT_EQ(aranan, std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    CallerId, ArananNumara,
    ::testing::Values(NumaraCase {"CountryPrefixWithPlus", "+905551234567", "5551234567"},
                      NumaraCase {"LeadingZero", "05551234567", "5551234567"},
                      NumaraCase {"BareTenDigits", "5551234567", "5551234567"},
                      NumaraCase {"LocalSeven", "4441234", "4441234"}, NumaraCase {"Eight", "44412345", nullptr},
                      NumaraCase {"Nine", "444123456", nullptr}, NumaraCase {"Six", "123456", nullptr},
                      NumaraCase {"Empty", "", nullptr},
                      NumaraCase {"WrittenWithBlanksAndBrackets", "+90 (555) 123 45 67", "5551234567"},
                      NumaraCase {"WrittenWithDashes", "0555-123-45-67", "5551234567"},
                      NumaraCase {"LocalSevenWithBlanks", "444 12 34", "4441234"},
                      NumaraCase {"NoDigits", "PRIVATE", nullptr},
                      NumaraCase {"SixDigitsInALongLine", "tel: 12 34 56 ...", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

class CallerIdData : public TablePlanTest {
protected:
    void SetUp() override
    {
        TablePlanTest::SetUp();
        Exec("INSERT INTO TBL_CARI_MAIN (ID, CARIKODU, CARIADI, BAKIYE) VALUES (501, 'HE01', 'Hakan Er', 12.5)");
        Exec("INSERT INTO TBL_CARI_ADRES (CARIID, ADRES, TELEFON) VALUES (501, 'Moda', "
             "'555 123 45 67 - 0216 111 22 33')");
        Exec("INSERT INTO TBL_CARI_MAIN (ID, CARIKODU, CARIADI) VALUES (502, 'CC01', 'Çağrı Merkezi')");
        Exec("INSERT INTO TBL_CARI_ADRES (CARIID, ADRES, TELEFON) VALUES (502, 'Kozyatağı', '444 12 34')");
    }
    QString Bulunan(const char* Gelen)
    {
        const std::optional<QString> aranan = ArananTelefon(QString::fromLatin1(Gelen));
        if (!aranan)
            return "ignored";
        const std::optional<TArayanCari> cari = FindArayanCari(*aranan);
        return cari ? cari->CariKodu : "none";
    }
};

TEST_F(CallerIdData, ACustomerIsFoundByEveryNumberOfItsAddressesDigitsOnly)
{
    EXPECT_EQ(Bulunan("+905551234567"), "HE01");
    EXPECT_EQ(Bulunan("05551234567"), "HE01");
    EXPECT_EQ(Bulunan("02161112233"), "HE01") << "the second number of the field";
    EXPECT_EQ(Bulunan("4441234"), "CC01");
    EXPECT_EQ(Bulunan("2124441234"), "none") << "a local number matches only itself";
    EXPECT_EQ(Bulunan("5551234568"), "none");
    EXPECT_EQ(Bulunan("+90 (555) 123 45 67"), "HE01") << "as a caller-ID service writes it";
    const std::optional<TArayanCari> hakan = FindArayanCari("5551234567");
    ASSERT_TRUE(hakan);
    EXPECT_EQ(hakan->CariID, "501");
    EXPECT_EQ(hakan->CariAdi, "Hakan Er");
    EXPECT_EQ(hakan->Bakiye, Currency::fromString("12,5"));
}

TEST_F(CallerIdData, OnePollTakesOneNumberAndLeavesTheOthersWaiting)
{
    Exec("INSERT INTO TBL_CALLER_ID (ID, TELEFONNUMARASI, DURUM, TARIH) VALUES (7, '05442223344', 0, "
         "'2026-01-01 10:00:00.000'), (8, '02124445566', 0, '2026-01-01 10:00:01.000')");
    EXPECT_EQ(TakeBekleyenCagri(Db()), "05442223344");
    EXPECT_EQ(QueryRows(Db(), "SELECT ID, DURUM FROM TBL_CALLER_ID ORDER BY ID"), QStringList({"7|1", "8|0"}));
    EXPECT_EQ(TakeBekleyenCagri(Db()), "02124445566");
    EXPECT_EQ(TakeBekleyenCagri(Db()), std::nullopt);
    EXPECT_EQ(QueryRows(Db(), "SELECT ID, DURUM FROM TBL_CALLER_ID ORDER BY ID"), QStringList({"7|1", "8|1"}));
}

TEST_F(CallerIdData, TheAlertNamesTheNumberAndTheCaller)
{
    const QString alert = CagriUyariMetni("5551234567", "Hakan Er");
    for (const char* part : {"GELEN ÇAĞRI", "#408080", "#FF0000", "5551234567", "#0000FF", "Hakan Er    "})
        EXPECT_TRUE(alert.contains(QString::fromUtf8(part))) << part;
    EXPECT_TRUE(CagriUyariMetni("4441234", "<BİLİNMİYOR>").contains("&lt;BİLİNMİYOR&gt;"));
}

class IkiKasaCagri : public CallerIdData { };

// Each poll takes one number at the most. Which till takes row 8, and whether in the first round
// (the other till read the list after row 7 was claimed) or later, is the race's; that one till
// only handles each row is not.
TEST_F(IkiKasaCagri, TwoTillsPollingAtOnceHandleEachNumberOnce)
{
    Exec("INSERT INTO TBL_CALLER_ID (ID, TELEFONNUMARASI, DURUM, TARIH) VALUES (7, '05442223344', 0, "
         "'2026-01-01 10:00:00.000'), (8, '02124445566', 0, '2026-01-01 10:00:01.000')");
    ProgramsStartedTogether tills;
    QProcess& a = tills.start("table_till", TableTillArgs(*app, {"call"}));
    QProcess& b = tills.start("table_till", TableTillArgs(*app, {"call"}));
    QStringList taken;
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        if (round == 1) {
            tills.go();
        } else {
            ProgramsStartedTogether::tell(a, "go");
            ProgramsStartedTogether::tell(b, "go");
        }
        const QStringList answers {QString::fromLatin1(ReadTillLine(a)), QString::fromLatin1(ReadTillLine(b))};
        if (round == 1) {
            EXPECT_EQ(answers.count("05442223344"), 1) << "exactly one till takes the oldest number";
        }
        taken << answers;
    }
    EXPECT_EQ(taken.count("05442223344"), 1);
    EXPECT_EQ(taken.count("02124445566"), 1);
    EXPECT_EQ(taken.count("none"), 4);
    EXPECT_EQ(QueryRows(Db(), "SELECT ID, DURUM FROM TBL_CALLER_ID ORDER BY ID"), QStringList({"7|1", "8|1"}));
    a.closeWriteChannel();
    b.closeWriteChannel();
    EXPECT_TRUE(tills.waitForAll(10000));
}

class CallerIdBox : public TablePlanTest { };

TEST_F(CallerIdBox, AnswersTheModelQuestionAndAnnouncesCalls)
{
    PseudoTerminal box;
    ASSERT_TRUE(box.ok());
    ASSERT_TRUE(QFile::link(box.device(), app->file("COM5")));
    TCallerIdDevice device;
    QStringList calls;
    device.SetOnCall([&calls](const QString& Numara) { calls << Numara; });
    const TSerialResult opened = device.Open(5);
    ASSERT_TRUE(opened.ok) << opened.error.toStdString();

    device.AskModel();
    EXPECT_EQ(box.read(12), "devicemodel\n");
    EXPECT_EQ(device.Model(), "") << "no answer yet";
    ASSERT_TRUE(box.write("MODEL CID-602\r\n"));
    EXPECT_TRUE(TimeService::WaitFor([&] { return !device.Model().isEmpty(); }, 5000));
    EXPECT_EQ(device.Model(), "CID-602");

    ASSERT_TRUE(box.write("RING\nCALL 05551234567\nCALL "));
    ASSERT_TRUE(box.write("+902161112233\n"));
    EXPECT_TRUE(TimeService::WaitFor([&] { return calls.size() == 2; }, 5000));
    EXPECT_EQ(calls, QStringList({"05551234567", "+902161112233"})) << "other lines are ignored, a split line waits";
    device.AskModel();
    EXPECT_EQ(device.Model(), "") << "a new question forgets the old answer";
}

struct LongLineCase {
    const char* name;
    QList<QByteArray> pieces;
    QStringList calls;
};
void PrintTo(const LongLineCase& Case, std::ostream* Os) { *Os << Case.name; }

class CallerIdLongLine : public ::testing::TestWithParam<LongLineCase> { };

TEST_P(CallerIdLongLine, IsDroppedUpToItsLineFeed)
{
    auto port = std::make_unique<HandedPort>();
    const HandedPort& handed = *port;
    TCallerIdDevice device(std::move(port));
    QStringList calls;
    device.SetOnCall([&calls](const QString& Numara) { calls << Numara; });
    ASSERT_TRUE(device.Open(5).ok);
    for (const QByteArray& piece : GetParam().pieces)
        handed.hand(piece);
    handed.hand("CALL 02120000000\n");
    EXPECT_EQ(calls, GetParam().calls + QStringList {"02120000000"}) << "the line after the long one counts";
}

const QByteArray Digits251(251, '5');
INSTANTIATE_TEST_SUITE_P(
    CallerId, CallerIdLongLine,
    ::testing::Values(
        LongLineCase {"WholeInOnePiece", {"CALL " + QByteArray(410, '5') + "\n"}, {}},
        LongLineCase {"TailInTheNextPiece", {QByteArray(300, 'X'), "CALL 5551234567\n"}, {}},
        LongLineCase {"TailAfterManyPieces", {QByteArray(200, 'X'), QByteArray(200, 'X'), "CALL 5551234567\r\n"}, {}},
        LongLineCase {"OnePastTheBound", {"CALL 5" + Digits251 + "\r\n"}, {}},
        LongLineCase {"AtTheBoundWithItsCarriageReturn",
                      {"CALL " + Digits251.left(100), Digits251.mid(100) + "\r", "\n"},
                      {QString::fromLatin1(Digits251)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CallerIdBox, AMissingPortIsReportedNotRaised)
{
    TCallerIdDevice device;
    const TSerialResult opened = device.Open(0);
    EXPECT_FALSE(opened.ok);
    EXPECT_FALSE(device.IsOpen());
    device.AskModel();
    EXPECT_EQ(device.Model(), "");
}

}  // namespace
