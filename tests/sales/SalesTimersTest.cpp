// The timers of the sales form: their table, the pausing discipline, the clock, the
// table-plan loop with the re-login and the automatic cover charge, the online-order timers and
// the blinking order button, and the database keep-alive.
#include "ModalScript.h"
#include "ReceiptTestSupport.h"
#include "SalesFormSupport.h"
#include "WholeTillSupport.h"

#include "sales/forms/keypad/TillItemEntry.h"
#include "sales/forms/parked/TillLiveCopy.h"
#include "sales/forms/tablebill/TillTableBill.h"
#include "sales/forms/widgets/MessageDialog.h"
#include "sales/model/receipt/untFis.h"

#include "core/data/untAdisyon.h"
#include "core/data/untIniSettings.h"
#include "core/dialogs/untKasiyerPassword.h"
#include "platform/TimeService.h"
#include "platform/db/Database.h"
#include "platform/db/DbCall.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Fixture for the timer tests. TearDown frees a clock that a test fixed, quietForm gives a form
// whose timers are all stopped so the test ticks them by hand, and bill and planHandsOver set up
// the bill that the table plan hook places on the form.
class SalesTimers : public SalesFormTest {
protected:
    void TearDown() override
    {
        // A time fixed with SetFixedNow would stay fixed for every later test, so it is cleared
        // before the base fixture tears down.
        TimeService::ClearFixedNow();
        SalesFormTest::TearDown();
    }
    // The form as made, with every timer stopped: a test ticks them by hand.
    TfrmMain& quietForm()
    {
        TfrmMain& f = makeForm();
        // Each QTimer child is stopped, so no tick comes from the event loop during WaitUntil or a
        // modal dialog unless the test starts that timer itself.
        for (QTimer* timer : f.findChildren<QTimer*>())
            timer->stop();
        // Calls recorded while the form was being built are dropped, so a test's expected call
        // list holds only what its own ticks did.
        services.calls.clear();
        return f;
    }
    // Writes the key into the [SETTINGS] section of the ini settings, which the handlers read when
    // they tick.
    void setting(const char* key, const QString& value) { WriteIniValue("SETTINGS", key, value); }
    // Builds a bill that carries only its table's name, with kisi as its persons count and every
    // other field empty, zero or default. The captions and cover-charge tests vary only these two.
    std::unique_ptr<TAdisyon> bill(const QString& masa, int kisi)
    {
        TMasa table;
        table.SetMasaAdi(masa);
        return std::make_unique<TAdisyon>(table, "17", "A17", "", "", "", "", "", "", 0.0, kisi, QDateTime(),
                                          QDateTime(), 0, false, Currency());
    }
    // The table plan hands this bill over when it is shown.
    void planHandsOver(const QString& masa, int kisi)
    {
        // masa and kisi are captured by value, because the hook runs at a later tick, after the
        // references this method got may be gone.
        services.onShowMasa = [this, masa, kisi](TfrmMain& f) { f.SetAdisyon(bill(masa, kisi)); };
    }
    // With the chkMasa box ticked the form runs as a table till; a test that leaves it unticked
    // runs as a counter till.
    void tableTill(TfrmMain& f) { SettingsCheck(f, "chkMasa")->setChecked(true); }
};

// Uses makeForm, not quietForm, so each timer is checked in the state the form leaves it. Every
// timer repeats; none is single-shot.
TEST_F(SalesTimers, EveryTimerWithItsIntervalAndStartState)
{
    TfrmMain& f = makeForm();
    const struct {
        QTimer* timer;
        int interval;
        bool on;
    } table[] = {
        {f.tmrData, 3000, true},       {f.tmrGosterge, 10, false},      {f.tmrDate, 10000, true},
        {f.tmrMasa, 1, false},         {f.tmrCallerID, 5000, true},     {f.tmrConnection, 1000, true},
        {f.tmrOrder, 300, false},      {f.tmrSiparis, 500, false},      {f.tmrSiparisButton, 500, true},
        {f.tmrPosMesaj, 10000, false}, {f.tmrCallerIdWeb, 1000, false}, {f.tmrAski, 2000, true},
    };
    for (const auto& t : table) {
        // The timer's object name labels a failing row, since the table holds no names.
        SCOPED_TRACE(t.timer->objectName().toStdString());
        EXPECT_EQ(t.timer->interval(), t.interval);
        EXPECT_EQ(t.timer->isActive(), t.on);
        EXPECT_FALSE(t.timer->isSingleShot());
    }
}

TEST_F(SalesTimers, ClockFillsTheDateAndTimePanelsAndNeverPauses)
{
    TfrmMain& f = makeForm();
    // A fixed now makes the panel texts exact; TearDown clears it again.
    TimeService::SetFixedNow(QDateTime(QDate(2024, 3, 1), QTime(9, 5, 7)));

    // The handler is called directly rather than waiting 10000 ms for tmrDate to fire.
    f.tmrDateTimer();

    // Panel 4 takes the date as dd.MM.yyyy and panel 5 takes the time as hh:mm:ss, each followed
    // by two spaces.
    EXPECT_EQ(f.sBarPanels[4]->text(), "01.03.2024  ");
    EXPECT_EQ(f.sBarPanels[5]->text(), "09:05:07  ");
    // Unlike the self-pausing timers, the clock is still running after its tick.
    EXPECT_TRUE(f.tmrDate->isActive());
}

