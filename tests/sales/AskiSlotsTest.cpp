// The hold slots read back: every line of a slot file checked on its own, which copy of a slot
// is taken, and the picture each slot key shows.
#include "sales/model/parked/AskiSlots.h"

#include "fixtures/AppFolderFixture.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

QByteArray line(const char* tip, const char* cari, const char* barkod, const char* miktar, const char* tutar)
{
    return QByteArray(tip) + QByteArray(cari).leftJustified(20) + QByteArray(barkod).leftJustified(20)
        + QByteArray(miktar).leftJustified(10) + QByteArray(tutar).leftJustified(10);
}

QStringList readBack(const TAskiContent& read)
{
    QStringList lines;
    for (const TAskiLine& l : read.Lines)
        lines << l.Tip + "|" + l.MusteriKodu + "|" + l.Barkod + "|" + l.Miktar.toString() + "|" + l.Tutar.toString();
    return lines;
}

}  // namespace

TEST(AskiSlotsTest, EveryLineIsCheckedOnItsOwnAndAMalformedOneIsNamed)
{
    const struct {
        const char* what;
        QByteArray text;
        const char* read;  // nullptr: left out
    } cases[] = {
        {"a sale", line("SAT", "C1", "8690000000017", "2", "15.5"), "SAT|C1|8690000000017|2|15,5"},
        {"another type", line("IPT", "", "101", "0.25", "3.75"), "IPT||101|0,25|3,75"},
        {"Windows-1254 that is valid UTF-8 by chance",
         line("SAT", "\xC7\xB0",
              "\xDE\x80"
              "1",
              "1", "15"),
         "SAT|Ç°|Ş€1|1|15"},
        {"every Turkish letter", line("SAT", "\xC7\xD0\xDD\xD6\xDE\xDC", "\xE7\xF0\xFD\xF6\xFE\xFC", "1", "15"),
         "SAT|ÇĞİÖŞÜ|çğıöşü|1|15"},
        {"a customer code too long shifts the columns", line("SAT", "C123456789012345678901", "101", "1", "15"),
         nullptr},
        {"cut short", line("SAT", "", "101", "1", "15").left(60), nullptr},
        {"no product code", line("SAT", "", "", "1", "15"), nullptr},
        {"a quantity that is no number", line("SAT", "", "101", "iki", "15"), nullptr},
        {"a comma as decimal mark", line("SAT", "", "101", "1,5", "15"), nullptr},
        {"a total that is no number", line("SAT", "", "101", "1", "15TL"), nullptr},
        {"a quantity of 0", line("SAT", "", "101", "0", "0"), nullptr},
        {"a blank type", line("   ", "", "101", "1", "15"), nullptr},
    };
    for (const auto& c : cases) {
        const TAskiContent read = ParseAskiContent(line("SAT", "", "102", "1", "25") + "\r\n" + c.text + "\r\n");
        QStringList expected {"SAT||102|1|25"};
        if (c.read)
            expected << QString::fromUtf8(c.read);
        EXPECT_EQ(readBack(read), expected) << c.what;
        EXPECT_EQ(read.BadLines, c.read ? QList<int>() : QList<int>({2})) << c.what;
    }
    EXPECT_TRUE(ParseAskiContent(QByteArray()).Lines.isEmpty());
    EXPECT_TRUE(ParseAskiContent(QByteArray()).BadLines.isEmpty());
}

class AskiSlotFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir().mkpath(app->file("ASKI"));
        QDir().mkpath(app->file("SHARE"));
    }
    TShareTest answers(bool up)
    {
        return [this, up](const QString&) {
            ++asked;
            return up;
        };
    }
    std::unique_ptr<TestAppFolder> app = std::make_unique<TestAppFolder>();
    int asked = 0;
};

TEST_F(AskiSlotFilesTest, ASlotIsTakenFromTheAnsweringShareElseFromItsLocalCopy)
{
    const struct {
        bool shareUp;
        bool local;
        bool share;
        QByteArray taken;
        bool localLeft;
        bool shareLeft;
    } cases[] = {
        {true, true, true, "share", false, false},  {false, true, true, "local", false, true},
        {true, true, false, "local", false, false}, {true, false, true, "share", false, false},
        {true, false, false, "", false, false},
    };
    for (const auto& c : cases) {
        if (c.local)
            app->writeFile("ASKI/ASKI.003", "local");
        if (c.share)
            app->writeFile("SHARE/ASKI.003", "share");
        asked = 0;

        EXPECT_EQ(TakeAskiSlot(3, app->file("SHARE"), answers(c.shareUp)), c.taken);
        EXPECT_EQ(app->exists("ASKI/ASKI.003"), c.localLeft);
        EXPECT_EQ(app->exists("SHARE/ASKI.003"), c.shareLeft);
        QFile::remove(app->file("SHARE/ASKI.003"));
    }
}

TEST_F(AskiSlotFilesTest, EachSlotShowsWhereItsReceiptLiesAndTheShareIsAskedOnce)
{
    app->writeFile("ASKI/ASKI.002", "x");
    app->writeFile("ASKI/ASKI.003", "x");
    app->writeFile("SHARE/ASKI.003", "x");
    app->writeFile("SHARE/ASKI.004", "x");
    app->writeFile("ASKI/ASKI.010", "x");

    const TAskiPictures up = DecideAskiPictures(1, app->file("SHARE"), answers(true));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(
        up,
        (TAskiPictures {apCurrent, apLocal, apShare, apShare, apEmpty, apEmpty, apEmpty, apEmpty, apEmpty, apLocal}));

    const TAskiPictures down = DecideAskiPictures(10, app->file("SHARE"), answers(false));
    EXPECT_EQ(
        down,
        (TAskiPictures {apEmpty, apLocal, apLocal, apEmpty, apEmpty, apEmpty, apEmpty, apEmpty, apEmpty, apCurrent}));
    EXPECT_EQ(DecideAskiPictures(2, QString(), answers(true))[2], apLocal) << "no shared folder set";
}
