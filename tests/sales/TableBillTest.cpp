// The table bill on the sales screen: loading a stored bill into the receipt, the table lock
// between tills (two processes included), storing the bill back, the part payments and the
// way back to the table plan.

#include "ReceiptTestSupport.h"
#include "SalesFormSupport.h"
#include "fixtures/QueryRows.h"

#include "sales/forms/tablebill/TillTableBill.h"
#include "sales/forms/widgets/MessageDialog.h"
#include "sales/model/receipt/untFis.h"
#include "sales/model/tablebill/AdisyonData.h"
#include "sales/model/till/TillData.h"

#include "core/data/DefaultTemplates.h"
#include "core/data/untAdisyon.h"
#include "core/dialogs/untError.h"
#include "platform/IniFile.h"
#include "platform/db/DbCall.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QMap>
#include <QProcess>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// The seams the table bill works through, with the keypad modes kept and the line edits'
// keys recorded with the buffer they found.
class TableServices : public RecordingServices {
public:
    // Stores the value so that Mode() reads it back, and logs the numeric mode and value, so a
    // test can look for a text such as "SetMode <IsYuvarlama> 0".
    void SetMode(TSaleSession&, TKeypadMode Mode, int Value) override
    {
        modes[int(Mode)] = Value;
        calls << QStringLiteral("SetMode %1 %2").arg(int(Mode)).arg(Value);
    }
    // A mode that was never set reads as 0, because QMap::value gives a default-constructed int
    // for a missing key.
    int Mode(TKeypadMode Mode) const override { return modes.value(int(Mode)); }
    void btnAraToplamClick(TSaleSession&) override { calls << "btnAraToplamClick"; }
    // The log ends with the buffer the replay typed before pressing the key. For a 10 percent
    // discount with no permission check and tag 0, it reads "btnIndYuzdeClick 0 0 10".
    void btnIndYuzdeClick(TSaleSession& Session, int Tag, bool AskYetki) override
    {
        calls << QStringLiteral("btnIndYuzdeClick %1 %2 %3").arg(Tag).arg(AskYetki).arg(Session.Barkod);
    }
    QString AktifBekletmeKodu() const override { return bekletmeKodu; }
    // Empties the code as well as logging the call, so a test can see that storing cleared the
    // code it recalled.
    void ClearAktifBekletmeKodu(TSaleSession&) override
    {
        calls << "ClearAktifBekletmeKodu";
        bekletmeKodu.clear();
    }

    // Keyed by int(TKeypadMode), because SetMode and the fixture's orderEntry() both write through
    // that cast.
    QMap<int, int> modes;
    QString bekletmeKodu;
};

// Answers the modal windows that open one after another while open() runs, in order; a window
// beyond the answers, or one still open 5 s later, is closed. Returns how many opened.
int AnswerModals(const std::function<void()>& open, const std::vector<std::function<void(QWidget*)>>& answers)
{
    // Index of the next answer. Answers are used once each, in the order the windows appear.
    size_t next = 0;
    int opened = 0;
    // The window that was handled last. A modal that stays active across several ticks is counted
    // and answered only once.
    QWidget* last = nullptr;
    // open() runs synchronously, so this timer only fires inside an event loop that a modal's exec
    // spins. If open() shows no modal, the poll never acts and 0 is returned.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == last)
            return;
        last = modal;
        ++opened;
        // The answer may close or delete the window before 5 s pass. The QPointer and the
        // singleShot context both keep the fallback from touching a widget that is gone.
        QPointer<QWidget> guard(modal);
        QTimer::singleShot(5000, modal, [guard] {
            if (guard)
                guard->close();
        });
        // Extra windows beyond the answers are closed unanswered, which rejects them. A test
        // passing {} expects a count of 0.
        if (next < answers.size())
            answers[next++](modal);
        else
            modal->close();
    });
    poll.start();
    open();
    return opened;
}

// Reads the message from the child label named lblText. Callers only pass MessageDialog windows.
QString OkDialogText(QWidget* Modal) { return Modal->findChild<QLabel*>("lblText")->text(); }

class TableBill : public DbTest {
protected:
    bool withDemoData() const override { return true; }
    void SetUp() override
    {
        DbTest::SetUp();
        // Cashier code "1" is the till's own cashier. Lock rows and the stored HESAP names record
        // this cashier, not the cashier "2" who opened the stored bills.
        AktifKasiyer = TKasiyer {"1", "1234", "1", "Kemal Aksoy", "A", true};
    }
    void TearDown() override
    {
        // Clears any listener set by a test first, because its lambda captures locals of that test
        // that are already gone.
        db::SetCallListener({});
        // The form is destroyed before the active cashier is reset and the database fixture is
        // torn down.
        form.reset();
        AktifKasiyer = TKasiyer();
        DbTest::TearDown();
    }
    // Wires the fixture's table bill into the form's seams. Calling it again replaces the previous
    // form, because assigning the unique_ptr destroys the old one.
    TfrmMain& makeForm()
    {
        TSalesFormServices seams = services.services();
        seams.TableBill = &tableBill;
        form = std::make_unique<TfrmMain>(seams);
        return *form;
    }
    // The bill handed to SetAdisyon: a table, a people count, and an id with document code "A" +
    // id. An empty id is used throughout for a bill not yet stored.
    static std::unique_ptr<TAdisyon> bill(const QString& id, int masaId, int masaNo, const QString& masaAdi, int kisi)
    {
        TMasa masa;
        masa.SetID(masaId);
        masa.SetMasaNo(masaNo);
        masa.SetMasaAdi(masaAdi);
        return std::make_unique<TAdisyon>(masa, id, "A" + id, "", "", "", "", "", "", 0.0, kisi, QDateTime(),
                                          QDateTime(QDate(2025, 3, 1), QTime(12, 0)), 0, false, Currency());
    }
    // A stored open bill of table 5 opened by cashier 2, with two printed lines: 2 teas at 15 and
    // a latte at 60. Columns and values: more header fields.
    void storeBill(int id, const QString& columns = QString(), const QString& values = QString())
    {
        // Header rows carry BELGETIPI 9, table 5, total 90 and opener code '2'. The extra columns
        // and values get a leading comma only when they are given.
        exec(QStringLiteral("INSERT INTO TBL_ADISYON_MAIN (ID, BELGEKODU, BELGETIPI, TARIH, MASAID, MASANO, MASAADI, "
                            "KISISAYISI, TUTAR, KASIYERKODU, KASIYERADI%1) VALUES (%2, 'A%2', 9, "
                            "'2025-03-01 12:00:00.000', 5, 5, 'SALON 5', 2, 90, '2', 'Ayşe Demir'%3)")
                 .arg(columns.isEmpty() ? QString() : ", " + columns)
                 .arg(id)
                 .arg(values.isEmpty() ? QString() : ", " + values));
        // Line ids are id*10+1 and id*10+2. For bill 50 these are 501 and 502, which the tests
        // refer to directly.
        exec(
            QStringLiteral("INSERT INTO TBL_ADISYON_DETAY (ID, ADISYONID, SATIRNO, PLUNO, BARKOD, STOKADI, BIRIM, KDV, "
                           "MIKTAR, PORSIYON, FIYAT, TUTAR, ISPRINT) VALUES "
                           "(%1, %2, 1, 101, '101', 'Çay', 'BARDAK', 10, 2, 1, 15, 30, 1), "
                           "(%3, %2, 2, 108, '108', 'Latte', 'FİNCAN', 10, 1, 1, 60, 60, 1)")
                .arg(id * 10 + 1)
                .arg(id)
                .arg(id * 10 + 2));
    }
    void exec(const QString& sql) { dataModule->connDB.execute(sql); }
    // Gives a null QVariant when there is no row, so toString() reads "" and toInt() reads 0.
    QVariant scalar(const QString& sql)
    {
        db::TQuery q(dataModule->connDB);
        q.setSQL(sql);
        q.open();
        return q.isEmpty() ? QVariant() : q.fields(0).value();
    }
    // Each row comes back as one string with its columns joined by spaces, as in "5 1 A".
    QStringList rows(const QString& sql) { return QueryRows(dataModule->connDB, sql, u' '); }
    // Turns on order entry. Tests that skip this load the bill in payment mode, which gives
    // BelgeTipi 0 and an "H" lock.
    void orderEntry() { services.modes[int(TKeypadMode::IsAdisyon)] = 1; }

