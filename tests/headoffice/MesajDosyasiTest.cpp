// The head-office message file: one fixture folder per message (the message file, the data
// folder's files, the answer expected, the import call expected), and what the till does when
// the data folder is away, the data file is missing, or the message file cannot be read or
// answered.

#include "ExchangeFixture.h"
#include "einvoice/FailingDevice.h"
#include "fixtures/CaseNames.h"

#include "headoffice/model/MesajDosyasi.h"
#include "headoffice/model/PosImportFile.h"
#include "platform/TimeService.h"
#include "platform/db/Backend.h"
#include "platform/db/DbCall.h"
#include "platform/db/ProcedureCatalog.h"
#include "sales/model/session/SalesScreen.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// The fixed time for every case; the message file's modification time is set one day earlier.
const QDateTime Simdi(QDate(2025, 11, 14), QTime(10, 0));

// The message lines as the screen was asked to show them.
class LineRecorder : public TQuietSalesScreen {
public:
    // Joins the two lines with '|', so a test compares each pair as one string.
    void ShowMyMessage(const QString& Line1, const QString& Line2) override { lines << Line1 + u'|' + Line2; }
    // Records a placeholder each time the screen is asked to bring back the pair it showed before.
    void ShowLastMessage() override { lines << QStringLiteral("(earlier pair)"); }
    QStringList lines;
};

QString CaseFolder(const QString& Case)
{
    // The fixture folders are found through ZENTORIA_SOURCE_DIR; if it is unset, QDir resolves the
    // path against the working directory.
    return QDir(qEnvironmentVariable("ZENTORIA_SOURCE_DIR")).filePath("tests/headoffice/cases/mesaj/" + Case);
}

class MessageFile : public ExchangeTest {
protected:
    void SetUp() override
    {
        OpenTill(QString());
        // Till 45 makes the message file MESAJ.045, the default name that Message uses.
        SetIni("SETTINGS", "KASANO", "45");
        // Both folders are per-fixture temporary directories and are deleted with the fixture.
        SetIni("SETTINGS", "PATHMESAJ", mesaj.path());
        SetIni("SETTINGS", "PATHDATA", data.path());
        TimeService::SetFixedNow(Simdi);
        // With the clock fixed and the scale at zero, a wait shows up only as Now moving away from
        // Simdi; Waited measures that, for example 1100 ms for the one wait before an answer.
        TimeService::SetTimeScale(0.0);
        // Every case starts with a procedure that only records; a case can register another one
        // with a failure text.
        StandIn(QString());
    }
    void TearDown() override
    {
        // Puts the embedded database's own SP_POS_IMPORT_FILE back in place of the one StandIn
        // registered.
        RegisterPosImportFileProcedure();
        TimeService::SetTimeScale(1.0);
        TimeService::ClearFixedNow();
        ExchangeTest::TearDown();
    }
    // The import as the head office's procedure: takes the call down, and fails with Failure
    // when one is given.
    void StandIn(const QString& Failure)
    {
        // Both parameters must be declared here, because the callback dereferences findParam's
        // result for each of them.
        db::RegisterNativeProcedure("SP_POS_IMPORT_FILE", "-- @FILENAME TEXT\n-- @FILETYPE INTEGER\n",
                                    [this, Failure](db::IBackend&, const db::TParameters& Values) {
                                        const QString file = Values.findParam("@FILENAME")->value().toString();
                                        // Each call is logged as the file name and the type, for
                                        // example "URUN.DAT 107", the form that call.txt and the
                                        // other tests compare against.
                                        calls << QStringLiteral("%1 %2").arg(
                                            QFileInfo(file).fileName(),
                                            Values.findParam("@FILETYPE")->value().toString());
                                        // The bytes are read during the call, so imported holds
                                        // exactly the file the procedure was handed.
                                        imported = Bytes(file);
                                        // The procedure must be given the copy in the application
                                        // folder, not the file in the data folder.
                                        EXPECT_EQ(file, app->file(QFileInfo(file).fileName()));
                                        // An empty Failure lets the import succeed; otherwise the
                                        // database error carries this text, which the alert is
                                        // expected to end with.
                                        if (!Failure.isEmpty())
                                            throw db::EDatabaseError(Failure);
                                    });
    }
    QString Message(const char* Name = "MESAJ.045") const { return QDir(mesaj.path()).filePath(Name); }
    QString DataFile(const char* Name) const { return QDir(data.path()).filePath(Name); }
    // The milliseconds the fixed clock has moved since Simdi.
    qint64 Waited() const { return Simdi.msecsTo(Now()); }

