// Receipts kept aside on the real sales form: parking under a code and its recall, the return
// of a stored receipt, the reprint mode's list, and the hold slots with their keys. Lines are
// rung through the till's own ENTER key, so a recall sells at today's price.
#include "OtherTillModule.h"
#include "SalesFormSupport.h"

#include "sales/forms/keypad/TillItemEntry.h"
#include "sales/forms/parked/AskiButtons.h"
#include "sales/forms/parked/TillParkedReceipts.h"
#include "sales/model/parked/AskiFile.h"
#include "sales/model/parked/AskiSlots.h"
#include "sales/model/parked/Bekletme.h"
#include "sales/model/receipt/untFis.h"

#include "core/data/DefaultTemplates.h"
#include "core/data/untAdisyon.h"
#include "core/data/untDataModule.h"
#include "core/data/untIniSettings.h"
#include "core/data/untNotifier.h"
#include "core/dialogs/untError.h"
#include "core/system/untNetDir.h"
#include "fixtures/StalledFile.h"
#include "platform/db/DbCall.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <csignal>
#include <tuple>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// A slot-file line: "SAT", the customer code, the barcode and the two numbers in their columns.
QByteArray askiLine(const char* cari, const char* barkod, const char* miktar, const char* tutar)
{
    // Columns: "SAT", then 20 for the customer, 20 for the barcode, 10 each for quantity and
    // amount, and CRLF. leftJustified pads but does not cut, so a longer value widens its column
    // and moves every column after it.
    return "SAT" + QByteArray(cari).leftJustified(20) + QByteArray(barkod).leftJustified(20)
        + QByteArray(miktar).leftJustified(10) + QByteArray(tutar).leftJustified(10) + "\r\n";
}

}  // namespace

// Runs the real sales form with a real TillParkedReceipts and TillItemEntry in place of the
// fixture's recording parts.
class ParkedReceiptsTest : public SalesFormTest {
protected:
    void SetUp() override
    {
        // The base fixture sets up the form's environment first; the INI value is written on top
        // of it.
        SalesFormTest::SetUp();
        // The shared folder is a plain local folder here: no network test in front of it.
        WriteIniValue("SETTINGS", "NETWORKKONTROLUYAPILMASIN", "1");
    }
    void TearDown() override
    {
        SalesFormTest::TearDown();
        // Turns the network test back on after the base teardown, so the next test starts with it.
        SetNetworkTestEnabled(true);
    }
    // Only these two parts are swapped in; the others stay the base fixture's.
    TSalesFormServices ownParts() override { return {.ItemEntry = &entry, .ParkedReceipts = &parked}; }
    QStringList parkedRows(const QString& kod)
    {
        QStringList rows;
        // One row as "barcode quantity pPortion", e.g. "102 2 p1" for two of 102 at a whole
        // portion.
        for (const TBekletmeLine& line : ReadBekletme(kod))
            rows << line.Barkod + " " + line.Miktar.toString() + " p" + line.Porsiyon.toString();
        return rows;
    }
    void park(const QString& kod, const QList<TBekletmeLine>& lines)
    {
        const TBekletmeSave save = SaveBekletmeLines(lines, kod, QString());
        // A failed save stops the test here, printing the reason the save gave.
        ASSERT_EQ(save.Outcome, TBekletmeSave::Parked) << save.Hata.toStdString();
    }
    QStringList lines(TfrmMain& f) const { return MessageLines(f); }
    // Runs a call that shows the error dialog and returns the dialog's text ("" when none showed).
    QString errorDialogOf(const std::function<void()>& call)
    {
        QString text;
        // Every modal is closed so the call can return; only an error dialog's text is taken, so
        // any other modal leaves the result empty.
        WhileModal(call, [&](QWidget* dialog) {
            if (auto* error = qobject_cast<TfrmError*>(dialog))
                text = error->Label1->text();
            dialog->close();
        });
        return text;
    }

    // parked rings recalled lines through entry's ENTER, and entry is handed parked back; the
    // other seams are the fixture's recording services.
    TillParkedReceipts parked {entry};
    TillItemEntry entry {parked, {nullptr, &services, &services, &services, &services, &services}};
};

// ---- parking -------------------------------------------------------------------------------

TEST_F(ParkedReceiptsTest, ParkingWritesTheLiveLinesUnderACodeMadeOfTheServerTime)
{
    TfrmMain& f = showForm();
    ringCode("101");
    ringCode("102", Currency(2));
    ringCode("103");
    const QList<TSatisRow*> rows = ScreenFis()->SatisRows();
    ASSERT_EQ(rows.size(), 3);
    // Row 0 is voided and row 2 set to quantity zero, so only 102 may be parked.
    rows[0]->SetIsIptal(true);
    rows[2]->SetMiktar(Currency());

    // SaveBekletme returns 1 for a parked receipt; an empty code asks it to make one.
    EXPECT_EQ(parked.SaveBekletme(f.Session(), QString()), 1);

    const QString kod = scalar("SELECT ISLEMKODU FROM TBL_ADISYON_BEKLETME WHERE BARKOD = '102'").toString();
    // Twelve digits of time and a five-digit counter, which is 00000 when nothing else took that
    // second.
    EXPECT_TRUE(QRegularExpression("^\\d{12}00000$").match(kod).hasMatch()) << kod.toStdString();
    // Portion 1 is written for a line rung without a portion.
    EXPECT_EQ(parkedRows(kod), QStringList({"102 2 p1"})) << "voided and zero lines are not parked";
    EXPECT_EQ(ScreenText(f, "lblMesaj1").trimmed(), "BEKLETMEYE ALINDI");
    EXPECT_EQ(ScreenText(f, "lblMesaj2").trimmed(), kod) << "the cashier is told the code that brings it back";
}

TEST_F(ParkedReceiptsTest, AMadeCodeSkipsTheCodesAlreadyTakenInItsSecond)
{
    // The code is the time as yyMMddhhmmss followed by the counter: 9:05:02 on 7 March 2025 gives
    // 250307090502 and counter 1 gives ...00001.
    EXPECT_EQ(BekletmeKodu(QDateTime(QDate(2025, 3, 7), QTime(9, 5, 2))), "25030709050200000");
    EXPECT_EQ(BekletmeKodu(QDateTime(QDate(2025, 3, 7), QTime(9, 5, 2)), 1), "25030709050200001");

    TfrmMain& f = showForm();
    ringCode("101");
    // Another till parked in this second and the next few.
    const QDateTime now = QDateTime::currentDateTime();
    // Codes with counter 0 are taken from one second before to five after now, so whichever second
    // the save reads, its first code is in use and it must go to counter 1.
    for (int second = -1; second <= 5; ++second)
        park(BekletmeKodu(now.addSecs(second)), {{"102", Currency(1), Currency(1)}});

    EXPECT_EQ(parked.SaveBekletme(f.Session(), QString()), 1);

    const QString kod = scalar("SELECT ISLEMKODU FROM TBL_ADISYON_BEKLETME WHERE BARKOD = '101'").toString();
    // 17 characters: twelve of time and five of counter.
    EXPECT_EQ(kod.size(), 17);
    EXPECT_TRUE(kod.endsWith("00001")) << kod.toStdString();
    EXPECT_EQ(parkedRows(kod), QStringList({"101 1 p1"}));
}

TEST_F(ParkedReceiptsTest, AGivenCodeInUseIsRefusedAndNothingIsWritten)
{
    TfrmMain& f = showForm();
    park("KART1", {{"102", Currency(1), Currency(1)}});
    ringCode("101");

    // Starts at -1 so the check below also shows that the call ran and returned.
    int result = -1;
    EXPECT_EQ(errorDialogOf([&] { result = parked.SaveBekletme(f.Session(), "KART1"); }),
              "Bu Kart daha Önce Kullanılmış");
    // A refused parking returns 0, leaves the earlier KART1 receipt as it was and keeps the line
    // on the screen.
    EXPECT_EQ(result, 0);
    EXPECT_EQ(parkedRows("KART1"), QStringList({"102 1 p1"}));
    EXPECT_EQ(ScreenFis()->SatisRows().size(), 1);
}

