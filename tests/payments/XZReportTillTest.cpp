// The X, Z, day-end and sales-count reports wired into the till as the program wires them,
// driven through the report menu's keys and the keypad's question: the fiscal device's own step
// against its stand-in (the Inpos responder, the Ingenico interface program), the program's
// report on the virtual printer "KASA" with its PDF copy, the XZ log and the head office's
// movement files.
#include "InposResponder.h"

#include "payments/forms/TillDevices.h"
#include "payments/model/IngenicoTransport.h"
#include "payments/model/InposRequests.h"
#include "payments/model/XZLog.h"
#include "payments/model/XZReportLines.h"

#include "sales/ModalScript.h"
#include "sales/WholeTillSupport.h"
#include "sales/forms/widgets/MessageDialog.h"
#include "sales/model/parked/AskiFile.h"
#include "sales/model/receipt/ReceiptListModel.h"

#include "core/dialogs/ReportDesignDialog.h"
#include "core/dialogs/ReportPreviewDialog.h"
#include "core/dialogs/untError.h"
#include "core/dialogs/untMessage.h"
#include "core/dialogs/untTarihKriter.h"
#include "platform/IniFile.h"

#include <QAction>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTimeEdit>

namespace {

// The head office's side of the reports: which movement files they asked for.
class MovementFiles : public IHeadOffice {
public:
    void CreateHareketDosyasi(TSaleSession&) override { calls << "CreateHareketDosyasi"; }
    bool CreateHareketDosyalari(TSaleSession&, QDate IlkTarih, QDate SonTarih) override
    {
        calls << "CreateHareketDosyalari " + IlkTarih.toString(Qt::ISODate) + " " + SonTarih.toString(Qt::ISODate);
        return true;
    }
    QStringList calls;
};

std::function<void(QWidget*)> ReadError(QString& Shown)
{
    return [&Shown](QWidget* modal) {
        auto* error = As<TfrmError>(modal);
        ASSERT_NE(error, nullptr) << modal->metaObject()->className();
        Shown = error->Label1->text();
        modal->close();
    };
}

std::function<void(QWidget*)> ReadMessage(QString& Shown)
{
    return [&Shown](QWidget* modal) {
        auto* message = qobject_cast<TfrmMessage*>(modal);
        ASSERT_NE(message, nullptr) << modal->metaObject()->className();
        Shown = message->lblMessage->text();
        message->btnOkClick();
    };
}

// Answers the two-button question with its first or second answer, keeping its text.
std::function<void(QWidget*)> Answer(QString& Shown, bool First)
{
    return [&Shown, First](QWidget* modal) {
        auto* dialog = qobject_cast<MessageDialog*>(modal);
        ASSERT_NE(dialog, nullptr) << modal->metaObject()->className();
        Shown = dialog->lblText->text() + "|" + dialog->okButton()->text() + "|" + dialog->cancelButton()->text();
        (First ? dialog->okButton() : dialog->cancelButton())->click();
    };
}

std::function<void(QWidget*)> CloseAs(QString& ClassName)
{
    return [&ClassName](QWidget* modal) {
        ClassName = modal->metaObject()->className();
        modal->close();
    };
}

class XZReportTill : public WholeTillTest {
protected:
    void SetUp() override
    {
        WholeTillTest::SetUp();
        WriteIniValue("SETTINGS", "KASATIP", "0");
        WriteIniValue("SETTINGS", "ZPOSGUNSONU", "1");
        // The demo's open table bills would be asked about first.
        dataModule->connDB.executeScript("UPDATE TBL_ADISYON_MAIN SET ISIPTAL = 1 WHERE BELGETIPI = 9;");
        demoLogID = scalar("SELECT COALESCE(MAX(ID), 0) FROM TBL_POS_XZ_LOG").toString();
    }
    void TearDown() override
    {
        if (ingenico.state() != QProcess::NotRunning) {
            ingenico.kill();
            ingenico.waitForFinished();
        }
        WholeTillTest::TearDown();
    }
    TSalesFormServices tillServices() override { return reportsParts.Services(); }

