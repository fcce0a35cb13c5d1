// The Hugin interface program's answer files on any bytes: an acceptance gives a receipt number
// only as the receipt's field holds it, a refusal always gives the cashier a text of its own
// size at most, and a file past the bound gives no number and the bound's refusal.

#include "FuzzCheck.h"

#include "payments/model/DeviceNumbers.h"
#include "payments/model/HuginExchange.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

bool FieldCharacter(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'-';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // As the till reads it: one byte past the bound at most.
    const QByteArray bytes(reinterpret_cast<const char*>(data),
                           qsizetype(std::min<size_t>(size, size_t(HuginCevapSiniri + 1))));
    const std::optional<QString> number = HuginOnayNumarasi(bytes);
    if (number) {
        check(!number->isEmpty() && number->size() <= 20 && *number != QStringLiteral("OK"));
        check(std::all_of(number->begin(), number->end(), FieldCharacter));
        check(DeviceBelgeKodu(*number) == number);
    }
    const QString refusal = HuginRedMesaji(bytes);
    check(!refusal.isEmpty() && refusal.size() <= HuginCevapSiniri + 100);
    if (bytes.size() > HuginCevapSiniri)
        check(!number && refusal.contains(QString::number(HuginCevapSiniri)));
    return 0;
}
