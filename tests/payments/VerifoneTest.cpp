/*
 * Tests the Verifone card-terminal path against a scripted library that records each call's
 * arguments and returns queued answers. The tests check how amounts, sale types, dates and ids
 * become call arguments, and how a charged amount, an acquirer code and a slip flow back into the
 * credit result and the receipt. They also check that refusals and failures reach the cashier as
 * error text, and that end of day asks only the terminal types flagged in the program ini and
 * stops at a refusal. A Linux library refuses both sales and end of day with its own reason.
 */
#include "FiscalTestSupport.h"
#include "ScriptedVerifone.h"

#include "payments/model/CardTerminal.h"
#include "payments/model/LinuxVerifoneLibrary.h"
#include "payments/model/VerifoneClient.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// Wraps each line as a decodedData entry under parsedSlipLines, so {"A","B"} gives
// {"parsedSlipLines":[{"decodedData":"A"},{"decodedData":"B"}]}.
QString Slip(const QStringList& Lines)
{
    QStringList items;
    for (const QString& line : Lines)
        items << QStringLiteral(R"({"decodedData":"%1"})").arg(line);
    return "{\"parsedSlipLines\":[" + items.join(',') + "]}";
}

}  // namespace

class VerifoneTest : public FiscalTest {
protected:
    // Each test reads library.calls for the arguments sent and sets library.answers for what comes
    // back.
    ScriptedVerifone library;
};

TEST_F(VerifoneTest, ArgumentsAreBuiltFromExactAmounts)
{
    const struct {
        const char* tutar;
        const char* text;
    } amounts[] = {{"7,5", "7.50"}, {"12345,6", "12345.60"}, {"1234,5", "1234.50"}, {"0,005", "0.01"}};
    for (const auto& a : amounts)
        EXPECT_EQ(TVerifoneVerEvozaZiza::AmountText(M(a.tutar)), a.text) << a.tutar;
    EXPECT_EQ(TVerifoneVerEvozaZiza::SaleType(false, 1), "0");
    EXPECT_EQ(TVerifoneVerEvozaZiza::SaleType(false, 3), "2");
    EXPECT_EQ(TVerifoneVerEvozaZiza::SaleType(true, 3), "1");
    // The date text is yyMMdd, so 3 March 2025 gives "250303".
    EXPECT_EQ(TVerifoneVerEvozaZiza::DateText(QDate(2025, 3, 3)), "250303");
    const QString id = TVerifoneVerEvozaZiza::NewGuidText();
    EXPECT_EQ(id.size(), 32);
    EXPECT_TRUE(QRegularExpression("^[0-9A-F]{32}$").match(id).hasMatch()) << id.toStdString();

    // In the recorded call, argument 1 is the date, 3 is the sale type and 4 is the amount.
    TVerifoneVerEvozaZiza(library).Payment(false, 3, M("7,5"));
    ASSERT_EQ(library.calls.size(), 1);
    EXPECT_EQ(library.calls.at(0).at(1), "250303");
    EXPECT_EQ(library.calls.at(0).at(3), "2");
    EXPECT_EQ(library.calls.at(0).at(4), "7.50");
}

TEST_F(VerifoneTest, ChargedAmountIsReportedOnlyWhenTheTerminalNamesOne)
{
    // The first answer names "755", which is read as 7,55. The second names no amount, so
    // CekilenTutar stays empty.
    library.answers = {ScriptedVerifone::Charged("62", "755"), ScriptedVerifone::Charged("62", nullptr)};
    const TKrediCekim less = SendKrediTutarToPosCihazi(*fis, PosTipiVerifone, library, 2, M("7,5"), false);
    ASSERT_TRUE(less.Ok);
    ASSERT_TRUE(less.CekilenTutar);
    EXPECT_EQ(*less.CekilenTutar, M("7,55"));
    const TKrediCekim none = SendKrediTutarToPosCihazi(*fis, PosTipiVerifone, library, 2, M("7,5"), false);
    ASSERT_TRUE(none.Ok);
    EXPECT_FALSE(none.CekilenTutar);
}

TEST_F(VerifoneTest, TheAcquirerChoosesThePaymentTypeAndTheSlipIsAppended)
{
    KrediTipi(2, "BONUS", 46);
    KrediTipi(3, "AXESS", 62);
    KrediTipi(6, "AXESS 2", 62);
    // Three slips are sent, but only the second slip's lines are expected on the receipt.
    const QString receipts = "[" + Slip({"BIR"}) + "," + Slip({"IKI", "ÜÇ"}) + "," + Slip({"DORT"}) + "]";
    // Acquirer 62 moves the sale from type 2 to type 3 rather than type 6. Acquirer 99 matches no
    // type, so type 2 is kept.
    library.answers = {ScriptedVerifone::Charged("62", "1000", receipts), ScriptedVerifone::Charged("99", "500")};
    const TKrediCekim moved = SendKrediTutarToPosCihazi(*fis, PosTipiVerifone, library, 2, M("10"), false);
    EXPECT_EQ(moved.KrediNo, 3);
    EXPECT_EQ(fis->SlipData(), (QStringList {"IKI", "ÜÇ"}));
    const TKrediCekim kept = SendKrediTutarToPosCihazi(*fis, PosTipiVerifone, library, 2, M("5"), false);
    EXPECT_EQ(kept.KrediNo, 2);
}

