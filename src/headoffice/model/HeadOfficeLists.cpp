#include "headoffice/model/HeadOfficeLists.h"

#include <stdexcept>

namespace headoffice {

QVariant TListedSet::value(size_t row, QStringView field) const
{
    const int column = rows.indexOf(field);
    if (column < 0)
        return QVariant();
    if (row >= size_t(rows.rowCount()))
        throw std::out_of_range("no such listed row");
    return rows.value(int(row), column);
}

const TListedSet& THeadOfficeLists::set(const QString& Name) const
{
    static const TListedSet Closed;
    const auto found = m_sets.find(Name);
    return found == m_sets.end() ? Closed : found->second;
}

void THeadOfficeLists::fill(const QString& Name, db::TRecordSet Rows)
{
    TListedSet& target = m_sets[Name];
    target.open = true;
    target.rows = std::move(Rows);
}

void THeadOfficeLists::close(const QString& Name)
{
    const auto found = m_sets.find(Name);
    if (found == m_sets.end())
        return;
    found->second.open = false;
    found->second.rows = db::TRecordSet();
}

std::vector<TDeletedRow>& THeadOfficeLists::deleted(int Page) { return m_deleted.at(size_t(Page)); }

const std::vector<TDeletedRow>& THeadOfficeLists::deleted(int Page) const { return m_deleted.at(size_t(Page)); }

}  // namespace headoffice
