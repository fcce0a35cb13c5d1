// Serial ports by the Windows port number: the device a number stands for, a real exchange over a
// pseudo terminal, and every way an open can fail, reported at once as a value.
#include "platform/SerialPort.h"

#include "fixtures/PseudoTerminal.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

class SerialPortTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        m_oldHome = qgetenv("ZENTORIA_HOME");
        m_hadHome = qEnvironmentVariableIsSet("ZENTORIA_HOME");
        qputenv("ZENTORIA_HOME", home.path().toUtf8());
    }
    void TearDown() override
    {
        if (m_hadHome)
            qputenv("ZENTORIA_HOME", m_oldHome);
        else
            qunsetenv("ZENTORIA_HOME");
    }
    QString file(const QString& name) const { return home.path() + "/" + name; }

    QTemporaryDir home;

private:
    QByteArray m_oldHome;
    bool m_hadHome = false;
};

TEST_F(SerialPortTest, PortNumberIsTheLinkBesideTheProgramOrTheSerialDevice)
{
    EXPECT_EQ(SerialPortDevice(3), "/dev/ttyS2");
    EXPECT_EQ(SerialPortDevice(0), "");
    ASSERT_TRUE(QFile::link("/dev/ttyUSB0", file("com3")));
    EXPECT_EQ(SerialPortDevice(3), "/dev/ttyUSB0") << "a link is used also when its device is missing";
    EXPECT_EQ(SerialPortDevice(4), "/dev/ttyS3");
}

TEST_F(SerialPortTest, WritesAndReceivesThroughTheDevice)
{
    PseudoTerminal scale;
    ASSERT_TRUE(scale.ok());
    ASSERT_TRUE(QFile::link(scale.device(), file("COM3")));
    std::unique_ptr<ISerialPort> port = NewSerialPort();
    QByteArray received;
    port->setReceiver([&received](const QByteArray& data) { received += data; });

    const TSerialResult opened = port->open(3, "9600,n,8,1", {true, true, 128});
    ASSERT_TRUE(opened.ok) << opened.error.toStdString();
    EXPECT_TRUE(port->isOpen());

    EXPECT_TRUE(port->write("T\r\n").ok);
    EXPECT_EQ(scale.read(3), "T\r\n");

    ASSERT_TRUE(scale.write("ST,GS,  1.250kg\r\n"));
    QDeadlineTimer deadline(5000);
    while (received.size() < 17 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(received, "ST,GS,  1.250kg\r\n");

    port->close();
    EXPECT_FALSE(port->isOpen());
    EXPECT_FALSE(port->write("x").ok) << "a closed port writes nothing";
}

// The device pulled out (its terminal hung up): the port lets it go by itself, so that the owner
// sees it closed and an adapter plugged back can be opened again under the same number.
TEST_F(SerialPortTest, ADevicePulledOutClosesThePortAndCanBeOpenedAgain)
{
    auto pulled = std::make_unique<PseudoTerminal>();
    ASSERT_TRUE(QFile::link(pulled->device(), file("COM3")));
    std::unique_ptr<ISerialPort> port = NewSerialPort();
    ASSERT_TRUE(port->open(3, "9600,n,8,1", {}).ok);
    pulled.reset();
    QDeadlineTimer deadline(5000);
    while (port->isOpen() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_FALSE(port->isOpen());

    PseudoTerminal back;
    ASSERT_TRUE(QFile::remove(file("COM3")));
    ASSERT_TRUE(QFile::link(back.device(), file("COM3")));
    const TSerialResult reopened = port->open(3, "9600,n,8,1", {});
    ASSERT_TRUE(reopened.ok) << reopened.error.toStdString();
    EXPECT_TRUE(port->write("$").ok);
    EXPECT_EQ(back.read(1), "$");
}

TEST_F(SerialPortTest, AnOpenThatCannotSucceedIsReportedAndLeavesThePortClosed)
{
    PseudoTerminal terminal;
    ASSERT_TRUE(terminal.ok());
    ASSERT_TRUE(QFile::link(terminal.device(), file("COM2")));
    ASSERT_TRUE(QFile::link(file("yok/ttyUSB9"), file("COM7")));
    QFile plain(file("COM8"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const struct {
        const char* name;
        int port;
        const char* settings;
        const char* errorStart;
        const char* errorEnd;  // the reason, in Turkish: the cashier reads it under the scale's refusal
    } cases[] = {
        {"MissingDevice", 7, "9600,n,8,1", "COM7 (", ") : Cihaz bulunamadı"},
        {"NotATerminal", 8, "9600,n,8,1", "COM8 (", ") : Cihaz seri port olarak kullanılamıyor"},
        {"InUseByAnotherPort", 2, "9600,n,8,1", "COM2 (",
         ") : Cihaza erişilemiyor (izin yok ya da başka bir program kullanıyor)"},
        {"NoPortNumber", 0, "9600,n,8,1", "Geçersiz port numarası : 0", ""},
        {"ThreeFields", 2, "9600,n,8", "Geçersiz port ayarı : 9600,n,8", ""},
        {"BaudNotANumber", 2, "hızlı,n,8,1", "Geçersiz port ayarı", ""},
        {"UnknownParity", 2, "9600,x,8,1", "Geçersiz port ayarı", ""},
        {"NineDataBits", 2, "9600,n,9,1", "Geçersiz port ayarı", ""},
        {"ThreeStopBits", 2, "9600,n,8,3", "Geçersiz port ayarı", ""},
    };
    std::unique_ptr<ISerialPort> holder = NewSerialPort();
    ASSERT_TRUE(holder->open(2, "9600,n,8,1", {}).ok);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<ISerialPort> port = NewSerialPort();
        const TSerialResult opened = port->open(c.port, QString::fromUtf8(c.settings), {});
        EXPECT_FALSE(opened.ok);
        EXPECT_TRUE(opened.error.startsWith(QString::fromUtf8(c.errorStart))) << opened.error.toStdString();
        EXPECT_TRUE(opened.error.endsWith(QString::fromUtf8(c.errorEnd))) << opened.error.toStdString();
        EXPECT_FALSE(port->isOpen());
    }
    holder->close();
    std::unique_ptr<ISerialPort> port = NewSerialPort();
    EXPECT_TRUE(port->open(2, "19200,E,7,2", {}).ok) << "parity letters in either case";
    EXPECT_FALSE(port->open(2, "9600,n,8,3", {}).ok);
    EXPECT_FALSE(port->isOpen()) << "a failed open closes what was open before";
}

}  // namespace
