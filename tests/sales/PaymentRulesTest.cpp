// The payment decisions without a form: amounts and change, the receipt limit, placeholder tax
// numbers, the fiscal device's part, the credit limit, the printed document, the bank table and
// the payment types of "Program.ini".

#include "sales/model/payment/PaymentRules.h"
#include "sales/model/payment/BankaKodlari.h"
#include "sales/model/payment/KrediTipi.h"

#include "fixtures/AppFolderFixture.h"
#include "platform/IniFile.h"

#include <gtest/gtest.h>

namespace {

// Checks the payment rule functions and the reading and writing of credit types in Program.ini,
// mostly through tables of cases, each run under SCOPED_TRACE so a failing row can be identified.
// M turns comma-decimal text such as "17,5" into Currency, so the rows read like the amounts a
// cashier types. Most tests call the rules directly and share no state. The KrediTipiTest fixture
// first writes keys into the KREDI section of its app folder's Program.ini and then reads them
// back through ReadKrediTipi, WriteKrediTipi and NormalizeTestBankasi.
Currency M(const char* text) { return Currency::fromString(QString::fromUtf8(text)); }

TEST(PaymentRulesTest, AmountTextComesFromTheMenuThenTheKeypadThenTheAmountDue)
{
    // The rows set an order of precedence. A non-zero menu amount wins even over typed text ("20"
    // with menu "12,25" gives "12,25"). Typed text wins over the amount due. With nothing typed
    // and a zero menu amount, the amount due "17,5" is used.
    struct Case {
        const char* girilen;
        const char* menu;
        const char* kalan;
        const char* expected;
    } cases[] = {
        {"", "0", "17,5", "17,5"},
        {"20", "0", "17,5", "20"},
        {"20", "12,25", "17,5", "12,25"},
        {"", "5", "17,5", "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.girilen);
        EXPECT_EQ(OdemeMetni(QString::fromUtf8(c.girilen), M(c.menu), M(c.kalan)), QString::fromUtf8(c.expected));
    }
}

TEST(PaymentRulesTest, CashAboveTheAmountDueGivesChangeAnyOtherTypeIsRefused)
{
    // Only cash may exceed the amount due: "20" in cash on "17,5" books "17,5" and returns "2,5"
    // change. The same overpayment by another type ("17,51") is refused with Ok false and zero
    // amounts. Underpaying is accepted as a partial payment with no change.
    struct Case {
        const char* girilen;
        const char* kalan;
        bool nakit;
        bool ok;
        const char* tutar;
        const char* paraUstu;
    } cases[] = {
        {"20", "17,5", true, true, "17,5", "2,5"},  {"17,5", "17,5", true, true, "17,5", "0"},
        {"10", "17,5", true, true, "10", "0"},      {"10", "17,5", false, true, "10", "0"},
        {"17,5", "17,5", false, true, "17,5", "0"}, {"17,51", "17,5", false, false, "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1 on %2 cash %3").arg(c.girilen, c.kalan).arg(c.nakit).toStdString());
        const TOdemeBolumu bolum = OdemeyiBol(M(c.girilen), M(c.kalan), c.nakit);
        EXPECT_EQ(bolum.Ok, c.ok);
        EXPECT_EQ(bolum.Tutar, M(c.tutar));
        EXPECT_EQ(bolum.ParaUstu, M(c.paraUstu));
    }
}

TEST(PaymentRulesTest, SevenCharactersAreNoAmount)
{
    // The limit is on text length alone: six characters pass with or without a comma, and seven
    // fail.
    EXPECT_FALSE(OdemeTutariHatali("123456"));
    EXPECT_FALSE(OdemeTutariHatali("1234,5"));
    EXPECT_TRUE(OdemeTutariHatali("1234,56"));
}

TEST(PaymentRulesTest, ReceiptLimitDefaultsTo900AndNeverLimitsAnInvoice)
{
    // Empty or non-numeric text falls back to 900, and surrounding spaces are trimmed before
    // parsing.
    EXPECT_EQ(FisLimiti(""), Currency(900));
    EXPECT_EQ(FisLimiti("abc"), Currency(900));
    EXPECT_EQ(FisLimiti(" 1500 "), Currency(1500));
    struct Case {
        int belgeTipi;
        const char* toplam;
        bool asildi;
    } cases[] = {{0, "900", false}, {0, "900,01", true}, {1, "5000", false}, {2, "5000", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toplam);
        EXPECT_EQ(FisLimitiAsildi(c.belgeTipi, M(c.toplam), Currency(900)), c.asildi);
    }
}

TEST(PaymentRulesTest, PlaceholderTaxNumbers)
{
    // The empty string and the 9- and 12-digit numbers are treated as placeholders, as are the
    // listed repeated-digit values. Other 10- and 11-digit numbers are real, and "11111111115"
    // shows where the repeated-digit series stops.
    for (const char* vkn :
         {"", "123456789", "123456789012", "11111111111", "22222222222", "11111111112", "11111111113", "11111111114"})
        EXPECT_TRUE(IsVknPlaceholder(vkn)) << vkn;
    for (const char* vkn : {"1234567890", "12345678901", "11111111115"})
        EXPECT_FALSE(IsVknPlaceholder(vkn)) << vkn;
}

TEST(PaymentRulesTest, WhenTheFiscalDeviceRegistersTheDocument)
{
    // TYazarKasaDurumu is filled in declaration order, so reordering its fields would silently
    // change the meaning of every row below.
    struct Case {
        TYazarKasaDurumu durum;
        bool gonder;
    } cases[] = {
        {{0, 0, false, false, false}, false},  // no device
        {{1, 0, false, false, false}, true},  {{2, 2, false, false, false}, false},  // Hugin return
        {{3, 1, false, false, false}, true},  {{2, 0, true, false, false}, false},  // open account off the device
        {{2, 0, true, true, false}, true},    {{1, 2, false, false, true}, false},  // Ingenico return kept off
        {{4, 2, false, false, true}, false},  {{4, 2, false, false, false}, true},  {{5, 2, false, false, true}, true},
    };
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(i++);
        EXPECT_EQ(YazarKasayaGonderilir(c.durum), c.gonder);
    }
}

