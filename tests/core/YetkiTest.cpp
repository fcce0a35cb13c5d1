// Permissions: the six-letter codes of the logged-in cashier, the two supervisor prompts, the
// back-office user setting, the audit log, and the permission page of the settings panel.

#include "StartupTestSupport.h"
#include "fixtures/AppFolderFixture.h"
#include "fixtures/RecordingShell.h"

#include "core/data/untKasiyer.h"
#include "core/data/untNotifier.h"
#include "core/data/untYetki.h"
#include "core/dialogs/untKasiyerYetki.h"
#include "core/dialogs/untMessage.h"
#include "core/dialogs/untYetkiAyarlari.h"
#include "core/dialogs/untYetkiliPassword.h"
#include "core/widgets/untTouchKeypad.h"
#include "platform/TimeService.h"
#include "platform/db/DbCall.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

namespace {

class RecordingLines : public IMesajSatirlari {
public:
    void ShowMyMessage(const QString& Satir1, const QString& Satir2) override { lines << Satir1 << Satir2; }
    QStringList lines;
};

class YetkiTest : public DbTest {
protected:
    bool withDemoData() const override { return true; }
    void SetUp() override
    {
        DbTest::SetUp();
        YetkiKeyBusy = false;
    }
    void TearDown() override
    {
        AktifKasiyer = TKasiyer();
        AktifUser.reset();
        DbTest::TearDown();
    }
    void loginAs(const QString& id, const QString& no, const QString& yetki)
    {
        AktifKasiyer = TKasiyer {id, QString(), no, QString(), yetki, yetki == "A"};
    }
    QVariant scalar(const QString& sql)
    {
        db::TQuery q(dataModule->connDB);
        q.setSQL(sql);
        q.open();
        return q.fields(0).value();
    }
    void exec(const QString& sql) { dataModule->connDB.execute(sql); }

