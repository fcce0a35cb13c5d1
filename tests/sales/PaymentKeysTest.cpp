// The payment keys on the sales form: one press pays, refuses or completes the receipt; the
// keys stay locked while it runs and are unlocked on every way out; a failed device call or
// store takes the payment rows off again; a registered receipt is never registered twice.

#include "SalesFormSupport.h"

#include "ModalScript.h"
#include "ReceiptTestSupport.h"

#include "sales/forms/payment/KrediAtamaPanel.h"
#include "sales/forms/payment/TillPaymentKeys.h"
#include "sales/forms/widgets/MessageDialog.h"
#include "sales/model/receipt/ReceiptListModel.h"
#include "sales/model/receipt/untFis.h"

#include "core/data/untAdisyon.h"
#include "core/data/untDoviz.h"
#include "core/dialogs/untError.h"
#include "core/dialogs/untFaturaPrint.h"
#include "platform/IniFile.h"
#include "platform/TimeService.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

namespace {

// One row as the tests compare it: kind, then the amounts that matter.
QString Describe(const TRow* Row)
{
    // Each row kind is tried in turn and the first cast that matches gives the text. Any kind not
    // listed comes out as "?", so a row the tests did not expect still shows up in a failed
    // comparison instead of being skipped.
    if (const auto* satis = dynamic_cast<const TSatisRow*>(Row))
        return "SAT " + satis->Tutar().toString();
    // A payment row is written as credit number, TL amount, currency code, rate and currency
    // amount. For example, "ODE 0 -17,5 TL 1 -20" is a cash payment (number 0) that books 17,5
    // against the receipt from 20 handed over at rate 1.
    if (const auto* odeme = dynamic_cast<const TOdemeRow*>(Row))
        return QStringLiteral("ODE %1 %2 %3 %4 %5")
            .arg(odeme->KrediNo())
            .arg(odeme->Tutar().toString(), odeme->DovizKodu(), odeme->DovizKuru().toString(),
                 odeme->DovizTutari().toString());
    if (dynamic_cast<const TParaUstuRow*>(Row))
        return "PU " + Row->Tutar().toString();
    if (dynamic_cast<const TAraToplamRow*>(Row))
        return "ARA " + Row->Tutar().toString();
    // The VAT total row is given without its amount, so the expected lists do not depend on how
    // VAT is worked out from the line's rate.
    if (dynamic_cast<const TKDVToplamRow*>(Row))
        return "KDV";
    if (dynamic_cast<const TToplamRow*>(Row))
        return "TOP " + Row->Tutar().toString();
    if (const auto* indirim = dynamic_cast<const TIndirimRow*>(Row))
        return "IND " + indirim->Tutar().toString();
    return "?";
}

// The rows come out in the receipt's own order, so a test can tell where a row was added, for
// example that the discount row stands just before the ticket's payment row.
QStringList Describe(const TFis& Receipt)
{
    QStringList rows;
    for (const TRow* row : Receipt.Rows())
        rows << Describe(row);
    return rows;
}

// The seams the payment keys call: the subtotal key adds a plain subtotal row, the lock mode is
// recorded, the store and the devices answer as a test sets them.
class PaymentServices : public RecordingServices, public IFisStore, public IPaymentDevices {
public:
    // Every mode change is kept in modes. Changes to the lock-all mode are also appended to locks,
    // so the whole lock history of one key press can be checked, not just the final value.
    void SetMode(TSaleSession&, TKeypadMode Which, int Value) override
    {
        modes[Which] = Value;
        if (Which == TKeypadMode::IsLockAllKeys)
            locks << Value;
    }
    int Mode(TKeypadMode Which) const override { return modes.value(Which, 0); }
    // This adds a subtotal row worth the screen receipt's current subtotal and counts the press.
    // When AddRow refuses the row, it is deleted here because the receipt did not keep it.
    void btnAraToplamClick(TSaleSession&) override
    {
        ++subtotalPresses;
        auto* row = new TAraToplamRow(ScreenFis()->AraToplam());
        if (!ScreenFis()->AddRow(row))
            delete row;
    }
    // This records the credit number and a snapshot of every row at the moment of storing. It
    // answers with the queued results in order, and with 7 once the queue is empty. A test queues
    // 0 to make a store fail.
    int SaveFis(TSaleSession&, int AKrediNo, const QString&) override
    {
        stored << QStringLiteral("%1: ").arg(AKrediNo) + Describe(*ScreenFis()).join(", ");
        return storeResults.isEmpty() ? 7 : storeResults.takeFirst();
    }
    // This counts every registration attempt. It reads the second message line's "state" property
    // during the call, so a test can see what the lines said while the device was busy. The return
    // value is whatever the test set in deviceRegisters.
    bool SendToPOS(TSaleSession& Session) override
    {
        ++registrations;
        if (auto* line = Session.Screen().Form()->findChild<QLabel*>(QStringLiteral("lblMesaj2")))
            lineStateWhileSending = line->property("state").toString();
        return deviceRegisters;
    }
    // The flag is recorded as 0 or 1, the form the expected call lists use, and the answer is the
    // test's bill id.
    int SaveAdisyon(TSaleSession&, bool AIsHesap) override
    {
        calls << QStringLiteral("SaveAdisyon %1").arg(AIsHesap);
        return adisyonID;
    }
    // The table id is recorded, and the test decides through masaSerbest whether the table may be
    // processed.
    bool AdisyonIslemKontrol(TSaleSession&, int MasaID) override
    {
        calls << QStringLiteral("AdisyonIslemKontrol %1").arg(MasaID);
        return masaSerbest;
    }
    Currency ParcaliOdemeToplami(TSaleSession&) override { return parcaliOdeme; }
    // Each charge request records the amount asked. The answer always reports success for the
    // asked credit number, with cekilenTutar as the amount the terminal reports. A default
    // Currency() means no amount was reported.
    TPosCekim SendKrediTutarToPosCihazi(TSaleSession&, int KrediNo, Currency Tutar, bool) override
    {
        charges << Tutar.toString();
        return {true, KrediNo, cekilenTutar};
    }

