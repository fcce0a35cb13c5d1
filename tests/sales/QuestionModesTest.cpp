// The stock-count file's lines read from both ends.
#include "fixtures/AppFolderFixture.h"

#include "sales/model/SayimFile.h"

#include <gtest/gtest.h>

namespace {

// A count row's caption written out: the name in 20, the quantity and unit right-aligned in 12.
QString caption(const QString& name, const QString& miktar)
{
    return name.leftJustified(20) + miktar.rightJustified(12);
}

// ---- the count file ----------------------------------------------------------------------------

TEST(SayimFileTest, ALineIsReadFromBothEnds)
{
    struct Case {
        const char* line;
        QString barkod;
        QString stokAdi;
        QString birim;
        const char* miktar;
    } cases[] = {
        {"8690000000012;ÇAY;KG;2,5", "8690000000012", "ÇAY", "KG", "2,5"},
        {"8690000000012;ÇAY; SİYAH;KG;2,5", "8690000000012", "ÇAY; SİYAH", "KG", "2,5"},
        {"101;A;B;C;AD;4", "101", "A;B;C", "AD", "4"},
        {"101;SU;AD;2.25", "101", "SU", "AD", "2,25"},
        {"101;SU;AD;iki", "101", "SU", "AD", "1"},
        {"101;SU;AD;", "101", "SU", "AD", "1"},
        {"101;SU", "101", "SU", "", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const TSayimSatiri satir = ParseSayimSatiri(QString::fromUtf8(c.line));
        EXPECT_EQ(satir.Barkod, c.barkod);
        EXPECT_EQ(satir.StokAdi, c.stokAdi);
        EXPECT_EQ(satir.Birim, c.birim);
        EXPECT_EQ(satir.Miktar.toString(), c.miktar);
    }
}

TEST(SayimFileTest, TheFileGivesItsLinesWithoutBlankOnesAndTheCaptionLinesThemUp)
{
    TestAppFolder app;
    app.writeFile("Sayim.Txt", "8690000000012;ÇAY; SİYAH;KG;2,5\r\n\r\n101;BİR ÇOK UZUN ADLI ÜRÜN;AD;12\r\n");

    const std::optional<std::vector<TSayimSatiri>> satirlar = ReadSayimFile(app.file("Sayim.Txt"));

    ASSERT_TRUE(satirlar.has_value());
    ASSERT_EQ(satirlar->size(), 2u);
    EXPECT_EQ(SayimCaption((*satirlar)[0]), caption("ÇAY; SİYAH", "2,5 KG"));
    EXPECT_EQ(SayimCaption((*satirlar)[1]), caption("BİR ÇOK UZUN ADLI ÜR", "12 AD")) << "the name is cut at 20";
    EXPECT_FALSE(ReadSayimFile(app.file("Yok.Txt")).has_value());
}

}  // namespace
