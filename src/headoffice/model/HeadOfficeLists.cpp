#include "headoffice/model/HeadOfficeLists.h"

namespace headoffice {

QVariant TListedSet::value(size_t row, QStringView field) const
{
    const int column = rows.indexOf(field);
    return column < 0 ? QVariant() : rows.rows.at(row).at(size_t(column));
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
