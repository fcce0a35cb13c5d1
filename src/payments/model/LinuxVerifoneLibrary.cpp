/*
 * Answers every library call by throwing a std::runtime_error that carries the reason text, so
 * callers meet the failure as an exception.
 */
#include "payments/model/LinuxVerifoneLibrary.h"

#include <stdexcept>

namespace {

// Because it is marked noreturn, the QString methods can end without a return statement.
[[noreturn]] void Refuse() { throw std::runtime_error(TLinuxVerifoneLibrary::Reason().toStdString()); }

}  // namespace

QString TLinuxVerifoneLibrary::Reason()
{
    return QStringLiteral("VerifoneDLL.dll bu sistemde çalışmaz, Verifone cihazı kullanılamıyor");
}

QString TLinuxVerifoneLibrary::Sales(const QString&, const QString&, const QString&, const QString&) { Refuse(); }

QString TLinuxVerifoneLibrary::Cancel(const QString&, const QString&, const QString&, const QString&, const QString&,
                                      const QString&)
{
    Refuse();
}

QString TLinuxVerifoneLibrary::EndOfDay(const QString&, const QString&, const QString&) { Refuse(); }
