#pragma once
// An in-memory client data set (the rows a pick list handed over, held apart from the
// database) and its one sort index, "GridSort": sorting by other fields replaces the index,
// sorting by the same fields again without a direction turns it round.

#include "platform/db/Database.h"

#include <QStringList>

#include <optional>

// The index the rows are ordered by: its fields and its direction.
struct TGridSortIndex {
    QStringList Fields;
    bool Descending = false;
};

class TClientDataSet {
public:
    TClientDataSet() = default;
    explicit TClientDataSet(db::TRecordSet Rows)
        : m_rows(std::move(Rows))
    {
    }

    const db::TRecordSet& Rows() const { return m_rows; }
    db::TRecordSet& Rows() { return m_rows; }
    // The "GridSort" index; none before the first sort.
    const std::optional<TGridSortIndex>& GridSort() const { return m_gridSort; }
    void SetGridSort(std::optional<TGridSortIndex> Index) { m_gridSort = std::move(Index); }

private:
    db::TRecordSet m_rows;
    std::optional<TGridSortIndex> m_gridSort;
};

// The direction flags of SortDataSetByField.
inline constexpr int SortAscending = 1;
inline constexpr int SortDescending = 2;

// Orders the data set by FieldNames (separated by ";") through a new "GridSort" index:
// ascending with SortAscending, descending with SortDescending; with neither, the opposite of
// the earlier index when it had the same fields, else ascending. Texts compare in Turkish
// order, numbers and dates by value, empty values first; rows that compare equal keep their
// order. An unknown field name raises db::EDatabaseError and leaves the data set as it was.
void SortDataSetByField(TClientDataSet& DataSet, const QString& FieldNames, int Flags);
