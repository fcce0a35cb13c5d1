#pragma once
// A fiscal test with the Pavo terminal's stand-in listening on 127.0.0.1 and the till's
// settings pointing at it.

#include "FiscalTestSupport.h"
#include "PavoService.h"

#include "payments/model/PavoTill.h"

class PavoTerminalTest : public FiscalTest {
protected:
    void SetUp() override
    {
        FiscalTest::SetUp();
        service = std::make_unique<PavoService>();
        till.Url = "http://127.0.0.1";
        till.PortNo = QString::number(service->port());
        till.SeriNo = "PAV0001";
        till.KasaNo = "12";
        // The web exchange needs its time-out to run; the fixed waits shrink to a few ms.
        TimeService::SetTimeScale(0.01);
    }
    void TearDown() override
    {
        service.reset();
        FiscalTest::TearDown();
    }

    std::unique_ptr<PavoService> service;
    PavoTill till;
};
