/*
 * Reads the six SMS settings from the [SMS] section on every call, each trimmed, in the struct's
 * field order.
 */
#include "tables/model/SmsAyarlari.h"

#include "core/data/untIniSettings.h"

TSmsAyarlari ReadSmsAyarlari()
{
    const auto oku
        = [](const char* Key) { return ReadIniValue(QStringLiteral("SMS"), QString::fromLatin1(Key)).trimmed(); };
    return {oku("SAGLAYICIADRESI"), oku("SAGLAYICIKULLANICI"), oku("SAGLAYICISIFRE"),
            oku("SERVISADRESI"),    oku("SERVISNAMESPACE"),    oku("SERVISSIFRE")};
}
