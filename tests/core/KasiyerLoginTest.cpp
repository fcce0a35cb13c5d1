// The cashier login: who gets in, what the cashier table says afterwards, and how the form
// tells a wrong password from a cashier who is still online on another terminal.

#include "StartupTestSupport.h"
#include "fixtures/AppFolderFixture.h"
#include "fixtures/PaintCounter.h"
#include "fixtures/RecordingShell.h"

#include "core/data/untIniSettings.h"
#include "core/data/untKasiyer.h"
#include "core/dialogs/untKasiyerPassword.h"
#include "core/widgets/untTouchKeypad.h"
#include "platform/WindowMessages.h"

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSize>
#include <QTest>

namespace {

struct CashierRow {
    bool online = false;
    QString terminal;
};

class LoginTest : public DbTest {
protected:
    bool withDemoData() const override { return true; }
    void SetUp() override
    {
        DbTest::SetUp();
        AktifKasiyer = TKasiyer();
    }
    void TearDown() override
    {
        AktifKasiyer = TKasiyer();
        DbTest::TearDown();
    }

    void setOnline(int id, const QString& terminal)
    {
        db::TQuery q(dataModule->connDB);
        q.setSQL("UPDATE TBL_KASIYER_MAIN SET ONLINE = 1, TERMINAL = @T WHERE ID = @ID");
        q.addParam("@T", terminal);
        q.addParam("@ID", QVariant(id));
        q.execSQL();
    }

    CashierRow row(int id)
    {
        db::TQuery q(dataModule->connDB);
        q.setSQL("SELECT ONLINE, TERMINAL FROM TBL_KASIYER_MAIN WHERE ID = @ID");
        q.addParam("@ID", QVariant(id));
        q.open();
        return {q.fieldByName("ONLINE").asBoolean(), q.fieldByName("TERMINAL").asString()};
    }

