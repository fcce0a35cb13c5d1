// The data timer's hand-over: this till's files of the days since the last upload go to the
// share when their lines changed, a blocked file does not stop the others nor let the upload
// date pass its day, a share that is away is not touched, and e-document files reach the
// pick-up folder before they move to "SEND".

#include "ExchangeFixture.h"
#include "fixtures/CaseNames.h"

#include "core/system/untNetDir.h"
#include "headoffice/model/DosyaTeslimi.h"
#include "platform/AppDir.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QDate Bugun(2025, 11, 14);
const QByteArray HrMetni = "1\tA\r\n";
const QByteArray HdMetni = "1\t101\r\n2\t102\r\n";
const QByteArray SymMetni = "101;\xC7"
                            "ay;BA;1\r\n";

// A share file that never ends: a named pipe held open for writing, with more bytes waiting in
// it than a copy of the till's lines could have, as a runaway file on the share reads.
class EndlessFile {
public:
    explicit EndlessFile(const QString& Path)
    {
        const QByteArray path = QFile::encodeName(Path);
        if (::mkfifo(path.constData(), 0600) != 0)
            return;
        m_fd = ::open(path.constData(), O_RDWR | O_NONBLOCK);
        const QByteArray bytes(4096, 'x');
        m_ok = m_fd >= 0 && ::write(m_fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    }
    ~EndlessFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    EndlessFile(const EndlessFile&) = delete;
    EndlessFile& operator=(const EndlessFile&) = delete;
    bool ok() const { return m_ok; }

private:
    int m_fd = -1;
    bool m_ok = false;
};

class HandOver : public ExchangeTest {
protected:
    void SetUp() override
    {
        OpenTill(QString());
        SetIni("SERVER", "LASTUPLOADDATE", "12/11/2025");
        Write(Local("Hr121125.007"), HrMetni);
        Write(Local("Hd131125.007"), HdMetni);
        Write(Shared("Hd131125.007"), QByteArray(HdMetni).replace("\r\n", "\n"));
        Write(Local("Sym141125.007"), SymMetni);
    }
    QStringList SharedFiles() const { return QDir(share.path()).entryList(QDir::Files, QDir::Name); }
};

}  // namespace

TEST_F(HandOver, CopiesTheChangedFilesOfEveryDaySinceTheLastUpload)
{
    EXPECT_EQ(SendHareketDosyalari(Bugun), QStringList());

    EXPECT_EQ(Bytes(Shared("Hr121125.007")), HrMetni);
    EXPECT_EQ(Bytes(Shared("Sym141125.007")), SymMetni);
    EXPECT_EQ(Bytes(Shared("Hd131125.007")), QByteArray(HdMetni).replace("\r\n", "\n")) << "same lines: left alone";
    EXPECT_EQ(Ini("SERVER", "LASTUPLOADDATE"), "14.11.2025");
}

TEST_F(HandOver, AFileBlockedOnTheShareStopsNeitherTheOthersNorTheUploadDateAtItsDay)
{
    ASSERT_TRUE(QDir().mkpath(Shared("Hr121125.007")));

    const QStringList failures = SendHareketDosyalari(Bugun);

    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures.first().startsWith("Hr121125.007: ")) << failures.first().toStdString();
    EXPECT_EQ(Bytes(Shared("Sym141125.007")), SymMetni);
    EXPECT_EQ(Ini("SERVER", "LASTUPLOADDATE"), "12.11.2025") << "the next hand-over tries that day again";

    ASSERT_TRUE(QDir(Shared("Hr121125.007")).removeRecursively());
    EXPECT_EQ(SendHareketDosyalari(Bugun), QStringList());
    EXPECT_EQ(Bytes(Shared("Hr121125.007")), HrMetni);
    EXPECT_EQ(Ini("SERVER", "LASTUPLOADDATE"), "14.11.2025");
}

TEST_F(HandOver, AShareThatCannotBeWrittenKeepsTheUploadDateAtTheFirstDayItLacks)
{
    // Not even the superuser writes here.
    SetIni("SETTINGS", "PATHHAREKET", "/proc");

    const QStringList failures = SendHareketDosyalari(Bugun);

    EXPECT_EQ(failures.size(), 3) << failures.join(" | ").toStdString();
    EXPECT_EQ(Ini("SERVER", "LASTUPLOADDATE"), "12.11.2025");
}

TEST_F(HandOver, AShareThatIsAwayIsNotTouched)
{
    for (const char* away : {"", "/yok/HAREKET"}) {
        SCOPED_TRACE(away);
        SetIni("SETTINGS", "PATHHAREKET", away);
        EXPECT_EQ(SendHareketDosyalari(Bugun), QStringList());
        EXPECT_EQ(Ini("SERVER", "LASTUPLOADDATE"), "12/11/2025");
    }
    EXPECT_EQ(SharedFiles(), QStringList {"Hd131125.007"});
}

// A share whose file read never returns (a named pipe that nobody writes to opens as a hung
// network share reads) holds the hand-over only for the share's bound: its files count as not
// arrived, the upload date stays, and the share is away until the read comes back.
TEST_F(HandOver, AShareWhoseReadNeverReturnsCountsAsAway)
{
    const ScaledTime noWaiting(0.0);  // the share's bound at its floor
    const StalledFile stalled(Shared("Hr121125.007"));
    ASSERT_TRUE(stalled.ok());

    const QStringList failures = SendHareketDosyalari(Bugun);

    EXPECT_EQ(
        failures,
        QStringList({"Hr121125.007: paylaşım klasörü cevap vermiyor", "Hd131125.007: paylaşım klasörü cevap vermiyor",
                     "Sym141125.007: paylaşım klasörü cevap vermiyor"}));
    EXPECT_EQ(Ini("SERVER", "LASTUPLOADDATE"), "12.11.2025");
    EXPECT_FALSE(PathHareketReachable());
    EXPECT_FALSE(Exists(Shared("Sym141125.007")));
    EXPECT_TRUE(stalled.ReleaseUntil(PathHareketReachable));
}

