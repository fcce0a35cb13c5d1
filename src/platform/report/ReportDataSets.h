#pragma once
// The named data sets a report reads: "Data_0", "Data_1", … in the order the print job lists
// its procedures, each one result set held in memory.

#include "platform/db/Database.h"
#include "platform/report/ReportResult.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

// A value for a procedure parameter. An optional one is set only on procedures that declare
// it; a required one must be declared by every procedure of the job.
struct ReportParameter {
    QString name;  // "@ID"
    QVariant value;
    bool required = false;
};

class ReportDataSets {
public:
    void add(const QString& name, db::TRecordSet rows);

    int count() const { return int(m_sets.size()); }
    const QString& name(int index) const { return m_sets.at(size_t(index)).name; }
    const db::TRecordSet& rows(int index) const { return m_sets.at(size_t(index)).rows; }
    // Names compare without regard to case; -1 when there is no such set.
    int indexOf(const QString& name) const;

    // Opens the procedures in order as "Data_0", "Data_1", … (names with or without ";1"). A
    // procedure that cannot be opened fails the whole job with "<name> isimli Rutinde Hata :
    // <message>", as the till has always reported it.
    static ReportResult<ReportDataSets> open(db::TDbConnection& connection, const QStringList& procedures,
                                             const std::vector<ReportParameter>& parameters);

private:
    struct Named {
        QString name;
        db::TRecordSet rows;
    };
    std::vector<Named> m_sets;
};