    QTemporaryDir mesaj;
    QTemporaryDir data;
    LineRecorder screen;
    QStringList calls;
    QByteArray imported;
};

// One parameter set: name becomes the case's suffix in gtest's output, and folder is a directory
// under cases/mesaj.
struct MessageCase {
    const char* name;
    const char* folder;
    const char* kind;  // the word on the message lines; nullptr: the message is not for the till
};
using CaseNames::PrintTo;

// Each instance reads its input, expected answer, expected calls and optional failure from the
// folder named by its parameter.
class MessageFiles : public MessageFile, public ::testing::WithParamInterface<MessageCase> {
protected:
    QByteArray CaseBytes(const QString& Name) const
    {
        return Bytes(QDir(CaseFolder(GetParam().folder)).filePath(Name));
    }
    bool CaseHas(const QString& Name) const { return Exists(QDir(CaseFolder(GetParam().folder)).filePath(Name)); }
};

}  // namespace

TEST_P(MessageFiles, AnswersAsTheFixtureSays)
{
    const MessageCase& c = GetParam();
    const QString folder = CaseFolder(c.folder);
    // Copies every file in the case's data folder into the till's data folder under the same name.
    QDirIterator files(folder + "/data", QDir::Files);
    while (files.hasNext()) {
        files.next();
        Write(DataFile(files.fileName().toLatin1().constData()), Bytes(files.filePath()));
    }
    const QByteArray input = CaseBytes("input/MESAJ.045");
    Write(Message(), input);
    {
        // Backdating the file lets the cases that are not for the till prove it was never
        // rewritten, even with the same bytes.
        QFile file(Message());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite)
                    && file.setFileTime(Simdi.addDays(-1), QFileDevice::FileModificationTime));
    }
    // A fails.txt makes the import procedure throw with its text; without one the import succeeds.
    const QString failure = CaseHas("fails.txt") ? QString::fromUtf8(CaseBytes("fails.txt")) : QString();
    StandIn(failure);

    const QStringList alerts = ProcessMesajDosyasi(screen);

    // call.txt holds one expected call per line; empty parts are skipped, so an empty file expects
    // no call.
    const QStringList expectedCalls = QString::fromUtf8(CaseBytes("call.txt")).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(calls, expectedCalls);
    // A case without a kind expects the message unchanged in bytes and modification time, no lines
    // shown, no wait and no alert.
    if (!c.kind) {
        EXPECT_EQ(Bytes(Message()), input);
        EXPECT_EQ(QFileInfo(Message()).lastModified(), Simdi.addDays(-1)) << "not written at all";
        EXPECT_EQ(screen.lines, QStringList());
        EXPECT_EQ(Waited(), 0);
        EXPECT_EQ(alerts, QStringList());
        return;
    }
    EXPECT_EQ(Bytes(Message()), CaseBytes("expected/MESAJ.045"));
    EXPECT_EQ(screen.lines,
              (QStringList {QStringLiteral("** %1 BİLGİLERİ **|**    ALINIYOR    **").arg(c.kind), "(earlier pair)"}));
    EXPECT_EQ(Waited(), 1100) << "one wait before the answer";
    // The first word of the first expected call is the data file's name, for example URUN.DAT from
    // "URUN.DAT 107".
    const QString dataFile = expectedCalls.first().section(u' ', 0, 0);
    EXPECT_EQ(imported, Bytes(DataFile(dataFile.toLatin1().constData()))) << "the local copy is imported";
    if (failure.isEmpty()) {
        EXPECT_EQ(alerts, QStringList());
    } else {
        ASSERT_EQ(alerts.size(), 1);
        // A failed import yields exactly one alert ending with the procedure's error text.
        EXPECT_TRUE(alerts.first().endsWith(failure)) << alerts.first().toStdString();
    }
}

