// Print jobs from a template file to a printer, the preview and the template editor, the
// printer list with the virtual printers, and the report variables the till answers.
#include "core/data/ReportVariables.h"
#include "core/dialogs/ReportDesignDialog.h"
#include "core/dialogs/ReportPreviewDialog.h"
#include "core/dialogs/ReportRunner.h"
#include "core/widgets/PrinterList.h"
#include "core/widgets/ReportPrinter.h"
#include "core/widgets/untPrintHelpers.h"

#include "core/widgets/Printing.h"
#include "fixtures/AppFolderFixture.h"
#include "fixtures/CaseNames.h"
#include "fixtures/ModalHelpers.h"
#include "fixtures/ScreenChild.h"
#include "platform/IniFile.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// The receipt template is 80 mm wide with automatic height. Its third text formats TUTAR with
// "0,.#0", so 1234.5 prints as "1.234,50", with a dot for thousands and a comma for decimals.
const QByteArray Receipt = "REPORT 1\nPAGE width=80 height=auto margin=4\nHEADER\n"
                           "TEXT 0 0 72 5 : Kasa [KASANO]\n"
                           "TEXT 0 5 72 5 : [Data_0.\"CARIADI\"]\n"
                           "TEXT 0 10 72 5 align=right : [Data_0.\"TUTAR\" | 0,.#0]\nEND\n";

// One data set, Data_0, holds a single row: a string CARIADI and a currency TUTAR of 1234.5.
ReportDataSets ReceiptData()
{
    db::TRecordSet header;
    header.fieldNames = QStringList {"CARIADI", "TUTAR"};
    header.setFieldTypes({db::TFieldType::String, db::TFieldType::Currency});
    header.appendRow({QStringLiteral("Ayşe Yılmaz"), 1234.5});
    ReportDataSets sets;
    sets.add(QStringLiteral("Data_0"), header);
    return sets;
}

class ReportPrinting : public ::testing::Test {
protected:
    void SetUp() override
    {
        // KASANO is stored as 7; the template's [KASANO] is expected to print it as "007".
        IniWrite(app.file("Zentoria.ini"), "SETTINGS", "KASANO", "7");
        // The template is written as "FIS.FR3" while the job asks for "fis.fr3", so the lookup is
        // expected to ignore case.
        app.writeFile("Print/FIS.FR3", Receipt);
        // A folder under VirtualPrinters is what makes KASA a virtual printer, and jobs printed
        // there land as files in it.
        ASSERT_TRUE(QDir(app.path()).mkpath("VirtualPrinters/KASA"));
        job.templateFile = QStringLiteral("fis.fr3");
        job.data = ReceiptData();
        job.environment = TillReportEnvironment(job.data);
        job.printerName = QStringLiteral("KASA");
    }

    // Lists the .txt outputs in name order and keeps only names that start with a digit, such as
    // "000001_FIS.FR3.txt".
    QStringList printedTexts() const
    {
        return QDir(app.file("VirtualPrinters/KASA"))
            .entryList({"*.txt"}, QDir::Files, QDir::Name)
            .filter(QRegularExpression("^\\d"));
    }
    // Reads one output file of the KASA virtual printer as UTF-8.
    QString dump(const QString& name) const { return QString::fromUtf8(app.readFile("VirtualPrinters/KASA/" + name)); }

    TestAppFolder app;
    ReportJob job;
};

TEST_F(ReportPrinting, PrintsTheTemplateBesideTheExecutableOnAVirtualPrinter)
{
    const ReportStatus status = RunReport(job);
    ASSERT_TRUE(status.ok) << status.message.toStdString();
    ASSERT_EQ(printedTexts(), QStringList({"000001_FIS.FR3.txt"}));
    const QString text = dump("000001_FIS.FR3.txt");
    EXPECT_TRUE(text.contains("Kasa 007"));
    EXPECT_TRUE(text.contains("Ayşe Yılmaz"));
    EXPECT_TRUE(text.contains("1.234,50"));
    // Each job on a virtual printer also leaves a PDF beside its text dump, under the same
    // numbered name.
    EXPECT_TRUE(app.exists("VirtualPrinters/KASA/000001_FIS.FR3.pdf"));
}