TEST_F(VerifoneTest, AReturnCancelsOnTheBankOfItsType)
{
    KrediTipi(2, "BONUS", 46);
    SendKrediTutarToPosCihazi(*fis, PosTipiVerifone, library, 2, M("40"), true);
    ASSERT_EQ(library.calls.size(), 1);
    // Argument 2 is the id generated for the call, so it is compared with itself. Bank code 46
    // comes from type 2.
    EXPECT_EQ(library.calls.at(0),
              (QStringList {"Cancel", "250303", library.calls.at(0).at(2), "40.00", "46", "", ""}));
}

TEST_F(VerifoneTest, RefusalsAndFailuresReachTheCashier)
{
    // The refusal text passes through as it is, "<raise>" makes the call itself fail, and "{bozuk"
    // cannot be parsed.
    library.answers = {ScriptedVerifone::Refused("Yetersiz bakiye"), "<raise>", "{bozuk"};
    const char* starts[] = {"Yetersiz bakiye", "Hata : kütüphane çağrılamadı", "Hata : Cevap okunamadı"};
    for (const char* start : starts) {
        const TKrediCekim result = SendKrediTutarToPosCihazi(*fis, PosTipiVerifone, library, 2, M("10"), false);
        EXPECT_FALSE(result.Ok);
        EXPECT_TRUE(result.ErrorText.startsWith(QString::fromUtf8(start))) << result.ErrorText.toStdString();
    }
}

TEST_F(VerifoneTest, OtherTerminalKindsChargeNothing)
{
    // Kind 4 is not Verifone, so the result is Ok with the type unchanged and no call is made.
    const TKrediCekim result = SendKrediTutarToPosCihazi(*fis, 4, library, 2, M("10"), false);
    EXPECT_TRUE(result.Ok);
    EXPECT_EQ(result.KrediNo, 2);
    EXPECT_FALSE(result.CekilenTutar);
    EXPECT_TRUE(library.calls.isEmpty());
}

TEST_F(VerifoneTest, EndOfDayAsksEachTerminalTypeAndStopsAtARefusal)
{
    KrediTipi(1, "BONUS", 12);
    KrediTipi(4, "NAKIT KART", 55);
    KrediTipi(9, "AXESS", 111);
    WriteProgramIniValue("KREDI", "ISPOS1", "1");
    WriteProgramIniValue("KREDI", "ISPOS4", "0");
    WriteProgramIniValue("KREDI", "ISPOS9", "1");
    EXPECT_TRUE(VerifoneGunSonu(library).Ok);
    // Type 4 is flagged 0, so only types 1 and 9 are asked, with bank codes 12 and 111 as argument
    // 3.
    ASSERT_EQ(library.calls.size(), 2);
    EXPECT_EQ(library.calls.at(0).at(3), "12");
    EXPECT_EQ(library.calls.at(1).at(3), "111");

    library.calls.clear();
    library.answers = {ScriptedVerifone::Refused("Terminal kapalı")};
    const FiscalResult refused = VerifoneGunSonu(library);
    EXPECT_FALSE(refused.Ok);
    EXPECT_EQ(refused.ErrorText, "Terminal kapalı");
    EXPECT_TRUE(refused.ClearEntry);
    // After the first refusal no other type is asked, and ClearEntry is set.
    EXPECT_EQ(library.calls.size(), 1);
}

TEST_F(VerifoneTest, ALinuxTillRefusesEveryVerifoneCall)
{
    TLinuxVerifoneLibrary linux;
    const TKrediCekim sale = SendKrediTutarToPosCihazi(*fis, PosTipiVerifone, linux, 2, M("10"), false);
    EXPECT_FALSE(sale.Ok);
    EXPECT_EQ(sale.ErrorText, "Hata : " + TLinuxVerifoneLibrary::Reason());
    KrediTipi(1, "BONUS", 12);
    WriteProgramIniValue("KREDI", "ISPOS1", "1");
    int id = -1;
    const FiscalResult gunSonu = PosGunSonu(0, PavoTill(), linux, id);
    EXPECT_FALSE(gunSonu.Ok);
    EXPECT_EQ(gunSonu.ErrorText, "Hata : " + TLinuxVerifoneLibrary::Reason());
    // The id is expected to be 0 after the refusal, not left at -1.
    EXPECT_EQ(id, 0);
}
