// Virtual printers: folders under "VirtualPrinters" beside the executable; each job a PDF, its
// text dump and a journal line.
#include "platform/report/VirtualPrinter.h"
#include "platform/TimeService.h"
#include "platform/report/ReportPainter.h"

#include "platform/ReportTestSupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class VirtualPrinters : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_hadHome = qEnvironmentVariableIsSet("ZENTORIA_HOME");
        m_oldHome = qgetenv("ZENTORIA_HOME");
        qputenv("ZENTORIA_HOME", m_home.path().toUtf8());
        TimeService::SetFixedNow(QDateTime(QDate(2025, 3, 7), QTime(14, 5)));
    }
    void TearDown() override
    {
        TimeService::ClearFixedNow();
        if (m_hadHome)
            qputenv("ZENTORIA_HOME", m_oldHome);
        else
            qunsetenv("ZENTORIA_HOME");
    }

    void makePrinter(const QString& name)
    {
        ASSERT_TRUE(QDir(m_home.path()).mkpath(QStringLiteral("VirtualPrinters/") + name));
    }
    QString printerFile(const QString& printer, const QString& file) const
    {
        return QDir(m_home.path()).filePath(QStringLiteral("VirtualPrinters/%1/%2").arg(printer, file));
    }
    static QByteArray read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static PreparedReport receipt()
    {
        ReportDataSets data;
        data.add(QStringLiteral("Data_0"), MakeRows({{"TUTAR", db::TFieldType::Currency}}, {{1234.5}}));
        return PrepareOrFail(QStringLiteral("REPORT 1\nPAGE width=80 height=auto margin=4\nHEADER\n"
                                            "TEXT 0 0 72 5 align=center : ŞİŞ KEBAP ÇIĞ KÖFTE\n"
                                            "TEXT 0 5 72 5 align=right : [Data_0.\"TUTAR\" | 0,.#0]\nEND\n"),
                             data);
    }

    QTemporaryDir m_home;
    bool m_hadHome = false;
    QByteArray m_oldHome;
};

TEST_F(VirtualPrinters, AreTheFoldersUnderVirtualPrinters)
{
    EXPECT_TRUE(VirtualPrinter::names().isEmpty());
    makePrinter(QStringLiteral("mutfak"));
    makePrinter(QStringLiteral("KASA"));
    EXPECT_EQ(VirtualPrinter::names(), QStringList({"KASA", "mutfak"}));
    EXPECT_TRUE(VirtualPrinter::exists(QStringLiteral("Mutfak")));
    EXPECT_FALSE(VirtualPrinter::exists(QStringLiteral("BAR")));
}

TEST_F(VirtualPrinters, WriteEachJobAsPdfTextDumpAndJournalLine)
{
    makePrinter(QStringLiteral("KASA"));
    const PreparedReport report = receipt();
    const VirtualPrinter printer(QStringLiteral("kasa"));
    const auto first = printer.print(report);
    ASSERT_TRUE(first.ok()) << first.message().toStdString();
    EXPECT_EQ(first.value().number, 1);
    EXPECT_EQ(QFileInfo(first.value().pdfFile).fileName(), QStringLiteral("000001_TEST.FR3.pdf"));

    const QByteArray pdf = read(first.value().pdfFile);
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    // 80 mm wide and as long as the content: one page of the receipt's own size.
    const QRegularExpressionMatch box
        = QRegularExpression(QStringLiteral(R"(/MediaBox \[0 0 ([\d.]+) ([\d.]+)\])")).match(QString::fromLatin1(pdf));
    ASSERT_TRUE(box.hasMatch());
    EXPECT_NEAR(box.captured(1).toDouble(), 80 / 25.4 * 72, 0.5);
    EXPECT_NEAR(box.captured(2).toDouble(), report.pages[0].size.height() / 25.4 * 72, 0.5);

    EXPECT_EQ(QString::fromUtf8(read(first.value().textFile)), report.textDump());
    EXPECT_TRUE(report.textDump().contains(QStringLiteral("1.234,50")));

    const auto second = printer.print(report);
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(second.value().number, 2);
    EXPECT_EQ(QString::fromUtf8(read(printerFile(QStringLiteral("KASA"), QStringLiteral("journal.txt")))),
              QStringLiteral("2025-03-07 14:05:00\t000001\tTEST.FR3\t1 sayfa\t000001_TEST.FR3.pdf\n"
                             "2025-03-07 14:05:00\t000002\tTEST.FR3\t1 sayfa\t000002_TEST.FR3.pdf\n"));
}

TEST_F(VirtualPrinters, JobsPastTheMillionthKeepCountingAndReplaceNothing)
{
    makePrinter(QStringLiteral("KASA"));
    QFile earlier(printerFile(QStringLiteral("KASA"), QStringLiteral("999999_FIS.FR3.pdf")));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.close();
    const PreparedReport report = receipt();
    const VirtualPrinter printer(QStringLiteral("KASA"));
    QStringList pdfs;
    for (const int expected : {1000000, 1000001}) {
        const auto job = printer.print(report);
        ASSERT_TRUE(job.ok()) << job.message().toStdString();
        EXPECT_EQ(job.value().number, expected);
        pdfs << QFileInfo(job.value().pdfFile).fileName();
    }
    EXPECT_EQ(pdfs, QStringList({"1000000_TEST.FR3.pdf", "1000001_TEST.FR3.pdf"}));
    for (const QString& pdf : pdfs)
        EXPECT_TRUE(read(printerFile(QStringLiteral("KASA"), pdf)).startsWith("%PDF-")) << pdf.toStdString();
}

TEST_F(VirtualPrinters, APrinterThatIsNotThereIsAnErrorAndWritesNothing)
{
    const auto job = VirtualPrinter(QStringLiteral("MUTFAK")).print(receipt());
    ASSERT_FALSE(job.ok());
    EXPECT_EQ(job.message(), QStringLiteral("\"MUTFAK\" yazıcısı bulunamadı"));
    EXPECT_FALSE(QDir(m_home.path()).exists(QStringLiteral("VirtualPrinters/MUTFAK")));
}

TEST(ReportPdf, AnEmptyReportIsNotWrittenAsIfItWerePrinted)
{
    QTemporaryDir dir;
    PreparedReport empty;
    empty.name = QStringLiteral("FIS.FR3");
    const QString path = dir.filePath(QStringLiteral("a.pdf"));
    const ReportStatus status = ReportPainter::writePdf(empty, path);
    EXPECT_FALSE(status.ok);
    EXPECT_EQ(status.message, QStringLiteral("FIS.FR3: yazdırılacak sayfa yok"));
    EXPECT_FALSE(QFile::exists(path));
}

}  // namespace
