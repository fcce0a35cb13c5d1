// The Inpos interface program's datagram on any bytes: a datagram past the bound or empty is
// the client's own error, "OK" and "#" accept (the latter with a receipt number only as the
// receipt's field holds it, six characters at least), anything else is refused with its text.

#include "FuzzCheck.h"

#include "payments/model/InposClient.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // As the socket gives it: one byte past the bound at most.
    const QByteArray datagram(reinterpret_cast<const char*>(data),
                              qsizetype(std::min<size_t>(size, size_t(InposCevapSiniri + 1))));
    const QString answer = InposDatagramText(datagram);
    check(!answer.isEmpty() && answer.size() <= InposCevapSiniri + 100);
    const TInposCevap cevap = InposCevabi(answer);
    check(cevap.Kabul == (answer == QStringLiteral("OK") || answer.startsWith(u'#')));
    check(cevap.Kabul ? cevap.Hata.isEmpty() : cevap.Hata == answer);
    if (cevap.BelgeKodu) {
        check(cevap.Kabul && cevap.BelgeKodu->size() >= 6 && cevap.BelgeKodu->size() <= 20);
        for (const QChar c : *cevap.BelgeKodu)
            check(c.isLetterOrNumber() || c == u'-');
    }
    return 0;
}