TEST_F(HandOver, UploadDateOfAFreshTillIsYesterdayAndAnUnreadableOneCopiesNothing)
{
    const struct {
        const char* name;
        const char* uploadDate;
        QStringList shared;
    } cases[] = {
        {"FreshTillStartsYesterday", "", {"Hd131125.007", "Sym141125.007"}},
        {"UnreadableDateCopiesNothing", "13.13.2025", {"Hd131125.007"}},
        {"DotsAndSlashesAlike", "13.11.2025", {"Hd131125.007", "Sym141125.007"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString& file : SharedFiles())
            QFile::remove(Shared(file));
        Write(Shared("Hd131125.007"), HdMetni);
        SetIni("SERVER", "LASTUPLOADDATE", c.uploadDate);

        EXPECT_EQ(SendHareketDosyalari(Bugun), QStringList());

        EXPECT_EQ(SharedFiles(), c.shared);
        EXPECT_EQ(Ini("SERVER", "LASTUPLOADDATE"), "14.11.2025");
    }
}

TEST_F(HandOver, EDocumentFilesReachThePickUpFolderAndMoveToSend)
{
    QTemporaryDir pickUp;
    Write(app->file("XML/FTR2025000000001.xml"), "<Invoice/>");
    for (const QString& xmlPath : {app->file("XML") + "/", QString(), pickUp.path()}) {
        SCOPED_TRACE(xmlPath.toStdString());
        SetIni("EARCHIVE", "XMLPATH", xmlPath);
        EXPECT_EQ(SendHareketDosyalari(Bugun), QStringList());
    }
    EXPECT_EQ(Bytes(QDir(pickUp.path()).filePath("FTR2025000000001.xml")), "<Invoice/>");
    EXPECT_EQ(Bytes(app->file("SEND/FTR2025000000001.xml")), "<Invoice/>");
    EXPECT_FALSE(Exists(app->file("XML/FTR2025000000001.xml")));
}

namespace {

struct DifferenceCase {
    const char* name;
    std::optional<QByteArray> local;
    std::optional<QByteArray> shared;
    bool different;
};
using CaseNames::PrintTo;

class FileDifference : public ::testing::TestWithParam<DifferenceCase> {
protected:
    QString Put(const char* Name, const std::optional<QByteArray>& Bytes) const
    {
        const QString path = QDir(folder.path()).filePath(QString::fromLatin1(Name));
        QFile file(path);
        if (Bytes && (!file.open(QIODevice::WriteOnly) || file.write(*Bytes) != Bytes->size()))
            throw std::runtime_error("cannot write " + path.toStdString());
        return path;
    }
    QTemporaryDir folder;
};

}  // namespace

TEST_P(FileDifference, ComparesTheLineTextsOnly)
{
    const DifferenceCase& c = GetParam();
    EXPECT_EQ(IsFileDifferent(Put("yerel", c.local), Put("paylasim", c.shared)), c.different);
}

INSTANTIATE_TEST_SUITE_P(Files, FileDifference,
                         ::testing::Values(DifferenceCase {"SameLinesOtherLineEnds", "a\r\nb\r\n", "a\nb", false},
                                           DifferenceCase {"ByteOrderMarkDecidesTheEncoding",
                                                           "\xC7"
                                                           "ay\r\n",
                                                           "\xEF\xBB\xBF\xC3\x87"
                                                           "ay\n",
                                                           false},
                                           DifferenceCase {"MissingIsEmpty", std::nullopt, "", false},
                                           DifferenceCase {"MissingShareCopy", "a\r\n", std::nullopt, true},
                                           DifferenceCase {"OneLineChanged", "a\r\nb\r\n", "a\r\nc\r\n", true},
                                           DifferenceCase {"AnEmptyLineMore", "a\r\n\r\n", "a\r\n", true},
                                           // A UTF-16 file cut in the middle of a pair still has lines.
                                           DifferenceCase {"LoneSurrogateKeepsTheLines",
                                                           QByteArray("\xFF\xFE"
                                                                      "a\0\n\0\x00\xDC"
                                                                      "b\0",
                                                                      10),
                                                           QByteArray("\xFF\xFE"
                                                                      "a\0\r\0\n\0\x00\xDC"
                                                                      "b\0",
                                                                      12),
                                                           false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The share's copy is read only as far as a copy holding the till's lines could reach: a file
// past that is another file, replaced without being read to its end.
TEST_F(HandOver, AShareCopyIsReadOnlyAsFarAsTheTillsLinesCouldReach)
{
    const ScaledTime noWaiting(0.0);
    const EndlessFile endless(Shared("Hr121125.007"));
    ASSERT_TRUE(endless.ok());

    // Nothing else may read the pipe while it is one: its reads never end.
    ASSERT_EQ(SendHareketDosyalari(Bugun), QStringList());

    EXPECT_EQ(Bytes(Shared("Hr121125.007")), HrMetni);
    EXPECT_EQ(Bytes(Shared("Sym141125.007")), SymMetni);
    EXPECT_EQ(Ini("SERVER", "LASTUPLOADDATE"), "14.11.2025");
}
