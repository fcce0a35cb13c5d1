#pragma once
// The rows behind a report grid: the records of the report's data set (TRaporKayitlari, read
// from the set as they are shown), in record order or sorted by a column, narrowed by a filter
// (one value per column), and grouped on one column, each group a row of its own that carries
// its rows' summaries. The footer summaries count or sum the rows the filter lets through.

#include "tables/forms/RaporKayitlari.h"

#include <QHash>
#include <QSortFilterProxyModel>
#include <QStringList>

#include <vector>

class TRaporIzgarasi : public QSortFilterProxyModel {
    Q_OBJECT
public:
    static constexpr int DegerRole = TRaporKayitlari::DegerRole;
    static constexpr int KayitRole = TRaporKayitlari::KayitRole;

    TRaporIzgarasi(std::vector<TRaporSutunu> Sutunlar, QObject* parent = nullptr);

    const std::vector<TRaporSutunu>& Sutunlar() const { return fKaynak.Sutunlar(); }
    int Sutun(const QString& FieldName) const { return fKaynak.Sutun(FieldName); }

    // The records of the data set's current result set; nullptr or a closed set empties the
    // grid. The set must outlive the grid, and is given again whenever it has been opened or
    // closed.
    void SetKayitlar(const db::TCustomDataSet* Set) { fKaynak.SetKayitlar(Set); }
    int KayitSayisi() const { return fKaynak.KayitSayisi(); }
    // The text a record shows in a column.
    QString Metin(int Kayit, int Sutun) const { return fKaynak.Metin(Kayit, Sutun); }

    void SetGruplama(const QString& FieldName);
    const QString& Gruplama() const { return fGruplama; }
    // The column the group rows show their captions in: the first one the grid shows.
    void SetBaslikSutunu(int Sutun) { fKaynak.SetBaslikSutunu(Sutun); }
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
    bool Gecer(int Kayit) const;

    TRaporKayitlari fKaynak;
    QString fGruplama;
    QHash<QString, QString> fFiltre;
};
