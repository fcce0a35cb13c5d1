// The serial module: ports on Qt SerialPort.
#include "platform/serial/SerialModule.h"

#include <QSerialPort>
#include <QStringList>

namespace {

constexpr int WriteTimeoutMs = 1000;

struct PortSettings {
    qint32 baudRate = 0;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    QSerialPort::DataBits dataBits = QSerialPort::Data8;
    QSerialPort::StopBits stopBits = QSerialPort::OneStop;
};

bool parseParity(const QString& text, QSerialPort::Parity& parity)
{
    static const struct {
        const char* letter;
        QSerialPort::Parity parity;
    } parities[] = {{"n", QSerialPort::NoParity},
                    {"e", QSerialPort::EvenParity},
                    {"o", QSerialPort::OddParity},
                    {"m", QSerialPort::MarkParity},
                    {"s", QSerialPort::SpaceParity}};
    for (const auto& entry : parities) {
        if (text.compare(QLatin1String(entry.letter), Qt::CaseInsensitive) == 0) {
            parity = entry.parity;
            return true;
        }
    }
    return false;
}

bool parseStopBits(const QString& text, QSerialPort::StopBits& stopBits)
{
    if (text == u"1")
        stopBits = QSerialPort::OneStop;
    else if (text == u"1.5")
        stopBits = QSerialPort::OneAndHalfStop;
    else if (text == u"2")
        stopBits = QSerialPort::TwoStop;
    else
        return false;
    return true;
}

// "9600,n,8,1" as the serial control of the Windows till took it.
bool parseSettings(const QString& text, PortSettings& settings)
{
    const QStringList parts = text.split(u',');
    if (parts.size() != 4)
        return false;
    bool ok = false;
    settings.baudRate = parts[0].trimmed().toInt(&ok);
    if (!ok || settings.baudRate <= 0)
        return false;
    const int dataBits = parts[2].trimmed().toInt(&ok);
    if (!ok || dataBits < 5 || dataBits > 8)
        return false;
    settings.dataBits = QSerialPort::DataBits(dataBits);
    return parseParity(parts[1].trimmed(), settings.parity) && parseStopBits(parts[3].trimmed(), settings.stopBits);
}

// Why the port failed, in the till's language: Qt SerialPort has no Turkish catalogue, and its
// own text is the system's English one. The system's text stays only where it is all there is.
QString reasonOf(const QSerialPort& port)
{
    switch (port.error()) {
    case QSerialPort::DeviceNotFoundError: return QStringLiteral("Cihaz bulunamadı");
    case QSerialPort::PermissionError:
        return QStringLiteral("Cihaza erişilemiyor (izin yok ya da başka bir program kullanıyor)");
    case QSerialPort::OpenError: return QStringLiteral("Cihaz zaten açık");
    case QSerialPort::ResourceError: return QStringLiteral("Cihazın bağlantısı kesildi");
    case QSerialPort::TimeoutError: return QStringLiteral("Cihaz zamanında yanıt vermedi");
    case QSerialPort::WriteError: return QStringLiteral("Cihaza yazılamadı");
    case QSerialPort::ReadError: return QStringLiteral("Cihazdan okunamadı");
    case QSerialPort::NotOpenError: return QStringLiteral("Port açık değil");
    case QSerialPort::UnsupportedOperationError: return QStringLiteral("Cihaz seri port olarak kullanılamıyor");
    case QSerialPort::NoError:
    case QSerialPort::UnknownError: break;
    }
    return QStringLiteral("Port hatası: ") + port.errorString();
}

class QtSerialPort final : public ISerialPort {
public:
    explicit QtSerialPort(QString (*deviceOf)(int))
        : m_deviceOf(deviceOf)
    {
        QObject::connect(&m_port, &QSerialPort::readyRead, [this] {
            const QByteArray data = m_port.readAll();
            if (m_receiver && !data.isEmpty())
                m_receiver(data);
        });
        // A device pulled out is let go of at once: its port stays readable with nothing to read,
        // and Qt SerialPort reports that again and again, holding the event loop busy. Closed, an
        // adapter plugged back comes up under the same device name, and the owner sees the port
        // closed and opens it anew.
        QObject::connect(&m_port, &QSerialPort::errorOccurred, [this](QSerialPort::SerialPortError error) {
            if (error == QSerialPort::ResourceError || error == QSerialPort::ReadError)
                close();
        });
    }

    TSerialResult open(int portNumber, const QString& settings, const TSerialOptions& options) override
    {
        close();
        PortSettings parsed;
        if (!parseSettings(settings, parsed))
            return {false, QStringLiteral("Geçersiz port ayarı : ") + settings};
        const QString device = m_deviceOf(portNumber);
        if (device.isEmpty())
            return {false, QStringLiteral("Geçersiz port numarası : %1").arg(portNumber)};
        m_port.setPortName(device);
        m_port.setBaudRate(parsed.baudRate);
        m_port.setParity(parsed.parity);
        m_port.setDataBits(parsed.dataBits);
        m_port.setStopBits(parsed.stopBits);
        m_port.setFlowControl(QSerialPort::NoFlowControl);
        m_port.setReadBufferSize(options.readBufferSize);
        if (!m_port.open(QIODevice::ReadWrite))
            return {false, QStringLiteral("COM%1 (%2) : %3").arg(portNumber).arg(device, reasonOf(m_port))};
        // A pseudo terminal or an adapter without modem lines refuses these; the port still works.
        m_port.setDataTerminalReady(options.dtr);
        m_port.setRequestToSend(options.rts);
        return {true, QString()};
    }

    void close() override
    {
        if (m_port.isOpen())
            m_port.close();
    }

    bool isOpen() const override { return m_port.isOpen(); }

    TSerialResult write(const QByteArray& data) override
    {
        if (!m_port.isOpen())
            return {false, QStringLiteral("Port açık değil")};
        if (m_port.write(data) != data.size())
            return {false, reasonOf(m_port)};
        while (m_port.bytesToWrite() > 0) {
            if (!m_port.waitForBytesWritten(WriteTimeoutMs))
                return {false, reasonOf(m_port)};
        }
        return {true, QString()};
    }

    void setReceiver(std::function<void(const QByteArray&)> receiver) override { m_receiver = std::move(receiver); }

private:
    QString (*m_deviceOf)(int);
    QSerialPort m_port;
    std::function<void(const QByteArray&)> m_receiver;
};

}  // namespace

extern "C" Q_DECL_EXPORT ISerialPort* zentoria_new_serial_port(QString (*deviceOf)(int))
{
    return new QtSerialPort(deviceOf);
}