    // Opens the till and chooses the report printer: "KASA", or none (0: only the PDF copy).
    void open(bool Printer = true)
    {
        openTill();
        if (!Printer)
            WriteIniValue("SETTINGS", "DEFAULTPRINTERINDEX", "0");
    }
    void report(const char* Key)
    {
        key("btnRaporMenu")->click();
        key(Key)->click();
    }
    int mode(TKeypadMode Mode) const { return form->Services().ItemEntry->Mode(Mode); }
    // The reports of the test; the demo's history ends with a Z of its own.
    QStringList logged() { return rows("SELECT TIP FROM TBL_POS_XZ_LOG WHERE ID > " + demoLogID + " ORDER BY ID"); }
    QStringList pdfs() const { return QDir(app->file("XZReports")).entryList({"*.pdf"}, QDir::Files, QDir::Name); }
    QStringList listed() const
    {
        QStringList lines;
        for (int i = 0; i < form->lstSatisModel->ItemCount(); ++i)
            lines << form->lstSatisModel->Item(i).Caption;
        return lines;
    }
    void StartIngenico(const QStringList& Answers)
    {
        app->writeFile("answers.txt", Answers.join('\n').toUtf8());
        const QString caption = IngenicoCaptions().at(0);
        ingenico.start(QCoreApplication::applicationDirPath() + "/fake_ingenico",
                       {caption, app->file("records.txt"), app->file("answers.txt")});
        ASSERT_TRUE(ingenico.waitForStarted());
        ASSERT_TRUE(QTest::qWaitFor([&] { return FindWindow(QString(), caption) != 0; }, 15000));
    }

    // Rings the demo's Çay (15,00) and Ayran (25,00) by their codes and subtotals: 40,00 due.
    void sellCayAndAyran()
    {
        for (const char* code : {"101", "203"}) {
            TypeOnKeypad(*form, code);
            key("btnEnter")->click();
        }
        key("btnAraToplam")->click();
        ASSERT_EQ(ToplamTutar(*form), "40,00");
    }
    // Types the amount and presses the payment key; a key of the payment-type menu is reached
    // through the menu's own key.
    void pay(const char* Typed, const QString& Key)
    {
        TypeOnKeypad(*form, Typed);
        if (Key.startsWith("btnMenuKredi"))
            key("btnKrediMenu")->click();
        key(Key)->click();
    }

    QString demoLogID;
    TillDevices devices;
    MovementFiles movement;
    TillParts reportsParts {nullptr, &devices, &devices, &movement};
    QProcess ingenico;
};

// Without a report printer the X makes only its PDF copy; its lines fill the receipt list and
// the cashier's yes records it.
TEST_F(XZReportTill, AnXWithoutAPrinterMakesOnlyItsPdfAndIsRecordedByTheYes)
{
    open(false);
    ModalScript modals({});
    report("sBitBtn3");

    ASSERT_EQ(pdfs().size(), 1);
    EXPECT_TRUE(pdfs()[0].startsWith("X_")) << pdfs()[0].toStdString();
    EXPECT_TRUE(PrintedOnKasa().isEmpty());
    const QStringList lines = listed();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines[0], QString(11, ' ') + "SATIŞLAR" + QString(12, ' '));
    for (const QString& line : lines)
        EXPECT_EQ(line.size(), 31) << line.toStdString();
    EXPECT_FALSE(key("sBitBtn3")->isVisible()) << "the report menu closed";
    EXPECT_EQ(mode(TKeypadMode::IsXRaporu), 1);
    EXPECT_TRUE(logged().isEmpty());

    key("btnEnter")->click();
    EXPECT_EQ(logged(), QStringList {"X"});
    EXPECT_EQ(mode(TKeypadMode::IsXRaporu), 0);
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_TRUE(movement.calls.isEmpty()) << "an X exports nothing";
    EXPECT_TRUE(modals.unexpected().isEmpty()) << modals.unexpected().join(',').toStdString();
}