TEST_F(ParkedReceiptsTest, ParkingARecalledReceiptUnderANewCodeDeletesTheOldRowsInTheSameTransaction)
{
    TfrmMain& f = showForm();
    park("KARTX", {{"101", Currency(1), Currency(1)}, {"102", Currency(2), Currency(1)}});
    // Recalling KARTX makes it the active code, so a later parking of this receipt must remove the
    // KARTX rows.
    ASSERT_TRUE(parked.LoadBekletme(f.Session(), "KARTX"));
    ASSERT_EQ(parked.AktifBekletmeKodu(), "KARTX");

    // A line that cannot be written takes the whole parking back, the old rows included.
    dataModule->connDB.execute("CREATE TRIGGER NO102 BEFORE INSERT ON TBL_ADISYON_BEKLETME WHEN NEW.BARKOD = '102' "
                               "BEGIN SELECT RAISE(ABORT, 'yazılamadı'); END");
    int result = -1;
    // The trigger aborts on 102, the second line written; the error dialog shows the database's
    // message.
    EXPECT_TRUE(errorDialogOf([&] { result = parked.SaveBekletme(f.Session(), "KARTY"); }).contains("yazılamadı"));
    EXPECT_EQ(result, 0);
    // The old rows are still there and no new one is, so the delete and the inserts were rolled
    // back together.
    EXPECT_EQ(parkedRows("KARTX").size(), 2);
    EXPECT_TRUE(parkedRows("KARTY").isEmpty());
    // The failed parking also keeps the receipt tied to KARTX.
    EXPECT_EQ(parked.AktifBekletmeKodu(), "KARTX");

    dataModule->connDB.execute("DROP TRIGGER NO102");
    // Without the trigger the same parking succeeds: the rows move from KARTX to KARTY and the
    // active code is cleared.
    EXPECT_EQ(parked.SaveBekletme(f.Session(), "KARTY"), 1);
    EXPECT_TRUE(parkedRows("KARTX").isEmpty());
    EXPECT_EQ(parkedRows("KARTY"), QStringList({"101 1 p1", "102 2 p1"}));
    EXPECT_TRUE(parked.AktifBekletmeKodu().isEmpty());
}

TEST_F(ParkedReceiptsTest, ATableBillOrAnEmptyReceiptIsNotParked)
{
    TfrmMain& f = showForm();
    const int before = scalar("SELECT COUNT(*) FROM TBL_ADISYON_BEKLETME").toInt();
    // Nothing is rung yet, so nothing is parked.
    EXPECT_EQ(parked.SaveBekletme(f.Session(), QString()), 0);
    ringCode("101");
    // The receipt now belongs to a table bill, which is refused although it has a line.
    f.SetAdisyon(std::make_unique<TAdisyon>(TMasa(), "7", "A7", "", "", "", "", "", "", 0.0, 2, QDateTime(),
                                            QDateTime(), 0, false, Currency()));
    EXPECT_EQ(parked.SaveBekletme(f.Session(), QString()), 0);
    // Neither refusal wrote a row.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TBL_ADISYON_BEKLETME").toInt(), before);
}

TEST_F(ParkedReceiptsTest, TheParkingTicketPrintsOnThePackagePrinterAndAFailedTicketLeavesTheParking)
{
    // The default print templates go into the Print folder, and the PAKET virtual printer gets a
    // folder for its journal.
    ASSERT_TRUE(InstallDefaultTemplates(app->file("Print")).ok());
    QDir().mkpath(app->file("VirtualPrinters/PAKET"));
    WriteIniValue("SETTINGS", "PAKETPRINTER", "PAKET");
    TfrmMain& f = showForm();
    ringCode("101");
    EXPECT_EQ(parked.SaveBekletme(f.Session(), "KART7"), 1);
    // The ticket was printed on PAKET from the ADISYONBEKLETME.FR3 template.
    EXPECT_TRUE(app->readFile("VirtualPrinters/PAKET/journal.txt").contains("ADISYONBEKLETME.FR3"));

    QStringList notified;
    // Errors are collected here instead of being shown, so the failing ticket does not open a
    // dialog.
    SetErrorNotifier([&](const QString& Text) { notified << Text; });
    // Without the template the next ticket cannot print.
    QFile::remove(app->file("Print/ADISYONBEKLETME.FR3"));
    ringCode("102");
    EXPECT_EQ(parked.SaveBekletme(f.Session(), "KART8"), 1) << "the receipt is parked although its ticket failed";
    // The notifier is restored before the checks, so a failed check cannot leave it set.
    SetErrorNotifier(nullptr);
    EXPECT_EQ(parkedRows("KART8"), QStringList({"101 1 p1", "102 1 p1"}));
    // The only error is the missing template; the parking itself went through.
    EXPECT_EQ(notified, QStringList({"ADISYONBEKLETME.FR3 Dosya Print Klasöründe Bulunamadı.!"}));
}

// ---- recall of a parked receipt ----------------------------------------------------------

TEST_F(ParkedReceiptsTest, AScannedParkingCodeRingsTheLinesAgainAtTodaysPrice)
{
    TfrmMain& f = showForm();
    // The second line is a product the till does not know; 102 was parked at quantity 3 in
    // portions of 1,5.
    park("25030709050200000",
         {{"101", Currency(2), Currency(1)},
          {"999999", Currency(1), Currency(1)},
          {"102", Currency::fromString("3"), Currency::fromString("1,5")}});
    // 103 is on the screen before the recall and is not among the sold lines after it.
    ringCode("103");

    // Scanning the code rings the parked lines back through ENTER.
    ringCode("25030709050200000");

    // The unknown product is refused and left out; its portion goes to no other line.
    EXPECT_EQ(sold(Porsiyon::Shown), QStringList({"101 2 x 15 p1 = 30", "102 2 x 25 p1,5 = 75"}));
    EXPECT_EQ(parked.AktifBekletmeKodu(), "25030709050200000");
    EXPECT_FALSE(parked.IsBekletmeYukleniyor());
    // The scanned code is not left behind as a barcode to ring.
    EXPECT_TRUE(f.Session().Barkod.isEmpty());
    EXPECT_EQ(parkedRows("25030709050200000").size(), 3) << "kept until the receipt is stored or parked again";
}

// A recalled portion prices its line to whole kuruş, as a portion chosen on the line does.
TEST_F(ParkedReceiptsTest, ARecalledPortionPricesItsLineToWholeKurus)
{
    // Today's price of 101 becomes 12,35, so half and three-quarter portions give fractional
    // kuruş.
    dataModule->connDB.execute("UPDATE TBL_STOK_FIYAT SET FIYAT = 12.35 WHERE STOKID = 1 AND FIYATTIPID = 2");
    showForm();
    park("25030709050200000",
         {{"101", Currency::fromString("0,5"), Currency::fromString("0,5")},
          {"101", Currency::fromString("2,25"), Currency::fromString("0,75")}});

    ringCode("25030709050200000");

    // 1 x 12,35 x 0,5 = 6,175 gives 6,18; quantity 2,25 / 0,75 = 3 and 3 x 12,35 x 0,75 = 27,7875
    // gives 27,79.
    EXPECT_EQ(sold(Porsiyon::Shown), QStringList({"101 1 x 12,35 p0,5 = 6,18", "101 3 x 12,35 p0,75 = 27,79"}));
    // The total is the sum of the rounded lines, 6,18 + 27,79.
    EXPECT_EQ(ScreenFis()->ToplamTutar(), Currency::fromString("33,97"));
}