    QMap<TKeypadMode, int> modes;
    // The lock-all values in the order they were set. A key press that locks and unlocks leaves 1
    // first and 0 last.
    QList<int> locks;
    int subtotalPresses = 0;
    QStringList stored;
    // Results for successive SaveFis calls, consumed front first.
    QList<int> storeResults;
    int registrations = 0;
    bool deviceRegisters = true;
    // Holds the second message line's state as it was during the last SendToPOS call.
    QString lineStateWhileSending;
    QStringList charges;
    Currency cekilenTutar;
    // Holds the bill id SaveAdisyon returns. The order-entry test sets 0 for a store that fails
    // and 12 for one that succeeds.
    int adisyonID = 12;
    bool masaSerbest = true;
    Currency parcaliOdeme;
};

// The customer entry the payment keys go back to: its key's presses, counted.
class PaymentCustomerEntry : public IModeEntry {
public:
    // The invoice test expects exactly one press after a tax number is refused.
    void btnMusteriClick(TSaleSession&) override { ++presses; }

    int presses = 0;
};

// This builds a bill for the table with id MasaID. An empty AdisyonID is the state the table test
// uses for a bill that has not yet been stored. Every other field is left at an empty or zero
// value.
std::unique_ptr<TAdisyon> Bill(const char* AdisyonID, int MasaID, bool OtoHesap)
{
    TMasa masa;
    masa.SetID(MasaID);
    auto bill = std::make_unique<TAdisyon>(masa, AdisyonID, "A1", "", "", "", "", "", "", 0.0, 2, QDateTime(),
                                           QDateTime(), 0, false, Currency());
    bill->SetOtoHesap(OtoHesap);
    return bill;
}

class PaymentKeysTest : public SalesFormTest {
protected:
    // TimeService runs at scale 0 during each test, and TearDown restores scale 1 after the base
    // teardown, so later suites run at normal time.
    void SetUp() override
    {
        SalesFormTest::SetUp();
        TimeService::SetTimeScale(0.0);
    }
    void TearDown() override
    {
        SalesFormTest::TearDown();
        TimeService::SetTimeScale(1.0);
    }
    // A new sales form on the payment keys and the recording store, nothing stored or locked yet.
    TfrmMain& newForm()
    {
        // Only stored and locks are cleared here, so each case in a loop starts with no stores and
        // no lock history. Recorded calls are cleared by the loops that need it. The form gets
        // these keys and this recording store on top of the other services.
        pay.stored.clear();
        pay.locks.clear();
        TSalesFormServices s = pay.services();
        s.PaymentKeys = &keys;
        s.FisStore = &pay;
        form = std::make_unique<TfrmMain>(s);
        return *form;
    }
    // One line of tea at 17,5 is the receipt most tests pay. Paying 20 against it gives 2,5
    // change.
    TfrmMain& form17()
    {
        newForm();
        sell("17,5");
        return *form;
    }
    void sell(const char* fiyat)
    {
        // The one helper that puts a line on the screen receipt. Because it asserts, a caller that
        // must stop on failure wraps it in ASSERT_NO_FATAL_FAILURE.
        TSatisRow* row = Satis("ÇAY", "1", fiyat, 10);
        ASSERT_TRUE(ScreenFis()->AddRow(row));
    }
    void kredi(const char* key, const char* value) const
    {
        // This writes a payment type setting into Program.ini under KREDI. The number at the end
        // of the key picks the type, as ADI1 and BKM1 do for type 1.
        IniWrite(app->file("Program.ini"), "KREDI", QString::fromLatin1(key), QString::fromUtf8(value));
    }
    void setting(const char* key, const char* value) const
    {
        // This writes a program setting into Zentoria.ini under SETTINGS. An empty value stands
        // for a setting that is not set, as in the limit test.
        IniWrite(app->file("Zentoria.ini"), "SETTINGS", QString::fromLatin1(key), QString::fromUtf8(value));
    }
    void press(const char* key, const char* typed = "")
    {
        // The typed text goes into the session's Barkod, which the keys read as the entered
        // amount. An empty string means nothing was typed.
        form->Session().Barkod = QString::fromUtf8(typed);
        QPushButton* button = form->findChild<QPushButton*>(QString::fromLatin1(key));
        ASSERT_NE(button, nullptr) << key;
        button->click();
    }
    // The text of the error box a key opens, closed as the cashier closes it; empty (and the test
    // failed) when no error box opened.
    QString errorOf(const char* key)
    {
        // WhileModal runs the press and hands the first modal widget to the closure. The closure
        // fails the test unless that widget is the error box, reads its label, and closes it
        // through its own button.
        QString seen;
        EXPECT_TRUE(WhileModal([&] { press(key); },
                               [&](QWidget* modal) {
                                   auto* box = qobject_cast<TfrmError*>(modal);
                                   ASSERT_NE(box, nullptr);
                                   seen = box->Label1->text();
                                   box->btnClose->click();
                               }));
        return seen;
    }
    // Every indicator write recorded by the services, each as "GostergeYaz line1|line2". The
    // showed check matches both lines together.
    QStringList shown() const { return pay.callsOf("GostergeYaz "); }
    bool showed(const QString& line1, const QString& line2) const
    {
        return shown().contains("GostergeYaz " + line1 + "|" + line2);
    }
    // The key's pop-up menu as a long press opens it, choosing the item with this caption; false
    // when no menu opened.
    bool choose(const char* key, const QString& item)
    {
        // A 10 ms timer watches for an active pop-up menu, triggers every action with the given
        // caption, and closes the menu. The flag is read right after the signal's emit returns, so
        // it is true only when the menu was found while that emit was still running. The timer
        // stops when the function returns.
        bool opened = false;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            opened = true;
            poll.stop();
            for (QAction* action : menu->actions()) {
                if (action->text() == item)
                    action->trigger();
            }
            menu->close();
        });
        poll.start();
        QPushButton* button = form->findChild<QPushButton*>(QString::fromLatin1(key));
        emit button->customContextMenuRequested(QPoint(2, 2));
        return opened;
    }
    // Every lock was undone: the last word on the lock is "unlocked".
    void expectUnlocked() const
    {
        // An empty history fails at once, because a key that never locked has nothing to undo. The
        // first value must be a lock, the last an unlock, and the mode itself must be left at 0.
        ASSERT_FALSE(pay.locks.isEmpty());
        EXPECT_EQ(pay.locks.first(), 1);
        EXPECT_EQ(pay.locks.last(), 0);
        EXPECT_EQ(pay.Mode(TKeypadMode::IsLockAllKeys), 0);
    }

    PaymentServices pay;
    PaymentCustomerEntry customer;
    // The one recording object plays every service role the keys take, and the customer entry is
    // kept apart so its key presses can be counted.
    TillPaymentKeys keys {pay, pay, pay, pay, pay, customer};
};