    ScopedRuntimeDir runtime;
    ScopedShell shell;
    TableServices services;
    IModeEntry modeEntry;
    // Built from references to services and modeEntry, so it must be declared after them. form
    // comes last, so it is destroyed first.
    TillTableBill tableBill {services, services, services, modeEntry};
    std::unique_ptr<TfrmMain> form;
};

// ---- loading ---------------------------------------------------------------------------------

TEST_F(TableBill, StoredBillLoadsItsLinesAndLocksTheTable)
{
    storeBill(50);
    exec("INSERT INTO TBL_ADISYON_DETAY_OZELLIK (ADISYONDETAYID, OZELLIKID, FIYAT, ACIKLAMA) VALUES (502, 7, 25, "
         "'Ekstra Shot')");
    // Puts a salesperson on the last line; the session should take it over.
    exec("UPDATE TBL_ADISYON_DETAY SET PLASIYERKODU = 'P7', PLASIYERADI = 'Murat' WHERE ID = 502");
    // Expected to reach the form as the "SetBelgeFiyatTipId 3" call checked below.
    IniWrite(app->file("Zentoria.ini"), "SETTINGS", "FIYATTIPID2", "3");
    IniWrite(app->file("Zentoria.ini"), "SETTINGS", "KISI", "1");
    TfrmMain& f = makeForm();
    orderEntry();
    // Drops the calls made while building the form, so only the load's calls are checked.
    services.calls.clear();

    ASSERT_TRUE(f.SetAdisyon(bill("50", 5, 5, "SALON 5", 2)));

    const QList<TSatisRow*> lines = ScreenFis()->SatisRows();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0]->ID(), 501);
    EXPECT_EQ(lines[0]->Tutar(), M("30"));
    EXPECT_TRUE(lines[0]->IsPrint());
    ASSERT_EQ(lines[1]->Ozellikler().size(), 1);
    EXPECT_EQ(lines[1]->Ozellikler()[0]->OzellikID(), 7);
    EXPECT_EQ(lines[1]->Ozellikler()[0]->Tutar(), M("25"));
    // 30 for the teas + 60 for the latte + 25 for its option = 115.
    EXPECT_EQ(ScreenFis()->ToplamTutar(), M("115"));
    EXPECT_EQ(ScreenFis()->BelgeTipi(), 9);
    EXPECT_EQ(ScreenFis()->KasiyerAdi(), "Ayşe Demir") << "the bill keeps the cashier who opened it";
    EXPECT_EQ(f.Session().AktifPlasiyerKodu, "P7") << "the last line's salesperson sells the next lines";
    EXPECT_EQ(f.Session().AktifPlasiyerAdi, "Murat");
    EXPECT_EQ(BesideList(f).Plasiyer, "Murat");
    EXPECT_EQ(BesideList(f).MasaAdi, "SALON 5 - 2 KİŞİ");
    EXPECT_EQ(BesideList(f).MasaListesiKey, "MASA LİSTESİ SALON 5 - 2 KİŞİ");
    EXPECT_TRUE(services.calls.contains("SetBelgeFiyatTipId 3"));
    // The lock names this till's cashier "1", not the opener, with type A because order entry is
    // on.
    EXPECT_EQ(rows("SELECT MASAID, KASIYERKODU, ISLEMTIPI FROM TBL_ADISYON_ISLEM"), QStringList({"5 1 A"}));
}

