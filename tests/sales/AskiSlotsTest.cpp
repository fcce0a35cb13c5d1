// The hold slots read back: every line of a slot file checked on its own, which copy of a slot
// is taken, and the picture each slot key shows.
#include "sales/model/parked/AskiSlots.h"

#include "sales/model/parked/AskiFile.h"

#include "core/system/untNetDir.h"
#include "fixtures/AppFolderFixture.h"
#include "fixtures/StalledFile.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Builds one slot-file record without its CRLF: the type as given, then customer, barcode,
// quantity and total left-justified to 20, 20, 10 and 10 bytes. leftJustified does not cut a
// longer value, and the column-shift case relies on that.
QByteArray line(const char* tip, const char* cari, const char* barkod, const char* miktar, const char* tutar)
{
    return QByteArray(tip) + QByteArray(cari).leftJustified(20) + QByteArray(barkod).leftJustified(20)
        + QByteArray(miktar).leftJustified(10) + QByteArray(tutar).leftJustified(10);
}

// Flattens each read line to type|customer|barcode|quantity|total; amounts read back with a comma
// decimal, so a file's 15.5 appears as 15,5.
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
    // The file's decimal mark is a dot, so 1,5 is refused. A quantity of 0, a blank type, a
    // missing barcode or a line cut to 60 bytes each make the line bad. Letters are read as
    // Windows-1254 even where the bytes happen to form valid UTF-8.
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
        // Each case is the second line after a good sale. A refused line is therefore reported by
        // its 1-based number 2, and the first line is still read.
        const TAskiContent read = ParseAskiContent(line("SAT", "", "102", "1", "25") + "\r\n" + c.text + "\r\n");
        QStringList expected {"SAT||102|1|25"};
        if (c.read)
            expected << QString::fromUtf8(c.read);
        EXPECT_EQ(readBack(read), expected) << c.what;
        EXPECT_EQ(read.BadLines, c.read ? QList<int>() : QList<int>({2})) << c.what;
    }
    // Empty content yields neither lines nor bad lines.
    EXPECT_TRUE(ParseAskiContent(QByteArray()).Lines.isEmpty());
    EXPECT_TRUE(ParseAskiContent(QByteArray()).BadLines.isEmpty());
}

class AskiSlotFilesTest : public ::testing::Test {
protected:
    // Both the local slot folder and the share folder exist before each test, so a test only has
    // to write files into them.
    void SetUp() override
    {
        QDir().mkpath(app->file("ASKI"));
        QDir().mkpath(app->file("SHARE"));
    }
    // The share test handed to the slot functions counts each call in asked and answers up, so a
    // test can tell whether the share was consulted and how often.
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
    // A shared copy, when the share answers, wins over the local one, and both are deleted. With
    // the share away the local copy is taken and the shared one kept. In every case the local copy
    // is gone after the take.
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
        // Only the shared file can be left over, so only it is cleared before the next case.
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

    // Slot 1 is current and shows apCurrent though it has no file. Slot 3, present in both places,
    // shows apShare, so a shared copy outranks a local one. Slot 10, with only a local copy, shows
    // apLocal. The share is asked once for all ten slots.
    const TAskiPictures up = DecideAskiPictures(1, app->file("SHARE"), answers(true));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(
        up,
        (TAskiPictures {apCurrent, apLocal, apShare, apShare, apEmpty, apEmpty, apEmpty, apEmpty, apEmpty, apLocal}));

    // With the share down, shared copies are not seen: slot 3 falls back to its local copy, slot 4
    // shows empty, and slot 10 as the current slot shows apCurrent over its local file.
    const TAskiPictures down = DecideAskiPictures(10, app->file("SHARE"), answers(false));
    EXPECT_EQ(
        down,
        (TAskiPictures {apEmpty, apLocal, apLocal, apEmpty, apEmpty, apEmpty, apEmpty, apEmpty, apEmpty, apCurrent}));
    // An empty share path leaves the share out entirely; index 2 is slot 3.
    EXPECT_EQ(DecideAskiPictures(2, QString(), answers(true))[2], apLocal) << "no shared folder set";
}

