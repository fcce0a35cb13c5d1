// The touch terminals' promotion files: the change check, the files and their message file,
// and the export time that only a complete export moves.

#include "ExchangeFixture.h"

#include "core/system/untNetDir.h"
#include "fixtures/CaseNames.h"

#include "headoffice/model/PromosyonDosyalari.h"
#include "platform/TurkishLocale.h"
#include "platform/db/DbCall.h"

#include <QDir>

namespace {

// The server time passed to every check. A stored time that is missing or does not read falls back
// to 365 days before it, and a complete export stores it as 14.11.2025 16:45:30.
const QDateTime SunucuZamani(QDate(2025, 11, 14), QTime(16, 45, 30));

class PromotionFiles : public ExchangeTest {
protected:
    // The till with the case's procedures and its data folder inside a folder of its own, so a
    // file written beside the data folder would show.
    void Open(const QString& Case)
    {
        OpenTill(Case);
        QDir(share.path()).mkdir(QStringLiteral("DATA"));
        // PATHDATA ends in a slash, and DATA sits inside the share, so a file written beside DATA
        // would show in the share's own listing.
        SetIni("SETTINGS", "PATHDATA", Data(QString()) + QStringLiteral("/"));
    }
    QString Data(const QString& Name) const { return QDir(share.path()).filePath(QStringLiteral("DATA/") + Name); }
    QStringList DataFiles() const { return QDir(Data(QString())).entryList(QDir::Files, QDir::Name); }

    // Runs the check and gives the time it asked about.
    QDateTime Run(bool& Done)
    {
        QDateTime asked;
        // The listener catches the @TARIH of the date-check procedure. It is cleared after the
        // check so that later calls are not caught.
        db::SetCallListener([&asked](const QString& Name, const db::TParameters& Parameters) {
            if (Name.startsWith(u"SP_PROMOSYON_DATE_KONTROL"))
                asked = Parameters.findParam(QStringLiteral("@TARIH"))->value().toDateTime();
        });
        Done = PromosyonKontrol(1, SunucuZamani).Tamam;
        db::SetCallListener({});
        return asked;
    }
};

}  // namespace

TEST_F(PromotionFiles, ChangesWriteEveryFileWithItsMessageAndStoreTheServerTime)
{
    Open(QStringLiteral("promosyon"));
    bool done = false;
    // Nothing is stored yet, so the check asks about one year before the server time.
    EXPECT_EQ(Run(done), SunucuZamani.addDays(-365));
    EXPECT_TRUE(done);
    // Names come sorted by name, which puts MESAJ.007 first.
    EXPECT_EQ(DataFiles(), (QStringList {"MESAJ.007", "PRM01.TXT", "PRM02.TXT"}));
    for (const char* file : {"PRM01.TXT", "PRM02.TXT", "MESAJ.007"})
        EXPECT_EQ(Bytes(Data(file)), Expected("promosyon", file)) << file;
    EXPECT_EQ(Ini("CONTROL", "PROMOSYONKONTROLDATETIME"), "14.11.2025 16:45:30");
    EXPECT_TRUE(alerts.isEmpty());
}

