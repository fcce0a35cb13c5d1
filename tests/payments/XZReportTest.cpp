// The X and Z reports without a screen: the receipt list's 31-character lines, the PDF copy's
// name, the Hugin report order, the hold slots that keep a Z from being taken, the XZ log with
// the totals of its period, the rebuild of a date range in one transaction, the day-end report
// of documents stored as the till stores them, and the report run from data set to PDF and
// printer.
#include "FiscalTestSupport.h"

#include "payments/model/ReportRun.h"
#include "payments/model/XZLog.h"
#include "payments/model/XZReportFiles.h"
#include "payments/model/XZReportLines.h"

#include "sales/PrintTestSupport.h"
#include "sales/model/payment/ReceiptStore.h"

#include "core/data/DefaultTemplates.h"
#include "core/data/untAdisyon.h"
#include "core/data/untDbHelpers.h"
#include "core/system/untNetDir.h"
#include "fixtures/CaseNames.h"
#include "fixtures/QueryRows.h"
#include "fixtures/StalledFile.h"
#include "platform/AppDir.h"

#include <QDir>
#include <QFile>

namespace {

// Receipts of till 1: a sale on 1 March paid in cash with change (the till stores the cash row
// net of it), a sale and a return on 3 March; a sale of till 2 on 3 March that no report of
// till 1 counts.
const char* const XZDocuments = R"(
INSERT INTO TBL_POS_FIS_MAIN (ID, KASANO, BELGEKODU, TARIH, TIP, TUTAR, PARAUSTU)
VALUES (1, 1, '000001', '2025-03-01 10:00:00.000', 0, 110, 40),
       (2, 1, '000002', '2025-03-03 09:30:00.000', 0, 240, 0),
       (3, 1, '000003', '2025-03-03 11:00:00.000', 2, 55, 0),
       (4, 2, '000004', '2025-03-03 12:00:00.000', 0, 999, 0);
INSERT INTO TBL_POS_FIS_DETAY (FISID, SATIRNO, TIP, PLUNO, STOKADI, KDV, MIKTAR, FIYAT, TUTAR)
VALUES (1, 1, 'SAT', 101, 'Çay', 10, 2, 55, 110),
       (2, 1, 'SAT', 210, 'Bira', 20, 1, 240, 240),
       (3, 1, 'SAT', 101, 'Çay', 10, 1, 55, 55),
       (4, 1, 'SAT', 101, 'Çay', 10, 1, 999, 999);
INSERT INTO TBL_POS_FIS_ODEME (FISID, KREDINO, KREDITIPI, TUTAR)
VALUES (1, 0, 'NAKİT', -110), (2, 1, 'KREDİ KARTI', -240), (3, 0, 'NAKİT', -55), (4, 0, 'NAKİT', -999);
)";

const TXZKasa Kasa1 {"1", "Ali"};

QDateTime At(int Day, int H, int M, int S) { return QDateTime(QDate(2025, 3, Day), QTime(H, M, S)); }

class XZReportTest : public FiscalTest {
protected:
    void SetUp() override
    {
        FiscalTest::SetUp();
        dataModule->connDB.executeScript(QString::fromUtf8(XZDocuments));
    }
    QStringList rows(const QString& Sql) { return QueryRows(dataModule->connDB, Sql); }
    QStringList logRows()
    {
        return rows("SELECT TIP, FISNO, KASANO, TARIH, TOPLAM, TOPKDV, KDVHRC, ADET, KASIYERADI FROM TBL_POS_XZ_LOG "
                    "ORDER BY TARIH, ID");
    }
};

// ---- the receipt list's lines ------------------------------------------------------------------

struct LineCase {
    const char* name;
    const char* tip;
    const char* aciklama;
    const char* tutar;
    QString line;
};
using CaseNames::PrintTo;

class XZListLine : public ::testing::TestWithParam<LineCase> { };

TEST_P(XZListLine, IsThirtyOneCharactersAsTheNarrowListShowsIt)
{
    const LineCase& c = GetParam();
    EXPECT_EQ(XZListeSatiri(QString::fromUtf8(c.tip), QString::fromUtf8(c.aciklama), Currency::fromString(c.tutar)),
              c.line);
}