TEST_F(TableBill, PaymentModeShowsThePartPaymentsTakenAndWhatIsStillDue)
{
    storeBill(50);
    // Two part payments of 20 and 30, stored as negative amounts.
    exec("INSERT INTO TBL_ADISYON_ODEME (ADISYONID, KREDINO, TUTAR) VALUES (50, 0, -20), (50, 1, -30)");
    TfrmMain& f = makeForm();
    // The payment panel as the payment keys put it among the keys, hidden and covered.
    auto* hesap = new QFrame(ScreenControl(f, "pnlButtons"));
    hesap->setObjectName("pnlHesap");
    hesap->hide();
    new QFrame(ScreenControl(f, "pnlButtons"));

    ASSERT_TRUE(f.SetAdisyon(bill("50", 5, 5, "SALON 5", 2)));

    EXPECT_TRUE(hesap->isVisibleTo(ScreenControl(f, "pnlButtons"))) << "the payment panel is shown";
    EXPECT_EQ(ScreenControl(f, "pnlButtons")->children().last(), hesap) << "and in front";

    const QList<TOdemeRow*> odemeler = ScreenFis()->OdemeRows();
    ASSERT_EQ(odemeler.size(), 2);
    EXPECT_EQ(odemeler[0]->Tutar(), M("-20"));
    EXPECT_EQ(odemeler[1]->KrediNo(), 1);
    // 90 − 20 − 30 = 40 still due.
    EXPECT_EQ(ScreenFis()->AraToplam(), M("40"));
    // Payment mode gives document type 0 and an "H" lock, unlike the 9 and "A" of order entry.
    EXPECT_EQ(ScreenFis()->BelgeTipi(), 0);
    EXPECT_EQ(scalar("SELECT ISLEMTIPI FROM TBL_ADISYON_ISLEM WHERE MASAID = 5").toString(), "H");
    // The part payment total is positive, 20 + 30 = 50, although the rows are stored negative.
    EXPECT_EQ(tableBill.ParcaliOdemeToplami(f.Session()), M("50"));
}

TEST_F(TableBill, BillDiscountIsReplayedThroughTheDiscountKeysWithoutAskingPermission)
{
    // With both INDYUZDE 10 and INDTUTAR -25 stored, only the percentage key (tag 0) is replayed
    // with 10. An amount alone uses tag 1 with 25, without its sign. Both replays pass AskYetki 0.
    const struct {
        const char* name;
        const char* columns;
        const char* values;
        const char* replay;
    } cases[] = {
        {"PercentageWinsOverAmount", "INDYUZDE, INDTUTAR", "10, -25", "btnIndYuzdeClick 0 0 10"},
        {"AmountAlone", "INDTUTAR", "-25", "btnIndYuzdeClick 1 0 25"},
    };
    int id = 60;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case stores a fresh bill, 61 and then 62, on the same table 5.
        storeBill(++id, c.columns, c.values);
        TfrmMain& f = makeForm();
        orderEntry();
        services.calls.clear();

        ASSERT_TRUE(f.SetAdisyon(bill(QString::number(id), 5, 5, "SALON 5", 2)));

        // The subtotal key must be pressed before the discount key is replayed.
        EXPECT_EQ(services.callsOf("btn"), QStringList({"btnAraToplamClick", c.replay}));
        // Frees cashier "1"'s tables, so the next case starts with table 5 unlocked.
        ReleaseKasiyerTables("1");
    }
}

TEST_F(TableBill, BillUnknownToTheDatabaseLoadsNothingButIsLocked)
{
    TfrmMain& f = makeForm();
    // Id 999 has no stored rows. The load still succeeds, and table 7 is locked for cashier "1".
    ASSERT_TRUE(f.SetAdisyon(bill("999", 7, 7, "SALON 7", 0)));
    EXPECT_TRUE(ScreenFis()->Rows().isEmpty());
    EXPECT_EQ(scalar("SELECT KASIYERKODU FROM TBL_ADISYON_ISLEM WHERE MASAID = 7").toString(), "1");
}

// ---- table locks -----------------------------------------------------------------------------

TEST_F(TableBill, AnotherCashiersLockIsRefusedNamingWhoWhereWhatAndHowLong)
{
    TfrmMain& f = makeForm();
    const struct {
        const char* islem;
        const char* mesaj;
    } cases[] = {
        {"H", "Ayşe Demir Şu An SALON 5 İsimli Masada Hesap Alıyor.(3 Dakika)"},
        {"A", "Ayşe Demir Şu An SALON 5 İsimli Masada Adisyon Girişi Yapıyor.(3 Dakika)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.islem);
        // Clears the previous case's lock, so each case takes table 5 anew.
        ReleaseKasiyerTables("2");
        // AdisyonKilitle returns false when it gets the table and true when it is refused, as the
        // child process below also reads it.
        ASSERT_FALSE(AdisyonKilitle(5, c.islem, "2", "Ayşe Demir"));
        // Moves the lock three minutes into the past, keeping the stored text format, so the
        // message reports "(3 Dakika)".
        exec("UPDATE TBL_ADISYON_ISLEM SET TARIH = strftime('%Y-%m-%d %H:%M:%f', TARIH, '-3 minutes')");
        QString shown;
        bool allowed = true;

        // The check shows the holder's message in a dialog, waits for OK and then returns false.
        AnswerModals([&] { allowed = tableBill.AdisyonIslemKontrol(f.Session(), 5); }, {[&](QWidget* modal) {
                         shown = OkDialogText(modal);
                         static_cast<MessageDialog*>(modal)->okButton()->click();
                     }});

        EXPECT_FALSE(allowed);
        EXPECT_EQ(shown, c.mesaj);
    }
    // Table 6 has no lock row, so the check passes without any window.
    EXPECT_TRUE(tableBill.AdisyonIslemKontrol(f.Session(), 6)) << "a free table";
}

TEST_F(TableBill, LoadingATableAnotherCashierHoldsLoadsNothingAndGoesBackToThePlan)
{
    storeBill(50);
    // Cashier "2" takes table 5 just now, hence "(0 Dakika)" in the message.
    ASSERT_FALSE(AdisyonKilitle(5, "A", "2", "Ayşe Demir"));
    TfrmMain& f = makeForm();
    bool loaded = true;
    QString shown;

    const int answered
        = AnswerModals([&] { loaded = f.SetAdisyon(bill("50", 5, 5, "SALON 5", 2)); }, {[&](QWidget* modal) {
                           shown = OkDialogText(modal);
                           static_cast<MessageDialog*>(modal)->okButton()->click();
                       }});

    EXPECT_EQ(answered, 1);
    EXPECT_FALSE(loaded);
    EXPECT_EQ(shown, "Ayşe Demir Şu An SALON 5 İsimli Masada Adisyon Girişi Yapıyor.(0 Dakika)");
    // A refused load leaves the form without a bill. tmrMasa being active is how these tests see
    // the table plan reopen.
    EXPECT_EQ(f.Adisyon(), nullptr);
    EXPECT_TRUE(ScreenFis()->Rows().isEmpty());
    EXPECT_TRUE(f.tmrMasa->isActive());
    // Cashier "2"'s lock is left alone, and no row is added for this till.
    EXPECT_EQ(rows("SELECT MASAID, KASIYERKODU FROM TBL_ADISYON_ISLEM"), QStringList({"5 2"}));
}

// The table plan's list can be older than another till's close: a bill chosen from it that is
// closed or voided by now is not loaded for orders or payment, and its table is left free.
TEST_F(TableBill, AClosedOrVoidedBillIsRefusedWithItsReasonAndLoadsNothing)
{
    // A closed bill is refused both in order entry (1) and in payment mode (0). A voided bill is
    // checked in order entry.
    const struct {
        const char* state;
        int orderEntry;
        const char* mesaj;
    } cases[] = {
        {"FISID = 1, ADISYONDURUMU = 2", 1, "Bu Adisyon Kapatılmış.! Masayı Listeden Yeniden Seçiniz."},
        {"FISID = 1, ADISYONDURUMU = 2", 0, "Bu Adisyon Kapatılmış.! Masayı Listeden Yeniden Seçiniz."},
        {"ISIPTAL = 1", 1, "Bu Adisyon İptal Edilmiş.! Masayı Listeden Yeniden Seçiniz."},
    };
    // Receipt 1 exists so that the FISID = 1 set on closed bills refers to a stored receipt.
    exec("INSERT INTO TBL_POS_FIS_MAIN (ID, TIP, TUTAR) VALUES (1, 0, 90)");
    int id = 60;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        storeBill(++id);
        exec(QStringLiteral("UPDATE TBL_ADISYON_MAIN SET %1 WHERE ID = %2").arg(c.state).arg(id));
        TfrmMain& f = makeForm();
        services.modes[int(TKeypadMode::IsAdisyon)] = c.orderEntry;
        bool loaded = true;
        QString shown;

        const int answered = AnswerModals([&] { loaded = f.SetAdisyon(bill(QString::number(id), 5, 5, "SALON 5", 2)); },
                                          {[&](QWidget* modal) {
                                              shown = OkDialogText(modal);
                                              static_cast<MessageDialog*>(modal)->okButton()->click();
                                          }});

        EXPECT_EQ(answered, 1);
        EXPECT_FALSE(loaded);
        EXPECT_EQ(shown, c.mesaj);
        EXPECT_EQ(f.Adisyon(), nullptr);
        EXPECT_TRUE(ScreenFis()->Rows().isEmpty());
        EXPECT_TRUE(f.tmrMasa->isActive());
        // No lock row remains, so the refused table is left free for other tills.
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM TBL_ADISYON_ISLEM").toInt(), 0);
        // Destroys the form before the next case builds one on another fresh bill id.
        form.reset();
    }
}

