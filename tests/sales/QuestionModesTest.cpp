// ENTER in the sales screen's questions and numbered menus: resuming today's stock count from
// its file, shutting the computer down, the card terminal's end of day, a printed X or Z
// report, a choice of the function or report menu and a payment-type number, on the form with
// the till's own parts; and the count file's lines read from both ends.
#include "SalesFormSupport.h"

#include "sales/forms/TillParts.h"
#include "sales/forms/keypad/FormKeys.h"
#include "sales/model/receipt/ReceiptListModel.h"
#include "sales/model/receipt/untFis.h"
#include "sales/model/receipt/untFisRows.h"
#include "sales/model/till/SayimFile.h"

#include "core/data/untDbHelpers.h"
#include "core/data/untIniSettings.h"
#include "core/data/untTextHelpers.h"
#include "core/dialogs/untMessage.h"
#include "platform/IniFile.h"
#include "platform/TimeService.h"

#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>

#include <gtest/gtest.h>

namespace {

using KeyMode = TKeypadMode;

// A count row's caption written out: the name in 20, the quantity and unit right-aligned in 12.
QString caption(const QString& name, const QString& miktar)
{
    // leftJustified pads without cutting, so a name over 20 characters must already be cut by the
    // caller.
    return name.leftJustified(20) + miktar.rightJustified(12);
}

// ---- the count file ----------------------------------------------------------------------------

TEST(SayimFileTest, ALineIsReadFromBothEnds)
{
    // The barcode is the first field, and the unit and quantity are the last two. Everything
    // between them is the name, semicolons included. A quantity with a dot is read as a decimal. A
    // quantity that is not a number, is empty or is missing becomes 1, and a two-field line has no
    // unit.
    struct Case {
        const char* line;
        QString barkod;
        QString stokAdi;
        QString birim;
        const char* miktar;
    } cases[] = {
        {"8690000000012;ÇAY;KG;2,5", "8690000000012", "ÇAY", "KG", "2,5"},
        {"8690000000012;ÇAY; SİYAH;KG;2,5", "8690000000012", "ÇAY; SİYAH", "KG", "2,5"},
        {"101;A;B;C;AD;4", "101", "A;B;C", "AD", "4"},
        {"101;SU;AD;2.25", "101", "SU", "AD", "2,25"},
        {"101;SU;AD;iki", "101", "SU", "AD", "1"},
        {"101;SU;AD;", "101", "SU", "AD", "1"},
        {"101;SU", "101", "SU", "", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const TSayimSatiri satir = ParseSayimSatiri(QString::fromUtf8(c.line));
        EXPECT_EQ(satir.Barkod, c.barkod);
        EXPECT_EQ(satir.StokAdi, c.stokAdi);
        EXPECT_EQ(satir.Birim, c.birim);
        EXPECT_EQ(satir.Miktar.toString(), c.miktar);
    }
}

TEST(SayimFileTest, TheFileGivesItsLinesWithoutBlankOnesAndTheCaptionLinesThemUp)
{
    TestAppFolder app;
    // The blank line between the two CRLFs must not become a row.
    app.writeFile("Sayim.Txt", "8690000000012;ÇAY; SİYAH;KG;2,5\r\n\r\n101;BİR ÇOK UZUN ADLI ÜRÜN;AD;12\r\n");

    const std::optional<std::vector<TSayimSatiri>> satirlar = ReadSayimFile(app.file("Sayim.Txt"));

    ASSERT_TRUE(satirlar.has_value());
    ASSERT_EQ(satirlar->size(), 2u);
    EXPECT_EQ(SayimCaption((*satirlar)[0]), caption("ÇAY; SİYAH", "2,5 KG"));
    // SayimCaption cuts the name at 20, which is why the caption built for comparison passes the
    // name already cut.
    EXPECT_EQ(SayimCaption((*satirlar)[1]), caption("BİR ÇOK UZUN ADLI ÜR", "12 AD")) << "the name is cut at 20";
    // A missing file gives no value at all, not an empty list.
    EXPECT_FALSE(ReadSayimFile(app.file("Yok.Txt")).has_value());
}

// The till writes the count file in the Windows Turkish code page, and a file that went through
// another machine may end its lines otherwise.
TEST(SayimFileTest, ACountFileInTheTurkishCodePageReadsWhateverEndsItsLines)
{
    TestAppFolder app;
    // The escaped bytes must come out as the letters in the expected names below. The lines end in
    // CRLF, LF, a lone CR, and nothing at the end of the file.
    app.writeFile("Sayim.Txt",
                  "869;S\xFCt 1 L;AD;12\r\n"
                  "2000017;Peynir; beyaz;KG;0,75\n"
                  "3;\xC7"
                  "ay \xDE\xFE"
                  "eker;AD;1\r"
                  "4;Su;AD;2");

    const std::optional<std::vector<TSayimSatiri>> satirlar = ReadSayimFile(app.file("Sayim.Txt"));

    ASSERT_TRUE(satirlar.has_value());
    QStringList adlar;
    for (const TSayimSatiri& satir : *satirlar)
        adlar << satir.StokAdi + "|" + satir.Miktar.toString();
    EXPECT_EQ(adlar, (QStringList {"Süt 1 L|12", "Peynir; beyaz|0,75", "Çay Şşeker|1", "Su|2"}));
}

// ---- on the form -------------------------------------------------------------------------------

// The seams the questions hand their work to: payments, the X/Z record and the head office's
// count list.
class QuestionRecording : public RecordingServices {
public:
    // Records the payment type and the number the session held when the payment was asked for.
    void OdemeAl(TSaleSession& Session, int KrediNo) override
    {
        calls << QStringLiteral("OdemeAl %1 [%2]").arg(KrediNo).arg(Session.Barkod);
    }
    // Returns xzRecorded, so a case can make the record fail.
    bool SaveXZLog(TSaleSession&, const QString& Tip, QDate IlkTarih, QDate SonTarih) override
    {
        calls << "SaveXZLog " + Tip + " " + IlkTarih.toString(Qt::ISODate) + " " + SonTarih.toString(Qt::ISODate);
        return xzRecorded;
    }
    void LoadSayim(TSaleSession&) override { calls << "LoadSayim"; }
    // The menu command with the Tag its key had when it ran.
    void RunDeviceCommand(TSaleSession&, TDeviceCommand Command) override
    {
        // Reads the key's Tag during the call. The end-of-day test expects 1 here and 0 once the
        // call is over.
        const QAbstractButton* gunSonu = FormKey(*ScreenForm(), QStringLiteral("btnPosGunSonu"));
        calls << QStringLiteral("RunDeviceCommand %1 Tag %2").arg(int(Command)).arg(gunSonu->property("Tag").toInt());
    }

    bool xzRecorded = true;
};

// The sales form over the till's own parts, with settings commands and head-office calls recorded.
class QuestionModesTest : public SalesFormTest {
protected:
    void SetUp() override
    {
        SalesFormTest::SetUp();
        // The error signal's beeps take no time here.
        TimeService::SetTimeScale(0.0);
    }
    void TearDown() override
    {
        // The form goes first, while the recording services and the time scale it may still use
        // are in place.
        form.reset();
        TimeService::SetTimeScale(1.0);
        SalesFormTest::TearDown();
    }
    // The form over the till's parts; the payment keys are recorded instead when asked.
    TfrmMain& openTill(bool RecordPayments = false)
    {
        // Payment keys, item entry and mode entry are replaced only when asked. Otherwise the
        // till's own ones from parts are used.
        TSalesFormServices seams = parts.Services();
        seams.SettingsCommands = &recording;
        seams.HeadOffice = &recording;
        if (RecordPayments) {
            seams.PaymentKeys = &recording;
            seams.ItemEntry = &recordingEntry;
            seams.ModeEntry = &recordingModes;
        }
        form = std::make_unique<TfrmMain>(seams);
        ShowActive(form.get());
        form->showNormal();
        form->resize(1024, 768);
        QApplication::processEvents();
        // Calls made while the form opened are dropped, so each test sees only its own.
        recording.calls.clear();
        return *form;
    }
    // The form's item entry: the recording one when openTill(true) was used, the till's own
    // otherwise.
    IItemEntry& entry() const { return *form->Services().ItemEntry; }
    QPushButton* key(const QString& name) const
    {
        auto* found = form->findChild<QPushButton*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    void type(const QString& keys) const { TypeOnKeypad(*form, keys); }
    void enter() const { PressEnter(*form); }
    QStringList lines() const { return MessageLines(*form); }
    QStringList listed() const
    {
        QStringList captions;
        for (int i = 0; i < form->lstSatisModel->ItemCount(); ++i)
            captions << form->lstSatisModel->Item(i).Caption;
        return captions;
    }
    // ENTER, with the message box it may bring up read and closed; the box's text, or "" when
    // none came up.
    QString enterAndReadMessage() const
    {
        // Empty when ENTER brings up no message box. An ASSERT failing inside the handler returns
        // only from that lambda.
        QString shown;
        WhileModal([this] { enter(); },
                   [&shown](QWidget* modal) {
                       auto* message = qobject_cast<TfrmMessage*>(modal);
                       ASSERT_NE(message, nullptr);
                       shown = message->lblMessage->text();
                       message->btnOkClick();
                   });
        return shown;
    }
    QString todaysCountFile() const
    {
        // Today's count file lies under HAREKET, named from the till number and the server's date.
        return "HAREKET/" + GetSymFileName(ReadIniValue("SETTINGS", "KASANO"), GetServerDate().date());
    }
    QVariant cashier(const char* column)
    {
        // column is spliced into the SQL, so only a fixed column name may be passed.
        return scalar(QStringLiteral("SELECT %1 FROM TBL_KASIYER_MAIN WHERE ID = 1").arg(QLatin1String(column)));
    }

    void setCashierOnline() const
    {
        db::TQuery q(dataModule->connDB);
        // Marks the cashier online at a terminal, so the shutdown test can see both cleared.
        q.setSQL("UPDATE TBL_KASIYER_MAIN SET ONLINE = 1, TERMINAL = 'KASA-01' WHERE ID = 1");
        q.execSQL();
    }

    QuestionRecording recording;
    // Declared before the two entries below, because their initializers read parts' services.
    TillParts parts {nullptr, nullptr, &recording, &recording};
    // The till's own item entry and mode entry once more, their payments recorded.
    TillItemEntry recordingEntry {
        *parts.Services().ParkedReceipts,
        {&recordingModes, parts.Services().LineEdits, &recording, parts.Services().ShortCuts, &recording, nullptr}};
    // Built from the same services as the till's own mode entry, except that the payment-facing
    // ones are the recording ones.
    TillModeEntry recordingModes {TModeEntryParts {ServiceOrNone<IPaymentDevices>(nullptr), recordingEntry,
                                                   *parts.Services().ShortCuts, recording, *parts.Services().FisStore,
                                                   *parts.Services().TableBill, *parts.Services().ParkedReceipts,
                                                   recording, recording, ServiceOrNone<IEInvoiceUsers>(nullptr)}};
};

// Menu number 5 is the count. Because today's file exists, the till first asks whether to carry
// on. Yes copies today's file over Sayim.Txt, lists its rows and reads the count list again. A
// scan afterwards adds a count row, not a sale line.
TEST_F(QuestionModesTest, YesToTheEarlierCountCarriesOnFromTodaysCountFile)
{
    const QByteArray today = "8690000000012;ÇAY; SİYAH;KG;2,5\r\n101;SU;AD;3\r\n";
    app->writeFile(todaysCountFile(), today);
    app->writeFile("Sayim.Txt", "999;DÜNKÜ SAYIM;AD;1\r\n");
    TfrmMain& f = openTill();
    key("btnMenu")->click();
    type("5");
    enter();
    ASSERT_EQ(entry().Mode(KeyMode::IsSayimLoadSoru), 1) << "today's count file exists: the till asks first";

    enter();

    EXPECT_EQ(entry().Mode(KeyMode::IsSayimLoadSoru), 0);
    EXPECT_EQ(entry().Mode(KeyMode::IsSayim), 1);
    EXPECT_EQ(app->readFile("Sayim.Txt"), today);
    EXPECT_EQ(recording.callsOf("LoadSayim").size(), 1) << "the count's own list is read again too";
    EXPECT_EQ(listed(), QStringList({caption("ÇAY; SİYAH", "2,5 KG"), caption("SU", "3 AD")}));
    const auto* cay = dynamic_cast<const TSayimRow*>(f.lstSatisModel->Item(0).Row);
    ASSERT_NE(cay, nullptr);
    EXPECT_EQ(cay->Barkod(), "8690000000012");
    EXPECT_EQ(cay->StokAdi(), "ÇAY; SİYAH");
    EXPECT_EQ(cay->Birim(), "KG");
    EXPECT_DOUBLE_EQ(cay->Miktar(), 2.5);
    EXPECT_EQ(lines(), QStringList({"*   SAYIM İŞLEMİ   *", "*   DEVAM EDİYOR   *"}));

    type("101");
    enter();
    EXPECT_EQ(listed().size(), 3) << "the next product is counted after the loaded ones";
    EXPECT_TRUE(ScreenFis()->SatisRows().isEmpty());
}

// Only an older Sayim.Txt exists. Yes starts an empty count, loads nothing and leaves the old file
// as it was.
TEST_F(QuestionModesTest, AnOlderCountFileIsNotTakenForTodays)
{
    app->writeFile("Sayim.Txt", "999;DÜNKÜ SAYIM;AD;1\r\n");
    openTill();
    entry().SetMode(form->Session(), KeyMode::IsSayimLoadSoru, 1);

    enter();

    EXPECT_EQ(entry().Mode(KeyMode::IsSayim), 1);
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_TRUE(recording.callsOf("LoadSayim").isEmpty());
    EXPECT_EQ(app->readFile("Sayim.Txt"), "999;DÜNKÜ SAYIM;AD;1\r\n") << "nothing replaced it";
}

// 14 closes the menu. The count and its counted rows must survive that.
TEST_F(QuestionModesTest, ClosingTheMenuDuringACountKeepsTheCountedRows)
{
    TfrmMain& f = openTill();
    key("btnMenu")->click();
    type("5");
    enter();
    ASSERT_EQ(entry().Mode(KeyMode::IsSayim), 1) << "no count file of today: the count starts at once";
    type("101");
    enter();
    ASSERT_EQ(listed().size(), 1);
    key("btnMenu")->click();
    type("14");

    enter();

    EXPECT_FALSE(f.findChild<QFrame*>("pnlMenu")->isVisible());
    EXPECT_EQ(entry().Mode(KeyMode::IsSayim), 1);
    ASSERT_EQ(listed().size(), 1);
    // Touching the counted row reads the row the list holds: it must still be there.
    f.lstSatisClick(f.lstSatisModel->index(0, 0));
    EXPECT_NE(dynamic_cast<const TSayimRow*>(f.lstSatisModel->Item(0).Row), nullptr);
    type("101");
    enter();
    EXPECT_EQ(listed().size(), 2) << "the menu's number does not lead the next scan";
}

// While the menu is open its four keys work, and keys outside it, such as the drawer key, are
// disabled.
TEST_F(QuestionModesTest, TheFunctionMenusKeysStayUsableWhileItIsOpen)
{
    TfrmMain& f = openTill();

    key("btnMenu")->click();

    ASSERT_TRUE(f.findChild<QFrame*>("pnlMenu")->isVisible());
    for (const char* name : {"btnKasaGiris", "btnSayim", "btnClosePC", "btnCloseMenu"})
        EXPECT_TRUE(key(name)->isEnabled()) << name;
    EXPECT_FALSE(key("btnCekmeceAc")->isEnabled()) << "the keys outside the menu rest while it is open";
}

// The remote-support command is the one a supporter asks for when a count goes wrong, and a
// failure it showed is news only until the menu is opened again.
TEST_F(QuestionModesTest, RemoteSupportIsUsableDuringACountAndAFailureShowsOnlyUntilTheMenuOpensAgain)
{
    // In the test run the remote-support program cannot be opened, so the click shows the failure
    // text with the "failed" state.
    TfrmMain& f = openTill();
    key("btnMenu")->click();
    QPushButton* ammy = key("btnAmmy");
    ammy->click();
    ASSERT_EQ(ammy->text(), "9 - UZAK YARDIM PROGRAMI AÇILAMADI.!");
    ASSERT_EQ(ammy->property("state").toString(), "failed");
    key("btnCloseMenu")->click();

    key("btnMenu")->click();

    EXPECT_EQ(ammy->text(), "9 - UZAK YARDIM PROGRAMINI AÇ");
    EXPECT_EQ(ammy->property("state").toString(), "") << "the failure's red is gone with its words";

    // With no count file of today, 5 starts the count at once and closes the menu.
    type("5");
    enter();
    ASSERT_EQ(entry().Mode(KeyMode::IsSayim), 1);
    ASSERT_FALSE(f.findChild<QFrame*>("pnlMenu")->isVisible());
    EXPECT_TRUE(ammy->isEnabled()) << "the count leaves the remote-support command usable";
    EXPECT_TRUE(key("btnSayim")->isEnabled());
}

TEST_F(QuestionModesTest, AMenuNumberPressesTheKeyWhoseCaptionStartsWithIt)
{
    struct Case {
        const char* typed;
        KeyMode mode;  // the mode the key leads to
        int value;
        bool menuOpen;
    } cases[] = {
        {"1", KeyMode::IsKasaGiris, 1, false},  // "1 - KASA GİRİŞ", not "10 - POS PROGRAMINI ÇALIŞTIR"
        {"2", KeyMode::IsKasaCikis, 1, false},
        {"13", KeyMode::IsRestartPCSoru, 1, false},  // "13 - KASAYI KAPAT", not "1 - KASA GİRİŞ"
        {"14", KeyMode::IsShowMenu, 0, false},
        {"99", KeyMode::IsShowMenu, 1, true},
    };
    // Each case opens the menu afresh. btnIptal at the end must put the mode back to 0 before the
    // next case.
    TfrmMain& f = openTill();
    auto* menu = f.findChild<QFrame*>("pnlMenu");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        key("btnMenu")->click();
        ASSERT_TRUE(menu->isVisible());
        type(c.typed);

        enter();

        EXPECT_EQ(entry().Mode(c.mode), c.value);
        EXPECT_EQ(menu->isVisible(), c.menuOpen);
        if (c.menuOpen) {
            EXPECT_TRUE(f.Session().Barkod.isEmpty()) << "a number without a key is forgotten";
        }
        key("btnIptal")->click();
        ASSERT_EQ(entry().Mode(c.mode), 0);
    }
}

// 6 asks for a first date: it sets the movement-file mode and shows today in ddMMyyyy, which is
// also left in Barkod. 9 runs and returns to the idle lines. 77 matches no key, so the panel stays
// open.
TEST_F(QuestionModesTest, AReportMenuNumberPressesItsKeyThenShowsTheIdleLinesUnlessADateIsAsked)
{
    struct Case {
        const char* typed;
        bool raporOpen;
        int hareket;  // the movement-file date mode
        QStringList shown;
    } cases[] = {
        {"6", false, 1, {"İLK  TARİHİ  GİRİNİZ", GetServerDate().date().toString("ddMMyyyy")}},
        {"9", false, 0, {"*** SATIŞ İŞLEMİ ***", ""}},
        {"77", true, 0, {"*** SATIŞ İŞLEMİ ***", ""}},
    };
    TfrmMain& f = openTill();
    auto* rapor = f.findChild<QFrame*>("pnlRapor");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        key("btnRaporMenu")->click();
        ASSERT_TRUE(rapor->isVisible());
        type(c.typed);

        enter();

        EXPECT_EQ(rapor->isVisible(), c.raporOpen);
        EXPECT_EQ(entry().Mode(KeyMode::HareketDosyaOlusturma), c.hareket);
        // The message lines are always padded to 20 characters.
        EXPECT_EQ(lines(), QStringList({c.shown[0].leftJustified(20), c.shown[1].leftJustified(20)}));
        EXPECT_EQ(f.Session().Barkod, c.hareket ? c.shown[1] : QString()) << "the date stays to be confirmed";
        key("btnIptal")->click();
    }
}

// Yes runs the card terminal's end of day once, with the key's Tag at 1 during the call and back
// at 0 afterwards.
TEST_F(QuestionModesTest, YesToTheCardTerminalsEndOfDayPressesItsKeyMarkedForIt)
{
    TfrmMain& f = openTill();
    entry().SetMode(f.Session(), KeyMode::IsPosRaporuSoru, 1);
    QPushButton* gunSonu = key("btnPosGunSonu");

    enter();

    EXPECT_EQ(recording.callsOf("RunDeviceCommand"),
              QStringList {QStringLiteral("RunDeviceCommand %1 Tag 1").arg(int(TDeviceCommand::PosGunSonu))});
    EXPECT_EQ(gunSonu->property("Tag").toInt(), 0);
    EXPECT_EQ(entry().Mode(KeyMode::IsPosRaporuSoru), 0);
}

// Both reports are recorded with today as first and last date, and the list is cleared either way.
// No message box comes up in any case. When the record succeeds the question mode stays at 1 and
// the test clears it itself; when it fails the mode is back to 0.
TEST_F(QuestionModesTest, APrintedXOrZReportIsRecordedForToday)
{
    struct Case {
        KeyMode mode;
        const char* tip;
        bool recorded;  // the till can record the report
        int modeAfter;  // the record leaves the question itself
        QString message;
    } cases[] = {
        {KeyMode::IsXRaporu, "X", true, 1, ""},
        {KeyMode::IsZRaporu, "Z", true, 1, ""},
        {KeyMode::IsZRaporu, "Z", false, 0, ""},
    };
    TfrmMain& f = openTill();
    const QString bugun = GetServerDate().date().toString(Qt::ISODate);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip);
        recording.calls.clear();
        recording.xzRecorded = c.recorded;
        // A row to show that ENTER empties the list.
        f.lstSatisModel->AddItem("RAPOR SATIRI", QString(), nullptr);
        entry().SetMode(f.Session(), c.mode, 1);

