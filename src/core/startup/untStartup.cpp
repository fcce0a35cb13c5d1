#include "core/startup/untStartup.h"

#include "core/data/untDataModule.h"
#include "core/data/untIniSettings.h"
#include "core/data/untKasiyer.h"
#include "core/data/untNotifier.h"
#include "core/data/untUser.h"
#include "core/dialogs/untKasiyerPassword.h"
#include "core/dialogs/untMessage.h"
#include "core/dialogs/untSettings.h"
#include "core/dialogs/untSplashScreen.h"
#include "core/system/MappingBat.h"
#include "core/system/untMyThread.h"
#include "core/widgets/untTouchStyle.h"
#include "platform/AppDir.h"
#include "platform/Shell.h"
#include "platform/WindowMessages.h"
#include "platform/db/DbCall.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <functional>
#include <future>
#include <optional>
#include <utility>

namespace {

constexpr quint32 WM_CLOSE = 0x0010;
constexpr int BranchTimeoutSeconds = 5;
constexpr int PosTipiVerifone = 3;

// Like a system message box, the second instance's notice is a top-level window that others
// can find by its class and title and close with WM_CLOSE.
void showAlreadyRunning()
{
    QMessageBox box(QMessageBox::Information, "Kelvora", "Bu Yazılım Sistemde Açık Durumda.!", QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText("Tamam");
    TMessageWindow window("#32770", "Kelvora");
    QObject::connect(&window, &TMessageWindow::messageReceived, &box, [&box](quint32 msg, qint64, qint64) {
        if (msg == WM_CLOSE)
            box.close();
    });
    box.exec();
}

// The card-terminal kind: 3 Verifone, 4 Pavo, anything else none.
int posTipi() { return ReadIniValue("POS", "POSTIPI").toInt(); }

// Runs an action once, after the first paint of a window has been handled (or when asked, had
// there been none).
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget& window, std::function<void()> action)
        : m_action(std::move(action))
    {
        window.installEventFilter(this);
    }

    void runIfPending()
    {
        if (m_action)
            std::exchange(m_action, nullptr)();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { runIfPending(); });
        }
        return false;
    }

private:
    std::function<void()> m_action;
};

