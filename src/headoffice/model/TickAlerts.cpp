#include "headoffice/model/TickAlerts.h"

TTickChange TTickAlerts::Change(const QString& Step, const QStringList& Failures)
{
    const QStringList last = m_last.value(Step);
    TTickChange change;
    for (const QString& failure : Failures) {
        if (!last.contains(failure))
            change.Started << failure;
    }
    for (const QString& failure : last) {
        if (!Failures.contains(failure))
            change.Ended << failure;
    }
    if (Failures.isEmpty())
        m_last.remove(Step);
    else
        m_last.insert(Step, Failures);
    return change;
}
