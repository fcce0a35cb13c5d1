#include "headoffice/model/TickAlerts.h"

QStringList TTickAlerts::Fresh(const QString& Step, const QStringList& Failures)
{
    const QStringList last = m_last.value(Step);
    QStringList fresh;
    for (const QString& failure : Failures) {
        if (!last.contains(failure))
            fresh << failure;
    }
    if (Failures.isEmpty())
        m_last.remove(Step);
    else
        m_last.insert(Step, Failures);
    return fresh;
}
