#include "platform/report/ReportEngine.h"
#include "platform/report/Code128.h"
#include "platform/report/ReportTextMeasure.h"

#include "fixtures/CaseNames.h"
#include "platform/ReportTestSupport.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using T = db::TFieldType;

// A receipt header, four lines (the third voids the first) and three options of the lines.
ReportDataSets Receipt()
{
    ReportDataSets sets;
    sets.add(
        QStringLiteral("Data_0"),
        MakeRows({{"SUBEADI", T::String}, {"TUTAR", T::Currency}, {"TARIH", T::DateTime}, {"FISBARKOD", T::String}},
                 {{QStringLiteral("KADIKÖY ŞUBESİ"), 410.0, QDateTime(QDate(2025, 3, 7), QTime(14, 5)),
                   QStringLiteral("00125030700000001")}}));
    sets.add(QStringLiteral("Data_1"),
             MakeRows({{"ID", T::Integer},
                       {"TIP", T::String},
                       {"GRUPADI", T::String},
                       {"STOKADI", T::String},
                       {"TUTAR", T::Currency}},
                      {{1, QStringLiteral("SAT"), QStringLiteral("İÇECEK"), QStringLiteral("ÇAY"), 15.0},
                       {2, QStringLiteral("SAT"), QStringLiteral("İÇECEK"), QStringLiteral("TÜRK KAHVESİ"), 60.0},
                       {3, QStringLiteral("IPT"), QStringLiteral("İÇECEK"), QStringLiteral("ÇAY"), -15.0},
                       {4, QStringLiteral("SAT"), QStringLiteral("YEMEK"), QStringLiteral("ADANA KEBAP"), 350.0}}));
    sets.add(
        QStringLiteral("Data_2"),
        MakeRows({{"DETAYID", T::Integer}, {"ACIKLAMA", T::String}},
                 {{2, QStringLiteral("ŞEKERSİZ")}, {4, QStringLiteral("ACILI")}, {4, QStringLiteral("SOĞANSIZ")}}));
    return sets;
}

QStringList DumpLines(const PreparedReport& report)
{
    QStringList lines;
    for (const QString& line : report.textDump().split(u'\n')) {
        if (!line.trimmed().isEmpty())
            lines << line.simplified();
    }
    return lines;
}

std::vector<PreparedText> Texts(const PreparedPage& page)
{
    std::vector<PreparedText> texts;
    for (const PreparedItem& item : page.items) {
        if (const auto* t = std::get_if<PreparedText>(&item))
            texts.push_back(*t);
    }
    return texts;
}

const PreparedText* FindText(const std::vector<PreparedText>& texts, const QString& text)
{
    for (const PreparedText& t : texts) {
        if (t.text == text)
            return &t;
    }
    return nullptr;
}

const char* const Lines = R"(REPORT 1
PAGE width=80 height=auto margin=4
HEADER
  TEXT 0 0 72 5 align=center : [Data_0."SUBEADI"]
