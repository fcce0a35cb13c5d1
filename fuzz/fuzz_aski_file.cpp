// The hold-slot file on any input: the reader never fails on bytes, and a file made of the
// receipt's identity and a line of a customer code, a barcode and amounts that entry lets
// through comes back with the identity and every column as written.

#include "FuzzCheck.h"

#include "sales/model/parked/AskiFile.h"
#include "sales/model/parked/AskiSlots.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// The input as UTF-16 code units (lone surrogates included), cut into two codes at the first 0.
struct Codes {
    QString musteriKodu;
    QString barkod;
};

Codes codesOf(const uint8_t* data, size_t size)
{
    QString text(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data, size / 2 * 2);
    const qsizetype cut = text.indexOf(QChar(0));
    return cut < 0 ? Codes {QString(), text} : Codes {text.left(cut), text.mid(cut + 1)};
}

// Amounts above 0, up to 10^11 with four decimals: entry refuses those wider than their column.
Currency amountOf(const uint8_t* data, size_t size, size_t at)
{
    uint64_t raw = 0;
    if (size >= at + sizeof raw)
        std::memcpy(&raw, data + at, sizeof raw);
    return Currency::fromRaw(int64_t(raw % 1'000'000'000'000'000) + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ParseAskiContent(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));

    const Codes codes = codesOf(data, size);
    if (!AskiCustomerCodeRefusal(codes.musteriKodu).isEmpty() || !AskiBarcodeRefusal(codes.barkod).isEmpty()
        || codes.barkod.isEmpty())
        return 0;
    const Currency miktar = amountOf(data, size, 0);
    const Currency tutar = amountOf(data, size, 8);
    if (!AskiAmountRefusal(miktar, tutar).isEmpty())
        return 0;
    const QString kimlik = QStringLiteral("0F8E5C1A-1B2C-4D3E-8F90-A1B2C3D4E5F6");
    const TAskiContent read
        = ParseAskiContent(AskiKimlikLine(kimlik) + AskiLine(codes.musteriKodu, codes.barkod, miktar, tutar));
    check(read.Kimlik == kimlik && read.BadLines.isEmpty() && read.Lines.size() == 1);
    const TAskiLine& line = read.Lines.first();
    check(line.Tip == QLatin1String("SAT") && line.MusteriKodu == codes.musteriKodu.trimmed()
          && line.Barkod == codes.barkod && line.Miktar == miktar && line.Tutar == tutar);
    return 0;
}