    ScopedShell shell;  // computer name "KASA-01"
    ScopedRuntimeDir runtime;
};

// The colour the password field shows, read from its left edge.
QColor fieldColour(QLineEdit* edit)
{
    const QImage image = edit->grab().toImage();
    return image.pixelColor(8, image.height() / 2);
}

bool isRed(const QColor& c) { return c.red() > 150 && c.green() < 100 && c.blue() < 100; }
bool isYellow(const QColor& c) { return c.red() > 200 && c.green() > 200 && c.blue() < 120; }

struct LoginCase {
    const char* name;
    const char* exitUser;  // [SETTINGS] EXITUSER
    int onlineId;  // cashier already online before the attempt (0: none)
    const char* onlineOn;  // ... on this terminal
    const char* password;
    int expectedId;  // cashier logged in (0: refused)
    const char* expectedInfo;  // text of lblInfo after the attempt
    const char* fieldState;  // "" after a login, "red" or "yellow" after a refusal
};

void PrintTo(const LoginCase& c, std::ostream* os) { *os << c.name; }

const LoginCase loginCases[] = {
    {"Administrator", "", 0, "", "1234", 1, "", ""},
    {"WrongPasswordNoMessage", "1", 0, "", "9876", 0, "", "red"},
    {"QuoteInPasswordIsOnlyWrong", "", 0, "", "1'1", 0, "", "red"},
    {"OnlineElsewhereRefused", "1", 2, "KASA2", "1111", 0,
     "Zeynep Şen Kullanıcısı KASA2 İsimli Terminalde Aktif. Lütfen O Terminalden Öncelikle Çıkış Yapınız.!", "yellow"},
    {"OnlineElsewhereAllowedWithoutExitUser", "0", 2, "KASA2", "1111", 2, "", ""},
    {"OnlineElsewhereAllowedWithEmptyExitUser", "", 2, "KASA2", "1111", 2, "", ""},
    {"OnlineHereLogsInAgain", "1", 2, "KASA-01", "1111", 2, "", ""},
};

class LoginCases : public LoginTest, public ::testing::WithParamInterface<LoginCase> { };

TEST_P(LoginCases, EnterInPasswordField)
{
    const LoginCase& c = GetParam();
    WriteIniValue("SETTINGS", "EXITUSER", c.exitUser);
    if (c.onlineId)
        setOnline(c.onlineId, c.onlineOn);
    TfrmKasiyerPassword form;
    form.show();

    TypeAndEnter(form.edtPassword, QString::fromUtf8(c.password));

    EXPECT_EQ(form.lblInfo->text(), QString::fromUtf8(c.expectedInfo));
    if (c.expectedId == 0) {
        EXPECT_NE(form.result(), QDialog::Accepted);
        EXPECT_TRUE(form.isVisible());
        EXPECT_TRUE(form.edtPassword->text().isEmpty());
        EXPECT_TRUE(AktifKasiyer.ID.isEmpty());
        const QColor colour = fieldColour(form.edtPassword);
        EXPECT_TRUE(QString(c.fieldState) == "red" ? isRed(colour) : isYellow(colour)) << qPrintable(colour.name());
        if (c.onlineId) {
            EXPECT_EQ(row(c.onlineId).terminal, QString::fromUtf8(c.onlineOn));
        }
        QTest::keyClick(form.edtPassword, Qt::Key_1);
        const QColor typing = fieldColour(form.edtPassword);
        EXPECT_FALSE(isRed(typing) || isYellow(typing))
            << "the next key clears the refusal's colour, " << qPrintable(typing.name());
        return;
    }
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(AktifKasiyer.ID, QString::number(c.expectedId));
    EXPECT_EQ(AktifKasiyer.Sifre, QString::fromUtf8(c.password));
    EXPECT_TRUE(row(c.expectedId).online);
    EXPECT_EQ(row(c.expectedId).terminal, "KASA-01");
    EXPECT_EQ(ReadIniValue("SETTINGS", "KASIYERADI"), AktifKasiyer.KasiyerAdi);
}

INSTANTIATE_TEST_SUITE_P(Login, LoginCases, ::testing::ValuesIn(loginCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A cashier stored without a password (a waiter picked from the list, a cashier brought from the
// head office without one) is not logged in by GİRİŞ on an empty field, nor on blanks, which the
// password column compares as no text at all: the field is refused as a wrong password.
TEST_F(LoginTest, ABlankPasswordLogsNobodyInEvenACashierStoredWithoutOne)
{
    db::TQuery q(dataModule->connDB);
    q.setSQL("UPDATE TBL_KASIYER_MAIN SET KASIYERSIFRESI = '' WHERE ID = 3");
    q.execSQL();
    for (const char* blank : {"", "   "}) {
        SCOPED_TRACE(std::string("typed '") + blank + "'");
        TfrmKasiyerPassword form;
        form.show();

        TypeAndEnter(form.edtPassword, QString::fromLatin1(blank));

        EXPECT_NE(form.result(), QDialog::Accepted);
        EXPECT_TRUE(AktifKasiyer.ID.isEmpty());
        EXPECT_FALSE(row(3).online);
        EXPECT_TRUE(isRed(fieldColour(form.edtPassword))) << "refused as a wrong password";
    }
}

TEST_F(LoginTest, FillsTheLoggedInCashierFromTheRow)
{
    TfrmKasiyerPassword form;
    form.show();
    TypeAndEnter(form.edtPassword, "2222");
    EXPECT_EQ(AktifKasiyer.ID, "3");
    EXPECT_EQ(AktifKasiyer.KasiyerNo, "3");
    EXPECT_EQ(AktifKasiyer.KasiyerAdi, "Burak Güler");
    EXPECT_EQ(AktifKasiyer.Yetki, "X");
    EXPECT_FALSE(AktifKasiyer.IsAdmin);
}

TEST_F(LoginTest, AttemptAfterLockSetsThePreviousCashierOfflineEvenWhenItFails)
{
    setOnline(1, "KASA-01");
    AktifKasiyer.ID = "1";
    AktifKasiyer.KasiyerAdi = "Kemal Aksoy";
    TfrmKasiyerPassword form;
    form.show();

    TypeAndEnter(form.edtPassword, "0000");

    EXPECT_FALSE(row(1).online);
    EXPECT_EQ(row(1).terminal, "");
    EXPECT_EQ(AktifKasiyer.ID, "1");
}

TEST_F(LoginTest, NewLoginAfterLockMovesTheOnlineFlag)
{
    setOnline(1, "KASA-01");
    AktifKasiyer.ID = "1";
    TfrmKasiyerPassword form;
    form.show();

    TypeAndEnter(form.edtPassword, "1111");

    EXPECT_FALSE(row(1).online);
    EXPECT_TRUE(row(2).online);
    EXPECT_EQ(AktifKasiyer.ID, "2");
}

TEST_F(LoginTest, KeypadTypesDeletesClearsAndLogsIn)
{
    TfrmKasiyerPassword form;
    form.show();
    auto touch = [&](const QString& key) { QTest::mouseClick(form.TouchKeyboard1->Key(key), Qt::LeftButton); };

    for (const char* key : {"1", "2", "3"})
        touch(key);
    touch("⌫");
    EXPECT_EQ(form.edtPassword->text(), "12");
    EXPECT_EQ(form.edtPassword->displayText(), "**");
    touch("SİL");
    EXPECT_EQ(form.edtPassword->text(), "");
    for (int i = 0; i < 4; ++i)
        touch("1");
    QTest::mouseClick(form.btnGiris, Qt::LeftButton);

    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(AktifKasiyer.ID, "2");
}

TEST_F(LoginTest, KapatAndEscapeLeaveWithoutLogin)
{
    for (const bool escape : {false, true}) {
        TfrmKasiyerPassword form;
        form.show();
        QTest::keyClicks(form.edtPassword, "1234");
        if (escape)
            QTest::keyClick(form.edtPassword, Qt::Key_Escape);
        else
            QTest::mouseClick(form.btnKapat, Qt::LeftButton);
        EXPECT_FALSE(form.isVisible()) << "escape=" << escape;
        EXPECT_EQ(form.result(), QDialog::Rejected);
        EXPECT_TRUE(AktifKasiyer.ID.isEmpty());
        EXPECT_FALSE(row(1).online);
    }
}

TEST_F(LoginTest, IsFoundAsLoginWindowWhileItExists)
{
    {
        TfrmKasiyerPassword form;
        EXPECT_NE(FindWindow("TfrmKasiyerPassword", "Kasiyer Şifresi"), 0u);
        EXPECT_EQ(form.windowTitle(), "Kasiyer Şifresi");
    }
    EXPECT_EQ(FindWindow("TfrmKasiyerPassword", "Kasiyer Şifresi"), 0u);
}

TEST_F(LoginTest, DatabaseErrorIsShownAndTheFormStaysOpen)
{
    TfrmKasiyerPassword form;
    form.show();
    dataModule->connDB.close();
    ModalAnswerer answer("Tamam");

    TypeAndEnter(form.edtPassword, "1234");

    EXPECT_EQ(answer.answered(), 1);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(AktifKasiyer.ID.isEmpty());
}

// The logo's gradient is most of the screen: the login's first show draws it once, not again
// for a layout of its text that its own paint asked for.
TEST_F(LoginTest, TheLogoIsDrawnOnceAsTheLoginFirstShows)
{
    TfrmKasiyerPassword form;
    const PaintCounter logo(form.ImgLogo);
    form.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return logo.Count() > 0; }, 5000));
    // Whatever the first paint asked for is delivered.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(logo.Count(), 1);
}

// The login leaves its own background unpainted, so its panels must cover it edge to edge: it
// looks the same as with the background drawn, on the small screens and the large.
TEST_F(LoginTest, ItsPanelsCoverTheWholeWindow)
{
    for (const QSize screen : {QSize(1024, 768), QSize(1920, 1080)}) {
        TfrmKasiyerPassword form;
        form.show();
        form.setFixedSize(screen);
        QCoreApplication::sendPostedEvents();
        // A pixel nothing covers is left transparent.
        const QImage drawn = form.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        form.setAttribute(Qt::WA_NoSystemBackground, false);
        const QImage withBackground = form.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_TRUE(drawn == withBackground) << screen.width() << "x" << screen.height();
    }
}

}  // namespace
