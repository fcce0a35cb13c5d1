#pragma once
// The sales form over the till's own parts, wired as the program wires them, shown at a till's
// size and printing receipts on the virtual printer "KASA": the fixture of the tests that sell
// from the first key to the stored receipt.

#include "SalesFormSupport.h"

#include "fixtures/QueryRows.h"
#include "sales/forms/TillParts.h"

#include "platform/TimeService.h"

#include <QApplication>
#include <QPushButton>

class WholeTillTest : public SalesFormTest {
protected:
    void SetUp() override
    {
        SalesFormTest::SetUp();
        InstallReceiptPrinter();
        // The error signal's beeps take no time here.
        TimeService::SetTimeScale(0.0);
    }
    void TearDown() override
    {
        form.reset();
        TimeService::SetTimeScale(1.0);
        SalesFormTest::TearDown();
    }
    TfrmMain& openTill()
    {
        form = std::make_unique<TfrmMain>(tillServices());
        ShowActive(form.get());
        form->showNormal();
        form->resize(1024, 768);
        QApplication::processEvents();
        ChooseKasaPrinter();
        lastFisID = scalar("SELECT COALESCE(MAX(ID), 0) FROM TBL_POS_FIS_MAIN").toString();
        return *form;
    }
    QPushButton* key(const QString& name) const
    {
        auto* found = form->findChild<QPushButton*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    // The seams the till is opened with: the parts as the program wires them without devices.
    virtual TSalesFormServices tillServices() { return parts.Services(); }
    // Rows of a query, their columns joined by "/".
    QStringList rows(const QString& sql) { return QueryRows(dataModule->connDB, sql, u'/'); }

    TillParts parts {nullptr};
    // The demo's receipts end here; the sale's come after.
    QString lastFisID;
};