TEST_F(XZReportTill, AZWithoutTheQuestionIsPrintedRecordedAndExported)
{
    WriteIniValue("SETTINGS", "ZDUZGUNSORU", "1");
    open();
    ModalScript modals({});
    report("sBitBtn4");

    EXPECT_EQ(PrintedOnKasa(), QStringList {"ZRAPORU.FR3"});
    ASSERT_EQ(pdfs().size(), 1);
    EXPECT_TRUE(pdfs()[0].startsWith("Z_")) << pdfs()[0].toStdString();
    EXPECT_EQ(logged(), QStringList {"Z"});
    EXPECT_EQ(movement.calls, QStringList {"CreateHareketDosyasi"});
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(mode(TKeypadMode::IsZRaporu), 0);
    EXPECT_TRUE(modals.unexpected().isEmpty()) << modals.unexpected().join(',').toStdString();
}

// A Z the Inpos device refused is told and nothing of it is made or recorded, whatever the
// question's setting.
TEST_F(XZReportTill, AnInposZTheDeviceRefusedLeavesNoTrace)
{
    for (const char* duzgun : {"0", "1"}) {
        SCOPED_TRACE(duzgun);
        InposResponder inpos({"YAZICI HATASI"});
        WriteIniValue("SETTINGS", "KASATIP", "4");
        WriteIniValue("SETTINGS", "ARABIRIMIP", "127.0.0.1");
        WriteIniValue("SETTINGS", "ARABIRIMPORTNO", QString::number(inpos.port()));
        WriteIniValue("SETTINGS", "ZDUZGUNSORU", duzgun);
        open();
        QString shown;
        ModalScript modals({ReadError(shown)});
        report("sBitBtn4");

        EXPECT_EQ(shown, "YAZICI HATASI");
        EXPECT_EQ(inpos.Requests(), QStringList {GetInposXZRequest(true)});
        EXPECT_TRUE(pdfs().isEmpty());
        EXPECT_TRUE(PrintedOnKasa().isEmpty());
        EXPECT_TRUE(logged().isEmpty());
        EXPECT_TRUE(movement.calls.isEmpty());
        EXPECT_EQ(mode(TKeypadMode::IsZRaporu), 0);
        EXPECT_TRUE(modals.unexpected().isEmpty()) << modals.unexpected().join(',').toStdString();
        form.reset();
    }
}

// A Z the Inpos device took is recorded as on any till: at once when the question is turned off,
// else by the cashier's yes to it. Without either the till kept counting the closed day into the
// next X and Z.
TEST_F(XZReportTill, AnInposZTheDeviceTookIsRecordedDirectlyOrByTheYes)
{
    for (const bool sorulmasin : {false, true}) {
        SCOPED_TRACE(sorulmasin ? "without the question" : "with the question");
        InposResponder inpos({"OK"});
        WriteIniValue("SETTINGS", "KASATIP", "4");
        WriteIniValue("SETTINGS", "ARABIRIMIP", "127.0.0.1");
        WriteIniValue("SETTINGS", "ARABIRIMPORTNO", QString::number(inpos.port()));
        WriteIniValue("SETTINGS", "ZDUZGUNSORU", sorulmasin ? "1" : "0");
        open();
        const QStringList before = logged();
        ModalScript modals({});
        report("sBitBtn4");

        EXPECT_EQ(inpos.Requests(), QStringList {GetInposXZRequest(true)});
        EXPECT_EQ(PrintedOnKasa(), QStringList {"ZRAPORU.FR3"});
        if (!sorulmasin) {
            EXPECT_EQ(mode(TKeypadMode::IsZRaporu), 1) << "the question is asked";
            EXPECT_EQ(logged(), before);
            key("btnEnter")->click();
        }
        EXPECT_EQ(logged(), before + QStringList {"Z"});
        EXPECT_EQ(movement.calls, QStringList {"CreateHareketDosyasi"});
        EXPECT_EQ(mode(TKeypadMode::IsZRaporu), 0);
        EXPECT_TRUE(modals.unexpected().isEmpty()) << modals.unexpected().join(',').toStdString();
        form.reset();
        movement.calls.clear();
        QFile::remove(app->file("VirtualPrinters/KASA/journal.txt"));
    }
}

