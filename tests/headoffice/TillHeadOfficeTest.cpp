// The head office wired into the till as the program wires it: a cash sale by the keys writes
// the day's movement files, a back office whose procedure fails costs the stored sale nothing,
// and a stock count runs from the menu key to its file in the movement folder and back.
#include "ExchangeFixture.h"

#include "headoffice/forms/TillHeadOffice.h"

#include "sales/ModalScript.h"
#include "sales/WholeTillSupport.h"
#include "sales/model/receipt/ReceiptListModel.h"
#include "sales/model/receipt/untFis.h"

#include "core/data/untDbHelpers.h"
#include "core/data/untIniSettings.h"
#include "core/data/untNotifier.h"
#include "core/data/untTextHelpers.h"
#include "platform/TimeService.h"
#include "platform/TurkishLocale.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace {

class HeadOfficeTill : public WholeTillTest {
protected:
    // PATHHAREKET is pointed at a temporary folder that stands in for the share, so the copies of
    // the movement files can be read back.
    void SetUp() override
    {
        WholeTillTest::SetUp();
        WriteIniValue("SETTINGS", "PATHHAREKET", share.path());
    }
    void TearDown() override
    {
        WholeTillTest::TearDown();
        // One test switches the SQLite definition folder, so it is set back to the branch's after
        // every test.
        db::SetSqliteDefinitionDir(BranchDbDefinitionDir);
    }
    // The till gets TillParts with only the head office filled in.
    TSalesFormServices tillServices() override { return headOfficeParts.Services(); }

