// The scale as the till reads it over a real serial line (a pseudo terminal stands in for the
// scale): frames sent one character at a time, requests, the tare command, the raw-frame log.
#include "sales/model/scale/ScaleClient.h"

#include "fixtures/AppFolderFixture.h"
#include "fixtures/PseudoTerminal.h"
#include "platform/SerialPort.h"
#include "platform/TimeService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

class ScaleClientTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The pseudo terminal must be open before its device is linked as COM2 in the app folder
        // and port 2 is opened on it at 9600,n,8,1.
        ASSERT_TRUE(scale.ok());
        ASSERT_TRUE(QFile::link(scale.device(), app.file("COM2")));
        ASSERT_TRUE(port->open(2, "9600,n,8,1", {true, true, 128}).ok);
    }

    TScaleClient& client(int model)
    {
        // Each call replaces the client, and the receiver hands every byte the port reads to the
        // newest one.
        m_client = std::make_unique<TScaleClient>(*port, model);
        port->setReceiver([this](const QByteArray& bytes) { m_client->Receive(bytes); });
        return *m_client;
    }

    // The scale sends its bytes one at a time, the till serving its events in between.
    void send(const QByteArray& bytes)
    {
        // processEvents after each byte lets the port deliver it before the next is written, so a
        // frame reaches the client in many small reads.
        for (const char c : bytes) {
            ASSERT_TRUE(scale.write(QByteArray(1, c)));
            QCoreApplication::processEvents();
        }
    }

    bool weighs(TScaleClient& c, const char* kg)
    {
        // Waits up to 5000 ms for the client's weight to equal kg.
        return TimeService::WaitFor([&] { return c.FTeraziMiktar == Currency::fromString(kg); }, 5000);
    }

    TestAppFolder app;
    PseudoTerminal scale;
    std::unique_ptr<ISerialPort> port = NewSerialPort();

private:
    std::unique_ptr<TScaleClient> m_client;
};

TEST_F(ScaleClientTest, FramesSentCharacterByCharacterGiveTheWeight)
{
    const struct {
        int model;
        const char* frames;
        const char* kg;
    } cases[] = {{0, "01.250\r\n", "1.25"},
                 {3, " 0.755 \r", "0.755"},
                 {14, "ST 1,250KG\x02", "1.25"},
                 {7, "W  NET 002.100 kg\r", "2.1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        TScaleClient& scaleClient = client(c.model);
        send(c.frames);
        EXPECT_TRUE(weighs(scaleClient, c.kg));
    }
}

TEST_F(ScaleClientTest, AFrameOfTheWrongShapeKeepsTheLastWeight)
{
    TScaleClient& scaleClient = client(1);
    send("+001.500 kg\r");
    ASSERT_TRUE(weighs(scaleClient, "1.5"));
    int weights = 0;
    scaleClient.OnWeight([&weights] { ++weights; });
    // The US,GS frame does not have model 1's shape and gives no weight; the +000.750 frame gives
    // 0.75, so OnWeight fires once.
    send("US,GS,  001.234\r+000.750\r");
    ASSERT_TRUE(weighs(scaleClient, "0.75"));
    EXPECT_EQ(weights, 1) << "only the frame of the right shape gave a weight";
}

TEST_F(ScaleClientTest, OnlyTheCaserJrAnswersANegativeFrameWithATare)
{
    client(ScaleModelCaserJr);
    // A negative frame makes the Caser Jr client write T\r\n back to the scale.
    send("S-00.100kg\r");
    EXPECT_EQ(scale.read(3), "T\r\n");
    TScaleClient& digi = client(0);
    send("02.000\r");
    EXPECT_TRUE(weighs(digi, "2"));
    // 0-1 has model 0's shape but is not a number, so the weight reads 0 and nothing is written
    // back.
    send("0-1\r");
    EXPECT_TRUE(weighs(digi, "0")) << "a non-number of the right shape reads 0";
    EXPECT_EQ(scale.read(1), QByteArray()) << "nothing written to the other models";
}

TEST_F(ScaleClientTest, RequestsAreWrittenOnlyForModelsThatWaitToBeAsked)
{
    // Model 5 writes W\r\n; model 0 has no request, so Request returns false.
    EXPECT_TRUE(client(5).Request());
    EXPECT_EQ(scale.read(3), "W\r\n");
    EXPECT_FALSE(client(0).Request());
    port->close();
    EXPECT_FALSE(client(3).Request()) << "a closed port is asked nothing";
}

TEST_F(ScaleClientTest, TheRawFrameLogKeepsEveryFrameOfTheDay)
{
    TimeService::SetFixedNow(QDateTime(QDate(2025, 3, 7), QTime(14, 5, 9)));
    TScaleClient& scaleClient = client(3);
    scaleClient.SetLog(true);
    send("1.5\rXX\r");
    // XX reads as 0 for model 3, and both frames are logged in a file named by the fixed date.
    ASSERT_TRUE(weighs(scaleClient, "0"));
    TimeService::ClearFixedNow();
    EXPECT_EQ(app.readFile("LOGS/TERAZI_07032025_LOG.TXT"),
              "07.03.2025 14:05:09 -> 1.5\r\n07.03.2025 14:05:09 -> XX\r\n");
}

}  // namespace
