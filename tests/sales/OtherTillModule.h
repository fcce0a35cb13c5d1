#pragma once
// Another till on the test's branch database: a data module of its own on the same database,
// the process's module while a step runs as that till.

#include "core/data/untDataModule.h"

#include <QScopeGuard>
#include <QString>

#include <utility>

class OtherTillModule {
public:
    // KasaNo 0: the connection names no till of its own.
    explicit OtherTillModule(const QString& ConnectionString, int KasaNo = 0)
    {
        m_module.connDB.setConnectionString(ConnectionString);
        if (KasaNo > 0)
            m_module.connDB.setSessionContext(QStringLiteral("KASANO"), KasaNo);
        m_module.connDB.open();
    }

    // What Step gives, run with this till's module as the process's; the test's module is back
    // afterwards, also when Step raises or a check in it fails.
    template <typename Step> decltype(auto) Run(Step&& step)
    {
        TdmdPrj* own = std::exchange(dmdPrj, &m_module);
        const auto back = qScopeGuard([own] { dmdPrj = own; });
        return std::forward<Step>(step)();
    }

private:
    TdmdPrj m_module;
};
