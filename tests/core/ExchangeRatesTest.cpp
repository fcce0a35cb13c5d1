/*
 * Tests UpdateExchangeRates against a local HTTP server that serves XML rate bulletins assembled
 * by the helpers below. Each test sets the server's answer, runs the update, then reads back what
 * landed in TBL_DOVIZ_KUR, joined to the currency table. The fixture registers USD and EUR as
 * known currencies and points the DOVIZKURADRESI setting at the local server, so every run fetches
 * from it. Two parameterized tables cover feeds that must fail with nothing stored, and bulletins
 * whose element and attribute names decide what is stored. Further tests cover a closed port, a
 * server that stays silent under scaled time, and a database trigger that refuses a row.
 */
#include "core/net/untExchangeRates.h"

#include "core/data/untDataModule.h"
#include "core/data/untDbHelpers.h"
#include "fixtures/AppFolderFixture.h"
#include "fixtures/LocalHttpServer.h"
#include "platform/IniFile.h"
#include "platform/TimeService.h"
#include "platform/db/DbCall.h"

#include <QTcpServer>

#include <gtest/gtest.h>

namespace {

// Wraps the given currency elements in a Tarih_Date root that carries the caller's date attributes
// plus a fixed bulletin number. Callers pass empty, invalid or reordered attributes as each case
// needs.
QByteArray bulletin(const QByteArray& dateAttributes, const QByteArray& currencies)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<?xml-stylesheet type=\"text/xsl\" href=\"isokur.xsl\"?>\n"
           "<Tarih_Date "
        + dateAttributes + " Bulten_No=\"2025/52\">\n" + currencies + "</Tarih_Date>\n";
}

// Builds one Currency element whose four rate texts go in verbatim, in the order forex buying,
// forex selling, banknote buying, banknote selling. Nothing is checked here, so cases can pass
// commas, negatives, CDATA or character references.
QByteArray currency(const QByteArray& attributes, const QByteArray& fb, const QByteArray& fs, const QByteArray& bb,
                    const QByteArray& bs)
{
    return "<Currency " + attributes
        + "><Unit>1</Unit><Isim>X</Isim><CurrencyName>X</CurrencyName>"
          "<ForexBuying>"
        + fb + "</ForexBuying><ForexSelling>" + fs
        + "</ForexSelling>"
          "<BanknoteBuying>"
        + bb + "</BanknoteBuying><BanknoteSelling>" + bs
        + "</BanknoteSelling>"
          "<CrossRateUSD/><CrossRateOther/></Currency>\n";
}

// Elements nested Depth levels deep, each the only child of the one around it.
QByteArray nestedElements(int depth)
{
    // For example, a depth of 2 gives "<Unit><Unit></Unit></Unit>". The bad-feed table uses a
    // million levels.
    return QByteArray("<Unit>").repeated(depth) + QByteArray("</Unit>").repeated(depth);
}

const QByteArray Usd
    = currency("CrossOrder=\"0\" Kod=\"USD\" CurrencyCode=\"USD\"", "36.7512", "36.8174", "36.7255", "36.8726");
const QByteArray Eur
    = currency("CrossOrder=\"9\" Kod=\"EUR\" CurrencyCode=\"EUR\"", "39.9012", "39.9731", "39.8733", "40.0331");
// XYZ is not in TBL_DOVIZ_MAIN, so a bulletin carrying it should store no row for it.
const QByteArray Unknown = currency("CrossOrder=\"3\" Kod=\"XYZ\" CurrencyCode=\"XYZ\"", "1.5", "1.6", "1.4", "1.7");

// One row of stored(). tarih is the date part as ISO text, and the four amounts come from
// DOVIZALIS, DOVIZSATIS, EFEKTIFALIS and EFEKTIFSATIS in that order.
struct StoredRate {
    QString code;
    QString tarih;
    Currency alis, satis, efektifAlis, efektifSatis;
};