TEST_F(ParkedReceiptsTest, ACodeOfNoParkedReceiptLeavesTheOpenReceipt)
{
    TfrmMain& f = showForm();
    ringCode("101");
    // An unknown code recalls nothing and returns false.
    EXPECT_FALSE(parked.LoadBekletme(f.Session(), "12345678901234567"));
    EXPECT_EQ(sold(Porsiyon::Shown), QStringList({"101 1 x 15 p1 = 15"}));
}

TEST_F(ParkedReceiptsTest, CardNumbersAreOnForANumberOtherThanZero)
{
    // Blanks around a number are ignored; empty, 0 and a word leave card numbers off.
    for (const auto& [value, asked] : {std::pair {"", false}, std::pair {"0", false}, std::pair {" 1 ", true},
                                       std::pair {"2", true}, std::pair {"evet", false}}) {
        WriteIniValue("SETTINGS", "BEKLETMEKARTNO", value);
        EXPECT_EQ(IsBekletmeKartNo(), asked) << '"' << value << '"';
    }
}

TEST_F(ParkedReceiptsTest, WithCardNumbersTheRowsGoAtRecallOnlyWhenALineCameBack)
{
    // With card numbers on, the rows go only when a line was rung back; with them off, the rows
    // stay whatever came back.
    const struct {
        const char* kartNo;
        const char* barkod;
        bool kept;
    } cases[] = {{"1", "101", false}, {"1", "999999", true}, {"", "101", true}, {"0", "101", true}};
    for (const auto& c : cases) {
        WriteIniValue("SETTINGS", "BEKLETMEKARTNO", c.kartNo);
        // Each case gets a fresh form, and the card is removed at the end so the next case parks
        // it anew.
        TfrmMain& f = showForm();
        park("KART", {{c.barkod, Currency(1), Currency(1)}});
        EXPECT_TRUE(parked.LoadBekletme(f.Session(), "KART"));
        EXPECT_EQ(!parkedRows("KART").isEmpty(), c.kept) << c.kartNo << " " << c.barkod;
        DeleteBekletme("KART");
    }
}

// ENTER of the till under test that lets another till act first, once: the other till's step
// falls between this till's read of a parked receipt and the end of its recall.
class EnterAfterOtherTill : public IItemEntry {
public:
    // Wraps another item entry; its ENTER first runs the other till's step, then passes on.
    EnterAfterOtherTill(IItemEntry& Entry, std::function<void()> OtherTill)
        : m_entry(Entry)
        , m_otherTill(std::move(OtherTill))
    {
    }
    void btnEnterClick(TSaleSession& Session) override
    {
        // std::exchange empties the step before running it, so it runs on the first ENTER only and
        // every later ENTER goes straight to the wrapped entry.
        if (m_otherTill)
            std::exchange(m_otherTill, {})();
        m_entry.btnEnterClick(Session);
    }

private:
    IItemEntry& m_entry;
    std::function<void()> m_otherTill;
};

