// The data behind the bulk invoice-lines editor, without the form: the lines it starts with, the
// VAT rates, and the all-or-nothing store of the lines with what is remembered for next time.
#include "core/data/untFaturaPrintData.h"

#include "fixtures/AppFolderFixture.h"
#include "platform/IniFile.h"

#include <gtest/gtest.h>

#include <cctype>

namespace {

Currency tl(const char* text) { return Currency::fromString(text); }

class FaturaPrintData : public DbTest {
protected:
    bool withDemoData() const override { return true; }
    QString ini() const { return app->file("Zentoria.ini"); }
    void remember(int n, const char* aciklama, const char* kdv) const
    {
        IniWrite(ini(), "FATURAPRINT", QString("ACIKLAMA%1").arg(n), aciklama);
        IniWrite(ini(), "FATURAPRINT", QString("KDV%1").arg(n), kdv);
    }
    QStringList lines() const
    {
        db::TQuery query(dmdPrj->connDB);
        query.setSQL("SELECT SIRANO, ACIKLAMA, KDV, TUTAR FROM TBL_FATURA_PRINT ORDER BY SIRANO");
        query.open();
        QStringList rows;
        for (; !query.eof(); query.next())
            rows << QStringList {query.fields(0).asString(), query.fields(1).asString(), query.fields(2).asString(),
                                 query.fields(3).asString()}
                        .join('|');
        return rows;
    }
    void keepPreviousLine() const
    {
        dmdPrj->connDB.executeScript(
            "INSERT INTO TBL_FATURA_PRINT (SIRANO, ACIKLAMA, KDV, TUTAR) VALUES (1, 'Önceki', 8, 5);");
    }
};

TEST_F(FaturaPrintData, StartsWithTheRememberedLinesTheFirstCarryingTheAmount)
{
    EXPECT_EQ(BaslangicKalemleri(tl("250")), (std::vector<TFaturaKalemi> {{1, "Yemek Bedeli", "8", tl("250")}}));

    remember(2, "Servis", "20");
    remember(5, "İçecek", "10");
    EXPECT_EQ(BaslangicKalemleri(tl("250")),
              (std::vector<TFaturaKalemi> {{2, "Servis", "20", Currency()}, {5, "İçecek", "10", Currency()}}))
        << "without a first line no line carries the amount";

    remember(1, "Yemek", "10");
    EXPECT_EQ(BaslangicKalemleri(tl("250")).front(), (TFaturaKalemi {1, "Yemek", "10", tl("250")}));
}

// A weighed sale leaves an invoice amount with more than two decimals; the lines are in kuruş and
// must meet it rounded, halves away from zero as the server rounds.
TEST_F(FaturaPrintData, WeighedInvoiceAmountIsMetInKurus)
{
    const struct {
        const char* fatura;
        const char* kalem;
        const char* message;
    } cases[] = {
        {"12,345", "12,35", ""},
        {"12,3449", "12,34", ""},
        {"0,005", "0,01", ""},
        {"12,345", "12,34", "Kalem Toplamı (12,34 TL) Fatura Tutarına (12,35 TL) Eşit Olmalıdır.!"},
        {"12,3449", "12,35", "Kalem Toplamı (12,35 TL) Fatura Tutarına (12,34 TL) Eşit Olmalıdır.!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fatura) + " / " + c.kalem);
        EXPECT_EQ(FaturaKalemleriniKaydet({{1, "Yemek", "8", tl(c.kalem)}}, tl(c.fatura)),
                  QString::fromUtf8(c.message));
    }
    EXPECT_EQ(lines(), QStringList {"1|Yemek|8|0,01"}) << "the last stored set";
    EXPECT_EQ(BaslangicKalemleri(tl("12,345")).front().Tutar, tl("12,35"));
}

TEST_F(FaturaPrintData, OffersTheVatRatesAndNothingWhenTheyCannotBeRead)
{
    EXPECT_EQ(KdvOranlari(), (QStringList {"1", "10", "20"}));
    dmdPrj->connDB.execute("DROP TABLE TBL_KDV_MAIN");
    EXPECT_TRUE(KdvOranlari().isEmpty());
}

TEST_F(FaturaPrintData, StoresTheLinesWithAnAmountAndRemembersEveryDescribedOne)
{
    keepPreviousLine();
    remember(4, "Eski", "1");
    const std::vector<TFaturaKalemi> rows {{1, " Yemek Bedeli ", "10", tl("60")},
                                           {2, "İçecek", "20", tl("40")},
                                           {3, "Servis", "", Currency()},
                                           {4, "", "", Currency()}};
    EXPECT_EQ(FaturaKalemleriniKaydet(rows, tl("100")), "");
    EXPECT_EQ(lines(), (QStringList {"1|Yemek Bedeli|10|60", "2|İçecek|20|40"}));
    EXPECT_FALSE(dmdPrj->connDB.inTransaction());
    EXPECT_EQ(IniRead(ini(), "FATURAPRINT", "ACIKLAMA1"), "Yemek Bedeli");
    EXPECT_EQ(IniRead(ini(), "FATURAPRINT", "ACIKLAMA3"), "Servis");
    EXPECT_EQ(IniRead(ini(), "FATURAPRINT", "KDV3"), "");
    EXPECT_EQ(IniRead(ini(), "FATURAPRINT", "ACIKLAMA4"), "Eski") << "an empty row keeps what was remembered";
}

struct Refusal {
    const char* name;
    std::vector<TFaturaKalemi> rows;
    const char* message;
};

void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }

class FaturaPrintDataRefuses : public FaturaPrintData, public ::testing::WithParamInterface<Refusal> { };

TEST_P(FaturaPrintDataRefuses, AndChangesNothing)
{
    keepPreviousLine();
    EXPECT_EQ(FaturaKalemleriniKaydet(GetParam().rows, tl("100")), QString::fromUtf8(GetParam().message));
    EXPECT_EQ(lines(), QStringList {"1|Önceki|8|5"});
    EXPECT_EQ(IniRead(ini(), "FATURAPRINT", "ACIKLAMA1"), "");
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FaturaPrintDataRefuses,
    ::testing::Values(Refusal {"amount without description",
                               {{1, "Yemek", "8", tl("85")}, {2, " ", "", tl("15")}},
                               "2. Satırda Açıklama Olmadan Tutar Girilmiş.!"},
                      Refusal {"negative line",
                               {{1, "Yemek", "8", tl("110")}, {2, "İndirim", "8", tl("-10")}},
                               "2. Satırın Tutarı Eksi Olamaz.!"},
                      Refusal {"nothing", {{1, "Yemek", "8", Currency()}}, "Kalem Toplamı Sıfır Olamaz.!"},
                      Refusal {"short of the invoice",
                               {{1, "Yemek", "8", tl("90")}},
                               "Kalem Toplamı (90,00 TL) Fatura Tutarına (100,00 TL) Eşit Olmalıdır.!"},
                      Refusal {"over the invoice",
                               {{1, "Yemek", "8", tl("100,01")}},
                               "Kalem Toplamı (100,01 TL) Fatura Tutarına (100,00 TL) Eşit Olmalıdır.!"}),
    [](const ::testing::TestParamInfo<Refusal>& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

TEST_F(FaturaPrintData, AFailedStoreKeepsThePreviousLinesAndRemembersNothing)
{
    keepPreviousLine();
    dmdPrj->connDB.executeScript("CREATE TRIGGER TR_FAIL BEFORE INSERT ON TBL_FATURA_PRINT WHEN NEW.SIRANO = 2 "
                                 "BEGIN SELECT RAISE(ABORT, 'disk dolu'); END;");
    const QString message
        = FaturaKalemleriniKaydet({{1, "Yemek", "8", tl("60")}, {2, "İçecek", "20", tl("40")}}, tl("100"));
    EXPECT_TRUE(message.startsWith("Fatura Kalemleri Kaydedilemedi.!")) << message.toStdString();
    EXPECT_TRUE(message.contains("disk dolu")) << message.toStdString();
    EXPECT_EQ(lines(), QStringList {"1|Önceki|8|5"});
    EXPECT_FALSE(dmdPrj->connDB.inTransaction());
    EXPECT_EQ(IniRead(ini(), "FATURAPRINT", "ACIKLAMA1"), "");
}

}  // namespace
