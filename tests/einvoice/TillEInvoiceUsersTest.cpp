// The e-invoice seam wired into the till as the program wires it: the taxpayer register
// refreshed from the table timer's tick and after a cashier's login, a taxpayer looked up when
// the customer is entered by tax number, and the e-documents of a date range rebuilt from the
// report menu's key. The maker's service is a local server.
#include "EFaturaUserServer.h"
#include "UblFile.h"

#include "einvoice/forms/TillEInvoiceUsers.h"
#include "einvoice/model/EDocumentWriter.h"

#include "sales/ModalScript.h"
#include "sales/WholeTillSupport.h"
#include "sales/forms/keypad/FormKeys.h"
#include "sales/model/receipt/untFis.h"

#include "core/dialogs/untMessage.h"
#include "platform/AppDir.h"
#include "platform/IniFile.h"
#include "platform/TurkishLocale.h"

#include <QDir>
#include <QLabel>

namespace {

QDate Today() { return Now().date(); }

QStringList XmlFiles() { return QDir(AppFile("XML")).entryList(QDir::Files, QDir::Name); }

class TillEInvoiceUsersTest : public WholeTillTest {
protected:
    void SetUp() override
    {
        WholeTillTest::SetUp();
        // The writer's folder is the application folder of this test.
        writer = std::make_unique<EDocumentWriter>();
        users = std::make_unique<TillEInvoiceUsers>(*writer);
        usersParts = std::make_unique<TillParts>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, users.get());
        // Long enough for a local answer, short for a server gone quiet.
        TimeService::SetTimeScale(0.02);
        Earchive("VKN", "1234567890");
        Earchive("EFATURASERVISADRESI", service.url());
        // Brought up to date today: the ticks of the start fetch nothing.
        Earchive("EFATURAGUNCELTARIH", FormatDateTr(Today()));
    }
    TSalesFormServices tillServices() override { return usersParts->Services(); }
    void Earchive(const char* Key, const QString& Value)
    {
        ASSERT_TRUE(IniWrite(app->file("Zentoria.ini"), "EARCHIVE", Key, Value));
    }
    QString EarchiveValue(const char* Key) const { return IniRead(app->file("Zentoria.ini"), "EARCHIVE", Key); }
    // The rows of the tax numbers these tests register; the demo registers others.
    QStringList Register()
    {
        return rows("SELECT IDENTIFIER, ALIAS FROM TBL_CARI_EFATURA_STATUS "
                    "WHERE IDENTIFIER IN ('4560123458', '7770001112') ORDER BY ALIAS");
    }
    QStringList LookUps() const
    {
        QStringList numbers;
        for (const RecordedRequest& request : service.requests()) {
            if (request.path.startsWith("/api/EFatura/EFaturaUser?identifier="))
                numbers << QString::fromUtf8(request.path).section(u'=', 1);
        }
        return numbers;
    }
    void Enter() { key("btnEnter")->click(); }
    QString Line1() const { return ScreenText(*form, "lblMesaj1"); }

    EFaturaUserServer service;
    std::unique_ptr<EDocumentWriter> writer;
    std::unique_ptr<TillEInvoiceUsers> users;
    std::unique_ptr<TillParts> usersParts;
};

