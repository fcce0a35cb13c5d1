/*
 * Serves a report's records to Qt views by reading their cells on demand. SetKayitlar maps each
 * column to a field of the set's current record set and gives each date-time column its own slot
 * in a lazily filled cache. Grupla splits the record numbers by their shown text in the grouping
 * column. An index's internalId tells its level: 0 for a top-level row, the group's number + 1 for
 * a record inside a group. Summaries in group rows are recomputed from the group's records each
 * time a view asks.
 */
#include "tables/forms/RaporKayitlari.h"

#include "platform/db/Database.h"

#include <QFont>
#include <QMap>

#include <limits>
#include <optional>

namespace {

// A row's index carries 0 at the top level, and its group's number + 1 inside a group.
constexpr quintptr UstSeviye = 0;

QString TarihMetni(const QDateTime& Tarih, TColumnFormat Format)
{
    // Date shows only the day, month and year; DateTime adds hours, minutes and seconds.
    return Tarih.toString(Format == TColumnFormat::Date ? QStringLiteral("dd.MM.yyyy")
                                                        : QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

// A cell is read while a view paints, where no exception may pass: a value that its column's
// format cannot read shows as the field reads as text, and sorts as it is.
QString Goster(const db::TField& Field, TColumnFormat Format)
{
    // A null field shows empty under every format, before any conversion is tried.
    if (Field.isNull())
        return QString();
    try {
        switch (Format) {
        // Money shows two decimals and Quantity three; Auto falls through to the field's text.
        case TColumnFormat::Money: return Field.asCurrency().display(2);
        case TColumnFormat::Quantity: return Field.asCurrency().display(3);
        case TColumnFormat::DateTime:
        case TColumnFormat::Date: return TarihMetni(Field.asDateTime(), Format);
        case TColumnFormat::Auto: break;
        }
    } catch (const db::EDatabaseError&) {
    }
    return Field.asString();
}

bool TarihBicimi(TColumnFormat Format) { return Format == TColumnFormat::DateTime || Format == TColumnFormat::Date; }

QVariant HamDeger(const QVariant& Deger, TColumnFormat Format)
{
    // A null value stays an invalid QVariant under every format.
    if (Deger.isNull())
        return QVariant();
    // As a long long, which the sorting compares as a number: an int64_t is a long here, which
    // it would compare as text, putting 1.250,00 before 300,00.
    if (Format == TColumnFormat::Money || Format == TColumnFormat::Quantity) {
        // A money value that CurrencyOf cannot read is returned as it came.
        if (const std::optional<Currency> para = db::CurrencyOf(Deger))
            return QVariant(qlonglong(para->raw()));
    }
    return Deger;
}

}  // namespace

TRaporKayitlari::TRaporKayitlari(std::vector<TRaporSutunu> Sutunlar, QObject* parent)
    : QAbstractItemModel(parent)
    , fSutunlar(std::move(Sutunlar))
{
}

int TRaporKayitlari::Sutun(const QString& FieldName) const
{
    for (size_t i = 0; i < fSutunlar.size(); ++i) {
        if (fSutunlar[i].FieldName.compare(FieldName, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

void TRaporKayitlari::SetKayitlar(const db::TCustomDataSet* Set)
{
    // The reset is announced before any state changes, so views drop their indexes into the old
    // rows and groups.
    beginResetModel();
    // A set without a current record set counts as no set: fSet is null and fSayi is 0.
    const db::TRecordSet* kayitlar = Set ? Set->currentRecordset() : nullptr;
    fSet = kayitlar ? Set : nullptr;
    fSayi = kayitlar ? kayitlar->rowCount() : 0;
    fAlanlar.clear();
    fTarihSirasi.clear();
    // The date cache is emptied so that Tarih reallocates it for the new record count and
    // date-field count.
    fTarihler.clear();
    fTarihAlanlari = 0;
    for (const TRaporSutunu& sutun : fSutunlar) {
        const int alan = kayitlar ? kayitlar->indexOf(sutun.FieldName) : -1;
        fAlanlar.push_back(alan);
        // A column is cached as a date only when its field's declared type is DateTime. For
        // example, columns int, DateTime, DateTime give fTarihSirasi -1, 0, 1 and fTarihAlanlari
        // 2.
        const bool tarih = alan >= 0 && size_t(alan) < kayitlar->fieldTypes().size()
            && kayitlar->fieldTypes()[size_t(alan)] == db::TFieldType::DateTime;
        fTarihSirasi.push_back(tarih ? fTarihAlanlari++ : -1);
    }
    // Groups are rebuilt because the records and their texts have changed.
    Grupla();
    endResetModel();
}

void TRaporKayitlari::SetGrup(int Sutun)
{
    beginResetModel();
    // A negative column turns grouping off, as rowCount and Kayit test fGrup < 0.
    fGrup = Sutun;
    Grupla();
    endResetModel();
}

void TRaporKayitlari::SetOzetler(const std::vector<TRaporOzeti>& Ozetler)
{
    beginResetModel();
    // Only as many summaries as both lists hold are copied; later columns keep their own. The
    // reset repaints the group rows, whose text includes the summaries.
    for (size_t s = 0; s < fSutunlar.size() && s < Ozetler.size(); ++s)
        fSutunlar[s].Ozet = Ozetler[s];
    endResetModel();
}

void TRaporKayitlari::SetBaslikSutunu(int Sutun)
{
    // The same column, or one out of range, changes nothing.
    if (Sutun == fBaslik || Sutun < 0 || Sutun >= columnCount())
        return;
    const int onceki = fBaslik;
    fBaslik = Sutun;
    // Without groups no row shows a caption, so there is nothing to announce.
    if (fGruplar.empty())
        return;
    const int son = int(fGruplar.size()) - 1;
    const QList<int> roller {Qt::DisplayRole, Qt::EditRole};
    // Only top-level group rows change, in both the old and the new caption column.
    emit dataChanged(index(0, onceki), index(son, onceki), roller);
    emit dataChanged(index(0, fBaslik), index(son, fBaslik), roller);
}

void TRaporKayitlari::Grupla()
{
    fGruplar.clear();
    if (fGrup < 0)
        return;
    // QMap orders its keys as text, so the groups follow their shown values as strings: "10" comes
    // before "9". Each group keeps its records in record order.
    QMap<QString, std::vector<int>> gruplar;
    for (int k = 0; k < fSayi; ++k)
        gruplar[Metin(k, fGrup)].push_back(k);
    for (auto it = gruplar.begin(); it != gruplar.end(); ++it)
        fGruplar.push_back({it.key(), it.value()});
}

db::TField TRaporKayitlari::Alan(int Kayit, int Sutun) const
{
    // The column's field number comes from SetKayitlar and is -1 when the set has no such field.
    return db::TField(fSet ? fSet->currentRecordset() : nullptr, fAlanlar.at(size_t(Sutun)), Kayit);
}

const QVariant& TRaporKayitlari::Tarih(int Kayit, int Sutun) const
{
    // Allocated on the first date read; an invalid QVariant in a slot means the value has not been
    // read yet.
    if (fTarihler.empty())
        fTarihler.resize(size_t(fSayi) * size_t(fTarihAlanlari));
    // The slot is the record times the date-field count plus the column's place. With 2 date
    // fields, record 3's second date is slot 3*2+1 = 7.
    QVariant& deger = fTarihler[size_t(Kayit) * size_t(fTarihAlanlari) + size_t(fTarihSirasi[size_t(Sutun)])];
    if (!deger.isValid())
        deger = Alan(Kayit, Sutun).value();
    return deger;
}

QString TRaporKayitlari::Metin(int Kayit, int Sutun) const
{
    if (Sutun < 0 || size_t(Sutun) >= fSutunlar.size())
        return QString();
    const TColumnFormat format = fSutunlar[size_t(Sutun)].Format;
    // A date column shows from the cache only when it holds a valid QDateTime; otherwise the field
    // is read through Goster with its format.
    if (TarihBicimi(format) && fTarihSirasi[size_t(Sutun)] >= 0) {
        const QVariant& tarih = Tarih(Kayit, Sutun);
        if (tarih.metaType().id() == QMetaType::QDateTime && tarih.toDateTime().isValid())
            return TarihMetni(tarih.toDateTime(), format);
    }
    return Goster(Alan(Kayit, Sutun), format);
}

QVariant TRaporKayitlari::Deger(int Kayit, int Sutun) const
{
    // Date columns take their sort value from the cache too, so a sort reads each cell once.
    const QVariant deger = fTarihSirasi[size_t(Sutun)] >= 0 ? Tarih(Kayit, Sutun) : Alan(Kayit, Sutun).value();
    return HamDeger(deger, fSutunlar[size_t(Sutun)].Format);
}

QString TRaporKayitlari::Ozet(int Sutun, const std::vector<int>& Kayitlar) const
{
    const TRaporSutunu& sutun = fSutunlar[size_t(Sutun)];
    // Adet counts the records whatever their values; any other summary sums them.
    if (sutun.Ozet == TRaporOzeti::Adet)
        return QString::number(Kayitlar.size());
    Currency toplam;
    for (const int k : Kayitlar)
        toplam += Toplanan(k, Sutun);
    // The sum is shown like its column: two decimals for money, three for quantity, none
    // otherwise.
    switch (sutun.Format) {
    case TColumnFormat::Money: return toplam.display(2);
    case TColumnFormat::Quantity: return toplam.display(3);
    default: return toplam.display(0);
    }
}

Currency TRaporKayitlari::Toplanan(int Kayit, int Sutun) const
{
    // Money and quantities are held as their ten-thousandths (see HamDeger), other columns as they read.
    const TColumnFormat format = fSutunlar[size_t(Sutun)].Format;
    const bool para = format == TColumnFormat::Money || format == TColumnFormat::Quantity;
    // The fast path reads the cell directly. An integer outside int range, in a column that is not
    // money, falls through to Deger.
    if (const std::optional<qint64> ham = HamSayi(Kayit, Sutun)) {
        if (para)
            return Currency::fromRaw(*ham);
        if (*ham >= std::numeric_limits<int>::min() && *ham <= std::numeric_limits<int>::max())
            return Currency(int(*ham));
    }
    // The fallback reads the raw value; for a column that is not money, toInt gives 0 for a value
    // that does not convert.
    const QVariant deger = Deger(Kayit, Sutun);
    return para ? Currency::fromRaw(deger.toLongLong()) : Currency(deger.toInt());
}

std::optional<qint64> TRaporKayitlari::HamSayi(int Kayit, int Sutun) const
{
    const int alan = fAlanlar[size_t(Sutun)];
    // Columns with no field, or cached as dates, go through Deger.
    if (alan < 0 || fTarihSirasi[size_t(Sutun)] >= 0)
        return std::nullopt;
    const TColumnFormat format = fSutunlar[size_t(Sutun)].Format;
    const bool para = format == TColumnFormat::Money || format == TColumnFormat::Quantity;
    const db::TCell& hucre = fSet->currentRecordset()->cell(Kayit, alan);
    switch (hucre.kind()) {
    // A null cell adds 0 without the field being read.
    case db::TCell::Kind::Null: return 0;
    case db::TCell::Kind::Integer:
        // A money integer still goes through asCurrency so that it comes out in Currency's raw
        // scale.
        if (!para)
            return hucre.integer();
        break;
    case db::TCell::Kind::Float:
        // A float in a column that is not money is left to Deger's toInt.
        if (!para)
            return std::nullopt;
        break;
    default: return std::nullopt;
    }
    try {
        return Alan(Kayit, Sutun).asCurrency().raw();
    } catch (const db::EDatabaseError&) {
        return std::nullopt;
    }
}

int TRaporKayitlari::Kayit(const QModelIndex& Index) const
{
    if (!Index.isValid())
        return -1;
    // Ungrouped, the row number is the record number.
    if (fGrup < 0)
        return Index.row();
    if (Index.internalId() == UstSeviye)
        return -1;
    // internalId - 1 is the group's number, and the row is the record's position within that
    // group.
    return fGruplar[size_t(Index.internalId() - 1)].Kayitlar[size_t(Index.row())];
}

QModelIndex TRaporKayitlari::index(int row, int column, const QModelIndex& parent) const
{
    // Coordinates outside the parent's rows or columns give an invalid index.
    if (row < 0 || column < 0 || row >= rowCount(parent) || column >= columnCount(parent))
        return QModelIndex();
    // Row 4 of group 2 becomes createIndex(4, column, 3); a top-level row carries 0.
    return createIndex(row, column, parent.isValid() ? quintptr(parent.row()) + 1 : UstSeviye);
}

QModelIndex TRaporKayitlari::parent(const QModelIndex& child) const
{
    if (!child.isValid() || child.internalId() == UstSeviye)
        return QModelIndex();
    // A record's parent is always column 0 of its group row.
    return createIndex(int(child.internalId() - 1), 0, UstSeviye);
}

int TRaporKayitlari::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return fGrup < 0 ? fSayi : int(fGruplar.size());
    // Only column 0 of a group row holds rows; records and ungrouped rows hold none.
    if (fGrup < 0 || parent.internalId() != UstSeviye || parent.column() != 0)
        return 0;
    return int(fGruplar[size_t(parent.row())].Kayitlar.size());
}

int TRaporKayitlari::columnCount(const QModelIndex&) const { return int(fSutunlar.size()); }

QVariant TRaporKayitlari::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const int kayit = Kayit(index);
    // For a group row, the index's row is the group's number.
    return kayit >= 0 ? KayitVerisi(kayit, index.column(), role)
                      : GrupVerisi(fGruplar[size_t(index.row())], index.column(), role);
}

QVariant TRaporKayitlari::KayitVerisi(int Kayit, int Sutun, int Role) const
{
    switch (Role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return Metin(Kayit, Sutun);
    case DegerRole: return Deger(Kayit, Sutun);
    case KayitRole: return Kayit;
    case Qt::TextAlignmentRole: {
        const TColumnFormat format = fSutunlar[size_t(Sutun)].Format;
        // Money and quantity are right-aligned; other columns take the view's default.
        if (format == TColumnFormat::Money || format == TColumnFormat::Quantity)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant();
    }
    default: return QVariant();
    }
}

QVariant TRaporKayitlari::GrupVerisi(const TGrup& Grup, int Sutun, int Role) const
{
    switch (Role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return GrupMetni(Grup, Sutun);
    // A group row gives its group's text as its value only in column 0.
    case DegerRole: return Sutun == 0 ? QVariant(Grup.Deger) : QVariant();
    case Qt::FontRole: {
        QFont kalin;
        kalin.setBold(true);
        return kalin;
    }
    default: return QVariant();
    }
}

QString TRaporKayitlari::GrupMetni(const TGrup& Grup, int Sutun) const
{
    // Example: grouping on "Masa" with a count in the caption column over 4 records shows "Masa :
    // BAHÇE 2 (4)" there. The other columns show only their own summary, or nothing.
    const QString ozet = fSutunlar[size_t(Sutun)].Ozet == TRaporOzeti::Yok ? QString() : Ozet(Sutun, Grup.Kayitlar);
    if (Sutun != fBaslik)
        return ozet;
    const QString baslik = fSutunlar[size_t(fGrup)].Caption + QStringLiteral(" : ") + Grup.Deger;
    return ozet.isEmpty() ? baslik : baslik + QStringLiteral(" (") + ozet + u')';
}

QVariant TRaporKayitlari::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only horizontal display captions are given; vertical headers get none.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || size_t(section) >= fSutunlar.size())
        return QVariant();
    return fSutunlar[size_t(section)].Caption;
}

// A record's row never holds rows: told so, a view opening every group skips asking each of the
// day's records for rows and keeping it as opened.
Qt::ItemFlags TRaporKayitlari::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags secilir = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Group rows are not marked, so views still ask them for their records.
    return Kayit(index) >= 0 ? secilir | Qt::ItemNeverHasChildren : secilir;
}
