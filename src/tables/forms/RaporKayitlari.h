#pragma once
// The records of a report's data set as the rows of its grid, read from the set itself: a cell
// is formatted when a view asks for it, so opening a report of many rows costs no more than the
// rows on screen. Grouped on a column, each group is a row of its own ("Masa : BAHÇE 2" and its
// records' summaries, in bold) that holds its records' rows; the groups follow their values'
// order. A group row's caption stands in the column its grid shows first.

#include "core/data/untlstRecordModel.h"
#include "platform/Currency.h"

#include <QAbstractItemModel>
#include <QStringList>

#include <optional>
#include <vector>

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

class TRaporKayitlari : public QAbstractItemModel {
    Q_OBJECT
public:
    // A record's raw value, for sorting (money as Currency::raw(), a long long).
    static constexpr int DegerRole = Qt::UserRole + 1;
    // The record number of a row; none on a group row.
    static constexpr int KayitRole = Qt::UserRole + 2;

    explicit TRaporKayitlari(std::vector<TRaporSutunu> Sutunlar, QObject* parent = nullptr);

    const std::vector<TRaporSutunu>& Sutunlar() const { return fSutunlar; }
    int Sutun(const QString& FieldName) const;  // -1 when the report has no such column

    // The rows of the data set's current result set; nullptr or a closed set shows none. The
    // set must outlive the model, and is given again whenever it has been opened or closed.
    void SetKayitlar(const db::TCustomDataSet* Set);
    int KayitSayisi() const { return fSayi; }
    // The text a record shows in a column, and its raw value (money as Currency::raw()).
    QString Metin(int Kayit, int Sutun) const;
    QVariant Deger(int Kayit, int Sutun) const;
    // The column's summary over the records: their count, or their sum as a column shows it.
    QString Ozet(int Sutun, const std::vector<int>& Kayitlar) const;

    // Groups the records on a column's text; -1 for none.
    void SetGrup(int Sutun);
    void SetOzetler(const std::vector<TRaporOzeti>& Ozetler);
    // The column a group row shows its caption in; a summary of that column follows the caption.
    void SetBaslikSutunu(int Sutun);
    // The record of a row of this model; -1 for a group row or an invalid index.
    int Kayit(const QModelIndex& Index) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    struct TGrup {
        QString Deger;
        std::vector<int> Kayitlar;
    };

    void Grupla();
    db::TField Alan(int Kayit, int Sutun) const;
    // The value of a date-time field, read from its cell once: the cells keep the engine's text,
    // and a sort on the column asks for each record's value many times.
    const QVariant& Tarih(int Kayit, int Sutun) const;
    // What a record adds to its column's sum: its raw value (Deger), money as itself and any
    // other column's as a whole number.
    Currency Toplanan(int Kayit, int Sutun) const;
    // That raw value read straight from a cell that holds a number or nothing, without the
    // QVariant Deger makes of it: the footer sums every record of the day at each open. None for
    // any other cell, which Deger reads.
    std::optional<qint64> HamSayi(int Kayit, int Sutun) const;
    QVariant KayitVerisi(int Kayit, int Sutun, int Role) const;
    QVariant GrupVerisi(const TGrup& Grup, int Sutun, int Role) const;
    QString GrupMetni(const TGrup& Grup, int Sutun) const;

    std::vector<TRaporSutunu> fSutunlar;
    const db::TCustomDataSet* fSet = nullptr;
    std::vector<int> fAlanlar;  // the field of each column in the set; -1 for none
    std::vector<int> fTarihSirasi;  // per column, its place among the date-time fields; -1 for none
    int fTarihAlanlari = 0;  // the date-time fields the columns show
    mutable std::vector<QVariant> fTarihler;  // record by record, the date-time fields read so far
    int fSayi = 0;  // records announced to the views
    int fGrup = -1;
    int fBaslik = 0;  // the column of the group rows' captions
    std::vector<TGrup> fGruplar;
};