        EXPECT_EQ(enterAndReadMessage(), c.message);

        EXPECT_EQ(recording.callsOf("SaveXZLog"),
                  QStringList({QStringLiteral("SaveXZLog %1 %2 %2").arg(c.tip, bugun)}));
        EXPECT_TRUE(listed().isEmpty());
        EXPECT_EQ(entry().Mode(c.mode), c.modeAfter);
        // Clears the mode left set, so the next case starts from a known state.
        if (entry().Mode(c.mode))
            entry().SetMode(f.Session(), c.mode, 0);
    }
}

// Types 4 and 6 have names in Program.ini. Nothing typed pays with the shown type 4, and 6 pays
// with type 6. Type 7 has no name and is refused. "04" is refused too, even though type 4 exists.
TEST_F(QuestionModesTest, APaymentTypeNumberPaysWithThatTypeOrIsRefused)
{
    struct Case {
        const char* typed;
        QStringList paid;
        bool menuLeft;
    } cases[] = {
        {"", {"OdemeAl 4 []"}, true},  // the type the menu shows
        {"6", {"OdemeAl 6 []"}, true},  // the typed number is the type, not the amount
        {"7", {}, false},
        {"04", {}, false},
    };
    IniWrite(app->file("Program.ini"), "KREDI", "ADI4", "VISA");
    IniWrite(app->file("Program.ini"), "KREDI", "ADI6", "YEMEK KARTI");
    TfrmMain& f = openTill(true);
    // The payment keys are recorded here; the menu's key that carries the shown type stays.
    auto* krediMenu = new QPushButton(&f);
    // Parented to the form, so it goes when the form is reset.
    krediMenu->setObjectName("btnKrediMenu");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        recording.calls.clear();
        // The beep count before ENTER, so a refusal shows as at least one more.
        const size_t beeps = shell->ofKind(ShellCall::Kind::Beep).size();
        entry().SetMode(f.Session(), KeyMode::IsKrediMenu, 1);
        ASSERT_EQ(MessageLines(f)[0].trimmed(), "04-VISA");
        type(c.typed);
        const QStringList before = lines();

        enter();

        EXPECT_EQ(recording.callsOf("OdemeAl"), c.paid);
        EXPECT_EQ(entry().Mode(KeyMode::IsKrediMenu), c.menuLeft ? 0 : 1);
        if (!c.menuLeft) {
            EXPECT_GT(shell->ofKind(ShellCall::Kind::Beep).size(), beeps) << "the error signal";
            EXPECT_EQ(lines(), before) << "\" TANIMSIZ KREDİ  NO \" came and went";
            EXPECT_EQ(f.Session().Barkod, c.typed);
            entry().SetMode(f.Session(), KeyMode::IsKrediMenu, 0);
            f.ResetBarkod();
        }
    }
}

