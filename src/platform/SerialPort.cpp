#include "platform/SerialPort.h"

#include "platform/AppDir.h"
#include "platform/ProgramModule.h"
#include "platform/serial/SerialModule.h"

#include <QFileInfo>

#include <utility>

namespace {

// A port that cannot be had because the serial module is missing: it says so where a port
// reports its failures.
class MissingSerialPort final : public ISerialPort {
public:
    explicit MissingSerialPort(QString problem)
        : m_problem(std::move(problem))
    {
    }

    TSerialResult open(int, const QString&, const TSerialOptions&) override { return {false, m_problem}; }
    void close() override { }
    bool isOpen() const override { return false; }
    TSerialResult write(const QByteArray&) override { return {false, m_problem}; }
    void setReceiver(std::function<void(const QByteArray&)>) override { }

private:
    QString m_problem;
};

}  // namespace

QString SerialPortDevice(int portNumber)
{
    if (portNumber < 1)
        return QString();
    const QFileInfo link(AppFile(QStringLiteral("COM%1").arg(portNumber)));
    if (link.isSymLink())
        return link.symLinkTarget();
    if (link.exists())
        return link.absoluteFilePath();
    return QStringLiteral("/dev/ttyS%1").arg(portNumber - 1);
}

std::unique_ptr<ISerialPort> NewSerialPort()
{
    const auto& module
        = KeptProgramModule<NewModuleSerialPort, NewModuleSerialPortSymbol>(QStringLiteral("libzentoria_serial.so"));
    if (!module.entry)
        return std::make_unique<MissingSerialPort>(module.problem);
    return std::unique_ptr<ISerialPort>(module.entry(&SerialPortDevice));
}