// An X on an Inpos till: the device's report first; the program's report only when the device
// took it, and the question in both cases.
TEST_F(XZReportTill, AnInposXIsPrintedByTheProgramOnlyAfterTheDevice)
{
    const struct {
        const char* answer;
        bool printed;
    } cases[] = {{"OK", true}, {"KAGIT YOK", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        InposResponder inpos({c.answer});
        WriteIniValue("SETTINGS", "KASATIP", "4");
        WriteIniValue("SETTINGS", "ARABIRIMIP", "127.0.0.1");
        WriteIniValue("SETTINGS", "ARABIRIMPORTNO", QString::number(inpos.port()));
        open(false);
        QString shown;
        ModalScript modals(c.printed ? std::deque<ModalScript::Step> {}
                                     : std::deque<ModalScript::Step> {ReadError(shown)});
        report("sBitBtn3");

        EXPECT_EQ(inpos.Requests(), QStringList {GetInposXZRequest(false)});
        EXPECT_EQ(pdfs().size(), c.printed ? 1 : 0);
        EXPECT_EQ(listed().isEmpty(), !c.printed);
        EXPECT_EQ(shown, c.printed ? QString() : QString(c.answer));
        EXPECT_EQ(mode(TKeypadMode::IsXRaporu), 1);
        EXPECT_TRUE(modals.unexpected().isEmpty()) << modals.unexpected().join(',').toStdString();
        key("btnIptal")->click();
        form.reset();
        QDir(app->file("XZReports")).removeRecursively();
    }
}

// A Z whose report cannot be read is not recorded on the setting's word: the cashier is asked.
TEST_F(XZReportTill, AZWhoseReportFailsAsksInsteadOfRecording)
{
    WriteIniValue("SETTINGS", "ZDUZGUNSORU", "1");
    dataModule->connDB.executeScript("ALTER TABLE TBL_POS_FIS_ODEME RENAME TO TBL_POS_FIS_ODEME_KAYIP;");
    open();
    QString shown;
    ModalScript modals({ReadMessage(shown)});
    report("sBitBtn4");

    EXPECT_TRUE(shown.startsWith("SP_POS_XZ_REPORT isimli Rutinde Hata : ")) << shown.toStdString();
    EXPECT_TRUE(logged().isEmpty());
    EXPECT_TRUE(pdfs().isEmpty());
    EXPECT_TRUE(movement.calls.isEmpty());
    EXPECT_EQ(mode(TKeypadMode::IsZRaporu), 1);
    EXPECT_TRUE(modals.unexpected().isEmpty()) << modals.unexpected().join(',').toStdString();
}

// A Z whose paper or PDF copy failed (a copy that cannot be written takes the paper with it) is
// told and then asked about, though the question is turned off: recorded as printed, the day was
// closed without the paper the manager reads it from.
TEST_F(XZReportTill, AZThatCouldNotBePrintedAsksInsteadOfRecording)
{
    const struct {
        const char* name;
        const char* printer;  // [SETTINGS] DEFAULTPRINTERINDEX; nullptr keeps "KASA"
        bool copyBlocked;  // a file stands where the copies' folder goes
        const char* told;
    } cases[] = {
        {"no such printer", "9", false, "ZRAPORU.FR3 yazdırılamadı: 9. yazıcı yok"},
        {"no folder for the copy", nullptr, true, "XZReports"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteIniValue("SETTINGS", "ZDUZGUNSORU", "1");
        open();
        if (c.printer)
            WriteIniValue("SETTINGS", "DEFAULTPRINTERINDEX", c.printer);
        if (c.copyBlocked)
            app->writeFile("XZReports", "a file in its way");
        QString shown;
        ModalScript modals({ReadMessage(shown)});
        report("sBitBtn4");

        EXPECT_TRUE(shown.contains(c.told)) << shown.toStdString();
        EXPECT_TRUE(PrintedOnKasa().isEmpty());
        EXPECT_TRUE(logged().isEmpty());
        EXPECT_TRUE(movement.calls.isEmpty());
        EXPECT_EQ(mode(TKeypadMode::IsZRaporu), 1);
        key("btnEnter")->click();
        EXPECT_EQ(logged(), QStringList {"Z"}) << "the cashier's yes records it";
        EXPECT_TRUE(modals.unexpected().isEmpty()) << modals.unexpected().join(',').toStdString();
        form.reset();
        dataModule->connDB.execute("DELETE FROM TBL_POS_XZ_LOG WHERE ID > " + demoLogID);
        movement.calls.clear();
        QDir(app->file("XZReports")).removeRecursively();
        QFile::remove(app->file("XZReports"));
    }
}

TEST_F(XZReportTill, AnIngenicoZAnsweredOkIsRecordedOnceWithoutAProgramReport)
{
    WriteIniValue("SETTINGS", "KASATIP", "1");
    TimeService::SetTimeScale(0.05);
    StartIngenico({"OK"});
    open();
    ModalScript modals({});
    report("sBitBtn4");

    EXPECT_EQ(QString::fromUtf8(app->readFile("records.txt")).split('\n', Qt::SkipEmptyParts),
              QStringList {"ZRP~~~~~~"});
    EXPECT_EQ(logged(), QStringList {"Z"});
    EXPECT_EQ(movement.calls, QStringList {"CreateHareketDosyasi"});
    EXPECT_TRUE(pdfs().isEmpty());
    EXPECT_TRUE(PrintedOnKasa().isEmpty());
    EXPECT_EQ(mode(TKeypadMode::IsZRaporu), 0);
    EXPECT_TRUE(modals.unexpected().isEmpty()) << modals.unexpected().join(',').toStdString();
}

TEST_F(XZReportTill, AHeldReceiptRefusesTheZBeforeAnyChange)
{
    dataModule->connDB.executeScript("INSERT INTO TBL_ADISYON_MAIN (BELGETIPI, ISIPTAL, FISID) "
                                     "SELECT 9, 0, MIN(ID) FROM TBL_POS_FIS_MAIN;");
    open();
    app->writeFile("ASKI/" + AskiFileName(4), "SAT held receipt");
    ModalScript modals({});
    report("sBitBtn4");

    EXPECT_EQ(ScreenText(*form, "lblMesaj1").trimmed(), "ASKIDA  BELGELER");
    EXPECT_EQ(ScreenText(*form, "lblMesaj2").trimmed(), "MEVCUT. Z ALINAMAZ!");
    EXPECT_EQ(rows("SELECT COUNT(*) FROM TBL_ADISYON_MAIN WHERE BELGETIPI = 9 AND ISIPTAL = 0"), QStringList {"1"})
        << "the paid bill is left as it was";
    EXPECT_TRUE(logged().isEmpty());
    EXPECT_TRUE(pdfs().isEmpty());
    EXPECT_TRUE(modals.unexpected().isEmpty()) << modals.unexpected().join(',').toStdString();
}

TEST_F(XZReportTill, OpenBillsAreAskedAboutFirst)
{
    dataModule->connDB.executeScript("INSERT INTO TBL_ADISYON_MAIN (BELGETIPI, ISIPTAL) VALUES (9, 0), (9, 0);");
    open();
    QString asked;
    ModalScript modals({Answer(asked, false)});
    report("sBitBtn4");

    EXPECT_EQ(asked, "2 Adet Açık Adisyon Mevcut !|Z Raporu Al|İşlemi İptal Et");
    EXPECT_TRUE(pdfs().isEmpty());
    EXPECT_EQ(mode(TKeypadMode::IsZRaporu), 0);
    EXPECT_TRUE(modals.unexpected().isEmpty()) << modals.unexpected().join(',').toStdString();
}

// The settings panel's rebuild: the question, then one Z report per day with receipts, each
// printed with its PDF copy, the day's movement files and the closing message.
TEST_F(XZReportTill, TheZRebuildPrintsTheReportOfEachDayWithReceipts)
{
    dataModule->connDB.executeScript(R"(
INSERT INTO TBL_POS_FIS_MAIN (KASANO, BELGEKODU, TARIH, TIP, TUTAR)
VALUES (1, 'R1', '2025-03-01 10:00:00.000', 0, 50), (1, 'R3', '2025-03-03 10:00:00.000', 0, 70);
)");
    open();
    QString asked;
    QString done;
    ModalScript modals({Answer(asked, true), ReadMessage(done)});
    devices.btnZSaveClick(form->Session(), QDate(2025, 3, 1), QDate(2025, 3, 3));

    EXPECT_EQ(asked,
              "Belirtilen Tarih Aralığındaki Tüm Z ve X Raporlarını Silerek Tekrar Almak İstiyor "
              "musunuz?|Evet|Hayır");
    EXPECT_EQ(done, "İşlem Tamamlandı");
    EXPECT_EQ(rows("SELECT TIP, TARIH FROM TBL_POS_XZ_LOG WHERE ID > " + demoLogID + " ORDER BY TARIH"),
              (QStringList {"Z/01.03.2025 23:59:59", "Z/03.03.2025 23:59:59"}));
    EXPECT_EQ(PrintedOnKasa(), (QStringList {"ZRAPORU.FR3", "ZRAPORU.FR3"}));
    ASSERT_EQ(pdfs().size(), 2);
    EXPECT_TRUE(pdfs()[0].startsWith("Z_01032025_")) << pdfs()[0].toStdString();
    EXPECT_TRUE(pdfs()[1].startsWith("Z_03032025_")) << pdfs()[1].toStdString();
    EXPECT_EQ(movement.calls, QStringList {"CreateHareketDosyasi"});
    EXPECT_TRUE(modals.unexpected().isEmpty()) << modals.unexpected().join(',').toStdString();
}

TEST_F(XZReportTill, TheDayEndPrintsTheRangeAndExportsTheLastThreeDays)
{
    open();
    ModalScript modals({[](QWidget* modal) {
        auto* kriter = qobject_cast<TfrmTarihKriter*>(modal);
        ASSERT_NE(kriter, nullptr) << modal->metaObject()->className();
        kriter->edtIlkTarih->setDate(QDate(2025, 1, 1));
        kriter->btnNewSiparis->click();
    }});
    report("sBitBtn1");

    EXPECT_EQ(PrintedOnKasa(), QStringList {"GUNSONUADISYON.FR3"});
    const QDate bugun = Now().date();
    EXPECT_EQ(movement.calls,
              QStringList {"CreateHareketDosyalari " + bugun.addDays(-2).toString(Qt::ISODate) + " "
                           + bugun.toString(Qt::ISODate)});
    EXPECT_TRUE(modals.unexpected().isEmpty()) << modals.unexpected().join(',').toStdString();
}

// The cash line of the X is what the drawer keeps: a payment row holds what it paid of the
// receipt, its change already left out, so the report takes the rows as they are. Three sales of
// 40,00: 50 TL in cash (10,00 back); 2 USD (more than due, the change given in TL); 15,00 by card
// and 30 TL in cash (5,00 back). The drawer keeps 40 + 40 + 25 = 105,00 of cash.
TEST_F(XZReportTill, TheCashLineIsWhatTheDrawerKeepsWithChangeCurrencyAndPartPayments)
{
    const QString program = app->file("Program.ini");
    IniWrite(program, "KREDI", "ADI1", "KREDİ KARTI");
    IniWrite(program, "KREDI", "BKM1", "62");
    IniWrite(program, "KREDI", "ADI4", "USD");
    IniWrite(program, "KREDI", "DOVIZ4", "USD");
    open(false);
    ModalScript modals({});
    ASSERT_NO_FATAL_FAILURE(sellCayAndAyran());
    pay("50", "btnNakit");
    ASSERT_NO_FATAL_FAILURE(sellCayAndAyran());
    pay("2", "btnMenuKredi4");
    ASSERT_NO_FATAL_FAILURE(sellCayAndAyran());
    pay("15", "btnKredi1");
    pay("30", "btnNakit");
    EXPECT_EQ(rows("SELECT TUTAR, PARAUSTU FROM TBL_POS_FIS_MAIN WHERE ID > " + lastFisID + " ORDER BY ID"),
              (QStringList {"40/10", "40/30,82", "40/5"}))
        << "2 USD at the demo's rate of 35,4117 are 70,82 TL";

    report("sBitBtn3");
    const QStringList lines = listed();
    EXPECT_TRUE(lines.contains(XZListeSatiri("2", "SATIŞ BELGESİ ADEDİ : 3", Currency())));
    EXPECT_TRUE(lines.contains(XZListeSatiri("1", "SATIŞ TOPLAMI", Currency(120)))) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains(XZListeSatiri("1", "NAKİT", Currency(105)))) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains(XZListeSatiri("1", "KREDİ KARTI", Currency(15)))) << lines.join('\n').toStdString();
    EXPECT_TRUE(modals.unexpected().isEmpty()) << modals.unexpected().join(',').toStdString();
}

