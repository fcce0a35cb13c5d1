// Closing the sales form: refused while a receipt is open, and what a close does (the till
// shown closed, the cashier's tables released, the cashier offline, the database
// disconnected), with every timer stopped before the receipt is freed.
#include "ReceiptTestSupport.h"
#include "SalesFormSupport.h"

#include "sales/forms/widgets/MessageDialog.h"
#include "sales/model/receipt/ReceiptListModel.h"
#include "sales/model/receipt/untFis.h"

#include "core/data/untIniSettings.h"
#include "platform/TimeService.h"

#include <QPushButton>

namespace {

// Each test starts with cashier 1 online at 'KASA-01' and two open table records, table 1 for
// cashier 1 and table 3 for cashier 2, so a close can be shown to release only its own cashier's.
class SalesClose : public SalesFormTest {
protected:
    void SetUp() override
    {
        SalesFormTest::SetUp();
        TimeService::SetTimeScale(0.0);
        dataModule->connDB.execute("UPDATE TBL_KASIYER_MAIN SET ONLINE = 1, TERMINAL = 'KASA-01' WHERE ID = 1");
        dataModule->connDB.execute("INSERT INTO TBL_ADISYON_ISLEM (MASAID, KASIYERKODU, KASIYERADI, ISLEMTIPI, TARIH) "
                                   "VALUES (1, '1', 'Kemal Aksoy', 'A', '2025-01-20 12:00:00.000'), "
                                   "(3, '2', 'Zeynep Şen', 'A', '2025-01-20 12:00:00.000')");
    }
    void TearDown() override
    {
        // Puts back the time scale that SetUp set to 0 so later tests run at the normal scale.
        TimeService::SetTimeScale(1.0);
        SalesFormTest::TearDown();
    }
    // A close disconnects the database, so a test reopens it here before querying; returns whether
    // the reopen worked.
    bool reconnect()
    {
        dataModule->connDB.open();
        return dataModule->connDB.connected();
    }
};

TEST_F(SalesClose, AnOpenReceiptKeepsTheFormOpenAndTheLinesComeBack)
{
    TfrmMain& f = showForm();
    ASSERT_TRUE(ScreenFis()->AddRow(Satis("KÖFTE", "2", "10", 10)));
    const QString line1 = ScreenText(f, "lblMesaj1");
    const QString line2 = ScreenText(f, "lblMesaj2");
    // Clears the recordings so only what the refused close does is checked.
    services.calls.clear();
    shell->calls.clear();

    EXPECT_FALSE(f.close());

    EXPECT_TRUE(f.isVisible());
    // The pole display first shows the refusal, then the two lines it showed before the attempt.
    EXPECT_EQ(
        services.callsOf("GostergeYaz"),
        QStringList({"GostergeYaz  FİŞ  TAMAMLANMADAN |  ÇIKIŞ  YAPILAMAZ  ", "GostergeYaz " + line1 + "|" + line2}));
    EXPECT_EQ(shell->ofKind(ShellCall::Kind::Beep).size(), 3u) << "the error signal between the two";
    EXPECT_EQ(ScreenText(f, "lblMesaj1"), line1);
    EXPECT_EQ(ScreenText(f, "lblMesaj2"), line2);
    EXPECT_EQ(ScreenFis()->Rows().Count(), 1);
    EXPECT_TRUE(dataModule->connDB.connected());
    // Both table records stay: a refused close releases nothing.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TBL_ADISYON_ISLEM").toInt(), 2);
}

TEST_F(SalesClose, ClosingShowsTheTillClosedReleasesTheTablesAndSetsTheCashierOffline)
{
    TfrmMain& f = showForm();
    services.calls.clear();

    EXPECT_TRUE(f.close());

    EXPECT_EQ(ScreenText(f, "lblMesaj1"), "        KASA        ");
    EXPECT_EQ(ScreenText(f, "lblMesaj2"), "       KAPALI       ");
    EXPECT_EQ(f.Session().Fis, nullptr);
    EXPECT_EQ(f.lstSatisModel->ItemCount(), 0);
    EXPECT_EQ(services.callsOf("StopCallerID").size(), 1);
    // Names any timer still running so a failure points at it.
    for (QTimer* timer : f.findChildren<QTimer*>())
        EXPECT_FALSE(timer->isActive()) << timer->objectName().toStdString();
    EXPECT_FALSE(dataModule->connDB.connected());

    // Reconnects before the queries below because the close disconnected the database.
    ASSERT_TRUE(reconnect());
    EXPECT_EQ(scalar("SELECT GROUP_CONCAT(MASAID) FROM TBL_ADISYON_ISLEM").toString(), "3")
        << "only this cashier's tables";
    // ONLINE and TERMINAL joined by '/': "0/" means offline with an empty terminal.
    EXPECT_EQ(scalar("SELECT ONLINE || '/' || TERMINAL FROM TBL_KASIYER_MAIN WHERE ID = 1").toString(), "0/");
}

TEST_F(SalesClose, AHandlerThatWasRunningWhenTheFormClosedDoesNotStartItsTimerAgain)
{
    TfrmMain& f = showForm();
    // Stops every timer so that only tmrSiparis, started below, runs a handler.
    for (QTimer* timer : f.findChildren<QTimer*>())
        timer->stop();
    // A pending order id for the order timer's handler to load; it is expected empty once the
    // handler ends.
    WriteIniValue("SIPARIS", "SIPARISID", "7");
    // While the handler's dialog is up, the form is closed, then the dialog dismissed, so the
    // handler goes on after the close.
    services.onLoadSiparis = [&](TfrmMain& form, const QString&) {
        WhileModal([&] { form.ShowMyOkDialog("SİPARİŞ YÜKLENİYOR"); },
                   [&](QWidget* modal) {
                       form.close();
                       static_cast<MessageDialog*>(modal)->okButton()->click();
                   });
    };

    f.tmrSiparis->start();
    // Waits until the order was loaded, the receipt freed and no dialog is left.
    EXPECT_TRUE(WaitUntil([&] {
        return !services.callsOf("LoadPlatformSiparis").isEmpty() && f.Session().Fis == nullptr
            && !QApplication::activeModalWidget();
    }));

    EXPECT_FALSE(f.tmrSiparis->isActive());
    EXPECT_FALSE(f.isVisible()) << "a closed form is not brought back for the order";
    EXPECT_EQ(ReadIniValue("SIPARIS", "SIPARISID"), "");
}

}  // namespace