TEST_F(PaymentKeysTest, PaymentCases)
{
    // One key press on a fresh 17,5-style receipt. When stored is empty, the press must be refused
    // with line1 and line2 shown and the receipt left as it was.
    struct Case {
        const char* name;
        const char* key;
        const char* typed;
        const char* fiyat;
        int belgeTipi;
        QString stored;  // empty: nothing stored
        QString line1;  // the refusal shown; empty for none
        QString line2;
    } cases[] = {
        {"nothing typed pays the amount due", "btnNakit", "", "17,5", 0,
         "-1: SAT 17,5, ARA 17,5, KDV, TOP 17,5, ODE 0 -17,5 TL 1 -17,5", "", ""},
        {"cash above the amount due gives change", "btnNakit", "20", "17,5", 0,
         "-1: SAT 17,5, ARA 17,5, KDV, TOP 17,5, ODE 0 -17,5 TL 1 -20, PU 2,5", "", ""},
        {"card above the amount due is refused", "btnKredi1", "20", "17,5", 0, "", "!   KREDİ TUTARI   !",
         "TUTARDAN BÜYK OLAMAZ"},
        {"seven characters are refused first", "btnKredi1", "1234567", "17,5", 0, "", "!   ÖDEME TUTARI   !",
         "!  HATALI GİRİLDİ  !"},
        {"a cash payment of nothing is refused", "btnNakit", "0", "17,5", 0, "", "!   ÖDEME TUTARI   !",
         "!  HATALI GİRİLDİ  !"},
        {"a card payment of nothing is refused", "btnKredi1", "0,00", "17,5", 0, "", "!   ÖDEME TUTARI   !",
         "!  HATALI GİRİLDİ  !"},
        {"an invoice is never limited", "btnNakit", "", "900,01", 1,
         "-1: SAT 900,01, ARA 900,01, KDV, TOP 900,01, ODE 0 -900,01 TL 1 -900,01", "", ""},
    };
    // Each case clears the recorded calls, sets up payment type 1 as a bank card, and builds a new
    // form. The tax number and tax office are set in every case, so only the document type marks
    // the invoice case apart.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pay.calls.clear();
        kredi("ADI1", "KART");
        kredi("BKM1", "62");
        newForm();
        ScreenFis()->SetBelgeTipi(c.belgeTipi);
        ScreenFis()->SetVKN("1234567890");
        ScreenFis()->SetVergiDairesi("KADIKÖY");
        sell(c.fiyat);
        press(c.key, c.typed);
        // A refused press must leave nothing stored and only the single sale row on the receipt,
        // with the refusal on the indicator. A stored press must leave the screen empty.
        if (c.stored.isEmpty()) {
            EXPECT_TRUE(pay.stored.isEmpty());
            EXPECT_EQ(Describe(*ScreenFis()), QStringList {"SAT " + M(c.fiyat).toString()})
                << "a refusal changes nothing";
            EXPECT_TRUE(showed(c.line1, c.line2)) << shown().join("\n").toStdString();
        } else {
            EXPECT_EQ(pay.stored, QStringList {c.stored});
            EXPECT_TRUE(ScreenFis()->Rows().isEmpty()) << "a stored receipt leaves an empty screen";
        }
        // Refusals and completed payments alike must end unlocked.
        expectUnlocked();
    }
}

// A receipt over the limit is refused on the lines, which stay, and in a box the cashier must
// touch, which gives both amounts and names the setting that holds the limit: the default
// 900,00 when none is set, else the setting's.
TEST_F(PaymentKeysTest, AReceiptOverTheLimitIsRefusedInABoxThatNamesTheSetting)
{
    // With FISLIMITI empty, the limit is 900,00 and 900,01 is refused. With 1000 set, 1055 is
    // refused. Both amounts appear in the box with thousands separators, as 1.055,00 and 1.000,00.
    const struct {
        const char* fisLimiti;
        const char* fiyat;
        const char* tutarlar;
    } cases[] = {
        {"", "900,01", "Belge tutarı 900,01, fiş limiti 900,00."},
        {"1000", "1055", "Belge tutarı 1.055,00, fiş limiti 1.000,00."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fiyat);
        setting("FISLIMITI", c.fisLimiti);
        newForm();
        sell(c.fiyat);
        EXPECT_EQ(errorOf("btnNakit"),
                  QStringLiteral("FİŞ LİMİTİ AŞILDI, BELGE KAYDEDİLEMEZ.\n") + c.tutarlar
                      + "\nLimit, ayarların \"Ayarlar - 1\" sayfasındaki \"Fiş Limiti\" ayarıdır; limiti aşan "
                        "satış fatura ile yapılır.");
        EXPECT_TRUE(pay.stored.isEmpty());
        EXPECT_TRUE(ScreenFis()->OdemeRows().isEmpty());
        // The two message lines still show the refusal after the box has been closed.
        EXPECT_EQ(MessageLines(*form), (QStringList {" FİŞ LİMİTİ  AŞILDI ", " BELGE KAYDEDİLEMEZ "}))
            << "the refusal stays on the lines once the box is closed";
        expectUnlocked();
    }
}

// Paying 10 cash on 17,5 leaves 7,5 due and stores nothing. Pressing again with nothing typed pays
// exactly 7,5 and stores the receipt. The subtotal key was pressed only for the first payment, so
// the stored rows hold one subtotal and one total.
TEST_F(PaymentKeysTest, PartPaymentLeavesTheReceiptOpenAndAddsNoSecondTotal)
{
    form17();
    press("btnNakit", "10");
    EXPECT_TRUE(pay.stored.isEmpty());
    EXPECT_EQ(Describe(*ScreenFis()), QStringList({"SAT 17,5", "ARA 17,5", "KDV", "TOP 17,5", "ODE 0 -10 TL 1 -10"}));
    press("btnNakit");
    ASSERT_EQ(pay.stored.size(), 1);
    EXPECT_EQ(pay.stored[0], "-1: SAT 17,5, ARA 17,5, KDV, TOP 17,5, ODE 0 -10 TL 1 -10, ODE 0 -7,5 TL 1 -7,5");
    EXPECT_EQ(pay.subtotalPresses, 1);
    expectUnlocked();
}