// The demo's stored documents are its history, closed by a Z of their own: the first X of a
// new user counts nothing until something is sold, and that Z holds the totals of the history.
TEST_F(XZReportTill, TheDemosFirstPeriodStartsAfterItsHistory)
{
    open(false);
    ModalScript modals({});
    report("sBitBtn3");
    const QStringList lines = listed();
    EXPECT_TRUE(lines.contains(XZListeSatiri("2", "SATIŞ BELGESİ ADEDİ : 0", Currency())))
        << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains(XZListeSatiri("1", "SATIŞ TOPLAMI", Currency()))) << lines.join('\n').toStdString();
    EXPECT_TRUE(modals.unexpected().isEmpty()) << modals.unexpected().join(',').toStdString();

    const QStringList demoZ
        = rows("SELECT TIP, TARIH, TOPLAM, TOPKDV, KDVHRC, ADET FROM TBL_POS_XZ_LOG WHERE ID <= " + demoLogID);
    ASSERT_EQ(demoZ.size(), 1);
    EXPECT_EQ(demoZ[0], "Z/22.01.2025 23:59:59/4600/418,2/4181,8/13");
    const QDateTime sonu = QDateTime(QDate(2025, 1, 22), QTime(23, 59, 59));
    SaveXZLog("Z", TXZKasa {"1", "ADMIN"}, TXZAralik {QDateTime(QDate(2025, 1, 1), QTime(0, 0)), sonu}, sonu);
    EXPECT_EQ(rows("SELECT TIP, TARIH, TOPLAM, TOPKDV, KDVHRC, ADET FROM TBL_POS_XZ_LOG WHERE ID > " + demoLogID),
              demoZ)
        << "the history's totals as the program works them out";
}

