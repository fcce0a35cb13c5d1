#include "tables/forms/RaporIzgarasi.h"

#include "platform/db/Database.h"

#include <QMap>
#include <QSignalBlocker>

namespace {

QString Goster(const db::TField& Field, TColumnFormat Format)
{
    if (Field.isNull())
        return QString();
    switch (Format) {
    case TColumnFormat::Money: return Field.asCurrency().display(2);
    case TColumnFormat::Quantity: return Field.asCurrency().display(3);
    case TColumnFormat::DateTime: return Field.asDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    case TColumnFormat::Date: return Field.asDateTime().toString(QStringLiteral("dd.MM.yyyy"));
    case TColumnFormat::Auto: break;
    }
    return Field.asString();
}

QVariant Deger(const db::TField& Field, TColumnFormat Format)
{
    if (Field.isNull())
        return QVariant();
    if (Format == TColumnFormat::Money || Format == TColumnFormat::Quantity)
        return QVariant::fromValue(Field.asCurrency().raw());
    return Field.value();
}

}  // namespace

TRaporIzgarasi::TRaporIzgarasi(std::vector<TRaporSutunu> Sutunlar, QObject* parent)
    : QSortFilterProxyModel(parent)
    , fSutunlar(std::move(Sutunlar))
{
    setSortRole(DegerRole);
    setRecursiveFilteringEnabled(true);
    fKaynak.setColumnCount(int(fSutunlar.size()));
    for (size_t s = 0; s < fSutunlar.size(); ++s)
        fKaynak.setHeaderData(int(s), Qt::Horizontal, fSutunlar[s].Caption);
    setSourceModel(&fKaynak);
}

