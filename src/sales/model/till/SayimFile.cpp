#include "sales/model/till/SayimFile.h"

#include "core/data/untTextHelpers.h"

#include <QFile>
#include <QStringList>
#include <QTextStream>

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
    if (count < FieldCount) {
        // A short line keeps its fields in the file's order; what is missing stays empty.
        const auto field = [&fields](int Index) { return Index < fields.size() ? fields[Index] : QString(); };
        return {field(0), field(1), field(2), Quantity(field(3))};
    }
    return {fields.first(), fields.mid(1, count - 3).join(u';'), fields[count - 2], Quantity(fields.last())};
}

std::optional<std::vector<TSayimSatiri>> ReadSayimFile(const QString& Path)
{
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    std::vector<TSayimSatiri> satirlar;
    QTextStream in(&file);
    QString line;
    while (in.readLineInto(&line)) {
        if (!line.trimmed().isEmpty())
            satirlar.push_back(ParseSayimSatiri(line));
    }
    return satirlar;
}

QString SayimCaption(const TSayimSatiri& Satir)
{
    return PadRightSpace(Satir.StokAdi.left(NameWidth), NameWidth)
        + PadLeftSpace(Satir.Miktar.toString() + u' ' + Satir.Birim, QuantityWidth);
}