// A call on the share that has not come back (here a read that never returns) keeps the share
// away for every slot's call until it does, though the share's folder test answered: the slot is
// taken from its local copy, the stored receipt's shared copy is left to its identity, and the
// pictures show no shared copy.
TEST_F(AskiSlotFilesTest, AShareWithAStalledCallCountsAsAwayThoughItsFolderAnswered)
{
    const QString share = app->file("SHARE");
    const QByteArray mine = AskiKimlikLine(QStringLiteral("MINE")) + line("SAT", "", "101", "1", "5") + "\r\n";
    app->writeFile("ASKI/ASKI.003", "local");
    app->writeFile("SHARE/ASKI.003", "share");
    app->writeFile("ASKI/ASKI.005", mine);
    app->writeFile("SHARE/ASKI.005", mine);
    app->writeFile("SHARE/ASKI.008", "share");
    const ScaledTime noWaiting(0.0);
    // A read of this share file does not return until it is released, so RunOnShare with its
    // reader comes back false while the call still hangs.
    const StalledFile stalled(app->file("SHARE/Hr141125.007"));
    ASSERT_TRUE(stalled.ok());
    ASSERT_FALSE(RunOnShare(share, stalled.Reader()));

    // The folder test answers true, yet the hanging call keeps the share away: the local copy is
    // taken and the shared one stays.
    EXPECT_EQ(TakeAskiSlot(3, share, answers(true)), "local");
    DeleteStoredAskiSlot(5, share, QStringLiteral("MINE"), answers(true));
    // Pictures 2, 4 and 7 are slots 3, 5 and 8, each with a shared copy that is not shown.
    const TAskiPictures pictures = DecideAskiPictures(1, share, answers(true));

    EXPECT_TRUE(app->exists("SHARE/ASKI.003"));
    EXPECT_FALSE(app->exists("ASKI/ASKI.005"));
    EXPECT_TRUE(app->exists("SHARE/ASKI.005"));
    EXPECT_EQ(pictures[2], apEmpty);
    EXPECT_EQ(pictures[4], apEmpty);
    EXPECT_EQ(pictures[7], apEmpty);
    // The stalled read is let go, and the share is polled until a call on it completes, so no
    // hanging call outlives the test.
    EXPECT_TRUE(stalled.ReleaseUntil([&] { return RunOnShare(share, [] {}); }));
}

// A take whose read of the shared copy does not come back in time takes the local copy, and the
// read that comes back later leaves the shared copy where it was, for the next take.
TEST_F(AskiSlotFilesTest, ATakeGivenUpMidReadLeavesTheSharedCopyForTheNextTake)
{
    const QString share = app->file("SHARE");
    const QByteArray pushed = AskiKimlikLine(QStringLiteral("PUSHED")) + line("SAT", "", "102", "2", "50") + "\r\n";
    app->writeFile("ASKI/ASKI.003", "local");
    // The shared copy of slot 3 is itself the file whose read stalls.
    const StalledFile stalled(app->file("SHARE/ASKI.003"));
    ASSERT_TRUE(stalled.ok());
    {
        // Only inside this block is no time allowed for the share's read, so the take gives up and
        // takes the local copy.
        const ScaledTime noWaiting(0.0);
        EXPECT_EQ(TakeAskiSlot(3, share, answers(true)), "local");
    }
    EXPECT_FALSE(app->exists("ASKI/ASKI.003"));

    // After the release the share is polled until it answers. The given-up take must not have
    // deleted the shared copy.
    ASSERT_TRUE(stalled.ReleaseUntil([&] { return RunOnShare(share, [] {}); }, pushed));
    EXPECT_TRUE(app->exists("SHARE/ASKI.003")) << "the late read deleted what nobody took";
    // The share answers again: its file reads as a file.
    ASSERT_TRUE(QFile::remove(app->file("SHARE/ASKI.003")));
    app->writeFile("SHARE/ASKI.003", pushed);
    // The next take returns that receipt whole and removes it from the share.
    EXPECT_EQ(TakeAskiSlot(3, share, answers(true)), pushed);
    EXPECT_FALSE(app->exists("SHARE/ASKI.003"));
}