// Two tills with card numbers recall one card at the same moment, each on its own connection:
// both read the lines before either deletes them. Only the till whose delete takes the rows
// keeps the receipt; the other rings nothing of it, so it is sold once.
TEST_F(ParkedReceiptsTest, WithCardNumbersACardRecalledOnTwoTillsAtOnceIsKeptByOneOnly)
{
    WriteIniValue("SETTINGS", "BEKLETMEKARTNO", "1");
    // A second module on the same database as till 2, so its deletes go through a connection of
    // their own.
    OtherTillModule otherTill(app->connectionString(), 2);
    const auto onOtherTill = [&](const std::function<void()>& step) { otherTill.Run(step); };
    const struct {
        const char* name;
        bool otherDeletesFirst;
    } cases[] = {{"the other till's delete comes first", true}, {"this till's delete comes first", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TfrmMain& f = showForm();
        park("KART", {{"101", Currency(1), Currency(1)}, {"102", Currency(2), Currency(1)}});
        bool otherTook = false;
        // The other till reads the card as this till has before its first ENTER; in the first case
        // it also deletes the rows at that moment.
        EnterAfterOtherTill enter(entry, [&] {
            onOtherTill([&] {
                ASSERT_EQ(ReadBekletme("KART").size(), 2);
                if (c.otherDeletesFirst)
                    otherTook = DeleteBekletme("KART");
            });
        });
        // A recall of its own, whose ENTERs go through the wrapper.
        TillParkedReceipts recall(enter);

        const QString dialog = errorDialogOf([&] { EXPECT_TRUE(recall.LoadBekletme(f.Session(), "KART")); });
        // In the second case the other till deletes only once this till's recall has ended.
        if (!c.otherDeletesFirst)
            onOtherTill([&] { otherTook = DeleteBekletme("KART"); });

        // The other till took the rows exactly when this till rang no line: one of the two sells
        // the receipt, never both or neither.
        EXPECT_NE(otherTook, !ScreenFis()->SatisRows().isEmpty()) << "one till and only one sells the receipt";
        if (c.otherDeletesFirst) {
            // When the rows were taken first by the other till, this till says the card was opened
            // elsewhere and keeps no active code.
            EXPECT_EQ(dialog, "Bu bekletme başka bir kasada açıldı.");
            EXPECT_TRUE(recall.AktifBekletmeKodu().isEmpty());
        } else {
            EXPECT_EQ(dialog, "");
            // When this till's delete came first, it sells both lines and shows no dialog.
            EXPECT_EQ(sold(), QStringList({"101 1 x 15 = 15", "102 2 x 25 = 50"}));
        }
        // Either way the card's rows are gone, so it cannot be recalled a third time.
        EXPECT_TRUE(parkedRows("KART").isEmpty());
    }
}

// ---- return of a stored receipt ------------------------------------------------------------

class StoredReceiptRecallTest : public ParkedReceiptsTest {
protected:
    // A stored document of till 1 with its id; its barcode is returned.
    QString storeFis(int id, int tip, const char* cariAdi = "")
    {
        // Writes a document header of till 1 with a fixed date and total; the customer code is C1
        // only when a name is given.
        db::TQuery q(dataModule->connDB);
        q.setSQL("INSERT INTO TBL_POS_FIS_MAIN (ID, KASANO, BELGEKODU, TARIH, TIP, TUTAR, CARIKODU, CARIADI, VERGINO) "
                 "VALUES (@ID, 1, @KOD, '2026-12-01 10:00:00.000', @TIP, 10, @CARI, @ADI, '1234567890')");
        q.addParam("@ID", id);
        // The document code is the id padded to six digits: 7 gives "000007".
        q.addParam("@KOD", QStringLiteral("%1").arg(id, 6, 10, QChar(u'0')));
        q.addParam("@TIP", tip);
        q.addParam("@CARI", QString::fromUtf8(cariAdi).isEmpty() ? QString() : QStringLiteral("C1"));
        q.addParam("@ADI", QString::fromUtf8(cariAdi));
        q.execSQL();
        // FISBARKOD is not inserted here; it is read back from the stored row.
        return scalar(QStringLiteral("SELECT FISBARKOD FROM TBL_POS_FIS_MAIN WHERE ID = %1").arg(id)).toString();
    }
    void storeLine(int fisId, int satirNo, const char* tip, const char* miktar, const char* tutar, const char* indTutar,
                   const char* porsiyon = "1")
    {
        // Writes a line of product 102 at price 5 with salesperson P1; the caller gives its type,
        // quantity, amount, line discount and portion.
        db::TQuery q(dataModule->connDB);
        q.setSQL("INSERT INTO TBL_POS_FIS_DETAY (FISID, SATIRNO, TIP, PLUNO, BARKOD, STOKADI, BIRIM, KDV, MIKTAR, "
                 "PORSIYON, FIYAT, TUTAR, INDTUTAR, PLASIYERKODU, PLASIYERADI) VALUES (@FISID, @SATIRNO, @TIP, 102, "
                 "'102', 'Fincan Çay', 'FİNCAN', 10, @MIKTAR, @PORSIYON, 5, @TUTAR, @INDTUTAR, 'P1', 'Ayşe')");
        q.addParam("@FISID", fisId);
        q.addParam("@SATIRNO", satirNo);
        q.addParam("@TIP", QString::fromLatin1(tip));
        q.addParam("@MIKTAR", Currency::fromString(miktar));
        q.addParam("@PORSIYON", Currency::fromString(porsiyon));
        q.addParam("@TUTAR", Currency::fromString(tutar));
        q.addParam("@INDTUTAR", Currency::fromString(indTutar));
        q.execSQL();
    }
    // Document type 2 on the screen's receipt; the checks below expect it kept through the recall.
    void startReturn() { ScreenFis()->SetBelgeTipi(2); }
};

TEST_F(StoredReceiptRecallTest, AReturnFoldsTheLineDiscountIntoPriceAndAmount)
{
    TfrmMain& f = showForm();
    const QString barkod = storeFis(7, 0, "Deniz Ltd");
    // Quantity 2 for 10 with a line discount of -1 comes back as 2 x 4,5 = 9, the discount folded
    // into the price.
    storeLine(7, 1, "SAT", "2", "10", "-1");
    storeLine(7, 2, "SAT", "1", "5", "0");
    storeLine(7, 3, "IPT", "-1", "-5", "0");
    // A line of quantity 0 is left out and named in the error window.
    storeLine(7, 4, "SAT", "0", "0", "0");
    // Quantity 3 in portions of 1,5 comes back as 2 pieces: 22,5 / (2 x 1,5) = 7,5 each.
    storeLine(7, 5, "SAT", "3", "22,5", "0", "1,5");
    startReturn();

    ringCode(barkod);

    EXPECT_EQ(sold(Porsiyon::Shown), QStringList({"102 2 x 4,5 p1 = 9", "102 2 x 7,5 p1,5 = 22,5"}))
        << "the voided line is no part of the return";
    EXPECT_EQ(ScreenFis()->SatisRows()[0]->IndirimRow()->Tutar(), Currency()) << "no discount row";
    EXPECT_EQ(ScreenFis()->SatisRows()[0]->ToplamTutar(), Currency(9));
    EXPECT_EQ(ScreenFis()->BelgeTipi(), 2);
    EXPECT_EQ(ScreenFis()->MusteriAdi(), "Deniz Ltd");
    EXPECT_EQ(ScreenText(f, "lblCariAdi"), "Deniz Ltd");
    EXPECT_TRUE(ScreenControl(f, "lblCariAdi")->isVisible());
    EXPECT_EQ(ScreenText(f, "lblPlasiyer"), "Ayşe");
    EXPECT_TRUE(ScreenControl(f, "AdvErrorWindow")->isVisible()) << "the line of quantity 0 is named";

    // A line rung after the recall takes the recalled salesperson.
    ringCode("101");
    const TSatisRow* added = ScreenFis()->SatisRows().last();
    EXPECT_EQ(added->Barkod(), "101");
    EXPECT_EQ(added->PlasiyerKodu() + "/" + added->PlasiyerAdi(), "P1/Ayşe")
        << "a line rung after the recall has the recalled salesperson";
    // Clearing the form starts a new receipt, which has no salesperson.
    f.Clear();
    ringCode("101");
    ASSERT_EQ(ScreenFis()->SatisRows().size(), 1);
    EXPECT_EQ(ScreenFis()->SatisRows()[0]->PlasiyerKodu() + ScreenFis()->SatisRows()[0]->PlasiyerAdi(), "")
        << "a new receipt has no salesperson";
}

// A voided line was stored as its sale and its void right after it; the customer never paid for
// it, so a return of the receipt gives back only what the receipt's total holds.
TEST_F(StoredReceiptRecallTest, AVoidedLineIsNotGivenBackOnAReturn)
{
    const struct {
        const char* name;
        std::vector<std::tuple<const char*, const char*, const char*>> stored;  // TIP, MIKTAR, TUTAR
        QStringList back;
    } cases[] = {
        {"the first line voided", {{"SAT", "1", "5"}, {"IPT", "-1", "-5"}, {"SAT", "2", "10"}}, {"102 2 x 5 = 10"}},
        {"a line between two voided",
         {{"SAT", "1", "5"}, {"SAT", "3", "15"}, {"IPT", "-3", "-15"}, {"SAT", "4", "20"}},
         {"102 1 x 5 = 5", "102 4 x 5 = 20"}},
        {"the last line voided", {{"SAT", "2", "10"}, {"SAT", "1", "5"}, {"IPT", "-1", "-5"}}, {"102 2 x 5 = 10"}},
        {"every line voided", {{"SAT", "1", "5"}, {"IPT", "-1", "-5"}}, {}},
    };
    // Ids from 41 up, so each case has a document of its own.
    int id = 40;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TfrmMain& f = showForm();
        const QString barkod = storeFis(++id, 0);
        int satirNo = 0;
        // Lines are numbered in the order given, so each void follows the sale it cancels.
        for (const auto& [tip, miktar, tutar] : c.stored)
            storeLine(id, ++satirNo, tip, miktar, tutar, "0");
        startReturn();

        EXPECT_EQ(parked.LoadFisByBarkod(f.Session(), barkod), TFisRecall::Recalled);

        EXPECT_EQ(sold(), c.back);
    }
}

// A receipt-level discount or surcharge (a subtotal discount, the customer's discount) is no
// line's own: it is shared over the returned lines, so the return gives back what was paid.
TEST_F(StoredReceiptRecallTest, TheReceiptsOwnDiscountAndSurchargeAreSharedOverTheReturnedLines)
{
    // Each case stores lines of quantity 1 plus the receipt's discount and surcharge, and gives
    // the lines and total the return must show.
    const struct {
        const char* name;
        std::vector<const char*> tutarlar;  // each line's amount, quantity 1
        const char* indTutar;
        const char* artTutar;
        QStringList back;
        const char* toplam;
    } cases[] = {
        {"a discount of 10 on 60 and 40", {"60", "40"}, "-10", "0", {"102 1 x 54 = 54", "102 1 x 36 = 36"}, "90"},
        {"a surcharge of 5 on 60 and 40", {"60", "40"}, "0", "5", {"102 1 x 63 = 63", "102 1 x 42 = 42"}, "105"},
        {"a discount the lines share in thirds",
         {"10", "10", "10"},
         "-10",
         "0",
         {"102 1 x 6,67 = 6,67", "102 1 x 6,67 = 6,67", "102 1 x 6,66 = 6,66"},
         "20"},
        {"a discount and a surcharge", {"100"}, "-20", "5", {"102 1 x 85 = 85"}, "85"},
        {"neither", {"12,5"}, "0", "0", {"102 1 x 12,5 = 12,5"}, "12,5"},
    };
    int id = 50;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TfrmMain& f = showForm();
        const QString barkod = storeFis(++id, 0);
        // The header's discount and surcharge are written after the header, as storeFis leaves
        // them at their defaults.
        db::TQuery q(dataModule->connDB);
        q.setSQL("UPDATE TBL_POS_FIS_MAIN SET INDTUTAR = @IND, ARTTUTAR = @ART WHERE ID = @ID");
        q.addParam("@IND", Currency::fromString(c.indTutar));
        q.addParam("@ART", Currency::fromString(c.artTutar));
        q.addParam("@ID", id);
        q.execSQL();
        int satirNo = 0;
        for (const char* tutar : c.tutarlar)
            storeLine(id, ++satirNo, "SAT", "1", tutar, "0");
        startReturn();

        EXPECT_EQ(parked.LoadFisByBarkod(f.Session(), barkod), TFisRecall::Recalled);

        EXPECT_EQ(sold(), c.back);
        EXPECT_EQ(ScreenFis()->ToplamTutar(), Currency::fromString(c.toplam));
    }
}

