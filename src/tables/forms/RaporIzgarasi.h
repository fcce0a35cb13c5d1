#pragma once
// The rows behind a report grid: every record of the report's data set, read once, shown in
// record order or sorted by a column, narrowed by a filter (one value per column), and grouped
// on one column, each group a row of its own that carries its rows' summaries. The footer
// summaries count or sum the rows the filter lets through.

#include "core/data/untlstRecordModel.h"
#include "platform/Currency.h"

#include <QHash>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStringList>

#include <vector>

namespace db {
class TCustomDataSet;
}

// A summary of a column in the footer and in each group row.
enum class TRaporOzeti { Yok, Adet, Toplam };

struct TRaporSutunu {
    QString FieldName;
    QString Caption;
    int Width = 110;
    TColumnFormat Format = TColumnFormat::Auto;
    bool Visible = true;  // a column hidden at design time is never offered in the chooser
    TRaporOzeti Ozet = TRaporOzeti::Yok;
};

class TRaporIzgarasi : public QSortFilterProxyModel {
    Q_OBJECT
public:
    // A record's raw value, for sorting.
    static constexpr int DegerRole = Qt::UserRole + 1;
    // The record number of a row; -1 on a group row.
    static constexpr int KayitRole = Qt::UserRole + 2;

    TRaporIzgarasi(std::vector<TRaporSutunu> Sutunlar, QObject* parent = nullptr);

    const std::vector<TRaporSutunu>& Sutunlar() const { return fSutunlar; }
    int Sutun(const QString& FieldName) const;  // -1 when the report has no such column

    // Reads every record of the data set (its current result set from the first row); nullptr
    // or a closed set empties the grid.
    void SetKayitlar(db::TCustomDataSet* Set);
    int KayitSayisi() const { return int(fDegerler.size()); }
    // The text a record shows in a column.
    QString Metin(int Kayit, int Sutun) const;

    void SetGruplama(const QString& FieldName);
    const QString& Gruplama() const { return fGruplama; }
    // Field -> the one value (as shown) that its rows keep.
    void SetFiltre(const QHash<QString, QString>& Filtre);
    const QHash<QString, QString>& Filtre() const { return fFiltre; }

    // The summaries as the layout keeps them ("COUNT:BELGEKODU", "SUM:TUTAR"), and setting them.
    QStringList Ozetler() const;
    void SetOzetler(const QStringList& Ozetler);

    // The record of a row of this model; -1 for a group row or an invalid index.
    int Kayit(const QModelIndex& Index) const;
    // "Fiş No: 3   Kişi: 7   Tutar: 1.250,00": the summaries over the rows the filter keeps.
    QString AltBilgi() const;

protected:
    bool filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const override;

private:
    void Kur();
    void SatirlariEkle();
    QList<QStandardItem*> KayitSatiri(int Kayit) const;
    QList<QStandardItem*> GrupSatiri(const QString& Deger, const std::vector<int>& Kayitlar) const;
    QString Ozet(int Sutun, const std::vector<int>& Kayitlar) const;
    bool Gecer(int Kayit) const;

    std::vector<TRaporSutunu> fSutunlar;
    std::vector<std::vector<QVariant>> fDegerler;  // per record, per column
    std::vector<QStringList> fMetinler;
    QString fGruplama;
    QHash<QString, QString> fFiltre;
    QStandardItemModel fKaynak;
};