// Lines rung on a bill that another till closed after this one loaded it go nowhere: the whole
// store is refused with the reason and the closed bill keeps the lines its receipt holds.
TEST_F(TableBill, LinesAddedToABillClosedMeanwhileAreRefused)
{
    storeBill(50);
    TfrmMain& f = makeForm();
    orderEntry();
    ASSERT_TRUE(f.SetAdisyon(bill("50", 5, 5, "SALON 5", 2)));
    ASSERT_TRUE(ScreenFis()->AddRow(Satis("Ayran", "1", "20", 10, 111)));
    exec("INSERT INTO TBL_POS_FIS_MAIN (ID, TIP, TUTAR) VALUES (1, 0, 90)");
    // The bill is closed in the database after this till loaded it, while the Ayran line is only
    // on the screen.
    exec("UPDATE TBL_ADISYON_MAIN SET FISID = 1, ADISYONDURUMU = 2 WHERE ID = 50");

    const int result = tableBill.SaveAdisyon(f.Session(), false);

    // A refused store returns 0. The reason goes to the lblErrorAlert label rather than a modal
    // window.
    EXPECT_EQ(result, 0);
    EXPECT_EQ(ScreenText(f, "lblErrorAlert"), "Bu Adisyon Kapatılmış.! Masayı Listeden Yeniden Seçiniz.");
    EXPECT_EQ(rows("SELECT ID FROM TBL_ADISYON_DETAY WHERE ADISYONID = 50 ORDER BY ID"), QStringList({"501", "502"}));
    EXPECT_EQ(scalar("SELECT TUTAR FROM TBL_ADISYON_MAIN WHERE ID = 50").toString(), "90");
}

// A new delivery bill is seen by no other till yet: another cashier's delivery work never
// refuses it, and it leaves no lock behind.
TEST_F(TableBill, ANewDeliveryBillIsNeverRefusedAndTakesNoLock)
{
    // Another cashier holds table 0, the table number a delivery bill uses.
    ASSERT_FALSE(AdisyonKilitle(0, "A", "2", "Ayşe Demir"));
    TfrmMain& f = makeForm();
    int modals = 0;

    // The EXPECT inside the lambda checks that the load succeeded. The count shows that no window
    // opened.
    modals = AnswerModals([&] { EXPECT_TRUE(f.SetAdisyon(bill("", 0, 0, "", 0))); }, {});

    EXPECT_EQ(modals, 0);
    EXPECT_NE(f.Adisyon(), nullptr);
    EXPECT_TRUE(tableBill.AdisyonIslemKontrol(f.Session(), 0));
    // Only cashier "2"'s row exists for table 0; the new delivery bill added none.
    EXPECT_EQ(rows("SELECT KASIYERKODU FROM TBL_ADISYON_ISLEM WHERE MASAID = 0"), QStringList({"2"}));
}

TEST_F(TableBill, TheSameCashierRenewsTheLockAndAReleasedTableIsFree)
{
    ASSERT_FALSE(AdisyonKilitle(5, "A", "1", "Kemal Aksoy"));
    // The same cashier locking again for payment replaces the "A" row with a single "H" row.
    ASSERT_FALSE(AdisyonKilitle(5, "H", "1", "Kemal Aksoy"));
    EXPECT_EQ(rows("SELECT KASIYERKODU, ISLEMTIPI FROM TBL_ADISYON_ISLEM"), QStringList({"1 H"}));
    // Refused (true), because cashier "1" still holds table 5.
    EXPECT_TRUE(AdisyonKilitle(5, "A", "2", "Ayşe Demir"));

    AdisyonKilidiniKaldir(5);

    EXPECT_FALSE(AdisyonKilitle(5, "A", "2", "Ayşe Demir"));
    // With cashier "2" now holding table 5, the lookup reports nothing for "2" and a hold for "1".
    EXPECT_FALSE(AdisyonIslemBul(5, "2"));
    EXPECT_TRUE(AdisyonIslemBul(5, "1"));
}