TEST_F(ReportPrinting, AJobWithoutAPrinterPrintsOnTheTemplatesOwn)
{
    // The template names its printer as "kasa" in lower case. With the job's printerName cleared,
    // that name must still reach the KASA folder.
    app.writeFile("Print/FIS.FR3", QByteArray(Receipt).replace("margin=4", "margin=4 printer=\"kasa\""));
    job.printerName.clear();
    const ReportStatus status = RunReport(job);
    ASSERT_TRUE(status.ok) << status.message.toStdString();
    EXPECT_EQ(printedTexts(), QStringList({"000001_FIS.FR3.txt"}));
}

// An invoice of 41 lines on pages of ten, its total in a page footer kept for the last page by
// the footer's condition alone: the lines run on over the page breaks, each once and in order,
// and the total (a million, less a negative line) is printed once, under the last line.
TEST_F(ReportPrinting, AFooterForTheLastPageOnlyPrintsTheTotalOnceAtTheEnd)
{
    // Pages are 60 high with a 5 margin. The footer's "IF PAGE = PAGES" is the only thing that
    // keeps the total off every page but the last.
    app.writeFile("Print/FATURA.FR3", R"(REPORT 1
PAGE width=80 height=60 margin=5
PAGEHEADER
  TEXT 0 0 70 5 : Fatura - sayfa [PAGE]
END
PAGEFOOTER
  IF PAGE = PAGES
  TEXT 0 0 40 5 : GENEL TOPLAM
  TEXT 40 0 30 5 align=right : [SUM(Data_0."TUTAR") | 0,.#0]
END
DETAIL Data_0
  TEXT 0 0 45 4 : [Data_0."NO"] [Data_0."STOKADI"]
  TEXT 45 0 25 4 align=right : [Data_0."TUTAR" | 0,.#0]
END
)");
    db::TRecordSet lines;
    lines.fieldNames = QStringList {"NO", "STOKADI", "TUTAR"};
    lines.setFieldTypes({db::TFieldType::Integer, db::TFieldType::String, db::TFieldType::Currency});
    // The expected total is 1000000 − 2500 + 39 × 10 = 997890, which prints as "997.890,00".
    lines.appendRow({1, QStringLiteral("Düğün yemeği"), 1000000.0});
    lines.appendRow({2, QStringLiteral("İade: şişe"), -2500.0});
    for (int no = 3; no <= 41; ++no)
        lines.appendRow({no, QStringLiteral("Çay"), 10.0});
    job.templateFile = QStringLiteral("FATURA.FR3");
    job.data = ReportDataSets();
    job.data.add(QStringLiteral("Data_0"), lines);
    job.environment = TillReportEnvironment(job.data);

    const ReportStatus status = RunReport(job);
    ASSERT_TRUE(status.ok) << status.message.toStdString();
    // The split on the "--- sayfa N ---" marks leaves an empty first part, so five pages give six
    // parts.
    const QStringList pages = dump("000001_FATURA.FR3.txt").split(QRegularExpression("--- sayfa \\d+ ---\n"));
    ASSERT_EQ(pages.size(), 6) << "five pages after the empty text before the first mark";
    QStringList printed;
    for (qsizetype p = 1; p < pages.size(); ++p) {
        // The footer text must appear on the last part only, and exactly once there.
        EXPECT_EQ(pages[p].count("GENEL TOPLAM"), p == pages.size() - 1 ? 1 : 0) << "page " << p;
        for (const QString& line : pages[p].split(u'\n')) {
            const QString row = line.simplified();
            // Detail rows begin with their number, while the page header begins with a letter. The
            // first word of each digit-led row is collected as the printed line number.
            if (!row.isEmpty() && row.front().isDigit())
                printed << row.section(u' ', 0, 0);
        }
    }
    QStringList numbers;
    for (int no = 1; no <= 41; ++no)
        numbers << QString::number(no);
    // Comparing against 1 to 41 in order proves that no line was dropped or repeated at a page
    // break.
    EXPECT_EQ(printed, numbers);
    const QString last = pages.back();
    EXPECT_TRUE(last.contains(QRegularExpression("GENEL TOPLAM +997\\.890,00"))) << last.toStdString();
    // The total must sit below the last detail line on the final page.
    EXPECT_LT(last.indexOf("41 Çay"), last.indexOf("GENEL TOPLAM"));
    EXPECT_TRUE(pages[1].contains(QRegularExpression("1 Düğün yemeği +1\\.000\\.000,00")));
    EXPECT_TRUE(pages[1].contains(QRegularExpression("2 İade: şişe +-2\\.500,00")));
}

using CaseNames::PrintTo;  // prints a case by its name

// name becomes the test name, arrange spoils the folder or the job before the run, and message is
// the exact status text expected.
struct FailureCase {
    const char* name;
    std::function<void(TestAppFolder&, ReportJob&)> arrange;
    const char* message;
};

class ReportJobFailure : public ReportPrinting, public ::testing::WithParamInterface<FailureCase> { };

// Every failure must return ok = false with its exact message and leave no output file behind.
TEST_P(ReportJobFailure, NamesTheCauseAndPrintsNothing)
{
    GetParam().arrange(app, job);
    const ReportStatus status = RunReport(job);
    EXPECT_FALSE(status.ok);
    EXPECT_EQ(status.message, QString::fromUtf8(GetParam().message));
    EXPECT_TRUE(printedTexts().isEmpty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, ReportJobFailure, ::testing::Values(
    FailureCase{"MissingTemplate", [](TestAppFolder&, ReportJob& j) { j.templateFile = "FATURA.FR3"; },
                "FATURA.FR3 Dosya Print Klasöründe Bulunamadı.!"},
    FailureCase{"BrokenTemplate", [](TestAppFolder& a, ReportJob&) { a.writeFile("Print/FIS.FR3", "REPORT 1\nHEADER\nTEXT 0 0 : x\nEND\n"); },
                "FIS.FR3 satır 3: TEXT dört sayı ister: x y genişlik yükseklik"},
    FailureCase{"UnknownField", [](TestAppFolder& a, ReportJob&) { a.writeFile("Print/FIS.FR3", "REPORT 1\nHEADER\nTEXT 0 0 9 4 : [Data_0.\"ADI\"]\nEND\n"); },
                "FIS.FR3 satır 3: \"Data_0\" veri kümesinde \"ADI\" alanı yok"},
    FailureCase{"UnknownDataSet", [](TestAppFolder& a, ReportJob&) { a.writeFile("Print/FIS.FR3", "REPORT 1\nDETAIL Data_1\nEND\n"); },
                "FIS.FR3 satır 2: \"Data_1\" veri kümesi yok"},
    FailureCase{"UnknownPrinter", [](TestAppFolder&, ReportJob& j) { j.printerName = "Zentoria Olmayan Yazıcı"; },
                "\"Zentoria Olmayan Yazıcı\" yazıcısı bulunamadı"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(ReportPrinting, VirtualPrintersJoinTheSystemPrintersInThePrinterList)
{
    // A second folder adds MUTFAK, so the list must hold the system printers followed by KASA and
    // then MUTFAK.
    ASSERT_TRUE(QDir(app.path()).mkpath("VirtualPrinters/MUTFAK"));
    QString problem;
    const QStringList system = SystemPrinterNames(problem);
    EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
    EXPECT_EQ(AllPrinterNames(), system + QStringList({"KASA", "MUTFAK"}));
    EXPECT_EQ(InstalledPrinters(), AllPrinterNames());
    // The virtual-printer check matches "mutfak" against the MUTFAK folder regardless of case, and
    // an empty name is not virtual.
    EXPECT_TRUE(IsVirtualPrinter("mutfak"));
    EXPECT_FALSE(IsVirtualPrinter(""));
    IniWrite(app.file("Zentoria.ini"), "SETTINGS", "DEFAULTPRINTERNAME", "Mutfak");
    // With n system printers, MUTFAK sits at zero-based position n + 1 in AllPrinterNames.
    // "Default" resolves through DEFAULTPRINTERNAME to n + 2, one past that position.
    EXPECT_EQ(GetPrinterIndex("Default"), int(system.size()) + 2);
}

// Qt Print Support, and the printing libraries it loads, come with the first printer list, job on
// a system printer or print preview, not with the program: a till's start pays for none of them.
// Seen in a child run of this program, which links what the till links of printing.
TEST(PrintModule, QtPrintSupportIsLoadedWithTheFirstPrinterListNotWithTheProgram)
{
    // The check runs in a fresh child process with the offscreen platform, because this test
    // process may already have loaded the print libraries.
    const ChildTestRun run = RunDisabledTestWith("PrintModuleChild.DISABLED_LoadsQtPrintSupportWithTheFirstList",
                                                 "QT_QPA_PLATFORM", "offscreen", 60000);
    ASSERT_TRUE(run.finished);
    EXPECT_TRUE(run.passed) << run.output.toStdString();
}

QByteArray MappedFiles()
{
    // The file is read from /proc, so on failure it yields an empty array, for which every
    // contains() check is false.
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}

TEST(PrintModuleChild, DISABLED_LoadsQtPrintSupportWithTheFirstList)
{
    TestAppFolder app;
    ASSERT_TRUE(QDir(app.path()).mkpath("VirtualPrinters/KASA"));
    // Finding libQt6Core first proves the map was read, so the absence of libQt6PrintSupport at
    // the next check means something.
    ASSERT_TRUE(MappedFiles().contains("libQt6Core"));
    EXPECT_FALSE(MappedFiles().contains("libQt6PrintSupport"));
    EXPECT_TRUE(AllPrinterNames().contains("KASA"));
    // The map is read again after the first printer list, which is expected to bring in both the
    // program's print library and Qt Print Support.
    const QByteArray mapped = MappedFiles();
    EXPECT_TRUE(mapped.contains("libzentoria_print.so"));
    EXPECT_TRUE(mapped.contains("libQt6PrintSupport"));
}

TEST_F(ReportPrinting, PreviewShowsEveryPageAndPrintsOnTheJobsPrinter)
{
    // Preview mode shows the preview dialog modally, and RunReport returns only after that dialog
    // closes.
    job.mode = ReportJob::Mode::Preview;
    // The status starts as a failure, so a run that never assigns it fails the test.
    ReportStatus status = ReportStatus::failure("not run");
    int pages = 0;
    QSize firstPage;
    const bool shown = WhileModal([&] { status = RunReport(job); },
                                  [&](QWidget* w) {
                                      auto* preview = qobject_cast<ReportPreviewDialog*>(w);
                                      ASSERT_NE(preview, nullptr);
                                      pages = int(preview->pages.size());
                                      firstPage = preview->pages.at(0)->pixmap().size();
                                      // Nothing may reach the printer while the preview is only
                                      // being shown.
                                      EXPECT_TRUE(printedTexts().isEmpty());
                                      preview->btnPrint->click();
                                  });
    ASSERT_TRUE(shown);
    EXPECT_TRUE(status.ok) << status.message.toStdString();
    EXPECT_EQ(pages, 1);
    // 80 / 25.4 × 110 ≈ 346.46, which rounds to a 346-pixel page width.
    EXPECT_EQ(firstPage.width(), qRound(80 / 25.4 * 110));  // 80 mm at the preview's 110 dpi
    EXPECT_EQ(printedTexts(), QStringList({"000001_FIS.FR3.txt"}));
}

TEST_F(ReportPrinting, TheEditorSavesOnlyATemplateThatReadsAndFillsWithTheJobsData)
{
    // Design mode opens the template editor on the job's template text and data.
    job.mode = ReportJob::Mode::Design;
    QString refused;
    const bool shown
        = WhileModal([&] { EXPECT_TRUE(RunReport(job).ok); },
                     [&](QWidget* w) {
                         auto* editor = qobject_cast<ReportDesignDialog*>(w);
                         ASSERT_NE(editor, nullptr);
                         EXPECT_EQ(editor->edtTemplate->toPlainText().toUtf8(), Receipt);
                         // Renaming CARIADI to MUSTERI names a field that Data_0 lacks. The save
                         // is refused, the reason appears in lblStatus, and the editor stays open.
                         editor->edtTemplate->setPlainText(QString::fromUtf8(Receipt).replace("CARIADI", "MUSTERI"));
                         editor->btnSave->click();
                         refused = editor->lblStatus->text();
                         EXPECT_TRUE(editor->isVisible());
                         // The second edit is valid, so its save writes the file.
                         editor->edtTemplate->setPlainText(QString::fromUtf8(Receipt).replace("Kasa", "KASA NO"));
                         editor->btnSave->click();
                     });
    ASSERT_TRUE(shown);
    EXPECT_EQ(refused, QStringLiteral("FIS.FR3 satır 5: \"Data_0\" veri kümesinde \"MUSTERI\" alanı yok"));
    // The file holds only the accepted text; the refused one was never written.
    EXPECT_EQ(app.readFile("Print/FIS.FR3"), QByteArray(Receipt).replace("Kasa", "KASA NO"));
}

TEST_F(ReportPrinting, TheEditorStartsANewTemplateFromTheFirstLinesItNeeds)
{
    // For a template file that does not exist yet, the editor starts from a skeleton that must
    // already pass check().
    ReportDesignDialog editor(app.file("Print/YENI.FR3"), job.data, job.environment);
    EXPECT_TRUE(editor.edtTemplate->toPlainText().startsWith("REPORT 1\n"));
    EXPECT_TRUE(editor.check().ok);
}

TEST(TillReportVariables, AnswerTillNumberAmountInWordsAndTheReprintMarker)
{
    TestAppFolder app;
    IniWrite(app.file("Zentoria.ini"), "SETTINGS", "KASANO", "3");
    const ReportDataSets data = ReceiptData();
    // The second argument is the text answered for BELGETEKRARI.
    const ReportEnvironment env = TillReportEnvironment(data, QStringLiteral("**** FİŞ KOPYASIDIR ****"));
    // KASANO 3 is answered zero-padded to three digits.
    EXPECT_EQ(env.variables("KASANO")->toText(), QStringLiteral("003"));
    // The 1234.5 of ReceiptData is spelled out in lira and kuruş parts.
    EXPECT_EQ(env.variables("YAZIILE")->toText(), QStringLiteral("BİNİKİYÜZOTUZDÖRT TL, ELLİ KR"));
    EXPECT_EQ(env.variables("BELGETEKRARI")->toText(), QStringLiteral("**** FİŞ KOPYASIDIR ****"));
    // Variable names are matched case-sensitively.
    EXPECT_FALSE(env.variables("kasano").has_value());
    // An amount with no kuruş gives only the lira words and "TL ", with its trailing space.
    EXPECT_EQ(env.words(Currency(25)), QStringLiteral("YİRMİBEŞ TL "));
    EXPECT_EQ(env.imageFolder, app.file("Print"));

    ReportDataSets noAmount;
    noAmount.add("Data_0", db::TRecordSet());
    // With no TUTAR field and no row, YAZIILE is not answered at all.
    EXPECT_FALSE(TillReportEnvironment(noAmount).variables("YAZIILE").has_value());
}

}  // namespace
