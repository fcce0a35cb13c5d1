#pragma once
// Where the delivery texts go and with which accounts: the SMS provider's endpoint, account
// and password, and the SMS service's address, namespace and password. None of them is built
// into the program; they stand in the settings file's [SMS] section and are read again for
// every call. They are never written to a log or shown.

#include <QString>

struct TSmsAyarlari {
    QString SaglayiciAdresi;  // [SMS] SAGLAYICIADRESI: the provider's endpoint (POST)
    QString SaglayiciKullanici;  // [SMS] SAGLAYICIKULLANICI
    QString SaglayiciSifre;  // [SMS] SAGLAYICISIFRE
    QString ServisAdresi;  // [SMS] SERVISADRESI: scheme and host of the SMS service
    QString ServisNamespace;  // [SMS] SERVISNAMESPACE
    QString ServisSifre;  // [SMS] SERVISSIFRE: the first argument of every service call
};

TSmsAyarlari ReadSmsAyarlari();

// Every request gives up after this long (scaled by the time service), so a provider that never
// answers does not hold the table plan.
inline constexpr int SmsTimeoutMs = 15000;
