// The start-up sequence run in this process, the update script, ExitProgram with the recording
// shell, the computer name and the start-up thread.

#include "StartupTestSupport.h"
#include "fixtures/AppFolderFixture.h"
#include "fixtures/RecordingShell.h"

#include "core/data/untIniSettings.h"
#include "core/data/untKasiyer.h"
#include "core/dialogs/untKasiyerPassword.h"
#include "core/dialogs/untSplashScreen.h"
#include "core/startup/untStartup.h"
#include "core/system/MappingBat.h"
#include "core/system/untExitProgram.h"
#include "core/system/untMyThread.h"
#include "core/widgets/untTouchStyle.h"
#include "platform/IniFile.h"
#include "platform/WindowMessages.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <optional>
#include <utility>

namespace {

class StartupTest : public DbTest {
protected:
    bool withDemoData() const override { return true; }
    void TearDown() override
    {
        AktifKasiyer = TKasiyer();
        DbTest::TearDown();
    }
    QVariant scalar(const QString& sql)
    {
        db::TQuery q(dataModule->connDB);
        q.setSQL(sql);
        q.open();
        return q.isEmpty() ? QVariant() : q.fields(0).value();
    }
    bool tableExists(const QString& name)
    {
        return scalar("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = '" + name + "'").toInt() == 1;
    }
    QStringList dbLog() const
    {
        const QString text = QString::fromUtf8(app->readFile("DBLOG.TXT"));
        return text.isEmpty() ? QStringList() : text.trimmed().split('\n');
    }

    ScopedShell shell;
    ScopedRuntimeDir runtime;
};

// ---- update script ------------------------------------------------------------------------

TEST_F(StartupTest, UpdateScriptRunsEveryBatchLogsEachFailureAndIsDeleted)
{
    app->writeFile("ZENTORIAUPDATE.TXT",
                   "/****** Object:  Table [dbo].[T_A] ******/\r\n"
                   "CREATE TABLE T_A (A INTEGER);\r\n"
                   "GO\r\n"
                   "INSERT INTO T_YOK VALUES (1);\r\n"
                   "GO\r\n"
                   "INSERT INTO T_A VALUES (1);\r\n"
                   "INSERT INTO T_A VALUES (2);\r\n"
                   "GO\r\n"
                   "go\r\n"
                   "INSERT INTO T_A VALUES (3);\r\n"
                   " GO\r\n"
                   "GO\r\n"
                   "UPDATE T_EKSIK SET X = 1;\r\n"
                   "GO\r\n"
                   "INSERT INTO T_A VALUES (99);\r\n");

    RunUpdateScript();

    EXPECT_FALSE(app->exists("ZENTORIAUPDATE.TXT"));
    EXPECT_EQ(scalar("SELECT GROUP_CONCAT(A) FROM (SELECT A FROM T_A ORDER BY A)").toString(), "1,2")
        << "later batches run, the batch after the last GO does not";
    const QStringList log = dbLog();
    ASSERT_EQ(log.size(), 3) << qPrintable(log.join(" / "));
    EXPECT_TRUE(log.at(0).contains("T_YOK"));
    EXPECT_TRUE(log.at(2).contains("T_EKSIK"));
}

TEST_F(StartupTest, FailedUpdateBatchLeavesNothingHalfDone)
{
    app->writeFile("ZENTORIAUPDATE.TXT",
                   "CREATE TABLE T_B (A INTEGER);\nGO\n"
                   "INSERT INTO T_B VALUES (5);\nINSERT INTO T_YOK VALUES (1);\nGO\n");
    RunUpdateScript();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM T_B").toInt(), 0);
    EXPECT_EQ(dbLog().size(), 1);
}

TEST_F(StartupTest, UpdateScriptWithoutErrorsWritesNoLogAndAnErrorReplacesAnOldLog)
{
    app->writeFile("ZENTORIAUPDATE.TXT", "CREATE TABLE T_C (A INTEGER);\nGO\n");
    RunUpdateScript();
    EXPECT_TRUE(tableExists("T_C"));
    EXPECT_FALSE(app->exists("DBLOG.TXT"));

    app->writeFile("DBLOG.TXT", "eski satır 1\neski satır 2\n");
    app->writeFile("ZENTORIAUPDATE.TXT", "SELECT * FROM T_YOK;\nGO\n");
    RunUpdateScript();
    EXPECT_EQ(dbLog().size(), 1);
    EXPECT_FALSE(dbLog().join('\n').contains("eski"));
}

TEST_F(StartupTest, NoUpdateScriptDoesNothing)
{
    RunUpdateScript();
    EXPECT_FALSE(app->exists("DBLOG.TXT"));
}

// ---- ExitProgram, computer name, start-up thread -------------------------------------------

struct ExitCase {
    const char* name;
    bool restart;
    bool cashierLoggedIn;
    bool connected;
};
void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }

