// An answer of the Pavo terminal's web service, and its end-of-day answer, on any input: the
// readers either read it or fail with the reason, never otherwise; and the card brand hidden
// in a payment's additional data comes back as written.

#include "FuzzCheck.h"

#include "payments/model/PavoAnswer.h"
#include "payments/model/PavoGunSonu.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>

namespace {

void ReadEverything(const QString& text)
{
    try {
        const TPavoAnswer answer(text);
        TCompleteSaleResponse sale;
        answer.ReadHasAbondon(sale);
        answer.ReadCommon(sale);
        sale.Data = answer.SaleData({2, 10});
        answer.CancelData({2, 12});
        answer.Mediators();
        answer.PaymentData();
        answer.DataText(QStringLiteral("gunSonu"));
    } catch (const std::runtime_error&) {
    }
    try {
        const TPosGunSonu gunSonu = ParsePosGunSonu(text);
        GunSonuTarihSaat(gunSonu.Data.DateTime);
    } catch (const std::runtime_error&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    ReadEverything(text);
    for (const QChar c : text) {
        if (c == u'"' || c == u'\\' || c.isSpace() || c.unicode() < 0x20)
            return 0;
    }
    check(TPavoAnswer::SecondMemberText("{\"Id\":{\"a\":[1,\"}\"]},\"Brand\":\"" + text + "\"}") == text);
    return 0;
}
