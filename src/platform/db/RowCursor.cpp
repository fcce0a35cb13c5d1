#include "platform/db/RowCursor.h"

#include "platform/db/Backend.h"

#include <algorithm>
#include <iterator>

namespace db {

TBufferedCursor::TBufferedCursor(TRecordSet set)
    : m_set(std::move(set))
{
}

bool TBufferedCursor::fetch(TRecordSet& set, int count)
{
    if (set.fieldNames.isEmpty()) {
        set.fieldNames = m_set.fieldNames;
        set.fieldTypes = m_set.fieldTypes;
    }
    const size_t end = std::min(m_set.rows.size(), m_next + size_t(std::max(count, 0)));
    std::move(m_set.rows.begin() + std::ptrdiff_t(m_next), m_set.rows.begin() + std::ptrdiff_t(end),
              std::back_inserter(set.rows));
    m_next = end;
    if (m_next < m_set.rows.size())
        return true;
    m_set.rows.clear();
    m_set.rows.shrink_to_fit();
    return false;
}

std::unique_ptr<IRowCursor> IBackend::openProcedureCursor(const QString& name, TParameters& params)
{
    ProcedureResult result = runProcedure(name, params, true);
    return std::make_unique<TBufferedCursor>(result.sets.empty() ? TRecordSet() : std::move(result.sets.front()));
}

}  // namespace db
