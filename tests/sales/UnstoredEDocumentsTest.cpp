// E-document files left in "XML" by a till that died between putting the file in place and the
// commit of its receipt: the start moves them aside before anything is handed over.
#include "sales/model/edocs/UnstoredEDocuments.h"

#include "fixtures/AppFolderFixture.h"

#include "platform/db/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QStringList UnstoredFiles(const TestAppFolder& App, const QString& Folder)
{
    return QDir(App.file(Folder)).entryList(QDir::Files, QDir::Name);
}

}  // namespace

class UnstoredEDocumentsTest : public DbTest {
protected:
    void storeReceipt(const QString& number)
    {
        dataModule->connDB.execute(
            QStringLiteral("INSERT INTO TBL_POS_FIS_MAIN (TIP, TUTAR, EFATURAKODU) VALUES (0, 10, '%1')").arg(number));
    }
};

TEST_F(UnstoredEDocumentsTest, MovesOnlyTheFilesNoStoredReceiptCarriesAndLogsEachMove)
{
    const struct {
        const char* name;
        bool stored;  // a receipt with the file's number is in the database
        bool movedAside;
    } cases[] = {
        {"ABC2026000000001.xml", true, false}, {"ABC2026000000002.xml", false, true},
        {"abc2026000000003.XML", false, true},  // the name filter ignores case, as the hand-over does
        {"ABC2026000000004.xml", true, false}, {"notes.txt", false, false},  // only documents are judged
    };
    for (const auto& c : cases) {
        app->writeFile(QStringLiteral("XML/") + c.name, "<Invoice/>");
        if (c.stored)
            storeReceipt(QFileInfo(c.name).completeBaseName());
    }

    const QList<UnstoredEDocument> moved = SetAsideUnstoredEDocuments(dataModule->connDB);

    QStringList kept;
    QStringList aside;
    for (const auto& c : cases)
        (c.movedAside ? aside : kept) << c.name;
    EXPECT_EQ(UnstoredFiles(*app, "XML"), kept);
    EXPECT_EQ(UnstoredFiles(*app, UnstoredEDocumentFolder), aside);
    ASSERT_EQ(moved.size(), aside.size());
    const QString log = QString::fromUtf8(app->readFile("Zentoria_log.txt"));
    for (const UnstoredEDocument& m : moved) {
        SCOPED_TRACE(m.Name.toStdString());
        EXPECT_TRUE(m.Error.isEmpty());
        EXPECT_EQ(QFileInfo(m.MovedTo).fileName(), m.Name);
        EXPECT_EQ(app->readFile(QString::fromLatin1(UnstoredEDocumentFolder) + "/" + m.Name), "<Invoice/>");
        EXPECT_TRUE(log.contains("Kaydı olmayan e-belge dosyası XML_KAYITSIZ klasörüne taşındı: " + m.Name))
            << log.toStdString();
    }
}

// A second file of a number already set aside (a number that was given twice before the store
// used numbers up first) keeps both for the audit.
TEST_F(UnstoredEDocumentsTest, KeepsAnEarlierFileOfTheSameNameThatWasSetAside)
{
    app->writeFile(QString::fromLatin1(UnstoredEDocumentFolder) + "/ABC2026000000009.xml", "<Invoice>first</Invoice>");
    app->writeFile("XML/ABC2026000000009.xml", "<Invoice>second</Invoice>");

    const QList<UnstoredEDocument> moved = SetAsideUnstoredEDocuments(dataModule->connDB);

    ASSERT_EQ(moved.size(), 1);
    EXPECT_TRUE(moved[0].Error.isEmpty());
    EXPECT_TRUE(UnstoredFiles(*app, "XML").isEmpty());
    const QStringList aside = UnstoredFiles(*app, UnstoredEDocumentFolder);
    ASSERT_EQ(aside.size(), 2);
    EXPECT_EQ(app->readFile(QString::fromLatin1(UnstoredEDocumentFolder) + "/ABC2026000000009.xml"),
              "<Invoice>first</Invoice>");
    EXPECT_TRUE(QFileInfo(moved[0].MovedTo).fileName().startsWith("ABC2026000000009_"));
    QFile second(moved[0].MovedTo);
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    EXPECT_EQ(second.readAll(), "<Invoice>second</Invoice>");
}

TEST_F(UnstoredEDocumentsTest, ADatabaseErrorMovesNothing)
{
    app->writeFile("XML/ABC2026000000005.xml", "<Invoice/>");
    dataModule->connDB.execute("ALTER TABLE TBL_POS_FIS_MAIN RENAME TO TBL_POS_FIS_MAIN_GONE");

    EXPECT_THROW(SetAsideUnstoredEDocuments(dataModule->connDB), db::EDatabaseError);
    EXPECT_EQ(UnstoredFiles(*app, "XML"), QStringList({"ABC2026000000005.xml"}));
    EXPECT_FALSE(QDir(app->file(UnstoredEDocumentFolder)).exists());
}