// A weighed line's amount holds four decimals (0,333 kg at 12,35 is 4,1126) while the amount due
// is paid to the kuruş: once 4,11 is paid nothing is left to pay, and the receipt is stored
// rather than kept open for a remainder no key can pay.
TEST_F(PaymentKeysTest, AnAmountDueBelowAKurusClosesTheReceipt)
{
    // In every case the first press or presses pay the amount due to the kuruş. In the two-part
    // case, 2 is paid and then 2,11. Each case must end with exactly one store and an empty
    // screen.
    const struct {
        const char* name;
        const char* key;
        std::vector<const char*> typed;
    } cases[] = {
        {"cash, nothing typed", "btnNakit", {""}},
        {"card, nothing typed", "btnKredi1", {""}},
        {"cash in two parts", "btnNakit", {"2", ""}},
    };
    kredi("ADI1", "KART");
    kredi("BKM1", "62");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        newForm();
        // A line of 0,333 kg at 12,35 each, whose amount carries the four-decimal fraction
        // described above.
        ASSERT_TRUE(ScreenFis()->AddRow(Satis("PEYNİR", "0,333", "12,35", 10)));
        for (const char* typed : c.typed)
            press(c.key, typed);
        EXPECT_EQ(pay.stored.size(), 1);
        EXPECT_TRUE(ScreenFis()->Rows().isEmpty()) << Describe(*ScreenFis()).join(", ").toStdString();
        expectUnlocked();
    }
}

// The store is set to fail once. The payment, change, VAT and total rows must go and only the sale
// and subtotal stay. The list model must hold the same two rows.
TEST_F(PaymentKeysTest, FailedStoreTakesEveryPaymentRowOffAndTheNextKeyPaysAgain)
{
    form17();
    pay.storeResults = {0};
    press("btnNakit", "20");
    EXPECT_EQ(pay.stored.size(), 1);
    EXPECT_EQ(Describe(*ScreenFis()), QStringList({"SAT 17,5", "ARA 17,5"}));
    EXPECT_EQ(form->lstSatisModel->ItemCount(), 2) << "the list is rebuilt from the rows left";
    expectUnlocked();
    // The second press stores with the queue empty. The stored rows show a single subtotal row
    // followed by fresh total, payment and change rows.
    press("btnNakit", "20");
    ASSERT_EQ(pay.stored.size(), 2);
    EXPECT_EQ(pay.stored[1], "-1: SAT 17,5, ARA 17,5, KDV, TOP 17,5, ODE 0 -17,5 TL 1 -20, PU 2,5");
}

// With KASATIP 2 the receipt goes to the fiscal device. A refused registration means no store, the
// receipt marked with a device error, the payment rows removed, and a message shown. Both message
// lines must lose their busy state once the press ends.
TEST_F(PaymentKeysTest, FiscalDevice)
{
    setting("KASATIP", "2");
    form17();
    pay.deviceRegisters = false;
    press("btnNakit");
    EXPECT_EQ(pay.registrations, 1);
    EXPECT_TRUE(pay.stored.isEmpty());
    EXPECT_TRUE(ScreenFis()->IsPosError());
    EXPECT_EQ(Describe(*ScreenFis()), QStringList({"SAT 17,5", "ARA 17,5"}));
    EXPECT_TRUE(showed(" BELGE FİŞ YAZICIYA ", "!  GÖNDERİLEMEDİ!  !"));
    EXPECT_EQ(pay.lineStateWhileSending, "printing") << "the lines say the device is busy";
    for (const char* name : {"lblMesaj1", "lblMesaj2"})
        EXPECT_EQ(form->findChild<QLabel*>(name)->property("state").toString(), "") << name;
    expectUnlocked();

    // Registered, then the store fails: the payments stay and the next key stores only.
    pay.deviceRegisters = true;
    pay.storeResults = {0};
    // The device registers and the store fails. The payment row stays on the receipt, and the next
    // press stores the same rows without calling the device again.
    press("btnNakit");
    EXPECT_EQ(pay.registrations, 2);
    EXPECT_EQ(pay.stored.size(), 1);
    EXPECT_EQ(Describe(*ScreenFis()).last(), "ODE 0 -17,5 TL 1 -17,5");
    press("btnNakit");
    EXPECT_EQ(pay.registrations, 2) << "a registered receipt is not registered again";
    ASSERT_EQ(pay.stored.size(), 2);
    EXPECT_EQ(pay.stored[1], pay.stored[0]) << "no second payment row";
    EXPECT_TRUE(ScreenFis()->Rows().isEmpty());
    expectUnlocked();
}

TEST_F(PaymentKeysTest, ForeignCurrency)
{
    kredi("ADI2", "EURO");
    kredi("DOVIZ2", "XEU");
    form17();
    // With the currency list empty, the rate for XEU cannot be found and the payment is refused
    // rather than booked at rate 1.
    ScreenForm()->Session().DovizList.Clear();
    press("btnMenuKredi2", "10");
    EXPECT_TRUE(showed("    DÖVİZ KURU      ", "!    BULUNAMADI    !")) << "never booked one to one";
    EXPECT_TRUE(ScreenFis()->OdemeRows().isEmpty());
    // A foreign-currency payment needs an amount typed in that currency, so nothing typed is
    // refused.
    press("btnMenuKredi2", "");
    EXPECT_TRUE(showed("    DÖVİZ TUTARI    ", "!    GİRİLMEMİŞ    !"));
    EXPECT_TRUE(ScreenFis()->OdemeRows().isEmpty());

    // At rate 35,5, one XEU is 35,5 TL. Against 17,5 due, the booked payment is 17,5 TL from 1 XEU
    // with 18 change. The caption is reloaded so it shows the code and the rate.
    ScreenForm()->Session().DovizList.Add(std::make_unique<TDoviz>(9, "XEU", "Euro", "", M("35,5")));
    keys.LoadKrediButtons(form->Session());
    EXPECT_EQ(form->findChild<QPushButton*>("btnKredi2")->text(), "XEU-35,50");
    press("btnMenuKredi2", "1");
    ASSERT_EQ(pay.stored.size(), 1);
    EXPECT_TRUE(pay.stored[0].endsWith("ODE 0 -17,5 XEU 35,5 -1, PU 18")) << pay.stored[0].toStdString();
    expectUnlocked();
}

// The amount due stands in for an amount not typed, so an amount typed in the currency that
// happens to read as the amount due in TL is still the currency's.
TEST_F(PaymentKeysTest, AForeignAmountTypedAsTheAmountDueIsTaken)
{
    // 17,5 XEU at 35,5 is 621,25 TL. Against 17,5 due, that leaves 603,75 change, so the typed
    // 17,5 was taken as a currency amount.
    kredi("ADI2", "EURO");
    kredi("DOVIZ2", "XEU");
    form17();
    ScreenForm()->Session().DovizList.Clear();
    ScreenForm()->Session().DovizList.Add(std::make_unique<TDoviz>(9, "XEU", "Euro", "", M("35,5")));
    press("btnMenuKredi2", "17,5");
    ASSERT_EQ(pay.stored.size(), 1) << "refused as not typed";
    EXPECT_TRUE(pay.stored[0].endsWith("ODE 0 -17,5 XEU 35,5 -17,5, PU 603,75")) << pay.stored[0].toStdString();
}