const ExitCase exitCases[] = {
    {"NoRestartNoCashier", false, false, true},
    {"NoRestartCashierOnline", false, true, true},
    {"RestartCashierOnline", true, true, true},
    {"RestartWithDatabaseGone", true, true, false},
};

class ExitProgramCases : public StartupTest, public ::testing::WithParamInterface<ExitCase> { };

TEST_P(ExitProgramCases, SetsTheCashierOfflineRestartsWhenAskedAndEndsWithCodeOne)
{
    const ExitCase& c = GetParam();
    dataModule->connDB.execute("UPDATE TBL_KASIYER_MAIN SET ONLINE = 1, TERMINAL = 'KASA-01' WHERE ID = 2");
    if (c.cashierLoggedIn)
        AktifKasiyer.ID = "2";
    if (!c.connected)
        dataModule->connDB.close();
    // The new instance the restart starts runs its single-instance check at once, maybe before
    // this process has ended: it must not find this till's window.
    TMessageWindow salesForm(QStringLiteral("TfrmMain"), QStringLiteral("Kelvora Zentoria"));
    ASSERT_NE(salesForm.handle(), 0u);
    std::optional<HWND> foundByNewInstance;
    shell->onRestart
        = [&] { foundByNewInstance = FindWindow(QStringLiteral("TfrmMain"), QStringLiteral("Kelvora Zentoria")); };

    try {
        ExitProgram(c.restart);
        FAIL() << "ExitProgram returned";
    } catch (const TerminateCalled& end) {
        EXPECT_EQ(end.exitCode, 1);
    }

    std::vector<ShellCall::Kind> kinds;
    for (const ShellCall& call : shell->calls)
        kinds.push_back(call.kind);
    std::vector<ShellCall::Kind> expected;
    if (c.restart)
        expected.push_back(ShellCall::Kind::RestartSelf);
    expected.push_back(ShellCall::Kind::TerminateSelf);
    EXPECT_EQ(kinds, expected);
    EXPECT_EQ(foundByNewInstance, c.restart ? std::optional<HWND>(0) : std::nullopt);
    EXPECT_EQ(QString::fromUtf8(app->readFile("R.txt")).trimmed(), c.restart ? "1" : "");
    if (!c.connected)
        dataModule->connDB.open();
    const bool offlineExpected = c.cashierLoggedIn && c.connected;
    EXPECT_EQ(scalar("SELECT ONLINE FROM TBL_KASIYER_MAIN WHERE ID = 2").toInt(), offlineExpected ? 0 : 1);
    EXPECT_EQ(scalar("SELECT TERMINAL FROM TBL_KASIYER_MAIN WHERE ID = 2").toString(),
              offlineExpected ? "" : "KASA-01");
}