const LineCase LineCases[] = {
    {"AmountRow", "1", "KREDI KARTI SATISLARI TOPLAMI", "12345,60", "KREDI KARTI SATISLAR" + QString("  12.345,60")},
    {"Heading", "0", "GENEL TOPLAM", "0", QString(9, ' ') + "GENEL TOPLAM" + QString(10, ' ')},
    {"CountRowIsCentred", "2", "İADE FİŞİ ADEDİ : 1", "0", QString(6, ' ') + "İADE FİŞİ ADEDİ : 1" + QString(6, ' ')},
    {"LongHeadingKeepsItsFirst31", "0", "SATIŞLAR VE ÖDEMELER TOPLAMININ DÖKÜMÜ", "0",
     "SATIŞLAR VE ÖDEMELER TOPLAMININ"},
    {"WideAmountIsNotCut", "1", "NAKİT", "123456789,5", "NAKİT" + QString(15, ' ') + "123.456.789,50"},
};
INSTANTIATE_TEST_SUITE_P(XZ, XZListLine, ::testing::ValuesIn(LineCases),
                         [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST_F(XZReportTest, TheListShowsEveryRowOfTheReportInOrder)
{
    const auto data
        = ReportDataSets::open(dataModule->connDB, {"SP_POS_XZ_REPORT"},
                               XZRaporParametreleri("Z", Kasa1, TXZAralik {At(3, 0, 0, 0), At(3, 23, 59, 59)}));
    ASSERT_TRUE(data.ok()) << data.message().toStdString();
    const QStringList lines = XZListeSatirlari(data.value().rows(0));
    for (const QString& line : lines)
        EXPECT_EQ(line.size(), 31) << line.toStdString();
    EXPECT_EQ(lines.first(), QString(11, ' ') + "SATIŞLAR" + QString(12, ' '));
    EXPECT_TRUE(lines.contains("SATIŞ TOPLAMI" + QString(12, ' ') + "240,00"));
    EXPECT_TRUE(lines.contains("KREDİ KARTI" + QString(14, ' ') + "240,00"));
    EXPECT_TRUE(lines.contains("İADE TOPLAMI" + QString(13, ' ') + " 55,00"));
    EXPECT_FALSE(lines.join('\n').contains("999")) << "another till's sale";
}

// ---- files -------------------------------------------------------------------------------------

TEST_F(XZReportTest, ThePdfCopyIsNamedAfterTheServersDateAndTime)
{
    EXPECT_EQ(XZPdfDosyasi("X", QDate(2025, 3, 3), QTime(9, 7, 5)), AppFile("XZReports/X_03032025_090705.pdf"));
    EXPECT_EQ(XZPdfDosyasi("Z", QDate(2025, 12, 31), QTime(23, 59, 59)), AppFile("XZReports/Z_31122025_235959.pdf"));
}

TEST_F(XZReportTest, TheHuginOrderIsWrittenAnewInTheExchangeFolder)
{
    FiscalSettings settings;
    settings.PosPath = app->file("hugin");
    ASSERT_TRUE(QDir().mkpath(settings.PosPath));
    app->writeFile("hugin/Report.Txt", "X\r\nZ\r\nöncekinden kalan\r\n");
    ASSERT_TRUE(WriteHuginReportOrder(settings, "Z"));
    EXPECT_EQ(app->readFile("hugin/Report.Txt"), QByteArray("Z\r\n"));
    settings.PosPath = app->file("yok/klasör");
    EXPECT_FALSE(WriteHuginReportOrder(settings, "X"));
}

TEST_F(XZReportTest, AHoldSlotKeepsAZOnlyWithAReceiptInIt)
{
    const QString share = app->file("share");
    ASSERT_TRUE(QDir().mkpath(share));
    const auto answers = [](const QString&) { return true; };
    const auto silent = [](const QString&) { return false; };
    EXPECT_FALSE(AskidaBelgeVar(share, answers));
    app->writeFile("ASKI/" + AskiFileName(3), "");
    EXPECT_FALSE(AskidaBelgeVar(share, answers)) << "the current slot's copy of an empty receipt";
    app->writeFile("share/" + AskiFileName(7), "SAT line");
    EXPECT_TRUE(AskidaBelgeVar(share, answers));
    EXPECT_FALSE(AskidaBelgeVar(share, silent)) << "a share that does not answer holds nothing here";
    app->writeFile("ASKI/" + AskiFileName(10), "SAT line");
    EXPECT_TRUE(AskidaBelgeVar(QString(), silent));
}

// A share with a call on it that has not come back (a read that never returns) holds nothing
// here, though its folder test answered: the Z is not held up by a share that does not answer.
TEST_F(XZReportTest, AShareWithAStalledCallHoldsNoReceiptHere)
{
    const QString share = app->file("share");
    ASSERT_TRUE(QDir().mkpath(share));
    app->writeFile("share/" + AskiFileName(7), "SAT line");
    const StalledFile stalled(share + "/Hr141125.007");
    ASSERT_TRUE(stalled.ok());
    ASSERT_FALSE(RunOnShare(share, stalled.Reader()));

    EXPECT_FALSE(AskidaBelgeVar(share, [](const QString&) { return true; }));

    EXPECT_TRUE(stalled.ReleaseUntil([&] { return RunOnShare(share, [] {}); }));
    EXPECT_TRUE(AskidaBelgeVar(share, [](const QString&) { return true; })) << "once the share answers again";
}

// ---- the XZ log --------------------------------------------------------------------------------

// A Z records the sales since the last Z of the till; the next Z starts after it, and an X
// counts its own number since that Z.
TEST_F(XZReportTest, EachRecordTotalsItsPeriodSinceTheLastZ)
{
    SaveXZLog("Z", Kasa1, TXZAralik {At(1, 0, 0, 0), At(1, 23, 59, 59)}, At(3, 14, 0, 0));
    SaveXZLog("X", Kasa1, std::nullopt, At(3, 14, 1, 0));
    SaveXZLog("X", Kasa1, std::nullopt, At(3, 14, 2, 0));
    SaveXZLog("Z", Kasa1, std::nullopt, At(3, 14, 3, 0));
    EXPECT_EQ(logRows(),
              (QStringList {
                  "Z|0001|1|01.03.2025 23:59:59|110|10|100|1|Ali",
                  "X|0001|1|03.03.2025 14:01:00|240|40|200|1|Ali",
                  "X|0002|1|03.03.2025 14:02:00|240|40|200|1|Ali",
                  "Z|0002|1|03.03.2025 14:03:00|240|40|200|1|Ali",
              }));
}

TEST_F(XZReportTest, OpenBillsAreCountedAndPaidBillsStopBeingTableBills)
{
    dataModule->connDB.executeScript(R"(
INSERT INTO TBL_ADISYON_MAIN (ID, BELGETIPI, ISIPTAL, FISID) VALUES
    (1, 9, 0, NULL), (2, 9, 0, 2), (3, 9, 1, NULL), (4, 0, 0, 1), (5, 9, 0, NULL);
)");
    EXPECT_EQ(AcikAdisyonSayisi(), 3);
    OdenmisAdisyonlariKapat();
    EXPECT_EQ(AcikAdisyonSayisi(), 2);
    EXPECT_EQ(rows("SELECT ID, BELGETIPI FROM TBL_ADISYON_MAIN ORDER BY ID"),
              (QStringList {"1|9", "2|0", "3|9", "4|0", "5|9"}));
}

// ---- the rebuild -------------------------------------------------------------------------------

class XZRebuildTest : public XZReportTest {
protected:
    void SetUp() override
    {
        XZReportTest::SetUp();
        dataModule->connDB.executeScript(R"(
INSERT INTO TBL_POS_XZ_LOG (TIP, FISNO, KASANO, TARIH, KASIYERADI) VALUES
    ('Z', '0007', 1, '2025-02-28 23:00:00.000', 'Eski'),
    ('X', '0001', 1, '2025-03-01 12:00:00.000', 'Eski'),
    ('Z', '0008', 1, '2025-03-02 22:00:00.000', 'Eski'),
    ('Z', '0001', 2, '2025-03-02 22:00:00.000', 'Başka kasa'),
    ('Z', '0009', 1, '2025-03-04 22:00:00.000', 'Eski');
)");
    }
};

TEST_F(XZRebuildTest, TheRangesRecordsBecomeOneZPerDayWithReceipts)
{
    const TZYenidenResult result = ZRaporlariniYenidenAl(Kasa1, QDate(2025, 3, 1), QDate(2025, 3, 3), At(3, 14, 5, 9));
    ASSERT_TRUE(result.Ok) << result.Hata.toStdString();
    EXPECT_EQ(rows("SELECT TIP, KASANO, TARIH, TOPLAM, ADET, KASIYERADI FROM TBL_POS_XZ_LOG ORDER BY TARIH, KASANO"),
              (QStringList {
                  "Z|1|28.02.2025 23:00:00|0|0|Eski",
                  "Z|1|01.03.2025 23:59:59|110|1|Ali",
                  "Z|2|02.03.2025 22:00:00|0|0|Başka kasa",
                  "Z|1|03.03.2025 14:05:09|240|1|Ali",
                  "Z|1|04.03.2025 22:00:00|0|0|Eski",
              }));
    ASSERT_EQ(result.Gunler.size(), 2u);
    EXPECT_EQ(result.Gunler[0].Aralik.IlkTarih, At(1, 0, 0, 0));
    EXPECT_EQ(result.Gunler[1].Aralik.SonTarih, At(3, 14, 5, 9));
    EXPECT_EQ(XZListeSatirlari(result.Gunler[1].Veri.rows(0)).filter("SATIŞ TOPLAMI"),
              QStringList {"SATIŞ TOPLAMI" + QString(12, ' ') + "240,00"});
}

// A day on which only the other till sold is no day of this till's: it gets no empty Z that
// would print and take a Z number of this till.
TEST_F(XZRebuildTest, ADayOfTheOtherTillsReceiptsOnlyGetsNoZ)
{
    dataModule->connDB.executeScript(R"(
INSERT INTO TBL_POS_FIS_MAIN (ID, KASANO, BELGEKODU, TARIH, TIP, TUTAR)
VALUES (5, 2, '000005', '2025-03-02 13:00:00.000', 0, 80);
)");
    const TZYenidenResult result = ZRaporlariniYenidenAl(Kasa1, QDate(2025, 3, 1), QDate(2025, 3, 3), At(3, 14, 5, 9));
    ASSERT_TRUE(result.Ok) << result.Hata.toStdString();
    EXPECT_EQ(rows("SELECT TARIH, TOPLAM FROM TBL_POS_XZ_LOG WHERE KASANO = 1 AND KASIYERADI = 'Ali' ORDER BY TARIH"),
              (QStringList {"01.03.2025 23:59:59|110", "03.03.2025 14:05:09|240"}));
    ASSERT_EQ(result.Gunler.size(), 2u);
    EXPECT_EQ(result.Gunler[1].Aralik.IlkTarih, At(3, 0, 0, 0));
}

TEST_F(XZRebuildTest, AFailedRecordPutsEveryOldRecordBack)
{
    const QStringList before = logRows();
    // The disk fills up after the first day's record.
    dataModule->connDB.executeScript(R"(
CREATE TRIGGER TR_TEST_DISK_DOLU BEFORE INSERT ON TBL_POS_XZ_LOG
WHEN (SELECT COUNT(*) FROM TBL_POS_XZ_LOG WHERE KASIYERADI = 'Ali') >= 1
BEGIN SELECT RAISE(ABORT, 'disk dolu'); END;
)");
    const TZYenidenResult result = ZRaporlariniYenidenAl(Kasa1, QDate(2025, 3, 1), QDate(2025, 3, 3), At(3, 14, 5, 9));
    EXPECT_FALSE(result.Ok);
    EXPECT_TRUE(result.Hata.startsWith("XZ Logları Kaydedilirken Hata : ")) << result.Hata.toStdString();
    EXPECT_TRUE(result.Hata.contains("disk dolu")) << result.Hata.toStdString();
    EXPECT_TRUE(result.Gunler.empty());
    EXPECT_EQ(logRows(), before);
}

TEST_F(XZRebuildTest, ARangeWithoutReceiptsOnlyLosesItsRecords)
{
    const TZYenidenResult result = ZRaporlariniYenidenAl(Kasa1, QDate(2025, 3, 4), QDate(2025, 3, 5), At(5, 9, 0, 0));
    ASSERT_TRUE(result.Ok);
    EXPECT_TRUE(result.Gunler.empty());
    EXPECT_EQ(rows("SELECT COUNT(*) FROM TBL_POS_XZ_LOG WHERE KASANO = 1 AND TARIH >= '2025-03-04'"),
              QStringList {"0"});
}

// ---- the day end ------------------------------------------------------------------------------

// A day of till 1 stored as the till stores it: table 1's bill paid by a sale receipt in cash,
// table 2's bill closed by a cancellation document (its "payment" in cash is no money taken), and
// a counter sale by card.
class DayEndTest : public FiscalTest {
protected:
    void SetUp() override
    {
        FiscalTest::SetUp();
        WriteIniValue("SETTINGS", "KASANO", "1");
        KrediTipi(1, "KREDİ KARTI", 62);
        dataModule->connDB.executeScript(R"(
INSERT INTO TBL_ADISYON_MAIN (ID, BELGEKODU, BELGETIPI, KASANO, MASANO, KISISAYISI, TUTAR)
VALUES (5, '000005', 9, 1, 1, 2, 100), (6, '000006', 9, 1, 2, 3, 60);
)");
        store(5, 0, "100", 0);
        store(6, 3, "60", 0);
        store(0, 0, "40", 1);
    }
    // One document of one line paid whole by the payment type, closing the bill when given.
    void store(int AdisyonID, int BelgeTipi, const char* Tutar, int KrediNo)
    {
        fis = std::make_unique<TFis>();
        fis->SetBelgeTipi(BelgeTipi);
        Sell("Köfte", "1", Tutar, 1, "101");
        Pay(KrediNo, Tutar);
        const TAdisyon adisyon(TMasa(), QString::number(AdisyonID), QString(), "", "", "", "", "", "", 0.0, 0,
                               QDateTime(), QDateTime(), 0, false, Currency());
        TReceiptStoreInput input;
        input.Adisyon = AdisyonID > 0 ? &adisyon : nullptr;
        const TReceiptStoreResult result = ReceiptStore(*fis, input, nullptr).SaveFis();
        ASSERT_TRUE(result.Stored()) << result.Hata.toStdString() << result.Mesaj.toStdString();
    }
    // The rows of a report of today's range: "ACIKLAMA|ADET|TUTAR" of every row with a figure.
    QStringList report(const QString& Procedure, std::vector<ReportParameter> Parameters)
    {
        const auto data = ReportDataSets::open(dataModule->connDB, {Procedure}, Parameters);
        EXPECT_TRUE(data.ok()) << data.message().toStdString();
        QStringList lines;
        if (!data.ok())
            return lines;
        const db::TRecordSet& rows = data.value().rows(0);
        for (int row = 0; row < rows.rowCount(); ++row) {
            const auto field = [&](const char* name) { return db::TField(&rows, rows.indexOf(name), row); };
            if (field("TIP").asString() != u"0")
                lines << field("ACIKLAMA").asString() + "|" + field("ADET").asString() + "|"
                        + field("TUTAR").asCurrency().display(2);
        }
        return lines;
    }
    std::vector<ReportParameter> today() const
    {
        const QDate gun = GetServerDate().date();
        return {{"@KASANO", 1, true},
                {"@ILKTARIH", QDateTime(gun, QTime(0, 0)), true},
                {"@SONTARIH", QDateTime(gun, QTime(23, 59, 59)), true}};
    }
};

// Only a bill paid by a sale receipt or invoice is a closed bill: one closed by a cancellation
// document is a cancelled bill, its total no sale and its payment no money taken, so the day end
// agrees with the X report of the same documents.
TEST_F(DayEndTest, ABillClosedByACancellationIsCountedAsCancelledNotSold)
{
    EXPECT_EQ(report("SP_ADISYON_GUN_SONU_REPORT", today()),
              (QStringList {"KAPANAN ADİSYON|1|100,00", "KİŞİ SAYISI|2|0,00", "İPTAL EDİLEN ADİSYON|1|60,00",
                            "AÇIK ADİSYON|0|0,00", "TEZGAH FİŞİ|1|40,00", "NAKİT|0|100,00", "KREDİ KARTI|0|40,00",
                            "TOPLAM SATIŞ|0|140,00"}));
    const QStringList x = report("SP_POS_XZ_REPORT", XZRaporParametreleri("X", {"1", "Ali"}, std::nullopt));
    EXPECT_TRUE(x.contains("SATIŞ TOPLAMI|0|140,00")) << x.join('\n').toStdString();
    EXPECT_TRUE(x.contains("NAKİT|0|100,00")) << x.join('\n').toStdString();
    EXPECT_TRUE(x.contains("İPTAL TOPLAMI|0|60,00")) << x.join('\n').toStdString();
}

// A bill closed by a return document was not sold either: it is counted with the cancelled bills,
// as one closed by a cancellation is, and what the return paid out is neither a sale nor a
// payment taken. Every bill of the day stays counted once, closed, cancelled or open.
TEST_F(DayEndTest, ABillClosedByAReturnIsCountedAsCancelledNotLeftOut)
{
    dataModule->connDB.executeScript(R"(
INSERT INTO TBL_ADISYON_MAIN (ID, BELGEKODU, BELGETIPI, KASANO, MASANO, KISISAYISI, TUTAR)
VALUES (7, '000007', 9, 1, 3, 1, 30);
)");
    store(7, 2, "30", 0);
    EXPECT_EQ(report("SP_ADISYON_GUN_SONU_REPORT", today()),
              (QStringList {"KAPANAN ADİSYON|1|100,00", "KİŞİ SAYISI|2|0,00", "İPTAL EDİLEN ADİSYON|2|90,00",
                            "AÇIK ADİSYON|0|0,00", "TEZGAH FİŞİ|1|40,00", "NAKİT|0|100,00", "KREDİ KARTI|0|40,00",
                            "TOPLAM SATIŞ|0|140,00"}));
    const QStringList x = report("SP_POS_XZ_REPORT", XZRaporParametreleri("X", {"1", "Ali"}, std::nullopt));
    EXPECT_TRUE(x.contains("İADE TOPLAMI|0|30,00")) << x.join('\n').toStdString();
}

// ---- the report run ----------------------------------------------------------------------------

class ReportRunTest : public XZReportTest {
protected:
    void SetUp() override
    {
        XZReportTest::SetUp();
        ASSERT_TRUE(InstallDefaultTemplates(app->file("Print")).ok());
        ASSERT_TRUE(QDir(app->path()).mkpath("VirtualPrinters/KASA"));
    }
    std::optional<ReportDataSets> Open(const QString& Procedure = "SP_POS_XZ_REPORT")
    {
        return run.Open(Procedure, XZRaporParametreleri("X", Kasa1, std::nullopt));
    }

    VirtualOutput output;
    QStringList told;
    ReportRun run {output, [this](const QString& Text) { told << Text; }};
};

TEST_F(ReportRunTest, AnXOrZWithoutAPrinterMakesOnlyItsPdf)
{
    const auto data = Open();
    ASSERT_TRUE(data);
    const QString pdf = XZPdfDosyasi("X", QDate(2025, 3, 3), QTime(9, 7, 5));
    EXPECT_TRUE(run.Run("XRAPORU.FR3", *data, {ReportJob::Mode::Print, false, 0, pdf}));
    EXPECT_TRUE(QFile(pdf).size() > 0);
    EXPECT_TRUE(output.jobs.empty());
    EXPECT_TRUE(told.isEmpty()) << told.join('\n').toStdString();

    EXPECT_TRUE(run.Run("XRAPORU.FR3", *data, {ReportJob::Mode::Print, true, 1, pdf}));
    ASSERT_EQ(output.jobs.size(), 1u);
    EXPECT_EQ(output.jobs[0].printer, "KASA");
    EXPECT_TRUE(app->readFile("VirtualPrinters/KASA/000001_XRAPORU.FR3.txt").contains("X RAPORU"));
}

TEST_F(ReportRunTest, WhatGoesWrongIsToldAndOnlyAMissingDataSetEndsTheRun)
{
    EXPECT_FALSE(Open("SP_YOK_REPORT"));
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith("SP_YOK_REPORT isimli Rutinde Hata : ")) << told[0].toStdString();

    const auto data = Open();
    ASSERT_TRUE(data);
    QFile::remove(app->file("Print/ZRAPORU.FR3"));
    told.clear();
    const QString pdf = app->file("XZReports/Z.pdf");
    EXPECT_TRUE(run.Run("ZRAPORU.FR3", *data, {ReportJob::Mode::Print, true, 1, pdf}));
    EXPECT_EQ(told, QStringList {"ZRAPORU.FR3 Dosya Print Klasöründe Bulunamadı.!"});
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(output.jobs.empty());
    EXPECT_TRUE(run.Run("ZRAPORU.FR3", *data, {ReportJob::Mode::Design, false, 0, QString()}));
    ASSERT_EQ(output.jobs.size(), 1u) << "the editor opens on a missing template";
    EXPECT_EQ(output.jobs[0].mode, ReportJob::Mode::Design);

    told.clear();
    EXPECT_FALSE(run.Run("XRAPORU.FR3", *data, {ReportJob::Mode::Print, true, 5, QString()}));
    EXPECT_EQ(told, QStringList {"XRAPORU.FR3 yazdırılamadı: 5. yazıcı yok, yazıcı listesinde 1 yazıcı var"});
}

}  // namespace
