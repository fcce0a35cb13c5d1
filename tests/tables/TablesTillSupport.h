#pragma once
// The sales form with the tables object wired in as the program wires it (table plan, caller
// ID, online orders, and the quick customer card the shortcuts open), and what the tests of
// calls and orders write into the branch database.

#include "sales/WholeTillSupport.h"

#include "tables/forms/TillTables.h"

#include "platform/db/Database.h"

class TablesTillTest : public WholeTillTest {
protected:
    TSalesFormServices tillServices() override
    {
        TSalesFormServices services = tillParts.Services();
        services.TablePlan = &tables;
        services.CallerId = &tables;
        services.OnlineOrders = &tables;
        return services;
    }
    void Exec(const QString& Sql)
    {
        db::TQuery query(dataModule->connDB);
        query.setSQL(Sql);
        query.execSQL();
    }

    TillTables tables;
    TillParts tillParts {nullptr, nullptr, nullptr, nullptr, &tables};
};