class ExchangeRates : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The schema brings TL as currency 1.
        dmdPrj->connDB.execute("INSERT INTO TBL_DOVIZ_MAIN (ID, DOVIZKODU, DOVIZADI) VALUES "
                               "(2, 'USD', 'ABD DOLARI'), (3, 'EUR', 'EURO')");
        // Every update reads the bank address from this setting. UnreachableBankWritesNothing
        // overwrites it with a dead port.
        IniWrite(app->file("Zentoria.ini"), "SETTINGS", "DOVIZKURADRESI", server.url("/kurlar/today.xml"));
    }

    std::vector<StoredRate> stored() const
    {
        db::TQuery q(dmdPrj->connDB);
        // Ordering by code puts EUR before USD, which is why the tests index rows[0] as EUR and
        // rows[1] as USD.
        q.setSQL("SELECT M.DOVIZKODU, K.TARIH, K.DOVIZALIS, K.DOVIZSATIS, K.EFEKTIFALIS, K.EFEKTIFSATIS "
                 "FROM TBL_DOVIZ_KUR K JOIN TBL_DOVIZ_MAIN M ON M.ID = K.DOVIZID ORDER BY M.DOVIZKODU");
        q.open();
        std::vector<StoredRate> rows;
        for (; !q.eof(); q.next()) {
            rows.push_back({q.fieldByName("DOVIZKODU").asString(),
                            q.fieldByName("TARIH").asDateTime().date().toString(Qt::ISODate),
                            q.fieldByName("DOVIZALIS").asCurrency(), q.fieldByName("DOVIZSATIS").asCurrency(),
                            q.fieldByName("EFEKTIFALIS").asCurrency(), q.fieldByName("EFEKTIFSATIS").asCurrency()});
        }
        return rows;
    }

    LocalHttpServer server;
};

TEST_F(ExchangeRates, StoresKnownCurrenciesWithDotDecimalsExactly)
{
    server.setAnswer(200, bulletin("Tarih=\"14.03.2025\" Date=\"03/14/2025\"", Usd + Unknown + Eur), "text/xml");
    ASSERT_TRUE(UpdateExchangeRates());

    const auto rows = stored();
    // The feed has three currencies, but only the two registered ones may be stored.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].code, "EUR");
    EXPECT_EQ(rows[1].code, "USD");
    EXPECT_EQ(rows[1].tarih, "2025-03-14");
    // The feed writes "36.7512" with a dot, while the expectation is built from the comma form of
    // the same digits, so equality shows all four decimals were kept.
    EXPECT_EQ(rows[1].alis, Currency::fromString("36,7512"));
    EXPECT_EQ(rows[1].satis, Currency::fromString("36,8174"));
    EXPECT_EQ(rows[1].efektifAlis, Currency::fromString("36,7255"));
    EXPECT_EQ(rows[1].efektifSatis, Currency::fromString("36,8726"));
    EXPECT_EQ(rows[0].efektifSatis, Currency::fromString("40,0331"));
    // Even a successful update must not leave a transaction open on the shared connection.
    EXPECT_FALSE(dmdPrj->connDB.inTransaction());
}

// The procedure receives the bulletin day as a date-time value, not as text that a server login
// with a day-month date order would read the other way round (the 14th has no such month).
TEST_F(ExchangeRates, SendsTheBulletinDayAsATypedDate)
{
    std::vector<QVariant> tarihler;
    // Records the @TARIH parameter of every call to a procedure whose name starts with
    // SP_DOVIZ_KUR_INSERT, so there is one entry per stored currency.
    db::SetCallListener([&](const QString& procedure, const db::TParameters& parameters) {
        if (procedure.startsWith("SP_DOVIZ_KUR_INSERT"))
            tarihler.push_back(parameters.findParam("@TARIH")->value());
    });
    server.setAnswer(200, bulletin("Tarih=\"14.03.2025\" Date=\"03/14/2025\"", Usd + Eur), "text/xml");
    const bool updated = UpdateExchangeRates();
    // Cleared before any ASSERT can return early, so the listener never outlives the local vector
    // it writes into.
    db::SetCallListener({});

    ASSERT_TRUE(updated);
    ASSERT_EQ(tarihler.size(), 2u);
    for (const QVariant& tarih : tarihler) {
        EXPECT_STREQ(tarih.typeName(), "QDateTime");
        EXPECT_EQ(tarih.toDateTime(), QDateTime(QDate(2025, 3, 14), QTime(0, 0)));
    }
    // Index 1 is USD in code order; this also checks that the typed date round-trips to the right
    // day.
    EXPECT_EQ(stored()[1].tarih, "2025-03-14");
}

