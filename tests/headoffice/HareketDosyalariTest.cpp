// The day's movement files: what each till and kind gives, the share's copy and the upload
// date, the catch-up past a blocked copy, the range export and a failing back office.

#include "ExchangeFixture.h"
#include "fixtures/CaseNames.h"

#include "core/system/untNetDir.h"
#include "headoffice/model/HareketDosyalari.h"
#include "platform/TimeService.h"
#include "platform/db/DbCall.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace {

const QDate Gun(2025, 11, 14);
const QString Hareket = QStringLiteral("hareket");

struct TillCase {
    const char* name;
    const char* zentoriaKasa;
    const char* zentoriaKasaFis;
    const char* kasaNo;
    QStringList files;
};
using CaseNames::PrintTo;

// A parameter's value as a call gave it; "-" when it was left unset.
QString Value(const db::TParameters& Parameters, const char* Name)
{
    const db::TParameter* parameter = Parameters.findParam(QString::fromLatin1(Name));
    return parameter && !parameter->value().isNull() ? parameter->value().toString() : QStringLiteral("-");
}

class MovementFiles : public ExchangeTest {
protected:
    void SetUp() override { OpenTill(Hareket); }
    void ShareAway() const { SetIni("SETTINGS", "PATHHAREKET", share.path() + QStringLiteral("/yok")); }
};

class FailingBackOffice : public ExchangeTest {
protected:
    void SetUp() override { OpenTill(QStringLiteral("hareket-hata")); }
};

class MovementFilesPerTill : public MovementFiles, public ::testing::WithParamInterface<TillCase> { };

}  // namespace

