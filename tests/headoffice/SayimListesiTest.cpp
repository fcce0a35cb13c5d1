// The stock count: "Sayim.Txt" after every line, a count resumed after a restart, and its end
// as the day's count file in the movement folder and on the share.

#include "ExchangeFixture.h"
#include "einvoice/FailingDevice.h"

#include "headoffice/model/SayimListesi.h"
#include "sales/model/receipt/untFisRows.h"

#include <QDir>
#include <QFile>

#include <set>

namespace {

// The count's end for this day is expected under Sym141125.007, whose digits are this date's day,
// month and two-digit year.
const QDate SayimGunu(2025, 11, 14);

// The exact bytes the running file must hold after Say's two lines. Each line is
// barcode;name;unit;quantity followed by CR LF, and the quantity uses a decimal comma. The
// semicolon inside "Peynir; beyaz" is written as it is.
const QByteArray IkiSatir = Ansi("8691234567890;Süt 1 L;AD;12\r\n2000017;Peynir; beyaz;KG;0,75\r\n");

class StockCount : public ExchangeTest {
protected:
    // Each test starts from an opened till, and SayimTxt is the running count's file in the till's
    // folder.
    void SetUp() override { OpenTill(QString()); }
    QString SayimTxt() const { return app->file("Sayim.Txt"); }
    static void Say(TSayimListesi& Liste)
    {
        // Say adds the two lines that IkiSatir holds, in that order; a failed add fails the
        // calling test.
        EXPECT_TRUE(Liste.AddSayim(TSayimRow("8691234567890", "Süt 1 L", "AD", 12)));
        EXPECT_TRUE(Liste.AddSayim(TSayimRow("2000017", "Peynir; beyaz", "KG", 0.75)));
    }
};

}  // namespace

TEST_F(StockCount, EveryLineRewritesTheWholeFile)
{
    TSayimListesi liste;
    Say(liste);
    // After the second line the file holds both lines, not just the new one; the list holds them
    // without line ends.
    EXPECT_EQ(Bytes(SayimTxt()), IkiSatir);
    EXPECT_EQ(liste.SayimList(), (QStringList {"8691234567890;Süt 1 L;AD;12", "2000017;Peynir; beyaz;KG;0,75"}));
}

TEST(StockCountLine, QuantityInGeneralFormWithComma)
{
    const struct {
        double miktar;
        const char* satir;
    } cases[] = {{2.5, "1;A;AD;2,5"}, {3, "1;A;AD;3"}, {0.1 + 0.2, "1;A;AD;0,3"}, {1234.565, "1;A;AD;1234,565"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.satir);
        EXPECT_EQ(TSayimListesi::SayimSatiri(TSayimRow("1", "A", "AD", c.miktar)), c.satir);
    }
}

TEST_F(StockCount, AFailedRewriteLeavesTheFileAsItWasAndKeepsTheLine)
{
    int writes = 0;
    // The factory is asked once per write. Returning nullptr lets that write go to the real file,
    // so only the second write, the second line's, goes through a FailingDevice.
    TSayimListesi liste([&writes](QIODevice& File) -> std::unique_ptr<QIODevice> {
        if (++writes < 2)
            return nullptr;
        return std::make_unique<FailingDevice>(File, 30);
    });
    ASSERT_TRUE(liste.AddSayim(TSayimRow("8691234567890", "Süt 1 L", "AD", 12)));
    // The second add reports failure, but the line is not dropped: the list keeps it for the
    // count's end.
    EXPECT_FALSE(liste.AddSayim(TSayimRow("2000017", "Peynir; beyaz", "KG", 0.75)));

    // The running file still holds exactly the first line; the failed rewrite did not change it.
    EXPECT_EQ(Bytes(SayimTxt()), Ansi("8691234567890;Süt 1 L;AD;12\r\n"));
    EXPECT_EQ(liste.SayimList().size(), 2);
    EXPECT_EQ(alerts.size(), 1);
    // The failed write leaves no *.tmp file behind in the till's folder.
    EXPECT_EQ(QDir(app->path()).entryList({"*.tmp"}, QDir::Files), QStringList());
}

