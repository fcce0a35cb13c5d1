// Copying and moving a folder's files: files only, a file at the target replaced, one result per
// file, and a file that cannot arrive leaves the target's name untouched and, when moved, stays.
#include "platform/FolderCopy.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The fixture's source holds A.xml and B.xml plus a sub-folder alt with a file of its own. The
// target already holds an A.xml with other content, so every test meets one file to replace and
// one folder that must not travel.
class FolderCopyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir(source.path()).mkdir("alt");
        Write(source.path() + "/alt/icerde.xml", "sub-folder");
        Write(source.path() + "/A.xml", "<a/>");
        Write(source.path() + "/B.xml", "<b/>");
        Write(target.path() + "/A.xml", "old");
    }
    static void Write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        // A missing file reads as "<missing>", so a comparison shows the file is absent instead of
        // showing empty content.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // Turns the results, in their own order, into "name:ok" or "name:failed" so a single list
    // comparison checks both names and outcomes.
    static QStringList Oks(const QList<FolderFileResult>& results)
    {
        QStringList names;
        for (const FolderFileResult& r : results)
            names << r.Name + (r.Ok ? ":ok" : ":failed");
        return names;
    }
    QStringList TargetEntries() const
    {
        // Lists every entry, hidden ones included, sorted by name. A copied folder or a leftover
        // temporary file would appear in the list.
        return QDir(target.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    QTemporaryDir source;
    QTemporaryDir target;
};

}  // namespace

TEST_F(FolderCopyTest, CopiesTheFilesOnlyAndReplacesTheTargets)
{
    EXPECT_EQ(Oks(CopyFolder(source.path(), target.path())), QStringList({"A.xml:ok", "B.xml:ok"}));
    EXPECT_EQ(Read(target.path() + "/A.xml"), "<a/>");
    EXPECT_EQ(Read(target.path() + "/B.xml"), "<b/>");
    // Exactly two entries: alt was not copied and nothing else was left behind.
    EXPECT_EQ(TargetEntries(), QStringList({"A.xml", "B.xml"}));
    EXPECT_EQ(FolderFiles(source.path()), QStringList({"A.xml", "B.xml"}));
}

TEST_F(FolderCopyTest, MovesTheFilesOnlyAndReplacesTheTargets)
{
    EXPECT_EQ(Oks(MoveFolder(source.path(), target.path())), QStringList({"A.xml:ok", "B.xml:ok"}));
    EXPECT_EQ(Read(target.path() + "/A.xml"), "<a/>");
    EXPECT_TRUE(FolderFiles(source.path()).isEmpty());
    EXPECT_TRUE(QFile::exists(source.path() + "/alt/icerde.xml"));
}

// A folder at the target takes the file's name: that file fails, the others arrive, and no
// half-written copy is left behind.
TEST_F(FolderCopyTest, AFileThatCannotArriveFailsAlone)
{
    // A directory named B.xml sits where the copy of B.xml would go.
    QDir(target.path()).mkdir("B.xml");

    const QList<FolderFileResult> copies = CopyFolder(source.path(), target.path());
    EXPECT_EQ(Oks(copies), QStringList({"A.xml:ok", "B.xml:failed"}));
    EXPECT_FALSE(copies[1].Error.isEmpty());
    // Still only the two names: the failed copy left no temporary file beside them.
    EXPECT_EQ(TargetEntries(), QStringList({"A.xml", "B.xml"}));

    EXPECT_EQ(Oks(MoveFolder(source.path(), target.path())), QStringList({"A.xml:ok", "B.xml:failed"}));
    // A.xml moved across, but B.xml could not arrive, so it stays in the source.
    EXPECT_EQ(FolderFiles(source.path()), QStringList({"B.xml"}));
}

TEST_F(FolderCopyTest, AMissingTargetFolderFailsEveryFile)
{
    // The target folder does not exist. Neither call creates it, so the move leaves both source
    // files where they were.
    const QString missing = target.path() + "/yok";
    EXPECT_EQ(Oks(CopyFolder(source.path(), missing)), QStringList({"A.xml:failed", "B.xml:failed"}));
    EXPECT_EQ(Oks(MoveFolder(source.path(), missing)), QStringList({"A.xml:failed", "B.xml:failed"}));
    EXPECT_EQ(FolderFiles(source.path()), QStringList({"A.xml", "B.xml"}));
}
