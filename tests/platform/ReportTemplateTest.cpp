#include "platform/report/ReportTemplate.h"

#include "fixtures/CaseNames.h"
#include "fixtures/QtPrinters.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const char* const Receipt = R"(# A small receipt
REPORT 1
PAGE width=80 height=auto margin=4,2,4,3 font="DejaVu Sans Mono" size=9 printer="MUTFAK 2"

HEADER
  TEXT 0 0 72 5 align=center size=12 bold : [Data_0."SUBEADI"]
  LINE 0 6 72 0 pen=0.3 dash
END

DETAIL Data_1
  IF Data_1."TIP" = 'SAT'
  GROUP Data_1."GRUPADI"
    TEXT 0 0 72 4 italic : -- [Data_1."GRUPADI"] --
  END
  TEXT 0 0 50 4 wrap : [Data_1."STOKADI"]
  TEXT 50 0 22 4 align=right : [Data_1."TUTAR" | 0,.#0]
  DETAIL Data_2
    IF Data_2."DETAYID" = Data_1."ID"
    TEXT 4 0 68 4 collapse : + [Data_2."ACIKLAMA"]
  END
END

FOOTER
  HEIGHT 20
  BARCODE 6 2 60 12 text : [Data_0."FISBARKOD"]
  IMAGE 0 15 20 5 optional align=center : LOGO.PNG
  RECT 0 0 72 20 pen=0.1
END
)";

TEST(TemplateFormat, ReadsPageBandsItemsAndTheirSettings)
{
    const ReportResult<ReportTemplate> r = ReportTemplate::parse(QString::fromUtf8(Receipt), QStringLiteral("FIS.FR3"));
    ASSERT_TRUE(r.ok()) << r.message().toStdString();
    const ReportTemplate& t = r.value();
    EXPECT_EQ(t.page.width, 80);
    EXPECT_EQ(t.page.height, 0);
    EXPECT_EQ(t.page.margins, QMarginsF(4, 2, 4, 3));
    EXPECT_EQ(t.page.font.family, QStringLiteral("DejaVu Sans Mono"));
    EXPECT_EQ(t.page.printer, QStringLiteral("MUTFAK 2"));
    ASSERT_EQ(t.body.size(), 3u);

    const ReportItem& title = t.body[0].items[0];
    EXPECT_EQ(title.box, QRectF(0, 0, 72, 5));
    EXPECT_EQ(title.align, Qt::AlignHCenter);
    EXPECT_TRUE(title.font.bold);
    EXPECT_EQ(title.font.size, 12);
    EXPECT_EQ(title.font.family, QStringLiteral("DejaVu Sans Mono"));  // from the page
    EXPECT_EQ(title.line, 6);
    EXPECT_TRUE(t.body[0].items[1].dashed);
    EXPECT_EQ(t.body[0].items[1].pen, 0.3);

    const ReportBand& detail = t.body[1];
    EXPECT_EQ(detail.kind, ReportBandKind::Detail);
    EXPECT_EQ(detail.dataSet, QStringLiteral("Data_1"));
    EXPECT_TRUE(detail.condition.has_value());
    ASSERT_EQ(detail.children.size(), 2u);
    EXPECT_EQ(detail.children[0].kind, ReportBandKind::Group);
    EXPECT_EQ(detail.children[1].kind, ReportBandKind::Detail);
    EXPECT_TRUE(detail.items[0].wrap);
    EXPECT_FALSE(detail.items[0].collapse);
    EXPECT_TRUE(detail.children[1].items[0].collapse);
    EXPECT_EQ(detail.items[1].align, Qt::AlignRight);

    const ReportBand& footer = t.body[2];
    EXPECT_EQ(footer.minHeight, 20);
    EXPECT_TRUE(footer.items[0].showText);
    EXPECT_EQ(footer.items[0].kind, ReportItemKind::Barcode);
    EXPECT_TRUE(footer.items[1].optional);
    EXPECT_EQ(footer.items[2].kind, ReportItemKind::Rect);
}

TEST(TemplateFormat, KnowsWhichVariablesItUses)
{
    const auto r = ReportTemplate::parse(QStringLiteral("REPORT 1\nPAGEFOOTER\nTEXT 0 0 10 4 : [PAGE]/[PAGES]\nEND\n"),
                                         QStringLiteral("A.FR3"));
    ASSERT_TRUE(r.ok()) << r.message().toStdString();
    EXPECT_TRUE(r.value().usesVariable(QStringLiteral("PAGES")));
    EXPECT_FALSE(r.value().usesVariable(QStringLiteral("KASANO")));
}

struct SyntaxCase {
    const char* text;
    const char* message;  // the whole message, file and line included
};

void PrintTo(const SyntaxCase& c, std::ostream* os) { *os << CaseNames::Quoted {c.text}; }

class TemplateSyntax : public ::testing::TestWithParam<SyntaxCase> { };