// LIM1 has a balance of 900 and a limit of 1000, so 100 may go on account. The receipt totals 150.
// 60 on account passes. 30 by bank card is never checked. A further 50 would make 110 on account
// and is refused. A further 40 makes exactly 100 and passes, leaving 20 due, so nothing is stored
// yet.
TEST_F(PaymentKeysTest, CreditLimitCountsEarlierOpenAccountPaymentsOfTheReceipt)
{
    kredi("ADI2", "VERESİYE");
    kredi("ADI3", "KART");
    kredi("BKM3", "62");
    form17();
    ASSERT_NO_FATAL_FAILURE(sell("132,5"));
    db::TQuery q(dataModule->connDB);
    q.setSQL("INSERT INTO TBL_CARI_MAIN (CARIKODU, CARIADI, BAKIYE, KREDILIMITI, ISVERESIYE, AKTIF) "
             "VALUES ('LIM1', 'LİMİTLİ', 900, 1000, 1, 1)");
    q.execSQL();
    ScreenFis()->SetMusteriKodu("LIM1");
    press("btnKredi2", "60");
    ASSERT_EQ(ScreenFis()->OdemeRows().size(), 1);
    press("btnKredi3", "30");
    ASSERT_EQ(ScreenFis()->OdemeRows().size(), 2) << "a bank card is never checked";
    press("btnKredi2", "50");
    EXPECT_EQ(ScreenFis()->OdemeRows().size(), 2);
    EXPECT_TRUE(showed("KREDİ LİMİTİ AŞILYOR", "LİMİT" + QString(9, ' ') + "100,00"));
    press("btnKredi2", "40");
    EXPECT_EQ(ScreenFis()->OdemeRows().size(), 3) << "reaching the limit exactly passes";
    expectUnlocked();
}

// An open-account payment with no customer is refused. A customer whose record forbids buying on
// account is refused. A code with no record at all passes, and the full amount is paid and stored.
TEST_F(PaymentKeysTest, OpenAccountNeedsACustomerWhoMayBuyOnAccount)
{
    kredi("ADI2", "VERESİYE");
    form17();
    press("btnKredi2");
    EXPECT_TRUE(showed("AÇIK ÖDEME SIRASINDA", "! CARİ  SEÇİLMEMİŞ !"));
    db::TQuery q(dataModule->connDB);
    q.setSQL("INSERT INTO TBL_CARI_MAIN (CARIKODU, CARIADI, ISVERESIYE, AKTIF) VALUES ('NOV1', 'PEŞİN', 0, 1)");
    q.execSQL();
    ScreenFis()->SetMusteriKodu("NOV1");
    press("btnKredi2");
    EXPECT_TRUE(showed(" BU CARİYE VERESİYE ", "  SATIŞ YAPILAMAZ!  "));
    EXPECT_TRUE(ScreenFis()->OdemeRows().isEmpty());
    ScreenFis()->SetMusteriKodu("BILINMEYEN");
    press("btnKredi2");
    EXPECT_EQ(pay.stored.size(), 1) << "a customer without a record passes";
    expectUnlocked();
}

// Type 1 is a card-terminal type. The terminal is asked for 17,5 and reports 15, so 15 is booked
// and a warning asks the cashier to check. On the second press, 2,5 is asked and no amount is
// reported, so the asked 2,5 is booked and the receipt is stored.
TEST_F(PaymentKeysTest, CardTerminalThatReportsNoAmountChargedWhatItWasAsked)
{
    kredi("ADI1", "POS");
    kredi("BKM1", "62");
    kredi("ISPOS1", "1");
    form17();
    pay.cekilenTutar = M("15");
    press("btnKredi1");
    EXPECT_EQ(pay.charges, QStringList {"17,5"});
    EXPECT_TRUE(showed("POS CİHAZINDN ÇEKİLN", "TUTARI KONTRL EDİNİZ"));
    EXPECT_EQ(Describe(*ScreenFis()).last(), "ODE 1 -15 TL 1 -15");
    pay.cekilenTutar = Currency();
    press("btnKredi1");
    EXPECT_EQ(pay.charges, QStringList({"17,5", "2,5"}));
    ASSERT_EQ(pay.stored.size(), 1);
    EXPECT_TRUE(pay.stored[0].endsWith("ODE 1 -15 TL 1 -15, ODE 1 -2,5 TL 1 -2,5")) << pay.stored[0].toStdString();
}

// In order-entry mode, the plain type key, the menu-page key and the menu key all show the same
// refusal. None of them locks the keys or adds a payment.
TEST_F(PaymentKeysTest, PaymentTypeKeysNeverPayInOrderEntryMode)
{
    kredi("ADI1", "KART");
    form17();
    pay.modes[TKeypadMode::IsAdisyon] = 1;
    for (const char* key : {"btnKredi1", "btnMenuKredi1", "btnKrediMenu"}) {
        pay.calls.clear();
        press(key);
        EXPECT_TRUE(showed(" ADİSYON  SIRASINDA ", "   ÖDEME ALINAMAZ   ")) << key;
    }
    EXPECT_TRUE(pay.locks.isEmpty());
    EXPECT_TRUE(ScreenFis()->OdemeRows().isEmpty());
}

// With NOODEME set, the press is refused before any lock is set. The typed amount is cleared from
// the entry line.
TEST_F(PaymentKeysTest, EntryChecksRefuseBeforeLocking)
{
    setting("NOODEME", "1");
    form17();
    press("btnNakit", "5");
    EXPECT_TRUE(pay.locks.isEmpty());
    EXPECT_TRUE(pay.stored.isEmpty());
    EXPECT_EQ(form->Session().Barkod, "");
}

// A tax number of all ones is not taken for an invoice. The press adds no payment, hands over to
// the customer entry once, and unlocks.
TEST_F(PaymentKeysTest, InvoiceWithoutARealTaxNumberIsRefusedAndUnlocked)
{
    form17();
    ScreenFis()->SetBelgeTipi(1);
    ScreenFis()->SetVKN("11111111111");
    press("btnNakit");
    EXPECT_TRUE(ScreenFis()->OdemeRows().isEmpty());
    EXPECT_TRUE(pay.stored.isEmpty());
    EXPECT_EQ(customer.presses, 1) << "the customer entry comes next";
    expectUnlocked();
}

