// The document keys of the sales screen on the demo branch: the BELGE key with its document-type
// panel (receipt, invoice, return, cancellation, reprint), the FİYAT and TUTAR keys, and ENTER
// in the reprint, document-number and persons modes.
#include "SalesFormSupport.h"

#include "fixtures/QueryRows.h"
#include "sales/forms/TillParts.h"
#include "sales/forms/keypad/TillItemEntry.h"
#include "sales/forms/keypad/TillModeEntry.h"
#include "sales/forms/parked/TillParkedReceipts.h"
#include "sales/forms/tablebill/TillTableBill.h"
#include "sales/model/keypad/DocumentModeRules.h"
#include "sales/model/lineedits/LineEditRules.h"
#include "sales/model/payment/TillPrinter.h"
#include "sales/model/receipt/untFis.h"

#include "core/data/DefaultTemplates.h"
#include "core/data/untAdisyon.h"
#include "core/data/untIniSettings.h"
#include "core/data/untTextHelpers.h"
#include "core/dialogs/untKasiyerYetki.h"
#include "platform/IniFile.h"
#include "platform/TimeService.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using KeyMode = TKeypadMode;

// Tests the sales form by pressing its real buttons and keypad, with the till's item entry, parked
// receipts, table bill and mode entry wired together and to recording fakes for the payment
// devices, head office and receipt store. Each test shows the form, presses keys, then reads back
// the two message lines, the pole display calls, the stored and printed documents and the keypad
// modes. In table-driven tests the fixture's recording fields last across cases, so each case
// clears them and shows the form again. DocumentReprint seeds TBL_POS_FIS_MAIN rows, and the
// whole-till fixtures build the form from TillParts with one part swapped. Idle is the first
// message line of the sale screen when no mode is active.
const QString Idle = QStringLiteral("*** SATIŞ İŞLEMİ ***");

// Row indices of the document-type list, in the order the panel shows them; the tests also use
// them as the receipt's BelgeTipi, so a cancellation chosen from row 3 is stored as type 3.
enum { ItemFis, ItemFatura, ItemIade, ItemIptal, ItemYazdir, ItemYazdirListe };

// The devices' calls the document keys make, in order.
class RecordingDevices : public IPaymentDevices, public IHeadOffice {
public:
    // Only notes the call's name, so the order of device calls can be compared as a list.
    void CancelPavoGmuCihazi(TSaleSession&) override { calls << "CancelPavoGmuCihazi"; }
    void CreateHareketDosyasi(TSaleSession&) override { calls << "CreateHareketDosyasi"; }
    QStringList calls;
};

// A store that answers with a given id and notes the document type it was asked to store.
class RecordingStore : public IFisStore {
public:
    // The line keeps the credit number and name it was given, plus the screen receipt's type at
    // the moment of saving, for example "SaveFis -1 '' type 3" for a cancellation.
    int SaveFis(TSaleSession&, int AKrediNo, const QString& AKrediAdi) override
    {
        stored << QStringLiteral("SaveFis %1 '%2' type %3").arg(AKrediNo).arg(AKrediAdi).arg(ScreenFis()->BelgeTipi());
        return answer;
    }
    // Returned by every save; the cancellation tests set 0 for a failed store and -1 for nothing
    // to store.
    int answer = 77;
    QStringList stored;
};

// Table ID and table number both take MasaID; the other constructor arguments are fixed empty,
// zero or dated values, so bills differ only by table.
std::unique_ptr<TAdisyon> Bill(int MasaID, const QString& MasaAdi)
{
    TMasa masa;
    masa.SetID(MasaID);
    masa.SetMasaNo(MasaID);
    masa.SetMasaAdi(MasaAdi);
    return std::make_unique<TAdisyon>(masa, "", "", "", "", "", "", "", "", 0.0, 0, QDateTime(),
                                      QDateTime(QDate(2025, 3, 1), QTime(12, 0)), 0, false, Currency());
}