int TRaporIzgarasi::Sutun(const QString& FieldName) const
{
    for (size_t i = 0; i < fSutunlar.size(); ++i) {
        if (fSutunlar[i].FieldName.compare(FieldName, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

void TRaporIzgarasi::SetKayitlar(db::TCustomDataSet* Set)
{
    fDegerler.clear();
    fMetinler.clear();
    if (Set && Set->active()) {
        for (Set->first(); !Set->eof(); Set->next()) {
            std::vector<QVariant> degerler;
            QStringList metinler;
            for (const TRaporSutunu& sutun : fSutunlar) {
                const bool var = Set->hasField(sutun.FieldName);
                degerler.push_back(var ? Deger(Set->fieldByName(sutun.FieldName), sutun.Format) : QVariant());
                metinler << (var ? Goster(Set->fieldByName(sutun.FieldName), sutun.Format) : QString());
            }
            fDegerler.push_back(std::move(degerler));
            fMetinler.push_back(std::move(metinler));
        }
        Set->first();
    }
    Kur();
}

QString TRaporIzgarasi::Metin(int Kayit, int Sutun) const { return fMetinler.at(size_t(Kayit)).value(Sutun); }

void TRaporIzgarasi::SetGruplama(const QString& FieldName)
{
    fGruplama = Sutun(FieldName) >= 0 ? FieldName : QString();
    Kur();
}

void TRaporIzgarasi::SetFiltre(const QHash<QString, QString>& Filtre)
{
    fFiltre.clear();
    for (auto it = Filtre.begin(); it != Filtre.end(); ++it) {
        if (Sutun(it.key()) >= 0)
            fFiltre.insert(it.key(), it.value());
    }
    invalidateFilter();
}

QStringList TRaporIzgarasi::Ozetler() const
{
    QStringList ozetler;
    for (const TRaporSutunu& sutun : fSutunlar) {
        if (sutun.Ozet != TRaporOzeti::Yok)
            ozetler << (sutun.Ozet == TRaporOzeti::Adet ? QStringLiteral("COUNT:") : QStringLiteral("SUM:"))
                    + sutun.FieldName;
    }
    return ozetler;
}

void TRaporIzgarasi::SetOzetler(const QStringList& Ozetler)
{
    for (TRaporSutunu& sutun : fSutunlar) {
        sutun.Ozet = Ozetler.contains(QStringLiteral("COUNT:") + sutun.FieldName) ? TRaporOzeti::Adet
            : Ozetler.contains(QStringLiteral("SUM:") + sutun.FieldName)          ? TRaporOzeti::Toplam
                                                                                  : TRaporOzeti::Yok;
    }
    Kur();
}

int TRaporIzgarasi::Kayit(const QModelIndex& Index) const
{
    if (!Index.isValid())
        return -1;
    const QVariant kayit = index(Index.row(), 0, Index.parent()).data(KayitRole);
    return kayit.isValid() ? kayit.toInt() : -1;
}

QString TRaporIzgarasi::AltBilgi() const
{
    std::vector<int> kayitlar;
    for (int k = 0; k < KayitSayisi(); ++k) {
        if (Gecer(k))
            kayitlar.push_back(k);
    }
    QStringList parcalar;
    for (size_t s = 0; s < fSutunlar.size(); ++s) {
        if (fSutunlar[s].Ozet != TRaporOzeti::Yok)
            parcalar << fSutunlar[s].Caption + QStringLiteral(": ") + Ozet(int(s), kayitlar);
    }
    return parcalar.join(QStringLiteral("     "));
}

bool TRaporIzgarasi::filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const
{
    const QVariant kayit = fKaynak.index(SourceRow, 0, SourceParent).data(KayitRole);
    return kayit.isValid() && Gecer(kayit.toInt());
}

bool TRaporIzgarasi::Gecer(int Kayit) const
{
    for (auto it = fFiltre.begin(); it != fFiltre.end(); ++it) {
        if (Metin(Kayit, Sutun(it.key())) != it.value())
            return false;
    }
    return true;
}

// Only the rows are built again: the columns stay, and with them what the view keeps of them
// (order, widths, hidden ones). The new rows go in unannounced and are mapped once, at the end:
// announced one at a time, each made the sorting, the filter and the view catch up, which took
// a quarter of opening the bill report on a day of 600 bills.
void TRaporIzgarasi::Kur()
{
    fKaynak.removeRows(0, fKaynak.rowCount());
    {
        const QSignalBlocker sessiz(fKaynak);
        SatirlariEkle();
    }
    invalidate();
}

void TRaporIzgarasi::SatirlariEkle()
{
    const int grup = Sutun(fGruplama);
    if (grup < 0) {
        for (int k = 0; k < KayitSayisi(); ++k)
            fKaynak.appendRow(KayitSatiri(k));
        return;
    }
    QMap<QString, std::vector<int>> gruplar;
    for (int k = 0; k < KayitSayisi(); ++k)
        gruplar[Metin(k, grup)].push_back(k);
    for (auto it = gruplar.begin(); it != gruplar.end(); ++it) {
        QList<QStandardItem*> satir = GrupSatiri(it.key(), it.value());
        for (const int k : it.value())
            satir.first()->appendRow(KayitSatiri(k));
        fKaynak.appendRow(satir);
    }
}

QList<QStandardItem*> TRaporIzgarasi::KayitSatiri(int Kayit) const
{
    QList<QStandardItem*> satir;
    for (size_t s = 0; s < fSutunlar.size(); ++s) {
        auto* hucre = new QStandardItem(Metin(Kayit, int(s)));
        hucre->setData(fDegerler[size_t(Kayit)][s], DegerRole);
        hucre->setData(Kayit, KayitRole);
        hucre->setEditable(false);
        const TColumnFormat format = fSutunlar[s].Format;
        if (format == TColumnFormat::Money || format == TColumnFormat::Quantity)
            hucre->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        satir << hucre;
    }
    return satir;
}

QList<QStandardItem*> TRaporIzgarasi::GrupSatiri(const QString& Deger, const std::vector<int>& Kayitlar) const
{
    const int grup = Sutun(fGruplama);
    QList<QStandardItem*> satir;
    for (size_t s = 0; s < fSutunlar.size(); ++s) {
        QString metin = fSutunlar[s].Ozet == TRaporOzeti::Yok ? QString() : Ozet(int(s), Kayitlar);
        if (s == 0)
            metin = fSutunlar[size_t(grup)].Caption + QStringLiteral(" : ") + Deger;
        auto* hucre = new QStandardItem(metin);
        hucre->setData(s == 0 ? QVariant(Deger) : QVariant(), DegerRole);
        hucre->setEditable(false);
        QFont kalin = hucre->font();
        kalin.setBold(true);
        hucre->setFont(kalin);
        satir << hucre;
    }
    return satir;
}

QString TRaporIzgarasi::Ozet(int Sutun, const std::vector<int>& Kayitlar) const
{
    if (fSutunlar[size_t(Sutun)].Ozet == TRaporOzeti::Adet)
        return QString::number(Kayitlar.size());
    Currency toplam;
    for (const int k : Kayitlar) {
        const QVariant& deger = fDegerler[size_t(k)][size_t(Sutun)];
        if (fSutunlar[size_t(Sutun)].Format == TColumnFormat::Money)
            toplam += Currency::fromRaw(deger.toLongLong());
        else
            toplam += Currency(deger.toInt());
    }
    return fSutunlar[size_t(Sutun)].Format == TColumnFormat::Money ? toplam.display(2) : toplam.display(0);
}