TEST_F(ExchangeRates, ReadsByNamesNotByPosition)
{
    // Attributes in another order, the rate elements shuffled, one currency without a rate
    // element and empty banknote rates: each is read by its name.
    const QByteArray reordered = "<Currency CurrencyCode=\"USD\" Kod=\"USD\" CrossOrder=\"0\">"
                                 "<BanknoteSelling></BanknoteSelling><ForexSelling>36.8174</ForexSelling>"
                                 "<Unit>1</Unit><BanknoteBuying/><ForexBuying>36.7512</ForexBuying></Currency>\n";
    // This EUR has no BanknoteSelling element, and the test expects no EUR row while the update
    // still succeeds.
    const QByteArray missingChild
        = "<Currency Kod=\"EUR\" CurrencyCode=\"EUR\"><Unit>1</Unit><Isim>EURO</Isim>"
          "<ForexBuying>39.9</ForexBuying><ForexSelling>39.97</ForexSelling><BanknoteBuying>39.8</BanknoteBuying>"
          "<CrossRateUSD/><CrossRateOther/><Extra/></Currency>\n";
    server.setAnswer(200, bulletin("Date=\"03/14/2025\" Tarih=\"14.03.2025\"", reordered + missingChild), "text/xml");
    ASSERT_TRUE(UpdateExchangeRates());

    const auto rows = stored();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].code, "USD");
    EXPECT_EQ(rows[0].alis, Currency::fromString("36,7512"));
    EXPECT_EQ(rows[0].satis, Currency::fromString("36,8174"));
    // Both the empty and the self-closed banknote elements are expected to store a default
    // Currency.
    EXPECT_EQ(rows[0].efektifAlis, Currency());
    EXPECT_EQ(rows[0].efektifSatis, Currency());
}

TEST_F(ExchangeRates, SecondRunOfTheDayReplacesTheRates)
{
    server.setAnswer(200, bulletin("Tarih=\"14.03.2025\"", Usd), "text/xml");
    ASSERT_TRUE(UpdateExchangeRates());
    // The same day with a new USD rate of 37: one row is expected afterwards, not two.
    server.setAnswer(200, bulletin("Tarih=\"14.03.2025\"", currency("Kod=\"USD\"", "37", "38", "36", "39")),
                     "text/xml");
    ASSERT_TRUE(UpdateExchangeRates());
    const auto rows = stored();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].alis, Currency(37));
}

TEST_F(ExchangeRates, EmptyBulletinDateTakesTheServerDay)
{
    // With an empty Tarih, the row is expected to carry the day that GetServerDate reports.
    server.setAnswer(200, bulletin("Tarih=\"\"", Usd), "text/xml");
    ASSERT_TRUE(UpdateExchangeRates());
    const auto rows = stored();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].tarih, GetServerDate().date().toString(Qt::ISODate));
}

// name becomes the test-name suffix once sanitized below; status is the HTTP code the server
// answers with.
struct BadFeed {
    const char* name;
    int status;
    QByteArray body;
};

// Lets gtest print the case by its name instead of dumping the whole body.
void PrintTo(const BadFeed& c, std::ostream* os) { *os << c.name; }

class ExchangeRatesBadFeed : public ExchangeRates, public ::testing::WithParamInterface<BadFeed> { };

TEST_P(ExchangeRatesBadFeed, StoresNothingAndFails)
{
    server.setAnswer(GetParam().status, GetParam().body, "text/xml");
    EXPECT_FALSE(UpdateExchangeRates());
    EXPECT_TRUE(stored().empty());
    // A failed update must roll back completely and leave no transaction open.
    EXPECT_FALSE(dmdPrj->connDB.inTransaction());
}