TEST(PaymentRulesTest, CreditLimitLineAndCheck)
{
    // The limit part shows what remains (1000 − 250,5 = 749,50). The balance uses a thousands
    // separator and two decimals. A zero limit drops the limit part entirely.
    EXPECT_EQ(KrediLimitYazi(M("1000"), M("250,5")), "KRD.LİM.:749,50 BKY.:250,50");
    EXPECT_EQ(KrediLimitYazi(M("0"), M("1250")), "BKY.:1.250,00");
    // The payment fits while balance plus amount stays at or under the limit: 900 + 100 = 1000
    // passes and 100,01 fails. A negative balance is credit: −200 + 1200 = 1000 passes. A zero or
    // negative limit means no check.
    struct Case {
        const char* limit;
        const char* bakiye;
        const char* tutar;
        bool yeterli;
    } cases[] = {
        {"0", "99999", "500", true},  // no limit
        {"1000", "900", "100", true},  // exactly at the limit
        {"1000", "900", "100,01", false}, {"1000", "-200", "1200", true}, {"-5", "10", "10", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tutar);
        EXPECT_EQ(KrediLimitiYeterli(M(c.limit), M(c.bakiye), M(c.tutar)), c.yeterli);
    }
}

TEST(PaymentRulesTest, DocumentPrintedForAPaidReceipt)
{
    // Each template maps to one .FR3 file and one printer key, and FaturaSorusu shares the
    // invoice's file and printer. Template Yok yields empty strings for both. As with the fiscal
    // rows, the six TYazdirmaDurumu fields are positional.
    struct Case {
        TYazdirmaDurumu durum;
        TBelgeSablonu sablon;
        const char* dosya;
        const char* yazici;
    } cases[] = {
        {{true, true, M("10"), 0, 0, false}, TBelgeSablonu::EArsiv, "EARSIV.FR3", "DEFAULTPRINTERINDEX"},
        {{true, true, M("10"), 0, 2, false}, TBelgeSablonu::EIade, "IADE.FR3", "IADEPRINTERINDEX"},
        {{true, true, M("10"), 1, 1, false}, TBelgeSablonu::EArsiv, "EARSIV.FR3", "DEFAULTPRINTERINDEX"},
        {{true, true, M("10"), 1, 0, false}, TBelgeSablonu::Fis, "FIS.FR3", "DEFAULTPRINTERINDEX"},
        {{true, true, M("0"), 0, 0, false}, TBelgeSablonu::Fis, "FIS.FR3", "DEFAULTPRINTERINDEX"},
        {{false, true, M("10"), 0, 0, false}, TBelgeSablonu::Fis, "FIS.FR3", "DEFAULTPRINTERINDEX"},
        {{true, false, M("10"), 0, 1, false}, TBelgeSablonu::Fatura, "FATURA.FR3", "FATURAPRINTERINDEX"},
        {{false, false, M("10"), 0, 1, true}, TBelgeSablonu::FaturaSorusu, "FATURA.FR3", "FATURAPRINTERINDEX"},
        {{false, false, M("10"), 0, 2, false}, TBelgeSablonu::Iade, "IADE.FR3", "IADEPRINTERINDEX"},
        {{false, false, M("10"), 0, 3, false}, TBelgeSablonu::Yok, "", ""},
    };
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(i++);
        const TBelgeSablonu sablon = BelgeSablonu(c.durum);
        EXPECT_EQ(sablon, c.sablon);
        EXPECT_EQ(SablonDosyasi(sablon), QString::fromLatin1(c.dosya));
        EXPECT_EQ(SablonYazicisi(sablon), QString::fromLatin1(c.yazici));
    }
}