// A line's options were paid with it (each at its price times the line's quantity) and are
// stored apart from its amount: they come back folded into the line, as its discount does.
TEST_F(StoredReceiptRecallTest, TheOptionsPaidWithALineComeBackWithIt)
{
    // Each case stores one line with its options and the receipt's discount, and gives the line
    // the return must show.
    const struct {
        const char* name;
        const char* miktar;
        const char* tutar;
        const char* indTutar;
        std::vector<const char*> ozellikler;  // each option's price
        const char* fisIndirim;
        QStringList back;
    } cases[] = {
        {"two options on two", "2", "50", "0", {"5", "2,5"}, "0", {"102 2 x 32,5 = 65"}},
        {"an option and a line discount", "1", "20", "-2", {"4"}, "0", {"102 1 x 22 = 22"}},
        {"an option under the receipt's discount", "1", "36", "0", {"4"}, "-10", {"102 1 x 30 = 30"}},
        {"a free option", "3", "30", "0", {"0"}, "0", {"102 3 x 10 = 30"}},
    };
    int id = 70;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TfrmMain& f = showForm();
        const QString barkod = storeFis(++id, 0);
        db::TQuery indirim(dataModule->connDB);
        indirim.setSQL("UPDATE TBL_POS_FIS_MAIN SET INDTUTAR = @IND WHERE ID = @ID");
        indirim.addParam("@IND", Currency::fromString(c.fisIndirim));
        indirim.addParam("@ID", id);
        indirim.execSQL();
        storeLine(id, 1, "SAT", c.miktar, c.tutar, c.indTutar);
        // The id of the line just stored, which the options point to.
        const int detayId = scalar(QStringLiteral("SELECT MAX(ID) FROM TBL_POS_FIS_DETAY")).toInt();
        for (const char* fiyat : c.ozellikler) {
            db::TQuery q(dataModule->connDB);
            q.setSQL("INSERT INTO TBL_POS_FIS_DETAY_OZELLIK (POSFISDETAYID, OZELLIKID, ACIKLAMA, FIYAT) "
                     "VALUES (@DETAY, 1, 'Ekstra', @FIYAT)");
            q.addParam("@DETAY", detayId);
            q.addParam("@FIYAT", Currency::fromString(fiyat));
            q.execSQL();
        }
        startReturn();

        EXPECT_EQ(parked.LoadFisByBarkod(f.Session(), barkod), TFisRecall::Recalled);

        EXPECT_EQ(sold(), c.back);
    }
}

TEST_F(StoredReceiptRecallTest, OnlySalesAndInvoicesComeBackAsAReturn)
{
    const struct {
        int tip;
        bool taken;
    } cases[] = {{0, true}, {1, true}, {2, false}, {3, false}};
    for (const auto& c : cases) {
        TfrmMain& f = showForm();
        // Ids 10 to 13, one for each type.
        const int id = 10 + c.tip;
        const QString barkod = storeFis(id, c.tip);
        storeLine(id, 1, "SAT", "1", "5", "0");
        startReturn();

        EXPECT_EQ(parked.LoadFisByBarkod(f.Session(), barkod), c.taken ? TFisRecall::Recalled : TFisRecall::Refused)
            << c.tip;
        EXPECT_EQ(ScreenFis()->SatisRows().size(), c.taken ? 1 : 0) << c.tip;
        if (!c.taken) {
            // A refused document puts its reason on the message lines.
            EXPECT_EQ(lines(f), QStringList({" İADE/İPTAL BELGESİ ", "!  İADE ALINAMAZ   !"}));
        }
    }
}

// Scanned on ENTER, a refused document's reason stays on the message lines.
TEST_F(StoredReceiptRecallTest, ARefusedReturnScannedOnEnterKeepsItsReason)
{
    TfrmMain& f = showForm();
    const QString barkod = storeFis(30, 2);
    storeLine(30, 1, "SAT", "1", "5", "0");
    startReturn();
    // The barcode is placed as if scanned, so ENTER takes the recall path.
    f.Session().Barkod = barkod;

    PressEnter(f);

    EXPECT_TRUE(ScreenFis()->SatisRows().isEmpty());
    EXPECT_EQ(lines(f), QStringList({" İADE/İPTAL BELGESİ ", "!  İADE ALINAMAZ   !"}));
    EXPECT_TRUE(f.Session().Barkod.isEmpty());
}

TEST_F(StoredReceiptRecallTest, AReceiptWithoutACustomerNameLeavesTheCustomerAsItWas)
{
    TfrmMain& f = showForm();
    const QString barkod = storeFis(20, 0);
    storeLine(20, 1, "SAT", "1", "5", "0");
    startReturn();
    // A price type set before the recall must survive it when the receipt has no customer name.
    ScreenFis()->SetFiyatTipID(3);

    EXPECT_EQ(parked.LoadFisByBarkod(f.Session(), barkod), TFisRecall::Recalled);
    EXPECT_EQ(ScreenFis()->FiyatTipID(), 3);
    EXPECT_FALSE(ScreenControl(f, "lblCariAdi")->isVisible());
    // An unknown barcode gives NotFound, not Refused.
    EXPECT_EQ(parked.LoadFisByBarkod(f.Session(), "00126120100009999"), TFisRecall::NotFound)
        << "no stored receipt has it";
}

TEST_F(StoredReceiptRecallTest, TheReprintListHoldsTheHundredNewestDocumentsNewestFirst)
{
    TfrmMain& f = showForm();
    // After the demo's own documents.
    const int first = scalar("SELECT MAX(ID) FROM TBL_POS_FIS_MAIN").toInt() + 1;
    for (int id = first; id < first + 105; ++id)
        storeFis(id, 0);
    // The newest document has an e-document code, which the list shows in place of its document
    // code.
    dataModule->connDB.execute(
        QStringLiteral("UPDATE TBL_POS_FIS_MAIN SET EFATURAKODU = 'ZEN2026000000105' WHERE ID = %1").arg(first + 104));
    // The next one becomes an invoice flagged as e-invoice, shown under its padded document code.
    dataModule->connDB.execute(
        QStringLiteral("UPDATE TBL_POS_FIS_MAIN SET TIP = 1, ISEFATURA = 1 WHERE ID = %1").arg(first + 103));

    // The list opens on the newest document.
    ASSERT_TRUE(parked.OpenQryTekrar(f.Session()));
    EXPECT_EQ(lines(f), QStringList({"ZEN2026000000105    ", "E-ARŞİV        10,00"}));
    parked.ScrollQryTekrar(f.Session(), 1);
    EXPECT_EQ(lines(f),
              QStringList({QStringLiteral("%1").arg(first + 103, 6, 10, QChar(u'0')).leftJustified(20),
                           "E-FATURA       10,00"}));
    // Scrolling far past the end stops at the last of the hundred: from first + 104 down, the
    // hundredth is first + 5.
    for (int i = 0; i < 200; ++i)
        parked.ScrollQryTekrar(f.Session(), 1);
    EXPECT_EQ(parked.QryTekrarBelge()->ID, first + 5) << "the 100th newest is the last";
    // A type 0 document reads as FİŞ.
    EXPECT_EQ(lines(f)[1], "FİŞ            10,00");
}

// ---- hold slots ----------------------------------------------------------------------------