// The "after a good one" cases put a valid USD first, so an empty table proves USD was not kept.
// The 300-byte cut ends inside the document, and 31.02 is no calendar day.
INSTANTIATE_TEST_SUITE_P(
    Table, ExchangeRatesBadFeed,
    ::testing::Values(BadFeed {"server error", 500, bulletin("Tarih=\"14.03.2025\"", Usd)},
                      BadFeed {"empty answer", 200, ""},
                      BadFeed {"truncated document", 200, bulletin("Tarih=\"14.03.2025\"", Usd + Eur).left(300)},
                      BadFeed {"not a rate bulletin", 200, "<html><body>Bakım çalışması</body></html>"},
                      BadFeed {"nested deeper than any answer", 200,
                               bulletin("Tarih=\"14.03.2025\"", Usd + nestedElements(1'000'000))},
                      BadFeed {"bulletin date is no date", 200, bulletin("Tarih=\"31.02.2025\"", Usd)},
                      BadFeed {"a rate that is no number, after a good one", 200,
                               bulletin("Tarih=\"14.03.2025\"", Usd + currency("Kod=\"EUR\"", "39,90", "x", "1", "2"))},
                      BadFeed {"a rate below 0, after a good one", 200,
                               bulletin("Tarih=\"14.03.2025\"",
                                        Usd + currency("Kod=\"EUR\"", "39.9012", "39.9731", "-39.8733", "40.0331"))}),
    [](const ::testing::TestParamInfo<BadFeed>& info) {
        std::string name = info.param.name;
        // Test names allow only letters, digits and underscores, so "server error" becomes
        // "server_error".
        for (char& ch : name)
            ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

// The bulletin is read by the names as written, prefixes and all, without namespaces.
struct WrittenBulletin {
    const char* name;
    QByteArray body;
    bool updated;
    QStringList codes;  // the currencies stored, in code order
    Currency usdAlis;
};

void PrintTo(const WrittenBulletin& c, std::ostream* os) { *os << c.name; }

class ExchangeRatesWrittenNames : public ExchangeRates, public ::testing::WithParamInterface<WrittenBulletin> { };

TEST_P(ExchangeRatesWrittenNames, StoresWhatTheNamesSay)
{
    server.setAnswer(200, GetParam().body, "text/xml");
    // The return value and the stored set are checked together, because several cases succeed
    // while storing nothing.
    EXPECT_EQ(UpdateExchangeRates(), GetParam().updated);
    QStringList codes;
    Currency usdAlis;
    for (const StoredRate& row : stored()) {
        codes << row.code;
        if (row.code == "USD")
            usdAlis = row.alis;
    }
    EXPECT_EQ(codes, GetParam().codes);
    EXPECT_EQ(usdAlis, GetParam().usdAlis);
}

// Shared day attribute for the cases below.
const QByteArray Tarih = "Tarih=\"14.03.2025\"";

// A declared prefix hides Currency, while an undeclared k:Kod is simply another attribute beside
// Kod. Blanks around CDATA and around CurrencyCode are expected to be trimmed. Character
// references are expected to resolve, giving day 14 and rate 1,5. Any DOCTYPE makes the update
// fail.
INSTANTIATE_TEST_SUITE_P(
    Table, ExchangeRatesWrittenNames,
    ::testing::Values(
        WrittenBulletin {
            "a prefixed currency is none",
            bulletin(Tarih + " xmlns:k=\"urn:k\"",
                     Eur
                         + "<k:Currency Kod=\"USD\"><ForexBuying>1</ForexBuying><ForexSelling>2</ForexSelling>"
                           "<BanknoteBuying>3</BanknoteBuying><BanknoteSelling>4</BanknoteSelling></k:Currency>"),
            true,
            {"EUR"},
            Currency()},
        WrittenBulletin {"an undeclared prefix is part of the name",
                         bulletin(Tarih, Usd + currency("Kod=\"EUR\" k:Kod=\"XYZ\"", "1", "2", "3", "4")),
                         true,
                         {"EUR", "USD"},
                         Currency::fromString("36,7512")},
        WrittenBulletin {"a prefixed document element is no bulletin",
                         "<k:Tarih_Date xmlns:k=\"urn:k\" Tarih=\"14.03.2025\">" + Usd + "</k:Tarih_Date>",
                         false,
                         {},
                         Currency()},
        WrittenBulletin {"a rate in CDATA between blanks",
                         bulletin(Tarih, currency("Kod=\"USD\"", " <![CDATA[36.75]]>\n ", "1", "2", "3")),
                         true,
                         {"USD"},
                         Currency::fromString("36,75")},
        WrittenBulletin {"an empty Kod does not fall back to CurrencyCode",
                         bulletin(Tarih, currency("Kod=\"\" CurrencyCode=\"USD\"", "1", "2", "3", "4")),
                         true,
                         {},
                         Currency()},
        WrittenBulletin {"CurrencyCode without Kod",
                         bulletin(Tarih, currency("CurrencyCode=\" USD \"", "1", "2", "3", "4")),
                         true,
                         {"USD"},
                         Currency(1)},
        WrittenBulletin {"the day by character references",
                         bulletin("Tarih=\"&#49;4.03.2025\"", currency("Kod=\"USD\"", "1&#46;5", "2", "3", "4")),
                         true,
                         {"USD"},
                         Currency::fromString("1,5")},
        WrittenBulletin {"a document type inside the bulletin",
                         bulletin(Tarih, "<!DOCTYPE Tarih_Date>" + Usd),
                         false,
                         {},
                         Currency()},
        WrittenBulletin {"two document types",
                         "<!DOCTYPE Tarih_Date><!DOCTYPE Tarih_Date><Tarih_Date Tarih=\"14.03.2025\">" + Usd
                             + "</Tarih_Date>",
                         false,
                         {},
                         Currency()}),
    [](const ::testing::TestParamInfo<WrittenBulletin>& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

TEST_F(ExchangeRates, UnreachableBankWritesNothing)
{
    // Port 0 asks the OS for a free port; closing the probe leaves a URL at which nothing should
    // be listening.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const QString dead = QStringLiteral("http://127.0.0.1:%1/kurlar/today.xml").arg(probe.serverPort());
    probe.close();
    IniWrite(app->file("Zentoria.ini"), "SETTINGS", "DOVIZKURADRESI", dead);
    EXPECT_FALSE(UpdateExchangeRates());
    EXPECT_TRUE(stored().empty());
}

// The settings load, and with it the till's start, waits for the bulletin: a bank that takes the
// request and sends nothing is given up on once it has been quiet for seconds, not after the whole
// exchange's minutes, and why goes to the log.
TEST_F(ExchangeRates, ABankThatSendsNothingIsGivenUpOnWhenItGoesQuiet)
{
    // Turns logging on so the reason for giving up can be read from Log.Txt below.
    IniWrite(app->file("Zentoria.ini"), "SETTINGS", "LOG", "1");
    server.setSilent(true);
    // Scaling time by 0.01 lets the 10-second quiet limit pass in a fraction of the real time. The
    // scale is restored before the assertions so later tests run at normal speed.
    TimeService::SetTimeScale(0.01);
    const bool updated = UpdateExchangeRates();
    TimeService::SetTimeScale(1.0);
    EXPECT_FALSE(updated);
    EXPECT_TRUE(stored().empty());
    const QString log = QString::fromUtf8(app->readFile("Log.Txt"));
    // The expected message names the 10-second quiet limit.
    EXPECT_TRUE(log.contains("Döviz kurları alınamadı: Sunucu 10 saniye boyunca veri göndermedi")) << log.toStdString();
}

TEST_F(ExchangeRates, RowRefusedByTheDatabaseRollsTheWholeUpdateBack)
{
    // The database refuses the second currency after the first one was written.
    dmdPrj->connDB.execute("CREATE TRIGGER REFUSE_EUR BEFORE INSERT ON TBL_DOVIZ_KUR WHEN NEW.DOVIZID = 3 "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    server.setAnswer(200, bulletin("Tarih=\"14.03.2025\"", Usd + Eur), "text/xml");
    EXPECT_FALSE(UpdateExchangeRates());
    EXPECT_TRUE(stored().empty());
    EXPECT_FALSE(dmdPrj->connDB.inTransaction());
}

}  // namespace