// The form with the till's own item entry, parked receipts, table bill and mode entry, recording
// devices and a recording receipt store; receipts print on the virtual printer "KASA".
class DocumentModes : public SalesFormTest {
protected:
    // The time scale goes to zero for each test and TearDown sets it back to 1.0, so the change
    // does not reach other tests.
    void SetUp() override
    {
        SalesFormTest::SetUp();
        InstallReceiptPrinter();
        TimeService::SetTimeScale(0.0);
    }
    // The form holds pointers to the fixture's parts, so it is destroyed first, before the base
    // class tears down its own state.
    void TearDown() override
    {
        form.reset();
        TimeService::SetTimeScale(1.0);
        SalesFormTest::TearDown();
    }
    // Replaces the base fixture's parts with this fixture's members; seams not named in the
    // initializer keep their default values.
    TSalesFormServices ownParts() override
    {
        return {.ItemEntry = &entry,
                .TableBill = &tableBill,
                .ParkedReceipts = &parked,
                .HeadOffice = &devices,
                .FisStore = &store,
                .ModeEntry = &modeEntry};
    }
    // The form shown, printing receipts on "KASA".
    TfrmMain& showPrinting()
    {
        // Printing is chosen after the form is shown, so the printer choice applies to the form
        // that is on screen.
        TfrmMain& f = showForm();
        ChooseKasaPrinter();
        return f;
    }
    // Finds a key by its object name; when none exists it records a non-fatal failure naming the
    // key and returns null.
    QAbstractButton* key(const char* name) const
    {
        auto* found = form->findChild<QAbstractButton*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // The panel and its list are looked up by object name each time, so these always reflect the
    // form that is shown now.
    QFrame* panel() const { return form->findChild<QFrame*>("pnlBelgeTipi"); }
    QListWidget* choices() const { return form->findChild<QListWidget*>("rgpBelgeTipi"); }
    // BELGE, a touch on the item, then the panel's ENTER.
    void choose(int item)
    {
        key("btnBelge")->click();
        ASSERT_TRUE(panel()->isVisible());
        QListWidget* list = choices();
        // The item is clicked at the centre of its drawn rectangle, so the selection goes through
        // the list's own mouse handling; the next line checks the click landed on that row. An
        // ASSERT failing here ends only this helper, not the calling test.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(item)).center());
        ASSERT_EQ(list->currentRow(), item);
        key("btnBelgeTipiEnter")->click();
    }
    // Both message lines are trimmed because the screen pads each line to 20 characters.
    QStringList lines() const { return {MessageLines(*form)[0].trimmed(), MessageLines(*form)[1].trimmed()}; }
    // The message pairs the pole display was sent, each as "line 1|line 2".
    QStringList shown() const { return services.callsOf("GostergeYaz "); }
    // The id fills both the code and the name fields; the final flag is true only for permission
    // "A", and the tests log in with "R" when a supervisor prompt is expected.
    void loginAs(const char* id, const char* yetki)
    {
        AktifKasiyer = TKasiyer {id, QString(), id, QString(), yetki, QString::fromLatin1(yetki) == "A"};
    }
    // Answers the supervisor prompt for Code: with a password, or "Kapat" when none is given.
    std::function<void(QWidget*)> supervisor(const char* code, const char* password)
    {
        // The code and password pointers are copied into the handler; the handler fails the test
        // if the modal is not the supervisor prompt or shows another code.
        return [code, password](QWidget* modal) {
            auto* prompt = qobject_cast<TfrmKasiyerYetki*>(modal);
            ASSERT_NE(prompt, nullptr);
            EXPECT_EQ(prompt->edtYetkiKodu->text(), code);
            if (!password) {
                prompt->btnKapat->click();
                return;
            }
            // Focus goes to the password field first so the typed digits and the Return land there
            // and submit the prompt.
            prompt->edtPassword->setFocus();
            QTest::keyClicks(prompt->edtPassword, QString::fromLatin1(password));
            QTest::keyClick(prompt->edtPassword, Qt::Key_Return);
        };
    }

    // The till parts are handed to one another and to the services seams; members are built in the
    // order declared here, so parked and entry are given parts declared below them.
    TillParkedReceipts parked {entry};
    TillItemEntry entry {parked, {&modeEntry, &services, &services, &services, &devices, &services}};
    TillTableBill tableBill {entry, services, parked, modeEntry};
    RecordingDevices devices;
    RecordingStore store;
    TillModeEntry modeEntry {
        {devices, entry, services, services, store, tableBill, parked, devices, services, services}};
};

// ---- the panel ---------------------------------------------------------------------------------

TEST_F(DocumentModes, BelgeOpensThePanelOnTheReceiptsTypeWithOnlyItsKeysAndIptalGivesTheScreenBack)
{
    // Turning the drawer key off beforehand lets the test see whether the panel gives back each
    // key's earlier state rather than enabling every key.
    TfrmMain& f = showPrinting();
    ScreenFis()->SetBelgeTipi(ItemFatura);
    key("btnCekmeceAc")->setEnabled(false);

    key("btnBelge")->click();

    ASSERT_TRUE(panel()->isVisible());
    QStringList items;
    for (int i = 0; i < choices()->count(); ++i)
        items << choices()->item(i)->text();
    EXPECT_EQ(items, QStringList({"FİŞ", "FATURA", "İADE", "BELGE İPTAL", "BELGE YAZDIR", "BELGE YAZDIR (LİSTE)"}));
    EXPECT_EQ(choices()->currentRow(), ItemFatura);
    // The data timer stops while the panel is open and runs again once it closes.
    EXPECT_FALSE(f.tmrData->isActive());
    for (const char* locked : {"btn7", "btnEnter", "btnIptal", "btnBelge", "btnFiyat", "btnMusteri"})
        EXPECT_FALSE(key(locked)->isEnabled()) << locked;
    for (const char* open : {"btnUp", "btnDown", "btnBelgeTipiEnter", "btnBelgeTipiIptal"})
        EXPECT_TRUE(key(open)->isEnabled()) << open;
    // The panel is placed at left = (form width - panel width) / 2 and top = (form height - panel
    // height) / 3; an 800-wide form with a 400-wide panel puts its left edge at 200.
    const QRect area = panel()->geometry();
    EXPECT_EQ(area.left(), (f.width() - area.width()) / 2) << "centred across the screen";
    EXPECT_EQ(area.top(), (f.height() - area.height()) / 3) << "at a third of the free height";

    // Moving the selection before IPTAL shows that cancelling the panel throws the choice away.
    choices()->setCurrentRow(ItemIade);
    key("btnBelgeTipiIptal")->click();

    EXPECT_FALSE(panel()->isVisible());
    EXPECT_EQ(ScreenFis()->BelgeTipi(), ItemFatura);
    EXPECT_EQ(choices()->currentRow(), ItemFatura) << "the receipt's type is chosen again";
    EXPECT_TRUE(f.tmrData->isActive());
    for (const char* unlocked : {"btn7", "btnEnter", "btnIptal", "btnBelge", "btnFiyat"})
        EXPECT_TRUE(key(unlocked)->isEnabled()) << unlocked;
    EXPECT_FALSE(key("btnCekmeceAc")->isEnabled()) << "a key that was off before stays off";
}

TEST_F(DocumentModes, BelgeOnTheTableBillScreenIsRefused)
{
    TfrmMain& f = showPrinting();
    entry.SetIsAdisyon(f.Session(), true);
    f.ShowMyMessage("MASA 5", "");
    // Calls made while showing the form are cleared so that shown() holds only what the BELGE
    // press sends.
    services.calls.clear();

    key("btnBelge")->click();

    EXPECT_FALSE(panel()->isVisible());
    EXPECT_TRUE(f.tmrData->isActive());
    // After the refusal the earlier lines are sent again, each padded to 20 characters and joined
    // by a bar.
    EXPECT_EQ(shown(),
              QStringList({"GostergeYaz  ADİSYON  SIRASINDA |  BELGE  SEÇİLEMEZ  ",
                           "GostergeYaz " + QString("MASA 5").leftJustified(20) + "|" + QString(20, u' ')}))
        << "the refusal, then the lines before it";
    EXPECT_EQ(lines(), QStringList({"MASA 5", ""}));
}

TEST_F(DocumentModes, ReceiptInvoiceAndReturnSetTheTypeAndAskForTheDocumentNumber)
{
    const struct {
        const char* name;
        int item;
        bool faturaNo;
        QStringList lines;
    } cases[] = {
        {"receipt", ItemFis, false, {Idle, ""}},
        {"invoice", ItemFatura, true, {"FATURA  NOYU GİRİNİZ", "000001"}},
        {"return", ItemIade, true, {"FATURA  NOYU GİRİNİZ", "000001"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TfrmMain& f = showPrinting();
        // The receipt starts on a type other than the one chosen, so the check on BelgeTipi proves
        // the choice changed it.
        ScreenFis()->SetBelgeTipi(c.item == ItemFis ? ItemIade : ItemFis);
        // Typing "12" first shows that the typed text is replaced: invoice and return put the
        // proposed number "000001" there, while the receipt clears it.
        TypeOnKeypad(f, "12");

        choose(c.item);

        EXPECT_EQ(ScreenFis()->BelgeTipi(), c.item);
        EXPECT_FALSE(panel()->isVisible());
        EXPECT_EQ(entry.Mode(KeyMode::IsFaturaNo), c.faturaNo ? 1 : 0);
        EXPECT_EQ(lines(), c.lines);
        EXPECT_EQ(f.Session().Barkod, c.faturaNo ? "000001" : "") << "the typed text is dropped";
        EXPECT_TRUE(f.tmrData->isActive());
        EXPECT_TRUE(store.stored.isEmpty());
    }
}

TEST_F(DocumentModes, AReturnOrCancellationWithoutThePermissionNeedsASupervisor)
{
    const struct {
        const char* name;
        int item;
        const char* code;
        const char* password;  // nullptr: the prompt is closed
        int type;
    } cases[] = {
        {"return refused", ItemIade, "IADSAT", nullptr, ItemFis},
        {"return by a supervisor", ItemIade, "IADSAT", "2222", ItemIade},
        {"cancellation refused", ItemIptal, "BLGIPT", nullptr, ItemFis},
        {"cancellation by a supervisor", ItemIptal, "BLGIPT", "2222", ItemIptal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Permission "R" lacks the return and cancellation rights, so choosing either must bring
        // up the supervisor prompt for its code.
        loginAs("2", "R");
        TfrmMain& f = showPrinting();

        // WhileModal reports whether a modal came up while choose ran, and hands that modal to the
        // supervisor handler.
        const bool prompted = WhileModal([&] { choose(c.item); }, supervisor(c.code, c.password));

        EXPECT_TRUE(prompted);
        // A closed prompt leaves the receipt on ItemFis; a supervisor's password sets the chosen
        // type.
        EXPECT_EQ(ScreenFis()->BelgeTipi(), c.type);
        EXPECT_FALSE(panel()->isVisible());
        EXPECT_TRUE(f.tmrData->isActive());
        EXPECT_TRUE(key("btn7")->isEnabled()) << "the screen's keys come back after a refusal too";
        EXPECT_EQ(key("btnBelge")->isEnabled(), c.type != ItemIade) << "a return goes on to its number";
    }
}

TEST_F(DocumentModes, CancellingAnEmptyReceiptOnlySetsTheType)
{
    TfrmMain& f = showPrinting();

    // A receipt with no rows gets only the cancellation type: nothing is stored, sent to a device
    // or printed, and the table timer stays off.
    choose(ItemIptal);

    EXPECT_EQ(ScreenFis()->BelgeTipi(), ItemIptal);
    EXPECT_TRUE(store.stored.isEmpty());
    EXPECT_TRUE(devices.calls.isEmpty());
    EXPECT_TRUE(PrintedOnKasa().isEmpty());
    EXPECT_FALSE(f.tmrMasa->isActive());
}

TEST_F(DocumentModes, ACancelledReceiptIsStoredAsACancellationPrintedAndANewOneStarted)
{
    const struct {
        const char* name;
        int kasaTipi;
        const char* orderNo;
        QStringList devices;
    } cases[] = {
        {"no device", 0, "", {"CreateHareketDosyasi"}},
        {"Pavo without a sale on it", 5, "", {"CreateHareketDosyasi"}},
        {"Pavo with the sale on it", 5, "A1B2", {"CancelPavoGmuCihazi", "CreateHareketDosyasi"}},
        {"another device with an order number", 2, "A1B2", {"CreateHareketDosyasi"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The virtual printer's journal is removed so PrintedOnKasa sees only this case's print.
        QFile::remove(app->file("VirtualPrinters/KASA/journal.txt"));
        devices.calls.clear();
        store.stored.clear();
        store.answer = 80001;  // a stored demo receipt, which the printer finds
        TfrmMain& f = showPrinting();
        // The cash-register combo index picks the device; in these cases only index 5 with a
        // non-empty order number cancels the sale on the device before the movement file is made.
        SettingsCombo(f, "cbxYazarKasaTip")->setCurrentIndex(c.kasaTipi);
        ring("101");
        ScreenFis()->SetOrderNo(c.orderNo);
        services.calls.clear();

        choose(ItemIptal);

        // The store is asked once with credit number -1, an empty credit name and the cancellation
        // type 3.
        EXPECT_EQ(store.stored, QStringList({"SaveFis -1 '' type 3"}));
        EXPECT_EQ(devices.calls, c.devices);
        EXPECT_EQ(PrintedOnKasa(), QStringList({"FIS.FR3"}));
        EXPECT_TRUE(ScreenFis()->Rows().isEmpty()) << "a new receipt";
        // After the store succeeds a new empty receipt starts on ItemFis and the table timer
        // starts.
        EXPECT_EQ(ScreenFis()->BelgeTipi(), ItemFis);
        EXPECT_EQ(lines(), QStringList({"BELGE  İPTAL  EDİLDİ", ""}));
        EXPECT_TRUE(f.tmrMasa->isActive());
        // The wait message goes to the pole display only in the case where the device cancel was
        // called.
        EXPECT_EQ(services.callsOf("GostergeYaz POS CIHAZINDAN HABER|").size(),
                  c.devices.contains("CancelPavoGmuCihazi") ? 1 : 0)
            << "the cashier is told to wait for the device";
    }
}

TEST_F(DocumentModes, ACancellationThatIsNotStoredKeepsTheReceiptAndItsType)
{
    const struct {
        const char* name;
        bool heldElsewhere;
        int storeAnswer;
        int stores;
    } cases[] = {
        {"table held by another cashier", true, 77, 0},
        {"store failed", false, 0, 1},
        {"nothing to store", false, -1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store.stored.clear();
        store.answer = c.storeAnswer;
        TfrmMain& f = showPrinting();
        ASSERT_TRUE(f.SetAdisyon(Bill(5, "SALON 5")));
        ring("101");
        ScreenFis()->SetBelgeTipi(ItemFatura);
        // A row with ISLEMTIPI 'H' for table 5 under another cashier makes the table held
        // elsewhere, so the cancellation stops before any store.
        if (c.heldElsewhere)
            dataModule->connDB.execute("INSERT INTO TBL_ADISYON_ISLEM (MASAID, ISLEMTIPI, KASIYERKODU, KASIYERADI, "
                                       "TARIH) VALUES (5, 'H', '2', 'Zeynep Şen', GETDATE())");
        QString told;

        // Any modal that comes up is closed, and its lblText is kept so the test can check whom it
        // names.
        WhileModal([&] { choose(ItemIptal); },
                   [&](QWidget* modal) {
                       if (auto* label = modal->findChild<QLabel*>("lblText"))
                           told = label->text();
                       modal->close();
                   });

        // A held table is never stored; a store answer of 0 or -1 is tried once, and either way
        // the receipt, its row and its earlier type remain.
        EXPECT_EQ(store.stored.size(), c.stores);
        EXPECT_EQ(ScreenFis()->BelgeTipi(), ItemFatura) << "the type is the one before the cancellation";
        EXPECT_EQ(sold(), QStringList({"101 1 x 15 = 15"}));
        EXPECT_FALSE(f.tmrMasa->isActive());
        EXPECT_EQ(told.startsWith("Zeynep Şen Şu An"), c.heldElsewhere) << told.toStdString();
        // The held-table row is deleted at the end of each case so the next case starts with the
        // table free.
        dataModule->connDB.execute("DELETE FROM TBL_ADISYON_ISLEM");
    }
}

// ---- FİYAT and TUTAR ------------------------------------------------------------------------

TEST_F(DocumentModes, ThePriceKeyPicksAPriceTypeByTheTypedNumber)
{
    const struct {
        const char* name;
        const char* typed;
        const char* setting;  // [SETTINGS] key and value written
        const char* value;
        int fiyatTipId;  // -1: the price type is not touched
        QString line1;
    } cases[] = {
        {"counter", "1", "FIYATTIPID1", "5", 5, "TEZGAH"},
        {"table", "2", "FIYATTIPID2", "6", 6, "MASA"},
        {"delivery", "3", "FIYATTIPID3", "7", 7, "PAKET"},
        {"unset counter type", "1", "FIYATTIPID1", "", 2, "TEZGAH"},
        {"non-numeric delivery type", "3", "FIYATTIPID3", "P", 2, "PAKET"},
        {"4 does nothing", "4", "FIYATTIPID1", "5", -1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The setting is written before the form is shown, so this case's value is in place when
        // the form starts.
        WriteIniValue("SETTINGS", c.setting, c.value);
        TfrmMain& f = showPrinting();
        // Price type 9 is set first so the case that must not touch the price type can see 9 kept.
        entry.SetBelgeFiyatTipId(f.Session(), 9);
        TypeOnKeypad(f, c.typed);
        const QStringList before = lines();

        key("btnFiyat")->click();

        // Typing 4 changes nothing: the price type, the typed text and the screen stay as they
        // were, and no priced sale starts.
        if (c.fiyatTipId < 0) {
            EXPECT_EQ(ScreenFis()->FiyatTipID(), 9);
            EXPECT_EQ(f.Session().Barkod, c.typed);
            EXPECT_EQ(lines(), before);
            EXPECT_EQ(entry.Mode(KeyMode::IsFiyatliSatis), 0);
            continue;
        }
        EXPECT_EQ(ScreenFis()->FiyatTipID(), c.fiyatTipId);
        // The first line is compared untrimmed, centred in 20 characters, while the second line
        // must say the price type was chosen.
        EXPECT_EQ(MessageLines(f)[0], CenterText(c.line1, u' ', 20));
        EXPECT_EQ(lines().at(1), "FİYAT  TİPİ  SEÇİLDİ");
        EXPECT_TRUE(f.Session().Barkod.isEmpty());
    }
}

TEST_F(DocumentModes, PriceAndAmountKeysStartTheirSaleWithThePermission)
{
    const struct {
        const char* name;
        const char* key;
        KeyMode mode;
        const char* yetki;
        const char* password;  // the supervisor's; nullptr: closed; "": not asked
        bool entered;
        QString line1;
    } cases[] = {
        {"price", "btnFiyat", KeyMode::IsFiyatliSatis, "A", "", true, "*  FİYATLI  SATIŞ  *"},
        {"amount", "btnTutar", KeyMode::IsTutarliSatis, "A", "", true, "*  TUTARLI  SATIŞ  *"},
        {"price, supervisor", "btnFiyat", KeyMode::IsFiyatliSatis, "R", "2222", true, "*  FİYATLI  SATIŞ  *"},
        {"amount refused", "btnTutar", KeyMode::IsTutarliSatis, "R", nullptr, false, Idle},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        loginAs("2", c.yetki);
        TfrmMain& f = showPrinting();
        f.ShowMyMessage(Idle, "");
        const auto press = [&] { key(c.key)->click(); };
        // An empty password means the cashier has the permission, so the key is pressed with no
        // modal handler; otherwise the prompt must appear for FYTSAT or TTRSAT.
        if (c.password && !*c.password)
            press();
        else
            EXPECT_TRUE(WhileModal(press, supervisor(QString(c.key) == "btnFiyat" ? "FYTSAT" : "TTRSAT", c.password)));

        EXPECT_EQ(entry.Mode(c.mode), c.entered ? 1 : 0);
        EXPECT_EQ(lines().at(0), c.line1);
        // The data timer keeps running only when the sale mode was not entered.
        EXPECT_EQ(f.tmrData->isActive(), !c.entered);
    }
}

// ---- the document number ----------------------------------------------------------------------

TEST_F(DocumentModes, TheDocumentNumberIsKeptInSixDigitsThenTheCustomerIsAskedFor)
{
    const struct {
        const char* name;
        int item;
        const char* typed;
        const char* musteriKodu;
        const char* key;
        bool musteri;
    } cases[] = {
        {"invoice", ItemFatura, "45", "", "FATURASERINO", true},
        {"return", ItemIade, "7", "", "IADESERINO", true},
        {"invoice of a known customer", ItemFatura, "123456", "C001", "FATURASERINO", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both series settings are emptied so the check on the INI file sees only what this case
        // writes.
        WriteIniValue("SETTINGS", "FATURASERINO", "");
        WriteIniValue("SETTINGS", "IADESERINO", "");
        TfrmMain& f = showPrinting();
        ScreenFis()->SetMusteriKodu(c.musteriKodu);
        choose(c.item);
        // Six backspaces clear the proposed six-digit number before the case's own number is
        // entered.
        for (int i = 0; i < 6; ++i)
            key("btnBack")->click();

        ring(c.typed);

        // The typed number is padded on the left to six digits: "45" becomes "000045", "7" becomes
        // "000007", and "123456" stays as it is.
        const QString expected = QString(c.typed).rightJustified(6, u'0');
        EXPECT_EQ(ScreenFis()->BelgeKodu(), expected);
        EXPECT_EQ(IniRead(app->file("Zentoria.ini"), "SETTINGS", c.key), expected);
        EXPECT_EQ(entry.Mode(KeyMode::IsFaturaNo), 0);
        EXPECT_TRUE(f.Session().Barkod.isEmpty());
        // The customer entry starts at its first step, the tax number.
        EXPECT_EQ(key("btnMusteri")->property("Tag").toInt(), c.musteri ? 1 : 0);
    }
}

TEST_F(DocumentModes, AnEmptyDocumentNumberIsNotTaken)
{
    TfrmMain& f = showPrinting();
    choose(ItemFatura);
    for (int i = 0; i < 6; ++i)
        key("btnBack")->click();
    const QString belgeKodu = ScreenFis()->BelgeKodu();

    // ENTER with no digits keeps the document-number mode and writes neither the receipt nor the
    // INI file.
    key("btnEnter")->click();

    EXPECT_EQ(entry.Mode(KeyMode::IsFaturaNo), 1);
    EXPECT_EQ(ScreenFis()->BelgeKodu(), belgeKodu);
    EXPECT_TRUE(ReadIniValue("SETTINGS", "FATURASERINO").isEmpty());
    EXPECT_TRUE(f.tmrData->isActive());
}

// ---- persons ---------------------------------------------------------------------------------------

TEST_F(DocumentModes, PersonsOutsideOneTo999AreRefusedAndTheModeStays)
{
    // Zero, an empty entry and 1000 all fall outside one to 999.
    for (const char* typed : {"0", "", "1000"}) {
        SCOPED_TRACE(typed);
        TfrmMain& f = showPrinting();
        ASSERT_TRUE(f.SetAdisyon(Bill(5, "SALON 5")));
        entry.SetMode(f.Session(), KeyMode::IsKisi, 1);
        TypeOnKeypad(f, typed);
        // The prompt is shown as the mode would show it, so the check on lines() proves the
        // refusal puts the screen back unchanged.
        f.ShowMyMessage("KİŞİ SAYISINI GİRİNZ", typed);
        services.calls.clear();

        key("btnEnter")->click();

        // value(0) gives an empty string when nothing was sent, so a missing refusal fails this
        // comparison.
        EXPECT_EQ(shown().value(0), "GostergeYaz  LÜTFEN GEÇERLİ BİR |   DEĞER  GİRİNİZ   ");
        EXPECT_EQ(lines(), QStringList({"KİŞİ SAYISINI GİRİNZ", typed}));
        EXPECT_EQ(entry.Mode(KeyMode::IsKisi), 1);
        EXPECT_EQ(f.Adisyon()->KisiSayisi(), 0);
        EXPECT_TRUE(ScreenFis()->Rows().isEmpty());
    }
}

TEST_F(DocumentModes, PersonsAreShownOnTheBillAndTheCoverFollowsThem)
{
    TfrmMain& f = showPrinting();
    // The cover line is sold at 30 per person, so 3 persons give 3 x 30 = 90.
    ASSERT_EQ(f.KuverTipi, 2) << "the demo's cover is a price per person";
    ASSERT_TRUE(f.SetAdisyon(Bill(5, "SALON 5")));
    entry.SetMode(f.Session(), KeyMode::IsKisi, 1);

    ring("3");

    EXPECT_EQ(f.Adisyon()->KisiSayisi(), 3);
    EXPECT_EQ(BesideList(f).MasaAdi, "SALON 5 - 3 KİŞİ");
    EXPECT_EQ(BesideList(f).MasaListesiKey, "MASA LİSTESİ SALON 5 - 3 KİŞİ");
    EXPECT_EQ(entry.Mode(KeyMode::IsKisi), 0);
    EXPECT_EQ(entry.Mode(KeyMode::IsFiyatliSatis), 0) << "the priced sale ends with the cover";
    EXPECT_EQ(sold(), QStringList({"KUVER 3 x 30 = 90"})) << "an empty bill is sold its cover for each person";

    // A sold item and a new count of 4 rewrite the cover line to 4 x 30 = 120 and leave the item's
    // line as it was.
    ring("101");
    entry.SetMode(f.Session(), KeyMode::IsKisi, 1);
    ring("4");

    EXPECT_EQ(sold(), QStringList({"KUVER 4 x 30 = 120", "101 1 x 15 = 15"})) << "the cover line takes the new count";
    EXPECT_EQ(BesideList(f).MasaAdi, "SALON 5 - 4 KİŞİ");
}

TEST_F(DocumentModes, CoversGivenFreeKeepTheirCountWhenThePersonsChange)
{
    TfrmMain& f = showPrinting();
    ASSERT_TRUE(f.SetAdisyon(Bill(5, "SALON 5")));
    entry.SetMode(f.Session(), KeyMode::IsKisi, 1);
    ring("4");
    ASSERT_EQ(ScreenFis()->SatisRows().size(), 1);
    // One of the four covers is split off into its own row and marked free with a reason, which
    // prices that row at 0.
    TSatisRow* ikram = SplitSatir(*ScreenFis(), *ScreenFis()->SatisRows()[0], Currency(1));
    ikram->SetIsIkram(true);
    ikram->SetIkramNedeni("Doğum günü");
    ASSERT_EQ(sold(), QStringList({"KUVER 3 x 30 = 90", "KUVER 1 x 30 = 0"}));

    entry.SetMode(f.Session(), KeyMode::IsKisi, 1);
    // With 5 persons the paid cover line takes 5 and the free line keeps its single cover.
    ring("5");

    EXPECT_EQ(sold(), QStringList({"KUVER 5 x 30 = 150", "KUVER 1 x 30 = 0"})) << "one cover was given free, not five";
    EXPECT_TRUE(ikram->IsIkram());
}

TEST_F(DocumentModes, ATableFeeIsSoldForTheSpendingLimitOfEveryPerson)
{
    // A spending limit of 100 per person with 2 persons sells a table fee of 200 next to the
    // covers.
    WriteIniValue("SETTINGS", "HARCAMALIMITI", "100");
    TfrmMain& f = showPrinting();
    ASSERT_TRUE(f.SetAdisyon(Bill(5, "SALON 5")));
    entry.SetMode(f.Session(), KeyMode::IsKisi, 1);

    ring("2");

    EXPECT_EQ(sold(), QStringList({"KUVER 2 x 30 = 60", "MASABEDELI 1 x 200 = 200"}));
}

TEST_F(DocumentModes, PersonsAtTheCounterEndTheModeAndSellNothing)
{
    TfrmMain& f = showPrinting();
    // No bill is set, so the count is taken at the counter.
    entry.SetMode(f.Session(), KeyMode::IsKisi, 1);

    ring("3");

    EXPECT_EQ(entry.Mode(KeyMode::IsKisi), 0);
    EXPECT_TRUE(ScreenFis()->Rows().isEmpty());
    EXPECT_EQ(lines(), QStringList({Idle, ""}));
}

// ---- the reprint -------------------------------------------------------------------------------------

class DocumentReprint : public DocumentModes {
protected:
    // A stored document of this type and number, newer than every other.
    int storeDocument(int tip, const char* belgeKodu, const char* eFaturaKodu = "")
    {
        // The next ID is the highest plus one, so each stored document is the newest; values go
        // straight into the SQL text. The two-argument arg fills %2 and %3, and the next arg fills
        // %4.
        const int id = scalar("SELECT COALESCE(MAX(ID), 0) + 1 FROM TBL_POS_FIS_MAIN").toInt();
        dataModule->connDB.execute(
            QStringLiteral("INSERT INTO TBL_POS_FIS_MAIN (ID, KASANO, BELGEKODU, EFATURAKODU, ISEFATURA, TARIH, TIP, "
                           "TUTAR, KASIYERADI) VALUES (%1, 1, '%2', '%3', 0, '2025-03-07 14:05:00.000', %4, 90, "
                           "'Kemal Aksoy')")
                .arg(id)
                .arg(belgeKodu, eFaturaKodu)
                .arg(tip));
        return id;
    }
};

TEST_F(DocumentReprint, TheDocumentUnderTheCursorIsPrintedByItsType)
{
    const struct {
        const char* name;
        int tip;
        const char* eFaturaKodu;
        QStringList printed;
    } cases[] = {
        {"receipt", 0, "", {"FIS.FR3"}},
        {"e-archive receipt", 0, "ZEA2025000000001", {"EARSIV.FR3"}},
        {"cancellation", 3, "", {"FIS.FR3"}},
        {"cash in", 4, "", {}},
        {"payment", 7, "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(app->file("VirtualPrinters/KASA/journal.txt"));
        // Documents from earlier cases stay in the table, but this one gets the highest ID and the
        // list opens on it.
        storeDocument(c.tip, "000123", c.eFaturaKodu);
        TfrmMain& f = showPrinting();

        choose(ItemYazdir);
        // Reprint mode hides the panel and stops the data timer until ENTER prints the document.
        ASSERT_EQ(entry.Mode(KeyMode::IsBelgeTekrar), 1);
        EXPECT_FALSE(panel()->isVisible());
        EXPECT_FALSE(f.tmrData->isActive());
        key("btnEnter")->click();

        // Type 0 prints FIS.FR3, or EARSIV.FR3 when it has an e-invoice code; type 3 prints
        // FIS.FR3, and types 4 and 7 print nothing.
        EXPECT_EQ(PrintedOnKasa(), c.printed);
        EXPECT_EQ(entry.Mode(KeyMode::IsBelgeTekrar), 0);
        EXPECT_EQ(lines(), QStringList({Idle, ""}));
        EXPECT_TRUE(key("btn7")->isEnabled());
    }
}

TEST_F(DocumentReprint, TheArrowsWalkTheDocumentsAndWrapRoundAtEitherEnd)
{
    storeDocument(0, "000301");
    storeDocument(1, "000302");
    storeDocument(2, "000303");
    // The list holds the 100 newest documents by ID and shows each by its e-invoice code when set,
    // else its document number; this query picks the oldest of those.
    const QString oldest
        = scalar("SELECT IFNULL(NULLIF(EFATURAKODU, ''), BELGEKODU) FROM (SELECT * FROM TBL_POS_FIS_MAIN ORDER BY ID "
                 "DESC LIMIT 100) ORDER BY ID LIMIT 1")
              .toString();
    showPrinting();
    choose(ItemYazdir);
    ASSERT_EQ(lines().at(0), "000303") << "the newest first";

    QStringList walked;
    // Down moves to older documents and up to newer, so the walk goes 302, 301, back up to 302 and
    // 303, then wraps.
    for (const char* arrow : {"btnDown", "btnDown", "btnUp", "btnUp", "btnUp", "btnDown"}) {
        key(arrow)->click();
        walked << lines().at(0);
    }

    EXPECT_EQ(walked, QStringList({"000302", "000301", "000302", "000303", oldest, "000303"}))
        << "up from the newest goes to the oldest of the list, down from there to the newest";
}

// ---- the whole till ---------------------------------------------------------------------------------

class DocumentModesWholeTill : public DocumentModes {
protected:
    // The till's own parts, its head office the recording devices and its pole display the
    // recording seams.
    TillParts parts {{.PoleDisplay = &services, .HeadOffice = &devices}};
};

TEST_F(DocumentModesWholeTill, StoresAndPrintsACancelledReceipt)
{
    // The form is built from the whole till's services rather than shown through the fixture's
    // parts.
    form = std::make_unique<TfrmMain>(parts.Services());
    ShowActive(form.get());
    ChooseKasaPrinter();
    // The highest ID before the sale lets the query after the cancellation see only the rows it
    // stored.
    const int last = scalar("SELECT COALESCE(MAX(ID), 0) FROM TBL_POS_FIS_MAIN").toInt();
    // Two items at 15 make the cancellation's amount 30, stored as type 3 and read back as "3/30".
    ring("101");
    ring("101");

    choose(ItemIptal);

    EXPECT_EQ(QueryRows(dataModule->connDB,
                        QStringLiteral("SELECT TIP, TUTAR FROM TBL_POS_FIS_MAIN WHERE ID > %1").arg(last), u'/'),
              QStringList({"3/30"}));
    EXPECT_EQ(PrintedOnKasa(), QStringList({"FIS.FR3"}));
    EXPECT_TRUE(ScreenFis()->Rows().isEmpty());
    EXPECT_EQ(lines(), QStringList({"BELGE  İPTAL  EDİLDİ", ""}));
    EXPECT_EQ(devices.calls, QStringList({"CreateHareketDosyasi"}))
        << "the movement file goes to the given head office";
    ASSERT_FALSE(shown().isEmpty()) << "the form shows the sale on the given pole display";
    // The last pole display message is the two current lines joined by a bar.
    EXPECT_EQ(shown().last(), "GostergeYaz " + lines().join(u'|'));
}

// The till with its payment keys swapped for the recording seams: the form asks those for the
// payment keys, and the till's own item entry sells.
class DocumentModesSwappedKeys : public DocumentModes {
protected:
    TillParts parts {{.PaymentKeys = &services}};
};

TEST_F(DocumentModesSwappedKeys, TheFormAsksTheSwappedPartAndTheTillsOwnPartsSell)
{
    form = std::make_unique<TfrmMain>(parts.Services());
    ShowActive(form.get());

    // The form asks the swapped part for the payment keys exactly once while it is built.
    EXPECT_EQ(services.callsOf("LoadKrediButtons"), QStringList({"LoadKrediButtons"}));
    ring("101");
    EXPECT_EQ(sold(), QStringList({"101 1 x 15 = 15"}));
    // A sale through ENTER with no btnEnterClick call on the seams shows that the till's own item
    // entry handled the key.
    EXPECT_TRUE(services.callsOf("btnEnterClick").isEmpty()) << "ENTER is the till's item entry's";
}

// The till with its line edits swapped: the till's own item entry hands a sold line to them for
// its options, as it would hand it to the till's own.
class DocumentModesSwappedLineEdits : public DocumentModes {
protected:
    TillParts parts {{.LineEdits = &services}};
};

TEST_F(DocumentModesSwappedLineEdits, TheTillsOwnPartsCallTheSwappedPart)
{
    form = std::make_unique<TfrmMain>(parts.Services());
    ShowActive(form.get());

    ring("101");
    EXPECT_EQ(sold(), QStringList({"101 1 x 15 = 15"}));
    // The single sold line is handed to the swapped line edits once for its options.
    EXPECT_EQ(services.callsOf("ShowOzellik").size(), 1) << services.calls.join(u'\n').toStdString();
}

// ---- rules -------------------------------------------------------------------------------------------

TEST(DocumentModeRules, PersonsAreAWholeNumberFromOneTo999)
{
    const struct {
        const char* typed;
        std::optional<int> kisi;
    } cases[] = {
        {"1", 1},
        {"999", 999},
        {"0", std::nullopt},
        {"1000", std::nullopt},
        {"", std::nullopt},
        {"2,5", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    // KisiSayisiOf gives no value for a decimal such as "2,5" or a number too long to hold, the
    // same as for anything outside one to 999.
    for (const auto& c : cases)
        EXPECT_EQ(KisiSayisiOf(c.typed), c.kisi) << c.typed;
}

}  // namespace
