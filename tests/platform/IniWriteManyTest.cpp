#include "platform/IniFile.h"

#include "ProgramsTogether.h"
#include "fixtures/CaseNames.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class IniBatchTest : public ::testing::Test {
protected:
    QString file() const { return m_dir.filePath("Zentoria.ini"); }

    void write(const QByteArray& content) const
    {
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(content), content.size());
    }

    QByteArray read() const
    {
        QFile f(file());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QStringList entries() const { return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden); }

private:
    QTemporaryDir m_dir;
};

TEST_F(IniBatchTest, SetsEveryKeyInOrderKeepingTheOtherLines)
{
    write("; till settings\r\n[Settings]\r\nKasaNo=1\r\nLOG=0\r\n\r\n[POS]\r\nPATH=/opt\r\n");
    QString error;
    ASSERT_TRUE(IniWriteMany(file(),
                             {{"SETTINGS", "KASANO", "7"},
                              {"SETTINGS", "ACILISMESAJI1", "*    MAĞAZAMIZA    *"},
                              {"EARCHIVE", "IBAN", "TR111111111111111111111111"},
                              {"SETTINGS", "KASANO", "8"}},
                             &error))
        << error.toStdString();
    EXPECT_EQ(read().toStdString(),
              "; till settings\r\n[Settings]\r\nKasaNo=8\r\nLOG=0\r\n"
              "ACILISMESAJI1=*    MAĞAZAMIZA    *\r\n\r\n[POS]\r\nPATH=/opt\r\n"
              "[EARCHIVE]\r\nIBAN=TR111111111111111111111111\r\n");
    EXPECT_EQ(IniRead(file(), "SETTINGS", "ACILISMESAJI1"), "*    MAĞAZAMIZA    *");
    EXPECT_EQ(entries(), QStringList({"Zentoria.ini", "Zentoria.ini.lock"}));
}

using CaseNames::PrintTo;  // prints a case by its name

struct RefusedBatch {
    const char* name;
    QByteArray before;
    IniEntry bad;
};

class IniRefusedBatchTest : public IniBatchTest, public ::testing::WithParamInterface<RefusedBatch> { };

// The good entries before and after the bad one are not written either.
TEST_P(IniRefusedBatchTest, OneEntryThatCannotBeStoredWritesNothing)
{
    write(GetParam().before);
    QString error;
    EXPECT_FALSE(IniWriteMany(file(), {{"SETTINGS", "KASANO", "9"}, GetParam().bad, {"EARCHIVE", "VKN", "1"}}, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(read(), GetParam().before);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, IniRefusedBatchTest,
    ::testing::Values(RefusedBatch {"LineBreak", "[SETTINGS]\nKASANO=1\n", {"SETTINGS", "LOG", "1\n[X]"}},
                      RefusedBatch {"KeyWithEquals", "[SETTINGS]\nKASANO=1\n", {"SETTINGS", "A=B", "1"}},
                      RefusedBatch {"LetterOutsideWindows1254",
                                    "[SETTINGS]\nKASANO=1\nAD=\xC7\x41Y\n",
                                    {"SETTINGS", "AD", QStringLiteral("çay ☕")}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(IniBatchTest, EmptyBatchLeavesAMissingFileMissing)
{
    EXPECT_TRUE(IniWriteMany(file(), {}));
    EXPECT_FALSE(QFile::exists(file()));
}

struct KilledBatch {
    const char* stop;
    bool replaced;  // whether the file holds the new text after the kill
};

void PrintTo(const KilledBatch& c, std::ostream* os) { *os << "killed " << c.stop; }

class IniKilledBatchTest : public IniBatchTest, public ::testing::WithParamInterface<KilledBatch> { };

QByteArray NewText(const QByteArray& before, int keys)
{
    QByteArray text = before;
    for (int n = 1; n <= keys; ++n)
        text += "K" + QByteArray::number(n) + "=yeni " + QByteArray::number(n) + "\n";
    return text;
}

// A till killed in the middle of saving its settings leaves the whole old file or the whole
// new one, never a mixture; a reader in the middle sees the old one.
TEST_P(IniKilledBatchTest, KilledWriterLeavesTheOldFileOrTheNewOneWhole)
{
    constexpr int Keys = 113;
    const QByteArray before("[SETTINGS]\nKASANO=1\n");
    write(before);
    ProgramsStartedTogether programs;
    QProcess& writer = programs.start("ini_batch_writer", {file(), "SETTINGS", QString::number(Keys), GetParam().stop});
    while (!writer.canReadLine() && writer.waitForReadyRead(10000)) { }
    ASSERT_EQ(writer.readLine().trimmed(), "stopped") << writer.readAllStandardError().toStdString();
    EXPECT_EQ(IniRead(file(), "SETTINGS", "K1", "(missing)"), GetParam().replaced ? "yeni 1" : "(missing)");

    writer.kill();
    ASSERT_TRUE(writer.waitForFinished(10000));
    EXPECT_EQ(writer.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(read(), GetParam().replaced ? NewText(before, Keys) : before);
}

INSTANTIATE_TEST_SUITE_P(Moments, IniKilledBatchTest,
                         ::testing::Values(KilledBatch {"before-replace", false}, KilledBatch {"after-write", true}),
                         [](const auto& info) {
                             return std::string(info.param.stop) == "before-replace" ? "BeforeReplace" : "AfterWrite";
                         });

TEST_F(IniBatchTest, WriterNotStoppedWritesTheWholeBatch)
{
    ProgramsStartedTogether programs;
    QProcess& writer = programs.start("ini_batch_writer", {file(), "SETTINGS", "113", "none"});
    ASSERT_TRUE(writer.waitForFinished(10000));
    EXPECT_EQ(writer.exitCode(), 0) << writer.readAllStandardError().toStdString();
    EXPECT_EQ(read(), NewText("[SETTINGS]\n", 113));
}

}  // namespace