END
DETAIL Data_1
  IF Data_1."TIP" = 'SAT'
  GROUP Data_1."GRUPADI"
    TEXT 0 0 72 4 : * [Data_1."GRUPADI"]
  END
  TEXT 0 0 45 4 : [LINE]. [Data_1."STOKADI"]
  TEXT 45 0 27 4 align=right : [Data_1."TUTAR" | 0,.#0]
  DETAIL Data_2
    IF Data_2."DETAYID" = Data_1."ID"
    TEXT 4 0 68 4 : + [Data_2."ACIKLAMA"]
  END
END
FOOTER
  TEXT 0 0 40 4 : TOPLAM
  TEXT 40 0 32 4 align=right : [SUM(Data_1."TUTAR") | 0,.#0]
END
)";

TEST(ReportLayout, PrintsADetailPerRowWithGroupHeadersAndSubBandsOfThatRow)
{
    const PreparedReport report = PrepareOrFail(QString::fromUtf8(Lines), Receipt());
    EXPECT_EQ(DumpLines(report),
              QStringList({"KADIKÖY ŞUBESİ", "* İÇECEK", "1. ÇAY 15,00", "2. TÜRK KAHVESİ 60,00", "+ ŞEKERSİZ",
                           "* YEMEK", "3. ADANA KEBAP 350,00", "+ ACILI", "+ SOĞANSIZ", "TOPLAM 410,00"}));
    ASSERT_EQ(report.pages.size(), 1u);
    EXPECT_TRUE(report.overflows.isEmpty()) << report.overflows.join(u'\n').toStdString();
}

TEST(ReportLayout, TheTextDumpKeepsAmountsFlushRight)
{
    const QStringList raw = PrepareOrFail(QString::fromUtf8(Lines), Receipt()).textDump().split(u'\n');
    qsizetype small = -1;
    qsizetype large = -1;
    for (const QString& line : raw) {
        if (line.endsWith(QStringLiteral(" 15,00")))
            small = line.size();
        if (line.endsWith(QStringLiteral(" 350,00")))
            large = line.size();
    }
    EXPECT_GT(small, 0);
    EXPECT_EQ(small, large);
}

TEST(ReportLayout, TheTextDumpShowsALineAsARowOfItsOwnAboveTextAtItsHeight)
{
    ReportDataSets data;
    const PreparedReport report = PrepareOrFail(QStringLiteral(R"(REPORT 1
PAGE width=40 margin=0
HEADER
  TEXT 0 0 40 4 : ÜST
  LINE 0 4 30 0
END
FOOTER
  TEXT 0 0 40 4 : ALT
END
)"),
                                                data);
    EXPECT_EQ(report.textDump(), QStringLiteral("ÜST\n--------------------\nALT\n"));
}

TEST(ReportLayout, ARollPageIsAsLongAsItsContent)
{
    const PreparedReport report = PrepareOrFail(QString::fromUtf8(Lines), Receipt());
    ASSERT_EQ(report.pages.size(), 1u);
    const std::vector<PreparedText> texts = Texts(report.pages[0]);
    const PreparedText* total = FindText(texts, QStringLiteral("TOPLAM"));
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(report.pages[0].size.width(), 80);
    EXPECT_DOUBLE_EQ(report.pages[0].size.height(), total->rect.top() + 4 + 4);  // band of 4 mm, bottom margin 4
}

TEST(ReportLayout, WrappedTextGrowsItsBandAndPushesWhatIsBelowDown)
{
    ReportDataSets data;
    data.add(QStringLiteral("Data_0"),
             MakeRows({{"AD", T::String}}, {{QStringLiteral("KÖZLENMİŞ PATLICANLI ÇITIR TAVUK DÜRÜM MENÜSÜ")}}));
    const PreparedReport report = PrepareOrFail(QStringLiteral(R"(REPORT 1
PAGE width=40 height=auto margin=0
HEADER
  TEXT 0 0 20 4 wrap : [Data_0."AD"]
  TEXT 22 0 18 4 : YANINDA
  TEXT 0 4 40 4 : ALTINDA
END
FOOTER
  TEXT 0 0 40 4 : SONRAKİ BANT
END
)"),
                                                data);
    const std::vector<PreparedText> texts = Texts(report.pages.at(0));
    const PreparedText* beside = FindText(texts, QStringLiteral("YANINDA"));
    const PreparedText* below = FindText(texts, QStringLiteral("ALTINDA"));
    const PreparedText* next = FindText(texts, QStringLiteral("SONRAKİ BANT"));
    ASSERT_TRUE(beside && below && next);
    int nameLines = 0;
    double nameBottom = 0;
    ReportTextMeasure measure;
    for (const PreparedText& t : texts) {
        if (t.rect.left() == 0 && t.rect.width() == 20) {
            ++nameLines;
            nameBottom = std::max(nameBottom, t.rect.bottom());
            EXPECT_LE(measure.width(t.text, t.font), 20.0) << t.text.toStdString();
        }
    }
    EXPECT_GE(nameLines, 3);
    EXPECT_EQ(beside->rect.top(), 0);
    EXPECT_DOUBLE_EQ(below->rect.top(), 4 + (nameBottom - 4));
    EXPECT_DOUBLE_EQ(next->rect.top(), below->rect.top() + 4);  // the box is 4 mm, its line less
    EXPECT_TRUE(report.overflows.isEmpty());
}

TEST(ReportLayout, ALineOfCollapsedItemsTakesNoRoomButOneWithTextKeepsIt)
{
    ReportDataSets data;
    data.add(QStringLiteral("Data_0"), MakeRows({{"INDIRIM", T::Currency}}, {{0.0}, {5.0}}));
    const PreparedReport report = PrepareOrFail(QStringLiteral(R"(REPORT 1
PAGE width=40 margin=0
DETAIL Data_0
  TEXT 0 0 40 4 : ÜRÜN
  TEXT 2 4 20 4 collapse : [IF(Data_0."INDIRIM" > 0, 'İndirim', '')]
  TEXT 22 4 18 4 collapse align=right : [IF(Data_0."INDIRIM" > 0, FORMAT(-Data_0."INDIRIM", '0,.#0'), '')]
  TEXT 2 8 38 4 collapse : [IF(Data_0."INDIRIM" > 0, '', 'yok')]
  TEXT 0 12 40 4 : SON
END
)"),
                                                data);
    std::vector<double> tops;
    for (const PreparedText& t : Texts(report.pages.at(0)))
        tops.push_back(t.rect.top());
    // Row 1: the discount line collapses, "yok" moves up to 4 and "SON" to 8; row 2 starts at 12.
    // Row 2: the discount line stays, "yok" collapses, "SON" moves up to 8 + 12.
    EXPECT_EQ(tops, std::vector<double>({0, 4, 8, 12, 16, 16, 20}));
    EXPECT_EQ(DumpLines(report), QStringList({"ÜRÜN", "yok", "SON", "ÜRÜN", "İndirim -5,00", "SON"}));
}

TEST(ReportLayout, FixedPagesBreakBetweenRowsAndCarryPageHeaderAndFooter)
{
    std::vector<std::vector<QVariant>> rows;
    for (int i = 1; i <= 20; ++i)
        rows.push_back({i});
    ReportDataSets data;
    data.add(QStringLiteral("Data_0"), MakeRows({{"NO", T::Integer}}, rows));
    const PreparedReport report = PrepareOrFail(QStringLiteral(R"(REPORT 1
PAGE width=60 height=50 margin=5
PAGEHEADER
  TEXT 0 0 50 5 : BAŞLIK
END
PAGEFOOTER
  TEXT 0 0 50 5 align=right : Sayfa [PAGE]/[PAGES]
END
DETAIL Data_0
  TEXT 0 0 50 4 : Satır [Data_0."NO"]
END
)"),
                                                data);
    ASSERT_EQ(report.pages.size(), 3u);  // 30 mm of body: 7 rows a page
    int row = 0;
    for (size_t p = 0; p < report.pages.size(); ++p) {
        const std::vector<PreparedText> texts = Texts(report.pages[p]);
        const PreparedText* header = FindText(texts, QStringLiteral("BAŞLIK"));
        const PreparedText* footer = FindText(texts, QStringLiteral("Sayfa %1/3").arg(p + 1));
        ASSERT_TRUE(header && footer) << "page " << p + 1;
        EXPECT_EQ(header->rect.top(), 5);
        EXPECT_EQ(footer->rect.top(), 40);
        for (const PreparedText& t : texts) {
            if (!t.text.startsWith(QStringLiteral("Satır ")))
                continue;
            EXPECT_EQ(t.text, QStringLiteral("Satır %1").arg(++row));
            EXPECT_GE(t.rect.top(), 10);
            EXPECT_LE(t.rect.bottom(), 40);
        }
    }
    EXPECT_EQ(row, 20);
    EXPECT_TRUE(report.textDump().contains(QStringLiteral("--- sayfa 3 ---")));
}

TEST(ReportLayout, AnEmptyDataSetPrintsNoRowsAndItsFieldsAreEmpty)
{
    ReportDataSets data;
    data.add(QStringLiteral("Data_0"), MakeRows({{"CARIADI", T::String}}, {}));
    const PreparedReport report = PrepareOrFail(QStringLiteral(R"(REPORT 1
HEADER
  TEXT 0 0 50 4 : Müşteri: [Data_0."CARIADI"].
END
DETAIL Data_0
  TEXT 0 0 50 4 : satır
END
)"),
                                                data);
    EXPECT_EQ(DumpLines(report), QStringList({"Müşteri: ."}));
}

TEST(ReportLayout, BarcodesCarryTheCode128BarsOfTheirText)
{
    const PreparedReport report = PrepareOrFail(QStringLiteral(R"(REPORT 1
PAGE width=80 margin=4
FOOTER
  BARCODE 6 0 60 12 text : [Data_0."FISBARKOD"]
END
)"),
                                                Receipt());
    const auto* bars = std::get_if<PreparedBarcode>(&report.pages.at(0).items.at(0));
    ASSERT_NE(bars, nullptr);
    EXPECT_EQ(bars->widths, Code128::encode(QStringLiteral("00125030700000001")).value().widths);
    EXPECT_EQ(bars->rect, QRectF(10, 4, 60, 12));
    EXPECT_EQ(DumpLines(report), QStringList({"||| 00125030700000001 |||"}));
}

TEST(ReportLayout, TextWiderThanItsBoxIsReportedNotHidden)
{
    ReportDataSets data;
    const PreparedReport report = PrepareOrFail(QStringLiteral(R"(REPORT 1
HEADER
  TEXT 0 0 10 4 : 1.234.567,89 TL
  TEXT 0 4 30 4 : 12,50
  TEXT 0 8 3 4 : %1
END
)"),
                                                data);
    EXPECT_EQ(report.overflows,
              QStringList({"satır 3: \"1.234.567,89 TL\" 10 mm genişliğe sığmıyor",
                           "satır 5: \"%1\" 3 mm genişliğe sığmıyor"}));
}

TEST(ReportLayout, AnOverflowInAPageHeaderIsReportedOnceNotPerPage)
{
    ReportDataSets data;
    data.add(QStringLiteral("Data_0"), MakeRows({{"NO", T::Integer}}, {{1}, {2}, {3}}));
    const PreparedReport report = PrepareOrFail(QStringLiteral(R"(REPORT 1
PAGE width=60 height=30 margin=5
PAGEHEADER
  TEXT 0 0 10 5 : DÜZENLEME SAATİ
END
DETAIL Data_0
  TEXT 0 0 50 10 : [Data_0."NO"]
END
)"),
                                                data);
    EXPECT_EQ(report.pages.size(), 3u);
    EXPECT_EQ(report.overflows.size(), 1);
}

TEST(ReportLayout, PicturesComeFromTheTemplateFolderAndOptionalOnesMayBeMissing)
{
    QTemporaryDir dir;
    QImage logo(40, 10, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(dir.filePath(QStringLiteral("LOGO.PNG"))));
    ReportEnvironment env = TestEnvironment();
    env.imageFolder = dir.path();
    ReportDataSets data;
    const PreparedReport report = PrepareOrFail(QStringLiteral(R"(REPORT 1
PAGE margin=0
HEADER
  IMAGE 0 0 40 10 : logo.png
  IMAGE 0 10 40 10 optional : YOK.PNG
END
)"),
                                                data, env);
    ASSERT_EQ(report.pages.at(0).items.size(), 1u);
    const auto* image = std::get_if<PreparedImage>(&report.pages[0].items[0]);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->image.size(), QSize(40, 10));
    EXPECT_EQ(report.pages[0].size.height(), 10);  // the missing one takes no room
}