TEST(AskiSlotsTest, TheIdentityLineNamesTheReceiptAndOnlyAtTheTop)
{
    // FIS, then the 36-character identity padded to 60 columns, then CRLF.
    const QByteArray kimlik = "FIS" + QByteArray("0F8E5C1A-1B2C-4D3E-8F90-A1B2C3D4E5F6").leftJustified(60) + "\r\n";
    const QByteArray sale = line("SAT", "", "102", "1", "25") + "\r\n";
    const struct {
        const char* what;
        QByteArray text;
        const char* kimlik;
        qsizetype lines;
        QList<int> bad;
    } cases[] = {
        {"identity then a sale", kimlik + sale, "0F8E5C1A-1B2C-4D3E-8F90-A1B2C3D4E5F6", 1, {}},
        {"a file of an older till, without one", sale, "", 1, {}},
        {"an identity after the lines is no line of the receipt", sale + kimlik, "", 1, {2}},
        {"a second identity", kimlik + kimlik + sale, "0F8E5C1A-1B2C-4D3E-8F90-A1B2C3D4E5F6", 1, {2}},
        {"an identity line cut short", kimlik.left(40) + "\r\n" + sale, "", 1, {1}},
    };
    for (const auto& c : cases) {
        const TAskiContent read = ParseAskiContent(c.text);
        EXPECT_EQ(read.Kimlik, QString::fromLatin1(c.kimlik)) << c.what;
        EXPECT_EQ(read.Lines.size(), c.lines) << c.what;
        EXPECT_EQ(read.BadLines, c.bad) << c.what;
    }
}

// After a store the local copy goes; the shared copy only when it holds the stored receipt,
// since another till may have pushed a receipt of its own to the same slot meanwhile.
TEST_F(AskiSlotFilesTest, AStoredReceiptsSlotGoesAndAnotherTillsReceiptStays)
{
    const QByteArray mine = AskiKimlikLine(QStringLiteral("MINE")) + line("SAT", "", "101", "1", "5") + "\r\n";
    const QByteArray theirs = AskiKimlikLine(QStringLiteral("THEIRS")) + line("SAT", "", "101", "1", "5") + "\r\n";
    const struct {
        const char* what;
        QByteArray share;
        bool shareUp;
        bool shareLeft;
    } cases[] = {
        {"the stored receipt pushed to the share", mine, true, false},
        {"another till's receipt", theirs, true, true},
        {"a file without identity", line("SAT", "", "101", "1", "5") + "\r\n", true, true},
        {"the share not answering", mine, false, true},
    };
    for (const auto& c : cases) {
        // Both copies are written afresh for each case, since the store deletes the local one
        // every time.
        app->writeFile("ASKI/ASKI.005", mine);
        app->writeFile("SHARE/ASKI.005", c.share);

        // The shared copy is deleted only when the share answers and the copy's identity line
        // names MINE. A file of another identity, or of none, stays.
        DeleteStoredAskiSlot(5, app->file("SHARE"), QStringLiteral("MINE"), answers(c.shareUp));
        EXPECT_FALSE(app->exists("ASKI/ASKI.005")) << c.what;
        EXPECT_EQ(app->exists("SHARE/ASKI.005"), c.shareLeft) << c.what;
        // The shared copy is cleared so the next case starts from the files it writes.
        QFile::remove(app->file("SHARE/ASKI.005"));
    }
}

// The local copy is deleted under the name this till writes, and also under another spelling of
// the folder or the file (left by a tool that wrote them so); the other slots' files stay.
TEST_F(AskiSlotFilesTest, AStoredReceiptsLocalCopyGoesUnderAnySpellingOfItsName)
{
    const struct {
        const char* folder;
        const char* file;
    } cases[] = {{"ASKI", "ASKI.006"}, {"ASKI", "aski.006"}, {"aski", "Aski.006"}};
    for (const auto& c : cases) {
        const QString folder = QString::fromLatin1(c.folder);
        const bool renamed = folder != QLatin1String("ASKI");
        // For another spelling, the real ASKI folder is renamed to it and renamed back after the
        // case, so each case starts from ASKI.
        if (renamed) {
            ASSERT_TRUE(QDir(app->path()).rename(QStringLiteral("ASKI"), folder));
        }
        app->writeFile(folder + "/" + c.file, "x");
        app->writeFile(folder + "/ASKI.007", "x");

        // With no shared folder, only the local copy of slot 6 is looked for, under any case of
        // folder and file name.
        DeleteStoredAskiSlot(6, QString(), QStringLiteral("MINE"), answers(true));
        EXPECT_FALSE(app->exists(folder + "/" + c.file)) << c.folder << "/" << c.file;
        EXPECT_TRUE(app->exists(folder + "/ASKI.007")) << c.folder << "/" << c.file;
        EXPECT_EQ(asked, 0) << "no shared folder set";
        QFile::remove(app->file(folder + "/ASKI.007"));
        if (renamed) {
            ASSERT_TRUE(QDir(app->path()).rename(folder, QStringLiteral("ASKI")));
        }
    }
}
