#include "core/data/untUrunTakipData.h"

#include "core/data/untDataModule.h"
#include "platform/db/DbCall.h"

std::optional<TUrunTakipBasligi> UrunTakipBasligi(int FisId)
{
    db::TDbCall call(dmdPrj->connDB, QStringLiteral("SP_POS_FIS_MAIN_LIST;1"));
    const db::TStoredProc& sp = call.set(QStringLiteral("@ID"), FisId).open();
    if (sp.isEmpty())
        return std::nullopt;
    return TUrunTakipBasligi {
        sp.fieldByName(QStringLiteral("TARIH")).asDateTime(), sp.fieldByName(QStringLiteral("CARIADI")).asString(),
        sp.fieldByName(QStringLiteral("TUTAR")).asCurrency(), sp.fieldByName(QStringLiteral("ACIKLAMA")).asString()};
}

std::vector<TUrunTakipSatiri> UrunTakipSatirlari(int FisId)
{
    db::TDbCall call(dmdPrj->connDB, QStringLiteral("SP_POS_FIS_DETAY_LIST;1"));
    db::TStoredProc& sp = call.set(QStringLiteral("@FISID"), FisId).open();
    std::vector<TUrunTakipSatiri> satirlar;
    for (; !sp.eof(); sp.next()) {
        satirlar.push_back({sp.fieldByName(QStringLiteral("ID")).asInteger(),
                            sp.fieldByName(QStringLiteral("BARKOD")).asString(),
                            sp.fieldByName(QStringLiteral("STOKADI")).asString(),
                            sp.fieldByName(QStringLiteral("MIKTAR")).asCurrency(),
                            sp.fieldByName(QStringLiteral("TUTAR")).asCurrency(),
                            sp.fieldByName(QStringLiteral("OKUTULDU")).asBoolean()});
    }
    return satirlar;
}

QString UrunTakipKaydet(const std::vector<TUrunTakipSatiri>& Satirlar)
{
    try {
        db::TTransaction transaction(dmdPrj->connDB);
        db::TDbCall call(dmdPrj->connDB, QStringLiteral("SP_POS_FIS_DETAY_OKUTULDU_UPDATE;1"));
        for (const TUrunTakipSatiri& satir : Satirlar)
            call.set(QStringLiteral("@ID"), satir.ID).set(QStringLiteral("@OKUTULDU"), satir.Okundu).execute();
        transaction.commit();
    } catch (const db::EDatabaseError& e) {
        return QStringLiteral("Kayıt Yapılamadı.!\r\n") + e.message();
    }
    return QString();
}

TUrunTakipModel::TUrunTakipModel(std::vector<TUrunTakipSatiri> Satirlar, QObject* parent)
    : QAbstractTableModel(parent)
    , fSatirlar(std::move(Satirlar))
{
}

int TUrunTakipModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(fSatirlar.size()); }

int TUrunTakipModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant TUrunTakipModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const TUrunTakipSatiri& satir = fSatirlar[size_t(index.row())];
    if (role == Qt::CheckStateRole && index.column() == colOkundu)
        return satir.Okundu ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::TextAlignmentRole && (index.column() == colMiktar || index.column() == colTutar))
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return QVariant();
    switch (index.column()) {
    case colBarkod: return satir.Barkod;
    case colStokAdi: return satir.StokAdi;
    case colMiktar: return satir.Miktar.toString();
    case colTutar: return satir.Tutar.display(2);
    default: return QVariant();
    }
}

bool TUrunTakipModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.column() != colOkundu || role != Qt::CheckStateRole)
        return false;
    Isaretle(index.row(), value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags TUrunTakipModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.column() == colOkundu)
        return Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

QVariant TUrunTakipModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case colBarkod: return QStringLiteral("Barkod");
    case colStokAdi: return QStringLiteral("Ürün Adı");
    case colMiktar: return QStringLiteral("Miktar");
    case colTutar: return QStringLiteral("Tutar");
    case colOkundu: return QStringLiteral("Okundu");
    default: return QVariant();
    }
}

int TUrunTakipModel::Okut(const QString& Barkod)
{
    for (size_t row = 0; row < fSatirlar.size(); ++row) {
        if (!fSatirlar[row].Okundu && fSatirlar[row].Barkod == Barkod) {
            Isaretle(int(row), true);
            return int(row);
        }
    }
    return -1;
}

void TUrunTakipModel::HepsiniIsaretle(bool Okundu)
{
    for (TUrunTakipSatiri& satir : fSatirlar)
        satir.Okundu = Okundu;
    if (!fSatirlar.empty())
        emit dataChanged(index(0, colOkundu), index(rowCount() - 1, colOkundu), {Qt::CheckStateRole});
}

bool TUrunTakipModel::Okundu(int Row) const { return Row >= 0 && Row < rowCount() && fSatirlar[size_t(Row)].Okundu; }

void TUrunTakipModel::Isaretle(int Row, bool Okundu)
{
    fSatirlar[size_t(Row)].Okundu = Okundu;
    const QModelIndex cell = index(Row, colOkundu);
    emit dataChanged(cell, cell, {Qt::CheckStateRole});
}
