// The taxpayer register: the shipped file imported once, the daily changes fetched page by page
// from the service, the lines, switches and alerts of a refresh that works or fails, and the
// look-up of one taxpayer. The service is a local server; the clock is fixed and waits short.
#include "EFaturaUserServer.h"
#include "EInvoiceScreenRecorder.h"

#include "einvoice/model/TaxpayerRegister.h"

#include "fixtures/AppFolderFixture.h"
#include "fixtures/CaseNames.h"
#include "fixtures/QtPrinters.h"
#include "fixtures/QueryRows.h"

#include "core/data/untDataModule.h"
#include "platform/IniFile.h"
#include "platform/TimeService.h"

#include <QFile>

namespace {

class TaxpayerRegisterTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        TimeService::SetFixedNow(QDateTime(QDate(2025, 3, 14), QTime(9, 0)));
        // Long enough for a local answer, short for a server gone quiet.
        TimeService::SetTimeScale(0.02);
        Ini("VKN", "1234567890");
        Ini("EFATURASERVISADRESI", service.url());
        Ini("EFATURAGUNCELTARIH", "10.03.2025");
    }
    void TearDown() override
    {
        TimeService::SetTimeScale(1.0);
        TimeService::ClearFixedNow();
        DbTest::TearDown();
    }
    void Ini(const char* key, const QString& value) { IniWrite(app->file("Zentoria.ini"), "EARCHIVE", key, value); }
    QString IniValue(const char* key) const { return IniRead(app->file("Zentoria.ini"), "EARCHIVE", key); }
    void Refresh()
    {
        TaxpayerRegister reg(dmdPrj->connDB, screen);
        reg.EFaturaListesiGuncelle();
    }
    bool LookUp(const QString& vergiNo)
    {
        TaxpayerRegister reg(dmdPrj->connDB, screen);
        return reg.EFaturaMukellefKontrol(vergiNo);
    }
    QStringList Register() const
    {
        return QueryRows(dmdPrj->connDB,
                         "SELECT IDENTIFIER, ALIAS, TITLE, TYPE FROM TBL_CARI_EFATURA_STATUS "
                         "ORDER BY IDENTIFIER, ALIAS");
    }
    void WriteFile(const QString& name, const QByteArray& content) const
    {
        QFile file(app->file(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    static QString Query(const char* tarih, int page)
    {
        return QStringLiteral("tarih=%1T00:00:00.000Z&pageNumber=%2&pageSize=50000").arg(tarih).arg(page);
    }

    EFaturaUserServer service;
    EInvoiceScreenRecorder screen;
};

const QString Baslik = QStringLiteral("  EFATURA  LİSTESİ  ");

struct Shape {
    const char* name;
    QByteArray login;
    const char* alert;
};
using CaseNames::PrintTo;  // prints a case by its name

class AnswerShapeTest : public TaxpayerRegisterTest, public ::testing::WithParamInterface<Shape> { };

}  // namespace

TEST_F(TaxpayerRegisterTest, FetchesEveryPageSinceTheLastDayAndMovesTheDayOn)
{
    service.pages[1] = {UserJson("1111111111", "urn:mail:a@x"), UserJson("2222222222", "urn:mail:b@x")};
    service.pages[2] = {UserJson("3333333333", "urn:mail:c@x", "Ã‡INAR LTD", "Kamu")};

    Refresh();

    ASSERT_GE(service.requests().size(), 1);
    EXPECT_EQ(service.requests()[0].body, R"({"kod": "ADMIN", "sifre": "Lomvirakentusa9054."})");
    EXPECT_EQ(service.pageQueries(),
              QStringList({Query("2025-03-10", 1), Query("2025-03-10", 2), Query("2025-03-10", 3)}));
    EXPECT_EQ(service.requests().last().headers.value("authorization"), "Bearer TKN-77");
    EXPECT_EQ(Register(),
              QStringList({"1111111111|urn:mail:a@x|Deniz Gıda A.Ş.|Ozel",
                           "2222222222|urn:mail:b@x|Deniz Gıda A.Ş.|Ozel", "3333333333|urn:mail:c@x|ÇINAR LTD|Kamu"}));
    EXPECT_EQ(IniValue("EFATURAGUNCELTARIH"), "14.03.2025");
    EXPECT_EQ(screen.messages,
              QStringList({Baslik + "|  GİB.TEN ALINIYOR  ", Baslik + "|    ALINIYOR   1    ",
                           Baslik + "|2       KAYDEDİLİYOR", Baslik + "|    ALINIYOR   2    ",
                           Baslik + "|50001   KAYDEDİLİYOR", Baslik + "|    ALINIYOR   3    ",
                           Baslik + "|GİB.TEN  GÜNCELLENDİ", "*** SATIŞ İŞLEMİ ***|"}));
    EXPECT_EQ(screen.switches, QStringList({"timer off", "buttons off", "buttons on", "timer on"}));
    EXPECT_TRUE(screen.alerts.isEmpty());
    // The success line stood for 2000 ms before the sales line came back.
    EXPECT_EQ(Now(), QDateTime(QDate(2025, 3, 14), QTime(9, 0, 2)));
}

// A page that fails keeps the day, so the next run asks again; what came before stays, and the
// page sent again leaves no mailbox twice.
TEST_F(TaxpayerRegisterTest, AFailedPageKeepsTheDayAndTheNextRunLeavesNoDuplicate)
{
    service.pages[1] = {UserJson("1111111111", "urn:mail:a@x")};
    service.pages[2] = {UserJson("2222222222", "urn:mail:b@x")};
    service.failingPages[2] = 500;

    Refresh();

    EXPECT_EQ(IniValue("EFATURAGUNCELTARIH"), "10.03.2025");
    EXPECT_EQ(Register(), QStringList({"1111111111|urn:mail:a@x|Deniz Gıda A.Ş.|Ozel"}));
    EXPECT_EQ(screen.messages.last(), Baslik + "|4   GÜNDÜR ALINMIYOR");
    EXPECT_EQ(screen.switches, QStringList({"timer off", "buttons off", "buttons on", "timer on"}));
    ASSERT_EQ(screen.alerts.size(), 1);
    EXPECT_TRUE(screen.alerts[0].startsWith("Efatura Müşterilerinin Alımı Sırasında Hata : "));
    EXPECT_FALSE(screen.alerts[0].contains("Lomvira") || screen.alerts[0].contains("TKN-77"));

    service.failingPages.clear();
    Refresh();

    EXPECT_EQ(IniValue("EFATURAGUNCELTARIH"), "14.03.2025");
    EXPECT_EQ(
        Register(),
        QStringList({"1111111111|urn:mail:a@x|Deniz Gıda A.Ş.|Ozel", "2222222222|urn:mail:b@x|Deniz Gıda A.Ş.|Ozel"}));
}

// A service that ignores the page number answers the same users for ever: the page that brings
// nothing new ends the list. (The stand-in gives up after 300 pages, so a till that does not
// stop fails here instead of hanging.)
TEST_F(TaxpayerRegisterTest, APageThatBringsNothingNewEndsTheList)
{
    const QList<QByteArray> same = {UserJson("1111111111", "urn:mail:a@x"), UserJson("2222222222", "urn:mail:b@x")};
    service.pageOf = [&same](int page) { return page <= 300 ? same : QList<QByteArray>(); };

    Refresh();

    EXPECT_EQ(service.pageQueries(), QStringList({Query("2025-03-10", 1), Query("2025-03-10", 2)}));
    EXPECT_EQ(
        Register(),
        QStringList({"1111111111|urn:mail:a@x|Deniz Gıda A.Ş.|Ozel", "2222222222|urn:mail:b@x|Deniz Gıda A.Ş.|Ozel"}));
    EXPECT_EQ(IniValue("EFATURAGUNCELTARIH"), "14.03.2025");
    EXPECT_TRUE(screen.alerts.isEmpty());
}

// A list that keeps bringing new users is stopped at a hundred pages, or at ten minutes however
// few pages came; the day stays, so the next refresh asks again, and the screen comes back on.
TEST_F(TaxpayerRegisterTest, ARefreshStopsAtItsPageAndTimeBounds)
{
    const struct {
        const char* name;
        int secondsPerPage;
        int pagesAsked;
        const char* alert;
    } cases[] = {
        {"Pages", 0, 100, "Liste 100 sayfada bitmedi"},
        {"Time", 150, 4, "Liste 10 dakikada alınamadı"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        service.pageOf = [](int page) {
            return page <= 300
                ? QList<QByteArray> {UserJson(QByteArray::number(1000000000 + page).constData(), "urn:mail:p@x")}
                : QList<QByteArray>();
        };
        service.onRequest = [&c](const RecordedRequest&) { TimeService::SetFixedNow(Now().addSecs(c.secondsPerPage)); };
        screen = EInvoiceScreenRecorder();
        const qsizetype asked = service.pageQueries().size();

        Refresh();

        EXPECT_EQ(service.pageQueries().size() - asked, c.pagesAsked);
        ASSERT_EQ(screen.alerts.size(), 1);
        EXPECT_TRUE(
            screen.alerts[0].startsWith("Efatura Müşterilerinin Alımı Sırasında Hata : " + QString::fromUtf8(c.alert)))
            << screen.alerts[0].toStdString();
        EXPECT_EQ(IniValue("EFATURAGUNCELTARIH"), "10.03.2025");
        EXPECT_EQ(screen.switches, QStringList({"timer off", "buttons off", "buttons on", "timer on"}));
    }
}

TEST_F(TaxpayerRegisterTest, AUserWithoutAMemberFailsTheRefreshAndTheRestOfItsPage)
{
    service.pages[1] = {UserJson("1111111111", "urn:mail:a@x"), R"({"alias":"urn:mail:y@x","title":"Y"})",
                        UserJson("2222222222", "urn:mail:b@x")};
    service.pages[2] = {UserJson("3333333333", "urn:mail:c@x")};

    Refresh();

    EXPECT_EQ(
        Register(),
        QStringList({"1111111111|urn:mail:a@x|Deniz Gıda A.Ş.|Ozel", "3333333333|urn:mail:c@x|Deniz Gıda A.Ş.|Ozel"}));
    ASSERT_EQ(screen.alerts.size(), 1);
    EXPECT_TRUE(screen.alerts[0].startsWith("EFatura Listesinin Kaydı Sırasında Hata : \"urn:mail:y@x\""));
    EXPECT_EQ(IniValue("EFATURAGUNCELTARIH"), "10.03.2025");
}

// An answer of another shape is a failed request, never a register emptied or filled wrongly.
TEST_P(AnswerShapeTest, CountsAsAFailedRequest)
{
    service.loginAnswer = GetParam().login;
    service.pages[1] = {UserJson("1111111111", "urn:mail:a@x")};

    Refresh();

    ASSERT_EQ(screen.alerts.size(), 1);
    EXPECT_TRUE(screen.alerts[0].startsWith(QString::fromUtf8(GetParam().alert))) << screen.alerts[0].toStdString();
    EXPECT_TRUE(Register().isEmpty());
    EXPECT_EQ(IniValue("EFATURAGUNCELTARIH"), "10.03.2025");
    EXPECT_EQ(screen.switches.last(), "timer on");
}

INSTANTIATE_TEST_SUITE_P(TaxpayerRegister, AnswerShapeTest,
                         ::testing::Values(Shape {"LoginOfTwoMembers", R"({"success": true, "accessToken": "TKN-77"})",
                                                  "Hata : Token Alınamadı."},
                                           Shape {"LoginNotAnObject", R"(["a", "b", "c"])", "Hata : Token Alınamadı."}),
                         [](const auto& info) { return std::string(info.param.name); });

// A control character in a member (NUL, ESC) is no mailbox's text: the user fails as one
// without a member does.
TEST_F(TaxpayerRegisterTest, AUserWithAControlCharacterFailsLikeOneWithoutAMember)
{
    service.pages[1] = {UserJson("1111111111", "urn:mail:a@x"), UserJson("2222222222", "urn:mail:\\u001b[2Jb@x"),
                        UserJson("2222222222", "urn:mail:c\\u0000@x")};

    Refresh();

    EXPECT_EQ(Register(), QStringList({"1111111111|urn:mail:a@x|Deniz Gıda A.Ş.|Ozel"}));
    ASSERT_EQ(screen.alerts.size(), 1);
    EXPECT_TRUE(screen.alerts[0].startsWith("EFatura Listesinin Kaydı Sırasında Hata : "))
        << screen.alerts[0].toStdString();
    EXPECT_EQ(IniValue("EFATURAGUNCELTARIH"), "10.03.2025");
}

TEST_F(TaxpayerRegisterTest, APageWhoseFirstMemberIsNoArrayIsAFailedRequest)
{
    service.pages[1] = {UserJson("1111111111", "urn:mail:a@x")};
    service.failingPages[1] = 200;  // "sunucu hatası" is no JSON object

    Refresh();

    ASSERT_EQ(screen.alerts.size(), 1);
    EXPECT_TRUE(screen.alerts[0].startsWith("Efatura Müşterilerinin Alımı Sırasında Hata : "));
    EXPECT_TRUE(Register().isEmpty());
}

TEST_F(TaxpayerRegisterTest, WithoutAServiceAddressTheRefreshFailsWithoutARequest)
{
    Ini("EFATURASERVISADRESI", "");

    Refresh();

    EXPECT_TRUE(service.requests().isEmpty());
    EXPECT_EQ(screen.messages.last(), Baslik + "|4   GÜNDÜR ALINMIYOR");
}

TEST_F(TaxpayerRegisterTest, DoesNothingWithoutTheFirmsTaxNumberAndAsksOnceADay)
{
    Ini("VKN", "");
    Refresh();
    EXPECT_TRUE(screen.switches.isEmpty());

    Ini("VKN", "1234567890");
    Ini("EFATURAGUNCELTARIH", "14.03.2025");
    Refresh();
    EXPECT_TRUE(service.requests().isEmpty());
    EXPECT_EQ(screen.switches, QStringList({"timer off", "timer on"}));
}

TEST_F(TaxpayerRegisterTest, AMissingDayAsksFromTheYear2000)
{
    TimeService::SetFixedNow(QDateTime(QDate(2025, 3, 1), QTime(9, 0)));
    Ini("EFATURAGUNCELTARIH", "");
    service.failingPages[1] = 500;

    Refresh();

    EXPECT_EQ(service.pageQueries(), QStringList({Query("2000-01-01", 1)}));
    // 9191 days, cut to three digits.
    EXPECT_EQ(screen.messages.last(), Baslik + "|919 GÜNDÜR ALINMIYOR");
}

// The day as a Windows till writes its short date (a day or month of one digit, "/" between)
// asks from that day, not from the year 2000.
TEST_F(TaxpayerRegisterTest, TheLastDayIsReadAsAnyShortDateWritesIt)
{
    service.failingPages[1] = 500;
    for (const char* written : {"05.03.2025", "5.03.2025", "5.3.2025", "5/3/2025"}) {
        SCOPED_TRACE(written);
        Ini("EFATURAGUNCELTARIH", written);

        Refresh();

        EXPECT_EQ(service.pageQueries().value(service.pageQueries().size() - 1), Query("2025-03-05", 1));
        EXPECT_EQ(screen.messages.value(screen.messages.size() - 1), Baslik + "|9   GÜNDÜR ALINMIYOR");
        EXPECT_EQ(IniValue("EFATURAGUNCELTARIH"), written);
    }
}

// The shipped register replaces the table, is kept under its second name (over an earlier
// copy) and the service is then asked for the changes since the file's day.
TEST_F(TaxpayerRegisterTest, ImportsTheShippedFileOnceThenAsksFromItsDay)
{
    WriteFile("EFATURACARILERI.txt",
              "1111111111\turn:mail:a@x\tAkın Ltd\tOzel\r\n\n"
              "22222222222\turn:mail:b@x\tBerk Yılmaz\tOzel\n");
    WriteFile("EFATURACARILERI2.txt", "old copy");

    Refresh();

    EXPECT_FALSE(QFile::exists(app->file("EFATURACARILERI.txt")));
    QFile moved(app->file("EFATURACARILERI2.txt"));
    ASSERT_TRUE(moved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(moved.readAll().startsWith("1111111111\t"));
    EXPECT_EQ(Register(),
              QStringList({"1111111111|urn:mail:a@x|Akın Ltd|Ozel", "22222222222|urn:mail:b@x|Berk Yılmaz|Ozel"}));
    EXPECT_EQ(service.pageQueries(), QStringList({Query("2024-07-02", 1)}));
    EXPECT_EQ(screen.messages.first(), Baslik + "| DOSYADAN  ALINIYOR ");
}

TEST_F(TaxpayerRegisterTest, AnImportThatFailsHalfWayLeavesTheEarlierRegister)
{
    service.taxpayers["9999999999"] = {UserJson("9999999999", "urn:mail:z@x")};
    ASSERT_TRUE(LookUp("9999999999"));
    WriteFile("EFATURACARILERI.txt", "1111111111\turn:mail:a@x\tAkın Ltd\tOzel\n\turn:mail:b@x\tKimsiz\tOzel\n");

    EXPECT_THROW(Refresh(), std::exception);

    EXPECT_EQ(Register(), QStringList({"9999999999|urn:mail:z@x|Deniz Gıda A.Ş.|Ozel"}));
    EXPECT_TRUE(QFile::exists(app->file("EFATURACARILERI.txt")));
    EXPECT_EQ(screen.switches, QStringList({"timer off", "timer on"}));
}

// A file written in the Windows Turkish code page keeps its letters, as a settings file does;
// a byte order mark is no part of the first tax number.
TEST_F(TaxpayerRegisterTest, TheShippedFileIsReadInUtf8OrTheWindowsTurkishCodePage)
{
    WriteFile("EFATURACARILERI.txt",
              "\xEF\xBB\xBF"
              "1111111111\turn:mail:a@x\tAkın Ltd\tOzel\r\n");
    Refresh();
    EXPECT_EQ(Register(), QStringList({"1111111111|urn:mail:a@x|Akın Ltd|Ozel"}));
    WriteFile("EFATURACARILERI.txt", "2222222222\turn:mail:b@x\tF\xDDRMA \xDD\xDELEM\tOzel\r\n");
    Refresh();

    EXPECT_EQ(Register(), QStringList({"2222222222|urn:mail:b@x|FİRMA İŞLEM|Ozel"}));
}

// A line with a control character or past its bound is refused with its line number, and the
// register stays as it was.
TEST_F(TaxpayerRegisterTest, AControlCharacterOrAnOverlongLineRefusesTheFile)
{
    service.taxpayers["9999999999"] = {UserJson("9999999999", "urn:mail:z@x")};
    ASSERT_TRUE(LookUp("9999999999"));
    const struct {
        const char* name;
        QByteArray line;
        const char* refusal;
    } cases[] = {
        {"NulInAlias", QByteArray("2222222222\turn:mail:b\0@x\tKimsiz\tOzel\n", 37), "satır 2: kontrol karakteri"},
        {"EscInAlias", "2222222222\turn:mail:\x1b[2Jb@x\tKimsiz\tOzel\n", "satır 2: kontrol karakteri"},
        {"Overlong", "2222222222\turn:mail:b@x\t" + QByteArray(5000, 'A') + "\tOzel\n", "satır 2: 4096 bayttan uzun"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile("EFATURACARILERI.txt", "1111111111\turn:mail:a@x\tAkın Ltd\tOzel\n" + c.line);
        try {
            Refresh();
            ADD_FAILURE() << "the file was taken";
        } catch (const std::exception& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(c.refusal))) << e.what();
        }
        EXPECT_EQ(Register(), QStringList({"9999999999|urn:mail:z@x|Deniz Gıda A.Ş.|Ozel"}));
    }
}

TEST_F(TaxpayerRegisterTest, ALookUpReplacesOneTaxpayersMailboxes)
{
    service.taxpayers["1111111111"] = {UserJson("1111111111", "urn:mail:old@x")};
    service.taxpayers["2222222222"] = {UserJson("2222222222", "urn:mail:b@x")};
    ASSERT_TRUE(LookUp("1111111111"));
    ASSERT_TRUE(LookUp("2222222222"));
    service.taxpayers["1111111111"]
        = {UserJson("1111111111", "urn:mail:a1@x"), UserJson("1111111111", "urn:mail:a2@x")};

    EXPECT_TRUE(LookUp("1111111111"));

    EXPECT_EQ(
        Register(),
        QStringList({"1111111111|urn:mail:a1@x|Deniz Gıda A.Ş.|Ozel", "1111111111|urn:mail:a2@x|Deniz Gıda A.Ş.|Ozel",
                     "2222222222|urn:mail:b@x|Deniz Gıda A.Ş.|Ozel"}));
    EXPECT_TRUE(service.requests().last().path.endsWith("identifier=1111111111"));
}

// An answer with a user that is no mailbox of the taxpayer asked for, or none at all, is a broken
// answer: a service that ignores the identifier would otherwise take the taxpayer's mailboxes away
// (an e-invoice customer billed with e-archive documents) and copy others' into the register.
TEST_F(TaxpayerRegisterTest, ALookUpThatFailsKeepsWhatTheTaxpayerHad)
{
    const struct {
        const char* name;
        QList<QByteArray> answer;
    } cases[] = {
        {"a user without a member", {UserJson("1111111111", "urn:mail:b@x"), R"({"alias":"urn:mail:c@x"})"}},
        {"another taxpayer's mailbox",
         {UserJson("1111111111", "urn:mail:b@x"), UserJson("3333333333", "urn:mail:z@x")}},
        {"only another taxpayer's mailboxes", {UserJson("3333333333", "urn:mail:z@x")}},
    };
    service.taxpayers["1111111111"] = {UserJson("1111111111", "urn:mail:a@x")};
    ASSERT_TRUE(LookUp("1111111111"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        service.taxpayers["1111111111"] = c.answer;

        EXPECT_FALSE(LookUp("1111111111"));

        EXPECT_EQ(Register(), QStringList({"1111111111|urn:mail:a@x|Deniz Gıda A.Ş.|Ozel"}));
        EXPECT_TRUE(screen.alerts.isEmpty());
    }
}

TEST_F(TaxpayerRegisterTest, ANumberShorterThanTenCharactersSendsNothing)
{
    EXPECT_FALSE(LookUp("123456789"));
    EXPECT_TRUE(service.requests().isEmpty());
}

// A server that takes the request and never answers is given up on once it has been quiet for
// the inactivity time-out, long before the whole exchange's time-out.
TEST_F(TaxpayerRegisterTest, AServerThatNeverAnswersIsGivenUpOnWhenItGoesQuiet)
{
    service.taxpayers["1111111111"] = {UserJson("1111111111", "urn:mail:a@x")};
    service.silent = true;

    EXPECT_FALSE(LookUp("1111111111"));
    Refresh();

    ASSERT_EQ(screen.alerts.size(), 1);
    EXPECT_TRUE(screen.alerts[0].contains("veri göndermedi")) << screen.alerts[0].toStdString();
    EXPECT_EQ(screen.switches, QStringList({"timer off", "buttons off", "buttons on", "timer on"}));
    EXPECT_EQ(screen.messages.last(), Baslik + "|4   GÜNDÜR ALINMIYOR");
}
