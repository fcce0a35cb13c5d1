// The pole display with a pseudo terminal standing in for the display: what each message pair
// becomes, which queued text reaches the display, and the sales form feeding it as the program
// wires it.
#include "fixtures/PseudoTerminal.h"

#include "payments/forms/TillDevices.h"
#include "payments/model/PoleDisplay.h"

#include "sales/WholeTillSupport.h"

#include "platform/SerialPort.h"
#include "platform/TimeService.h"

#include <QFile>
#include <QMetaObject>

#include <gtest/gtest.h>

namespace {

const char* const GostergeAyari = "9600,n,8,1";

QByteArray Metin(const char* Satir1, const char* Satir2)
{
    return QString::fromUtf8(Satir1).leftJustified(20).toLatin1()
        + QString::fromUtf8(Satir2).leftJustified(20).toLatin1();
}

}  // namespace

TEST(PoleDisplayText, EachLineIsTwentyPlainCharacters)
{
    const struct {
        const char* name;
        const char* satir1;
        const char* satir2;
        QByteArray shown;
    } cases[] = {
        {"TurkishLettersFolded", "Döner Dürüm", "Toplam 1.250,00", Metin("Doner Durum", "Toplam 1.250,00")},
        {"CarriageReturnBlankLineFeedGone", "A\r\nB", "", Metin("A B", "")},
        {"LongLineCut", "ABCDEFGHIJKLMNOPQRSTUVWXY", "12345", Metin("ABCDEFGHIJKLMNOPQRST", "12345")},
        {"EveryTurkishLetter", "ÇĞİÖŞÜ çğıöşü", "", Metin("CGIOSU cgiosu", "")},
        {"OtherLettersAsked", "5 ♥", "ßB", Metin("5 ?", "?B")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString metin = TPoleDisplay::GostergeMetni(QString::fromUtf8(c.satir1), QString::fromUtf8(c.satir2));
        EXPECT_EQ(metin.toLatin1(), c.shown);
        EXPECT_EQ(metin.size(), 40);
    }
}

// The display at port 2 of a fresh application folder, opened as the sales form opens it; time
// stands still but for the waits the display is given.
class PoleDisplayPort : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(display.ok());
        ASSERT_TRUE(QFile::link(display.device(), app.file("COM2")));
        ASSERT_TRUE(port->open(2, GostergeAyari, {}).ok);
        TimeService::SetTimeScale(0.0);
        TimeService::SetFixedNow(QDateTime(QDate(2025, 3, 3), QTime(9, 0)));
    }
    void TearDown() override
    {
        TimeService::ClearFixedNow();
        TimeService::SetTimeScale(1.0);
    }
    // One tick; how long the display was given, in ms.
    qint64 tick()
    {
        const QDateTime before = Now();
        gosterge.tmrGostergeTimer(*port, 2, GostergeAyari);
        return before.msecsTo(Now());
    }
    // A pair nothing else sends, queued and written: the 40 bytes that come next are its own
    // only when nothing else came before them.
    void expectNothingElseSent()
    {
        gosterge.GostergeYaz("SON", "SATIR", true);
        tick();
        EXPECT_EQ(display.read(40), Metin("SON", "SATIR"));
    }

    TestAppFolder app;
    PseudoTerminal display;
    std::unique_ptr<ISerialPort> port = NewSerialPort();
    TPoleDisplay gosterge;
};

TEST_F(PoleDisplayPort, APairReachesTheDisplayOnceWithAHundredMillisecondsForIt)
{
    gosterge.GostergeYaz("Döner Dürüm", "Toplam 1.250,00", true);
    EXPECT_EQ(tick(), 100);
    EXPECT_EQ(display.read(40), "Doner Durum         Toplam 1.250,00     ");
    gosterge.GostergeYaz("Döner Dürüm", "Toplam 1.250,00", true);
    EXPECT_EQ(tick(), 0) << "the text on the display is not sent again";
    EXPECT_EQ(tick(), 0) << "an empty queue sends nothing";
    expectNothingElseSent();
}

TEST_F(PoleDisplayPort, OnlyTheNewestPairOfATickIsWritten)
{
    gosterge.GostergeYaz("BIR", "1", true);
    gosterge.GostergeYaz("IKI", "2", true);
    gosterge.GostergeYaz("UC", "3", true);
    EXPECT_EQ(tick(), 100);
    EXPECT_EQ(display.read(40), Metin("UC", "3"));
    expectNothingElseSent();
}

TEST_F(PoleDisplayPort, AClosedPortTakesNothing)
{
    gosterge.GostergeYaz("KAPALI", "PORT", false);
    EXPECT_EQ(tick(), 0);
    expectNothingElseSent();
}