    ScopedShell shell;
    ScopedRuntimeDir runtime;
};

// Demo grants: type "R" (waiters) holds ADSADD but not HSPALM; type "X" (cashiers) holds both.
struct KontrolCase {
    const char* yetki;
    const char* kod;
    bool expected;
};
void PrintTo(const KontrolCase& c, std::ostream* os) { *os << c.yetki << " " << c.kod; }

const KontrolCase kontrolCases[] = {
    {"A", "ZRAPOR", true}, {"A", "YOKKOD", true},  {"R", "ADSADD", true},  {"R", "HSPALM", false},
    {"X", "HSPALM", true}, {"X", "ZRAPOR", false}, {"R", "YOKKOD", false}, {"Z", "ADSADD", false},
};

class YetkiKontrolCases : public YetkiTest, public ::testing::WithParamInterface<KontrolCase> { };

TEST_P(YetkiKontrolCases, AnswersFromTheCashiersType)
{
    const KontrolCase& c = GetParam();
    loginAs("9", "9", c.yetki);
    EXPECT_EQ(YetkiKontrol(c.kod, false), c.expected) << c.yetki << " " << c.kod;
}

INSTANTIATE_TEST_SUITE_P(Yetki, YetkiKontrolCases, ::testing::ValuesIn(kontrolCases));

TEST_F(YetkiTest, AdministratorPassesWithoutAskingTheDatabase)
{
    loginAs("1", "1", "A");
    dataModule->connDB.close();
    EXPECT_TRUE(YetkiKontrol("CLSBSF", true));
    EXPECT_TRUE(shell->ofKind(ShellCall::Kind::Beep).empty());
}

TEST_F(YetkiTest, RefusalWithMessageShowsTheLinesAndSoundsTheBuzzer)
{
    RecordingLines lines;
    SetMesajSatirlari(&lines);
    TimeService::SetTimeScale(0.0);
    loginAs("2", "2", "R");

    EXPECT_FALSE(YetkiKontrol("ZRAPOR", true));
    EXPECT_FALSE(YetkiKontrol("ZRAPOR", false));
    SetMesajSatirlari(nullptr);
    TimeService::SetTimeScale(1.0);

    EXPECT_EQ(lines.lines, QStringList({"BU İŞLEMİ YAPMK İÇİN", "! YETKİNİZ  YOKTUR !"}));
    EXPECT_EQ(shell->ofKind(ShellCall::Kind::Beep).size(), 3u);
}

// The supervisor prompt for HSPALM: which password lets the operation through.
struct PromptCase {
    const char* name;
    const char* password;
    bool granted;
    const char* message;
};
void PrintTo(const PromptCase& c, std::ostream* os) { *os << c.name; }

const PromptCase promptCases[] = {
    {"Empty", "   ", false, "Lütfen Yetkili Kasiyer Şifresini Girin.!"},
    {"Unknown", "0000", false, "Şifre Geçerli Değil.!"},
    {"WaiterWithoutTheGrant", "1111", false, "Girmiş Olduğunu Şifreye Ait Kasiyer Yetkili Değil.!"},
    {"CashierWithTheGrant", "2222", true, ""},
    {"Administrator", "1234", true, ""},
};

class KasiyerYetkiCases : public YetkiTest, public ::testing::WithParamInterface<PromptCase> { };

TEST_P(KasiyerYetkiCases, EnterChecksThePassword)
{
    const PromptCase& c = GetParam();
    loginAs("2", "2", "R");
    TfrmKasiyerYetki prompt("HSPALM");
    prompt.show();
    ModalAnswerer answer("Tamam");

    TypeAndEnter(prompt.edtPassword, QString::fromUtf8(c.password));

    EXPECT_EQ(prompt.result() == QDialog::Accepted, c.granted);
    EXPECT_EQ(answer.seenTexts(), c.granted ? QStringList() : QStringList({QString::fromUtf8(c.message)}));
    EXPECT_EQ(YetkiKeyBusy, c.granted) << "typing sets the guard, a refusal clears it";
}

INSTANTIATE_TEST_SUITE_P(Yetki, KasiyerYetkiCases, ::testing::ValuesIn(promptCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(YetkiTest, SupervisorPromptShowsThePermissionAndIsUsableByTouch)
{
    TfrmKasiyerYetki prompt("ZRAPOR");
    prompt.show();
    EXPECT_EQ(prompt.windowTitle(), "Yetkili Kasiyer Şifresi");
    EXPECT_EQ(prompt.edtYetki->text(),
              scalar("SELECT YETKIADI FROM TBL_ADISYON_YETKI_TANIM WHERE YETKIKODU = 'ZRAPOR'"));
    EXPECT_FALSE(prompt.edtYetkiKodu->isVisible());

    for (const char* key : {"1", "2", "3", "4"})
        QTest::mouseClick(prompt.TouchKeyboard1->Key(key), Qt::LeftButton);
    EXPECT_TRUE(YetkiKeyBusy);
    EXPECT_EQ(prompt.edtPassword->displayText(), "****");
    QTest::mouseClick(prompt.btnGiris, Qt::LeftButton);
    EXPECT_EQ(prompt.result(), QDialog::Accepted);
}

// The longest permission names are wider than the keypad: the prompt widens to them and shows
// each whole, from its first letter.
TEST_F(YetkiTest, SupervisorPromptShowsTheWholePermissionName)
{
    for (const char* kod : {"ADSACK", "TTRSAT", "ZRAPOR"}) {
        SCOPED_TRACE(kod);
        TfrmKasiyerYetki prompt(kod);
        prompt.show();
        QLineEdit* edit = prompt.edtYetki;
        QStyleOptionFrame option;
        option.initFrom(edit);
        const QRect text = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        EXPECT_GE(text.width(), edit->fontMetrics().horizontalAdvance(edit->text()))
            << edit->text().toStdString() << " is cut";
        EXPECT_EQ(edit->cursorPosition(), 0);
        EXPECT_TRUE(prompt.screen()->geometry().contains(prompt.frameGeometry()));
    }
}

TEST_F(YetkiTest, SupervisorPromptKapatRefuses)
{
    TfrmKasiyerYetki prompt("ZRAPOR");
    prompt.show();
    QTest::keyClicks(prompt.edtPassword, "1234");
    QTest::mouseClick(prompt.btnKapat, Qt::LeftButton);
    EXPECT_NE(prompt.result(), QDialog::Accepted);
}

// The back-office prompt for "UPDATEYETKI": user 001 is an administrator, 002 holds the
// setting, 003 (added here) does not.
const PromptCase userPromptCases[] = {
    {"Empty", "", false, "Lütfen Yetkili Şifresini Girin.!"},
    {"Unknown", "0000", false, "Şifre Geçerli Değil.!"},
    {"UserWithoutTheSetting", "7777", false, "Girmiş Olduğunu Şifreye Ait Kullanıcı Yetkili Değil.!"},
    {"UserWithTheSetting", "5555", true, ""},
    {"AdministratorUser", "9999", true, ""},
};

class YetkiliPasswordCases : public YetkiTest, public ::testing::WithParamInterface<PromptCase> { };

TEST_P(YetkiliPasswordCases, EnterChecksTheUser)
{
    const PromptCase& c = GetParam();
    exec("INSERT INTO TBL_USER_MAIN (ID, USERCODE, PASSWORD, DESCRIPTION, ADMIN) VALUES (3, '003', '7777', 'Garson', "
         "0)");
    TfrmYetkiliPassword prompt("UPDATEYETKI");
    prompt.show();
    ModalAnswerer answer("Tamam");

    TypeAndEnter(prompt.edtPassword, QString::fromUtf8(c.password));

    EXPECT_EQ(prompt.result() == QDialog::Accepted, c.granted);
    EXPECT_EQ(answer.seenTexts(), c.granted ? QStringList() : QStringList({QString::fromUtf8(c.message)}));
}

INSTANTIATE_TEST_SUITE_P(Yetki, YetkiliPasswordCases, ::testing::ValuesIn(userPromptCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(YetkiTest, UserPromptShowsTheSettingsDescription)
{
    TfrmYetkiliPassword prompt("UPDATEYETKI");
    EXPECT_EQ(prompt.windowTitle(), "Yetkili Şifresi");
    EXPECT_EQ(prompt.edtYetki->text(), scalar("SELECT DESCRIPTION FROM TBL_USER_SETTINGS WHERE NAME = 'UPDATEYETKI'"));
}

TEST_F(YetkiTest, UserSettingPermissionOfTheProgramUser)
{
    exec("INSERT INTO TBL_USER_MAIN (ID, USERCODE, PASSWORD, DESCRIPTION, ADMIN) VALUES (3, '003', '7777', 'Garson', "
         "0)");
    const struct {
        int id;
        bool admin;
        bool expected;
    } users[] = {{1, true, true}, {2, false, true}, {3, false, false}};
    for (const auto& u : users) {
        AktifUser = std::make_unique<TUser>(u.id, QString(), QString(), QString(), u.admin);
        EXPECT_EQ(UserSettingPermission("UPDATEYETKI"), u.expected) << u.id;
    }
}

// Log rows as another till sees them: only what was committed.
QStringList committedLogRows(const QString& connectionString)
{
    db::TDbConnection otherTill;
    otherTill.setConnectionString(connectionString);
    otherTill.open();
    db::TQuery q(otherTill);
    q.setSQL("SELECT ISLEMTIPI, ONCEKIKOD, YENIKOD FROM TBL_LOG WHERE FORMID = 77 ORDER BY ID");
    q.open();
    QStringList rows;
    for (q.first(); !q.eof(); q.next())
        rows << q.fields(0).asString() + "|" + q.fields(1).asString() + "|" + q.fields(2).asString();
    return rows;
}

// Without a transaction of the caller the rows are committed at once: a transaction left open on
// the branch database would hold every other till. Inside the caller's transaction they stand or
// fall with the caller's work.
TEST_F(YetkiTest, LogKaydetCommitsAloneOrLeavesTheRowsToTheCallersTransaction)
{
    enum class Caller { None, Commits, RollsBack };
    const struct {
        const char* name;
        Caller caller;
        QStringList committed;
    } cases[] = {
        {"no transaction of the caller", Caller::None, {"U|C001|C002", "D|C002|"}},
        {"caller commits", Caller::Commits, {"U|C001|C002", "D|C002|"}},
        {"caller rolls back", Caller::RollsBack, {}},
    };
    exec("INSERT INTO TBL_FORMS (ID, FORMADI) VALUES (77, 'frmLogDeneme')");
    const QString connectionString = app->connectionString();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM TBL_LOG WHERE FORMID = 77");
        {
            std::optional<db::TTransaction> caller;
            if (c.caller != Caller::None)
                caller.emplace(dataModule->connDB);
            ASSERT_TRUE(LogKaydet(77, "U", "C001", "C002"));
            ASSERT_TRUE(LogKaydet(77, "D", "C002", "C003"));
            EXPECT_EQ(dataModule->connDB.inTransaction(), c.caller != Caller::None);
            if (caller) {
                EXPECT_TRUE(committedLogRows(connectionString).isEmpty()) << "the caller's to commit";
                if (c.caller == Caller::Commits)
                    caller->commit();
            }
        }
        EXPECT_FALSE(dataModule->connDB.inTransaction());
        EXPECT_EQ(committedLogRows(connectionString), c.committed);
    }
}

TEST_F(YetkiTest, LogKaydetErrorIsShownAndRollsBackWhatIsOpen)
{
    ModalAnswerer answer("Tamam");
    SetErrorNotifier([](const QString& Text) { ShowMessageForm(Text, mtError, true); });
    for (const bool callerTransaction : {true, false}) {
        SCOPED_TRACE(callerTransaction ? "inside the caller's transaction" : "alone");
        std::optional<db::TTransaction> caller;
        if (callerTransaction)
            caller.emplace(dataModule->connDB);
        exec("INSERT INTO TBL_FORMS (ID, FORMADI) VALUES (78, 'frmDeneme')");

        EXPECT_FALSE(LogKaydet(999, "I", "", "X"));  // no such form

        EXPECT_FALSE(dataModule->connDB.inTransaction());
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM TBL_FORMS WHERE ID = 78").toInt(), callerTransaction ? 0 : 1)
            << "the caller's work goes with the failed row";
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM TBL_LOG WHERE FORMID = 999").toInt(), 0);
        exec("DELETE FROM TBL_FORMS WHERE ID = 78");
    }
    ASSERT_EQ(answer.seenTexts().size(), 2);
    for (const QString& text : answer.seenTexts())
        EXPECT_TRUE(text.startsWith("Log Kayıt Hata : ")) << qPrintable(text);
    SetErrorNotifier({});
}

class YetkiAyarlariTest : public YetkiTest {
protected:
    QString sifre(int id)
    {
        return scalar(QString("SELECT KASIYERSIFRESI FROM TBL_KASIYER_MAIN WHERE ID = %1").arg(id)).toString();
    }
};

TEST_F(YetkiAyarlariTest, EditorListsAndSavesTheGrantsOfAType)
{
    TYetkiAyarlari page;
    page.cbxYetkiTipi->setCurrentIndex(1);  // "X"
    ASSERT_EQ(page.lstYetki->count(), scalar("SELECT COUNT(*) FROM TBL_ADISYON_YETKI_TIP WHERE TIP = 'X'").toInt());
    QListWidgetItem* granted = nullptr;
    QListWidgetItem* refused = nullptr;
    for (int i = 0; i < page.lstYetki->count(); ++i) {
        QListWidgetItem* item = page.lstYetki->item(i);
        (item->checkState() == Qt::Checked ? granted : refused) = item;
    }
    ASSERT_TRUE(granted && refused);
    const int grantedId = granted->data(Qt::UserRole).toInt();
    const int refusedId = refused->data(Qt::UserRole).toInt();
    // A tap anywhere on the row turns it over once, the text as well as the box.
    page.resize(1000, 700);
    page.show();
    for (QListWidgetItem* item : {granted, refused}) {
        page.lstYetki->scrollToItem(item);
        const QRect row = page.lstYetki->visualItemRect(item);
        QTest::mouseClick(page.lstYetki->viewport(), Qt::LeftButton, {}, QPoint(row.right() - 4, row.center().y()));
    }
    EXPECT_EQ(granted->checkState(), Qt::Unchecked);
    EXPECT_EQ(refused->checkState(), Qt::Checked);
    ModalAnswerer yes("Evet");
    ModalAnswerer ok("Tamam");

    page.btnYetkiSaveClick();

    EXPECT_EQ(ok.seenTexts(), QStringList({"Kayıt Yapıldı."}));
    EXPECT_EQ(scalar(QString("SELECT AKTIF FROM TBL_ADISYON_YETKI_TIP WHERE ID = %1").arg(grantedId)).toInt(), 0);
    EXPECT_EQ(scalar(QString("SELECT AKTIF FROM TBL_ADISYON_YETKI_TIP WHERE ID = %1").arg(refusedId)).toInt(), 1);
}

TEST_F(YetkiAyarlariTest, QuoteInTheNewPasswordChangesOnlyTheAdministrator)
{
    loginAs("1", "1", "A");
    TYetkiAyarlari page;
    page.edtAdminPassword->setText("x' --");
    ModalAnswerer yes("Evet");
    ModalAnswerer ok("Tamam");

    page.btnAdminPasswordSaveClick();

    EXPECT_EQ(ok.seenTexts(), QStringList({"Kayıt Yapıldı."}));
    EXPECT_EQ(sifre(1), "x' --");
    EXPECT_EQ(sifre(2), "1111");
    EXPECT_EQ(sifre(3), "2222");
}

TEST_F(YetkiAyarlariTest, PasswordChangeThatFindsNoRowIsNotReportedAsSaved)
{
    loginAs("1", "99", "A");  // the cashier's number is gone from the table
    TYetkiAyarlari page;
    page.edtAdminPassword->setText("4321");
    ModalAnswerer yes("Evet");
    ModalAnswerer ok("Tamam");

    page.btnAdminPasswordSaveClick();

    ASSERT_EQ(ok.seenTexts().size(), 1);
    EXPECT_NE(ok.seenTexts().at(0), "Kayıt Yapıldı.");
    EXPECT_EQ(sifre(1), "1234");
}

// The login knows a cashier by the password alone: a password another active cashier has, in
// any letter case the login would accept, is refused in words and changes nothing.
struct SifreCakismasi {
    const char* name;
    const char* otherPassword;  // cashier 2's, set before the change
    bool otherActive;
    const char* typed;
    bool saved;
};
void PrintTo(const SifreCakismasi& c, std::ostream* os) { *os << c.name; }

const SifreCakismasi sifreCakismalari[] = {
    {"AnotherActiveCashiers", "1111", true, "1111", false},
    {"AnotherInOtherLetterCase", "Işık", true, "IŞIK", false},
    {"APassiveCashiers", "1111", false, "1111", true},
    {"TheAdministratorsOwn", "1111", true, "1234", true},
};

class SifreCakismasiCases : public YetkiAyarlariTest, public ::testing::WithParamInterface<SifreCakismasi> { };

TEST_P(SifreCakismasiCases, PasswordOfAnotherActiveCashierIsRefusedInWords)
{
    const SifreCakismasi& c = GetParam();
    db::TQuery other(dataModule->connDB);
    other.setSQL("UPDATE TBL_KASIYER_MAIN SET KASIYERSIFRESI = @S, AKTIF = @A WHERE ID = 2");
    other.addParam("@S", QString::fromUtf8(c.otherPassword));
    other.addParam("@A", QVariant(c.otherActive));
    other.execSQL();
    loginAs("1", "1", "A");
    TYetkiAyarlari page;
    page.edtAdminPassword->setText(QString::fromUtf8(c.typed));
    ModalAnswerer yes("Evet");
    ModalAnswerer ok("Tamam");

    page.btnAdminPasswordSaveClick();

    EXPECT_EQ(ok.seenTexts(),
              QStringList({c.saved ? "Kayıt Yapıldı." : "Bu Şifre Kullanılamaz.! Lütfen Başka Bir Şifre Giriniz."}));
    EXPECT_EQ(sifre(1), c.saved ? QString::fromUtf8(c.typed) : QString("1234"));
    EXPECT_EQ(sifre(2), QString::fromUtf8(c.otherPassword));
    EXPECT_FALSE(dataModule->connDB.inTransaction());
}

INSTANTIATE_TEST_SUITE_P(Yetki, SifreCakismasiCases, ::testing::ValuesIn(sifreCakismalari),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(YetkiAyarlariTest, EmptyPasswordAndNoAnswerChangeNothing)
{
    loginAs("1", "1", "A");
    TYetkiAyarlari page;
    {
        page.edtAdminPassword->setText("   ");
        ModalAnswerer ok("Tamam");
        page.btnAdminPasswordSaveClick();
        EXPECT_EQ(ok.seenTexts(), QStringList({"Lütfen Şifreyi Giriniz.!"}));
    }
    {
        page.edtAdminPassword->setText("4321");
        ModalAnswerer no("Hayır");
        page.btnAdminPasswordSaveClick();
        EXPECT_EQ(no.answered(), 1);
    }
    EXPECT_EQ(sifre(1), "1234");
}

}  // namespace