TEST_P(MovementFilesPerTill, WritesEachKindWithRowsByteForByte)
{
    const TillCase& c = GetParam();
    SetDbSetting("ZENTORIAKASA", c.zentoriaKasa);
    SetDbSetting("ZENTORIAKASAFIS", c.zentoriaKasaFis);
    SetIni("SETTINGS", "KASANO", c.kasaNo);
    ShareAway();

    EXPECT_TRUE(CreateHareketDosyasi(Gun));

    EXPECT_EQ(LocalFiles(), c.files);
    for (const QString& file : c.files)
        EXPECT_EQ(Bytes(Local(file)), Expected(Hareket, file)) << file.toStdString();
    EXPECT_TRUE(QDir(share.path()).isEmpty());
    EXPECT_TRUE(alerts.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Tills, MovementFilesPerTill,
    ::testing::Values(
        TillCase {"OwnTillOnly", "0", "", "7", {"Hi141125.007", "Hr141125.007", "To141125.007"}},
        TillCase {"SettingEmptyIsOwnTill", "", "", "7", {"Hi141125.007", "Hr141125.007", "To141125.007"}},
        TillCase {
            "EveryTillOfTheBranch", "1", "", "7", {"Hi141125.007", "Hr141125.007", "Hr141125.012", "To141125.007"}},
        TillCase {"LongTillNumberIsNotCut", "0", "", "1234", {"Hr141125.1234"}},
        TillCase {"NoToFiles", "0", "1", "7", {"Hi141125.007", "Hr141125.007"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The back office reads the files as another user: they get the mode any file the till writes
// gets, not the staging file's owner-only one.
TEST_F(MovementFiles, TheFilesAreReadableByTheBackOffice)
{
    const mode_t before = ::umask(022);
    const bool done = CreateHareketDosyasi(Gun);
    ::umask(before);

    ASSERT_TRUE(done);
    for (const QString& path : {Local("Hr141125.007"), Shared("Hr141125.007")}) {
        struct stat info { };
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
        EXPECT_EQ(info.st_mode & 0777, 0644u) << path.toStdString();
    }
}

TEST_F(MovementFiles, ChangedFileGoesToTheShareAndMovesTheUploadDate)
{
    QList<std::pair<QString, QString>> calls;
    db::SetCallListener([&calls](const QString& Name, const db::TParameters& Parameters) {
        if (Name.startsWith(u"SP_POS_HAREKET"))
            calls.append({Name, Value(Parameters, "@TARIH") + u' ' + Value(Parameters, "@KASANO")});
    });
    const bool done = CreateHareketDosyasi(Gun);
    db::SetCallListener({});

    EXPECT_TRUE(done);
    EXPECT_EQ(Bytes(Local("Hr141125.007")), Expected(Hareket, "Hr141125.007"));
    EXPECT_EQ(Bytes(Shared("Hr141125.007")), Expected(Hareket, "Hr141125.007"));
    EXPECT_EQ(Bytes(Shared("To141125.007")), Expected(Hareket, "To141125.007"));
    EXPECT_FALSE(Exists(Local("Hd141125.007")));
    EXPECT_FALSE(Exists(Shared("Hd141125.007")));
    EXPECT_EQ(Ini("SERVER", "LASTUPLOADDATE"), "14.11.2025");
    ASSERT_FALSE(calls.isEmpty());
    EXPECT_EQ(calls.first(),
              std::make_pair(QStringLiteral("SP_POS_HAREKET_KASA_LIST"), QStringLiteral("14.11.2025 7")));
    EXPECT_EQ(calls.at(1), std::make_pair(QStringLiteral("SP_POS_HAREKET_LIST;1"), QStringLiteral("14.11.2025 7")));
}

// A share whose file read never returns holds the export only for the share's bound: the files
// are written locally, the failure is told, the upload date stays and the share counts as away
// until the read comes back.
TEST_F(MovementFiles, AShareWhoseReadNeverReturnsCountsAsAway)
{
    const ScaledTime noWaiting(0.0);
    const StalledFile stalled(Shared("Hr141125.007"));
    ASSERT_TRUE(stalled.ok());
    const QString uploadDate = Ini("SERVER", "LASTUPLOADDATE");

    EXPECT_FALSE(CreateHareketDosyasi(Gun));

    EXPECT_EQ(Bytes(Local("Hr141125.007")), Expected(Hareket, "Hr141125.007"));
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_TRUE(alerts.first().contains("Hr141125.007: paylaşım klasörü cevap vermiyor"))
        << alerts.first().toStdString();
    EXPECT_EQ(Ini("SERVER", "LASTUPLOADDATE"), uploadDate);
    EXPECT_FALSE(PathHareketReachable());
    EXPECT_TRUE(stalled.ReleaseUntil(PathHareketReachable));
}

TEST_F(MovementFiles, EveryTillAsksTheTillListWithoutATillNumber)
{
    SetDbSetting("ZENTORIAKASA", "1");
    bool kasaNoSet = true;
    db::SetCallListener([&kasaNoSet](const QString& Name, const db::TParameters& Parameters) {
        if (Name == u"SP_POS_HAREKET_KASA_LIST")
            kasaNoSet = Value(Parameters, "@KASANO") != u"-";
    });
    CreateHareketDosyasi(Gun);
    db::SetCallListener({});
    EXPECT_FALSE(kasaNoSet);
    EXPECT_EQ(Bytes(Shared("Hr141125.012")), Expected(Hareket, "Hr141125.012"));
}

TEST_F(MovementFiles, ShareHoldingTheSameLinesWithOtherLineEndsIsLeftAlone)
{
    SetDbSetting("ZENTORIAKASAFIS", "1");
    SetIni("SERVER", "LASTUPLOADDATE", "10.11.2025");
    const QByteArray lfCopy = QByteArray(Expected(Hareket, "Hr141125.007")).replace("\r\n", "\n");
    Write(Shared("Hr141125.007"), lfCopy);

    EXPECT_TRUE(CreateHareketDosyasi(Gun));

    EXPECT_EQ(LocalFiles(), QStringList());
    EXPECT_EQ(QDir(share.path()).entryList(QDir::Files), QStringList {"Hr141125.007"});
    EXPECT_EQ(Bytes(Shared("Hr141125.007")), lfCopy);
    EXPECT_EQ(Ini("SERVER", "LASTUPLOADDATE"), "10.11.2025");
}

TEST_F(MovementFiles, FilesAreNamedAfterTheDayAskedForNotTheServerClock)
{
    // The server clock reads today; an export asked for another day (one that ran past
    // midnight) still names every file after that day.
    ShareAway();
    EXPECT_TRUE(CreateHareketDosyasi(Gun));
    EXPECT_EQ(LocalFiles(), (QStringList {"Hi141125.007", "Hr141125.007", "To141125.007"}));
}

TEST_F(MovementFiles, SwitchedOffWritesNothing)
{
    const struct {
        const char* value;
        bool writes;
    } cases[] = {{"1", false}, {"2", false}, {"0", true}, {"", true}, {"hayır", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        QDir(app->file("HAREKET")).removeRecursively();
        QFile::remove(Shared("Hr141125.007"));
        SetIni("SETTINGS", "HAREKETDOSYASIOLUSMASIN", c.value);
        EXPECT_TRUE(CreateHareketDosyasi(Gun));
        EXPECT_EQ(Exists(Local("Hr141125.007")), c.writes);
        EXPECT_EQ(Exists(Shared("Hr141125.007")), c.writes);
    }
}

TEST_F(MovementFiles, AnUnchangedLocalFileIsLeftUntouched)
{
    ShareAway();
    ASSERT_TRUE(CreateHareketDosyasi(Gun));
    struct stat before { };
    ASSERT_EQ(::stat(QFile::encodeName(Local("Hr141125.007")).constData(), &before), 0);
    ASSERT_TRUE(CreateHareketDosyasi(Gun));
    struct stat after { };
    ASSERT_EQ(::stat(QFile::encodeName(Local("Hr141125.007")).constData(), &after), 0);
    EXPECT_EQ(before.st_ino, after.st_ino);
}

TEST_F(MovementFiles, CatchUpGoesPastABlockedCopyAndKeepsItsDay)
{
    SetIni("SERVER", "LASTUPLOADDATE", "12.11.2025");
    Write(Local("Hr121125.007"), "gün 12\r\n");
    Write(Local("Hr131125.007"), "gün 13\r\n");
    Write(Local("Sym131125.007"), "sayım 13\r\n");
    ASSERT_TRUE(QDir(share.path()).mkdir("Hr121125.007"));

    EXPECT_TRUE(CreateHareketDosyasi(Gun));

    EXPECT_EQ(Bytes(Shared("Hr131125.007")), "gün 13\r\n");
    EXPECT_EQ(Bytes(Shared("Sym131125.007")), "sayım 13\r\n");
    EXPECT_EQ(Bytes(Shared("Hr141125.007")), Expected(Hareket, "Hr141125.007"));
    EXPECT_EQ(Ini("SERVER", "LASTUPLOADDATE"), "12.11.2025");
    EXPECT_TRUE(alerts.isEmpty()) << alerts.join('\n').toStdString();
}

TEST_F(MovementFiles, UploadDateWrittenWithSlashesIsRead)
{
    SetIni("SERVER", "LASTUPLOADDATE", "13/11/2025");
    Write(Local("Hd131125.007"), "gün 13\r\n");
    EXPECT_TRUE(CreateHareketDosyasi(Gun));
    EXPECT_EQ(Bytes(Shared("Hd131125.007")), "gün 13\r\n");
    EXPECT_EQ(Ini("SERVER", "LASTUPLOADDATE"), "14.11.2025");
}

TEST_F(MovementFiles, ACopyThatFailsIsShownOnceAndKeepsTheUploadDate)
{
    SetIni("SERVER", "LASTUPLOADDATE", "14.11.2025");
    ASSERT_TRUE(QDir(share.path()).mkdir("To141125.007"));
    EXPECT_FALSE(CreateHareketDosyasi(Gun));
    EXPECT_EQ(Bytes(Shared("Hr141125.007")), Expected(Hareket, "Hr141125.007"));
    EXPECT_EQ(Bytes(Local("To141125.007")), Expected(Hareket, "To141125.007"));
    EXPECT_EQ(Ini("SERVER", "LASTUPLOADDATE"), "14.11.2025");
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_TRUE(alerts.first().contains("To141125.007"));
}

TEST_F(MovementFiles, RangeWritesEveryDayThenCopiesAndWaitsOnce)
{
    QStringList lines;
    const QDateTime start(QDate(2025, 11, 20), QTime(9, 0));
    TimeService::SetFixedNow(start);
    TimeService::SetTimeScale(0.0);
    const bool done = CreateHareketDosyalari(QDate(2025, 11, 12), Gun,
                                             [&lines](const QString& A, const QString& B) { lines << A << B; });
    const qint64 waited = start.msecsTo(Now());
    TimeService::SetTimeScale(1.0);
    TimeService::ClearFixedNow();

    EXPECT_TRUE(done);
    EXPECT_EQ(
        lines,
        (QStringList {"12.11.2025          ", "DOSYA OLUŞTURULUYOR.", "13.11.2025          ", "DOSYA OLUŞTURULUYOR.",
                      "14.11.2025          ", "DOSYA OLUŞTURULUYOR.", " HAREKET  DOSYALARI ", "     OLUŞTURULDU    "}));
    EXPECT_EQ(waited, 2000);
    for (const char* day : {"121125", "131125", "141125"}) {
        for (const char* prefix : {"Hr", "Hi", "To"}) {
            const QString name = QStringLiteral("%1%2.007").arg(prefix, day);
            EXPECT_TRUE(Exists(Local(name))) << name.toStdString();
            EXPECT_EQ(Bytes(Shared(name)), Bytes(Local(name))) << name.toStdString();
        }
    }
    EXPECT_EQ(Ini("SERVER", "LASTUPLOADDATE"), "");
}

TEST_F(MovementFiles, RangeBackwardsWritesNothingButShowsTheEnd)
{
    QStringList lines;
    TimeService::SetTimeScale(0.0);
    const bool done = CreateHareketDosyalari(Gun, QDate(2025, 11, 12),
                                             [&lines](const QString& A, const QString& B) { lines << A << B; });
    TimeService::SetTimeScale(1.0);
    EXPECT_TRUE(done);
    EXPECT_EQ(lines, (QStringList {" HAREKET  DOSYALARI ", "     OLUŞTURULDU    "}));
    EXPECT_EQ(LocalFiles(), QStringList());
    EXPECT_TRUE(QDir(share.path()).isEmpty());
}

TEST_F(FailingBackOffice, AProcedureErrorIsShownOnceAndNeverRaises)
{
    bool single = true;
    bool range = true;
    EXPECT_NO_THROW(single = CreateHareketDosyasi(Gun));
    EXPECT_FALSE(single);
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_TRUE(alerts.first().startsWith("Hareket dosyaları oluşturulamadı")) << alerts.first().toStdString();
    EXPECT_NO_THROW(range = CreateHareketDosyalari(Gun, Gun, [](const QString&, const QString&) {}));
    EXPECT_FALSE(range);
    EXPECT_EQ(alerts.size(), 2);
    EXPECT_EQ(LocalFiles(), QStringList());
}

TEST_F(MovementFiles, AMovementFolderThatCannotBeMadeIsShownOnce)
{
    Write(app->file("HAREKET"), "bir dosya");
    EXPECT_FALSE(CreateHareketDosyasi(Gun));
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_TRUE(alerts.first().contains("HAREKET")) << alerts.first().toStdString();
    EXPECT_TRUE(QDir(share.path()).isEmpty());
}

TEST_F(MovementFiles, WithoutToFilesAnOlderToFileStillGoesToTheShare)
{
    SetDbSetting("ZENTORIAKASAFIS", "1");
    SetIni("SERVER", "LASTUPLOADDATE", "13.11.2025");
    Write(Local("To131125.007"), "eski\r\n");
    EXPECT_TRUE(CreateHareketDosyasi(Gun));
    EXPECT_EQ(Bytes(Shared("To131125.007")), "eski\r\n");
    EXPECT_FALSE(Exists(Local("To141125.007")));
    EXPECT_FALSE(Exists(Shared("To141125.007")));
}