// The sales counts are always previewed; the design entries open the editor on their template.
TEST_F(XZReportTill, SalesCountsArePreviewedAndTheDesignEntriesOpenTheEditor)
{
    open();
    QString preview;
    {
        ModalScript modals({[](QWidget* modal) { qobject_cast<QDialog*>(modal)->accept(); }, CloseAs(preview)});
        report("btnSatisAdetRaport");
        EXPECT_EQ(preview, "ReportPreviewDialog");
        EXPECT_TRUE(modals.unexpected().isEmpty()) << modals.unexpected().join(',').toStdString();
    }
    for (const char* design : {"sBitBtn3", "sBitBtn4", "sBitBtn1", "btnSatisAdetRaport"}) {
        SCOPED_TRACE(design);
        QString editor;
        ModalScript modals({CloseAs(editor)});
        key(design)->actions().at(0)->trigger();
        EXPECT_EQ(editor, "ReportDesignDialog");
        EXPECT_TRUE(modals.unexpected().isEmpty()) << modals.unexpected().join(',').toStdString();
    }
    EXPECT_TRUE(logged().isEmpty());
    EXPECT_TRUE(pdfs().isEmpty()) << "a design makes no copy";
    EXPECT_TRUE(PrintedOnKasa().isEmpty());
}

}  // namespace