INSTANTIATE_TEST_SUITE_P(Startup, ExitProgramCases, ::testing::ValuesIn(exitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupTest, ComputerNameOrComputerError)
{
    EXPECT_EQ(GetComputerNameStr(), "KASA-01");
    shell->hostName.clear();
    EXPECT_EQ(GetComputerNameStr(), "COMPUTER_ERROR");
}

TEST_F(StartupTest, StartupThreadOpensTheExportFolderMinimised)
{
    const struct {
        const char* xmlPath;
        const char* opened;  // nullptr: nothing opened
    } cases[] = {
        {"/srv/xml/", "/srv/xml"}, {"C:\\EFATURA\\XML\\", "C:\\EFATURA\\XML"}, {"/srv/xml", "/srv/xml"}, {"", nullptr}};
    for (const auto& c : cases) {
        shell->calls.clear();
        WriteIniValue("EARCHIVE", "XMLPATH", c.xmlPath);
        TMyThread thread(true);
        thread.Execute();
        const auto opened = shell->ofKind(ShellCall::Kind::ShellExecute);
        if (!c.opened) {
            EXPECT_TRUE(opened.empty()) << c.xmlPath;
            continue;
        }
        ASSERT_EQ(opened.size(), 1u) << c.xmlPath;
        EXPECT_EQ(opened[0].verb, "open");
        EXPECT_EQ(opened[0].program, c.opened);
        EXPECT_EQ(opened[0].mode, TShowMode::Minimized);
    }
}

// ---- single-instance check in this process -------------------------------------------------

struct InstanceCase {
    const char* className;
    const char* caption;  // of the window already there
    QStringList asked;  // captions the check looks for
    bool found;
};
void PrintTo(const InstanceCase& c, std::ostream* os)
{
    *os << c.className << " " << c.caption << " / " << c.asked.join(", ").toStdString();
}

// The captions the till itself looks for, all in one look.
const QStringList tillCaptions {"Kelvora Zentoria", "Zentoria", "Kasiyer Şifresi"};

const InstanceCase instanceCases[] = {
    {"TfrmMain", "Kelvora Zentoria", {"Kelvora Zentoria"}, true},
    {"TfrmMain", "Zentoria", {"Zentoria"}, true},
    {"TfrmKasiyerPassword", "Kasiyer Şifresi", {"Kasiyer Şifresi"}, true},
    {"TfrmMain", "Kelvora Zentoria", {"Zentoria"}, false},
    {"TfrmLogs", "Kelvora Zentoria", {"Kelvora Zentoria"}, false},
    {"TfrmKasiyerPassword", "Kasiyer Şifresi", tillCaptions, true},
    {"TfrmMain", "Zentoria", tillCaptions, true},
    {"tfrmmain", "KELVORA ZENTORIA", tillCaptions, true},
    {"TfrmMain", "Kelvora", tillCaptions, false},
    {"TfrmLogs", "Zentoria", tillCaptions, false},
};

class SingleInstanceCases : public StartupTest, public ::testing::WithParamInterface<InstanceCase> { };

TEST_P(SingleInstanceCases, FindsSalesFormOrLoginByCaption)
{
    const InstanceCase& c = GetParam();
    TMessageWindow other(c.className, QString::fromUtf8(c.caption));
    ModalAnswerer answer("Tamam");

    EXPECT_EQ(CheckSingleInstance(c.asked), c.found);

    EXPECT_EQ(answer.seenTexts(), c.found ? QStringList({"Bu Yazılım Sistemde Açık Durumda.!"}) : QStringList());
}

INSTANTIATE_TEST_SUITE_P(Startup, SingleInstanceCases, ::testing::ValuesIn(instanceCases));

// ---- the start-up sequence -----------------------------------------------------------------

// Stands in for the sales form: frees the splash when shown, as the sales form does, and
// closes itself once the message loop runs.
class StandInMainForm : public IMainForm {
public:
    struct Seen {
        bool created = false;
        bool splashVisible = false;
        bool updateScriptGone = false;
        QString statusPanel3;
        QString styleSheet;
    };
    StandInMainForm(Seen& seen, const TestAppFolder& app)
        : m_seen(seen)
    {
        m_seen.created = true;
        m_seen.splashVisible = frmSplashScreen && frmSplashScreen->isVisible();
        m_seen.updateScriptGone = !app.exists("ZENTORIAUPDATE.TXT");
        m_seen.styleSheet = qApp->styleSheet();
        QTimer::singleShot(0, &m_form, [this] {
            FreeSplashScreen();
            m_form.close();
        });
    }
    QWidget* Form() override { return &m_form; }
    void SetStatusPanelText(int Index, const QString& Text) override
    {
        if (Index == 3)
            m_seen.statusPanel3 = Text;
    }

private:
    Seen& m_seen;
    QWidget m_form;
};

class StartupSequenceTest : public StartupTest {
protected:
    int run()
    {
        return RunZentoria([this] { return std::make_unique<StandInMainForm>(seen, *app); });
    }
    void setting(const char* key, const QString& value) { WriteIniValue("SETTINGS", key, value); }

    StandInMainForm::Seen seen;
    ShownWindows windows;
};

TEST_F(StartupSequenceTest, LoginLeadsThroughTheUpdateScriptToTheSalesForm)
{
    app->writeFile("ZENTORIAUPDATE.TXT", "CREATE TABLE T_GUNCEL (A INTEGER);\nGO\n");
    OnModal login("TfrmKasiyerPassword",
                  [](QWidget* form) { TypeAndEnter(static_cast<TfrmKasiyerPassword*>(form)->edtPassword, "1234"); });

    EXPECT_EQ(run(), 0);

    EXPECT_EQ(windows.classes.value(0), "TfrmKasiyerPassword");
    EXPECT_TRUE(seen.created);
    EXPECT_TRUE(seen.updateScriptGone);
    EXPECT_TRUE(tableExists("T_GUNCEL"));
    EXPECT_EQ(seen.statusPanel3, "KASİYER ADI : Kemal Aksoy (A)  ");
    EXPECT_EQ(ReadIniValue("SETTINGS", "ISFIRSTSHOW"), "1");
    EXPECT_EQ(scalar("SELECT TERMINAL FROM TBL_KASIYER_MAIN WHERE ID = 1").toString(), "KASA-01");
}

// The start-up mark replaces the settings file, which waits for the disk: it is written once the
// login is on the screen, before the cashier's password is taken.
class StartupFirstPaintWatch : public QObject {
public:
    explicit StartupFirstPaintWatch(const TestAppFolder& app)
        : m_app(app)
    {
        qApp->installEventFilter(this);
    }
    ~StartupFirstPaintWatch() override { qApp->removeEventFilter(this); }
    bool painted() const { return m_painted; }
    bool markOnDiskAtFirstPaint() const { return m_markAtFirstPaint; }
    bool markOnDisk() const { return m_app.readFile(QString::fromLatin1(ZentoriaIni)).contains("ISFIRSTSHOW=1"); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_painted && event->type() == QEvent::Paint && watched->inherits("TfrmKasiyerPassword")) {
            m_painted = true;
            m_markAtFirstPaint = markOnDisk();
        }
        return false;
    }

private:
    const TestAppFolder& m_app;
    bool m_painted = false;
    bool m_markAtFirstPaint = false;
};