// A batch invoice prints the lines its editor stores. Closed without storing them, it prints
// nothing: the lines stored last belong to an earlier invoice, and printed under this receipt's
// customer they would invoice that one's amounts.
TEST_F(PaymentKeysTest, ABatchInvoicePrintsOnlyWhenItsLinesAreStored)
{
    // The print table is seeded with one line from an earlier invoice. The script cancels the
    // bulk-print question, then either saves the editor or closes it. Both modals must be answered
    // and nothing else may open.
    const struct {
        const char* name;
        bool stored;
        QStringList printed;
    } cases[] = {{"Stored", true, {"TOPLUFATURA.FR3"}}, {"ClosedWithoutStoring", false, {}}};
    InstallReceiptPrinter();
    setting("TOPLUPRINT", "1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(app->file("VirtualPrinters/KASA/journal.txt"));
        dataModule->connDB.executeScript(
            QStringLiteral("DELETE FROM TBL_FATURA_PRINT; INSERT INTO TBL_FATURA_PRINT (SIRANO, ACIKLAMA, KDV, TUTAR) "
                           "VALUES (1, 'Önceki fatura', 10, 9999)"));
        form17();
        // The invoice printer index is written after the form exists, because the index of the
        // KASA printer is read from the form's printer.
        setting("FATURAPRINTERINDEX", QByteArray::number(form->Printer().PrinterIndexOf("KASA")).constData());
        ScreenFis()->SetBelgeTipi(1);
        ScreenFis()->SetVKN("12345678950");
        ScreenFis()->SetVergiDairesi("KADIKÖY");
        ModalScript script({[](QWidget* modal) {
                                if (auto* question = As<MessageDialog>(modal))
                                    question->cancelButton()->click();  // "Toplu Yazdır (İptal)"
                            },
                            [&c](QWidget* modal) {
                                auto* editor = As<TfrmFaturaPrint>(modal);
                                if (editor && c.stored)
                                    editor->btnSave->click();
                                else
                                    modal->close();
                            }});
        press("btnNakit");
        EXPECT_EQ(script.answered(), 2);
        EXPECT_TRUE(script.unexpected().isEmpty()) << script.unexpected().join(", ").toStdString();
        // Only a saved editor prints. The printed invoice must hold this receipt's line and not
        // the seeded earlier one.
        EXPECT_EQ(PrintedOnKasa(), c.printed);
        if (c.stored) {
            const QString printed = QString::fromUtf8(app->readFile("VirtualPrinters/KASA/000001_TOPLUFATURA.FR3.txt"));
            EXPECT_TRUE(printed.contains("Yemek Bedeli")) << printed.toStdString();
            EXPECT_FALSE(printed.contains("Önceki fatura")) << printed.toStdString();
        }
        // The form is dropped so the next case builds its own.
        form.reset();
    }
}

// A receipt with no rows stores nothing, yet the key still locks and unlocks.
TEST_F(PaymentKeysTest, EmptyReceiptPaysNothingAndUnlocks)
{
    newForm();
    press("btnNakit");
    EXPECT_TRUE(pay.stored.isEmpty());
    expectUnlocked();
}

// The form is built directly, without a receipt store, since only captions and tags are read. Type
// 2 has no name, so it shows the default caption with tag 0. Type 5 also lands on the key named by
// BUTTONNAME5. Type 4 shows a blank caption. ADI21 adds no page, so there are still 4 pages. BKM1
// is rewritten in Program.ini as the test shows.
TEST_F(PaymentKeysTest, KeysFromProgramIni)
{
    kredi("ADI1", "KART");
    kredi("BKM1", "9064");
    kredi("ADI3", "YEMEK");
    kredi("ADI5", "SODEXO");
    kredi("BUTTONNAME5", "btnMasaListesi");
    kredi("ADI21", "YİRMİBİR");
    TSalesFormServices s = pay.services();
    s.PaymentKeys = &keys;
    form = std::make_unique<TfrmMain>(s);
    const auto caption = [this](const char* key) { return form->findChild<QPushButton*>(key)->text(); };
    const auto tag = [this](const char* key) { return form->findChild<QPushButton*>(key)->property("Tag").toInt(); };
    EXPECT_EQ(caption("btnKredi1"), "KART");
    EXPECT_EQ(tag("btnKredi1"), 1);
    EXPECT_EQ(caption("btnKredi2"), "KREDİ 2");
    EXPECT_EQ(tag("btnKredi2"), 0);
    EXPECT_EQ(caption("btnKredi3"), "YEMEK");
    EXPECT_EQ(caption("btnMenuKredi5"), "SODEXO");
    EXPECT_EQ(tag("btnMenuKredi5"), 5);
    EXPECT_EQ(caption("btnMasaListesi"), "SODEXO");
    EXPECT_EQ(tag("btnMasaListesi"), 5);
    EXPECT_EQ(caption("btnMenuKredi4"), " ");
    EXPECT_EQ(IniRead(app->file("Program.ini"), "KREDI", "BKM1"), "9063");
    EXPECT_EQ(form->findChild<QTabWidget*>("pgKredi")->count(), 4);
}

// With only type 1 set, the menu has nothing to show, so 5 typed is paid with type 1 and no menu
// amount is fixed. Once type 4 is set, the menu opens with the remaining 12,5 fixed, that is 17,5
// less 5. Paying from the menu closes it and stores the receipt.
TEST_F(PaymentKeysTest, MenuKeyPaysWithTypeOneWhenTheMenuHasNothingToShow)
{
    kredi("ADI1", "KART");
    kredi("BKM1", "62");
    form17();
    press("btnKrediMenu", "5");
    EXPECT_EQ(Describe(*ScreenFis()).last(), "ODE 1 -5 TL 1 -5");
    EXPECT_EQ(keys.KrediMenuTutari(), Currency());
    kredi("ADI4", "DÖRT");
    kredi("BKM4", "62");
    keys.LoadKrediButtons(form->Session());
    press("btnKrediMenu", "");
    EXPECT_EQ(pay.Mode(TKeypadMode::IsKrediMenu), 1);
    EXPECT_EQ(keys.KrediMenuTutari(), M("12,5")) << "the amount due is fixed for the menu's payment";
    press("btnMenuKredi4");
    EXPECT_EQ(pay.Mode(TKeypadMode::IsKrediMenu), 0);
    EXPECT_EQ(pay.stored.size(), 1);

    // Opened on the next receipt after a menu left without paying: the new amount due.
    sell("20");
    press("btnKrediMenu", "");
    pay.SetMode(form->Session(), TKeypadMode::IsKrediMenu, 0);
    sell("3");
    press("btnKrediMenu", "");
    EXPECT_EQ(keys.KrediMenuTutari(), ScreenFis()->AraToplam()) << "not the amount an earlier menu showed";
}