TEST_F(TillEInvoiceUsersTest, TheTableTimerBringsTheRegisterUpToDateWithTheScreenPaused)
{
    TfrmMain& f = openTill();
    service.pages[1] = {UserJson("4560123458", "urn:mail:defaultpk@deniz.com.tr")};
    service.pages[2] = {UserJson("7770001112", "urn:mail:fatura@kuzey.com.tr")};
    Earchive("EFATURAGUNCELTARIH", FormatDateTr(Today().addDays(-4)));
    // A key the screen switched off for a reason of its own stays off.
    key("btnIptal")->setEnabled(false);
    QStringList during;
    service.onRequest = [&](const RecordedRequest&) {
        during << QStringLiteral("enter %1 data %2").arg(key("btnEnter")->isEnabled()).arg(f.tmrData->isActive());
    };

    f.tmrMasaTimer();

    EXPECT_EQ(service.pageQueries().size(), 3) << "two pages and the empty one";
    EXPECT_TRUE(service.pageQueries().value(0).startsWith(
        Today().addDays(-4).toString("'tarih='yyyy-MM-dd'T00:00:00.000Z&pageNumber=1'")));
    EXPECT_EQ(Register(),
              QStringList({"4560123458/urn:mail:defaultpk@deniz.com.tr", "7770001112/urn:mail:fatura@kuzey.com.tr"}));
    EXPECT_EQ(EarchiveValue("EFATURAGUNCELTARIH"), FormatDateTr(Today()));
    ASSERT_FALSE(during.isEmpty());
    EXPECT_EQ(during.first(), "enter 0 data 0") << "keys and the data timer wait while the service is asked";
    EXPECT_TRUE(key("btnEnter")->isEnabled());
    EXPECT_FALSE(key("btnIptal")->isEnabled());
    EXPECT_TRUE(f.tmrData->isActive());
    EXPECT_EQ(Line1(), "*** SATIŞ İŞLEMİ ***");
}

TEST_F(TillEInvoiceUsersTest, ACashiersLoginAfterTheTablePlanBringsTheRegisterUpToDate)
{
    WriteIniValue("SETTINGS", "MASA", "1");
    TfrmMain& f = openTill();
    // Locked after the first plan of the start.
    WriteIniValue("SETTINGS", "ISLOCK", "1");
    WriteIniValue("SETTINGS", "ISFIRSTSHOW", "0");
    service.pages[1] = {UserJson("4560123458", "urn:mail:defaultpk@deniz.com.tr")};
    // The tick's own refresh fails; the one after the login finds the service again.
    service.failingPages[1] = 500;
    Earchive("EFATURAGUNCELTARIH", FormatDateTr(Today().addDays(-2)));
    LoginPrompts prompts([&](TfrmKasiyerPassword& login, int) {
        service.failingPages.clear();
        LoginPrompts::LogIn(login, "1234");
    });

    f.tmrMasaTimer();

    EXPECT_EQ(prompts.shown(), 1);
    EXPECT_EQ(Register(), QStringList({"4560123458/urn:mail:defaultpk@deniz.com.tr"}));
    EXPECT_EQ(EarchiveValue("EFATURAGUNCELTARIH"), FormatDateTr(Today()));
}

TEST_F(TillEInvoiceUsersTest, ANewTaxNumberIsLookedUpBeforeTheCustomerIsAskedForAName)
{
    struct Case {
        const char* name;
        QList<QByteArray> aliases;  // the service's answer
        int step;  // 5: confirm the registered taxpayer, 6: type the new customer's name
        const char* line1;
        QStringList rows;
    };
    const Case cases[] = {
        {"registered",
         {UserJson("4560123458", "urn:mail:defaultpk@deniz.com.tr")},
         5,
         "  E-FATURA  CARİSİ  ",
         {"4560123458/urn:mail:defaultpk@deniz.com.tr"}},
        {"not registered", {}, 6, "    MÜŞTERİ  ADI    ", {}},
    };
    TfrmMain& f = openTill();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dataModule->connDB.execute("DELETE FROM TBL_CARI_EFATURA_STATUS");
        service.taxpayers["4560123458"] = c.aliases;
        f.Clear();
        PressFormKey(f, "btnMusteri", true);
        TypeOnKeypad(f, "4560123458");
        Enter();
        ASSERT_FALSE(LookUps().isEmpty()) << "no look-up reached the service; the lines: " << Line1().toStdString();
        EXPECT_EQ(LookUps().last(), "4560123458");
        EXPECT_EQ(key("btnMusteri")->property("Tag").toInt(), c.step);
        EXPECT_EQ(Line1(), c.line1);
        EXPECT_EQ(Register(), c.rows);
    }
}