// The display gone (its device missing when the port is opened again): both tries fail, the
// pair is dropped and not taken as shown, so the same pair later reaches the display.
TEST_F(PoleDisplayPort, AFailedWriteIsDroppedAndSentWhenItComesAgain)
{
    ASSERT_TRUE(QFile::remove(app.file("COM2")));
    ASSERT_TRUE(QFile::link(app.file("yok/ttyS1"), app.file("COM2")));
    gosterge.GostergeYaz("Döner Dürüm", "Toplam 1.250,00", true);
    EXPECT_EQ(tick(), 0);
    EXPECT_FALSE(port->isOpen());

    ASSERT_TRUE(QFile::remove(app.file("COM2")));
    ASSERT_TRUE(QFile::link(display.device(), app.file("COM2")));
    EXPECT_EQ(tick(), 0) << "the failed pair left the queue";
    gosterge.GostergeYaz("Döner Dürüm", "Toplam 1.250,00", true);
    EXPECT_EQ(tick(), 100);
    EXPECT_EQ(display.read(40), Metin("Doner Durum", "Toplam 1.250,00"));
}

// The sales form with the devices wired as the program wires them: its message lines reach the
// display at port 2 on the next tick of its display timer.
class PoleDisplayTill : public WholeTillTest {
protected:
    TSalesFormServices tillServices() override
    {
        TSalesFormServices services = devicesParts.Services();
        services.PoleDisplay = &devices;
        return services;
    }

    TillDevices devices;
    TillParts devicesParts {nullptr, &devices, &devices};
};

TEST_F(PoleDisplayTill, TheFormsMessageLinesReachTheDisplay)
{
    PseudoTerminal display;
    ASSERT_TRUE(display.ok());
    ASSERT_TRUE(QFile::link(display.device(), app->file("COM2")));
    WriteIniValue("SETTINGS", "GOSTERGEPORT", "2");
    TfrmMain& f = openTill();
    ASSERT_TRUE(f.tmrGosterge->isActive());
    f.ShowMyMessage("Döner Dürüm", "Toplam 1.250,00");
    ASSERT_TRUE(QMetaObject::invokeMethod(f.tmrGosterge, "timeout"));
    // The opening's own lines may have gone out on earlier ticks; the pair comes last.
    const QByteArray expected = Metin("Doner Durum", "Toplam 1.250,00");
    QByteArray sent = display.read(40);
    while (!sent.endsWith(expected) && sent.size() < 400) {
        const QByteArray more = display.read(40);
        if (more.isEmpty())
            break;
        sent += more;
    }
    EXPECT_TRUE(sent.endsWith(expected)) << sent.toStdString();
    EXPECT_EQ(sent.size() % 40, 0) << "whole texts only";
    EXPECT_TRUE(f.tmrGosterge->isActive()) << "the timer runs on after its tick";
}

// The display unplugged while the till runs: the text of that moment is lost, and the display
// plugged back gets the next one instead of staying blank until the program starts again.
TEST_F(PoleDisplayTill, TheDisplayPluggedBackGetsTheNextText)
{
    PseudoTerminal display;
    ASSERT_TRUE(display.ok());
    ASSERT_TRUE(QFile::link(display.device(), app->file("COM2")));
    WriteIniValue("SETTINGS", "GOSTERGEPORT", "2");
    TfrmMain& f = openTill();
    ASSERT_TRUE(QFile::remove(app->file("COM2")));
    ASSERT_TRUE(QFile::link(app->file("yok/ttyS1"), app->file("COM2")));
    f.ShowMyMessage("Döner Dürüm", "Toplam 1.250,00");
    ASSERT_TRUE(QMetaObject::invokeMethod(f.tmrGosterge, "timeout"));

    ASSERT_TRUE(QFile::remove(app->file("COM2")));
    ASSERT_TRUE(QFile::link(display.device(), app->file("COM2")));
    f.ShowMyMessage("Ayran", "Toplam 1.280,00");
    ASSERT_TRUE(QMetaObject::invokeMethod(f.tmrGosterge, "timeout"));

    // What the display got before it was unplugged comes first; the new pair comes last.
    const QByteArray expected = Metin("Ayran", "Toplam 1.280,00");
    QByteArray sent;
    for (QByteArray more = display.read(40); !more.isEmpty() && !sent.endsWith(expected); more = display.read(40))
        sent += more;
    EXPECT_TRUE(sent.endsWith(expected)) << sent.toStdString();
    EXPECT_FALSE(sent.contains(Metin("Doner Durum", "Toplam 1.250,00"))) << "the pair of the unplugged moment is lost";
}