TEST_F(PaymentKeysTest, DiscountTicketKeepsEarlierTicketsAndPaysZero)
{
    // Type 5 is set up as a discount ticket that is also a ticket type.
    kredi("ADI5", "İNDİRİM ÇEKİ");
    kredi("ISINDIRIM5", "1");
    kredi("ISTICKET5", "1");
    form17();
    ScreenFis()->SetMusteriKodu("YEMEK1");
    // An earlier ticket of 1,00 stands on the receipt as its promotion and discount row.
    ScreenFis()->SetTicketTutar(M("1"));
    ScreenFis()->PromosyonList().AddPromosyon("00", Currency(), M("-1"), "Y.IND. TUTARI 1,00", nullptr);
    ASSERT_TRUE(ScreenFis()->AddRow(new TIndirimRow(nullptr, "06", true, 0, M("-1"))));
    // The earlier ticket of 1 plus this 5 gives a ticket total of 6. That total appears as one
    // discount row of -6 just before the ticket's zero payment row. The subtotal falls from 17,5
    // to 11,5 and the receipt stays open.
    press("btnMenuKredi5", "5");
    EXPECT_EQ(ScreenFis()->TicketTutar(), M("6")) << "clearing the receipt-level rows must not lose the ticket";
    const QStringList rows = Describe(*ScreenFis());
    ASSERT_GE(rows.size(), 2);
    EXPECT_EQ(rows[rows.size() - 2], "IND -6");
    EXPECT_TRUE(rows.last().startsWith("ODE 5 0 ")) << rows.last().toStdString();
    EXPECT_EQ(ScreenFis()->AraToplam(), M("11,5"));
    EXPECT_TRUE(pay.stored.isEmpty());
    expectUnlocked();
}

// A discount ticket takes nothing on account: the rest paid in cash, the sale goes to the fiscal
// device as any cash sale, and no customer is asked for.
TEST_F(PaymentKeysTest, ADiscountTicketAndCashIsACashSaleForTheFiscalDevice)
{
    // A ticket of 5 followed by cash for the remaining 12,5 registers with the device once. The
    // stored rows end with the discount, the zero ticket payment and the cash payment.
    kredi("ADI5", "İNDİRİM ÇEKİ");
    kredi("ISINDIRIM5", "1");
    setting("KASATIP", "2");
    form17();
    press("btnMenuKredi5", "5");
    press("btnNakit");
    EXPECT_EQ(pay.registrations, 1);
    ASSERT_EQ(pay.stored.size(), 1);
    EXPECT_TRUE(pay.stored[0].endsWith("IND -5, ODE 5 0 TL 1 -5, ODE 0 -12,5 TL 1 -12,5"))
        << pay.stored[0].toStdString();
    expectUnlocked();
}

// A discount ticket lowers what the customer pays and puts nothing on his account, so a customer
// at his credit limit may still hand one over.
TEST_F(PaymentKeysTest, ADiscountTicketIsNotHeldToTheCreditLimit)
{
    // LIM3's balance already equals its limit, so any amount on account would exceed it. The
    // ticket still passes with no limit message and lowers the subtotal to 12,5.
    kredi("ADI5", "İNDİRİM ÇEKİ");
    kredi("ISINDIRIM5", "1");
    form17();
    db::TQuery q(dataModule->connDB);
    q.setSQL("INSERT INTO TBL_CARI_MAIN (CARIKODU, CARIADI, BAKIYE, KREDILIMITI, ISVERESIYE, AKTIF) "
             "VALUES ('LIM3', 'LİMİTTE', 1000, 1000, 1, 1)");
    q.execSQL();
    ScreenFis()->SetMusteriKodu("LIM3");
    press("btnMenuKredi5", "5");
    EXPECT_FALSE(shown().join('\n').contains("KREDİ LİMİTİ AŞILYOR")) << shown().join('\n').toStdString();
    EXPECT_EQ(ScreenFis()->AraToplam(), M("12,5"));
    expectUnlocked();
}

// LIM2 has 1000 limit less 250,50 balance, so 749,50 remains, shown with the balance. BKY2 has
// limit 0 and shows the balance alone. A code with no record shows a zero balance. An empty code
// clears the line.
TEST_F(PaymentKeysTest, CustomerLineShowsRemainingCreditAndBalance)
{
    form17();
    db::TQuery q(dataModule->connDB);
    q.setSQL("INSERT INTO TBL_CARI_MAIN (CARIKODU, CARIADI, BAKIYE, KREDILIMITI, AKTIF) VALUES "
             "('LIM2', 'LİMİTLİ', 250.5, 1000, 1), ('BKY2', 'LİMİTSİZ', 1250, 0, 1)");
    q.execSQL();
    auto* line = form->findChild<QLabel*>("lblCariInfo");
    const struct {
        const char* code;
        const char* text;
    } cases[] = {{"LIM2", "KRD.LİM.:749,50 BKY.:250,50"}, {"BKY2", "BKY.:1.250,00"}, {"YOK", "BKY.:0,00"}, {"", ""}};
    for (const auto& c : cases) {
        ScreenFis()->SetMusteriKodu(c.code);
        keys.KrediLimitYaz(form->Session());
        EXPECT_EQ(line->text(), QString::fromUtf8(c.text)) << c.code;
    }
}

// In order-entry mode the press stores the bill, not the receipt. A bill id of 0 counts as failure
// and keeps the sale lines. Id 12 clears the screen, restarts the table timer, and takes no
// payment.
TEST_F(PaymentKeysTest, OrderEntryModeStoresTheBill)
{
    form17();
    pay.modes[TKeypadMode::IsAdisyon] = 1;
    form->SetAdisyon(Bill("", 3, false));
    pay.adisyonID = 0;
    press("btnNakit");
    EXPECT_EQ(pay.callsOf("SaveAdisyon"), QStringList {"SaveAdisyon 0"});
    EXPECT_EQ(ScreenFis()->SatisRowCount(), 1) << "a failed bill store keeps the lines";
    expectUnlocked();

    pay.adisyonID = 12;
    press("btnNakit");
    EXPECT_TRUE(ScreenFis()->Rows().isEmpty());
    EXPECT_TRUE(form->tmrMasa->isActive()) << "the table plan comes back";
    EXPECT_TRUE(pay.stored.isEmpty()) << "no money is taken in order-entry mode";
    expectUnlocked();
}

