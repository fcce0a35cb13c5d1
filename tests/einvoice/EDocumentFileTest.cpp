// The document file is put in place whole or not at all; "Temp.xml" is written at every run.
#include "FailingDevice.h"

#include "einvoice/xml/EDocumentFile.h"
#include "einvoice/xml/InvoiceXmlWriter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString No = QStringLiteral("ABC2025000000001");

QByteArray ReadAll(const QString& Path)
{
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& Path, const QByteArray& Bytes)
{
    QFile file(Path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Bytes);
}

class EDocumentFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ubl::GetInvoice(document).Set("UBLVersionID", "2.1");
        ubl::GetInvoice(document).Set("ID", No);
        bytes = InvoiceXmlBytes(document).Bytes;
    }
    QString Path(const QString& Name) const { return QDir(dir.path()).filePath(Name); }
    QString Target() const { return Path("XML/" + No + ".xml"); }
    // Nothing but the expected entries: no staging file is left behind anywhere.
    QStringList Entries(const QString& Folder = QString()) const
    {
        return QDir(Path(Folder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }

    QTemporaryDir dir;
    ubl::UblDocument document;
    QByteArray bytes;
};

}  // namespace

TEST_F(EDocumentFileTest, WritesTempXmlAndTheDocumentFileWithTheSameBytes)
{
    const EDocumentFileResult result = EDocumentFile(dir.path()).Write(document, No, true);
    ASSERT_TRUE(result.Ok) << qPrintable(result.Error);
    EXPECT_EQ(result.Path, Target());
    EXPECT_EQ(ReadAll(Target()), bytes);
    EXPECT_EQ(ReadAll(Path("Temp.xml")), bytes);
    EXPECT_EQ(Entries(), QStringList({"SEND", "Temp.xml", "XML"}));
    EXPECT_EQ(Entries("XML"), QStringList({No + ".xml"}));
}

TEST_F(EDocumentFileTest, ReplacesAnEarlierFileAndTempXml)
{
    ASSERT_TRUE(QDir(dir.path()).mkpath("XML"));
    WriteFile(Target(), "old");
    WriteFile(Path("Temp.xml"), "older and longer than the document ever is ...........................");
    ASSERT_TRUE(EDocumentFile(dir.path()).Write(document, No, true).Ok);
    EXPECT_EQ(ReadAll(Target()), bytes);
    EXPECT_EQ(ReadAll(Path("Temp.xml")), bytes);
}

TEST_F(EDocumentFileTest, SavingSwitchedOffLeavesOnlyTempXml)
{
    const EDocumentFileResult result = EDocumentFile(dir.path()).Write(document, No, false);
    EXPECT_TRUE(result.Ok);
    EXPECT_TRUE(result.Path.isEmpty());
    EXPECT_EQ(Entries(), QStringList({"Temp.xml"}));
}

// The number becomes a file name: a path or anything but letters and digits is refused
// before a byte is written.
TEST_F(EDocumentFileTest, RefusesANumberThatIsNotLettersAndDigits)
{
    for (const QString& no :
         {QString("../../etc/x"), QString("ABC/2025"), QString(""), QString("ABC 2025"), QString("ABÇ2025000000001")}) {
        const EDocumentFileResult result = EDocumentFile(dir.path()).Write(document, no, true);
        EXPECT_FALSE(result.Ok) << qPrintable(no);
        EXPECT_TRUE(result.Error.contains(no)) << qPrintable(result.Error);
        EXPECT_TRUE(Entries().isEmpty()) << qPrintable(no);
    }
}

// A write that stops at any byte leaves the earlier file whole, or no file, and no staging
// file anywhere.
TEST_F(EDocumentFileTest, AWriteFailingAtAnyByteLeavesTheEarlierFile)
{
    for (const bool earlier : {false, true}) {
        for (const qint64 limit : {qint64(0), qint64(1), bytes.size() / 2, bytes.size() - 1}) {
            QDir(Path("XML")).removeRecursively();
            if (earlier) {
                ASSERT_TRUE(QDir(dir.path()).mkpath("XML"));
                WriteFile(Target(), "earlier document");
            }
            EDocumentFile file(dir.path());
            file.SetDeviceFilter([limit](QIODevice& target) { return std::make_unique<FailingDevice>(target, limit); });
            const EDocumentFileResult result = file.Write(document, No, true);
            EXPECT_FALSE(result.Ok) << limit;
            EXPECT_TRUE(result.Path.isEmpty());
            EXPECT_TRUE(result.Error.contains("No space left")) << qPrintable(result.Error);
            EXPECT_EQ(Entries(), QStringList({"SEND", "Temp.xml", "XML"})) << limit;
            EXPECT_EQ(Entries("XML"), earlier ? QStringList({No + ".xml"}) : QStringList()) << limit;
            if (earlier) {
                EXPECT_EQ(ReadAll(Target()), "earlier document");
            }
        }
    }
}

