/*
 * TBufferedCursor hands out a result read whole, a batch per fetch; openProcedureCursor runs the
 * procedure completely and wraps its first result set, or an empty one.
 */
#include "platform/db/RowCursor.h"

#include "platform/db/Backend.h"

#include <algorithm>

namespace db {

TBufferedCursor::TBufferedCursor(TRecordSet set)
    : m_set(std::move(set))
{
}

bool TBufferedCursor::fetch(TRecordSet& set, int count)
{
    if (set.fieldNames.isEmpty()) {
        set.fieldNames = m_set.fieldNames;
        set.setFieldTypes(m_set.fieldTypes());
    }
    // A count below zero acts as zero: with 10 rows, m_next 8 and count 5, two rows go and fetch
    // returns false.
    const int end = std::min(m_set.rowCount(), m_next + std::max(count, 0));
    set.takeRows(m_set, m_next, end - m_next);
    m_next = end;
    if (m_next < m_set.rowCount())
        return true;
    m_set = TRecordSet();
    return false;
}

std::unique_ptr<IRowCursor> IBackend::openProcedureCursor(const QString& name, TParameters& params)
{
    TRecordSets sets;
    runProcedure(name, params, &sets);
    return std::make_unique<TBufferedCursor>(sets.empty() ? TRecordSet() : std::move(sets.front()));
}

}  // namespace db
