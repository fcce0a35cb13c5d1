/*
 * Reads a stock-count file, splits each line into barcode, name, unit and quantity from both ends,
 * and formats a counted line as a fixed-width caption. ReadSayimFile runs ReadSayimLines and then
 * ParseSayimSatiri on each line it returns.
 */
#include "sales/model/till/SayimFile.h"

#include "core/data/untTextHelpers.h"
#include "platform/TurkishLocale.h"

#include <QFile>
#include <QRegularExpression>

namespace {

constexpr int FieldCount = 4;
constexpr int NameWidth = 20;
constexpr int QuantityWidth = 12;

Currency Quantity(const QString& Text) { return Currency::fromString(Text, Currency(1)); }

}  // namespace

TSayimSatiri ParseSayimSatiri(const QString& Line)
{
    const QStringList fields = Line.split(u';');
    const qsizetype count = fields.size();
    // With fewer than four fields, "123;Su" gives barcode 123, name Su, an empty unit and the
    // quantity of an empty text.
    if (count < FieldCount) {
        // A short line keeps its fields in the file's order; what is missing stays empty.
        const auto field = [&fields](int Index) { return Index < fields.size() ? fields[Index] : QString(); };
        return {field(0), field(1), field(2), Quantity(field(3))};
    }
    // "8690;Su; 0,5 L;ADET;3" has 5 fields: mid(1, 2) takes fields 1 and 2 and rejoins them as
    // "Su; 0,5 L", the unit is "ADET" and the quantity is 3.
    return {fields.first(), fields.mid(1, count - 3).join(u';'), fields[count - 2], Quantity(fields.last())};
}

std::optional<QStringList> ReadSayimLines(const QString& Path)
{
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The pattern is static, so it is compiled once; CR LF comes first in the pattern, so a
    // Windows line end is one split and not two.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = DecodeUtf8OrWindows1254(file.readAll()).split(lineEnd);
    // Lines of only whitespace are dropped, among them the empty item left after a final line end.
    lines.removeIf([](const QString& Line) { return Line.trimmed().isEmpty(); });
    return lines;
}

std::optional<std::vector<TSayimSatiri>> ReadSayimFile(const QString& Path)
{
    const std::optional<QStringList> lines = ReadSayimLines(Path);
    if (!lines)
        return std::nullopt;
    std::vector<TSayimSatiri> satirlar;
    for (const QString& line : *lines)
        satirlar.push_back(ParseSayimSatiri(line));
    return satirlar;
}

QString SayimCaption(const TSayimSatiri& Satir)
{
    // The name is cut to 20 characters and then padded; the quantity and unit, joined by a space,
    // are right-aligned in 12 columns, giving 32 characters when they fit.
    return PadRightSpace(Satir.StokAdi.left(NameWidth), NameWidth)
        + PadLeftSpace(Satir.Miktar.toString() + u' ' + Satir.Birim, QuantityWidth);
}
