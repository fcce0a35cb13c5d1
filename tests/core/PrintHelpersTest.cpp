/*
 * Tests three printing helpers against a temporary app folder and its Zentoria.ini settings.
 * GetPrinterIndex is checked against a table that writes one SETTINGS key per case and compares
 * the returned position in a fixed printer list. SaveBase64PngAndPrint is fed a small generated
 * PNG and either leaves it as a picture file or prints it into a virtual printer folder, which
 * depends on YAZARKASAXZPRINT. Text that is not a PNG must throw and write no file. TPrintItem is
 * built on a database fixture and checked for one stored procedure and one data set per listed
 * name.
 */
#include "core/data/untPrintItem.h"
#include "core/widgets/untPrintHelpers.h"

#include "fixtures/AppFolderFixture.h"
#include "fixtures/CaseNames.h"
#include "platform/IniFile.h"

#include <QBuffer>
#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

namespace {

struct PrinterCase {
    const char* kind;
    const char* key;
    const char* value;
    int expected;
};

// Lets gtest name each table case in its output by kind, key and value.
void PrintTo(const PrinterCase& c, std::ostream* os)
{
    *os << c.kind << " with " << CaseNames::Quoted {c.key} << " = " << CaseNames::Quoted {c.value};
}

class PrinterIndex : public ::testing::TestWithParam<PrinterCase> {
protected:
    TestAppFolder app;
};

TEST_P(PrinterIndex, IsThePositionOfTheConfiguredPrinter)
{
    const PrinterCase c = GetParam();
    // An empty key writes no setting, so the first case checks the answer with nothing configured.
    if (*c.key)
        IniWrite(app.file("Zentoria.ini"), "SETTINGS", c.key, c.value);
    EXPECT_EQ(GetPrinterIndex(c.kind, {"Kasa Yazıcısı", "FATURA-LASER", "Mutfak"}), c.expected);
}

// The list is "Kasa Yazıcısı", "FATURA-LASER", "Mutfak". "fatura-laser" gives 2, so matching
// ignores case and counts from one, with 0 meaning no match. Fatura ignores DEFAULTPRINTERNAME,
// while Default and Rapor use it.
INSTANTIATE_TEST_SUITE_P(Table, PrinterIndex,
                         ::testing::Values(PrinterCase {"Fatura", "", "", 0},
                                           PrinterCase {"Fatura", "FATURAPRINTERNAME", "fatura-laser", 2},
                                           PrinterCase {"Fatura", "DEFAULTPRINTERNAME", "Mutfak", 0},
                                           PrinterCase {"Iade", "IADEPRINTERNAME", "Kasa Yazıcısı", 1},
                                           PrinterCase {"Irsaliye", "IRSALIYEPRINTERNAME", "Depo", 0},
                                           PrinterCase {"Default", "DEFAULTPRINTERNAME", "MUTFAK", 3},
                                           PrinterCase {"Rapor", "DEFAULTPRINTERNAME", "Mutfak", 3}));

// A 4×3 image of one colour lets the test check both the size and a pixel of the saved file.
QString pngAsBase64()
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(QColor(10, 200, 30));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(buffer.data().toBase64());
}

TEST(Base64Png, IsSavedAsPictureWithoutPrintingWhenTheSettingSaysSo)
{
    TestAppFolder app;
    app.writeFile("Print/RAPORPNG.FR3", "template");
    IniWrite(app.file("Zentoria.ini"), "SETTINGS", "YAZARKASAXZPRINT", "1");
    SaveBase64PngAndPrint(pngAsBase64(), app.file("ZRAPORU.png"));
    const QImage saved(app.file("ZRAPORU.png"));
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), QSize(4, 3));
    EXPECT_EQ(QColor(saved.pixel(2, 1)), QColor(10, 200, 30));
}

TEST(Base64Png, IsPrintedOnTheDefaultPrinterThroughTheReportLayer)
{
    TestAppFolder app;
    app.writeFile("Print/RAPORPNG.FR3", "REPORT 1\nPAGE width=60 margin=2\n");
    // The setting names "kasa" and the journal lives in KASA. The journal's third tab-separated
    // field is the file name, and the PDF name carries a running number.
    ASSERT_TRUE(QDir(app.path()).mkpath("VirtualPrinters/KASA"));
    IniWrite(app.file("Zentoria.ini"), "SETTINGS", "YAZARKASAXZPRINT", "0");
    IniWrite(app.file("Zentoria.ini"), "SETTINGS", "DEFAULTPRINTERNAME", "kasa");

    SaveBase64PngAndPrint(pngAsBase64(), app.file("ZRAPORU.png"));

    const QStringList journal = QString::fromUtf8(app.readFile("VirtualPrinters/KASA/journal.txt")).split(u'\t');
    ASSERT_GE(journal.size(), 5);
    EXPECT_EQ(journal[2], "ZRAPORU.png");
    EXPECT_TRUE(app.exists("VirtualPrinters/KASA/000001_ZRAPORU.png.pdf"));
}

TEST(Base64Png, TextThatIsNoPngSavesNothing)
{
    TestAppFolder app;
    // The first text is valid Base64 but not a PNG, and the second is not Base64 at all.
    EXPECT_THROW(SaveBase64PngAndPrint("bm90IGEgcGljdHVyZQ==", app.file("a.png")), std::runtime_error);
    EXPECT_THROW(SaveBase64PngAndPrint("%%%", app.file("b.png")), std::runtime_error);
    EXPECT_FALSE(app.exists("a.png"));
    EXPECT_FALSE(app.exists("b.png"));
}

class PrintItem : public DbTest { };

TEST_F(PrintItem, MakesOneProcedureAndOneDataSetPerName)
{
    // The comma-separated names give procedures sp0, sp1 and data sets Data_0, Data_1. Each data
    // set points at the procedure with the same index, and only the second procedure has @BARKOD.
    TPrintItem item("FIS.FR3", "SP_DOVIZ_MAIN_LIST,SP_STOK_PORSIYON_LIST", true, false, false);
    EXPECT_EQ(item.PrinterIndex(), -1);
    ASSERT_EQ(item.ProcedureList(), QStringList({"SP_DOVIZ_MAIN_LIST", "SP_STOK_PORSIYON_LIST"}));
    ASSERT_EQ(item.FrxDataSets().size(), 2u);
    EXPECT_EQ(item.AdoProcedureName(0), "sp0");
    EXPECT_EQ(item.AdoProcedureName(1), "sp1");
    EXPECT_EQ(item.FrxDataSets()[0].Name, "Data_0");
    EXPECT_EQ(item.FrxDataSets()[1].Name, "Data_1");
    EXPECT_EQ(item.FrxDataSets()[1].DataSet, &item.AdoProcedure(1));
    EXPECT_NE(item.AdoProcedure(1).parameters().findParam("@BARKOD"), nullptr);
    EXPECT_EQ(item.AdoProcedure(0).parameters().findParam("@BARKOD"), nullptr);
}

TEST_F(PrintItem, UnknownProcedureIsAnError)
{
    // One unknown procedure name makes construction throw.
    EXPECT_THROW(TPrintItem("FIS.FR3", "SP_DOVIZ_MAIN_LIST,PR_NO_SUCH_SET", false, true, false), db::EDatabaseError);
}

}  // namespace
