#include "platform/CallerIdDevice.h"

namespace {
// A line longer than this (its LF and a CR before it not counted) is no line of the protocol:
// it is dropped.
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
    m_dropping = false;
    return m_port->open(PortNumber, QStringLiteral("9600,n,8,1"), {});
}

void TCallerIdDevice::Close() { m_port->close(); }

void TCallerIdDevice::AskModel()
{
    m_model.clear();
    if (m_port->isOpen())
        m_port->write("devicemodel\n");
}

// A line past the bound is dropped whole: its tail up to the next LF is never read as a line
// of its own.
void TCallerIdDevice::Received(const QByteArray& Data)
{
    m_buffer += Data;
    for (qsizetype end = m_buffer.indexOf('\n'); end >= 0; end = m_buffer.indexOf('\n')) {
        const qsizetype length = end > 0 && m_buffer[end - 1] == '\r' ? end - 1 : end;
        if (!m_dropping && length <= MaxLine)
            Line(m_buffer.left(end).trimmed());
        m_dropping = false;
        m_buffer.remove(0, end + 1);
    }
    if (m_buffer.size() > MaxLine + 1) {  // room for the CR of a line at the bound
        m_buffer.clear();
        m_dropping = true;
    }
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