// The bill's table, 3, is checked first. When the table check fails, nothing is paid.
TEST_F(PaymentKeysTest, TableBillChecksBeforePaying)
{
    form17();
    form->SetAdisyon(Bill("5", 3, false));
    pay.masaSerbest = false;
    press("btnNakit");
    EXPECT_EQ(pay.callsOf("AdisyonIslemKontrol"), QStringList {"AdisyonIslemKontrol 3"});
    EXPECT_TRUE(ScreenFis()->OdemeRows().isEmpty());
    expectUnlocked();

    pay.masaSerbest = true;
    // Part payments of 20 already made exceed the bill's 17,5, so an error box refuses the
    // payment.
    pay.parcaliOdeme = M("20");
    EXPECT_EQ(errorOf("btnNakit"), "20,00 TL Ödeme Yapılmış. Adisyon Bu Tutar Altında Kaydedilemez.!");
    EXPECT_TRUE(ScreenFis()->OdemeRows().isEmpty()) << "part payments above the bill total refuse it";
    expectUnlocked();

    // A bill stored for the first time now: no part payments to clear.
    form->Adisyon()->SetAdisyonID("");
    press("btnNakit");
    EXPECT_EQ(pay.callsOf("SaveAdisyon"), QStringList {"SaveAdisyon 1"});
    EXPECT_EQ(pay.stored.size(), 1);
    expectUnlocked();
}

// With the cashier's right set to "R", the long-press menu does not open and the editor panel
// stays hidden. With "A" it opens, shows type 1's saved name and bank, and disables the main panel
// while it is open.
TEST_F(PaymentKeysTest, TypeEditorOpensFromTheKeysPopupForAdministratorsAndSavesToProgramIni)
{
    kredi("ADI1", "KART");
    kredi("BKM1", "62");
    form17();
    ShowActive(form.get());
    AktifKasiyer.Yetki = "R";
    EXPECT_FALSE(choose("btnKredi1", "Kredi Tuşu Atama"));
    auto* editor = form->findChild<KrediAtamaPanel*>("pnlKrediAtama");
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isHidden());

    AktifKasiyer.Yetki = "A";
    ASSERT_TRUE(choose("btnKredi1", "Kredi Tuşu Atama"));
    EXPECT_TRUE(editor->isVisible());
    EXPECT_FALSE(form->findChild<QWidget*>("pnlMain")->isEnabled());
    EXPECT_EQ(editor->edtKrediNo->value(), 1);
    EXPECT_EQ(editor->edtKrediAdi->text(), "KART");
    EXPECT_EQ(editor->cbxBkmNo->currentText(), "Türkiye Garanti Bankası A.Ş.");
    EXPECT_TRUE(editor->lblPavoOdemeId->isHidden()) << "Pavo controls only with the Pavo device";

    // A card-terminal type needs a bank: the panel stays open.
    editor->cbxBkmNo->setCurrentIndex(0);
    editor->chkPos->setChecked(true);
    EXPECT_TRUE(WhileModal([&] { editor->btnKrediOk->click(); },
                           [](QWidget* box) {
                               auto* message = qobject_cast<QMessageBox*>(box);
                               ASSERT_NE(message, nullptr);
                               EXPECT_EQ(message->text(), "Lütfen Banka(BKM) Bilgisini Seçiniz.!");
                               box->close();
                           }));
    EXPECT_TRUE(editor->isVisible());

    // Saving with the third bank entry writes the name, the bank code, both terminal flags and a
    // cleared ticket flag into Program.ini. It closes the panel, enables the main panel again, and
    // renames the key.
    editor->edtKrediAdi->setText("VISA");
    editor->cbxBkmNo->setCurrentIndex(2);
    editor->chkEftPos->setChecked(true);
    editor->btnKrediOk->click();
    EXPECT_TRUE(editor->isHidden());
    EXPECT_TRUE(form->findChild<QWidget*>("pnlMain")->isEnabled());
    const QString ini = app->file("Program.ini");
    EXPECT_EQ(IniRead(ini, "KREDI", "ADI1"), "VISA");
    EXPECT_EQ(IniRead(ini, "KREDI", "BKM1"), "46");
    EXPECT_EQ(IniRead(ini, "KREDI", "ISPOS1"), "1");
    EXPECT_EQ(IniRead(ini, "KREDI", "EFTPOS1"), "1");
    EXPECT_EQ(IniRead(ini, "KREDI", "ISTICKET1"), "0");
    EXPECT_EQ(form->findChild<QPushButton*>("btnKredi1")->text(), "VISA");
}

TEST_F(PaymentKeysTest, EditorRulesBetweenCurrencyTicketAndVoucher)
{
    form17();
    // The editor's currency list starts with a no-selection entry, followed by the currencies
    // passed in.
    std::vector<TDoviz> dovizler;
    dovizler.emplace_back(1, "USD", "Dolar", "", M("32"));
    keys.FillDovizTipleri(form->Session(), dovizler);
    auto* editor = form->findChild<KrediAtamaPanel*>("pnlKrediAtama");
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->cbxDovizTipi->itemText(0), "< Seçim Yapılmamış >");
    // On type 6, checking the voucher box also checks the ticket box. Choosing a currency clears
    // both boxes, locks the ticket box, the name and the bank, names the type after the currency,
    // and resets the bank. Choosing no currency restores the default name and unlocks the ticket
    // box.
    editor->edtKrediNo->setValue(6);
    editor->chkPuvenix->click();
    EXPECT_TRUE(editor->chkTicket->isChecked()) << "a voucher type is a meal ticket";
    editor->cbxBkmNo->setCurrentIndex(5);
    editor->cbxDovizTipi->setCurrentIndex(1);
    EXPECT_FALSE(editor->chkTicket->isChecked() || editor->chkPuvenix->isChecked());
    EXPECT_FALSE(editor->chkTicket->isEnabled() || editor->edtKrediAdi->isEnabled() || editor->cbxBkmNo->isEnabled());
    EXPECT_EQ(editor->edtKrediAdi->text(), "USD");
    EXPECT_EQ(editor->cbxBkmNo->currentIndex(), 0);
    editor->cbxDovizTipi->setCurrentIndex(0);
    EXPECT_EQ(editor->edtKrediAdi->text(), "KREDİ 6");
    EXPECT_TRUE(editor->chkTicket->isEnabled());

    // Type 7 is loaded from Program.ini. A bank code missing from the bank list shows the empty
    // entry, while the saved currency code is still read back.
    kredi("ADI7", "ESKİ");
    kredi("BKM7", "4321");
    kredi("DOVIZ7", "USD");
    editor->edtKrediNo->setValue(7);
    EXPECT_EQ(editor->cbxBkmNo->currentIndex(), 0) << "a bank code not in the table shows the empty entry";
    EXPECT_EQ(editor->Read().Doviz, "USD");
}

}  // namespace
