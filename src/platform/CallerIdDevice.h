#pragma once
// A caller-ID box on a serial line. Linux has no driver for the caller-ID control the till was
// built around, so the till talks to the box (or the small adapter in front of it) in a line
// protocol of ours, each line ending in LF (a CR before it is ignored):
//
//   till -> box   "devicemodel"       the box answers "MODEL <its name>"
//   box  -> till  "CALL <number>"     an incoming call, the number as the line delivered it
//
// Other lines are ignored, and so is a line of more than 256 bytes, up to its LF. Errors are values: an open that fails
// says why, and a box that does not answer gives an empty model. Nothing here raises.

#include "platform/SerialPort.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class TCallerIdDevice {
public:
    explicit TCallerIdDevice(std::unique_ptr<ISerialPort> Port = NewSerialPort());

    // Opens port PortNumber (9600 baud, 8 data bits, no parity, 1 stop bit).
    TSerialResult Open(int PortNumber);
    void Close();
    bool IsOpen() const { return m_port->isOpen(); }

    // Called on the UI thread with the number of each incoming call.
    void SetOnCall(std::function<void(const QString&)> OnCall) { m_onCall = std::move(OnCall); }

    // Asks the box for its model without waiting; Model() is the answer once it came, empty
    // until then (and when no box answers).
    void AskModel();
    const QString& Model() const { return m_model; }

private:
    void Received(const QByteArray& Data);
    void Line(const QByteArray& Text);

    std::unique_ptr<ISerialPort> m_port;
    std::function<void(const QString&)> m_onCall;
    QByteArray m_buffer;
    bool m_dropping = false;  // the rest of an overlong line is still coming: dropped up to its LF
    QString m_model;
};
