/*
 * Turns the bytes from a scale's serial port into weights. Receive passes each byte to the frame
 * reader, and every finished frame goes to frame. frame logs it when asked, decodes it by model,
 * writes the tare command when the decode asks for one, then stores any weight and calls the
 * weight handler.
 */
#include "sales/model/scale/ScaleClient.h"

#include "core/data/untIniSettings.h"
#include "platform/SerialPort.h"

TScaleClient::TScaleClient(ISerialPort& port, int model)
    : m_port(port)
    , m_model(model)
    , m_reader(model)
{
}

void TScaleClient::Receive(const QByteArray& bytes)
{
    for (const char c : bytes)
        if (const std::optional<QString> text = m_reader.feed(c))
            frame(*text);
}

void TScaleClient::frame(const QString& text)
{
    if (m_log)
        TeraziLog(text);
    const TScaleFrameResult result = DecodeScaleFrame(m_model, text);
    if (result.sendTare) {
        const TSerialResult written = m_port.write(ScaleTareCommand);
        if (!written.ok) {
            if (m_onWriteError)
                m_onWriteError(written.error);
            return;
        }
    }
    // Reached by every frame not held back by a failed tare write, so a frame of the wrong shape
    // is dropped as well.
    m_reader.clear();
    if (!result.weight)
        return;
    FTeraziMiktar = *result.weight;
    if (m_onWeight)
        m_onWeight();
}

bool TScaleClient::Request()
{
    const QByteArray request = ScaleRequest(m_model);
    // Short-circuits: an empty request or a closed port returns false without writing.
    return !request.isEmpty() && m_port.isOpen() && m_port.write(request).ok;
}

void TeraziLog(const QString& Data) { AppendDeviceLog(QStringLiteral("TERAZI_"), QStringLiteral("ddMMyyyy"), Data); }
