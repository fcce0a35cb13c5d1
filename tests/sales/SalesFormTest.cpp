// The sales form's creation and show: what it reads and sets up, the order in which it calls
// the later parts of the till, the companion programs it starts, and what only the first show
// does.
#include "SalesFormSupport.h"

#include "sales/forms/lineedits/LinePopup.h"
#include "sales/forms/payment/KrediPanel.h"
#include "sales/model/receipt/ReceiptNumber.h"
#include "sales/model/receipt/untFis.h"
#include "sales/model/till/VersionText.h"

#include "core/data/untDoviz.h"
#include "core/data/untIniSettings.h"
#include "core/dialogs/untSplashScreen.h"
#include "core/system/untNetDir.h"
#include "platform/AppDir.h"
#include "platform/TimeService.h"
#include "platform/WindowMessages.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

namespace {

// Fixture for the creation tests; every setting written through it must be in place before
// makeForm, because the form reads them while it is built.
class SalesFormCreation : public SalesFormTest {
protected:
    // One test here sets the time scale to 0, so it is put back to 1.0 before the shared teardown
    // runs, and no later test inherits it.
    void TearDown() override
    {
        TimeService::SetTimeScale(1.0);
        SalesFormTest::TearDown();
    }
    // Writes into the SETTINGS section of the till's ini, the same section the form reads at
    // creation.
    void setting(const char* key, const QString& value) { WriteIniValue("SETTINGS", key, value); }
    // Only the program starts are kept; process kills are recorded under another kind and are
    // checked separately.
    std::vector<ShellCall> started() { return shell->ofKind(ShellCall::Kind::ShellExecute); }
};

TEST_F(SalesFormCreation, CallsTheLaterPartsInTheOrderOfCreation)
{
    TfrmMain& f = makeForm();

    EXPECT_TRUE(f.Created());
    // The exact order matters: the price type is set to 0 while the screen is reset and to 2 once
    // the settings are read, and the currencies are filled in one call with all three codes before
    // the credit buttons load.
    EXPECT_EQ(services.calls,
              QStringList({"SetWarningMessage ", "SetBelgeFiyatTipId 0", "CreateShortCuts", "ClearPendingEntry",
                           "ClearAktifBekletmeKodu", "ClearPendingEdits", "Puvenix Reset", "SetAdisyon none",
                           "SetIsAdisyon 0", "SetIsKrediMenu 0", "SetBelgeFiyatTipId 2", "SetCariBakiye",
                           "SetTeraziMiktar 0", "ClearDara", "FillDovizTipleri TL,USD,EUR", "LoadKrediButtons"}));
    // The first receipt already carries the cashier's name, so a receipt is started during
    // creation and not only on the first show.
    EXPECT_EQ(ScreenFis()->KasiyerAdi(), "Kemal Aksoy") << "the first receipt is started";
    // The document code follows the number of receipts stored for till 1, so the expectation holds
    // whatever rows the fixture database contains.
    EXPECT_EQ(ScreenFis()->BelgeKodu(),
              BelgeKoduFromCount(scalar("SELECT COUNT(*) FROM TBL_POS_FIS_MAIN WHERE KASANO = 1").toInt()));
}

TEST_F(SalesFormCreation, ReadsTheTillTheCoverProductAndTheSettings)
{
    setting("ASKIINDEX", "3");
    setting("ZENTORIAPRINT", "1");
    TfrmMain& f = makeForm();

    // Branch 1 comes from the row of till 1.
    EXPECT_EQ(f.SubeID, 1);
    EXPECT_EQ(f.Session().KuverStokKodu, "KUVER");
    EXPECT_EQ(f.AskiIndex, 3);
    EXPECT_TRUE(f.ZentoriaPrint);
    // Both working folders are created under the application folder when the form is built.
    EXPECT_TRUE(app->exists("LOGS"));
    EXPECT_TRUE(app->exists("ASKI"));
    EXPECT_EQ(f.sBarPanels[6]->text(), ProgramVersionText());
    // The version text in the seventh status panel has the form V1.3 followed by two six-digit
    // groups.
    EXPECT_TRUE(QRegularExpression("^V1\\.3\\.\\d{6}\\.\\d{6}$").match(f.sBarPanels[6]->text()).hasMatch());
    EXPECT_EQ(f.windowTitle(), "Kelvora Zentoria");
    // The form is found as a top-level window by its class name and title.
    EXPECT_NE(FindWindow("TfrmMain", "Kelvora Zentoria"), 0u);
    // The settings panel is not built with the form, so its cost is paid only when it is first
    // opened.
    EXPECT_EQ(f.findChild<SettingsPanel*>("pnlSettings"), nullptr) << "the settings panel is made when first opened";
}

TEST_F(SalesFormCreation, DefaultsWithoutSettings)
{
    // With no cover charge defined, the form takes no cover product.
    dataModule->connDB.execute("DELETE FROM TBL_ZENTORIA_KUVER_TANIM");
    // An empty index falls back to 1.
    setting("ASKIINDEX", "");
    // A value of 1 turns the network check off.
    setting("NETWORKKONTROLUYAPILMASIN", "1");
    TfrmMain& f = makeForm();

    EXPECT_EQ(f.AskiIndex, 1);
    EXPECT_FALSE(f.ZentoriaPrint);
    EXPECT_EQ(f.Session().KuverStokKodu, "") << "no cover product when no cover charge is defined";
    EXPECT_FALSE(NetworkTestEnabled());
    // The network-check flag is process-wide, so it is set back on for the tests that follow.
    SetNetworkTestEnabled(true);
}

TEST_F(SalesFormCreation, AnUnknownTillIsReportedAndTheFormOpensAllTheSame)
{
    setting("KASANO", "9");
    // Answers the next modal with its "Tamam" button and records the text it showed.
    ModalAnswerer ok("Tamam");

    TfrmMain& f = makeForm();

    EXPECT_EQ(ok.seenTexts(), QStringList({"Kasa Numarasının Doğru Girildiğinden Emin Olunuz.!"}));
    // An unknown till finds no branch row, so the branch stays 0.
    EXPECT_EQ(f.SubeID, 0);
    EXPECT_TRUE(f.Created());
    EXPECT_FALSE(services.callsOf("FillDovizTipleri").isEmpty()) << "the settings are loaded";
}

TEST_F(SalesFormCreation, AFailedReconnectStopsTheCreationWithAnEmptyReceipt)
{
    // The connection string points into a folder that does not exist, so the reconnect fails and
    // creation stops before the settings load.
    setting("CONNSTR", "Provider=SQLite;Data Source=" + app->file("yok/klasor/z.db"));

    TfrmMain& f = makeForm();

    EXPECT_FALSE(f.Created());
    EXPECT_TRUE(services.callsOf("FillDovizTipleri").isEmpty()) << "no settings load";
    EXPECT_FALSE(services.calls.contains("CreateShortCuts"));
    // Even after the failed start, the screen holds a receipt, and it has no rows.
    ASSERT_NE(ScreenFis(), nullptr) << "the form never stands without a receipt";
    EXPECT_TRUE(ScreenFis()->Rows().isEmpty());
}

TEST_F(SalesFormCreation, ReturnTemplateAndPrinterFollowTheInvoice)
{
    // An invoice template exists and no return template does, so the first form copies one into
    // the other.
    app->writeFile("Print/FATURA.FR3", "fatura");
    const struct {
        const char* fatura;
        const char* iadeBefore;
        const char* iadeAfter;
    } cases[] = {{"2", "", "2"}, {"2", "1", "1"}, {"0", "", ""}, {"", "", ""}};
    for (const auto& c : cases) {
        setting("FATURAPRINTERINDEX", c.fatura);
        setting("IADEPRINTERINDEX", c.iadeBefore);
        makeForm();
        EXPECT_EQ(ReadIniValue("SETTINGS", "IADEPRINTERINDEX"), c.iadeAfter) << c.fatura << "/" << c.iadeBefore;
    }
    // The missing return template is made as a copy of the invoice template.
    EXPECT_EQ(app->readFile("Print/IADE.FR3"), "fatura");

    app->writeFile("Print/IADE.FR3", "iade");
    makeForm();
    // A return template that already exists is not overwritten by the invoice template.
    EXPECT_EQ(app->readFile("Print/IADE.FR3"), "iade") << "an existing return template stays";
}

TEST_F(SalesFormCreation, OnlineOrderButton)
{
    const struct {
        const char* name;
        const char* qarvo;
        const char* file;
        bool visible;
        const char* caption;
    } cases[] = {
        {"Qarvo", "1", nullptr, true, "QARVO SİPARİŞ"},
        {"ZentoriaProgram", "0", "ZentoriaSiparis.Exe", true, "ONLINE SİPARİŞ"},
        {"KelvoraProgram", "", "kelvoraonlinesiparis.exe", true, "ONLINE SİPARİŞ"},
        {"None", "0", nullptr, false, "ONLINE SİPARİŞ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setting("QARVOSIPARIS", c.qarvo);
        if (c.file)
            app->writeFile(c.file, "");
        TfrmMain& f = makeForm();
        EXPECT_EQ(ScreenControl(f, "btnSiparis")->isVisibleTo(&f), c.visible);
        EXPECT_EQ(ScreenText(f, "btnSiparis"), c.caption);
        if (c.file)
            QFile::remove(app->file(c.file));
    }
}

TEST_F(SalesFormCreation, CompanyAndShortcutPicturesWhenTheyAreThere)
{
    // A 40×20 JPEG saved under the expected name must come back on the label at that size.
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(app->file("FIRMALOGO.jpg"), "JPG"));

    TfrmMain& f = makeForm();

    EXPECT_TRUE(ScreenControl<QLabel>(f, "ImgFirmaLogo")->isVisibleTo(&f));
    EXPECT_EQ(ScreenControl<QLabel>(f, "ImgFirmaLogo")->pixmap().size(), QSize(40, 20));
    // The shortcut picture has no file here, so it stays hidden.
    EXPECT_FALSE(ScreenControl(f, "ImgShortCuts")->isVisibleTo(&f));
}

TEST_F(SalesFormCreation, FiscalDeviceProgramByDeviceType)
{
    // All three device programs exist, so only the device type decides which one, if any, is
    // started.
    for (const char* program : {"KelvoraIWE280.exe", "FP300Service.exe", "InposArabirim.exe"})
        app->writeFile(program, "");
    const struct {
        int type;
        const char* started;
        bool running;
    } cases[] = {
        {0, nullptr, false},
        {1, "KelvoraIWE280.exe", false},
        {1, nullptr, true},
        {2, "FP300Service.exe", false},
        {3, "FP300Service.exe", false},
        {4, "InposArabirim.exe", false},
        {5, nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Each case starts from an empty record of shell calls and running programs, so earlier
        // forms do not count.
        shell->calls.clear();
        shell->running.clear();
        if (c.running)
            shell->running << c.started << "KelvoraIWE280.exe";
        setting("KASATIP", QString::number(c.type));
        makeForm();
        QStringList programs;
        for (const ShellCall& call : started()) {
            // The card-terminal program is left out, because its start depends on its own setting,
            // which the next test covers.
            if (!call.program.endsWith("VerEvozaZiza.exe")) {
                programs << QFileInfo(call.program).fileName();
                EXPECT_EQ(call.verb, "open");
                // Every device program is opened with the "open" verb and minimized.
                EXPECT_EQ(call.mode, TShowMode::Minimized);
            }
        }
        EXPECT_EQ(programs, c.started ? QStringList({c.started}) : QStringList());
    }

    QFile::remove(app->file("FP300Service.exe"));
    shell->calls.clear();
    setting("KASATIP", "2");
    makeForm();
    // With its file removed, the type 2 program is not started, and no other program is started in
    // its place.
    EXPECT_TRUE(started().empty()) << "a missing program is not started";
}

TEST_F(SalesFormCreation, CardTerminalProgramIsEndedAndStartedAfresh)
{
    // The form's timed steps then take no real time; TearDown sets the scale back to 1.0.
    TimeService::SetTimeScale(0.0);
    app->writeFile("VerEvozaZiza.exe", "");
    app->writeFile("pos/VerEvozaZiza.exe", "");
    const struct {
        const char* name;
        QString folder;
        bool running;
        QString startedFrom;
    } cases[] = {
        {"BesideTheProgram", "", true, app->file("VerEvozaZiza.exe")},
        {"NotRunning", "", false, app->file("VerEvozaZiza.exe")},
        {"FolderWithSeparator", app->file("pos") + "/", true, app->file("pos/VerEvozaZiza.exe")},
        {"FolderWithoutSeparatorOnlyEnds", app->file("pos"), true, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteIniValue("POS", "PATHKREDIKART", c.folder);
        shell->calls.clear();
        shell->running.clear();
        if (c.running)
            shell->running << "VerEvozaZiza.exe";
        makeForm();
        // A running copy is ended exactly once, and nothing is ended when none runs, while the
        // start happens in both cases.
        EXPECT_EQ(shell->ofKind(ShellCall::Kind::KillProcess).size(), c.running ? 1u : 0u);
        std::vector<ShellCall> pos;
        for (const ShellCall& call : started()) {
            if (call.program.endsWith("VerEvozaZiza.exe"))
                pos.push_back(call);
        }
        if (c.startedFrom.isEmpty()) {
            EXPECT_TRUE(pos.empty());
        } else {
            ASSERT_EQ(pos.size(), 1u);
            EXPECT_EQ(pos.front().program, c.startedFrom);
            EXPECT_EQ(pos.front().mode, TShowMode::Minimized);
        }
    }
}

TEST_F(SalesFormCreation, CallerIdDeviceIsStartedWhenTicked)
{
    const struct {
        const char* name;
        bool ticked;
        std::function<void(TfrmMain&)> start;
        bool starts;
        const char* info;
    } cases[] = {
        {"NotTicked", false, nullptr, true, ""},
        {"Started", true, nullptr, true, ""},
        {"Refused", true, nullptr, false, "Caller ID Hatası, Cihaz kurulumu yapılmamış olabilir."},
        {"Raised", true, [](TfrmMain&) { throw std::runtime_error("CIDv5 yok"); }, true,
         "Caller ID Hatası, Cihaz kurulumu yapılmamış olabilir."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Calls are cleared per case so that each case counts only its own StartCallerID call.
        services.calls.clear();
        setting("CALLERID", c.ticked ? "1" : "0");
        services.onStartCallerID = c.start;
        services.callerIdStarts = c.starts;
        TfrmMain& f = makeForm();
        EXPECT_EQ(services.callsOf("StartCallerID").size(), c.ticked ? 1 : 0);
        EXPECT_EQ(ScreenText(f, "lblInfo"), c.info);
        EXPECT_TRUE(f.Created());
    }
}

TEST_F(SalesFormCreation, HeadOfficePollingOnlyWithTheHeadOfficeConnected)
{
    // With the head-office connection closed, the message-polling timer is left stopped.
    EXPECT_FALSE(makeForm().tmrPosMesaj->isActive());

    // Opening the head-office connection on the same database before creation is enough to start
    // the polling.
    dataModule->ConnMrk.setConnectionString(app->connectionString());
    dataModule->ConnMrk.open();
    EXPECT_TRUE(makeForm().tmrPosMesaj->isActive());
}

TEST_F(SalesFormCreation, UnitPriceLabelFollowsItsSetting)
{
    for (bool ticked : {true, false}) {
        setting("OZELLIKBIRIMFIYAT", ticked ? "1" : "0");
        TfrmMain& f = makeForm();
        // Visibility is taken relative to the line popup's feature panel, since that panel itself
        // may be hidden when the form is built.
        EXPECT_EQ(f.findChild<QLabel*>("lblBirimFiyat")->isVisibleTo(f.LinePopup().OzellikPanel()), ticked);
    }
}

// ---- show -------------------------------------------------------------------------------------

class SalesFormShow : public SalesFormTest { };

TEST_F(SalesFormShow, FirstShowDefinesTheLoyaltyCardStartsTheTablePlanLoopAndANewReceipt)
{
    // The order setting is 0 and the order program exists, so the first show clicks the order
    // button once.
    WriteIniValue("SETTINGS", "QARVOSIPARIS", "0");
    app->writeFile("ZentoriaSiparis.Exe", "");
    // The font size in the program ini must override the size that the skin gives the credit keys.
    WriteProgramIniValue("KREDIMENU", "FONT_SIZE", "14");
    ShowSplashScreen();
    makeForm();
    // Calls made during creation are dropped, so what follows counts only the show.
    services.calls.clear();

    ShowActive(form.get());

    // The first show writes credit entry 98 into the program ini as a ticket-type entry.
    EXPECT_EQ(ReadProgramIniValue("KREDI", "ADI98"), "PUVENIX");
    EXPECT_EQ(ReadProgramIniValue("KREDI", "ISTICKET98"), "1");
    // Either the table-plan timer is running or its first pass has already run, which shows as a
    // call to EFaturaListesiGuncelle.
    EXPECT_TRUE(form->tmrMasa->isActive() || !services.callsOf("EFaturaListesiGuncelle").isEmpty())
        << "the table-plan loop is enabled";
    QPushButton* krediKey = form->KrediMenu()->Key(1);
    // Polishing applies the style sheet first, so the font read next reflects the skin and the ini
    // override together.
    krediKey->ensurePolished();
    EXPECT_EQ(krediKey->font().pointSize(), 14) << "the till's size wins over the skin's";
    // The first show closes the splash screen and clears its pointer.
    EXPECT_EQ(frmSplashScreen, nullptr);
    EXPECT_EQ(services.callsOf("btnSiparisClick").size(), 1);
    EXPECT_EQ(services.callsOf("ClearPendingEntry").size(), 1) << "a new receipt";
    EXPECT_EQ(services.callsOf("LoadShortCuts").size(), 1);
    EXPECT_FALSE(services.callsOf("ArrangeScreen").isEmpty());
    EXPECT_TRUE(services.callsOf("ShowCustomerScreen").isEmpty()) << "one monitor, no customer screen";
    // With one monitor no customer screen is shown, and the form is placed at the top-left corner.
    EXPECT_EQ(form->frameGeometry().topLeft(), QPoint(0, 0));
}

TEST_F(SalesFormShow, LaterShowsOnlyLayOutAndLoadTheShortcuts)
{
    showForm();
    services.calls.clear();

    // Hiding and showing again counts as a later show: the shortcuts are loaded again, but no new
    // receipt is started and the order button is not clicked.
    form->hide();
    ShowActive(form.get());

    EXPECT_EQ(services.callsOf("LoadShortCuts").size(), 1);
    EXPECT_TRUE(services.callsOf("ClearPendingEntry").isEmpty());
    EXPECT_TRUE(services.callsOf("btnSiparisClick").isEmpty());
}

TEST_F(SalesFormShow, TheOrderProgramIsStartedOnlyForTheTillsOwnOrderModule)
{
    app->writeFile("ZentoriaSiparis.Exe", "");
    WriteIniValue("SETTINGS", "QARVOSIPARIS", "1");
    showForm();
    // When the order setting is 1, the program's own order module is not started even though its
    // file exists.
    EXPECT_TRUE(services.callsOf("btnSiparisClick").isEmpty()) << "Qarvo's module is not started";

    // A new form is needed, because only the first show of each form clicks the order button.
    form.reset();
    QFile::remove(app->file("ZentoriaSiparis.Exe"));
    WriteIniValue("SETTINGS", "QARVOSIPARIS", "0");
    services.calls.clear();
    showForm();
    EXPECT_TRUE(services.callsOf("btnSiparisClick").isEmpty()) << "no program, no button";
}

TEST_F(SalesFormShow, ShortcutPictureListsTakeTheirSizeFromProgramIni)
{
    WriteProgramIniValue("SHORTCUTS", "RESIMWIDTH", "80");
    WriteProgramIniValue("SHORTCUTS", "RESIMHEIGHT", "60");
    TfrmMain& f = showForm();

    // The form keeps 15 picture lists, each holding 36 images at the size read from the program
    // ini.
    ASSERT_EQ(f.ImgList.size(), 15u);
    for (const TImageList& list : f.ImgList) {
        EXPECT_EQ(list.Size(), QSize(80, 60));
        EXPECT_EQ(list.Count(), 36);
    }
}

TEST_F(SalesFormShow, AMissingProgramIconIsReportedOncePerShow)
{
    QFile::remove(app->file("Zentoria.ico"));
    ModalAnswerer ok("Tamam");

    TfrmMain& f = showForm();

    ASSERT_EQ(ok.answered(), 1);
    // The message names the full path of the icon, and it comes only once even though there are
    // several picture lists; the first list stays empty.
    EXPECT_EQ(ok.seenTexts().first(), AppDir() + "/Zentoria.ico Dosyası Bulunamadı.!");
    EXPECT_EQ(f.ImgList.front().Count(), 0);
}

TEST_F(SalesFormShow, ResizingLaysTheShortcutsOut)
{
    TfrmMain& f = showForm();
    services.calls.clear();
    f.resize(f.width() - 10, f.height() - 10);
    // The resize event is delivered only when events are processed, and it lays the shortcuts out
    // again.
    QApplication::processEvents();
    EXPECT_FALSE(services.callsOf("ArrangeScreen").isEmpty());
}

}  // namespace