// A line whose write failed is only in the list: the count's end writes it out with the others,
// or, when that write fails too, keeps the count as it stands.
TEST_F(StockCount, ALineWhoseWriteFailedStillReachesTheCountFile)
{
    const struct {
        const char* name;
        // Writes are counted from 1 in the order the factory sees them: 1 and 2 are the two
        // AddSayim writes, and 3 is the write made by SayimBitir.
        std::set<int> failingWrites;
        bool ended;
        QByteArray countFile;
    } cases[] = {
        {"the last line's write failed", {2}, true, IkiSatir},
        {"no write succeeded", {1, 2}, true, IkiSatir},
        {"the end's write fails as well", {1, 2, 3}, false, QByteArray()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so each starts without a running file, a day file or
        // alerts.
        QFile::remove(SayimTxt());
        QFile::remove(Local("Sym141125.007"));
        alerts.clear();
        int writes = 0;
        TSayimListesi liste([&](QIODevice& File) -> std::unique_ptr<QIODevice> {
            if (c.failingWrites.count(++writes) == 0)
                return nullptr;
            return std::make_unique<FailingDevice>(File, 0);
        });
        liste.AddSayim(TSayimRow("8691234567890", "Süt 1 L", "AD", 12));
        liste.AddSayim(TSayimRow("2000017", "Peynir; beyaz", "KG", 0.75));

        // Once write 3 succeeds, the day file holds both lines, taken from the list even where the
        // running file missed one.
        EXPECT_EQ(liste.SayimBitir(SayimGunu), c.ended);
        if (c.ended) {
            EXPECT_EQ(Bytes(Local("Sym141125.007")), c.countFile);
            EXPECT_FALSE(Exists(SayimTxt()));
            EXPECT_TRUE(liste.SayimList().isEmpty());
        } else {
            EXPECT_FALSE(Exists(Local("Sym141125.007")));
            EXPECT_EQ(liste.SayimList().size(), 2);
        }
        // Each failed write raises exactly one alert.
        EXPECT_EQ(alerts.size(), c.failingWrites.size());
    }
}

// A name with a line break in it (as an imported product's may have) stays on its count line:
// split, the back office would read a line without a quantity and one without a barcode.
TEST_F(StockCount, ANameWithALineBreakStaysOnItsLine)
{
    TSayimListesi liste;
    EXPECT_TRUE(liste.AddSayim(TSayimRow("8691234567890", "Süt\n1 L", "AD", 12)));
    EXPECT_TRUE(liste.AddSayim(TSayimRow("2000017", "Peynir;\r\n\r\nbeyaz\r", "KG", 0.75)));

    // Each run of CR and LF characters in a name becomes one space: "Peynir;\r\n\r\nbeyaz\r" is
    // written as "Peynir; beyaz ", with its trailing CR as a trailing space.
    EXPECT_EQ(Bytes(SayimTxt()), Ansi("8691234567890;Süt 1 L;AD;12\r\n2000017;Peynir; beyaz ;KG;0,75\r\n"));
    TSayimListesi devam;
    devam.LoadSayim();
    // A new list loading the file gets back the same lines, so the cleaned names survive a resume.
    EXPECT_EQ(devam.SayimList(), liste.SayimList());
}

TEST_F(StockCount, AResumedCountGoesOnFromTheFile)
{
    // Three lines from a count that was cut short; the third is not one of Say's.
    Write(SayimTxt(), IkiSatir + Ansi("3;Çökelek;KG;1,5\r\n"));
    TSayimListesi liste;
    liste.LoadSayim();
    EXPECT_EQ(liste.SayimList(),
              (QStringList {"8691234567890;Süt 1 L;AD;12", "2000017;Peynir; beyaz;KG;0,75", "3;Çökelek;KG;1,5"}));
    EXPECT_TRUE(liste.AddSayim(TSayimRow("4", "Ayran", "AD", 2)));
    // The new line is appended after the loaded ones, and the three lines already in the file are
    // kept as they were.
    EXPECT_EQ(Bytes(SayimTxt()), IkiSatir + Ansi("3;Çökelek;KG;1,5\r\n4;Ayran;AD;2\r\n"));
}

TEST_F(StockCount, TheEndMakesTheDaysCountFileAndCopiesIt)
{
    TSayimListesi liste;
    Say(liste);
    EXPECT_TRUE(liste.SayimBitir(SayimGunu));
    EXPECT_EQ(Bytes(Local("Sym141125.007")), IkiSatir);
    EXPECT_EQ(Bytes(Shared("Sym141125.007")), IkiSatir);
    // After a successful end the running file is removed and the list is emptied, so the next
    // count starts fresh.
    EXPECT_FALSE(Exists(SayimTxt()));
    EXPECT_TRUE(liste.SayimList().isEmpty());
    EXPECT_TRUE(alerts.isEmpty());
}

TEST_F(StockCount, ASecondCountOfTheDayReplacesTheFirst)
{
    // The old day file is overwritten, not appended to.
    Write(Local("Sym141125.007"), "eski sayım\r\n");
    TSayimListesi liste;
    Say(liste);
    EXPECT_TRUE(liste.SayimBitir(SayimGunu));
    EXPECT_EQ(Bytes(Local("Sym141125.007")), IkiSatir);
}

TEST_F(StockCount, WithTheShareAwayTheFileStaysLocal)
{
    // PATHHAREKET points to a folder that does not exist. The local file is still made, the share
    // gets nothing, and no alert is raised.
    SetIni("SETTINGS", "PATHHAREKET", share.path() + "/yok");
    TSayimListesi liste;
    Say(liste);
    EXPECT_TRUE(liste.SayimBitir(SayimGunu));
    EXPECT_EQ(Bytes(Local("Sym141125.007")), IkiSatir);
    EXPECT_TRUE(QDir(share.path()).isEmpty());
    EXPECT_TRUE(alerts.isEmpty());
}

TEST_F(StockCount, NothingCountedMakesNoFile)
{
    TSayimListesi liste;
    // An empty count ends successfully but writes no file, locally or on the share.
    EXPECT_TRUE(liste.SayimBitir(SayimGunu));
    EXPECT_FALSE(Exists(Local("Sym141125.007")));
    EXPECT_TRUE(QDir(share.path()).isEmpty());
}

TEST_F(StockCount, ACountThatCannotBeMovedStaysWhole)
{
    TSayimListesi liste;
    Say(liste);
    // A non-empty folder with the day file's name stops the day file from being written. The end
    // fails, and the running file and the list are both kept.
    QDir().mkpath(Local("Sym141125.007/dolu"));
    EXPECT_FALSE(liste.SayimBitir(SayimGunu));
    EXPECT_EQ(Bytes(SayimTxt()), IkiSatir);
    EXPECT_EQ(liste.SayimList().size(), 2);
    EXPECT_EQ(alerts.size(), 1);
}
