#pragma once
// A fresh application folder and database, a receipt, payment types and the cashier, for the
// fiscal-device tests; waits of the time service are shortened and the clock is put back after.

#include "payments/model/FiscalSettings.h"

#include "sales/ReceiptTestSupport.h"

#include "core/data/untIniSettings.h"
#include "core/data/untKasiyer.h"
#include "platform/TimeService.h"

#include <QDateTime>

#include <memory>

class FiscalTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        fis = std::make_unique<TFis>();
        AktifKasiyer.KasiyerNo = "12";
        AktifKasiyer.Sifre = "9731";
        AktifKasiyer.KasiyerAdi = "Ali";
        TimeService::SetFixedNow(QDateTime(QDate(2025, 3, 3), QTime(14, 30)));
        TimeService::SetTimeScale(0.0);
    }
    void TearDown() override
    {
        TimeService::SetTimeScale(1.0);
        TimeService::ClearFixedNow();
        AktifKasiyer = TKasiyer();
        fis.reset();
        DbTest::TearDown();
    }

    // A sale line as the ENTER key makes it: amount = quantity × price.
    TSatisRow* Sell(const char* name, const char* miktar, const char* fiyat, int departman, const char* barkod,
                    const char* birim = "Adet", int kdv = 10)
    {
        const Currency q = M(miktar);
        const Currency p = M(fiyat);
        auto* line = new TSatisRow(QString::fromUtf8(barkod), QString::fromUtf8(name), QString::fromUtf8(birim), q, p,
                                   q * p, Currency(kdv), 1, departman, QString(), QString(), TBarkodType::btNormal);
        EXPECT_TRUE(fis->AddRow(line));
        return line;
    }
    void LineDiscount(TSatisRow* Line, const char* tutar)
    {
        ASSERT_TRUE(fis->addLineDiscount(Line, new TIndirimRow(Line, "04", false, 0, -M(tutar))));
    }
    TOdemeRow* Pay(int krediNo, const char* tutar, const char* paraUstu = "0")
    {
        auto* odeme
            = new TOdemeRow(krediNo, M(tutar), M(paraUstu), QString(), QString(), QString(), Currency(), Currency());
        EXPECT_TRUE(fis->AddRow(odeme));
        return odeme;
    }
    // A payment type of "Program.ini" [KREDI].
    static void KrediTipi(int n, const char* adi, int bkm, bool ticket = false)
    {
        const QString no = QString::number(n);
        WriteProgramIniValue("KREDI", "ADI" + no, QString::fromUtf8(adi));
        WriteProgramIniValue("KREDI", "BKM" + no, QString::number(bkm));
        WriteProgramIniValue("KREDI", "ISTICKET" + no, ticket ? "1" : "0");
    }

    std::unique_ptr<TFis> fis;
};