TEST_F(ParkedReceiptsTest, SwitchingToASlotRingsItsFileAgainAtTodaysPrice)
{
    // A second barcode for stock 1 and a new price, so the slot line must be priced today and not
    // from its file amount.
    dataModule->connDB.execute("INSERT INTO TBL_STOK_BARKOD (STOKID, BARKOD, BIRIM, MIKTAR) "
                               "VALUES (1, '8690000000017', 'BARDAK', 1)");
    dataModule->connDB.execute("UPDATE TBL_STOK_FIYAT SET FIYAT = 7.75 WHERE STOKID = 1 AND FIYATTIPID = 2");
    // Slot 2's file holds a line too short for its columns between two good ones.
    app->writeFile("ASKI/ASKI.002",
                   askiLine("C1", "8690000000017", "2", "15.5") + "SAT bozuk satır\r\n"
                       + askiLine("C1", "102", "1", "25"));
    TfrmMain& f = showForm();
    AskiButtons* keys = parked.Buttons();
    ASSERT_NE(keys, nullptr);
    // Slot 1 is the current one, slot 2 has a local file and slot 3 has none.
    EXPECT_EQ(keys->Picture(1), apCurrent);
    EXPECT_EQ(keys->Picture(2), apLocal);
    EXPECT_EQ(keys->Picture(3), apEmpty);

    keys->Button(2)->click();

    // The malformed line is left out; the good lines are rung at today's price.
    EXPECT_EQ(sold(Porsiyon::Shown), QStringList({"8690000000017 2 x 7,75 p1 = 15,5", "102 1 x 25 p1 = 25"}));
    EXPECT_EQ(f.AskiIndex, 2);
    // The new slot is also written to the INI file.
    EXPECT_EQ(ReadIniValue("SETTINGS", "ASKIINDEX"), "2");
    EXPECT_EQ(keys->Picture(2), apCurrent);
    // Slot 1 held an empty receipt, so it is left with no file.
    EXPECT_EQ(keys->Picture(1), apEmpty);
    EXPECT_FALSE(parked.IsAskiYukleniyor());
    EXPECT_TRUE(ScreenControl(f, "AdvErrorWindow")->isVisible()) << "the malformed line is named";
    EXPECT_EQ(lines(f)[0], "*** SATIŞ İŞLEMİ ***");
    // The replay writes the slot's file again: an identity line first and the customer column
    // blank.
    EXPECT_EQ(app->readFile("ASKI/ASKI.002"),
              AskiKimlikLine(ScreenFis()->AskiKimligi()) + askiLine("", "8690000000017", "2", "15.5")
                  + askiLine("", "102", "1", "25"))
        << "the replay keeps the slot's file";
}

// The slot file has no column for the portion: a line in portions is written at its quantity
// times its portion, and comes back as that many pieces, at the amount it had.
TEST_F(ParkedReceiptsTest, ALineInPortionsComesBackFromItsSlotAtItsAmount)
{
    showForm();
    // A portion set before a line applies to that line only: 2 x 15 x 0,5 = 15, then 102 at 1,5
    // gives 37,5 and 3X101 is at a whole portion.
    entry.SetPorsiyon(Currency::fromString("0,5"));
    ring("2X101");
    entry.SetPorsiyon(Currency::fromString("1,5"));
    ring("102");
    ring("3X101");
    ASSERT_EQ(ScreenFis()->ToplamTutar(), Currency::fromString("97,5"));

    // Switching away writes slot 1's receipt to its file and empties the screen; switching back
    // rings it again.
    parked.Buttons()->Button(2)->click();
    ASSERT_TRUE(ScreenFis()->Rows().isEmpty());
    parked.Buttons()->Button(1)->click();

    EXPECT_EQ(sold(Porsiyon::Shown),
              QStringList({"101 1 x 15 p1 = 15", "102 1,5 x 25 p1 = 37,5", "101 3 x 15 p1 = 45"}));
    EXPECT_EQ(ScreenFis()->ToplamTutar(), Currency::fromString("97,5"));
}

// A barcode the slot file cannot give back is refused when it is rung, with its reason; every
// line taken comes back whole from the file at the next switch to its slot.
TEST_F(ParkedReceiptsTest, ABarcodeTheSlotFileCannotHoldIsRefusedAtEntryAndTheRestComesBack)
{
    const struct {
        const char* barkod;
        const char* reason;  // nullptr: rung
    } cases[] = {
        {"869000000001712345678", "20 KARAKTERDEN UZUN"},
        {"KOD 101", "BOŞLUK İÇERİYOR"},
        {"KOD\r\n101", "SATIR SONU İÇERİYOR"},
        {"ÇAYŐ", "GEÇERSİZ KARAKTER"},  // Ő has no place in the Turkish code page
        {"86900000000171234567", nullptr},  // exactly as wide as the column
        {"Ç°1", nullptr},  // in Windows-1254 "\xC7\xB0": valid UTF-8 by chance
        {"ŞİŞ", nullptr},
    };
    QStringList expected;
    for (const auto& c : cases) {
        // Every barcode is on stock 1, so each is known to the till and only the slot check can
        // refuse it.
        db::TQuery insert(dataModule->connDB);
        insert.setSQL("INSERT INTO TBL_STOK_BARKOD (STOKID, BARKOD, BIRIM, MIKTAR) VALUES (1, @BARKOD, 'ADET', 1)");
        insert.addParam("@BARKOD", QString::fromUtf8(c.barkod));
        insert.execSQL();
    }
    TfrmMain& f = showForm();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.barkod);
        ringCode(QString::fromUtf8(c.barkod));
        // A refused barcode shows why on the second message line and is not left to be rung again.
        if (c.reason) {
            EXPECT_EQ(QStringList({lines(f)[0], lines(f)[1].trimmed()}),
                      QStringList({"BARKOD ASKIYA SIĞMAZ", QString::fromUtf8(c.reason)}));
            EXPECT_TRUE(f.Session().Barkod.isEmpty());
        } else {
            expected << QString::fromUtf8(c.barkod) + " 1 x 15 p1 = 15";
        }
        // The sold lines grow only by the barcodes that were rung.
        EXPECT_EQ(sold(Porsiyon::Shown), expected);
    }
    // A round trip through slot 2 brings back every rung line from the file.
    parked.Buttons()->Button(2)->click();
    ASSERT_TRUE(ScreenFis()->Rows().isEmpty());
    parked.Buttons()->Button(1)->click();
    EXPECT_EQ(sold(Porsiyon::Shown), expected);
    EXPECT_FALSE(ScreenControl(f, "AdvErrorWindow")->isVisible()) << "no line of the file was left out";
}

// A quantity or line total wider than its column of ten would shift the line's columns and lose
// it at the next switch to its slot: it is refused when it is rung.
TEST_F(ParkedReceiptsTest, AnAmountTheSlotFileCannotHoldIsRefusedAtEntry)
{
    const struct {
        const char* fiyat;
        const char* miktar;
        const char* reason;
    } cases[] = {
        {"12345678.91", "1", "TUTAR ÇOK BÜYÜK"},
        {"0.01", "123456.7891", "MİKTAR ÇOK BÜYÜK"},
    };
    TfrmMain& f = showForm();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fiyat);
        db::TQuery price(dataModule->connDB);
        price.setSQL("UPDATE TBL_STOK_FIYAT SET FIYAT = @FIYAT WHERE STOKID = 1 AND FIYATTIPID = 2");
        price.addParam("@FIYAT", Currency::fromString(c.fiyat));
        price.execSQL();
        ringCode("101", Currency::fromString(c.miktar));
        EXPECT_EQ(QStringList({lines(f)[0].trimmed(), lines(f)[1].trimmed()}),
                  QStringList({"SATIR ASKIYA SIĞMAZ", QString::fromUtf8(c.reason)}));
        // Refused lines are not on the receipt.
        EXPECT_TRUE(sold(Porsiyon::Shown).isEmpty());
    }
}