// The lambda names each instance by its name field, for example
// Fixtures/MessageFiles.AnswersAsTheFixtureSays/Shelves.
INSTANTIATE_TEST_SUITE_P(Fixtures, MessageFiles,
                         ::testing::Values(MessageCase {"CustomersSecondVariant", "cari-1081", "CARİ"},
                                           MessageCase {"Shelves", "reyon", "RYON"},
                                           MessageCase {"Promotions", "promo", "PROM"},
                                           MessageCase {"ImportFails", "hata", "CARİ"},
                                           MessageCase {"ThreeLinesEndAsOne", "uc-satir", "CARİ"},
                                           MessageCase {"ByteOrderMarkIsRead", "bom", "ÜRÜN"},
                                           MessageCase {"OtherCodeIsNotForTheTill", "baska-kod", nullptr},
                                           MessageCase {"ShortLineIsNotForTheTill", "kisa", nullptr},
                                           MessageCase {"EmptyFileStays", "bos", nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MessageFile, ADataFolderThatIsAwayLeavesTheMessageForLater)
{
    Write(Message(), "107000000000000\r\n");
    // Points PATHDATA at a subfolder that does not exist.
    SetIni("SETTINGS", "PATHDATA", data.path() + "/yok");

    const QStringList alerts = ProcessMesajDosyasi(screen);

    // The request is left unanswered, so it is served again on a later look.
    EXPECT_EQ(Bytes(Message()), "107000000000000\r\n");
    EXPECT_EQ(calls, QStringList());
    EXPECT_EQ(screen.lines, QStringList());
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_TRUE(alerts.first().contains("PATHDATA")) << alerts.first().toStdString();
}

TEST_F(MessageFile, AMissingDataFileNeverImportsAnOlderLocalCopy)
{
    Write(Message(), "107000000000000\r\n");
    // An older copy already lies in the application folder, and the data folder holds no URUN.DAT.
    Write(app->file("URUN.DAT"), "eski\r\n");

    const QStringList alerts = ProcessMesajDosyasi(screen);

    EXPECT_EQ(calls, QStringList());
    // The message file is overwritten with an answer naming URUN.DAT, while the old local copy is
    // neither imported nor changed.
    EXPECT_EQ(Bytes(Message()), "400000000000000 URUN.DAT veri klas\xF6r\xFCnde bulunamad\xFD\r\n");
    EXPECT_EQ(Bytes(app->file("URUN.DAT")), "eski\r\n");
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_TRUE(alerts.first().contains("URUN.DAT")) << alerts.first().toStdString();
}

TEST_F(MessageFile, AMessageFileThatCannotBeReadIsToldAndTriedAgainNextTime)
{
    // Reading a process's memory at address 0 fails for every user: a file held by another program.
    ASSERT_TRUE(QFile::link("/proc/self/mem", Message()));
    Write(DataFile("KASIYER.DAT"), "K\r\n");

    QStringList alerts = ProcessMesajDosyasi(screen);

    ASSERT_EQ(alerts.size(), 1);
    EXPECT_TRUE(alerts.first().startsWith("MESAJ.045 okunamadı")) << alerts.first().toStdString();
    EXPECT_EQ(calls, QStringList());

    // The link is removed first, since writing through it would write to its target.
    QFile::remove(Message());
    Write(Message(), "109000000000001\r\n");
    // The earlier failed read leaves nothing behind: this look reads, imports and answers as
    // usual.
    alerts = ProcessMesajDosyasi(screen);
    EXPECT_EQ(alerts, QStringList());
    EXPECT_EQ(calls, QStringList {"KASIYER.DAT 109"}) << "the last character counts only for 107 and 108";
    EXPECT_EQ(Bytes(Message()), "300000000000000\r\n");
}

// A message file or a data file past its bound is not read: nothing is imported, the message
// file past its bound stays for the head office to mend, the data file's is answered.
TEST_F(MessageFile, AFilePastItsBoundIsRefusedUnread)
{
    // Each case pushes one file past its bound: the message file by 64 KB of filler after the
    // request line, the data file by one byte over 64 MB.
    const struct {
        const char* name;
        QByteArray message;
        qint64 dataSize;
        const char* alert;
        QByteArray answer;
    } cases[] = {
        {"MessageFile", "107000000000000\r\n" + QByteArray(64 * 1024, 'x'), 3,
         "MESAJ.045 64 KB sınırını aşıyor, okunmadı", "107000000000000\r\n" + QByteArray(64 * 1024, 'x')},
        {"DataFile", "107000000000000\r\n", 64 * 1024 * 1024 + 1, "URUN.DAT 64 MB sınırını aşıyor",
         "400000000000000 URUN.DAT 64 MB s\xFDn\xFDr\xFDn\xFD a\xFE\xFDyor\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both rounds share the fixture, so the message is rewritten and the data file is
        // truncated and resized each time.
        Write(Message(), c.message);
        // A file of that size with nothing written in it costs no disk.
        QFile data(DataFile("URUN.DAT"));
        ASSERT_TRUE(data.open(QIODevice::WriteOnly | QIODevice::Truncate) && data.resize(c.dataSize));
        data.close();

        const QStringList alerts = ProcessMesajDosyasi(screen);

        EXPECT_EQ(calls, QStringList());
        ASSERT_EQ(alerts.size(), 1);
        EXPECT_TRUE(alerts.first().contains(QString::fromUtf8(c.alert))) << alerts.first().toStdString();
        EXPECT_EQ(Bytes(Message()), c.answer);
        // In neither case is URUN.DAT copied into the application folder.
        EXPECT_FALSE(Exists(app->file("URUN.DAT")));
    }
}

TEST_F(MessageFile, AnAnswerThatCannotBeWrittenLeavesTheMessageAsItWas)
{
    Write(Message(), "126000000000000\r\n");
    Write(DataFile("REYON.DAT"), "R\r\n");

    const QStringList alerts
        = ProcessMesajDosyasi(screen, [](QIODevice& File) { return std::make_unique<FailingDevice>(File, 4); });

    EXPECT_EQ(calls, QStringList {"REYON.DAT 126"});
    // The message keeps its original bytes, with no partial answer left in it.
    EXPECT_EQ(Bytes(Message()), "126000000000000\r\n");
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_TRUE(alerts.first().startsWith("MESAJ.045 yazılamadı")) << alerts.first().toStdString();
}

// The head office writing its next message while the till imports the one it read: the next one
// is not answered as done with the first one's answer, and is served on the next look.
TEST_F(MessageFile, AMessageWrittenAnewDuringTheImportIsServedOnTheNextLook)
{
    Write(Message(), "107000000000000\r\n");
    Write(DataFile("URUN.DAT"), "U\r\n");
    Write(DataFile("CARI.DAT"), "C\r\n");
    // This procedure rewrites the message file during its first call only, as the head office
    // would while the till is importing.
    db::RegisterNativeProcedure("SP_POS_IMPORT_FILE", "-- @FILENAME TEXT\n-- @FILETYPE INTEGER\n",
                                [this](db::IBackend&, const db::TParameters& Values) {
                                    calls << Values.findParam("@FILETYPE")->value().toString();
                                    if (calls.size() == 1)
                                        Write(Message(), "108000000000001\r\n");
                                });

    EXPECT_EQ(ProcessMesajDosyasi(screen), QStringList());
    EXPECT_EQ(Bytes(Message()), QByteArray("108000000000001\r\n")) << "the head office's next message stays";

    EXPECT_EQ(ProcessMesajDosyasi(screen), QStringList());
    // The first look made one call, for type 107; the second served the rewritten message, logged
    // as 1081.
    EXPECT_EQ(calls, (QStringList {"107", "1081"}));
    // After the second look, the file holds the answer to the rewritten message.
    EXPECT_EQ(Bytes(Message()), "300000000000000\r\n");
}

TEST_F(MessageFile, TheTillNumberIsPaddedToThreeAndNeverCut)
{
    const struct {
        const char* kasaNo;
        const char* name;
    } tills[] = {{"12", "MESAJ.012"}, {"1234", "MESAJ.1234"}};
    for (const auto& till : tills) {
        SCOPED_TRACE(till.kasaNo);
        // Each round uses a different till number, and the file name follows from it as the tills
        // table lists.
        SetIni("SETTINGS", "KASANO", till.kasaNo);
        Write(Message(till.name), "113000000000000\r\n");
        Write(DataFile("PROMO.DAT"), "P\r\n");
        EXPECT_EQ(ProcessMesajDosyasi(screen), QStringList());
        EXPECT_EQ(Bytes(Message(till.name)), "300000000000000\r\n");
    }
    // One import per till number, so two calls in all.
    EXPECT_EQ(calls.size(), 2);
}

// The embedded database's own procedure records what it was asked to import.
TEST_F(MessageFile, TheEmbeddedProcedureRecordsTheRequest)
{
    // Replaces StandIn's recording procedure with the embedded one, which logs into
    // TBL_POS_IMPORT_FILE_LOG.
    RegisterPosImportFileProcedure();
    Write(Message(), "107000000000001\r\n");
    // Three lines, the last without a line break, are counted as 3.
    Write(DataFile("URUN.DAT"), "U1\r\nU2\r\nU3");

    EXPECT_EQ(ProcessMesajDosyasi(screen), QStringList());

    db::TQuery query(dmdPrj->connDB);
    query.setSQL("SELECT FILENAME, FILETYPE, SATIRSAYISI FROM TBL_POS_IMPORT_FILE_LOG");
    query.open();
    ASSERT_FALSE(query.eof());
    EXPECT_EQ(query.fieldByName("FILENAME").asString(), app->file("URUN.DAT"));
    // The message ends in 1, and 107 with that character appended gives 1071, as 108 and 1 gave
    // 1081 above.
    EXPECT_EQ(query.fieldByName("FILETYPE").asInteger(), 1071);
    EXPECT_EQ(query.fieldByName("SATIRSAYISI").asInteger(), 3);
    EXPECT_EQ(Bytes(Message()), "300000000000000\r\n");

    // A direct call for a file that does not exist in the application folder throws a database
    // error.
    EXPECT_THROW(db::TDbCall(dmdPrj->connDB, "SP_POS_IMPORT_FILE;1")
                     .set("@FILENAME", app->file("YOK.DAT"))
                     .set("@FILETYPE", 107)
                     .execute(),
                 db::EDatabaseError);
}

// The embedded database's procedure reads the local copy on the till; a SQL Server gets the data
// file on the share by the share's own name, or the local copy when the data folder is on no
// network share.
TEST(MesajDosyasiImportFileName, IsAPathTheDatabaseCanOpen)
{
    // One mount line: the share //MERKEZ/DATA mounted at /mnt/merkez over cifs.
    const QString mounts = QStringLiteral("//MERKEZ/DATA /mnt/merkez cifs rw 0 0\n");
    const QString local = QStringLiteral("/opt/zentoria/URUN.DAT");
    const QString sqlServer = QStringLiteral("Provider=SQLOLEDB.1;Data Source=SUBE,1433;Initial Catalog=DB");
    // With a SQLite connection the local copy is used, even when the data file lies on the mounted
    // share.
    EXPECT_EQ(ImportFileName(QStringLiteral("Provider=SQLite;Data Source=/var/lib/zentoria/sube.db"), local,
                             QStringLiteral("/mnt/merkez/URUN.DAT"), mounts),
              local);
    // For SQL Server the mount point is swapped for the share name and the slashes become
    // backslashes: /mnt/merkez/URUN.DAT becomes \\MERKEZ\DATA\URUN.DAT.
    EXPECT_EQ(ImportFileName(sqlServer, local, QStringLiteral("/mnt/merkez/URUN.DAT"), mounts),
              QStringLiteral(R"(\\MERKEZ\DATA\URUN.DAT)"));
    // A data path under no listed mount falls back to the local copy.
    EXPECT_EQ(ImportFileName(sqlServer, local, QStringLiteral("/home/kasa/veri/URUN.DAT"), mounts), local);
}