// A connection that cannot be opened is not reported here: the settings dialog that follows
// tests it and says what failed.
bool ConnectBranchDatabase()
{
    try {
        dmdPrj->connDB.open();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The user named by [SETTINGS] USERCODE; none when there is no such user.
std::optional<TUser> LookUpProgramUser()
{
    db::TDbCall call(dmdPrj->connDB, "SP_USER_MAIN_LIST;1");
    const db::TStoredProc& sp = call.set("@USERCODE", ReadIniValue("SETTINGS", "USERCODE")).open();
    if (sp.isEmpty())
        return std::nullopt;
    return TUser(sp.fieldByName("ID").asInteger(), sp.fieldByName("USERCODE").asString(),
                 sp.fieldByName("PASSWORD").asString(), sp.fieldByName("DESCRIPTION").asString(),
                 sp.fieldByName("ADMIN").asBoolean());
}

bool writeLines(const QString& fileName, const QStringList& lines)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray bytes = (lines.join('\n') + '\n').toUtf8();
    return file.write(bytes) == bytes.size();
}

// What the login needs of the branch database before it shows, reached with no window: the
// connection and the program's user (none when its code is unknown).
struct TBranchStart {
    bool connected = false;
    std::optional<TUser> user;
};

// The start-up from the splash to the message loop. Whatever it made lives until it returns.
class TStartupSequence {
public:
    TStartupSequence() = default;
    ~TStartupSequence();
    TStartupSequence(const TStartupSequence&) = delete;
    TStartupSequence& operator=(const TStartupSequence&) = delete;

    int run(const TMainFormFactory& CreateMainForm);

private:
    void startCompanionPrograms();
    void startVerifoneService();
    void showSettings();
    std::future<TBranchStart> startBranch();
    void openHeadOfficeDatabase();
    bool takeProgramUser(const std::optional<TUser>& user);
    bool login(std::unique_ptr<TfrmKasiyerPassword> loginForm);
    int runMainForm(const TMainFormFactory& CreateMainForm);

    TdmdPrj* m_previousDataModule = dmdPrj;
    std::unique_ptr<TdmdPrj> m_dataModule;
    std::unique_ptr<TMyThread> m_thread;
};

TStartupSequence::~TStartupSequence()
{
    FreeSplashScreen();
    AktifUser.reset();
    dmdPrj = m_previousDataModule;
}

int TStartupSequence::run(const TMainFormFactory& CreateMainForm)
{
    ShowSplashScreen();
    startCompanionPrograms();
    m_thread = std::make_unique<TMyThread>(false);
    startVerifoneService();

    db::SetSqliteDefinitionDir(BranchDbDefinitionDir);
    m_dataModule = std::make_unique<TdmdPrj>();
    dmdPrj = m_dataModule.get();
    if (ReadIniValue("SETTINGS", "AYARLAR") == "1") {
        showSettings();
        return 0;
    }
    std::future<TBranchStart> branch = startBranch();
    // The login is made while the branch database opens, and shown only once it is open. It is
    // styled and laid out meanwhile too, in a wait that would otherwise be idle: its first paint
    // then has only its drawing left to do.
    auto loginForm = std::make_unique<TfrmKasiyerPassword>();
    loginForm->ensurePolished();
    loginForm->layout()->activate();
    const TBranchStart started = branch.get();
    if (!started.connected) {
        FreeSplashScreen();
        showSettings();
        return 0;
    }
    openHeadOfficeDatabase();
    if (!takeProgramUser(started.user))
        return 0;
    if (!login(std::move(loginForm)))
        return 0;
    // The skin's rules for the sales screen and all it opens, parsed once the login is gone
    // rather than matched against its widgets while it is made.
    LoadTouchSkin();
    RunUpdateScript();
    return runMainForm(CreateMainForm);
}

void TStartupSequence::startCompanionPrograms()
{
    const QString mscomm = AppFile("mscomm32.exe");
    if (!QFileInfo::exists(AppFile(QString::fromLatin1(ZentoriaIni))) && QFileInfo::exists(mscomm))
        Shell().shellExecute("open", mscomm, QString(), QString(), TShowMode::Normal);
    RunMappingBat();
}

void TStartupSequence::startVerifoneService()
{
    if (posTipi() != PosTipiVerifone)
        return;
    if (!QFileInfo(AppFile("D10Integration")).isDir()) {
        ShowMessageForm("D10Integration Klasörü Bulunamadı.!", mtWarning, true);
        return;
    }
    const QString installer = AppFile("Verifone_Servis_Kur.Bat");
    if (QFileInfo::exists(installer))
        Shell().shellExecute("runas", installer, QString(), QString(), TShowMode::Hidden);
}

void TStartupSequence::showSettings()
{
    LoadTouchSkin();
    TfrmSettings settings;
    settings.exec();
}

// Opening the branch database takes a few milliseconds on SQLite (its schema is read) and a
// server's answer on ODBC: a connection that may change threads is opened on a thread of its own
// while the login is made. A look-up of the user that fails raises from get(), and the start-up
// reports it as any other error.
std::future<TBranchStart> TStartupSequence::startBranch()
{
    db::TDbConnection& connection = dmdPrj->connDB;
    connection.close();
    connection.setCommandTimeout(BranchTimeoutSeconds);
    connection.setConnectionTimeout(BranchTimeoutSeconds);
    connection.setConnectionString(ReadIniValue("SETTINGS", "CONNSTR")
                                   + ";Application Name=" + ReadIniValue("SETTINGS", "USERCODE"));
    SetTillSession(connection);
    const std::launch where = connection.opensOnAnyThread() ? std::launch::async : std::launch::deferred;
    return std::async(where, [] {
        TBranchStart started;
        started.connected = ConnectBranchDatabase();
        if (started.connected)
            started.user = LookUpProgramUser();
        return started;
    });
}

void TStartupSequence::openHeadOfficeDatabase()
{
    const QString connectionString = ReadIniValue("SETTINGS", "CONNSTRMRK");
    if (connectionString.isEmpty())
        return;
    db::TDbConnection& connection = dmdPrj->ConnMrk;
    try {
        connection.close();
        connection.setConnectionString(connectionString);
        connection.open();
    } catch (const std::exception&) {
        connection.close();
        ShowMessageForm("Merkez Veri Tabanına Bağlanılamadı.!\n"
                        "Lütfen Ayarlardan Merkez Veri Tabanı Bağlantı Ayarlarını Kontrol Ediniz.!",
                        mtWarning, true);
    }
}

bool TStartupSequence::takeProgramUser(const std::optional<TUser>& user)
{
    if (!user) {
        ShowMessageForm("Kullanıcı Kodu Hatalı", mtWarning, true);
        FreeSplashScreen();
        showSettings();
        return false;
    }
    AktifUser = std::make_unique<TUser>(*user);
    return true;
}

bool TStartupSequence::login(std::unique_ptr<TfrmKasiyerPassword> loginForm)
{
    HideSplashScreen();
    // Replacing the settings file waits for the disk: it is done while the cashier types, not
    // before he sees the login. Only the sales form reads the mark.
    AfterFirstPaint markFirstShow(*loginForm, [] { WriteIniValue("SETTINGS", "ISFIRSTSHOW", "1"); });
    const bool accepted = loginForm->exec() == QDialog::Accepted;
    markFirstShow.runIfPending();
    if (!accepted)
        return false;
    ReshowSplashScreen();
    return true;
}

int TStartupSequence::runMainForm(const TMainFormFactory& CreateMainForm)
{
    std::unique_ptr<IMainForm> mainForm = CreateMainForm();
    if (!mainForm) {
        FreeSplashScreen();
        showSettings();
        return 0;
    }
    mainForm->SetStatusPanelText(3, KasiyerStatusText());
    mainForm->Form()->show();
    SetErrorNotifier([](const QString& Text) { ShowMessageForm(Text, mtError, true); });
    const bool quitOnClose = QGuiApplication::quitOnLastWindowClosed();
    QGuiApplication::setQuitOnLastWindowClosed(true);
    const int exitCode = QApplication::exec();
    QGuiApplication::setQuitOnLastWindowClosed(quitOnClose);
    return exitCode;
}

}  // namespace

