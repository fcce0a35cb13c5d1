// Settings files, database-held settings and the two logs.
#include "core/data/untIniSettings.h"
#include "fixtures/AppFolderFixture.h"
#include "platform/TimeService.h"

#include <QFile>

namespace {

class SettingsTest : public DbTest {
protected:
    // Clears the fixed clock before the database fixture tears down, so a later test reads the
    // real time.
    void TearDown() override
    {
        TimeService::ClearFixedNow();
        DbTest::TearDown();
    }
};

// Bundles each settings file with its own reader and writer, so one loop checks all three alike.
struct IniPair {
    const char* file;
    QString (*read)(const QString&, const QString&);
    void (*write)(const QString&, const QString&, const QString&);
};

const IniPair iniPairs[] = {
    {"Zentoria.ini", ReadIniValue, WriteIniValue},
    {"Program.ini", ReadProgramIniValue, WriteProgramIniValue},
    {"Reklam.ini", ReadReklamIniValue, WriteReklamIniValue},
};

TEST_F(SettingsTest, EachFileReadsBackWhatWasWrittenAndOnlyThere)
{
    for (const IniPair& pair : iniPairs) {
        SCOPED_TRACE(pair.file);
        EXPECT_EQ(pair.read("TESTSECTION", "KEY"), "");
        pair.write("TESTSECTION", "KEY", QString("değer ") + pair.file);
        // Written under upper-case section and key, read back in lower case: names match
        // regardless of case.
        EXPECT_EQ(pair.read("testsection", "key"), QString("değer ") + pair.file);
        for (const IniPair& other : iniPairs) {
            // Files not yet written by this loop must still read empty, which shows the write
            // landed only in its own file; files written earlier hold their own value and are
            // skipped.
            if (&other != &pair && !app->exists(other.file)) {
                EXPECT_EQ(other.read("TESTSECTION", "KEY"), "");
            }
        }
    }
    // The later writes to the other files left the earlier files' values in place.
    EXPECT_EQ(ReadIniValue("TESTSECTION", "KEY"), "değer Zentoria.ini");
    EXPECT_EQ(ReadProgramIniValue("TESTSECTION", "KEY"), "değer Program.ini");
}

TEST_F(SettingsTest, MissingAndEmptyKeysBothReadEmpty)
{
    // An empty value and a missing key or section both read as "", so callers cannot tell them
    // apart.
    app->writeFile("Zentoria.ini", "[SETTINGS]\r\nEMPTY=\r\nLOG=0\r\n");
    EXPECT_EQ(ReadIniValue("SETTINGS", "EMPTY"), "");
    EXPECT_EQ(ReadIniValue("SETTINGS", "MISSING"), "");
    EXPECT_EQ(ReadIniValue("NOSECTION", "LOG"), "");
    EXPECT_EQ(ReadIniValue("SETTINGS", "LOG"), "0");
}

TEST_F(SettingsTest, ValueWrittenByAnotherProgramIsSeenByTheNextRead)
{
    // The first write creates the file; it is then replaced from outside these functions, and the
    // next read must see 42 rather than any kept copy.
    WriteIniValue("SIPARIS", "SIPARISID", "");
    app->writeFile("Zentoria.ini", "[SIPARIS]\nSIPARISID=42\n");
    EXPECT_EQ(ReadIniValue("SIPARIS", "SIPARISID"), "42");
}

// A settings file is found regardless of the case of its name, also one that appears after a
// look-up found none, and a new application folder reads its own file.
TEST_F(SettingsTest, TheFileIsFoundInAnySpellingAndInTheFolderOfTheMoment)
{
    QFile::remove(app->file("Zentoria.ini"));
    EXPECT_EQ(ReadIniValue("SETTINGS", "KASANO"), "");
    // Written under an upper-case name after a read that found no file, and still found by the
    // next read.
    app->writeFile("ZENTORIA.INI", "[SETTINGS]\r\nKASANO=4\r\n");
    EXPECT_EQ(ReadIniValue("SETTINGS", "KASANO"), "4");
    WriteIniValue("SETTINGS", "KASANO", "5");
    EXPECT_FALSE(app->exists("Zentoria.ini")) << "the write goes to the file found";
    EXPECT_EQ(ReadIniValue("SETTINGS", "KASANO"), "5");

    // The second folder becomes the folder of the moment; reading 6 shows the file is looked up
    // again on each call.
    const TestAppFolder other;
    other.writeFile("Zentoria.ini", "[SETTINGS]\r\nKASANO=6\r\n");
    EXPECT_EQ(ReadIniValue("SETTINGS", "KASANO"), "6");
}

TEST_F(SettingsTest, WriteLogOnlyWhenSwitchedOn)
{
    TimeService::SetFixedNow(QDateTime(QDate(2024, 3, 5), QTime(9, 8, 7)));
    // Only "1" turns the log on: "0", an empty value and other text such as "yes" leave it off.
    for (const char* value : {"0", "", "yes"}) {
        WriteIniValue("SETTINGS", "LOG", value);
        WriteLog("kapalı");
        EXPECT_FALSE(app->exists("Log.Txt")) << "LOG=" << value;
    }
    WriteIniValue("SETTINGS", "LOG", "1");
    WriteLog("birinci");
    WriteLog("ikinci");
    // Each line is the fixed clock as hh:mm:ss, then "->", then the text and "\n", appended in
    // call order.
    EXPECT_EQ(QString::fromUtf8(app->readFile("Log.Txt")), "09:08:07->birinci\n09:08:07->ikinci\n");
}

TEST_F(SettingsTest, WriteLogSwallowsAFileThatCannotBeWritten)
{
    WriteIniValue("SETTINGS", "LOG", "1");
    // A directory with the log's name makes opening the file fail; WriteLog must absorb that.
    QDir(app->path()).mkdir("Log.Txt");  // a folder where the file should be
    EXPECT_NO_THROW(WriteLog("olmaz"));
}

TEST_F(SettingsTest, AppendProgramLogKeepsEarlierLines)
{
    TimeService::SetFixedNow(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 58)));
    app->writeFile("Zentoria_log.txt", "önceki satır\n");
    // The line is appended after the existing text as date, time, " - " and the message.
    AppendProgramLog("resim yüklenemedi");
    EXPECT_EQ(QString::fromUtf8(app->readFile("Zentoria_log.txt")),
              "önceki satır\n2024-12-31 23:59:58 - resim yüklenemedi\n");
}