// A child of the two-process test: takes tables 1 to 20 for the cashier in ZENTORIA_LOCK_CASHIER
// on the database of ZENTORIA_LOCK_DB and prints each table it got.
TEST(TableLockChild, DISABLED_TakesTables)
{
    // This process has no fixture, so it opens its own data module on the parent's database file.
    db::SetSqliteDefinitionDir(BranchDbDefinitionDir);
    TdmdPrj module;
    module.connDB.setConnectionString(qEnvironmentVariable("ZENTORIA_LOCK_DB"));
    module.connDB.open();
    // The lock functions work through dmdPrj. The pointer is cleared before module goes out of
    // scope.
    dmdPrj = &module;
    const QString kasiyer = qEnvironmentVariable("ZENTORIA_LOCK_CASHIER");
    QStringList got;
    for (int masa = 1; masa <= 20; ++masa) {
        // False means this child got the table.
        if (!AdisyonKilitle(masa, "A", kasiyer, "Kasiyer " + kasiyer))
            got << QString::number(masa);
    }
    dmdPrj = nullptr;
    // One line, for example "GOT 1,2,4", which the parent parses. A child that got nothing prints
    // "GOT ".
    std::printf("GOT %s\n", qPrintable(got.join(u',')));
}

TEST_F(TableBill, TwoTillsNeverBothGetATable)
{
    // Table 3 is held beforehand by cashier "1", so neither child may get it.
    ASSERT_FALSE(AdisyonKilitle(3, "A", "1", "Kemal Aksoy"));
    std::vector<std::unique_ptr<QProcess>> children;
    // Both children start before either is waited on, so they race for the same twenty tables.
    for (const char* kasiyer : {"7", "8"}) {
        auto child = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The children receive the parent's connection string and so work on the same database.
        env.insert("ZENTORIA_LOCK_DB", app->connectionString());
        env.insert("ZENTORIA_LOCK_CASHIER", kasiyer);
        child->setProcessEnvironment(env);
        child->start(QCoreApplication::applicationFilePath(),
                     {"--gtest_filter=TableLockChild.DISABLED_TakesTables", "--gtest_also_run_disabled_tests"});
        children.push_back(std::move(child));
    }
    QMap<int, int> holders;
    for (auto& child : children) {
        ASSERT_TRUE(child->waitForFinished(60000));
        const QString out = QString::fromUtf8(child->readAllStandardOutput());
        ASSERT_EQ(child->exitCode(), 0) << qPrintable(out);
        const int at = out.indexOf("GOT ");
        ASSERT_GE(at, 0) << qPrintable(out);
        // Takes the text after "GOT " up to the line end. SkipEmptyParts keeps an empty list from
        // counting table 0.
        for (const QString& masa : out.mid(at + 4).section('\n', 0, 0).split(u',', Qt::SkipEmptyParts))
            ++holders[masa.toInt()];
    }
    for (int masa = 1; masa <= 20; ++masa) {
        SCOPED_TRACE(masa);
        // Each free table is held by exactly one child; table 3 by none.
        EXPECT_EQ(holders.value(masa), masa == 3 ? 0 : 1) << "exactly one till gets a free table";
        // One lock row per table, table 3's being cashier "1"'s.
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM TBL_ADISYON_ISLEM WHERE MASAID = %1").arg(masa)).toInt(),
                  1);
    }
}

// ---- storing ---------------------------------------------------------------------------------

TEST_F(TableBill, StoredLinesFollowReceiptOrderAndKeepTheirPrintFlagUnlessTheirOptionsChanged)
{
    storeBill(50);
    TfrmMain& f = makeForm();
    ASSERT_TRUE(f.SetAdisyon(bill("50", 5, 5, "SALON 5", 2)));
    TSatisRow* latte = ScreenFis()->SatisRows().at(1);
    // A new option on the stored latte line, which should clear that line's print flag when
    // stored.
    latte->AddOzellik(new TOzellikRow(latte, 7, "Ekstra Shot", 25, 25, false));
    ASSERT_TRUE(ScreenFis()->AddRow(Satis("Ayran", "1", "20", 10, 111)));

    // Storing an existing bill returns its id.
    EXPECT_EQ(tableBill.SaveAdisyon(f.Session(), true), 50);

    // Lines are numbered in receipt order. The tea keeps its print flag and its id. The latte
    // keeps its id but loses the flag, and the new line gets a new id with flag 0.
    EXPECT_EQ(rows("SELECT SATIRNO, ISPRINT * 1, BARKOD, ID IN (501, 502) FROM TBL_ADISYON_DETAY WHERE ADISYONID = 50 "
                   "ORDER BY SATIRNO"),
              QStringList({"1 1 101 1", "2 0 108 1", "3 0 111 0"}));
    EXPECT_EQ(rows("SELECT ADISYONDETAYID, OZELLIKID, FIYAT FROM TBL_ADISYON_DETAY_OZELLIK "
                   "WHERE ADISYONDETAYID IN (SELECT ID FROM TBL_ADISYON_DETAY WHERE ADISYONID = 50)"),
              QStringList({"502 7 25"}));
    // The opener's name is kept, the HESAP names are this till's cashier because hesap is true,
    // and the total is 30 + 60 + 25 + 20 = 135.
    EXPECT_EQ(rows("SELECT KASIYERADI, HESAPKASIYERADI, HESAPGARSONADI, TUTAR FROM TBL_ADISYON_MAIN WHERE ID = 50"),
              QStringList({"Ayşe Demir Kemal Aksoy Kemal Aksoy 135"}));
}

