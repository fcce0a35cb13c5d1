#pragma once
// What a listing received from the head office, held for the importer of its page: every result
// set by its data-set name ("dsUrunNew", "dsCariDel", "spShMain", …), the branch rows matched to
// the head office's deletions (the "Silinen Kayıtlar" views) and the failure of each page's last
// listing.

#include "platform/db/Database.h"

#include <QString>

#include <array>
#include <map>
#include <vector>

namespace headoffice {

struct TListedSet {
    bool open = false;
    db::TRecordSet rows;

    int count() const { return open ? rows.rowCount() : 0; }
    QVariant value(size_t row, QStringView field) const;
};

// A branch row that the head office deleted: its code, name and branch id (as text).
struct TDeletedRow {
    QString kod;
    QString adi;
    QString id;
};

class THeadOfficeLists {
public:
    // A set never listed is closed and empty. A set stays where it is until the lists go, so a
    // grid may show it; `fill` replaces its rows in place.
    const TListedSet& set(const QString& Name) const;
    void fill(const QString& Name, db::TRecordSet Rows);
    void close(const QString& Name);

    // The deleted-records view of products, customers or cashiers (pages 0 to 2).
    std::vector<TDeletedRow>& deleted(int Page);
    const std::vector<TDeletedRow>& deleted(int Page) const;

    // The failure of the page's last listing; empty when it succeeded or never ran.
    const QString& listingError(int Page) const { return m_errors.at(size_t(Page)); }
    void setListingError(int Page, const QString& Error) { m_errors.at(size_t(Page)) = Error; }

private:
    std::map<QString, TListedSet> m_sets;  // a set keeps its place: grids show it where it is
    std::array<std::vector<TDeletedRow>, 3> m_deleted;
    std::array<QString, 8> m_errors;
};

}  // namespace headoffice