TEST(PaymentRulesTest, BankTableHas58EntriesAndFindsCodes)
{
    // Entry 0 is a sentinel with code −1 and an empty name, so the real banks are entries 1 to 57.
    ASSERT_EQ(BankaKodlari().size(), 58u);
    EXPECT_EQ(BankaKodlari()[0].Kod, -1);
    EXPECT_TRUE(BankaKodlari()[0].Adi.isEmpty());
    struct Case {
        int code;
        int index;
    } cases[] = {{100, 1}, {46, 2}, {9063, 47}, {128, 57}, {-1, 0}, {9064, 0}, {12345, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(GetBkmIndex(c.code), c.index) << c.code;
    EXPECT_EQ(BankaKodlari()[GetBkmIndex(62)].Adi, "Türkiye Garanti Bankası A.Ş.");
}

class KrediTipiTest : public ::testing::Test {
protected:
    // Writes one KREDI key: the key is taken as Latin-1 and the value as UTF-8, so Turkish names
    // such as "VERESİYE" survive.
    void kredi(const char* key, const char* value) const
    {
        IniWrite(app.file("Program.ini"), "KREDI", QString::fromLatin1(key), QString::fromUtf8(value));
    }
    TestAppFolder app;
};

TEST_F(KrediTipiTest, KindsOfPaymentType)
{
    kredi("ADI1", "KART");
    kredi("BKM1", "62");
    kredi("ADI2", "VERESİYE");
    kredi("ADI3", "YEMEK");
    kredi("ISTICKET3", "1");
    kredi("ADI4", "İNDİRİM");
    kredi("ISINDIRIM4", "2");
    kredi("ADI5", "BANKASIZ");
    kredi("BKM5", "abc");
    kredi("ADI6", "BİLİNMEYEN BANKA");
    kredi("BKM6", "4321");
    // Slot 1 has a known bank code (62) and is a bank card. Slots 2 and 5, with no BKM or the
    // non-numeric "abc", become limited open accounts. The ticket and discount flags keep slots 3
    // and 4 out of both groups. Slot 6's unknown code 4321 is neither a bank card nor an open
    // account, yet it is still limited.
    struct Case {
        int no;
        bool banka;
        bool acik;
        bool limitli;
    } cases[] = {
        {1, true, false, false},  {2, false, true, true}, {3, false, false, false},
        {4, false, false, false}, {5, false, true, true}, {6, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.no);
        const TKrediTipi tip = ReadKrediTipi(c.no);
        EXPECT_TRUE(tip.Tanimli());
        EXPECT_EQ(tip.IsBankaKarti(), c.banka);
        EXPECT_EQ(tip.IsAcikHesap(), c.acik);
        EXPECT_EQ(tip.IsLimitli(), c.limitli);
    }
    // Slot 7 has no ADI key and so is not defined.
    EXPECT_FALSE(ReadKrediTipi(7).Tanimli());
}

TEST_F(KrediTipiTest, WriteThenReadKeepsTheEditorsKeysAndTheOldTestBankIsRewritten)
{
    TKrediTipi tip;
    tip.No = 7;
    tip.Adi = "EURO";
    tip.Bkm = 9055;
    tip.IsPos = true;
    tip.IsPuvenix = true;
    tip.IsTicket = true;
    tip.Doviz = "EUR";
    tip.PavoOdemeId = 12;
    ASSERT_TRUE(WriteKrediTipi(tip));
    const TKrediTipi back = ReadKrediTipi(7);
    EXPECT_EQ(back.Adi, "EURO");
    EXPECT_EQ(back.Bkm, 9055);
    EXPECT_TRUE(back.IsPos && back.IsPuvenix && back.IsTicket);
    EXPECT_FALSE(back.EftPos || back.IsIndirim);
    EXPECT_EQ(back.Doviz, "EUR");
    EXPECT_EQ(back.PavoOdemeId, 12);
    // The writer does not create a BUTTONNAME key, so reading it returns the supplied default.
    EXPECT_EQ(IniRead(app.file("Program.ini"), "KREDI", "BUTTONNAME7", "none"), "none");

    kredi("BKM3", "9064");
    kredi("BKM50", "9064");
    kredi("BKM51", "9064");
    // Code 9064 becomes 9063 in slots 3 and 50, but slot 51 keeps 9064, so the rewrite does not
    // reach every slot.
    NormalizeTestBankasi();
    EXPECT_EQ(ReadKrediTipi(3).Bkm, 9063);
    EXPECT_EQ(ReadKrediTipi(50).Bkm, 9063);
    EXPECT_EQ(ReadKrediTipi(51).Bkm, 9064);
}

}  // namespace