TEST_P(TemplateSyntax, NamesTheFileTheLineAndTheFault)
{
    const auto r = ReportTemplate::parse(QString::fromUtf8(GetParam().text), QStringLiteral("FIS.FR3"));
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.message(), QString::fromUtf8(GetParam().message));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, TemplateSyntax, ::testing::Values(
    SyntaxCase{"<?xml version=\"1.0\"?>\n<TfrxReport>", "FIS.FR3 satır 1: bir Zentoria rapor şablonu değil (ilk satır \"REPORT 1\" olmalı)"},
    SyntaxCase{"", "FIS.FR3 satır 1: bir Zentoria rapor şablonu değil (ilk satır \"REPORT 1\" olmalı)"},
    SyntaxCase{"REPORT 1\nTEXT 0 0 10 4 : x", "FIS.FR3 satır 2: \"TEXT\" bir bandın içinde olmalı"},
    SyntaxCase{"REPORT 1\nHEADER\nTEXT 0 0 10 4 : x\n", "FIS.FR3 satır 2: bu bandın END satırı yok"},
    SyntaxCase{"REPORT 1\nHEADER\nBOX 0 0 1 1\nEND", "FIS.FR3 satır 3: \"BOX\" diye bir komut yok"},
    SyntaxCase{"REPORT 1\nHEADER\nTEXT 0 0 10 : x\nEND", "FIS.FR3 satır 3: TEXT dört sayı ister: x y genişlik yükseklik"},
    SyntaxCase{"REPORT 1\nHEADER\nTEXT 0 0 1O 4 : x\nEND", "FIS.FR3 satır 3: genişlik için sayı bekleniyordu: \"1O\""},
    SyntaxCase{"REPORT 1\nHEADER\nTEXT 0 0 10 4 colour=red : x\nEND", "FIS.FR3 satır 3: bilinmeyen ayar \"colour\""},
    SyntaxCase{"REPORT 1\nHEADER\nLINE 0 0 10 0 bold\nEND", "FIS.FR3 satır 3: bilinmeyen ayar \"bold\""},
    SyntaxCase{"REPORT 1\nHEADER\nTEXT 0 0 10 4 align=middle : x\nEND", "FIS.FR3 satır 3: align left, center ya da right olabilir: \"middle\""},
    SyntaxCase{"REPORT 1\nHEADER\nTEXT 0 0 10 4\nEND", "FIS.FR3 satır 3: TEXT satırında \":\" ve içerik eksik"},
    SyntaxCase{"REPORT 1\nHEADER\nTEXT 0 0 10 4 : [Data_0.\"A\"\nEND", "FIS.FR3 satır 3: \"[\" kapanmamış: [Data_0.\"A\""},
    SyntaxCase{"REPORT 1\nHEADER\nIF 1 = \nEND", "FIS.FR3 satır 3: ifade eksik"},
    SyntaxCase{"REPORT 1\nHEADER\nIF 1 = 1\nIF 2 = 2\nEND", "FIS.FR3 satır 4: bir bantta tek IF olabilir"},
    SyntaxCase{"REPORT 1\nHEADER\nGROUP 1\nEND\nEND", "FIS.FR3 satır 3: GROUP yalnızca bir DETAIL bandının içinde olabilir"},
    SyntaxCase{"REPORT 1\nHEADER\nFOOTER\nEND\nEND", "FIS.FR3 satır 3: bantlar iç içe olamaz (END eksik mi?)"},
    SyntaxCase{"REPORT 1\nDETAIL Data_1 Data_2\nEND", "FIS.FR3 satır 2: DETAIL tek bir veri kümesi adı ister: DETAIL Data_1"},
    SyntaxCase{"REPORT 1\nEND", "FIS.FR3 satır 2: açık bant yokken END"},
    SyntaxCase{"REPORT 1\nHEADER\nEND\nPAGE width=210", "FIS.FR3 satır 4: PAGE bantlardan önce gelmeli"},
    SyntaxCase{"REPORT 1\nPAGE width=10 margin=5", "FIS.FR3 satır 2: kenar boşlukları sayfadan büyük"},
    SyntaxCase{"REPORT 1\nPAGEHEADER\nEND\nPAGEHEADER\nEND", "FIS.FR3 satır 4: PAGEHEADER bir kez olabilir"}));
// clang-format on

TEST(TemplateFile, IsReadAsUtf8AndAMissingFileIsNamed)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("FIS.FR3"));
    const auto missing = ReportTemplate::load(path);
    ASSERT_FALSE(missing.ok());
    EXPECT_TRUE(missing.message().contains(path));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("\uFEFFREPORT 1\nHEADER\nTEXT 0 0 10 4 : ÇEKMECE AÇIK\nEND\n").toUtf8());
    file.close();
    const auto loaded = ReportTemplate::load(path);
    ASSERT_TRUE(loaded.ok()) << loaded.message().toStdString();
    EXPECT_EQ(loaded.value().name, QStringLiteral("FIS.FR3"));
    ASSERT_EQ(loaded.value().body.size(), 1u);
}

}  // namespace