TEST_F(SettingsTest, AppendProgramLogRaisesWhenTheFileCannotBeWritten)
{
    QDir(app->path()).mkdir("Zentoria_log.txt");
    // Unlike WriteLog, this log reports a failed write by throwing std::runtime_error.
    EXPECT_THROW(AppendProgramLog("x"), std::runtime_error);
}

TEST_F(SettingsTest, ReadDBSettingReadsTheRowOrEmpty)
{
    dmdPrj->connDB.execute("INSERT INTO TBL_SETTINGS (NAME, VALUE) VALUES ('ZENTORIAKASAFIS', '1'), "
                           "('MERKEZTRANSFERGUN', '7')");
    EXPECT_EQ(ReadDBSetting("ZENTORIAKASAFIS"), "1");
    // Names compare like the server's Turkish case-insensitive collation.
    EXPECT_EQ(ReadDBSetting("merkeztransfergun"), "7");
    // A name with no row gives "", not an error.
    EXPECT_EQ(ReadDBSetting("OTOMATIKKOD"), "");
}

TEST_F(SettingsTest, ReadDBSettingPassesDatabaseErrorsOn)
{
    // With the connection closed, the database exception reaches the caller unchanged.
    dmdPrj->connDB.close();
    EXPECT_THROW(ReadDBSetting("ZENTORIAKASA"), db::EDatabaseError);
}

}  // namespace
