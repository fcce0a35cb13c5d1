#pragma once
// The failures of the steps of a job that runs every few seconds (the data timer), told once:
// a failure a step reported the last time it ran is not told again while it lasts; a step
// that runs without failing is forgotten, so the same failure later is told anew.

#include <QHash>
#include <QString>
#include <QStringList>

class TTickAlerts {
public:
    // The failures of this run of Step that its last run did not report.
    QStringList Fresh(const QString& Step, const QStringList& Failures);

private:
    QHash<QString, QStringList> m_last;
};