TEST_F(QuestionModesTest, ShuttingDownRunsTheCommandOfTheSettingsAfterTheCashierGoesOffline)
{
    // The script writes its arguments into kapandi.txt beside itself and exits with its first
    // argument as the status.
    const QString script = app->file("kapat.sh");
    app->writeFile("kapat.sh", "#!/bin/sh\nprintf '%s' \"$*\" > \"$(dirname \"$0\")/kapandi.txt\"\nexit \"$1\"\n");
    // Without the owner's execute bit the shell could not run the script directly.
    QFile::setPermissions(script, QFile::permissions(script) | QFileDevice::ExeOwner);
    // An empty command shows the settings message and leaves the cashier online. An exit status of
    // 0 or 3 both take the cashier offline. Status 3 also shows the failure with its exit code.
    struct Case {
        QString komut;
        const char* ranWith;  // what the command was run with; nullptr: it did not run
        int online;
        QString message;
    } cases[] = {
        {"", nullptr, 1, "Bilgisayarı kapatma komutu tanımlı değil: Zentoria.ini [SETTINGS] KAPATMAKOMUTU"},
        {"\"" + script + "\" 0 -h now", "0 -h now", 0, ""},
        {"\"" + script + "\" 3", "3", 0, "Bilgisayar kapatılamadı: " + script + " (çıkış kodu 3)"},
    };
    TfrmMain& f = openTill();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.komut.toStdString());
        QFile::remove(app->file("kapandi.txt"));
        setCashierOnline();
        IniWrite(app->file("Zentoria.ini"), "SETTINGS", "KAPATMAKOMUTU", c.komut);
        // A command to run needs the real shell; the recording one shows that none was started.
        if (c.ranWith)
            SetShell(nullptr);
        // Puts the recording shell back at the end of every iteration, including one cut short by
        // a failed ASSERT.
        const auto back = qScopeGuard([this] { SetShell(&shell.shell); });
        entry().SetMode(f.Session(), KeyMode::IsRestartPCSoru, 1);

        EXPECT_EQ(enterAndReadMessage(), c.message);

        EXPECT_EQ(entry().Mode(KeyMode::IsRestartPCSoru), 0);
        EXPECT_EQ(cashier("ONLINE").toInt(), c.online);
        if (c.ranWith) {
            EXPECT_EQ(app->readFile("kapandi.txt"), c.ranWith);
            // After a successful shutdown the terminal is cleared and both message lines are
            // blank.
            EXPECT_EQ(cashier("TERMINAL").toString(), "");
            EXPECT_EQ(lines(), QStringList({QString(20, u' '), QString(20, u' ')}));
        } else {
            EXPECT_FALSE(QFile::exists(app->file("kapandi.txt")));
            EXPECT_TRUE(shell->ofKind(ShellCall::Kind::StartProgram).empty());
        }
    }
}

}  // namespace
