// An answer of the loyalty-card service to any of its operations, on any bytes (the first byte
// picks the operation): the reader gives an answer or its error, never both and never an
// exception; every money field reads as an amount the till can hold, or as none.

#include "FuzzCheck.h"

#include "payments/model/PuvenixService.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

void ReadFields(const TSoapObject& Object)
{
    for (const TSoapField& field : Object.Class().Fields) {
        switch (field.Type) {
        case TSoapType::Double:
            if (const std::optional<Currency> amount = Object.Amount(field.Name); amount && !amount->isZero()) {
                const double number = Object.Number(field.Name);
                check(std::isfinite(number) && std::fabs(number) < 1e16);
            }
            break;
        case TSoapType::Array:
            for (const TSoapObject& item : Object.Items(field.Name))
                ReadFields(item);
            break;
        default:
            Object.Text(field.Name);
            Object.Integer(field.Name);
            Object.Flag(field.Name);
            Object.Time(field.Name);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::vector<TPuvenixOperation>& operations = PuvenixOperations();
    const TPuvenixOperation& operation = operations[data[0] % operations.size()];
    const QByteArray body(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const TPuvenixAnswer answer = IService1::ReadAnswer(operation, body);
    if (!answer.Delivered()) {
        check(answer.Hata().isEmpty() && answer.Failure() == answer.Error);
        return 0;
    }
    check(&answer.Result.Class() == operation.Result);
    ReadFields(answer.Result);
    return 0;
}