struct NameCase {
    const char* band;  // the band's lines; the band starts on line 2 of the template
    const char* message;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << CaseNames::Quoted {c.band}; }

class WrongName : public ::testing::TestWithParam<NameCase> { };

TEST_P(WrongName, IsAnErrorNamingItEvenWhereNothingWouldPrint)
{
    ReportEnvironment env = TestEnvironment();
    env.imageFolder = QStringLiteral("/nonexistent");
    const QString text = QStringLiteral("REPORT 1\n") + QString::fromUtf8(GetParam().band);
    EXPECT_EQ(PrepareError(text, Receipt(), env), QString::fromUtf8(GetParam().message));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, WrongName, ::testing::Values(
    NameCase{"HEADER\nIF FALSE\nTEXT 0 0 9 4 : [Data_1.\"STOKADIX\"]\nEND", "TEST.FR3 satır 4: \"Data_1\" veri kümesinde \"STOKADIX\" alanı yok"},
    NameCase{"DETAIL Data_7\nEND", "TEST.FR3 satır 2: \"Data_7\" veri kümesi yok"},
    NameCase{"HEADER\nTEXT 0 0 9 4 : [Data_9.\"TUTAR\"]\nEND", "TEST.FR3 satır 3: \"Data_9\" veri kümesi yok"},
    NameCase{"HEADER\nIF Data_0.\"TIPX\" = 1\nEND", "TEST.FR3 satır 2: \"Data_0\" veri kümesinde \"TIPX\" alanı yok"},
    NameCase{"HEADER\nTEXT 0 0 9 4 : [COUNT(Data_5)]\nEND", "TEST.FR3 satır 3: \"Data_5\" veri kümesi yok"},
    NameCase{"HEADER\nTEXT 0 0 9 4 : [YAZIILE]\nEND", "TEST.FR3 satır 3: \"YAZIILE\" değişkeni tanımlı değil"},
    NameCase{"FOOTER\nBARCODE 0 0 50 10 : KAŞAR\nEND", "TEST.FR3 satır 3: \"Ş\" karakteri Code 128 barkoda yazılamaz"},
    NameCase{"FOOTER\nIMAGE 0 0 20 10 : YOK.PNG\nEND", "TEST.FR3 satır 3: resim bulunamadı: YOK.PNG"},
    NameCase{"DETAIL Data_1\nTEXT 0 0 9 4 : [Data_1.\"STOKADI\" | 0,.#0]\nEND", "TEST.FR3 satır 3: \"ÇAY\" bir sayı değil, \"0,.#0\" biçimi uygulanamaz"}));
// clang-format on

TEST(ReportCheck, WordsNeedTheFunctionThatWritesThem)
{
    ReportEnvironment env = TestEnvironment();
    const QString text = QStringLiteral("REPORT 1\nHEADER\nTEXT 0 0 70 4 : [WORDS(Data_0.\"TUTAR\")]\nEND\n");
    EXPECT_EQ(DumpLines(PrepareOrFail(text, Receipt(), env)), QStringList({"410 TL YAZIYLA"}));
    env.words = nullptr;
    EXPECT_EQ(PrepareError(text, Receipt(), env),
              QStringLiteral("TEST.FR3 satır 3: WORDS için tutarı yazıya çeviren işlev verilmedi"));
}

}  // namespace
