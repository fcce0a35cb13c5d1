#include "platform/CallerIdDevice.h"

namespace {
// A line longer than this is no line of the protocol: it is dropped.
constexpr int MaxLine = 256;
}  // namespace

TCallerIdDevice::TCallerIdDevice(std::unique_ptr<ISerialPort> Port)
    : m_port(std::move(Port))
{
    m_port->setReceiver([this](const QByteArray& Data) { Received(Data); });
}

TSerialResult TCallerIdDevice::Open(int PortNumber)
{
    m_buffer.clear();
    return m_port->open(PortNumber, QStringLiteral("9600,n,8,1"), {});
}

void TCallerIdDevice::Close() { m_port->close(); }

void TCallerIdDevice::AskModel()
{
    m_model.clear();
    if (m_port->isOpen())
        m_port->write("devicemodel\n");
}

void TCallerIdDevice::Received(const QByteArray& Data)
{
    m_buffer += Data;
    for (qsizetype end = m_buffer.indexOf('\n'); end >= 0; end = m_buffer.indexOf('\n')) {
        Line(m_buffer.left(end).trimmed());
        m_buffer.remove(0, end + 1);
    }
    if (m_buffer.size() > MaxLine)
        m_buffer.clear();
}

void TCallerIdDevice::Line(const QByteArray& Text)
{
    if (Text.startsWith("MODEL ")) {
        m_model = QString::fromUtf8(Text.mid(6)).trimmed();
    } else if (Text.startsWith("CALL ") && m_onCall) {
        const QString numara = QString::fromUtf8(Text.mid(5)).trimmed();
        if (!numara.isEmpty())
            m_onCall(numara);
    }
}
