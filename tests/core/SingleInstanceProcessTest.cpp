// A second till program started while the first one's login screen or sales form is open:
// real processes, the real program and the window registry they share.

#include "StartupTestSupport.h"
#include "fixtures/AppFolderFixture.h"

#include "platform/WindowMessages.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

namespace {

constexpr quint32 WM_CLOSE = 0x0010;
constexpr int StartBoundMs = 20000;

QString besideTests(const QString& relative)
{
    return QFileInfo(QCoreApplication::applicationDirPath() + u'/' + relative).absoluteFilePath();
}

// What is already running when the second program starts.
enum class First { Nothing, FakeWindow, RealProgramAtLogin };

struct InstanceCase {
    const char* name;
    First first;
    const char* className;  // of the fake window
    const char* caption;
};
void PrintTo(const InstanceCase& c, std::ostream* os) { *os << c.name; }

const InstanceCase cases[] = {
    {"NothingRunningReachesTheLogin", First::Nothing, "", ""},
    {"SalesForm", First::FakeWindow, "TfrmMain", "Kelvora Zentoria"},
    {"SalesFormBeingCreated", First::FakeWindow, "TfrmMain", "Zentoria"},
    {"LoginScreen", First::FakeWindow, "TfrmKasiyerPassword", "Kasiyer Şifresi"},
    {"LoginScreenOfTheRealProgram", First::RealProgramAtLogin, "", ""},
};

class SecondInstance : public DbTest, public ::testing::WithParamInterface<InstanceCase> {
protected:
    bool withDemoData() const override { return true; }
    void SetUp() override
    {
        DbTest::SetUp();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("ZENTORIA_HOME", app->path());
        env.insert("ZENTORIA_RUNTIME_DIR", runtime.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        for (QProcess* p : {&first, &second})
            p->setProcessEnvironment(env);
    }
    void TearDown() override
    {
        for (QProcess* p : {&second, &first}) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
        }
        DbTest::TearDown();
    }
    void start(QProcess& process, const QString& program, const QStringList& args = {})
    {
        ASSERT_TRUE(QFileInfo::exists(program)) << qPrintable(program) << " is built with the tests";
        process.start(program, args);
        ASSERT_TRUE(process.waitForStarted(StartBoundMs));
    }

    ScopedRuntimeDir runtime;
    QProcess first;
    QProcess second;
};

TEST_P(SecondInstance, ShowsTheMessageAndEndsBeforeOpeningAWindow)
{
    const InstanceCase& c = GetParam();
    const QString program = besideTests("../src/app/zentoria");
    if (c.first == First::FakeWindow) {
        start(first, besideTests("fake_window"), {c.className, QString::fromUtf8(c.caption)});
        ASSERT_TRUE(
            WaitUntil([&] { return FindWindow(c.className, QString::fromUtf8(c.caption)) != 0; }, StartBoundMs));
    } else if (c.first == First::RealProgramAtLogin) {
        start(first, program);
        ASSERT_TRUE(WaitUntil([] { return FindWindow("TfrmKasiyerPassword", "Kasiyer Şifresi") != 0; }, StartBoundMs));
    }
    const HWND loginBefore = FindWindow("TfrmKasiyerPassword", "");

    start(second, program);

    if (c.first == First::Nothing) {
        ASSERT_TRUE(WaitUntil([] { return FindWindow("TfrmKasiyerPassword", "Kasiyer Şifresi") != 0; }, StartBoundMs))
            << "alone, the program reaches its login screen";
        EXPECT_EQ(FindWindow("#32770", "Kelvora"), 0u);
        return;
    }
    HWND box = 0;
    ASSERT_TRUE(WaitUntil([&] { return (box = FindWindow("#32770", "Kelvora")) != 0; }, StartBoundMs))
        << qPrintable(QString::fromLocal8Bit(second.readAllStandardError()));
    EXPECT_EQ(FindWindow("TfrmKasiyerPassword", ""), loginBefore) << "the second program opened no login screen";

    ASSERT_TRUE(PostMessage(box, WM_CLOSE, 0, 0));
    ASSERT_TRUE(second.waitForFinished(StartBoundMs));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(FindWindow("TfrmKasiyerPassword", ""), loginBefore);
    EXPECT_EQ(first.state(), QProcess::Running) << "the first program goes on";
}

INSTANTIATE_TEST_SUITE_P(Startup, SecondInstance, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
