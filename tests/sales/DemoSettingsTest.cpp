// The demo folder as the demo program makes it: a cashier trying the till can pay by card, by
// meal voucher and on account, and can read the change before the next receipt starts.
#include "fixtures/AppFolderFixture.h"

#include "sales/model/payment/KrediTipi.h"
#include "sales/model/payment/PaymentRules.h"

#include "platform/IniFile.h"
#include "platform/db/Database.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class DemoSettings : public DbTest {
protected:
    bool withDemoData() const override { return true; }
    // Runs the demo program into a folder of its own and takes its payment types into the
    // test's application folder.
    void SetUp() override
    {
        DbTest::SetUp();
        ASSERT_TRUE(demo.isValid());
        QProcess maker;
        maker.start(QCoreApplication::applicationDirPath() + "/../src/app/zentoria-makedemo", {demo.path()});
        ASSERT_TRUE(maker.waitForFinished(60000));
        ASSERT_EQ(maker.exitCode(), 0) << maker.readAllStandardError().toStdString();
        QFile::remove(app->file("Program.ini"));
        ASSERT_TRUE(QFile::copy(demo.filePath("Program.ini"), app->file("Program.ini")));
    }
    QString typeName(int KrediNo)
    {
        db::TQuery q(dataModule->connDB);
        q.setSQL(QStringLiteral("SELECT ACIKLAMA FROM TBL_POS_KREDI WHERE KREDINO = %1").arg(KrediNo));
        q.open();
        return q.isEmpty() ? QString() : q.fields(0).value().toString();
    }
    QTemporaryDir demo;
};

TEST_F(DemoSettings, TheDemoTillPaysByCardVoucherAndAccountAndShowsTheChange)
{
    const struct {
        int no;
        const char* name;
        bool acikHesap;
        bool ticket;
    } types[] = {
        {1, "KREDİ KARTI", false, false},
        {2, "YEMEK KARTI", false, true},
        {3, "VERESİYE", true, false},
        {6, "BANKA KARTI", false, false},
    };
    for (const auto& t : types) {
        SCOPED_TRACE(t.no);
        const TKrediTipi tip = ReadKrediTipi(t.no);
        EXPECT_EQ(tip.Adi, QString::fromUtf8(t.name));
        EXPECT_EQ(tip.IsAcikHesap(), t.acikHesap) << "a card type without its bank would be taken for open account";
        EXPECT_EQ(tip.IsTicket, t.ticket);
        EXPECT_EQ(typeName(t.no), QString::fromUtf8(t.name)) << "the branch database knows the type by the same name";
    }
    EXPECT_GE(IniRead(demo.filePath("Zentoria.ini"), "SETTINGS", "KAYITBEKLEMESURESI").toInt(), 2)
        << "seconds the change due stays readable";
    db::TDbConnection demoDb;
    demoDb.setConnectionString("Provider=SQLite;Data Source=" + demo.filePath("zentoria.db"));
    demoDb.open();
    db::TQuery bills(demoDb);
    bills.setSQL("SELECT MIN(TARIH), MAX(TARIH) FROM TBL_ADISYON_MAIN");
    bills.open();
    const QDateTime first = bills.fields(0).value().toDateTime();
    const QDateTime last = bills.fields(1).value().toDateTime();
    const qint64 age = last.secsTo(QDateTime::currentDateTime());
    EXPECT_TRUE(age >= 60 && age <= 3600) << "the newest open bill is minutes old, not " << age << " s";
    EXPECT_EQ(first.secsTo(last), 30 * 60) << "the bills keep their order and spacing";
    const QString klavye = IniRead(demo.filePath("Zentoria.ini"), "SETTINGS", "EKRANKLAVYESIPROGRAMI");
    EXPECT_FALSE(QStandardPaths::findExecutable(klavye).isEmpty())
        << klavye.toStdString() << ": the screen keyboard the demo names is installed with the other packages";
}

// The demo's receipt limit fits its own menu: every bill and receipt of the demo can be paid by a
// receipt, and so can a table of twenty guests.
TEST_F(DemoSettings, TheReceiptLimitFitsTheDemosBills)
{
    const Currency limit = FisLimiti(IniRead(demo.filePath("Zentoria.ini"), "SETTINGS", "FISLIMITI"));
    db::TDbConnection demoDb;
    demoDb.setConnectionString("Provider=SQLite;Data Source=" + demo.filePath("zentoria.db"));
    demoDb.open();
    db::TQuery most(demoDb);
    most.setSQL("SELECT MAX(TUTAR) FROM (SELECT TUTAR FROM TBL_ADISYON_MAIN UNION ALL SELECT TUTAR FROM "
                "TBL_POS_FIS_MAIN WHERE TIP = 0)");
    most.open();
    const Currency largest = most.fields(0).asCurrency();
    EXPECT_GT(largest, Currency(900)) << "the demo has bills the default limit refuses";
    EXPECT_FALSE(FisLimitiAsildi(0, largest, limit)) << largest.toString().toStdString();
    db::TQuery kebap(demoDb);
    kebap.setSQL("SELECT MAX(F.FIYAT) FROM TBL_STOK_FIYAT F JOIN TBL_STOK_MAIN S ON S.ID = F.STOKID "
                 "WHERE F.FIYATTIPID = 3 AND S.TARTILI = 'H'");
    kebap.open();
    EXPECT_FALSE(FisLimitiAsildi(0, kebap.fields(0).asCurrency() * Currency(20), limit))
        << "twenty guests at a table, each with the dearest item of the menu at the table price";
}

}  // namespace