TEST_F(StartupSequenceTest, TheStartMarkIsWrittenOnceTheLoginIsPainted)
{
    setting("ISFIRSTSHOW", "0");
    const StartupFirstPaintWatch watch(*app);
    bool markWhileTyping = false;
    OnModal login("TfrmKasiyerPassword", [&](QWidget* form) {
        markWhileTyping = QTest::qWaitFor([&] { return watch.painted() && watch.markOnDisk(); }, 5000);
        TypeAndEnter(static_cast<TfrmKasiyerPassword*>(form)->edtPassword, "1234");
    });

    EXPECT_EQ(run(), 0);

    EXPECT_TRUE(watch.painted());
    EXPECT_FALSE(watch.markOnDiskAtFirstPaint());
    EXPECT_TRUE(markWhileTyping);
    EXPECT_TRUE(seen.created);
    EXPECT_EQ(ReadIniValue("SETTINGS", "ISFIRSTSHOW"), "1");
}

TEST_F(StartupSequenceTest, ACancelledLoginStillLeavesTheStartMark)
{
    setting("ISFIRSTSHOW", "0");
    ModalAnswerer close("KAPAT");
    EXPECT_EQ(run(), 0);
    EXPECT_FALSE(seen.created);
    EXPECT_EQ(ReadIniValue("SETTINGS", "ISFIRSTSHOW"), "1");
}

TEST_F(StartupSequenceTest, SplashIsHiddenDuringLoginAndShownAgainUntilTheSalesForm)
{
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    ASSERT_TRUE(picture.save(app->file("SplashScreen.PNG")));
    bool splashDuringLogin = true;
    QSize splashSize;
    OnModal login("TfrmKasiyerPassword", [&](QWidget* form) {
        splashDuringLogin = frmSplashScreen && frmSplashScreen->isVisible();
        splashSize = frmSplashScreen ? frmSplashScreen->size() : QSize();
        TypeAndEnter(static_cast<TfrmKasiyerPassword*>(form)->edtPassword, "1111");
    });

    EXPECT_EQ(run(), 0);

    EXPECT_EQ(windows.classes.value(0), "TfrmSplashScreen");
    EXPECT_FALSE(splashDuringLogin);
    EXPECT_EQ(splashSize, QSize(300, 200));
    EXPECT_TRUE(seen.splashVisible);
    EXPECT_EQ(frmSplashScreen, nullptr);
}