int RunZentoria(const TMainFormFactory& CreateMainForm)
{
    if (CheckSingleInstance(
            {QStringLiteral("Kelvora Zentoria"), QStringLiteral("Zentoria"), QStringLiteral("Kasiyer Şifresi")}))
        return 0;
    SetErrorNotifier([](const QString& Text) { ShowMessageForm(Text, mtError, true); });
    const bool quitOnClose = QGuiApplication::quitOnLastWindowClosed();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    int exitCode = 0;
    try {
        TStartupSequence sequence;
        exitCode = sequence.run(CreateMainForm);
    } catch (const std::exception& e) {
        ShowMessageForm(QString::fromUtf8(e.what()), mtError, true);
        exitCode = 1;
    }
    QGuiApplication::setQuitOnLastWindowClosed(quitOnClose);
    return exitCode;
}

bool CheckSingleInstance(const QStringList& Captions)
{
    const QStringList classNames {QStringLiteral("TfrmMain"), QStringLiteral("TfrmKasiyerPassword")};
    const HWND other = FindWindow([&](const QString& className, const QString& caption) {
        return classNames.contains(className, Qt::CaseInsensitive) && Captions.contains(caption, Qt::CaseInsensitive);
    });
    if (other == 0)
        return false;
    showAlreadyRunning();
    return true;
}

void RunUpdateScript()
{
    const QString scriptFile = AppFile("ZENTORIAUPDATE.TXT");
    QFile script(scriptFile);
    if (!script.open(QIODevice::ReadOnly))
        return;
    const QStringList lines = QString::fromUtf8(script.readAll()).split('\n');
    script.close();

    db::TDbConnection& connection = dmdPrj->connDB;
    QStringList errors;
    QStringList batch;
    for (QString line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line == "GO") {
            if (!batch.join('\n').trimmed().isEmpty()) {
                try {
                    db::TTransaction transaction(connection);
                    connection.executeScript(batch.join('\n'));
                    transaction.commit();
                } catch (const std::exception& e) {
                    errors << QString::fromUtf8(e.what()).simplified();
                }
            }
            batch.clear();
        } else if (!line.startsWith("/******")) {
            batch << line;
        }
    }
    if (!errors.isEmpty())
        writeLines(AppFile("DBLOG.TXT"), errors);
    QFile::remove(scriptFile);
}

QString KasiyerStatusText() { return "KASİYER ADI : " + AktifKasiyer.KasiyerAdi + " (" + AktifKasiyer.Yetki + ")  "; }
