// The hold-slot file: its fixed columns, what it leaves out, and that a rewrite replaces the
// whole file or nothing.
#include "ReceiptTestSupport.h"

#include "sales/model/parked/AskiFile.h"

#include <QFile>

namespace {

using AskiFileTest = ReceiptTest;

// Builds a sale row through the receipt fixture's Satis and sets its barcode; the trailing 10 goes
// to Satis unchanged, and the row joins a receipt only when a test adds it.
TSatisRow* Line(const char* barkod, const char* miktar, const char* fiyat)
{
    TSatisRow* row = Satis("Ürün", miktar, fiyat, 10);
    row->SetBarkod(QString::fromUtf8(barkod));
    return row;
}

TEST_F(AskiFileTest, WritesFixedColumnsWithDotDecimalsAndCrLf)
{
    fis->SetMusteriKodu("C1");
    fis->AddRow(Line("8690504012345", "2", "7,75"));
    fis->AddRow(Line("123", "0,5", "3"));
    // Each line is SAT, then customer, barcode, quantity and total left-justified to 20, 20, 10
    // and 10 columns, so CRLF starts at 3+20+20+10+10 = 63. The total is quantity times price with
    // a dot decimal: 2 × 7,75 = 15.5 and 0,5 × 3 = 1.5.
    const QByteArray lines = "SATC1                  8690504012345       2         15.5      \r\n"
                             "SATC1                  123                 0.5       1.5       \r\n";
    // The identity line comes first: FIS, then the receipt's identity padded to 60 columns, 65
    // bytes with its CRLF.
    const QByteArray kimlik = "FIS" + fis->AskiKimligi().toLatin1().leftJustified(60) + "\r\n";
    EXPECT_EQ(AskiFileContent(*fis), kimlik + lines);
    EXPECT_EQ(kimlik.size(), 65);
    EXPECT_EQ(lines.indexOf("\r\n"), 63);
}

TEST_F(AskiFileTest, LeavesOutVoidedAndZeroLinesAndNeverCutsALongValue)
{
    fis->SetMusteriKodu("MÜŞTERİ-KODU-ÇOK-UZUN-1");
    TSatisRow* voided = Line("111", "1", "5");
    fis->AddRow(voided);
    // The row is voided only after it was added, yet it is still left out of the file.
    voided->SetIsIptal(true);
    fis->AddRow(Line("222", "0", "5"));
    fis->AddRow(Line("333", "1", "5"));
    // The 23-character customer code runs past its 20 columns uncut, so the barcode follows it
    // with no padding. The voided row and the row of quantity 0 leave no line.
    EXPECT_EQ(AskiFileContent(*fis),
              AskiKimlikLine(fis->AskiKimligi())
                  + QByteArray("SATM\xDC\xDETER\xDD-KODU-\xC7OK-UZUN-1"
                               "333                 1         5         \r\n"));
}

// What the fixed columns cannot give back is refused before it enters the receipt, with the
// reason as the second message line.
TEST(AskiFileRefusal, CodesTheColumnsCannotGiveBackAreRefused)
{
    // An unpaired UTF-16 surrogate half, which stands for no character on its own.
    const QString loneHalf = QStringLiteral("KOD") + QChar(0xD83D);
    const struct {
        QString code;
        const char* customer;  // refusal of it as the customer code
        const char* barcode;  // and as a barcode
    } cases[] = {
        {"86900000000171234567", "", ""},
        {"ÇĞİÖŞÜçğıöşü", "", ""},
        {"869000000001712345678", "20 KARAKTERDEN UZUN ", "20 KARAKTERDEN UZUN "},
        {"KOD 1", "", "  BOŞLUK İÇERİYOR   "},
        {"KOD1\t", "", "  BOŞLUK İÇERİYOR   "},
        {"KOD\r\n1", "SATIR SONU İÇERİYOR ", "SATIR SONU İÇERİYOR "},
        {"KOD\n1", "SATIR SONU İÇERİYOR ", "SATIR SONU İÇERİYOR "},
        {"KODŐ", "  GEÇERSİZ KARAKTER ", "  GEÇERSİZ KARAKTER "},
        {loneHalf, "  GEÇERSİZ KARAKTER ", "  GEÇERSİZ KARAKTER "},
    };
    // Each code is checked both as a customer code and as a barcode. An empty refusal means
    // accepted: 20 characters pass and 21 do not. A blank or tab is refused only as a barcode, and
    // a line break is refused as either.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        EXPECT_EQ(AskiCustomerCodeRefusal(c.code), QString::fromUtf8(c.customer));
        EXPECT_EQ(AskiBarcodeRefusal(c.code), QString::fromUtf8(c.barcode));
    }
}