// The login is styled while the branch database opens, before the splash makes way for it:
// the wait for the database is when the main thread has nothing else to do.
class LoginStyledWatch : public QObject {
public:
    LoginStyledWatch() { qApp->installEventFilter(this); }
    ~LoginStyledWatch() override { qApp->removeEventFilter(this); }
    std::optional<bool> splashShownWhenStyled;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!splashShownWhenStyled && event->type() == QEvent::Polish && watched->inherits("TfrmKasiyerPassword"))
            splashShownWhenStyled = frmSplashScreen && frmSplashScreen->isVisible();
        return false;
    }
};

TEST_F(StartupSequenceTest, TheLoginIsStyledWhileTheDatabaseOpens)
{
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    ASSERT_TRUE(picture.save(app->file("SplashScreen.PNG")));
    const LoginStyledWatch watch;
    ModalAnswerer close("KAPAT");

    EXPECT_EQ(run(), 0);

    ASSERT_TRUE(watch.splashShownWhenStyled.has_value());
    EXPECT_TRUE(*watch.splashShownWhenStyled);
    EXPECT_EQ(close.answered(), 1);
}

// The till starts with the start-up part of its skin (as the program's main does): the login is
// made with it alone; the settings dialog and the sales form get the whole sheet.
class StartupSkinTest : public StartupSequenceTest {
protected:
    void SetUp() override
    {
        StartupSequenceTest::SetUp();
        ASSERT_TRUE(LoadTouchSkin(TouchSkin::Whole));
        whole = qApp->styleSheet();
        ASSERT_TRUE(LoadTouchSkin(TouchSkin::StartUp));
        startUp = qApp->styleSheet();
    }
    void TearDown() override
    {
        LoadTouchSkin();
        StartupSequenceTest::TearDown();
    }
    QString whole;
    QString startUp;
};

TEST_F(StartupSkinTest, TheLoginIsMadeWithTheStartUpPartAndTheSalesFormWithTheWholeSheet)
{
    QString atLogin;
    OnModal login("TfrmKasiyerPassword", [&](QWidget* form) {
        atLogin = qApp->styleSheet();
        TypeAndEnter(static_cast<TfrmKasiyerPassword*>(form)->edtPassword, "1234");
    });

    EXPECT_EQ(run(), 0);

    ASSERT_NE(startUp, whole);
    EXPECT_TRUE(atLogin == startUp);
    EXPECT_TRUE(seen.created);
    EXPECT_TRUE(seen.styleSheet == whole);
}

TEST_F(StartupSkinTest, TheSettingsDialogHasTheWholeSheet)
{
    // Asked for in the settings file, then a branch database that cannot be opened.
    const std::pair<const char*, const char*> ways[] = {{"AYARLAR", "1"}, {"CONNSTR", "Provider=Yok;Data Source=x"}};
    for (const auto& [key, value] : ways) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(LoadTouchSkin(TouchSkin::StartUp));
        setting(key, QString::fromLatin1(value));
        windows.clear();
        ModalAnswerer close("Kapat");
        ModalAnswerer ok("Tamam");

        EXPECT_EQ(run(), 0);

        EXPECT_EQ(close.answered(), 1);
        const qsizetype settings = windows.classes.indexOf("TfrmSettings");
        ASSERT_GE(settings, 0);
        EXPECT_TRUE(windows.styleSheets.at(settings) == whole);
        setting("AYARLAR", "0");
    }
}

TEST_F(StartupSequenceTest, AyarlarShowsOnlyTheSettingsDialog)
{
    setting("AYARLAR", "1");
    ModalAnswerer close("Kapat");

    EXPECT_EQ(run(), 0);

    EXPECT_EQ(windows.classes, QStringList({"TfrmSettings"}));
    EXPECT_FALSE(seen.created);
    EXPECT_NE(ReadIniValue("SETTINGS", "ISFIRSTSHOW"), "1");
}

