#pragma once
// The data behind the product check of a stored receipt: its header, its lines with the "read"
// marks, the model the check grid shows and ticks, and the store of the marks.

#include "platform/Currency.h"

#include <QAbstractTableModel>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

struct TUrunTakipBasligi {
    QDateTime Tarih;
    QString CariAdi;
    Currency Tutar;
    QString Aciklama;
};

struct TUrunTakipSatiri {
    int ID = 0;
    QString Barkod;
    QString StokAdi;
    Currency Miktar;
    Currency Tutar;
    bool Okundu = false;
};

// "SP_POS_FIS_MAIN_LIST;1": none for an unknown receipt. Database errors pass to the caller.
std::optional<TUrunTakipBasligi> UrunTakipBasligi(int FisId);
// "SP_POS_FIS_DETAY_LIST;1", in line order. Database errors pass to the caller.
std::vector<TUrunTakipSatiri> UrunTakipSatirlari(int FisId);
// Stores every line's mark in one transaction: all of them or, on an error, none. Gives the
// message for the cashier, empty when stored.
QString UrunTakipKaydet(const std::vector<TUrunTakipSatiri>& Satirlar);

// The lines as the check grid shows them; the "read" column is a check box the cashier may tick.
class TUrunTakipModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int colBarkod = 0;
    static constexpr int colStokAdi = 1;
    static constexpr int colMiktar = 2;
    static constexpr int colTutar = 3;
    static constexpr int colOkundu = 4;
    static constexpr int ColumnCount = 5;

    explicit TUrunTakipModel(std::vector<TUrunTakipSatiri> Satirlar, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Ticks the first line of the barcode not yet ticked (a product on three lines needs three
    // scans); its row, or -1 when there is none.
    int Okut(const QString& Barkod);
    void HepsiniIsaretle(bool Okundu);
    bool Okundu(int Row) const;
    const std::vector<TUrunTakipSatiri>& Satirlar() const { return fSatirlar; }

private:
    void Isaretle(int Row, bool Okundu);

    std::vector<TUrunTakipSatiri> fSatirlar;
};