TEST_F(TableBill, VoidAndComplimentaryReasonsOutliveALoadAndAStore)
{
    storeBill(50);
    exec("UPDATE TBL_ADISYON_DETAY SET ISIPTAL = 1, IPTALACIKLAMA = 'Soğudu' WHERE ID = 501");
    exec("UPDATE TBL_ADISYON_DETAY SET ISIKRAM = 1, IKRAMACIKLAMA = 'Müdür' WHERE ID = 502");
    TfrmMain& f = makeForm();
    ASSERT_TRUE(f.SetAdisyon(bill("50", 5, 5, "SALON 5", 2)));
    QList<const TSatisRow*> lines;
    // Skips rows that are not sale lines, so lines[0] and lines[1] are the two stored lines.
    for (const TRow* row : ScreenFis()->Rows()) {
        if (const auto* line = dynamic_cast<const TSatisRow*>(row))
            lines << line;
    }
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0]->IsIptal());
    EXPECT_EQ(lines[0]->IptalNedeni(), "Soğudu");
    EXPECT_EQ(lines[1]->IkramNedeni(), "Müdür");

    ASSERT_EQ(tableBill.SaveAdisyon(f.Session(), false), 50);

    // An empty or NULL reason prints as "-", so the flags and reasons of both lines are compared
    // in one string.
    EXPECT_EQ(rows("SELECT ID, ISIPTAL * 1, COALESCE(NULLIF(IPTALACIKLAMA, ''), '-'), ISIKRAM * 1, "
                   "COALESCE(NULLIF(IKRAMACIKLAMA, ''), '-') FROM TBL_ADISYON_DETAY WHERE ADISYONID = 50 ORDER BY ID"),
              QStringList({"501 1 Soğudu 0 -", "502 0 - 1 Müdür"}));
}

TEST_F(TableBill, NewBillIsStoredWithTheCashierWhoOpenedIt)
{
    TfrmMain& f = makeForm();
    orderEntry();
    ASSERT_TRUE(f.SetAdisyon(bill("", 9, 9, "SALON 9", 3)));
    ScreenFis()->SetBelgeTipi(9);
    ASSERT_TRUE(ScreenFis()->AddRow(Satis("Ayran", "2", "20", 10, 111)));

    // A new bill gets a fresh id above 0 on its first store.
    const int id = tableBill.SaveAdisyon(f.Session(), false);

    ASSERT_GT(id, 0);
    // HESAPKASIYERADI stays NULL because hesap is false. The total is 2 × 20 = 40.
    EXPECT_EQ(rows(QStringLiteral("SELECT BELGETIPI, MASAID, MASANO, KISISAYISI, KASIYERADI, "
                                  "IFNULL(HESAPKASIYERADI, '-'), TUTAR, APPNAME FROM TBL_ADISYON_MAIN WHERE ID = %1")
                       .arg(id)),
              QStringList({"9 9 9 3 Kemal Aksoy - 40 EXE"}));
}

TEST_F(TableBill, StoringAlwaysReplacesTheRoundDown)
{
    storeBill(50);
    // A maximum round-down of 10, which allows taking 90 down to 85.
    IniWrite(app->file("Zentoria.ini"), "SETTINGS", "MAXYUVARLAMATUTARI", "10");
    TfrmMain& f = makeForm();
    ASSERT_TRUE(f.SetAdisyon(bill("50", 5, 5, "SALON 5", 2)));
    ASSERT_TRUE(ScreenFis()->CalculateYuvarlama(M("85")));
    ASSERT_EQ(tableBill.SaveAdisyon(f.Session(), true), 50);
    // The round-down is stored as a promotion row of −5, that is 85 − 90.
    ASSERT_EQ(rows("SELECT PROMOSYONTIPI, INDTUTAR FROM TBL_ADISYON_PROMOSYON WHERE ADISYONID = 50"),
              QStringList({"97 -5"}));

    // Clears and reloads, so the totals come from the database and not from the screen.
    f.Clear();
    services.calls.clear();
    ASSERT_TRUE(f.SetAdisyon(bill("50", 5, 5, "SALON 5", 2)));
    EXPECT_EQ(ScreenFis()->ToplamTutar(), M("85")) << "the round-down comes back with the bill";
    EXPECT_TRUE(services.calls.contains("btnAraToplamClick"));

    // Removes the round-down on screen. The next store must delete the stored row, not keep it.
    ScreenFis()->PromosyonList().RemoveIf([](const TPromosyon& p) { return p.PromosyonTipi() == PromosyonYuvarlama; });
    ASSERT_TRUE(ScreenFis()->PromosyonList().isEmpty());
    ASSERT_EQ(tableBill.SaveAdisyon(f.Session(), true), 50);

    EXPECT_TRUE(rows("SELECT PROMOSYONTIPI FROM TBL_ADISYON_PROMOSYON WHERE ADISYONID = 50").isEmpty());
}

TEST_F(TableBill, PartPaymentsAboveTheTotalRefuseTheStoreBeforeAnythingIsWritten)
{
    storeBill(50);
    // Part payments of 1000 + 500 = 1500, far above the bill's 90.
    exec("INSERT INTO TBL_ADISYON_ODEME (ADISYONID, KREDINO, TUTAR) VALUES (50, 0, -1000), (50, 1, -500)");
    TfrmMain& f = makeForm();
    orderEntry();
    ASSERT_TRUE(f.SetAdisyon(bill("50", 5, 5, "SALON 5", 2)));
    // A snapshot of both tables, compared after the refused store to prove nothing changed.
    const QStringList before = rows("SELECT * FROM TBL_ADISYON_MAIN") + rows("SELECT * FROM TBL_ADISYON_DETAY");
    QStringList procedures;
    db::SetCallListener([&](const QString& name, const db::TParameters&) { procedures << name; });
    QString shown;
    int result = 0;

    AnswerModals([&] { result = tableBill.SaveAdisyon(f.Session(), true); }, {[&](QWidget* modal) {
                     auto* box = qobject_cast<TfrmError*>(modal);
                     ASSERT_NE(box, nullptr);
                     shown = box->Label1->text();
                     box->btnClose->click();
                 }});

    // This refusal returns -1 and shows the amount paid, formatted as "1.500,00 TL", in the error
    // box.
    EXPECT_EQ(result, -1);
    EXPECT_EQ(shown, "1.500,00 TL Ödeme Yapılmış. Adisyon Bu Tutar Altında Kaydedilemez.!");
    // The refusal comes before the header procedure runs and leaves no transaction open.
    EXPECT_FALSE(procedures.contains("SP_ADISYON_MAIN_INSERT_UPDATE;1")) << procedures.join(u' ').toStdString();
    EXPECT_FALSE(dataModule->connDB.inTransaction());
    EXPECT_EQ(rows("SELECT * FROM TBL_ADISYON_MAIN") + rows("SELECT * FROM TBL_ADISYON_DETAY"), before);
}