TEST_F(TillEInvoiceUsersTest, AKnownCustomerIsLookedUpOnlyByAnEDocumentBusiness)
{
    struct Case {
        const char* vkn;  // [EARCHIVE] VKN
        bool asked;
    };
    const Case cases[] = {{"", false}, {"1234567890", true}};
    TfrmMain& f = openTill();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vkn);
        Earchive("VKN", c.vkn);
        f.Clear();
        const qsizetype before = LookUps().size();
        PressFormKey(f, "btnMusteri", true);
        // The demo's customer C0005.
        TypeOnKeypad(f, "4560123457");
        Enter();
        EXPECT_EQ(ScreenFis()->MusteriKodu(), "C0005");
        EXPECT_EQ(LookUps().mid(before).contains("4560123457"), c.asked);
    }
}

class EDocumentRebuildTest : public TillEInvoiceUsersTest {
protected:
    void SetUp() override
    {
        TillEInvoiceUsersTest::SetUp();
        Earchive("ARSIVSERI", "ZEA");
        storingParts
            = std::make_unique<TillParts>(writer.get(), nullptr, nullptr, nullptr, nullptr, nullptr, users.get());
    }
    TSalesFormServices tillServices() override { return storingParts->Services(); }
    // Sells one item and pays it in cash: a stored receipt with its e-archive file.
    void SellInCash(const char* Plu)
    {
        TypeOnKeypad(*form, Plu);
        Enter();
        key("btnNakit")->click();
    }
    // The report menu's key for the e-archive files, then the first and the last day.
    void RebuildDays(QDate Ilk, QDate Son)
    {
        key("btnRaporMenu")->click();
        key("btnXML")->click();
        for (QDate day : {Ilk, Son}) {
            form->Session().Barkod.clear();
            TypeOnKeypad(*form, day.toString("ddMMyyyy"));
            Enter();
        }
    }

    std::unique_ptr<TillParts> storingParts;
};

TEST_F(EDocumentRebuildTest, TheDaysFilesAreWrittenAgainAsTheCustomersWereGiven)
{
    openTill();
    SellInCash("101");
    SellInCash("102");
    const QStringList files = XmlFiles();
    ASSERT_EQ(files.size(), 2) << rows("SELECT ID, EFATURAKODU, TUTAR FROM TBL_POS_FIS_MAIN").join(',').toStdString();
    QList<QByteArray> originals;
    for (const QString& name : files) {
        originals << app->readFile("XML/" + name);
        ASSERT_TRUE(QFile::remove(AppFile("XML/" + name)));
    }
    ModalScript modals({});

    RebuildDays(Today(), Today());

    ASSERT_EQ(XmlFiles(), files) << "the files stay in \"XML\" without an integrator's folder";
    for (int i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(files[i].toStdString());
        EXPECT_EQ(WithoutIssueTime(app->readFile("XML/" + files[i])), WithoutIssueTime(originals[i]));
    }
    EXPECT_EQ(form->Services().ItemEntry->Mode(TKeypadMode::EArsivDosyaOlusturma), 0);
    EXPECT_TRUE(ScreenFis()->Rows().isEmpty());
    EXPECT_TRUE(modals.unexpected().isEmpty()) << modals.unexpected().join(',').toStdString();
}

TEST_F(EDocumentRebuildTest, ADatabaseErrorEndsTheRunInTheErrorBox)
{
    openTill();
    SellInCash("101");
    dataModule->connDB.execute("DROP TABLE TBL_POS_FIS_ODEME");
    QString shown;
    ModalScript modals({[&](QWidget* modal) {
        if (auto* message = As<TfrmMessage>(modal)) {
            shown = message->lblMessage->text();
            message->btnOk->click();
        } else {
            modal->close();
        }
    }});

    RebuildDays(Today(), Today());

    EXPECT_TRUE(shown.contains("TBL_POS_FIS_ODEME")) << shown.toStdString();
    EXPECT_EQ(modals.answered(), 1);
    EXPECT_EQ(form->Services().ItemEntry->Mode(TKeypadMode::EArsivDosyaOlusturma), 0);
    EXPECT_TRUE(ScreenFis()->Rows().isEmpty());
}

}  // namespace