TEST_F(PromotionFiles, TheStoredTimeIsWhatTheCheckAsksAbout)
{
    Open(QStringLiteral("promosyon"));
    // A date without a time reads as midnight. Empty text and text that is no date both fall back
    // to 365 days before the server time.
    const struct {
        const char* stored;
        QDateTime asked;
    } cases[] = {
        {"01.11.2025 10:00:00", QDateTime(QDate(2025, 11, 1), QTime(10, 0))},
        {"1.11.2025", QDateTime(QDate(2025, 11, 1), QTime(0, 0))},
        {"", SunucuZamani.addDays(-365)},
        {"dün", SunucuZamani.addDays(-365)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        SetIni("CONTROL", "PROMOSYONKONTROLDATETIME", c.stored);
        bool done = false;
        EXPECT_EQ(Run(done), c.asked);
    }
}

// A check that reports nothing keeps the time; an export without files still moves it.
struct NoFileCase {
    // The case's name, the folder of procedures it runs with, and the stored time expected after
    // the run.
    const char* name;
    const char* folder;
    const char* timeAfter;
};
using CaseNames::PrintTo;

class PromotionFilesWithoutFiles : public PromotionFiles, public ::testing::WithParamInterface<NoFileCase> { };

TEST_P(PromotionFilesWithoutFiles, WriteNothing)
{
    Open(QString::fromLatin1(GetParam().folder));
    SetIni("CONTROL", "PROMOSYONKONTROLDATETIME", "01.11.2025 10:00:00");
    bool done = false;
    Run(done);
    EXPECT_TRUE(done);
    EXPECT_EQ(DataFiles(), QStringList());
    EXPECT_EQ(Ini("CONTROL", "PROMOSYONKONTROLDATETIME"), GetParam().timeAfter);
}

// In promosyon-yok the check reports no change, so the time stays. In promosyon-bos the export has
// no file for the branch, yet it counts as complete and stores the server time.
INSTANTIATE_TEST_SUITE_P(Promotions, PromotionFilesWithoutFiles,
                         ::testing::Values(NoFileCase {"NoChangeKeepsTheTime", "promosyon-yok", "01.11.2025 10:00:00"},
                                           NoFileCase {"NoFileForTheBranchStoresTheTime", "promosyon-bos",
                                                       "14.11.2025 16:45:30"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PromotionFiles, ANameOutsideTheDataFolderIsSkippedAndTheOthersGoOut)
{
    // The case names two files with a parent-folder path. Both are logged and skipped, OK.TXT is
    // still written with a CRLF ending, nothing lands in the share itself, and the time still
    // moves.
    Open(QStringLiteral("promosyon-ad"));
    bool done = false;
    Run(done);
    EXPECT_TRUE(done);
    EXPECT_EQ(DataFiles(), (QStringList {"MESAJ.007", "OK.TXT"}));
    EXPECT_EQ(Bytes(Data("OK.TXT")), "c\r\n");
    const QString log = QString::fromUtf8(Bytes(app->file("Zentoria_log.txt")));
    EXPECT_TRUE(log.contains("\"../x.txt\"")) << log.toStdString();
    EXPECT_TRUE(log.contains("\"..\\x.txt\"")) << log.toStdString();
    EXPECT_EQ(QDir(share.path()).entryList(QDir::Files), QStringList());
    EXPECT_EQ(Ini("CONTROL", "PROMOSYONKONTROLDATETIME"), "14.11.2025 16:45:30");
}

TEST_F(PromotionFiles, WithoutADataFolderNothingIsWrittenAndTheTimeStays)
{
    Open(QStringLiteral("promosyon"));
    // An empty, blank or missing data folder makes the check report failure. Nothing is written
    // and the time stays empty.
    for (const char* folder : {"", "   ", "/yok/DATA"}) {
        SCOPED_TRACE(folder);
        SetIni("SETTINGS", "PATHDATA", folder);
        bool done = true;
        Run(done);
        EXPECT_FALSE(done);
        EXPECT_EQ(DataFiles(), QStringList());
        EXPECT_EQ(Ini("CONTROL", "PROMOSYONKONTROLDATETIME"), "");
    }
    EXPECT_TRUE(alerts.isEmpty());
}

TEST_F(PromotionFiles, AFileThatCannotBeWrittenIsShownOnceAndTheTimeStays)
{
    Open(QStringLiteral("promosyon"));
    // A folder named PRM02.TXT blocks that file. PRM01.TXT, written before it, stays; one alert
    // names PRM02.TXT; nothing is thrown.
    ASSERT_TRUE(QDir(Data(QString())).mkdir("PRM02.TXT"));
    bool done = true;
    EXPECT_NO_THROW(Run(done));
    EXPECT_FALSE(done);
    EXPECT_EQ(Bytes(Data("PRM01.TXT")), Expected("promosyon", "PRM01.TXT"));
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_TRUE(alerts.first().contains("PRM02.TXT")) << alerts.first().toStdString();
    EXPECT_EQ(Ini("CONTROL", "PROMOSYONKONTROLDATETIME"), "");
}

// A file of the data folder whose read never returns holds the export only for the share's
// bound: the failure is told, the time stays and the data folder counts as away until the read
// comes back.
TEST_F(PromotionFiles, AFileWhoseReadNeverReturnsCountsTheShareAsAway)
{
    Open(QStringLiteral("promosyon"));
    const ScaledTime noWaiting(0.0);
    // The read of PRM02.TXT never returns while stalled is held. With waits scaled to zero, the
    // export gives up on that file at once.
    const StalledFile stalled(Data("PRM02.TXT"));
    ASSERT_TRUE(stalled.ok());
    bool done = true;
    EXPECT_NO_THROW(Run(done));
    EXPECT_FALSE(done);
    EXPECT_EQ(Bytes(Data("PRM01.TXT")), Expected("promosyon", "PRM01.TXT"));
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_TRUE(alerts.first().contains("PRM02.TXT: paylaşım klasörü cevap vermiyor")) << alerts.first().toStdString();
    EXPECT_EQ(Ini("CONTROL", "PROMOSYONKONTROLDATETIME"), "");
    // chopped drops the trailing slash of the data path.
    const QString folder = Data(QString()).chopped(1);
    EXPECT_FALSE(NetDirectoryExists(folder));
    // Once the read is released, the folder must be seen again.
    EXPECT_TRUE(stalled.ReleaseUntil([&folder] { return NetDirectoryExists(folder); }));
}
