// The settings file decoder and the INI layer on any bytes: Windows-1254 text comes back byte
// for byte; any file takes a new key and gives it back while the keys it had read as before.

#include "FuzzCheck.h"

#include "platform/IniFile.h"
#include "platform/TurkishLocale.h"
#include "platform/ValidText.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

QString fileWith(const QByteArray& bytes)
{
    static const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Zentoria.ini"));
    QFile file(path);
    check(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size());
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    check(EncodeWindows1254(DecodeWindows1254(bytes)) == bytes);
    check(IsValidUnicode(DecodeUtf8OrWindows1254(bytes)));

    const QString file = fileWith(bytes);
    const QString log = IniRead(file, QStringLiteral("SETTINGS"), QStringLiteral("LOG"), QStringLiteral("(none)"));
    const QString value = QStringLiteral("değer Ş");
    if (IniWrite(file, QStringLiteral("FUZZ"), QStringLiteral("KEY"), value)) {
        check(IniRead(file, QStringLiteral("FUZZ"), QStringLiteral("KEY")) == value);
        check(IniRead(file, QStringLiteral("SETTINGS"), QStringLiteral("LOG"), QStringLiteral("(none)")) == log);
    }
    return 0;
}