TEST(AskiFileRefusal, AmountsWiderThanTheirColumnsAreRefused)
{
    const struct {
        const char* miktar;
        const char* tutar;
        const char* refusal;
    } cases[] = {
        {"999.99", "9999999.99", ""},
        {"12345.6789", "1", ""},
        {"123456.789", "1", ""},
        {"123456.7891", "1", "  MİKTAR ÇOK BÜYÜK  "},
        {"1", "12345678.91", "   TUTAR ÇOK BÜYÜK  "},
        {"1", "1234567891", ""},
        {"1", "12345678912", "   TUTAR ÇOK BÜYÜK  "},
    };
    // Quantity and total must each fit their 10 columns as written with a dot: 123456.789 is 10
    // characters and passes, 123456.7891 is 11 and is refused. Likewise a total of 1234567891
    // passes and 12345678912 does not.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.miktar) + " / " + c.tutar);
        EXPECT_EQ(AskiAmountRefusal(Currency::fromString(c.miktar), Currency::fromString(c.tutar)),
                  QString::fromUtf8(c.refusal));
    }
}

TEST_F(AskiFileTest, EveryReceiptHasAnIdentityOfItsOwn)
{
    const TFis other;
    // An identity is 36 characters, well inside the 60-column identity field, and two receipts
    // here do not share one.
    EXPECT_EQ(fis->AskiKimligi().size(), 36);
    EXPECT_NE(fis->AskiKimligi(), other.AskiKimligi());
}

TEST_F(AskiFileTest, AnEmptyReceiptIsAnEmptyFile)
{
    // An empty receipt gives no bytes at all, not even the identity line.
    EXPECT_TRUE(AskiFileContent(*fis).isEmpty());
    // Slot numbers are zero-padded to three digits.
    EXPECT_EQ(AskiFileName(1), "ASKI.001");
    EXPECT_EQ(AskiFileName(10), "ASKI.010");
}

TEST_F(AskiFileTest, ARewriteReplacesTheWholeFileOrLeavesTheOldOne)
{
    const QString path = app->file("ASKI/" + AskiFileName(3));
    ASSERT_TRUE(WriteAskiFile(path, "SAT old\r\n"));
    // A second write to the same slot leaves only the second content.
    ASSERT_TRUE(WriteAskiFile(path, "SAT new\r\n"));
    EXPECT_EQ(app->readFile("ASKI/ASKI.003"), "SAT new\r\n");

    // A plain file stands where the folder should be, so the write has no folder to go into and
    // reports failure.
    app->writeFile("blocked", "a file where the folder should be");
    EXPECT_FALSE(WriteAskiFile(app->file("blocked/ASKI.001"), "SAT x\r\n"));

    // A folder of the file's name cannot be replaced: the write fails and leaves it alone.
    ASSERT_TRUE(QDir(app->path()).mkpath("ASKI/ASKI.004"));
    EXPECT_FALSE(WriteAskiFile(app->file("ASKI/ASKI.004"), "SAT y\r\n"));
    EXPECT_TRUE(QFileInfo(app->file("ASKI/ASKI.004")).isDir());
    EXPECT_EQ(QDir(app->file("ASKI")).entryList(QDir::Files), QStringList({"ASKI.003"})) << "no staging file is left";
}

}  // namespace