TEST_F(StartupSequenceTest, WrongConnectionStringLeadsToTheSettingsDialogAndNothingElse)
{
    // Only the dialog's own connection test speaks, and it says what failed.
    const struct {
        QString connStr;
        QStringList messages;
    } wrong[] = {
        {"Provider=Yok;Data Source=x",
         {"QARVO Veri Tabanına Bağlanılamadı.!\nBağlantı ayarı eksik ya da hatalı: sağlayıcıyı ve veri tabanını "
          "kontrol ediniz"}},
        {"Provider=SQLite;Data Source=" + app->file("eksik/klasor/z.db"),
         {"QARVO Veri Tabanına Bağlanılamadı.!\nVeri tabanı dosyası bulunamadı: " + app->file("eksik/klasor/z.db")
          + " (klasör yok)"}},
        {QString(), {}},
    };
    for (const auto& [connStr, messages] : wrong) {
        setting("CONNSTR", connStr);
        windows.clear();
        ModalAnswerer close("Kapat");
        ModalAnswerer ok("Tamam");

        EXPECT_EQ(run(), 0);

        EXPECT_EQ(windows.classes.value(0), "TfrmSettings") << qPrintable(connStr);
        EXPECT_FALSE(windows.classes.contains("TfrmKasiyerPassword"));
        EXPECT_EQ(close.answered(), 1);
        EXPECT_EQ(ok.seenTexts(), messages) << qPrintable(connStr);
        EXPECT_FALSE(seen.created);
    }
}

TEST_F(StartupSequenceTest, AMainFormThatCannotConnectLeadsToTheSettingsDialogAndTheEnd)
{
    OnModal login("TfrmKasiyerPassword",
                  [](QWidget* form) { TypeAndEnter(static_cast<TfrmKasiyerPassword*>(form)->edtPassword, "1234"); });
    ModalAnswerer close("Kapat");
    bool asked = false;

    const int exitCode = RunZentoria([&]() -> std::unique_ptr<IMainForm> {
        asked = true;
        return nullptr;
    });

    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(asked);
    EXPECT_EQ(windows.classes, QStringList({"TfrmKasiyerPassword", "TfrmSettings"}));
    EXPECT_EQ(close.answered(), 1);
    EXPECT_EQ(frmSplashScreen, nullptr);
}

TEST_F(StartupSequenceTest, WrongUserCodeShowsTheMessageThenTheSettingsDialog)
{
    setting("USERCODE", "777");
    ModalAnswerer close("Kapat");
    ModalAnswerer ok("Tamam");

    EXPECT_EQ(run(), 0);

    EXPECT_EQ(ok.seenTexts(), QStringList({"Kullanıcı Kodu Hatalı"}));
    EXPECT_EQ(windows.classes, QStringList({"TfrmMessage", "TfrmSettings"}));
    EXPECT_EQ(ReadIniValue("SETTINGS", "USERCODE"), "777");
}

// The program's user is looked up before the login is made; a database that fails there is
// reported as any start-up error, and the login never shows.
TEST_F(StartupSequenceTest, AFailingUserLookUpIsReportedAndNoLoginShows)
{
    dmdPrj->connDB.executeScript("DROP TABLE TBL_USER_MAIN;");
    ModalAnswerer ok("Tamam");

    EXPECT_EQ(run(), 1);

    ASSERT_EQ(ok.seenTexts().size(), 1);
    EXPECT_TRUE(ok.seenTexts().value(0).contains("TBL_USER_MAIN")) << ok.seenTexts().value(0).toStdString();
    EXPECT_FALSE(windows.classes.contains("TfrmKasiyerPassword"));
    EXPECT_FALSE(seen.created);
}

TEST_F(StartupSequenceTest, UnreachableHeadOfficeIsReportedAndTheLoginFollows)
{
    setting("CONNSTRMRK", "Provider=SQLite;Data Source=" + app->file("yok/merkez.db"));
    ModalAnswerer ok("Tamam");
    ModalAnswerer close("KAPAT");

    EXPECT_EQ(run(), 0);

    EXPECT_EQ(ok.seenTexts(),
              QStringList({"Merkez Veri Tabanına Bağlanılamadı.!\n"
                           "Lütfen Ayarlardan Merkez Veri Tabanı Bağlantı Ayarlarını Kontrol Ediniz.!"}));
    EXPECT_EQ(windows.classes, QStringList({"TfrmMessage", "TfrmKasiyerPassword"}));
}