TEST_F(TableBill, NoBillNothingToStore)
{
    TfrmMain& f = makeForm();
    // With no bill loaded, storing returns -1 and the part payment total is an empty Currency.
    EXPECT_EQ(tableBill.SaveAdisyon(f.Session(), false), -1);
    EXPECT_EQ(tableBill.ParcaliOdemeToplami(f.Session()), Currency());
}

TEST_F(TableBill, AFailedLineRollsTheWholeBillBack)
{
    storeBill(50);
    TfrmMain& f = makeForm();
    ASSERT_TRUE(f.SetAdisyon(bill("50", 5, 5, "SALON 5", 2)));
    ASSERT_TRUE(ScreenFis()->AddRow(Satis("Ayran", "1", "20", 10, 111)));
    // Aborts every insert into the line table, so the store fails after the header has been
    // written.
    exec("CREATE TRIGGER TEST_SATIR_HATASI BEFORE INSERT ON TBL_ADISYON_DETAY BEGIN SELECT RAISE(ABORT, 'disk dolu'); "
         "END");
    QString shown;
    int result = -1;

    AnswerModals([&] { result = tableBill.SaveAdisyon(f.Session(), true); }, {[&](QWidget* modal) {
                     auto* box = qobject_cast<TfrmError*>(modal);
                     ASSERT_NE(box, nullptr);
                     shown = box->Label1->text();
                     box->btnClose->click();
                 }});

    // A failed write returns 0 and shows the database message in the error box.
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(shown.contains("disk dolu")) << shown.toStdString();
    // The header keeps its old total and has no HESAP cashier, so the header write was rolled back
    // with the lines.
    EXPECT_EQ(scalar("SELECT TUTAR FROM TBL_ADISYON_MAIN WHERE ID = 50").toString(), "90") << "header rolled back";
    EXPECT_EQ(scalar("SELECT IFNULL(HESAPKASIYERADI, '') FROM TBL_ADISYON_MAIN WHERE ID = 50").toString(), "");
}

TEST_F(TableBill, StoringRemovesTheParkedCopyRecalledIntoTheBill)
{
    storeBill(50);
    // A code containing a quote checks that the delete matches it exactly. The 'BASKA' row must
    // survive.
    exec("INSERT INTO TBL_ADISYON_BEKLETME (ISLEMKODU, SIRANO, BARKOD, MIKTAR) VALUES "
         "('it''s', 1, '101', 1), ('BASKA', 1, '101', 1)");
    TfrmMain& f = makeForm();
    ASSERT_TRUE(f.SetAdisyon(bill("50", 5, 5, "SALON 5", 2)));
    // The parked code that the store should delete and then clear through ClearAktifBekletmeKodu.
    services.bekletmeKodu = "it's";

    ASSERT_EQ(tableBill.SaveAdisyon(f.Session(), true), 50);

    EXPECT_EQ(rows("SELECT ISLEMKODU FROM TBL_ADISYON_BEKLETME WHERE ISLEMKODU IN ('it''s', 'BASKA')"),
              QStringList({"BASKA"}));
    EXPECT_TRUE(services.bekletmeKodu.isEmpty());
}

TEST_F(TableBill, TicketsFollowOrderEntryAndTheDeliverySettings)
{
    const struct {
        const char* name;
        int masaNo;
        bool hesap;
        const char* paketPrinter;
        const char* paketGrupPrint;
        bool paketTicket;
        bool grupTickets;
    } cases[] = {
        {"TableOrder", 5, false, "PAKET", "0", false, true},
        {"TablePayment", 5, true, "PAKET", "1", false, false},
        {"DeliveryOnItsPrinter", 0, false, "PAKET", "0", true, false},
        {"DeliveryPrinterNotInstalled", 0, false, "YOK", "1", false, true},
    };
    // Only PAKET gets a virtual printer folder, so the "YOK" case has no printer installed.
    QDir().mkpath(app->file("VirtualPrinters/PAKET"));
    ASSERT_TRUE(InstallDefaultTemplates(app->file("Print")).ok());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IniWrite(app->file("Zentoria.ini"), "SETTINGS", "PAKETPRINTER", c.paketPrinter);
        IniWrite(app->file("Zentoria.ini"), "SETTINGS", "PAKETGRUPPRINT", c.paketGrupPrint);
        TfrmMain& f = makeForm();
        // Printing is turned on for this form, so storing may produce tickets.
        f.ZentoriaPrint = true;
        orderEntry();
        // An empty id with table number 0 makes a new delivery bill; 5 makes a new table bill.
        ASSERT_TRUE(f.SetAdisyon(bill("", c.masaNo, c.masaNo, "", 1)));
        ASSERT_TRUE(ScreenFis()->AddRow(Satis("Ayran", "1", "20", 10, 111)));
        QStringList procedures;
        db::SetCallListener([&](const QString& name, const db::TParameters&) { procedures << name; });
        int id = 0;

        // A zero count means no error window opened while storing.
        EXPECT_EQ(AnswerModals([&] { id = tableBill.SaveAdisyon(f.Session(), c.hesap); }, {}), 0) << "no failure shown";

        db::SetCallListener({});
        ASSERT_GT(id, 0);
        // The delivery ticket is detected only by the procedure name that the listener caught.
        EXPECT_EQ(!procedures.filter("PR_ADISYON_MAIN").isEmpty(), c.paketTicket);
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM TBL_ADISYON_PRINT WHERE ADISYONID = %1").arg(id)).toInt(),
                  c.grupTickets ? 1 : 0);
        ReleaseKasiyerTables("1");
    }
}

// ---- back to the table list ------------------------------------------------------------------

