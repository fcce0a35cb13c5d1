#include "platform/report/ReportDataSets.h"

#include "platform/db/DbCall.h"

namespace {

db::TRecordSet openOne(db::TDbConnection& connection, const QString& procedure,
                       const std::vector<ReportParameter>& parameters)
{
    db::TDbCall call(connection, procedure);
    for (const ReportParameter& p : parameters) {
        if (p.required || call.proc().parameters().findParam(p.name))
            call.set(p.name, p.value);
    }
    const db::TStoredProc& proc = call.open();
    const db::TRecordSet* rows = proc.currentRecordset();
    return rows ? *rows : db::TRecordSet();
}

}  // namespace

void ReportDataSets::add(const QString& name, db::TRecordSet rows) { m_sets.push_back({name, std::move(rows)}); }

int ReportDataSets::indexOf(const QString& name) const
{
    for (size_t i = 0; i < m_sets.size(); ++i) {
        if (m_sets[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

ReportResult<ReportDataSets> ReportDataSets::open(db::TDbConnection& connection, const QStringList& procedures,
                                                  const std::vector<ReportParameter>& parameters)
{
    ReportDataSets sets;
    for (const QString& entry : procedures) {
        const QString procedure = entry.trimmed();
        try {
            sets.add(QStringLiteral("Data_%1").arg(sets.count()), openOne(connection, procedure, parameters));
        } catch (const db::EDatabaseError& e) {
            return ReportResult<ReportDataSets>::failure(procedure + QStringLiteral(" isimli Rutinde Hata : ")
                                                         + e.message());
        }
    }
    return ReportResult<ReportDataSets>::success(std::move(sets));
}