TEST_F(StartupSequenceTest, CancelledLoginEndsWithoutTheSalesForm)
{
    ModalAnswerer close("KAPAT");
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(windows.classes, QStringList({"TfrmKasiyerPassword"}));
    EXPECT_FALSE(seen.created);
    EXPECT_TRUE(AktifKasiyer.ID.isEmpty());
}

TEST_F(StartupSequenceTest, AnotherInstanceEndsTheStartupBeforeAnyWindowOrProgram)
{
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    ASSERT_TRUE(picture.save(app->file("SplashScreen.PNG")));
    app->writeFile("Mapping.Bat", "exit 0\n");
    TMessageWindow other("TfrmMain", "Zentoria");
    ModalAnswerer ok("Tamam");

    EXPECT_EQ(run(), 0);

    EXPECT_EQ(ok.seenTexts(), QStringList({"Bu Yazılım Sistemde Açık Durumda.!"}));
    EXPECT_EQ(windows.classes, QStringList({"QMessageBox"}));
    EXPECT_TRUE(shell->calls.empty());
}

// Companion programs started before the database is opened.
struct CompanionCase {
    const char* name;
    bool iniPresent;
    bool mscommPresent;
    bool mappingPresent;
    bool mscommStarted;
};
void PrintTo(const CompanionCase& c, std::ostream* os) { *os << c.name; }

const CompanionCase companionCases[] = {
    {"MscommWhenIniMissing", false, true, false, true},
    {"NoMscommWhenIniPresent", true, true, false, false},
    {"MappingBatHidden", true, false, true, false},
    {"NothingThere", true, false, false, false},
};

class CompanionCases : public StartupSequenceTest, public ::testing::WithParamInterface<CompanionCase> { };

TEST_P(CompanionCases, StartedWhenTheirFilesAreThere)
{
    const CompanionCase& c = GetParam();
    if (!c.iniPresent)
        QFile::remove(app->file("Zentoria.ini"));
    if (c.mscommPresent)
        app->writeFile("mscomm32.exe", "x");
    if (c.mappingPresent)
        app->writeFile("Mapping.Bat", "exit 0\n");
    ModalAnswerer close("KAPAT");
    ModalAnswerer ok("Tamam");

    run();

    const auto started = shell->ofKind(ShellCall::Kind::ShellExecute);
    ASSERT_EQ(started.size(), size_t(c.mscommStarted) + size_t(c.mappingPresent));
    if (c.mscommStarted) {
        EXPECT_EQ(started[0].program, app->file("mscomm32.exe"));
        EXPECT_EQ(started[0].mode, TShowMode::Normal);
    }
    if (c.mappingPresent) {
        EXPECT_EQ(started.back().program, app->file("Mapping.Bat"));
        EXPECT_EQ(started.back().verb, "open");
        EXPECT_EQ(started.back().mode, TShowMode::Hidden);
        EXPECT_EQ(started.back().workDir, app->path());
    }
    EXPECT_EQ(MappingBatPath(), app->file("Mapping.Bat"));
}

INSTANTIATE_TEST_SUITE_P(Startup, CompanionCases, ::testing::ValuesIn(companionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupSequenceTest, VerifoneTerminalInstallsItsServiceOrReportsTheMissingFolder)
{
    IniWrite(app->file("Zentoria.ini"), "POS", "POSTIPI", "3");
    {
        ModalAnswerer close("KAPAT");
        ModalAnswerer ok("Tamam");
        run();
        EXPECT_EQ(ok.seenTexts(), QStringList({"D10Integration Klasörü Bulunamadı.!"}));
        EXPECT_EQ(windows.classes.value(1), "TfrmKasiyerPassword") << "the start-up goes on";
    }
    QDir(app->path()).mkdir("D10Integration");
    app->writeFile("Verifone_Servis_Kur.Bat", "exit 0\n");
    {
        ModalAnswerer close("KAPAT");
        run();
        const auto started = shell->ofKind(ShellCall::Kind::ShellExecute);
        ASSERT_EQ(started.size(), 1u);
        EXPECT_EQ(started[0].verb, "runas");
        EXPECT_EQ(started[0].program, app->file("Verifone_Servis_Kur.Bat"));
        EXPECT_EQ(started[0].mode, TShowMode::Hidden);
    }
}

}  // namespace