    // One tea sold and paid by the cash key; the stored receipt's number.
    QString sellATeaForCash()
    {
        TypeOnKeypad(*form, "101");
        key("btnEnter")->click();
        key("btnNakit")->click();
        // Only receipts stored after lastFisID count, joined with commas; the result is empty when
        // the sale stored nothing.
        return rows("SELECT BELGEKODU FROM TBL_POS_FIS_MAIN WHERE ID > " + lastFisID).join(u',');
    }
    // The day's file of a kind for this till: the server's clock names it.
    static QString named(QString (*Kind)(const QString&, QDate)) { return Kind("1", GetServerDate().date()); }
    // local reads from the HAREKET folder under the till's folder; shared returns empty bytes when
    // the share has no such file.
    QByteArray local(const QString& Name) const { return app->readFile("HAREKET/" + Name); }
    QByteArray shared(const QString& Name) const
    {
        QFile file(QDir(share.path()).filePath(Name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Lines of the program log that hold the text.
    int logged(const QString& Text) const
    {
        // Counts lines, not matches, so one log line that holds the text twice still counts once.
        return QString::fromUtf8(app->readFile("Zentoria_log.txt")).split(u'\n').filter(Text).size();
    }
    // Checks the state of a fresh sale: an empty list, receipt type 0, no barcode, a quantity of 1
    // and the sale message.
    void expectSelling() const
    {
        EXPECT_EQ(form->lstSatisModel->rowCount(), 0);
        EXPECT_TRUE(ScreenFis()->Rows().isEmpty());
        EXPECT_EQ(ScreenFis()->BelgeTipi(), 0) << "a FİŞ";
        EXPECT_TRUE(form->Session().Barkod.isEmpty());
        EXPECT_EQ(form->Session().Miktar, Currency(1));
        EXPECT_EQ(ScreenText(*form, "lblMesaj1").trimmed(), "*** SATIŞ İŞLEMİ ***");
    }

    QTemporaryDir share;
    TillHeadOffice headOffice;
    TillParts headOfficeParts {nullptr, nullptr, nullptr, &headOffice};
};

TEST_F(HeadOfficeTill, AStoredCashSaleWritesTheDaysMovementFilesAndHandsThemToTheShare)
{
    openTill();
    const QString belgeKodu = sellATeaForCash();
    ASSERT_FALSE(belgeKodu.isEmpty());

    const QString hr = DecodeWindows1254(local(named(GetHrFileName)));
    // The HR file starts with the receipt number, a tab and today's date in Turkish form, followed
    // by a space.
    EXPECT_TRUE(hr.startsWith(belgeKodu + u'\t' + FormatDateTr(GetServerDate().date()) + u' ')) << hr.toStdString();
    EXPECT_TRUE(hr.contains("\t0\t15,00\t")) << hr.toStdString();
    // The movement files end with an empty line, so the last record is followed by CR LF twice.
    EXPECT_TRUE(hr.endsWith("\r\n\r\n")) << hr.toStdString();
    EXPECT_EQ(DecodeWindows1254(local(named(GetHdFileName))), belgeKodu + "\t0\t101\tÇay\t1,000\t15,00\r\n\r\n");
    // Each of the three files on the share is byte for byte equal to its local copy.
    for (const QString& name : {named(GetHrFileName), named(GetHdFileName), named(GetToFileName)})
        EXPECT_EQ(shared(name), local(name)) << name.toStdString();
    EXPECT_EQ(ReadIniValue("SERVER", "LASTUPLOADDATE"), FormatDateTr(GetServerDate().date()));
}

TEST_F(HeadOfficeTill, AFailingMovementProcedureShowsOneAlertAndTheSaleStaysStored)
{
    openTill();
    // The stand-in back office lists tills 7 and 12 when asked for the branch's every till.
    QTemporaryDir definitions;
    // The connection is reopened after the definition folder changes, so it opens with the failing
    // definitions.
    LayOutDefinitions(definitions.path(), "hareket-hata");
    db::SetSqliteDefinitionDir(definitions.path());
    dataModule->connDB.close();
    dataModule->connDB.open();
    // With ZENTORIAKASA set to 1, making the movement files runs the back office's procedure,
    // which fails under these definitions.
    dataModule->connDB.execute("INSERT OR REPLACE INTO TBL_SETTINGS (NAME, VALUE) VALUES ('ZENTORIAKASA', '1')");
    ModalScript modals({});
    QStringList elsewhere;
    // Errors sent to the notifier are collected here, and the guard restores the default one when
    // the test ends.
    SetErrorNotifier([&elsewhere](const QString& Text) { elsewhere << Text; });
    const auto restore = qScopeGuard([] { SetErrorNotifier({}); });

    const QString belgeKodu = sellATeaForCash();

    EXPECT_FALSE(belgeKodu.isEmpty()) << "the receipt is stored";
    EXPECT_TRUE(modals.unexpected().isEmpty()) << "no box holds the till";
    // The error appears in the sales form's own alert window, not in a modal box.
    EXPECT_TRUE(ScreenControl(*form, "AdvErrorWindow")->isVisible());
    EXPECT_TRUE(ScreenText(*form, "lblErrorAlert").contains("TBL_BACK_OFFICE_MISSING"))
        << ScreenText(*form, "lblErrorAlert").toStdString();
    EXPECT_EQ(logged("Hareket dosyaları oluşturulamadı"), 1);
    EXPECT_TRUE(elsewhere.isEmpty()) << "the sale's screen showed it";
    NotifyError("sonra");
    // The notifier installed here still gets errors after the sale, so the form gave it back once
    // the sale was done.
    EXPECT_EQ(elsewhere, QStringList {"sonra"}) << "the program's own notifier is back";
    // No key lock is left behind by the failure; the keypad and the enter key work again.
    EXPECT_EQ(form->Services().ItemEntry->Mode(TKeypadMode::IsLockAllKeys), 0);
    EXPECT_TRUE(key("btnEnter")->isEnabled());
    EXPECT_TRUE(key("btn1")->isEnabled());
    expectSelling();
}

TEST_F(HeadOfficeTill, AStockCountIsCountedEndedResumedAndEndedAgain)
{
    TfrmMain& f = openTill();
    auto* sayim = key("btnSayim");
    // The byte is closed off in its own literal because "\xC7a" would be read as one longer hex
    // escape that swallows the 'a'.
    const QByteArray cay = "101;\xC7"
                           "ay;BA;1\r\n";
    sayim->click();
    ASSERT_EQ(f.Services().ItemEntry->Mode(TKeypadMode::IsSayim), 1);
    TypeOnKeypad(f, "101");
    key("btnEnter")->click();
    // One 101 entered in count mode writes one line with unit BA and quantity 1.
    EXPECT_EQ(app->readFile("Sayim.Txt"), cay) << "in the Windows Turkish code page";

    // A second press of the count key ends the count: it writes the day file locally and on the
    // share, and leaves count mode.
    sayim->click();
    EXPECT_EQ(local(named(GetSymFileName)), cay);
    EXPECT_EQ(shared(named(GetSymFileName)), cay);
    EXPECT_FALSE(app->exists("Sayim.Txt"));
    EXPECT_EQ(f.Services().ItemEntry->Mode(TKeypadMode::IsSayim), 0);
    expectSelling();

    // A third press finds today's day file and asks whether to resume it; Enter accepts, and the
    // one counted line is shown again.
    sayim->click();
    ASSERT_EQ(f.Services().ItemEntry->Mode(TKeypadMode::IsSayimLoadSoru), 1) << "today's count is there to resume";
    key("btnEnter")->click();
    ASSERT_EQ(f.Services().ItemEntry->Mode(TKeypadMode::IsSayim), 1);
    ASSERT_EQ(f.lstSatisModel->rowCount(), 1);
    EXPECT_TRUE(f.lstSatisModel->Item(0).Caption.startsWith("Çay ")) << f.lstSatisModel->Item(0).Caption.toStdString();
    // "2X101" enters quantity 2 of product 101, which adds a second line rather than changing the
    // first.
    TypeOnKeypad(f, "2X101");
    key("btnEnter")->click();
    const QByteArray ikiCay = cay
        + "101;\xC7"
          "ay;BA;2\r\n";
    EXPECT_EQ(app->readFile("Sayim.Txt"), ikiCay) << "the next product goes after the resumed count";

    sayim->click();
    EXPECT_EQ(local(named(GetSymFileName)), ikiCay);
    EXPECT_EQ(shared(named(GetSymFileName)), ikiCay);
    expectSelling();
}

TEST_F(HeadOfficeTill, TheDataTimersTickWritesTheChangedPromotionsForTheTouchTerminals)
{
    // The promotion changed at 09:00, after the stored control time of 08:00, so the next export
    // includes it.
    dataModule->connDB.execute("UPDATE TBL_POS_PROMOSYON_MAIN SET CHANGEDATE = '2025-11-14 09:00:00.000' WHERE ID = 1");
    const QString data = QDir(share.path()).filePath("DATA");
    ASSERT_TRUE(QDir().mkpath(data));
    WriteIniValue("SETTINGS", "PATHDATA", data);
    WriteIniValue("CONTROL", "PROMOSYONKONTROLDATETIME", "14.11.2025 08:00:00");
    const QDateTime before = GetServerDate();
    TfrmMain& f = openTill();

    // An interval of 0 makes the data timer fire as soon as events are served; the wait allows up
    // to 15000 ms for MESAJ.001.
    f.tmrData->setInterval(0);
    const QString mesaj = QDir(data).filePath("MESAJ.001");
    ASSERT_TRUE(TimeService::WaitFor([&] { return QFile::exists(mesaj); }, 15000))
        << ScreenText(f, "lblErrorAlert").toStdString();

    QFile promosyon(QDir(data).filePath("PROMOSYON.TXT"));
    ASSERT_TRUE(promosyon.open(QIODevice::ReadOnly));
    EXPECT_TRUE(promosyon.readAll().startsWith(Ansi("PRM0001\tSTK0101\t0,000\t20,00\t0,00\tİKİNDİ ÇAYI\r\n")));
    QFile duyuru(mesaj);
    ASSERT_TRUE(duyuru.open(QIODevice::ReadOnly));
    EXPECT_EQ(duyuru.readAll(), "113000000000000\r\n");
    QDateTime saklanan;
    ASSERT_TRUE(ParseDateTimeTr(ReadIniValue("CONTROL", "PROMOSYONKONTROLDATETIME"), saklanan));
    // The control time is moved to the export's server time, which cannot be earlier than one
    // second before the time read before the till opened.
    EXPECT_GE(saklanan, before.addSecs(-1)) << "the server's time of the export";
}

}  // namespace
