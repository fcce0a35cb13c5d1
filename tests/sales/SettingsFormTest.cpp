// The settings on the sales form: what the load sets besides the panel (status bar, quantity
// key, serial ports, currencies with the day's rates, cover-charge type), opening and closing the
// panel, saving with its refusals and the restart, and the panel's buttons that reach other
// parts of the till.
#include "ReceiptTestSupport.h"
#include "SalesFormSupport.h"

#include "fixtures/LocalHttpServer.h"
#include "fixtures/ModalHelpers.h"
#include "fixtures/PseudoTerminal.h"
#include "fixtures/UiHelpers.h"
#include "sales/model/receipt/untFis.h"

#include "core/data/untDoviz.h"
#include "core/data/untIniSettings.h"
#include "core/dialogs/untMessage.h"
#include "core/system/untNetDir.h"
#include "platform/SerialPort.h"
#include "platform/TimeService.h"

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTcpServer>
#include <QTest>

#include <fcntl.h>
#include <sys/file.h>

namespace {

// The answer the local bank server gives: buying and selling rates for two currencies.
// UpdatedRates expects the till's USD rate to be this bulletin's ForexSelling figure, shown with a
// decimal comma and four places ("36,8174").
const QByteArray Bulletin = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<Tarih_Date Tarih=\"14.03.2025\" Date=\"03/14/2025\" Bulten_No=\"2025/52\">\n"
                            "<Currency Kod=\"USD\" CurrencyCode=\"USD\"><ForexBuying>36.7512</ForexBuying>"
                            "<ForexSelling>36.8174</ForexSelling><BanknoteBuying>36.7255</BanknoteBuying>"
                            "<BanknoteSelling>36.8726</BanknoteSelling></Currency>\n"
                            "<Currency Kod=\"EUR\" CurrencyCode=\"EUR\"><ForexBuying>39.9012</ForexBuying>"
                            "<ForexSelling>39.9731</ForexSelling><BanknoteBuying>39.8733</BanknoteBuying>"
                            "<BanknoteSelling>40.0331</BanknoteSelling></Currency>\n"
                            "</Tarih_Date>\n";

// Each test writes its ini keys or table rows before calling makeForm, showForm or openPanel,
// because the form reads them while it is being made.
class SettingsForm : public SalesFormTest {
protected:
    void SetUp() override
    {
        SalesFormTest::SetUp();
        // The time scale is zero in every test here and set back to 1 in TearDown.
        // CurrenciesAfterTheDaysRates puts it back to 1 itself for its web requests.
        TimeService::SetTimeScale(0.0);
    }
    void TearDown() override
    {
        TimeService::SetTimeScale(1.0);
        // Turned back on after every test, whatever the test did with it, so the next test starts
        // with the network check enabled.
        SetNetworkTestEnabled(true);
        SalesFormTest::TearDown();
    }
    // Writes into the SETTINGS section of the ini file the form loads.
    void setting(const char* key, const QString& value) { WriteIniValue("SETTINGS", key, value); }
    SettingsPanel* panel(TfrmMain& f) { return f.findChild<SettingsPanel*>("pnlSettings"); }
    template <typename T> T* control(TfrmMain& f, const char* name)
    {
        // qobject_cast gives null when a control of that name exists but is of another type, so a
        // test that depends on the control asserts on it first.
        return qobject_cast<T*>(panel(f)->control(QString::fromLatin1(name)));
    }
    // QTest clicks the button as a user would, so the clicked signal and its handler run rather
    // than a slot being called directly.
    void click(TfrmMain& f, const char* button) { QTest::mouseClick(control<QPushButton>(f, button), Qt::LeftButton); }
    // The form shown with the settings panel opened by the administrator.
    TfrmMain& openPanel()
    {
        TfrmMain& f = showForm();
        // The same handler the settings button runs. If the opening is refused, the check below
        // fails the test at once.
        f.btnSettingsClick();
        EXPECT_TRUE(panel(f)->isVisible());
        return f;
    }
    // Kept in the order of the session's list, so tests compare the order as well as the codes.
    QStringList dovizCodes() const
    {
        QStringList codes;
        for (int i = 0; i < ScreenForm()->Session().DovizList.Count(); ++i)
            codes << ScreenForm()->Session().DovizList.Items(i).DovizKodu();
        return codes;
    }
    // Both count shell calls recorded since the last clear, so tests clear shell->calls just
    // before the step they measure.
    size_t beeps() { return shell->ofKind(ShellCall::Kind::Beep).size(); }
    size_t restarts() { return shell->ofKind(ShellCall::Kind::RestartSelf).size(); }
};

// ---- load ------------------------------------------------------------------------------------

TEST_F(SettingsForm, StatusBarShowsTheTillNumberAndWhetherTheMovementFolderAnswers)
{
    // Only this folder is created: FolderAnswers points at it, while FolderMissing points at a
    // path that is never made.
    QDir().mkpath(app->file("hareket"));
    // The till number is shown padded to three digits and followed by two spaces: "1" gives "001",
    // "12" gives "012", and an empty value also gives "001".
    const struct {
        const char* name;
        QString kasaNo;
        QString hareket;
        const char* kasa;
        const char* online;
    } cases[] = {
        {"FolderAnswers", "1", app->file("hareket"), "KASANO : 001  ", "ONLINE  "},
        {"FolderMissing", "12", app->file("yok"), "KASANO : 012  ", "OFFLINE  "},
        {"NoFolder", "", "", "KASANO : 001  ", "OFFLINE  "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setting("KASANO", c.kasaNo);
        setting("PATHHAREKET", c.hareket);
        // Set the same in every case, so only the till number and the folder differ between cases.
        setting("NETWORKKONTROLUYAPILMASIN", "1");
        // Answers any message the load raises, so a dialog cannot block makeForm.
        ModalAnswerer ok("Tamam");
        services.calls.clear();
        TfrmMain& f = makeForm();
        EXPECT_EQ(f.sBarPanels[2]->text(), c.kasa);
        EXPECT_EQ(f.sBarPanels[1]->text(), c.online);
        // The movement files are sent exactly once when the folder answers, and not at all when it
        // is missing or unset.
        EXPECT_EQ(services.callsOf("SendHareketDosyalari").size(), QString(c.online) == "ONLINE  " ? 1 : 0)
            << "the files go over once, only to a folder that answers";
    }
}

TEST_F(SettingsForm, StockTrackingByDepotReceiptsLocksTheQuantityKey)
{
    // Only "1" locks the key: "0" and an empty value both leave the quantity key enabled and
    // IsDepoGiris false.
    for (const char* depo : {"1", "0", ""}) {
        SCOPED_TRACE(depo);
        setting("DEPOGIRISBAKIYE", depo);
        TfrmMain& f = makeForm();
        EXPECT_EQ(f.findChild<QPushButton*>("btnMiktarDegistir")->isEnabled(), QString(depo) != "1");
        EXPECT_EQ(f.IsDepoGiris(), QString(depo) == "1");
    }
}

TEST_F(SettingsForm, LoadWritesTheDefaultsAnEmptyFileNeedsAndAppliesTheFonts)
{
    // The only key the test writes. Everything else checked below comes from the load filling in
    // an otherwise empty file.
    WriteIniValue("FONTS", "btnEnter", "17");
    TfrmMain& f = makeForm();
    // The defaults are written back to the ini file, not just held in memory, and the session's
    // settings carry the same values.
    EXPECT_EQ(ReadIniValue("SETTINGS", "PAKETGRUPPRINT"), "1");
    EXPECT_EQ(ReadIniValue("SETTINGS", "ARABIRIMIP"), "127.0.0.1");
    EXPECT_EQ(ReadIniValue("SETTINGS", "ARABIRIMPORTNO"), "6666");
    EXPECT_EQ(ReadIniValue("EARCHIVE", "IBAN"), "TR111111111111111111111111");
    EXPECT_EQ(f.Session().Ayarlar.ArabirimIpAdresi, "127.0.0.1");
    EXPECT_EQ(f.Session().Ayarlar.EBelge.IbanNo, "TR111111111111111111111111");
    EXPECT_EQ(f.Komut().Enter()->font().pointSize(), 17);
    f.show();
    OpenSettingsPanel(f);
    // The receipt limit shows 900 although the test wrote no FISLIMITI.
    EXPECT_EQ(control<QLineEdit>(f, "edtFisLimiti")->text(), "900");
}

// The load goes on past it: the currencies and the cover-charge type are read after the fonts.
TEST_F(SettingsForm, ANonNumericFontSizeIsReportedAndTheFormStillOpens)
{
    WriteIniValue("FONTS", "btnEnter", "büyük");
    // Set so the test can tell that the load reached the steps after the fonts: KuverTipi must
    // read 2 and USD must be among the currencies.
    dataModule->connDB.execute("UPDATE TBL_ZENTORIA_KUVER_TANIM SET KUVERTIPI = 2");
    ModalAnswerer ok("Tamam");
    TfrmMain& f = makeForm();
    EXPECT_TRUE(f.Created());
    // Exactly one message, the one quoting the bad size; the load then continues.
    ASSERT_EQ(ok.seenTexts().size(), 1);
    EXPECT_TRUE(ok.seenTexts().first().contains("'büyük' geçerli bir tam sayı değil"))
        << ok.seenTexts().first().toStdString();
    EXPECT_EQ(f.KuverTipi, 2);
    EXPECT_TRUE(dovizCodes().contains("USD")) << dovizCodes().join(' ').toStdString();
}

TEST_F(SettingsForm, ThePermissionPageShowsTheFirstTypesPermissionsFromTheStart)
{
    TfrmMain& f = openPanel();
    // findChild returns the first match on the permission page, so a second combo box or list on
    // that page could change what this test reads.
    auto* tip = panel(f)->findChild<QWidget*>("tsYetkiler")->findChild<QComboBox*>();
    auto* yetkiler = panel(f)->findChild<QWidget*>("tsYetkiler")->findChild<QListWidget*>();
    ASSERT_NE(tip, nullptr);
    ASSERT_NE(yetkiler, nullptr);
    EXPECT_EQ(tip->currentText(), "R");
    // One row per permission of type R in the table. The number of ticked rows is checked
    // separately against the demo data.
    ASSERT_EQ(yetkiler->count(), scalar("SELECT COUNT(*) FROM TBL_ADISYON_YETKI_TIP WHERE TIP = 'R'").toInt());
    int ticked = 0;
    for (int i = 0; i < yetkiler->count(); ++i)
        ticked += yetkiler->item(i)->checkState() == Qt::Checked ? 1 : 0;
    EXPECT_EQ(ticked, 13) << "the waiters' thirteen permissions of the demo";
}

// The currencies the till takes, after the day's rates when the panel asks for them; a failed
// update (also one the database refused half-way) leaves no transaction open and the load goes
// on without currencies, weight label or cover-charge type.
TEST_F(SettingsForm, CurrenciesAfterTheDaysRates)
{
    TimeService::SetTimeScale(1.0);  // the web client's time-out runs on it
    LocalHttpServer bank;
    // The port comes from a server that is then closed, so nothing listens at deadBank and every
    // request to it fails.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const QString deadBank = QStringLiteral("http://127.0.0.1:%1/kurlar/today.xml").arg(probe.serverPort());
    probe.close();
    // GBP is added with no rate. FillDovizTipleri still lists it, but the loaded currency list
    // leaves it out.
    dataModule->connDB.execute("INSERT INTO TBL_DOVIZ_MAIN (ID, DOVIZKODU, DOVIZADI) VALUES (4, 'GBP', 'STERLİN')");
    const struct {
        const char* name;
        const char* automatic;
        QString bank;
        bool refuseEur;
        bool loaded;
        const char* usd;
    } cases[] = {
        {"StoredRates", "0", deadBank, false, true, "35,4117"},
        {"UpdatedRates", "1", bank.url("/kurlar/today.xml"), false, true, "36,8174"},
        {"BankUnreachable", "1", deadBank, false, false, nullptr},
        {"DatabaseRefusesARow", "1", bank.url("/kurlar/today.xml"), true, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Rates after this cut-off are the ones an update writes, so they are removed before each
        // case, and the failure check counts against the same cut-off.
        dataModule->connDB.execute("DELETE FROM TBL_DOVIZ_KUR WHERE TARIH > '2025-01-20 00:00:00.000'");
        dataModule->connDB.execute("DROP TRIGGER IF EXISTS REFUSE_EUR");
        // The trigger aborts the insert of one currency's rate while the update is under way, so
        // the update fails part-way. The case then requires no leftover rows and no open
        // transaction.
        if (c.refuseEur)
            dataModule->connDB.execute("CREATE TRIGGER REFUSE_EUR BEFORE INSERT ON TBL_DOVIZ_KUR WHEN NEW.DOVIZID = 3 "
                                       "BEGIN SELECT RAISE(ABORT, 'refused'); END");
        // Armed again for every case, so each case gets the same bulletin.
        bank.setAnswer(200, Bulletin, "text/xml");
        // With automatic updating off, StoredRates never needs the bank: its USD rate "35,4117"
        // comes from the rates already in the database, not from the bulletin.
        setting("DOVIZOTOMATIKGUNCELLENSIN", c.automatic);
        setting("DOVIZKURADRESI", c.bank);
        services.calls.clear();
        shell->calls.clear();

        TfrmMain& f = makeForm();

        // Checked in every case, so a failed update must also end its transaction.
        EXPECT_FALSE(dataModule->connDB.inTransaction());
        const QStringList failed = {"GostergeYaz    DÖVİZ  KURLARI   |!  GÜNCELLENEMEDİ  !"};
        if (c.loaded) {
            // Only the currencies that have a rate are loaded. The currency types sent to
            // FillDovizTipleri include TL and the unrated GBP.
            EXPECT_EQ(dovizCodes(), QStringList({"USD", "EUR"})) << "no TL, no currency without a rate";
            ASSERT_NE(ScreenForm()->Session().DovizList.FindDoviz("USD"), nullptr);
            EXPECT_EQ(ScreenForm()->Session().DovizList.FindDoviz("USD")->DovizKuru().display(4), c.usd);
            EXPECT_EQ(services.callsOf("FillDovizTipleri"), QStringList({"FillDovizTipleri TL,USD,EUR,GBP"}));
            EXPECT_EQ(f.KuverTipi, 2);
            EXPECT_FALSE(services.calls.contains(failed.first()));
        } else {
            // On failure, no currency is loaded and the types are not filled. KuverTipi stays 0
            // while the loaded cases read 2 from the same table, which shows that the load skipped
            // that step. The failure message comes with three beeps.
            EXPECT_EQ(ScreenForm()->Session().DovizList.Count(), 0);
            EXPECT_TRUE(services.callsOf("FillDovizTipleri").isEmpty());
            EXPECT_EQ(f.KuverTipi, 0);
            EXPECT_TRUE(services.calls.contains(failed.first()));
            EXPECT_EQ(beeps(), 3u);
            EXPECT_EQ(scalar("SELECT COUNT(*) FROM TBL_DOVIZ_KUR WHERE TARIH > '2025-01-20 00:00:00.000'").toInt(), 0)
                << "nothing of a failed update stays";
        }
        EXPECT_TRUE(f.Created());
        // One call in every case, whether or not the currencies loaded.
        EXPECT_EQ(services.callsOf("LoadKrediButtons").size(), 1) << "the creation goes on";
    }
}

// ---- serial ports ----------------------------------------------------------------------------

TEST_F(SettingsForm, ScalePortOpensOnTheDeviceOfItsNumberUnlessTheWeighingDialogOwnsIt)
{
    // The port with number N is opened through the file COMN in the app folder. COM3 links to a
    // real pseudo-terminal, while COM5 links to a path that does not exist, so opening it fails.
    PseudoTerminal scale;
    ASSERT_TRUE(scale.ok());
    ASSERT_TRUE(QFile::link(scale.device(), app->file("COM3")));
    ASSERT_TRUE(QFile::link(app->file("yok/ttyUSB0"), app->file("COM5")));
    const struct {
        const char* name;
        const char* port;
        const char* gramaj;
        const char* tip;
        bool open;
        bool label;
        const char* message;
    } cases[] = {
        {"Opened", "3", "0", "DIGIDS700", true, true, nullptr},
        {"NoPort", "0", "0", "DIGIDS700", false, false, nullptr},
        {"WeighingDialog", "3", "1", "DIGIDS700", false, false, nullptr},
        {"WeighingDialogReadModel", "3", "1", "CASPD2", false, true, nullptr},
        {"MissingDevice", "5", "0", "DIGIDS700", false, true, "Terazi Portu Açılamadı.\nHata :COM5 ("},
    };
    // With GRAMAJEKRAN at 1 the port stays closed for both scale types, yet the scale label is
    // still shown for CASPD2. A failed open leaves the label shown and raises one message naming
    // the port.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setting("TERAZIPORTNO", c.port);
        setting("GRAMAJEKRAN", c.gramaj);
        setting("TERAZITIPI", QString::fromUtf8(c.tip));
        ModalAnswerer ok("Tamam");
        TfrmMain& f = makeForm();
        // The guard is needed because MSCommTerazi can be null when no port is opened.
        EXPECT_EQ(f.MSCommTerazi && f.MSCommTerazi->isOpen(), c.open);
        // isVisibleTo the panel, so the check does not depend on whether the form itself is shown,
        // which makeForm does not do.
        EXPECT_EQ(ScreenControl(f, "lblTerazi")->isVisibleTo(ScreenControl(f, "pnlLeft")), c.label);
        if (c.message) {
            ASSERT_EQ(ok.seenTexts().size(), 1);
            EXPECT_TRUE(ok.seenTexts().first().startsWith(QString::fromUtf8(c.message)))
                << ok.seenTexts().first().toStdString();
        } else {
            EXPECT_TRUE(ok.seenTexts().isEmpty());
        }
        EXPECT_TRUE(f.Created());
    }
}

TEST_F(SettingsForm, PoleDisplayPortStartsItsTimerOrSaysOnTheSalespersonLabelWhyNot)
{
    PseudoTerminal display;
    ASSERT_TRUE(display.ok());
    // COM2 links to a real pseudo-terminal; COM9 links to a missing device.
    ASSERT_TRUE(QFile::link(display.device(), app->file("COM2")));
    ASSERT_TRUE(QFile::link(app->file("yok/ttyS8"), app->file("COM9")));
    const struct {
        const char* name;
        const char* port;
        bool open;
        const char* label;
    } cases[] = {
        {"Opened", "2", true, nullptr},
        {"NoDisplay", "0", false, nullptr},
        {"MissingDevice", "9", false, "Port Açılamadı. Göstergeye Bilgi Gönderilemedi.\nHata :COM9 ("},
    };
    // The display's timer runs only when its port opened. A port that fails is reported on the
    // salesperson label instead of in a dialog, and port 0 leaves both the timer and the label
    // off.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setting("GOSTERGEPORT", c.port);
        ModalAnswerer none("Tamam");
        TfrmMain& f = makeForm();
        EXPECT_EQ(f.MSCommGosterge && f.MSCommGosterge->isOpen(), c.open);
        EXPECT_EQ(f.tmrGosterge->isActive(), c.open);
        EXPECT_EQ(ScreenControl(f, "lblPlasiyer")->isVisibleTo(ScreenControl(f, "pnlCari")), c.label != nullptr);
        if (c.label) {
            EXPECT_TRUE(ScreenText(f, "lblPlasiyer").startsWith(QString::fromUtf8(c.label)))
                << ScreenText(f, "lblPlasiyer").toStdString();
        }
        EXPECT_TRUE(none.seenTexts().isEmpty()) << "no dialog for the display";
    }
}

// ---- opening and closing the panel -----------------------------------------------------------

TEST_F(SettingsForm, ThePanelIsMadeWhenFirstOpenedAndShowsTheSettingsTheSaleWorksWith)
{
    // Written before showForm, so the session's settings hold these values before any panel
    // exists.
    setting("KASATIP", "3");
    setting("KAYITBEKLEMESURESI", "4");
    setting("TERAZITIPI", "CASPD2");
    setting("MANUELADISYON", "1");
    WriteIniValue("EARCHIVE", "VKN", "1234567890");
    TfrmMain& f = showForm();
    EXPECT_EQ(panel(f), nullptr) << "the form is made without it";
    const TTillSettings& ayarlar = f.Session().Ayarlar;
    EXPECT_EQ(ayarlar.YazarKasaTip, 3);
    EXPECT_EQ(ayarlar.KayitBeklemeSuresi, 4);
    EXPECT_EQ(ayarlar.EBelge.VergiNo, "1234567890");
    EXPECT_EQ(f.CurrentEDocumentSettings().VergiNo, "1234567890");

    // The first opening builds the panel.
    f.btnSettingsClick();

    ASSERT_NE(panel(f), nullptr);
    EXPECT_TRUE(panel(f)->isVisible());
    EXPECT_EQ(panel(f)->parentWidget(), ScreenControl(f, "pnlForm"));
    EXPECT_EQ(panel(f)->pgSettings()->currentIndex(), 0) << "on its first page";
    EXPECT_EQ(control<QComboBox>(f, "cbxYazarKasaTip")->currentIndex(), 3);
    EXPECT_EQ(control<QSpinBox>(f, "edtKayitBeklemeSuresi")->value(), 4);
    EXPECT_EQ(control<QComboBox>(f, "cbxTeraziTip")->currentText(), "CASPD2");
    EXPECT_TRUE(control<QCheckBox>(f, "chkManuelMasa")->isChecked());
    EXPECT_EQ(control<QLineEdit>(f, "edtVergiNo")->text(), "1234567890");
    // Reading back every value of the panel must give the session's settings, so each control was
    // filled from what the sale uses.
    EXPECT_TRUE(TTillSettings::FromValues(panel(f)->values()) == ayarlar) << "every value as the sale has it";

    // Closed unsaved and opened again it is the same panel, with what the cashier left on it.
    SettingsPanel* first = panel(f);
    // The box is toggled and the panel closed unsaved. The sale's setting stays as it was, while
    // the reopened panel, the same object, still shows the toggle.
    const bool masa = control<QCheckBox>(f, "chkMasa")->isChecked();
    control<QCheckBox>(f, "chkMasa")->click();
    click(f, "btnSettingsClose");
    EXPECT_EQ(ayarlar.Masa, masa) << "the sale keeps the saved value";
    f.btnSettingsClick();
    EXPECT_EQ(f.findChildren<SettingsPanel*>().size(), 1u);
    EXPECT_EQ(panel(f), first);
    EXPECT_EQ(control<QCheckBox>(f, "chkMasa")->isChecked(), !masa);
}

TEST_F(SettingsForm, OpeningIsRefusedWithLinesOnTheReceiptOrForACashierWhoIsNoAdministrator)
{
    // A receipt with lines, or a cashier who is no administrator, gets a two-line message and
    // three beeps. After the receipt case, the message lines shown before are put back. The
    // administrator's opening clears the display and makes no beep.
    const struct {
        const char* name;
        bool line;
        bool admin;
        QStringList shown;
        size_t beeps;
    } cases[] = {
        {"ReceiptHasLines", true, true, {"GostergeYaz  FİŞ  TAMAMLANMADAN |AYAR  DEĞİŞTİRİLEMEZ", "restored"}, 3},
        {"NotAnAdministrator", false, false, {"GostergeYaz YÖNETİCİ  OLMAYANLAR|AYARLARI DEĞİŞTREMEZ"}, 3},
        {"Administrator", false, true, {"GostergeYaz |"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AktifKasiyer.IsAdmin = c.admin;
        TfrmMain& f = showForm();
        if (c.line) {
            ASSERT_TRUE(ScreenFis()->AddRow(Satis("KÖFTE", "2", "10", 10)));
        }
        // Built from the message labels in the same format the GostergeYaz calls are recorded in,
        // so it can stand in for the "restored" entry.
        const QString before = "GostergeYaz " + ScreenText(f, "lblMesaj1") + "|" + ScreenText(f, "lblMesaj2");
        // Seeded so the test shows that every outcome, refused or not, empties the barcode and
        // sets the quantity back to 1.
        f.Session().Barkod = "869";
        f.Session().Miktar = Currency(3);
        services.calls.clear();
        shell->calls.clear();

        f.btnSettingsClick();

        QStringList shown = c.shown;
        shown.replaceInStrings("restored", before);
        EXPECT_EQ(services.callsOf("GostergeYaz"), shown);
        EXPECT_EQ(beeps(), c.beeps);
        EXPECT_EQ(panel(f) != nullptr, !c.line && c.admin) << "a refused opening makes no panel";
        EXPECT_EQ(panel(f) && panel(f)->isVisible(), !c.line && c.admin);
        EXPECT_EQ(f.Session().Barkod, "");
        EXPECT_EQ(f.Session().Miktar, Currency(1));
    }
}

TEST_F(SettingsForm, ThePanelOpensCentredInFrontAndClosesWithoutSaving)
{
    TfrmMain& f = openPanel();
    const QRect area = ScreenControl(f, "pnlForm")->rect();
    const QRect shown = panel(f)->geometry();
    EXPECT_TRUE(area.contains(shown)) << "inside the form";
    // The centres may differ by one pixel to allow for rounding of integer centres.
    EXPECT_LE(std::abs(shown.center().x() - area.center().x()), 1);
    EXPECT_LE(std::abs(shown.center().y() - area.center().y()), 1);
    // The file's bytes are compared, so closing without saving must leave the ini byte for byte as
    // it was and must not restart the till.
    const QByteArray before = app->readFile("Zentoria.ini");

    control<QCheckBox>(f, "chkMasa")->click();
    click(f, "btnSettingsClose");

    EXPECT_FALSE(panel(f)->isVisible());
    EXPECT_EQ(app->readFile("Zentoria.ini"), before);
    EXPECT_EQ(restarts(), 0u);
}

// ---- saving ----------------------------------------------------------------------------------

TEST_F(SettingsForm, TheSaleWorksWithTheSettingsLoadedAndSavedNotWithTheControlsBeingChanged)
{
    setting("MANUELADISYON", "1");
    setting("TARTFLAG", "27,28");
    setting("TERAZILOG", "0");
    setting("TERAZITIPI", "CASPD2");
    TfrmMain& f = openPanel();
    const TTillSettings& ayarlar = f.Session().Ayarlar;
    EXPECT_TRUE(ayarlar.ManuelMasa);
    EXPECT_EQ(ayarlar.TartFlag, "27,28");
    EXPECT_FALSE(ayarlar.TeraziLog);
    EXPECT_TRUE(ayarlar.AdisyonMiktar) << "the default of an empty key";
    EXPECT_EQ(ayarlar.TeraziTip, "CASPD2");
    EXPECT_EQ(ayarlar.KasaNo, 1);

    // The controls are changed, but the session's settings keep their loaded values until the
    // save.
    control<QCheckBox>(f, "chkOdemeOnay")->click();
    control<QLineEdit>(f, "edtAdetFlag")->setText("29");
    control<QComboBox>(f, "cbxYazarKasaTip")->setCurrentIndex(4);
    control<QSpinBox>(f, "edtKayitBeklemeSuresi")->setValue(6);
    control<QLineEdit>(f, "edtVergiNo")->setText("9876543210");
    EXPECT_FALSE(ayarlar.OdemeOnay) << "not before the panel is saved";
    EXPECT_TRUE(ayarlar.AdetFlag.isEmpty());
    EXPECT_EQ(ayarlar.YazarKasaTip, 0);
    EXPECT_TRUE(f.CurrentEDocumentSettings().VergiNo.isEmpty());

    ModalAnswerer ok("Tamam");
    // A successful save ends in the restart, which comes out here as a TerminateCalled exception.
    // The answerer dismisses the message shown before it, and the settings are checked after the
    // throw.
    EXPECT_THROW(f.btnSettingsOkClick(), TerminateCalled);
    ASSERT_EQ(restarts(), 1u);
    EXPECT_TRUE(ayarlar.OdemeOnay);
    EXPECT_EQ(ayarlar.AdetFlag, "29");
    EXPECT_TRUE(ayarlar.ManuelMasa);
    EXPECT_EQ(ayarlar.YazarKasaTip, 4);
    EXPECT_EQ(ayarlar.KayitBeklemeSuresi, 6);
    EXPECT_EQ(f.CurrentEDocumentSettings().VergiNo, "9876543210") << "what the e-documents are written with";
}

// The card terminal that charges cards sits beside the device type, its values named: what the
// file holds is shown, any value that names no terminal shows none, and the choice is saved.
TEST_F(SettingsForm, TheCardTerminalKindIsShownBesideTheDeviceTypeAndSaved)
{
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {{"4", "4 - PAVO"}, {"3", "3 - VERIFONE"}, {"", "0 - YOK"}, {"7", "0 - YOK"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        WriteIniValue("POS", "POSTIPI", c.stored);
        TfrmMain& f = openPanel();
        auto* posTipi = control<QComboBox>(f, "cbxPosTipi");
        ASSERT_NE(posTipi, nullptr);
        EXPECT_EQ(posTipi->currentText(), c.shown);
        const QWidget* yazarKasa = control<QComboBox>(f, "cbxYazarKasaTip");
        // Same parent, and vertical centres within two pixels of each other, means the two sit on
        // one row.
        EXPECT_EQ(posTipi->parentWidget(), yazarKasa->parentWidget());
        EXPECT_LE(std::abs(posTipi->geometry().center().y() - yazarKasa->geometry().center().y()), 2)
            << "on the device type's row";
        click(f, "btnSettingsClose");
    }
    TfrmMain& f = openPanel();
    control<QComboBox>(f, "cbxYazarKasaTip")->setCurrentIndex(5);
    // A combo index is not the stored value: the device type's index 5 saves "5", but the
    // terminal's index 2 saves "4", the number its entry text starts with.
    control<QComboBox>(f, "cbxPosTipi")->setCurrentIndex(2);
    ModalAnswerer ok("Tamam");
    EXPECT_THROW(f.btnSettingsOkClick(), TerminateCalled);
    EXPECT_EQ(ReadIniValue("SETTINGS", "KASATIP"), "5");
    EXPECT_EQ(ReadIniValue("POS", "POSTIPI"), "4");
}

TEST_F(SettingsForm, AnUnknownTillWritesNothingAndSaysSo)
{
    TfrmMain& f = openPanel();
    // No till is known under number 9, so the save is refused before any key is written, even
    // though another value also changed.
    control<QSpinBox>(f, "edtKasaNo")->setValue(9);
    control<QCheckBox>(f, "chkMasa")->click();
    const QString before = "GostergeYaz " + ScreenText(f, "lblMesaj1") + "|" + ScreenText(f, "lblMesaj2");
    const QByteArray file = app->readFile("Zentoria.ini");
    services.calls.clear();
    shell->calls.clear();

    click(f, "btnSettingsOk");

    EXPECT_EQ(app->readFile("Zentoria.ini"), file) << "not one key";
    EXPECT_EQ(services.callsOf("GostergeYaz"),
              QStringList({"GostergeYaz KASA NUMARASINA  AİT|  KASA  BULUNAMADI  ", before}));
    EXPECT_EQ(beeps(), 3u);
    EXPECT_EQ(restarts(), 0u);
    EXPECT_TRUE(panel(f)->isVisible());
}

TEST_F(SettingsForm, AFailedWriteIsReportedLeavesTheFileAndDoesNotRestart)
{
    TfrmMain& f = openPanel();
    control<QCheckBox>(f, "chkMasa")->click();
    const QByteArray file = app->readFile("Zentoria.ini");
    // Another program holds the settings file.
    const QByteArray lockPath = QFile::encodeName(app->file("Zentoria.ini.lock"));
    // Holding an exclusive flock on the lock file beside the ini makes the save's write fail in
    // this test.
    FileDescriptor lock(::open(lockPath.constData(), O_RDWR | O_CREAT, 0644));
    ASSERT_EQ(::flock(lock.get(), LOCK_EX), 0);
    ModalAnswerer ok("Tamam");
    shell->calls.clear();

    click(f, "btnSettingsOk");

    ASSERT_EQ(ok.seenTexts().size(), 1);
    EXPECT_TRUE(ok.seenTexts().first().startsWith("Ayarlar Kaydedilemedi.\nHata : "))
        << ok.seenTexts().first().toStdString();
    EXPECT_FALSE(ok.seenTexts().first().contains("Provider")) << "no connection string in the message";
    EXPECT_EQ(app->readFile("Zentoria.ini"), file);
    EXPECT_EQ(restarts(), 0u);
    // The form stays up after the failed save.
    EXPECT_TRUE(f.isVisible());
}

TEST_F(SettingsForm, ASaveWritesEveryValueClosesThePortsAndRestartsSayingWhy)
{
    PseudoTerminal scale;
    PseudoTerminal display;
    // Both ports are opened before the save, so the test can show that the save closes them and
    // stops the display timer.
    ASSERT_TRUE(scale.ok() && display.ok());
    ASSERT_TRUE(QFile::link(scale.device(), app->file("COM3")));
    ASSERT_TRUE(QFile::link(display.device(), app->file("COM4")));
    setting("TERAZIPORTNO", "3");
    setting("GOSTERGEPORT", "4");
    TfrmMain& f = openPanel();
    ASSERT_TRUE(f.MSCommTerazi && f.MSCommTerazi->isOpen());
    ASSERT_TRUE(f.MSCommGosterge && f.MSCommGosterge->isOpen());
    control<QCheckBox>(f, "chkMasa")->click();
    // Typed straight into the field, so it is stored as given.
    control<QLineEdit>(f, "edtFisLimiti")->setText("1250,5");
    shell->calls.clear();
    bool told = false;

    // WhileModal runs the save and hands each modal to the callback. Finding no restart there
    // proves that the message comes before the restart.
    EXPECT_THROW(WhileModal([&] { f.btnSettingsOkClick(); },
                            [&](QWidget* modal) {
                                auto* message = qobject_cast<TfrmMessage*>(modal);
                                ASSERT_NE(message, nullptr);
                                told = true;
                                EXPECT_EQ(message->lblMessage->text(),
                                          "Ayarlar kaydedildi. Yeni ayarların geçerli olması için program yeniden "
                                          "başlatılıyor.");
                                EXPECT_EQ(restarts(), 0u) << "the cashier is told before the till restarts";
                                message->btnOk->click();
                            }),
                 TerminateCalled);
    EXPECT_TRUE(told) << "the restart is not silent";

    EXPECT_EQ(ReadIniValue("SETTINGS", "MASA"), "1");
    // Every value of the panel is written, including the unchanged till number.
    EXPECT_EQ(ReadIniValue("SETTINGS", "FISLIMITI"), "1250,5");
    EXPECT_EQ(ReadIniValue("SETTINGS", "KASANO"), "1");
    EXPECT_FALSE(f.MSCommTerazi->isOpen());
    EXPECT_FALSE(f.MSCommGosterge->isOpen());
    EXPECT_FALSE(f.tmrGosterge->isActive());
    EXPECT_EQ(restarts(), 1u);
    EXPECT_EQ(app->readFile("R.txt"), "1\n") << "the restarted till knows it was restarted on purpose";
}

// ---- buttons that reach other parts of the till ----------------------------------------------

// An amount typed on a keyboard into a money setting is stored as the till's money fields read
// it: thousands with ".", decimals after ","; a key that is no part of an amount is not taken.
struct TypedAmountCase {
    const char* name;
    const char* typed;
    // The key the typed amount is saved under.
    const char* stored;  // [SETTINGS] FISLIMITI
};
// Lets the test output name a case by its name instead of its bytes.
void PrintTo(const TypedAmountCase& c, std::ostream* os) { *os << c.name; }

// "." is dropped and "," kept, and trailing decimal zeros go: "1.250,50" is stored as "1250,5". A
// letter is dropped: "12a5" is stored as "125".
const TypedAmountCase typedAmountCases[] = {
    {"ThousandsAndDecimals", "1.250,50", "1250,5"},
    {"ThousandsAlone", "1.000", "1000"},
    {"DecimalsAlone", "75,25", "75,25"},
    {"ALetterAmongTheDigits", "12a5", "125"},
};

class TypedAmounts : public SettingsForm, public ::testing::WithParamInterface<TypedAmountCase> { };

TEST_P(TypedAmounts, AreSavedAsTheAmountTyped)
{
    TfrmMain& f = openPanel();
    control<QCheckBox>(f, "chkKeyboard")->setChecked(true);  // typed on the keyboard, no keypad
    auto* limit = control<QLineEdit>(f, "edtFisLimiti");
    // Selecting all and deleting clears the field, so the typed keys replace the old value instead
    // of adding to it.
    limit->setFocus();
    limit->selectAll();
    QTest::keyClick(limit, Qt::Key_Backspace);
    // Each character is sent as a key event, so the field's own handling of typed keys decides
    // what is kept.
    QTest::keyClicks(limit, QString::fromLatin1(GetParam().typed));
    ModalAnswerer ok("Tamam");

    EXPECT_THROW(f.btnSettingsOkClick(), TerminateCalled);

    EXPECT_EQ(ReadIniValue("SETTINGS", "FISLIMITI"), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(SettingsForm, TypedAmounts, ::testing::ValuesIn(typedAmountCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsForm, CoverChargeDefinitionThenTheCoverTypeIsReadAgain)
{
    // The hook changes the table while the definition is open. A KuverTipi of 1 afterwards
    // therefore shows that the form reads the type again once the definition returns.
    services.onShowKuverTanim
        = [this](TfrmMain&) { dataModule->connDB.execute("UPDATE TBL_ZENTORIA_KUVER_TANIM SET KUVERTIPI = 1"); };
    dataModule->connDB.execute("UPDATE TBL_ZENTORIA_KUVER_TANIM SET KUVERTIPI = 2");
    TfrmMain& f = openPanel();
    ASSERT_EQ(f.KuverTipi, 2);
    ModalAnswerer ok("Tamam");

    click(f, "btnKuver");

    EXPECT_EQ(services.callsOf("ShowKuverTanim").size(), 1);
    EXPECT_EQ(f.KuverTipi, 1);
    EXPECT_TRUE(ok.seenTexts().isEmpty()) << "nothing says the definition cannot be opened";
}

TEST_F(SettingsForm, PairingAsksTheTerminalOnlyWithItsTypeAddressAndSerialNumber)
{
    // The terminal is asked only with device type 5 and both a saved address and a saved serial
    // number. An empty address or serial number, or another device type, asks nothing.
    const struct {
        const char* name;
        int type;
        const char* ip;
        const char* serial;
        bool asked;
    } cases[] = {
        {"Paired", 5, "http://192.168.1.40", "PAV123", true},
        {"NoSerialNumber", 5, "http://192.168.1.40", "", false},
        {"NoAddress", 5, "", "PAV123", false},
        {"AnotherDevice", 4, "http://192.168.1.40", "PAV123", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TfrmMain& f = openPanel();
        TTillSettings& ayarlar = f.Session().Ayarlar;
        // Set on the saved settings directly. The controls below get different values to show that
        // they are ignored.
        ayarlar.YazarKasaTip = c.type;
        ayarlar.ArabirimIpAdresi = QString::fromLatin1(c.ip);
        ayarlar.PosSeriNo = QString::fromLatin1(c.serial);
        // What the panel's controls hold unsaved does not count: the pairing works with the
        // saved address and serial number.
        control<QComboBox>(f, "cbxYazarKasaTip")->setCurrentIndex(5);
        control<QLineEdit>(f, "edtArabirimIpAdresi")->setText("http://192.168.1.99");
        control<QLineEdit>(f, "edtPosSeriNo")->setText("PAV999");
        services.calls.clear();
        ModalAnswerer ok("Tamam");

        click(f, "btnPairing");

        EXPECT_EQ(services.callsOf("btnPairingClick").size(), c.asked ? 1 : 0);
        EXPECT_EQ(ok.seenTexts(), QStringList()) << "the pairing itself tells its outcome";
    }
    TfrmMain& f = openPanel();
    control<QComboBox>(f, "cbxYazarKasaTip")->setCurrentIndex(4);
    EXPECT_FALSE(control<QPushButton>(f, "btnPairing")->isEnabled()) << "pairing is for the Pavo terminal only";
}

TEST_F(SettingsForm, ZReportsOfTheServicePagesDatesAreRebuilt)
{
    TfrmMain& f = openPanel();
    auto* ilk = control<QDateEdit>(f, "edtZIlkTarih");
    auto* son = control<QDateEdit>(f, "edtZSonTarih");
    // Both dates start at today's date.
    EXPECT_EQ(ilk->date(), Now().date());
    EXPECT_EQ(son->date(), Now().date());
    // The date edits sit in a container on the service page, hence the grandparent.
    EXPECT_EQ(ilk->parentWidget()->parentWidget(), panel(f)->findChild<QWidget*>("tsServis"));
    EXPECT_NE(panel(f)->findChild<QWidget*>("tsServis")->findChild<QGroupBox*>("grpAdminSifre"), nullptr)
        << "the administrator's password is changed on the service page";

    services.calls.clear();
    ilk->setDate(QDate(2025, 3, 1));
    son->setDate(QDate(2025, 3, 14));
    ModalAnswerer ok("Tamam");

    click(f, "btnZSave");

    // One call carrying both chosen dates in ISO form, first date then last.
    EXPECT_EQ(services.callsOf("btnZSaveClick"), QStringList({"btnZSaveClick 2025-03-01 2025-03-14"}));
    EXPECT_EQ(ok.seenTexts(), QStringList()) << "the rebuild itself tells its outcome";
}

// ---- customer-screen pictures ----------------------------------------------------------------

TEST_F(SettingsForm, PicturesAreAddedFromTheReklamFolderAndRemovedWithTheRestRenumbered)
{
    // Three pictures under keys 0 to 2. A fourth file lies in the REKLAM folder but is not listed,
    // so it can be added.
    WriteReklamIniValue("FILES", "0", "kahve.jpg");
    WriteReklamIniValue("FILES", "1", "tatli.png");
    WriteReklamIniValue("FILES", "2", "pizza.jpg");
    app->writeFile("REKLAM/kampanya.png", "png");
    TfrmMain& f = openPanel();
    panel(f)->pgSettings()->setCurrentWidget(panel(f)->findChild<QWidget*>("tsMusteriEkrani"));
    auto* list = control<QListWidget>(f, "lstMusteriEkrani");
    ASSERT_EQ(list->count(), 3);

    const bool chose
        = WhileModal([&] { click(f, "btnGorselEkle"); },
                     [&](QWidget* dialog) {
                         auto* files = qobject_cast<QFileDialog*>(dialog);
                         ASSERT_NE(files, nullptr);
                         // Paths are compared in canonical form, so links or different spellings
                         // of the same folder still match.
                         EXPECT_EQ(QDir(files->directory()).canonicalPath(), QDir(app->file("REKLAM")).canonicalPath());
                         files->selectFile(app->file("REKLAM/kampanya.png"));
                         // accept is protected in QFileDialog. Calling it through QDialog reaches
                         // the same virtual override.
                         static_cast<QDialog*>(files)->accept();
                     });
    ASSERT_TRUE(chose);
    EXPECT_EQ(list->count(), 4);
    // The added picture takes the next key, 3.
    EXPECT_EQ(ReadReklamIniValue("FILES", "3"), "kampanya.png");

    // Removing row 1 moves the later pictures up: the keys are renumbered 0 to 2 and key 3 is
    // emptied.
    list->setCurrentRow(1);
    click(f, "btnListedenSil");

    const QStringList left = {"kahve.jpg", "pizza.jpg", "kampanya.png"};
    ASSERT_EQ(list->count(), 3);
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(list->item(n)->text(), left[n]);
        EXPECT_EQ(ReadReklamIniValue("FILES", QString::number(n)), left[n]);
    }
    EXPECT_EQ(ReadReklamIniValue("FILES", "3"), "");

    // While another program holds Reklam.ini nothing is removed, on the screen or in the file.
    const QByteArray reklam = app->readFile("Reklam.ini");
    const QByteArray lockPath = QFile::encodeName(app->file("Reklam.ini.lock"));
    // With Reklam.ini's lock held, the removal fails with one message, and both the list and the
    // file stay as they were.
    FileDescriptor lock(::open(lockPath.constData(), O_RDWR | O_CREAT, 0644));
    ASSERT_EQ(::flock(lock.get(), LOCK_EX), 0);
    ModalAnswerer ok("Tamam");
    list->setCurrentRow(0);
    click(f, "btnListedenSil");
    ASSERT_EQ(ok.seenTexts().size(), 1);
    EXPECT_TRUE(ok.seenTexts().first().startsWith("Görsel Listeden Silinemedi.\nHata : "))
        << ok.seenTexts().first().toStdString();
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(app->readFile("Reklam.ini"), reklam);
}

}  // namespace
