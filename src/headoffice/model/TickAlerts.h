#pragma once
// The failures of the steps of a job that runs every few seconds (the data timer), told once:
// a failure a step reported the last time it ran is not told again while it lasts, and one it
// no longer reports has ended; a step that runs without failing is forgotten, so the same
// failure later is told anew.

#include <QHash>
#include <QString>
#include <QStringList>

struct TTickChange {
    QStringList Started;  // reported by this run, not by the last
    QStringList Ended;  // reported by the last run, not by this one
};

class TTickAlerts {
public:
    // How the failures of this run of Step differ from those of its last run.
    TTickChange Change(const QString& Step, const QStringList& Failures);

private:
    QHash<QString, QStringList> m_last;
};