TEST_F(TableBill, PaymentsTakenAreKeptAsPartPaymentsInOneStep)
{
    storeBill(50);
    exec("INSERT INTO TBL_ADISYON_ODEME (ADISYONID, KREDINO, TUTAR) VALUES (50, 0, -20)");
    TfrmMain& f = makeForm();
    ASSERT_TRUE(f.SetAdisyon(bill("50", 5, 5, "SALON 5", 2)));
    // A new payment on screen: credit 1, amount 30.
    ASSERT_TRUE(ScreenFis()->AddRow(new TOdemeRow(1, M("30"), Currency(), "", "", "TL", Currency(1), Currency())));
    QStringList asked;

    // One press on the table list button stores the new payment after asking. OK saves it as a
    // part payment.
    AnswerModals([&] { f.Komut().MasaListesi()->click(); }, {[&](QWidget* modal) {
                     auto* dialog = static_cast<MessageDialog*>(modal);
                     asked << OkDialogText(modal) << dialog->okButton()->text() << dialog->cancelButton()->text();
                     dialog->okButton()->click();
                 }});

    EXPECT_EQ(asked,
              QStringList({"İşleminizi Parçalı Tahsilat Şeklinde Kaydetmek İstiyor musunuz ?", "Parçalı Tahsilat",
                           "İşlemi İptal Et"}));
    // The new payment is stored negative, after the earlier −20.
    EXPECT_EQ(rows("SELECT KREDINO, TUTAR FROM TBL_ADISYON_ODEME WHERE ADISYONID = 50 ORDER BY ID"),
              QStringList({"0 -20", "1 -30"}));
    EXPECT_TRUE(f.tmrMasa->isActive());
    // After the payments are stored, the plan opens and the button's Tag is 1.
    EXPECT_EQ(f.Komut().MasaListesi()->property("Tag").toInt(), 1);
}

TEST_F(TableBill, PartPaymentsThatCannotBeStoredKeepTheEarlierOnesAndTheScreen)
{
    storeBill(50);
    exec("INSERT INTO TBL_ADISYON_ODEME (ADISYONID, KREDINO, TUTAR) VALUES (50, 0, -20)");
    TfrmMain& f = makeForm();
    ASSERT_TRUE(f.SetAdisyon(bill("50", 5, 5, "SALON 5", 2)));
    ASSERT_TRUE(ScreenFis()->AddRow(new TOdemeRow(7, M("30"), Currency(), "", "", "TL", Currency(1), Currency())));
    // Fails only the insert of the credit-7 payment, so the earlier stored payment is unaffected.
    exec("CREATE TRIGGER TEST_ODEME_HATASI BEFORE INSERT ON TBL_ADISYON_ODEME WHEN NEW.KREDINO = 7 BEGIN "
         "SELECT RAISE(ABORT, 'bağlantı koptu'); END");
    QString error;

    // The first window is the part payment question, answered OK. The second is the error box for
    // the failed insert.
    AnswerModals([&] { f.Komut().MasaListesi()->click(); },
                 {[&](QWidget* modal) { static_cast<MessageDialog*>(modal)->okButton()->click(); },
                  [&](QWidget* modal) {
                      auto* box = qobject_cast<TfrmError*>(modal);
                      ASSERT_NE(box, nullptr);
                      error = box->Label1->text();
                      box->btnClose->click();
                  }});

    EXPECT_TRUE(error.contains("bağlantı koptu")) << error.toStdString();
    // Only the earlier payment is stored, and the screen still holds both payments for another
    // try.
    EXPECT_EQ(rows("SELECT KREDINO, TUTAR FROM TBL_ADISYON_ODEME WHERE ADISYONID = 50"), QStringList({"0 -20"}));
    EXPECT_EQ(ScreenFis()->OdemeRows().size(), 2) << "the payments taken stay on the screen";
    // The failure keeps the till on the bill instead of opening the plan.
    EXPECT_FALSE(f.tmrMasa->isActive());
}

TEST_F(TableBill, LeavingAReceiptWithRowsAsksFirst)
{
    // OK ("Masa Listesini Göster") opens the plan; cancel ("İşleme Devam Et") stays on the
    // receipt.
    const struct {
        const char* name;
        bool first;
        bool planOpens;
    } cases[] = {
        {"ShowTheList", true, true},
        {"GoOn", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TfrmMain& f = makeForm();
        orderEntry();
        ASSERT_TRUE(f.SetAdisyon(bill("", 9, 9, "SALON 9", 0)));
        ASSERT_TRUE(ScreenFis()->AddRow(Satis("Ayran", "1", "20", 10, 111)));
        QStringList asked;

        AnswerModals([&] { ScreenControl<QPushButton>(f, "btnAdisyonMasaListesiSimple")->click(); },
                     {[&](QWidget* modal) {
                         auto* dialog = static_cast<MessageDialog*>(modal);
                         asked << OkDialogText(modal) << dialog->okButton()->text() << dialog->cancelButton()->text();
                         (c.first ? dialog->okButton() : dialog->cancelButton())->click();
                     }});

        EXPECT_EQ(
            asked,
            QStringList({"Yapmış Olduğunuz İşlemler İptal Edilecek !", "Masa Listesini Göster", "İşleme Devam Et"}));
        EXPECT_EQ(f.tmrMasa->isActive(), c.planOpens);
        // Frees table 9 for the next case.
        ReleaseKasiyerTables("1");
    }
}

TEST_F(TableBill, TypedBufferIsOnlyEmptiedByTheFirstPressAndModesAreLeft)
{
    TfrmMain& f = makeForm();
    // Round-down mode is on and a barcode and quantity are typed, so the first press has something
    // to clear.
    services.modes[int(TKeypadMode::IsYuvarlama)] = 1;
    f.Session().Barkod = "12";
    f.Session().Miktar = Currency(3);

    // The first press empties the buffer, turns the mode off and resets the quantity to 1, without
    // opening the plan.
    f.Komut().MasaListesi()->click();

    EXPECT_TRUE(services.calls.contains(QStringLiteral("SetMode %1 0").arg(int(TKeypadMode::IsYuvarlama))));
    EXPECT_TRUE(f.Session().Barkod.isEmpty());
    EXPECT_EQ(f.Session().Miktar, Currency(1));
    EXPECT_FALSE(f.tmrMasa->isActive());

    // With nothing left to clear, the second press opens the plan.
    f.Komut().MasaListesi()->click();
    EXPECT_TRUE(f.tmrMasa->isActive());
}

}  // namespace