TEST_F(ParkedReceiptsTest, ATillKilledAfterEnterRingsTheOpenReceiptBackByItsCurrentSlot)
{
    showForm();
    ringCode("101");

    // EXPECT_EXIT runs the block in a child process: it rings 102 and dies at once, with no chance
    // to write anything after the ENTER.
    EXPECT_EXIT(
        {
            ringCode("102", Currency(2));
            std::raise(SIGKILL);
        },
        testing::KilledBySignal(SIGKILL), "");

    // A new form in this process starts with an empty screen.
    TfrmMain& again = showForm();
    ASSERT_TRUE(ScreenFis()->Rows().isEmpty());
    // The current slot's file has both lines, so the child's ENTER had written 102 to it before it
    // was killed.
    parked.Buttons()->Button(again.AskiIndex)->click();

    EXPECT_EQ(sold(Porsiyon::Shown), QStringList({"101 1 x 15 p1 = 15", "102 2 x 25 p1 = 50"}));
}

TEST_F(ParkedReceiptsTest, TheStartClearsWhatKilledSlotWritesLeftAndNothingElse)
{
    // A process that ran and was reaped: its id names no running process any more.
    const pid_t child = ::fork();
    // The child exits at once and is reaped below, so its id names no running process.
    if (child == 0)
        ::_exit(0);
    ASSERT_GT(child, 0);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    const QString gone = QString::number(child);
    const QString own = QString::number(QCoreApplication::applicationPid());
    // The parent process is running, so a name with its id stands for a live write.
    const QString running = QString::number(::getppid());
    const QByteArray receipt = askiLine("", "101", "1", "15");
    // These stay: a slot file itself, a write of a running process, a name of another form and a
    // name with slot 011.
    const QString left[] = {"ASKI.001", "ASKI.002." + running + ".4", "ASKI.003.tmp", "ASKI.011." + gone + ".1"};
    // These go: writes of the reaped process and one with this process's own id.
    const QString cleared[] = {"ASKI.001." + gone + ".3", "ASKI.010." + gone + ".12", "ASKI.002." + own + ".1"};
    for (const QString& name : left)
        app->writeFile("ASKI/" + name, receipt);
    for (const QString& name : cleared)
        app->writeFile("ASKI/" + name, receipt.left(17));

    showForm();

    for (const QString& name : left)
        EXPECT_TRUE(app->exists("ASKI/" + name)) << name.toStdString() << ": a slot file, another name or a live write";
    for (const QString& name : cleared)
        EXPECT_FALSE(app->exists("ASKI/" + name)) << name.toStdString() << ": a write killed before its rename";
    // The slot file is left whole, not replaced by any of the cut writes.
    EXPECT_EQ(app->readFile("ASKI/ASKI.001"), receipt);
}

TEST_F(ParkedReceiptsTest, TheCurrentSlotPushesItsReceiptToTheSharedFolderWhenThatAnswers)
{
    const QString share = app->file("HAREKET_PAYLASIM");
    // The share folder does not exist yet, so the first push cannot reach it.
    WriteIniValue("SETTINGS", "PATHHAREKET", share);
    TfrmMain& f = showForm();
    ringCode("101");
    AskiButtons* keys = parked.Buttons();

    // Pressing the current slot's key pushes its receipt to the share.
    keys->Button(1)->click();
    EXPECT_EQ(sold(Porsiyon::Shown).size(), 1) << "an unreachable share keeps the receipt on the screen";
    EXPECT_EQ(lines(f), QStringList({"  VEVIZIDE HAREKET  ", "KLASÖRÜNE ERŞİLEMYOR"}));
    // The receipt stays in the local slot file too.
    EXPECT_TRUE(app->exists("ASKI/ASKI.001"));

    QDir().mkpath(share);
    keys->Button(1)->click();
    EXPECT_TRUE(ScreenFis()->Rows().isEmpty());
    // The pushed file carries one line and a 36-character identity.
    const TAskiContent pushed = ParseAskiContent(app->readFile("HAREKET_PAYLASIM/ASKI.001"));
    EXPECT_EQ(pushed.Lines.size(), 1);
    EXPECT_EQ(pushed.Kimlik.size(), 36);
    EXPECT_FALSE(app->exists("ASKI/ASKI.001"));
    // The local copy is gone and the slot shows as held on the share.
    EXPECT_EQ(keys->Picture(1), apShare);

    // Another till takes it by the same slot; a local copy beside it goes unread.
    app->writeFile("ASKI/ASKI.001", askiLine("", "103", "1", "60"));
    keys->Button(1)->click();
    // The shared copy is taken and the local one is not read.
    EXPECT_EQ(sold(Porsiyon::Shown), QStringList({"101 1 x 15 p1 = 15"}));
    // Taking the shared copy removes it from the share.
    EXPECT_FALSE(app->exists("HAREKET_PAYLASIM/ASKI.001"));
}

// A receipt with a payment taken stays on the screen with its payment: parking it or moving it to
// a slot keeps only its lines, which would come back to be paid in full again. An online order's
// receipt stays too: set aside, it would come back without the order it sells, which stays unsold
// and could be sold again.
TEST_F(ParkedReceiptsTest, AReceiptWithAPaymentTakenOrAnOnlineOrderIsNeitherParkedNorMovedToASlot)
{
    const QString share = app->file("HAREKET_PAYLASIM");
    QDir().mkpath(share);
    WriteIniValue("SETTINGS", "PATHHAREKET", share);
    const struct {
        const char* name;
        std::function<void(TfrmMain&)> make;
    } reasons[] = {
        {"a payment taken",
         [](TfrmMain&) {
             // A payment row of 10 on the receipt.
             ScreenFis()->AddRow(new TOdemeRow(0, Currency(-10), Currency(), "", "", "TL", Currency(1), Currency()));
         }},
        {"an online order", [](TfrmMain& f) { f.Session().PlatformSiparisID = "7"; }},
    };
    const struct {
        const char* name;
        std::function<void(TfrmMain&)> press;
    } cases[] = {
        {"parked", [this](TfrmMain& f) { EXPECT_EQ(parked.SaveBekletme(f.Session(), QString()), 0); }},
        {"pushed by its own slot",
         [this](TfrmMain& f) { parked.Buttons()->Button(f.Session().Screen().AskiNo())->click(); }},
        {"left for another slot", [this](TfrmMain&) { parked.Buttons()->Button(2)->click(); }},
    };
    for (const auto& reason : reasons) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(reason.name) + ", " + c.name);
            // Each pair gets a fresh form and its own count of parked rows.
            TfrmMain& f = showForm();
            const int before = scalar("SELECT COUNT(*) FROM TBL_ADISYON_BEKLETME").toInt();
            ringCode("101");
            reason.make(f);
            const qsizetype payments = ScreenFis()->OdemeRows().size();
            const QString order = f.Session().PlatformSiparisID;

            c.press(f);

            EXPECT_EQ(sold(), QStringList({"101 1 x 15 = 15"}));
            EXPECT_EQ(ScreenFis()->OdemeRows().size(), payments);
            EXPECT_EQ(f.Session().PlatformSiparisID, order);
            // The screen stays on slot 1 in every case.
            EXPECT_EQ(f.Session().Screen().AskiNo(), 1);
            EXPECT_TRUE(ScreenControl(f, "AdvErrorWindow")->isVisible());
            EXPECT_EQ(scalar("SELECT COUNT(*) FROM TBL_ADISYON_BEKLETME").toInt(), before);
            EXPECT_FALSE(app->exists("HAREKET_PAYLASIM/ASKI.001"));
            // Clearing the form removes the payment and the order id before the next pair.
            f.Clear();
        }
    }
}