TEST_F(EDocumentFileTest, ANameTakenByAFolderFailsWithoutTouchingIt)
{
    ASSERT_TRUE(QDir(dir.path()).mkpath("XML/" + No + ".xml/inside"));
    const EDocumentFileResult result = EDocumentFile(dir.path()).Write(document, No, true);
    EXPECT_FALSE(result.Ok);
    EXPECT_TRUE(result.Error.contains(No)) << qPrintable(result.Error);
    EXPECT_TRUE(QFileInfo(Target()).isDir());
    EXPECT_EQ(Entries(), QStringList({"SEND", "Temp.xml", "XML"}));
}

// The cashier reads why the document is missing in the alert: what was not written, in Turkish,
// then the system's reason and the file it names.
TEST_F(EDocumentFileTest, AFailedWriteSaysInTurkishThatTheDocumentWasNotWritten)
{
    struct Case {
        const char* name;
        const char* folderInTheWay;  // a folder where a file must go; "" for none
        bool diskFull;
        QString reason;
    };
    const Case cases[] = {
        {"the disk full under the document", "", true, "No space left"},
        {"a folder named as the document", "XML/ABC2025000000001.xml/inside", false, Target()},
        {"a folder named Temp.xml", "Temp.xml/inside", false, Path("Temp.xml")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(Path("XML")).removeRecursively();
        QDir(Path("Temp.xml")).removeRecursively();
        QFile::remove(Path("Temp.xml"));
        if (*c.folderInTheWay) {
            ASSERT_TRUE(QDir(dir.path()).mkpath(c.folderInTheWay));
        }
        EDocumentFile file(dir.path());
        if (c.diskFull)
            file.SetDeviceFilter([](QIODevice& target) { return std::make_unique<FailingDevice>(target, 0); });
        const EDocumentFileResult result = file.Write(document, No, true);
        EXPECT_FALSE(result.Ok);
        EXPECT_TRUE(result.Error.startsWith("E-belge dosyası yazılamadı: ")) << qPrintable(result.Error);
        EXPECT_TRUE(result.Error.contains(c.reason)) << qPrintable(result.Error);
    }
}

TEST(InvoiceXmlDevice, ReportsADeviceThatRefusesABufferedWrite)
{
    ubl::UblDocument document;
    ubl::GetInvoice(document).Set("UBLVersionID", "2.1");
    QByteArray sink;
    QBuffer buffer(&sink);
    buffer.open(QIODevice::WriteOnly);
    FailingDevice device(buffer, 10);
    EXPECT_FALSE(WriteInvoiceXml(document, device));
    EXPECT_EQ(sink.size(), 10);
}

// A name pasted with half an emoji or a control character still makes a document: those become
// U+FFFD, and every element after them keeps its name.
TEST_F(EDocumentFileTest, TextThatIsNotValidXmlIsWrittenWithTheReplacementCharacter)
{
    ubl::UblNode& invoice = ubl::GetInvoice(document);
    invoice.List("Note").Add("Ayşe " + QString(QChar(0xD83D)));
    invoice.List("Note").Add("a" + QString(QChar(1)) + "b");
    invoice.Set("CopyIndicator", "false");
    const EDocumentFileResult result = EDocumentFile(dir.path()).Write(document, No, true);
    ASSERT_TRUE(result.Ok) << qPrintable(result.Error);
    const QByteArray written = ReadAll(Target());
    EXPECT_TRUE(written.contains("<cbc:Note>Ay\xC5\x9F"
                                 "e \xEF\xBF\xBD</cbc:Note><cbc:Note>a\xEF\xBF\xBD"
                                 "b</cbc:Note>"))
        << written.toStdString();
    EXPECT_TRUE(written.contains("<cbc:CopyIndicator>false</cbc:CopyIndicator>")) << written.toStdString();
}

// The writer's own error stops the document: its message for the alert, and no file at all.
TEST_F(EDocumentFileTest, TheXmlWritersErrorStopsTheDocumentWithItsMessageAndNoFile)
{
    ubl::GetInvoice(document).SetAttribute(QStringLiteral("id") + QChar(0xDC00), "1");
    const InvoiceXml xml = InvoiceXmlBytes(document);
    EXPECT_TRUE(xml.Bytes.isEmpty());
    EXPECT_TRUE(xml.Error.startsWith("E-belge XML olarak yazılamadı")) << qPrintable(xml.Error);

    const EDocumentFileResult result = EDocumentFile(dir.path()).Write(document, No, true);
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.Error, xml.Error);
    EXPECT_TRUE(result.Path.isEmpty());
    EXPECT_TRUE(Entries().isEmpty()) << qPrintable(Entries().join(", "));
}