TEST_F(SalesTimers, SelfPausingTimersAreOffWhileTheirHandlerRunsAndOnAfterwards)
{
    TfrmMain& f = quietForm();
    const struct {
        const char* name;
        QTimer* timer;
        const char* key;
        const char* value;
    } cases[] = {
        {"tmrOrder", f.tmrOrder, "ORDER", "ORDERID"},
        {"tmrSiparis", f.tmrSiparis, "SIPARIS", "SIPARISID"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An order id of 41 in the mailbox gives the tick an order to load, so the load hook runs.
        WriteIniValue(c.key, c.value, "41");
        int entries = 0;
        bool activeInside = true;
        bool modalRan = false;
        // The hook records whether its timer is running, then opens a modal dialog. The dialog's
        // nested event loop would deliver another tick if the timer were still on, and entries
        // would count it.
        services.onLoadSiparis = [&](TfrmMain&, const QString&) {
            ++entries;
            activeInside = c.timer->isActive();
            modalRan = WhileModal([&] { f.ShowMyOkDialog("BEKLEYİN"); },
                                  [&](QWidget* modal) {
                                      EXPECT_FALSE(c.timer->isActive()) << "the dialog does not start it again";
                                      // Clicking OK closes the dialog, so the hook returns and the
                                      // handler can start its timer again.
                                      static_cast<MessageDialog*>(modal)->okButton()->click();
                                  });
        };
        // The timer starts with its own interval, 300 ms or 500 ms, so the tick arrives through
        // the event loop.
        c.timer->start();
        // Waiting for both the first entry and no modal widget ensures the whole handler, dialog
        // included, has run before the checks.
        EXPECT_TRUE(WaitUntil([&] { return entries > 0 && !QApplication::activeModalWidget(); }));
        EXPECT_TRUE(modalRan);
        EXPECT_EQ(entries, 1) << "not entered again from inside";
        EXPECT_FALSE(activeInside);
        EXPECT_TRUE(c.timer->isActive()) << "on again after the handler";
        // Stopped so the next case starts with a quiet form.
        c.timer->stop();
    }
}

// A notice may open the transfer form: the poll must not come again from inside it.
TEST_F(SalesTimers, TheNoticePollIsOffWhileItsTickRunsAndOnAfterwards)
{
    TfrmMain& f = quietForm();
    int ticks = 0;
    bool activeInside = true;
    services.onPosMesaj = [&](TfrmMain& form) {
        ++ticks;
        activeInside = form.tmrPosMesaj->isActive();
    };
    // A 1 ms interval makes the tick arrive at once instead of after 10000 ms.
    f.tmrPosMesaj->setInterval(1);
    f.tmrPosMesaj->start();
    EXPECT_TRUE(WaitUntil([&] { return ticks > 0; }));
    EXPECT_FALSE(activeInside);
    EXPECT_TRUE(f.tmrPosMesaj->isActive()) << "on again after the tick";
    f.tmrPosMesaj->stop();
}

// A head-office import serves window events while it holds the branch database: an order of
// either mailbox waits, and stays in its mailbox, until the import ends.
TEST_F(SalesTimers, AnOnlineOrderWaitsWhileAHeadOfficeImportRuns)
{
    TfrmMain& f = quietForm();
    const struct {
        const char* name;
        void (TfrmMain::*tick)();
        const char* key;
        const char* value;
    } cases[] = {
        {"tmrOrder", &TfrmMain::tmrOrderTimer, "ORDER", "ORDERID"},
        {"tmrSiparis", &TfrmMain::tmrSiparisTimer, "SIPARIS", "SIPARISID"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Calls are cleared for each case, so the counts below see only this case's ticks.
        services.calls.clear();
        WriteIniValue(c.key, c.value, "41");
        // While the import is flagged as running, the tick loads nothing and leaves the id in its
        // mailbox.
        services.importRunning = true;
        (f.*c.tick)();
        EXPECT_TRUE(services.callsOf("LoadPlatformSiparis").isEmpty());
        // The id is still 41, so the order is loaded on the next tick once the import has ended.
        EXPECT_EQ(ReadIniValue(c.key, c.value), "41");
        services.importRunning = false;
        (f.*c.tick)();
        EXPECT_EQ(services.callsOf("LoadPlatformSiparis").size(), 1);
        // The mailbox is emptied so that neither the next case nor a later test finds this order.
        WriteIniValue(c.key, c.value, QString());
    }
}

TEST_F(SalesTimers, AnErrorInsideASelfPausingHandlerIsShownAndTheTimerRunsOn)
{
    TfrmMain& f = quietForm();
    WriteIniValue("SIPARIS", "SIPARISID", "99");
    // The load throws while the handler runs from the timer. The handler shows the message in a
    // dialog, which ok answers with Tamam, and starts the timer again.
    services.onLoadSiparis = [](TfrmMain&, const QString&) { throw std::runtime_error("Sipariş bulunamadı"); };
    ModalAnswerer ok("Tamam");
    f.tmrSiparis->start();

    EXPECT_TRUE(WaitUntil([&] { return ok.answered() == 1; }));
    EXPECT_EQ(ok.seenTexts().value(0), "Sipariş bulunamadı");
    EXPECT_TRUE(f.tmrSiparis->isActive());
    EXPECT_EQ(ReadIniValue("SIPARIS", "SIPARISID"), "") << "a bad order id is not tried again";
}

TEST_F(SalesTimers, CallerIdProbeRunsWithoutPausing)
{
    TfrmMain& f = quietForm();
    bool activeInside = false;
    // Records whether tmrCallerID was running while its own probe ran.
    services.onCallerIdProbe = [&](TfrmMain& form) { activeInside = form.tmrCallerID->isActive(); };
    f.tmrCallerID->start();
    // The wait allows 10000 ms because tmrCallerID keeps its 5000 ms interval here.
    EXPECT_TRUE(WaitUntil([&] { return services.callsOf("tmrCallerIDTimer").size() >= 1; }, 10000));
    EXPECT_TRUE(activeInside);
}

TEST_F(SalesTimers, CounterTillTickKeepsSellingWithTheOrderAndCallerIdTimersOn)
{
    TfrmMain& f = quietForm();
    // ISFIRSTSHOW 1 marks the first plan tick; the tick sets it back to 0.
    setting("ISFIRSTSHOW", "1");

    // Without tableTill the tick takes the counter-till path.
    f.tmrMasaTimer();

    // The exact list shows these are the only two service calls the counter tick makes, in this
    // order; the display text ends with a bar.
    EXPECT_EQ(services.calls, QStringList({"EFaturaListesiGuncelle", "GostergeYaz *** SATIŞ İŞLEMİ ***|"}));
    EXPECT_EQ(ScreenText(f, "lblMesaj1"), "*** SATIŞ İŞLEMİ ***");
    // The second message line is blanked with 20 spaces.
    EXPECT_EQ(ScreenText(f, "lblMesaj2"), QString(20, ' '));
    EXPECT_EQ(ReadIniValue("SETTINGS", "ISFIRSTSHOW"), "0");
    // tmrMasa is off after its own tick, so each enabling of it gives one tick.
    EXPECT_FALSE(f.tmrMasa->isActive());
    for (QTimer* timer : {f.tmrCallerIdWeb, f.tmrSiparis, f.tmrOrder})
        EXPECT_TRUE(timer->isActive()) << timer->objectName().toStdString();
}

TEST_F(SalesTimers, APendingCallerIdNumberIsServedInsteadOfTheTablePlan)
{
    TfrmMain& f = quietForm();
    tableTill(f);
    // A caller-id number waiting on the form takes this tick in place of the table plan.
    f.PendingCallerID = "05321234567";

    f.tmrMasaTimer();

    // The number goes to ShowCallerID once, after ClearPendingEntry has started a new receipt, and
    // both ShowMasa and EFaturaListesiGuncelle are skipped.
    EXPECT_EQ(services.callsOf("ShowCallerID"), QStringList({"ShowCallerID 05321234567"}));
    EXPECT_EQ(services.callsOf("ClearPendingEntry").size(), 1) << "a new receipt first";
    EXPECT_TRUE(services.callsOf("ShowMasa").isEmpty());
    EXPECT_TRUE(services.callsOf("EFaturaListesiGuncelle").isEmpty());
    // The number is used up, so the next tick shows the plan.
    EXPECT_EQ(f.PendingCallerID, "");

    f.tmrMasaTimer();
    EXPECT_EQ(services.callsOf("ShowMasa").size(), 1) << "the plan comes with the next enabling";
}

TEST_F(SalesTimers, TableTillTickReleasesTheCashiersTablesAndShowsThePlan)
{
    TfrmMain& f = quietForm();
    tableTill(f);
    // Tables 1 and 2 are held under cashier code '1', one with ISLEMTIPI A and one with H; table 3
    // is held under code '2'.
    dataModule->connDB.execute("INSERT INTO TBL_ADISYON_ISLEM (MASAID, KASIYERKODU, KASIYERADI, ISLEMTIPI, TARIH) "
                               "VALUES (1, '1', 'Kemal Aksoy', 'A', '2025-01-20 12:00:00.000'), "
                               "(2, '1', 'Kemal Aksoy', 'H', '2025-01-20 12:00:00.000'), "
                               "(3, '2', 'Zeynep Şen', 'A', '2025-01-20 12:00:00.000')");
    // These three flags are set so the test can see the tick clear them.
    f.IsParcaliTahsilat = true;
    f.ParcaliTahsilatButtonName = "btnMasa5";
    f.IsTezgahLocked = true;
    bool planOpen = false;
    // Runs while the plan is up, so it checks the state the plan meets rather than the state after
    // the tick.
    services.onShowMasa = [&](TfrmMain& form) {
        planOpen = form.IsMasaOpen();
        // Only table 3's row is left by then: both rows of cashier code '1' were deleted whatever
        // their ISLEMTIPI, and the row of code '2' stays.
        EXPECT_EQ(scalar("SELECT GROUP_CONCAT(MASAID) FROM TBL_ADISYON_ISLEM").toString(), "3");
        EXPECT_TRUE(form.tmrOrder->isActive());
        EXPECT_TRUE(form.tmrCallerIdWeb->isActive());
    };

    f.tmrMasaTimer();

    // ShowMasa receives the part-payment button name as it stood before the tick cleared it.
    EXPECT_EQ(services.callsOf("ShowMasa"), QStringList({"ShowMasa 1 btnMasa5"}));
    // IsMasaOpen is true while the plan is up and false once ShowMasa returns.
    EXPECT_TRUE(planOpen);
    EXPECT_FALSE(f.IsMasaOpen());
    EXPECT_FALSE(f.IsParcaliTahsilat);
    EXPECT_EQ(f.ParcaliTahsilatButtonName, "");
    EXPECT_FALSE(f.IsTezgahLocked);
    EXPECT_EQ(ScreenText(f, "lblMasaAdi"), "");
    // With no bill handed over, the table caption is empty and the button shows only MASA LİSTESİ.
    EXPECT_EQ(ScreenText(f, "btnAdisyonMasaListesiSimple"), "MASA LİSTESİ");
    EXPECT_TRUE(services.callsOf("btnEnterClick").isEmpty());
}

TEST_F(SalesTimers, TheTableListKeyAsksForThePlanOnceAtACounterTill)
{
    TfrmMain& f = quietForm();
    // A Tag of 1 on the table-list key makes the counter till show the plan on its next tick.
    f.Komut().MasaListesi()->setProperty("Tag", 1);

    f.tmrMasaTimer();
    EXPECT_EQ(services.callsOf("ShowMasa").size(), 1);
    // The tick resets the Tag to 0, so the following tick takes the counter path again.
    EXPECT_EQ(f.Komut().MasaListesi()->property("Tag").toInt(), 0);

    f.tmrMasaTimer();
    EXPECT_EQ(services.callsOf("ShowMasa").size(), 1) << "then the counter again";
}

TEST_F(SalesTimers, BillCaptionsNameTheTableAndItsPersons)
{
    TfrmMain& f = quietForm();
    tableTill(f);
    const struct {
        int kisi;
        const char* label;
        const char* button;
    } cases[] = {{3, "MASA 5 - 3 KİŞİ", "MASA LİSTESİ MASA 5 - 3 KİŞİ"}, {0, "MASA 5", "MASA LİSTESİ MASA 5"}};
    for (const auto& c : cases) {
        // Each case hands over MASA 5 with its own persons count. With 0 persons the caption
        // leaves out the KİŞİ part, and the button caption is MASA LİSTESİ followed by the label.
        planHandsOver("MASA 5", c.kisi);
        f.tmrMasaTimer();
        EXPECT_EQ(ScreenText(f, "lblMasaAdi"), c.label);
        EXPECT_EQ(ScreenText(f, "btnAdisyonMasaListesiSimple"), c.button);
    }
}

TEST_F(SalesTimers, CoverChargeOfTheChosenBill)
{
    const struct {
        const char* name;
        int kuverTipi;  // the settings' cover type
        int tanimTipi;  // the definition's KUVERTIPI
        bool kisiSorulsun;
        int kisi;
        bool rowsBefore;
        QStringList expected;
    } cases[] = {
        {"PerPersonAmount",
         2,
         2,
         true,
         3,
         false,
         {"SetIsFiyatliSatis 1 30,00", "btnEnterClick KUVER x3", "SetIsFiyatliSatis 0 0,00"}},
        {"OtherTypePricesOne",
         1,
         1,
         false,
         2,
         false,
         {"SetIsFiyatliSatis 1 1,00", "btnEnterClick KUVER x2", "SetIsFiyatliSatis 0 0,00"}},
        {"NoPersonsCountOne",
         2,
         2,
         false,
         0,
         false,
         {"SetIsFiyatliSatis 1 30,00", "btnEnterClick KUVER x1", "SetIsFiyatliSatis 0 0,00"}},
        {"PersonsAskedButNone", 2, 2, true, 0, false, {}},
        {"NoCoverType", 0, 2, false, 3, false, {}},
        {"ReceiptNotEmpty", 2, 2, false, 3, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The definition's KUVERTIPI is set first, then quietForm gives this case its own form.
        dataModule->connDB.execute(
            QStringLiteral("UPDATE TBL_ZENTORIA_KUVER_TANIM SET KUVERTIPI = %1").arg(c.tanimTipi));
        TfrmMain& f = quietForm();
        tableTill(f);
        // KuverTipi carries the settings' cover type, and chkKisi decides whether persons are
        // asked.
        f.KuverTipi = c.kuverTipi;
        SettingsCheck(f, "chkKisi")->setChecked(c.kisiSorulsun);
        services.onShowMasa = [&](TfrmMain& form) {
            form.SetAdisyon(bill("MASA 2", c.kisi));
            // The tea row makes the receipt non-empty before any cover charge would be added.
            if (c.rowsBefore)
                ScreenFis()->AddRow(Satis("ÇAY", "1", "15", 10));
        };
        f.tmrMasaTimer();
        QStringList sold;
        // Only the priced-sale switches and enter presses are kept. In PerPersonAmount both types
        // are 2 and the bill has 3 persons, so priced sale is set to 30,00, KUVER is entered x3,
        // and priced sale is reset to 0,00. Type 1 prices it at 1,00. With 0 persons not asked,
        // the count is 1. Persons asked but 0 given, a cover type of 0, or rows already on the
        // receipt all sell nothing.
        for (const QString& call : services.calls) {
            if (call.startsWith("SetIsFiyatliSatis") || call.startsWith("btnEnterClick"))
                sold << call;
        }
        EXPECT_EQ(sold, c.expected);
    }
}

TEST_F(SalesTimers, PricedSaleModeEndsEvenWhenTheCoverChargeFails)
{
    TfrmMain& f = quietForm();
    tableTill(f);
    f.KuverTipi = 2;
    planHandsOver("MASA 2", 2);
    // The cover charge's enter press throws after priced-sale mode was switched on.
    services.onEnter = [](TfrmMain&) { throw std::runtime_error("Stok bulunamadı"); };
    ModalAnswerer ok("Tamam");
    // Started through the timer, so the handler catches the error and shows it in a dialog that ok
    // answers.
    f.tmrMasa->start();

    EXPECT_TRUE(WaitUntil([&] { return ok.answered() == 1; }));
    // The last recorded call still switches priced-sale mode off with a price of 0,00.
    EXPECT_EQ(services.calls.last(), "SetIsFiyatliSatis 0 0,00");
}

// The plan could not be shown (its sections could not be read): the till does not go on as if it
// stood open, where a call that rings during the next sale would not wait for the sale.
class SalesPlanFails : public SalesTimers {
protected:
    // The form gets this TillItemEntry and TillLiveCopy as its item entry and parked receipts. The
    // entry's remaining parts are the services stubs, and its first is nullptr.
    TSalesFormServices ownParts() override { return {.ItemEntry = &entry, .ParkedReceipts = &liveCopy}; }

    // liveCopy is declared before entry because members are built in declaration order and entry
    // is constructed with liveCopy.
    TillLiveCopy liveCopy;
    TillItemEntry entry {liveCopy, {nullptr, &services, &services, &services, &services, &services}};
};

TEST_F(SalesPlanFails, APlanThatRaisesIsNotLeftOpen)
{
    TfrmMain& f = quietForm();
    tableTill(f);
    // ShowMasa throws a db::EDatabaseError before any bill is set.
    services.onShowMasa = [](TfrmMain&) { throw db::EDatabaseError("database is locked"); };
    ModalAnswerer ok("Tamam");

    f.tmrMasa->start();
    ASSERT_TRUE(WaitUntil([&] { return ok.answered() == 1; }));

    EXPECT_FALSE(f.IsMasaOpen());
    // A row is put on the screen receipt to see what IsMasaProgress reports with a sale on it.
    ASSERT_TRUE(ScreenFis()->AddRow(Satis("KÖFTE", "2", "10", 10)));
    EXPECT_TRUE(f.IsMasaProgress()) << "a call waits for the sale on the screen";
}

// A bill the plan hands over that cannot be read whole does not stay on the screen: in part it
// asked the whole bill again without the part payments taken, or more than was agreed without its
// rounding.
class SalesBillLoadFails : public SalesTimers {
protected:
    // The form's table bill is tableBill, so the bill the plan hands over is read by TillTableBill
    // from the rows storeBill writes.
    TSalesFormServices ownParts() override { return {.TableBill = &tableBill}; }
    void TearDown() override
    {
        // The listener may throw, so it is cleared here even when a case fails before clearing it,
        // keeping it out of later tests.
        db::SetCallListener({});
        SalesTimers::TearDown();
    }
    // Bill 50 of table 5: 2 teas at 15 and a latte at 60, 50 of it paid already.
    void storeBill()
    {
        // Worked numbers: 2 teas at 15 make 30, plus 60 for the latte, giving the stored TUTAR of
        // 90. The payment rows of -20 and -30 make the 50 paid.
        for (const char* sql : {
                 "INSERT INTO TBL_ADISYON_MAIN (ID, BELGEKODU, BELGETIPI, TARIH, MASAID, MASANO, MASAADI, KISISAYISI, "
                 "TUTAR, KASIYERKODU, KASIYERADI) VALUES (50, 'A50', 9, '2025-03-01 12:00:00.000', 5, 5, 'SALON 5', "
                 "2, 90, '2', 'Ayşe Demir')",
                 "INSERT INTO TBL_ADISYON_DETAY (ID, ADISYONID, SATIRNO, PLUNO, BARKOD, STOKADI, BIRIM, KDV, MIKTAR, "
                 "PORSIYON, FIYAT, TUTAR, ISPRINT) VALUES (501, 50, 1, 101, '101', 'Çay', 'BARDAK', 10, 2, 1, 15, 30, "
                 "1), (502, 50, 2, 108, '108', 'Latte', 'FİNCAN', 10, 1, 1, 60, 60, 1)",
                 "INSERT INTO TBL_ADISYON_ODEME (ADISYONID, KREDINO, TUTAR) VALUES (50, 0, -20), (50, 1, -30)",
             })
            dataModule->connDB.execute(QString::fromUtf8(sql));
    }
    // Matches the stored row: table ID 5, MASANO 5, MASAADI SALON 5, bill 50 / A50, 2 persons, and
    // the date 2025-03-01 12:00.
    std::unique_ptr<TAdisyon> storedBill()
    {
        TMasa masa;
        masa.SetID(5);
        masa.SetMasaNo(5);
        masa.SetMasaAdi("SALON 5");
        return std::make_unique<TAdisyon>(masa, "50", "A50", "", "", "", "", "", "", 0.0, 2, QDateTime(),
                                          QDateTime(QDate(2025, 3, 1), QTime(12, 0)), 0, false, Currency());
    }

    // modeEntry is declared before tableBill, which is constructed with it.
    IModeEntry modeEntry;
    TillTableBill tableBill {services, services, services, modeEntry};
};

TEST_F(SalesBillLoadFails, ABillThatCannotBeReadWholeLeavesAnEmptyReceipt)
{
    storeBill();
    const struct {
        const char* name;
        const char* failing;  // the procedure that cannot be read
    } cases[] = {
        {"PartPayments", "SP_ADISYON_ODEME_LIST"},
        {"Rounding", "SP_ADISYON_PROMOSYON_LIST"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TfrmMain& f = quietForm();
        tableTill(f);
        services.onShowMasa = [this](TfrmMain& form) { form.SetAdisyon(storedBill()); };
        // Every procedure call whose name starts with the case's failing name throws, so only that
        // part of reading the bill fails.
        db::SetCallListener([&](const QString& Name, const db::TParameters&) {
            if (Name.startsWith(QLatin1String(c.failing)))
                throw db::EDatabaseError("database is locked");
        });
        ModalAnswerer ok("Tamam");

        f.tmrMasa->start();
        ASSERT_TRUE(WaitUntil([&] { return ok.answered() == 1; }));
        // The listener is cleared before the checks so they read the database normally.
        db::SetCallListener({});

        // The form holds no bill, the screen receipt has no rows, and the total reads 0,00.
        EXPECT_EQ(f.Adisyon(), nullptr);
        EXPECT_TRUE(ScreenFis()->Rows().isEmpty());
        EXPECT_EQ(ScreenText(f, "edtToplamTutar"), "0,00");
    }
}

class SalesRelogin : public SalesTimers {
protected:
    // Answers the login prompts: the first Kapat, the second with the cashier's password.
    int answerLogins(TfrmMain& f)
    {
        // shown counts the prompts, starting at 1. The first prompt is closed with Kapat, and the
        // next is answered.
        LoginPrompts prompts([&](TfrmKasiyerPassword& login, int shown) {
            if (shown == 1) {
                login.btnKapat->click();
                return;
            }
            // Read just before logging in: the cashier's ONLINE flag and whether the form awaits a
            // login, as the second prompt found them.
            online = scalar("SELECT ONLINE FROM TBL_KASIYER_MAIN WHERE ID = 1").toInt();
            pendingWhileAsked = f.IsKasiyerGiris;
            LoginPrompts::LogIn(login, "1234");
        });
        // One plan tick; every prompt opens and is answered inside it.
        f.tmrMasaTimer();
        return prompts.shown();
    }
    // -1 remains if no second prompt was ever shown.
    int online = -1;
    bool pendingWhileAsked = false;
};

TEST_F(SalesRelogin, EveryPlanAfterTheFirstAsksForTheCashierUntilOneLogsIn)
{
    setting("MASA", "1");
    // With the lock on and ISFIRSTSHOW 0, this plan is not the first, so the cashier is asked.
    setting("ISLOCK", "1");
    setting("ISFIRSTSHOW", "0");
    // Cashier 1 starts online at a terminal, so the test can see the tick set ONLINE to 0 before
    // asking.
    dataModule->connDB.execute("UPDATE TBL_KASIYER_MAIN SET ONLINE = 1, TERMINAL = 'KASA-01' WHERE ID = 1");
    TfrmMain& f = quietForm();
    tableTill(f);

    EXPECT_EQ(answerLogins(f), 2) << "closing the prompt brings it back";
    EXPECT_EQ(online, 0) << "the cashier was set offline first";
    EXPECT_TRUE(pendingWhileAsked) << "the login is awaited while the prompt is up";
    EXPECT_FALSE(f.IsKasiyerGiris) << "and no longer once a cashier logged in";
    EXPECT_EQ(scalar("SELECT ONLINE FROM TBL_KASIYER_MAIN WHERE ID = 1").toInt(), 1);
    // The plan is shown once, after the login.
    EXPECT_EQ(services.callsOf("ShowMasa").size(), 1);
}

TEST_F(SalesRelogin, NoPasswordBeforeTheFirstPlanOrAfterACounterSaleOrWithoutLock)
{
    const struct {
        const char* name;
        const char* firstShow;
        const char* lock;
        bool tezgah;
    } cases[] = {
        {"FirstPlan", "1", "1", false},
        {"NoLock", "0", "0", false},
        {"TillKeptAtTheCounter", "0", "1", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setting("MASA", "1");
        setting("ISLOCK", c.lock);
        setting("ISFIRSTSHOW", c.firstShow);
        TfrmMain& f = quietForm();
        tableTill(f);
        // Whatever the case sets here, IsTezgahLocked is false and ISFIRSTSHOW is 0 after the
        // tick, and no prompt is shown.
        f.IsTezgahLocked = c.tezgah;
        EXPECT_EQ(answerLogins(f), 0);
        EXPECT_EQ(ReadIniValue("SETTINGS", "ISFIRSTSHOW"), "0");
        EXPECT_FALSE(f.IsTezgahLocked);
    }
}

// The counter locked after every sale ([SETTINGS] TEZGAHLOCK): the next cashier logs in at the
// till, and the receipts he rings up from then on are his.
class CounterLock : public WholeTillTest {
protected:
    // The till open and its first table-plan tick (the counter's) gone by.
    void openCounter()
    {
        // TEZGAHLOCK is written before openTill so the till opens with it.
        WriteIniValue("SETTINGS", "TEZGAHLOCK", "1");
        openTill();
        // The first tmrMasa tick runs after the till opens; once the timer is off again, the
        // counter is ready.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !form->tmrMasa->isActive(); }, 5000));
    }
    // A tea rung up on the keypad and paid in cash; the till goes back to selling.
    void sellTea()
    {
        // 101 is typed and entered, then the subtotal and cash keys close the receipt.
        TypeOnKeypad(*form, "101");
        key("btnEnter")->click();
        key("btnAraToplam")->click();
        key("btnNakit")->click();
        // The sale starts tmrMasa again; when it stops, its tick, lock and login included, is
        // over.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !form->tmrMasa->isActive(); }, 5000));
    }
};

TEST_F(CounterLock, TheCashierWhoLogsInAfterASaleSellsTheNextReceipt)
{
    openCounter();
    // Every prompt logs in with 2222.
    LoginPrompts prompts([](TfrmKasiyerPassword& login, int) { LoginPrompts::LogIn(login, "2222"); });

    sellTea();
    ASSERT_EQ(prompts.shown(), 1) << "the counter locks after the sale";
    // After the sale, the waiting receipt already carries the code of the cashier who logged in,
    // 3, and status panel 3 shows that cashier's name.
    EXPECT_EQ(ScreenFis()->KasiyerKodu(), "3") << "the receipt waiting for the next sale";
    EXPECT_TRUE(form->sBarPanels[3]->text().contains("Burak Güler")) << form->sBarPanels[3]->text().toStdString();
    sellTea();

    // Only receipts after lastFisID are read, in ID order: the first sale is under cashier 1, the
    // second under cashier 3.
    EXPECT_EQ(rows("SELECT KASIYERKODU, KASIYERADI FROM TBL_POS_FIS_MAIN WHERE ID > " + lastFisID + " ORDER BY ID"),
              (QStringList {"1/Kemal Aksoy", "3/Burak Güler"}));
}

// ---- online orders ----------------------------------------------------------------------------

TEST_F(SalesTimers, OrderTimerLoadsAnOrderIntoTheEmptyReceiptOnce)
{
    TfrmMain& f = quietForm();
    WriteIniValue("ORDER", "ORDERID", "41");
    // The hook puts a row on the receipt, so after the first load the receipt is no longer empty.
    services.onLoadSiparis = [](TfrmMain&, const QString&) { ScreenFis()->AddRow(Satis("PİDE", "1", "120", 10)); };

    f.tmrOrderTimer();
    // The second tick finds the id still 41 but a receipt with rows, and loads nothing.
    f.tmrOrderTimer();

    EXPECT_EQ(services.callsOf("LoadPlatformSiparis"), QStringList({"LoadPlatformSiparis 41"}))
        << "a receipt with rows takes no order";
    EXPECT_EQ(ReadIniValue("ORDER", "ORDERID"), "41") << "Clear empties the key, not the timer";
    // Clear empties the ORDER key, so the next tick has no order to load.
    f.Clear();
    EXPECT_EQ(ReadIniValue("ORDER", "ORDERID"), "");
    f.tmrOrderTimer();
    EXPECT_EQ(services.callsOf("LoadPlatformSiparis").size(), 1);
}

TEST_F(SalesTimers, AnOrderThatCannotBeLoadedIsTriedOncePerKeyValue)
{
    TfrmMain& f = quietForm();
    const struct {
        const char* name;
        std::function<void(TfrmMain&, const QString&)> load;
        int errors;
    } cases[] = {
        {"EveryLineRefused", nullptr, 0},
        {"LoadRaises", [](TfrmMain&, const QString&) { throw std::runtime_error("Sipariş okunamadı"); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        services.calls.clear();
        // With load nullptr the stub runs no hook. With the throwing load the error is shown in
        // one dialog, answered by ok.
        services.onLoadSiparis = c.load;
        ModalAnswerer ok("Tamam");
        WriteIniValue("ORDER", "ORDERID", "41");
        int ticks = 0;
        QObject counter;
        // counter is the connection's context object, so the connection ends when counter goes out
        // of scope at the end of the case.
        QObject::connect(f.tmrOrder, &QTimer::timeout, &counter, [&] { ++ticks; });
        f.tmrOrder->start();
        // At least 4 ticks pass with 41 still in the key, yet LoadPlatformSiparis runs once: the
        // same value is not tried again.
        EXPECT_TRUE(WaitUntil([&] { return ticks >= 4 && !QApplication::activeModalWidget(); }, 10000));
        f.tmrOrder->stop();
        EXPECT_EQ(services.callsOf("LoadPlatformSiparis"), QStringList({"LoadPlatformSiparis 41"}));
        EXPECT_EQ(ok.answered(), c.errors);

        // A new value, 42, is tried on the next tick.
        WriteIniValue("ORDER", "ORDERID", "42");
        EXPECT_EQ(c.errors > 0, [&] {
            try {
                // Called directly rather than from the timer, a throwing load lets its exception
                // out of the tick; through the timer it was shown in a dialog.
                f.tmrOrderTimer();
                return false;
            } catch (const std::runtime_error&) {
                return true;
            }
        }());
        EXPECT_EQ(services.callsOf("LoadPlatformSiparis").size(), 2) << "another order is tried";
        services.onLoadSiparis = nullptr;
        // The key is emptied and ticked once with no hook, so the next case starts from an empty
        // mailbox.
        WriteIniValue("ORDER", "ORDERID", "");
        f.tmrOrderTimer();
    }
}

TEST_F(SalesTimers, OrderKeyOfTheOrderProgramIsEmptiedInEveryCase)
{
    TfrmMain& f = quietForm();
    WriteIniValue("SIPARIS", "SIPARISID", "7");
    // With an empty receipt, id 7 is loaded and the SIPARIS key is emptied.
    f.tmrSiparisTimer();
    EXPECT_EQ(services.callsOf("LoadPlatformSiparis"), QStringList({"LoadPlatformSiparis 7"}));
    EXPECT_EQ(ReadIniValue("SIPARIS", "SIPARISID"), "");

    // With a row on the receipt, the tick loads nothing and leaves 8 in the key.
    ScreenFis()->AddRow(Satis("PİDE", "1", "120", 10));
    WriteIniValue("SIPARIS", "SIPARISID", "8");
    f.tmrSiparisTimer();
    EXPECT_EQ(services.callsOf("LoadPlatformSiparis").size(), 1) << "not into a receipt with rows";
    EXPECT_EQ(ReadIniValue("SIPARIS", "SIPARISID"), "8");
}

// The colour at the top and at the bottom of the button's face, as the skin paints it.
std::pair<QColor, QColor> FaceColours(QWidget* button)
{
    // grab renders the button as the skin paints it. The colours are read from the middle column,
    // 3 pixels below the top and 4 above the bottom.
    const QImage face = button->grab().toImage();
    return {face.pixelColor(face.width() / 2, 3), face.pixelColor(face.width() / 2, face.height() - 4)};
}

bool Near(const QColor& a, const QColor& b)
{
    // Each channel may differ by up to 12: 0x80 against 0x8a differs by 10 and counts as near.
    return std::abs(a.red() - b.red()) <= 12 && std::abs(a.green() - b.green()) <= 12
        && std::abs(a.blue() - b.blue()) <= 12;
}

TEST_F(SalesTimers, OrderButtonBlinksWhileANewOrderWaitsAndStopsIdle)
{
    TfrmMain& f = quietForm();
    QWidget* button = ScreenControl(f, "btnSiparis");
    // Shown and sized 240 by 80 so the grab has a face to sample.
    button->show();
    button->resize(240, 80);
    const struct {
        const char* yeni;
        const char* state;
        QColor top, bottom;  // the colour and the gradient's end
    } ticks[] = {
        {"", "", QColor(0x80, 0, 0), QColor(0xf9, 0, 0)},  {"1", "alert", QColor(0, 0, 0xff), QColor(0x3c, 0x3c, 0xff)},
        {"1", "", QColor(0x80, 0, 0), QColor(0xf9, 0, 0)}, {"1", "alert", QColor(0, 0, 0xff), QColor(0x3c, 0x3c, 0xff)},
        {"0", "", QColor(0x80, 0, 0), QColor(0xf9, 0, 0)}, {"0", "", QColor(0x80, 0, 0), QColor(0xf9, 0, 0)},
    };
    int tick = 0;
    // An empty key leaves the button idle and red. With 1, successive ticks alternate between
    // alert, painted blue, and idle. With 0 it stays idle on both ticks.
    for (const auto& t : ticks) {
        SCOPED_TRACE(tick++);
        WriteIniValue("SIPARIS", "YENISIPARIS", t.yeni);
        // Ticked by hand: each call reads YENISIPARIS and sets the state property that the skin
        // paints.
        f.tmrSiparisButtonTimer();
        EXPECT_EQ(button->property("state").toString(), t.state);
        const auto [top, bottom] = FaceColours(button);
        EXPECT_TRUE(Near(top, t.top)) << top.name().toStdString();
        EXPECT_TRUE(Near(bottom, t.bottom)) << bottom.name().toStdString();
    }
}

TEST_F(SalesTimers, KeepAliveConnectsAgainWhenTheConnectionIsGone)
{
    TfrmMain& f = quietForm();
    // The connection is closed, and one keep-alive tick opens it again.
    dataModule->connDB.close();
    f.tmrConnectionTimer();
    EXPECT_TRUE(dataModule->connDB.connected());
}

}  // namespace