// A share whose slot file never answers (a named pipe nobody writes to reads as a hung network
// share does) holds the slot keys only for the share's bound and loses no receipt: the switch
// comes back without the shared copy, the share shows as away and takes no push meanwhile, the
// read that comes back later leaves the shared copy, and the next take finds it.
TEST_F(ParkedReceiptsTest, ASharedSlotFileThatNeverAnswersHoldsTheKeysOnlyForTheSharesBound)
{
    const QString share = app->file("HAREKET_PAYLASIM");
    QDir().mkpath(share);
    WriteIniValue("SETTINGS", "PATHHAREKET", share);
    // Slot 5 has a shared file, so its picture shows whether the share counts as reachable.
    app->writeFile("HAREKET_PAYLASIM/ASKI.005", askiLine("", "103", "1", "60"));
    // What the share will give for slot 3 once it answers: a receipt of another till.
    const QByteArray pushed = AskiKimlikLine("BASKA-KASA") + askiLine("", "102", "2", "50");
    // A file at slot 3 on the share that blocks a read until it is released.
    const StalledFile stalled(share + "/ASKI.003");
    ASSERT_TRUE(stalled.ok());
    TfrmMain& f = showForm();
    AskiButtons* keys = parked.Buttons();
    ASSERT_EQ(keys->Picture(5), apShare);
    ringCode("101");
    {
        // Shrinks the share's time bound, so the stalled read is given up at once; the bound is
        // restored at the end of this block.
        const ScaledTime noWaiting(0.0);  // the share's bound at its floor while the share hangs

        // Switching to slot 3 returns without the shared copy; 101 goes to slot 1's local file.
        keys->Button(3)->click();
        EXPECT_EQ(f.AskiIndex, 3);
        EXPECT_TRUE(ScreenFis()->Rows().isEmpty());
        // After the stalled read the share counts as away, so slot 5 shows empty though its file
        // is there.
        EXPECT_EQ(keys->Picture(5), apEmpty) << "the share counts as away";
        EXPECT_EQ(keys->Picture(1), apLocal);

        // 101 comes back from slot 1's local file.
        keys->Button(1)->click();
        EXPECT_EQ(sold(), QStringList({"101 1 x 15 = 15"}));
        // A second press would push to the share, but while it is away the receipt stays.
        keys->Button(1)->click();
        EXPECT_EQ(sold(), QStringList({"101 1 x 15 = 15"})) << "a push to a share that is away keeps the receipt";
        EXPECT_EQ(lines(f), QStringList({"  VEVIZIDE HAREKET  ", "KLASÖRÜNE ERŞİLEMYOR"}));
        EXPECT_TRUE(app->exists("ASKI/ASKI.001"));
    }

    // Feeds pushed to the stalled read once the share answers again, so the late read ends.
    ASSERT_TRUE(stalled.ReleaseUntil([&] { return NetDirectoryExists(share); }, pushed));
    // The late read must not delete the shared copy, which nobody took.
    EXPECT_TRUE(QFileInfo::exists(share + "/ASKI.003")) << "the late read deleted what nobody took";
    EXPECT_EQ(sold(), QStringList({"101 1 x 15 = 15"}));
    // The share answers now, so the push empties the screen.
    keys->Button(1)->click();
    EXPECT_TRUE(ScreenFis()->Rows().isEmpty());
    EXPECT_EQ(ParseAskiContent(app->readFile("HAREKET_PAYLASIM/ASKI.001")).Lines.size(), 1);

    // The share answers again: its slot file reads as a file.
    ASSERT_TRUE(QFile::remove(share + "/ASKI.003"));
    app->writeFile("HAREKET_PAYLASIM/ASKI.003", pushed);
    // Slot 3 now takes the shared copy and removes it from the share.
    keys->Button(3)->click();
    EXPECT_EQ(sold(), QStringList({"102 2 x 25 = 50"}));
    EXPECT_FALSE(app->exists("HAREKET_PAYLASIM/ASKI.003"));
}

TEST_F(ParkedReceiptsTest, TheTimerShowsTheSlotPicturesItsThreadDecided)
{
    const QString share = app->file("PAYLASIM");
    QDir().mkpath(share);
    WriteIniValue("SETTINGS", "PATHHAREKET", share);
    TfrmMain& f = showForm();
    AskiButtons* keys = parked.Buttons();
    // The files appear after the form is shown, so only the timer's thread can find them.
    app->writeFile("ASKI/ASKI.004", askiLine("", "101", "1", "15"));
    app->writeFile("PAYLASIM/ASKI.005", askiLine("", "101", "1", "15"));
    // Slot 5 has both a local and a shared file; the share wins.
    app->writeFile("ASKI/ASKI.005", askiLine("", "101", "1", "15"));

    parked.tmrAskiTimer(f.Session());

    // The pictures change once the thread's result reaches the form, so the check waits for it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return keys->Picture(4) == apLocal && keys->Picture(5) == apShare; }, 5000));
    EXPECT_EQ(keys->Picture(1), apCurrent);
    EXPECT_EQ(keys->Picture(6), apEmpty);
}

// The replay as the seams see it: every key locked around it, the marker set while ENTER rings,
// and the void key pressed before a line that is not a sale.
class SlotReplayTest : public SalesFormTest {
protected:
    // Records only the all-keys lock and the void key; the other calls are recorded as
    // RecordingServices does.
    class Recorder : public RecordingServices {
    public:
        void SetMode(TSaleSession&, TKeypadMode Mode, int Value) override
        {
            if (Mode == TKeypadMode::IsLockAllKeys)
                calls << QStringLiteral("IsLockAllKeys %1").arg(Value);
        }
        void btnIptalClick(TSaleSession&) override { calls << "btnIptalClick"; }
    };

    Recorder recorder;
    // The parked receipts part under test, with the recorder as its item entry.
    TillParkedReceipts parked {recorder};
};

TEST_F(SlotReplayTest, EveryKeyIsLockedWhileTheSlotsLinesAreRungAgain)
{
    // Slot 2's file: a sale of 101 and a void line of two of 102, in the columns askiLine uses.
    app->writeFile("ASKI/ASKI.002",
                   "SAT" + QByteArray(20, ' ') + QByteArray("101").leftJustified(20) + QByteArray("1").leftJustified(10)
                       + QByteArray("15").leftJustified(10) + "\r\nIPT" + QByteArray(20, ' ')
                       + QByteArray("102").leftJustified(20) + QByteArray("2").leftJustified(10)
                       + QByteArray("50").leftJustified(10) + "\r\n");
    TSalesFormServices seams = recorder.services();
    // The recorder's seams with only the parked receipts part replaced.
    seams.ParkedReceipts = &parked;
    form = std::make_unique<TfrmMain>(seams);
    ShowActive(form.get());
    QList<bool> marked;
    // Each ENTER records whether the replay marker was set at that moment.
    recorder.onEnter = [&](TfrmMain&) { marked << parked.IsAskiYukleniyor(); };
    // Calls from showing the form are dropped, so only the switch is checked.
    recorder.calls.clear();

    parked.Buttons()->Button(2)->click();

    QStringList replay;
    for (const QString& call : recorder.calls) {
        // Only the lock, ENTER and void calls are kept, in their order.
        if (call.startsWith("IsLockAllKeys") || call.startsWith("btnEnterClick") || call == "btnIptalClick")
            replay << call;
    }
    // The void key is pressed before the line it voids is rung, and the lock spans the whole
    // replay.
    EXPECT_EQ(replay,
              QStringList({"IsLockAllKeys 1", "btnEnterClick 101 x1", "btnIptalClick", "btnEnterClick 102 x2",
                           "IsLockAllKeys 0"}));
    // The marker was set during both ENTERs and is cleared when the replay ends.
    EXPECT_EQ(marked, QList<bool>({true, true}));
    EXPECT_FALSE(parked.IsAskiYukleniyor());
}
