#pragma once
// A serial port as the scale and the pole display use it, by the Windows port number the
// settings give ("COM3" is 3). On Linux port n is what "COMn" beside the executable names: a
// link to the device (a till links its USB adapter, /dev/ttyUSB0) or the device itself; without
// it, /dev/ttyS<n-1>.
// Errors are values: a missing or busy port is reported at once and never blocks.

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

struct TSerialResult {
    bool ok = false;
    QString error;  // why it failed; "" when ok
};

struct TSerialOptions {
    bool dtr = false;
    bool rts = false;
    qint64 readBufferSize = 0;  // 0: no limit
};

class ISerialPort {
public:
    virtual ~ISerialPort() = default;

    // Opens the port with settings such as "9600,n,8,1" (baud, parity n/e/o/m/s, data bits,
    // stop bits 1, 1.5 or 2). An open port is closed first.
    virtual TSerialResult open(int portNumber, const QString& settings, const TSerialOptions& options) = 0;
    virtual void close() = 0;
    // False also once the device was pulled out: the port closes itself then.
    virtual bool isOpen() const = 0;
    // Writes every byte before it returns, or fails.
    virtual TSerialResult write(const QByteArray& data) = 0;
    // Called with what arrived, whenever something arrives while the port is open.
    virtual void setReceiver(std::function<void(const QByteArray&)> receiver) = 0;
};

// The device of a port number (see above); "" for a number below 1.
QString SerialPortDevice(int portNumber);

// A port on the real serial devices (Qt SerialPort), closed.
std::unique_ptr<ISerialPort> NewSerialPort();
