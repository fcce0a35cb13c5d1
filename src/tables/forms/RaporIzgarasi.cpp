/*
 * Sorts and filters its own source model, built from the columns, and sorts by `DegerRole`. A
 * filter is an exact text match per field. With recursive filtering, a parent row stays visible
 * when any child passes. Summaries travel as "COUNT:" or "SUM:" strings followed by the field
 * name.
 */
#include "tables/forms/RaporIzgarasi.h"

TRaporIzgarasi::TRaporIzgarasi(std::vector<TRaporSutunu> Sutunlar, QObject* parent)
    : QSortFilterProxyModel(parent)
    , fKaynak(std::move(Sutunlar))
{
    setSortRole(DegerRole);
    setRecursiveFilteringEnabled(true);
    setSourceModel(&fKaynak);
}

void TRaporIzgarasi::SetGruplama(const QString& FieldName)
{
    // An unknown field clears the grouping.
    fGruplama = Sutun(FieldName) >= 0 ? FieldName : QString();
    fKaynak.SetGrup(Sutun(fGruplama));
}

void TRaporIzgarasi::SetFiltre(const QHash<QString, QString>& Filtre)
{
    fFiltre.clear();
    for (auto it = Filtre.begin(); it != Filtre.end(); ++it) {
        // Keys naming no column are dropped silently.
        if (Sutun(it.key()) >= 0)
            fFiltre.insert(it.key(), it.value());
    }
    invalidateFilter();
}

QStringList TRaporIzgarasi::Ozetler() const
{
    QStringList ozetler;
    for (const TRaporSutunu& sutun : Sutunlar()) {
        if (sutun.Ozet != TRaporOzeti::Yok)
            ozetler << (sutun.Ozet == TRaporOzeti::Adet ? QStringLiteral("COUNT:") : QStringLiteral("SUM:"))
                    + sutun.FieldName;
    }
    return ozetler;
}

void TRaporIzgarasi::SetOzetler(const QStringList& Ozetler)
{
    std::vector<TRaporOzeti> ozetler;
    for (const TRaporSutunu& sutun : Sutunlar()) {
        // When a field is listed under both prefixes, COUNT wins.
        ozetler.push_back(Ozetler.contains(QStringLiteral("COUNT:") + sutun.FieldName)     ? TRaporOzeti::Adet
                              : Ozetler.contains(QStringLiteral("SUM:") + sutun.FieldName) ? TRaporOzeti::Toplam
                                                                                           : TRaporOzeti::Yok);
    }
    fKaynak.SetOzetler(ozetler);
}

int TRaporIzgarasi::Kayit(const QModelIndex& Index) const { return fKaynak.Kayit(mapToSource(Index)); }

// Summaries cover every record that passes the filter, whether or not its row is expanded, and the
// parts are joined with five spaces.
QString TRaporIzgarasi::AltBilgi() const
{
    std::vector<int> kayitlar;
    for (int k = 0; k < KayitSayisi(); ++k) {
        if (Gecer(k))
            kayitlar.push_back(k);
    }
    QStringList parcalar;
    for (size_t s = 0; s < Sutunlar().size(); ++s) {
        if (Sutunlar()[s].Ozet != TRaporOzeti::Yok)
            parcalar << Sutunlar()[s].Caption + QStringLiteral(": ") + fKaynak.Ozet(int(s), kayitlar);
    }
    return parcalar.join(QStringLiteral("     "));
}

bool TRaporIzgarasi::filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const
{
    const int kayit = fKaynak.Kayit(fKaynak.index(SourceRow, 0, SourceParent));
    // Rows with no record (a negative value) fail themselves and show only through a passing
    // child.
    return kayit >= 0 && Gecer(kayit);
}

bool TRaporIzgarasi::Gecer(int Kayit) const
{
    for (auto it = fFiltre.begin(); it != fFiltre.end(); ++it) {
        // The comparison is exact and case-sensitive; with no filter, every record passes.
        if (Metin(Kayit, Sutun(it.key())) != it.value())
            return false;
    }
    return true;
}
