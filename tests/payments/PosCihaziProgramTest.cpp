/*
 * Tests the till's exchange with the card-terminal program over window messages. StartProgram
 * writes a script of answers and launches a separate process from the test binary's folder. It
 * passes that process the interface caption, a request file, the answer file and a window class,
 * then waits until a window with that caption exists. Send goes through SendMessageToPosCihazi
 * with a TillAnswerWindow receiving the reply. Each test compares what the cashier is shown with
 * the requests the process wrote or the lines of the month's log.
 */
#include "FiscalTestSupport.h"
#include "TillAnswerWindow.h"

#include "payments/model/PosCihaziProgram.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

// The exchange with the card-terminal program through the window-message layer: the stand-in
// program registers the program's window, records each request and answers from its script.
class PosCihaziProgramTest : public FiscalTest {
protected:
    void SetUp() override
    {
        FiscalTest::SetUp();
        window = std::make_unique<TillAnswerWindow>();
        // Every wait the till measures through TimeService runs at a twentieth of its length,
        // 0.05, so timeouts pass quickly.
        TimeService::SetTimeScale(0.05);
    }
    void TearDown() override
    {
        // The process is killed only if it still runs, and waitForFinished reaps it, so no window
        // with the same caption is left for the next test's startup wait.
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
        window.reset();
        FiscalTest::TearDown();
    }

    void StartProgram(const QStringList& answers)
    {
        app->writeFile("answers.txt", answers.join('\n').toUtf8());
        program.start(QCoreApplication::applicationDirPath() + "/fake_card_terminal",
                      {PosAraBirimiCaption, app->file("requests.txt"), app->file("answers.txt"), "TfrmMain"});
        ASSERT_TRUE(program.waitForStarted());
        // Sending before this window exists would take the program-closed path, which the last
        // test covers; the wait allows up to 15 seconds.
        ASSERT_TRUE(QTest::qWaitFor([] { return FindWindow(QString(), PosAraBirimiCaption) != 0; }, 15000));
    }

    QString Send(const QString& Data) { return SendMessageToPosCihazi(Data, window->slot()); }

    QStringList Requests() const
    {
        return QString::fromUtf8(app->readFile("requests.txt")).split('\n', Qt::SkipEmptyParts);
    }
    QStringList LogLines() const
    {
        return QString::fromUtf8(app->readFile("LOGS/POSKREDI_03_LOG.TXT")).split("\r\n", Qt::SkipEmptyParts);
    }

    std::unique_ptr<TillAnswerWindow> window;
    QProcess program;
};

TEST_F(PosCihaziProgramTest, AnswersAreNormalisedForTheCashier)
{
    StartProgram({"OK;Z;000125", "İşlem başarılı - 4 işlem", "KART OKUNAMADI", "Hata : Bağlantı yok", "OK;T;12"});
    // The two ZRP answers, one of OK followed by fields and one plain text, both reach the cashier
    // as OK. A bare text gets "Hata : " in front, one that already has it is kept, and the SAT
    // answer OK;T;12 comes back whole.
    EXPECT_EQ(Send("ZRP~~~~~~"), "OK");
    EXPECT_EQ(Send("ZRP~~~~~~"), "OK");
    EXPECT_EQ(Send("ZRP~~~~~~"), "Hata : KART OKUNAMADI");
    EXPECT_EQ(Send("ZRP~~~~~~"), "Hata : Bağlantı yok");
    EXPECT_EQ(Send("SAT~12~~~~~"), "OK;T;12");
    EXPECT_EQ(Requests(), (QStringList {"ZRP~~~~~~", "ZRP~~~~~~", "ZRP~~~~~~", "ZRP~~~~~~", "SAT~12~~~~~"}));
}

TEST_F(PosCihaziProgramTest, SilenceEndsWithAnErrorAfterTheWait)
{
    StartProgram({"<none>"});
    // Set after StartProgram, so only the wait for an answer is shortened further.
    TimeService::SetTimeScale(0.002);
    EXPECT_EQ(Send("ZRP~~~~~~"), "Hata : Pos Arabirimden Bilgi Alınamadı.!");
}

TEST_F(PosCihaziProgramTest, EveryRequestAndAnswerIsLoggedInTheMonthsFile)
{
    StartProgram({"OK;Z;000125"});
    ASSERT_EQ(Send("ZRP~~~~~~"), "OK");
    EXPECT_EQ(
        LogLines(),
        (QStringList {"03.03.2025 14:30:00 -> Gün Sonu İsteği Gönderildi -> ZRP~~~~~~",
                      "03.03.2025 14:30:00 -> Tahsilat Talebi Gönderildi -> ZRP~~~~~~", "03.03.2025 14:30:00 -> OK"}));
}

TEST_F(PosCihaziProgramTest, WithoutItsWindowTheProgramIsStartedAndNothingIsSent)
{
    QDir().mkpath(app->file("kart"));
    const QString exe = app->file("kart/VerEvozaZiza.exe");
    app->writeFile("kart/VerEvozaZiza.exe",
                   ("#!/bin/sh\necho started >> '" + app->file("kart/marker") + "'\n").toUtf8());
    QFile::setPermissions(exe, QFile::permissions(exe) | QFile::ExeOwner);
    // The trailing slash matters because the program's file name is appended to this folder as it
    // stands, as the not-found message below shows.
    WriteIniValue("POS", "PATHKREDIKART", app->file("kart") + "/");
    EXPECT_EQ(Send("ZRP~~~~~~"), "Hata : Pos AraBirimi Açılıyor Lütfen Tekrar Deneyin");
    // The shell makes the marker before it writes to it: what counts is the line written.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !app->readFile("kart/marker").isEmpty(); }, 15000));
    EXPECT_EQ(app->readFile("kart/marker"), "started\n");
    // mid(2) skips the first two log entries and checks the two that follow: the program being
    // started and the warning shown to the user.
    EXPECT_EQ(LogLines().mid(2),
              (QStringList {"03.03.2025 14:30:00 -> Pos Kredi Kart Programı Kapalı, Açılıyor...",
                            "03.03.2025 14:30:00 -> Kullanıcıya Verilen Uyarı : Hata : Pos AraBirimi Açılıyor "
                            "Lütfen Tekrar Deneyin"}));

    WriteIniValue("POS", "PATHKREDIKART", app->file("yok") + "/");
    EXPECT_EQ(Send("ZRP~~~~~~"), "Hata : " + app->file("yok") + "/VerEvozaZiza.exe Bulunamadı");
}
