/*
 * Tests the bill list, a single bill and the currency list. The checks cover lookup by exact ID or
 * code, the sums of guests and amounts, the latest status time and its one-year floor, what Assign
 * copies, and the busy check. The busy check reads MASAUYARISURESI from the application folder's
 * Zentoria.ini. Bills come from makeBill, whose text fields are each the bill's id with a prefix
 * so copied values can be told apart. TimeService's fixed now stands in for the clock where a test
 * needs it.
 */
#include "core/data/untAdisyon.h"
#include "core/data/untDoviz.h"
#include "fixtures/AppFolderFixture.h"
#include "fixtures/CaseNames.h"
#include "platform/IniFile.h"
#include "platform/TimeService.h"

#include <gtest/gtest.h>

namespace {

// Serves both as the fixed now and as the reference time for each bill's status.
const QDateTime ServerZamani(QDate(2025, 3, 5), QTime(12, 0, 0));

// The creation time is 600 s before the status time and the state is 1. The spending limit is
// Currency(50), which Assign is shown not to copy.
std::unique_ptr<TAdisyon> makeBill(const QString& id, int kisi, double tutar, const QDateTime& sonDurum,
                                   bool hesapPrint = false)
{
    TMasa masa;
    masa.SetMasaAdi("M" + id);
    masa.SetID(id.toInt());
    return std::make_unique<TAdisyon>(masa, id, "K" + id, "C" + id, "CK" + id, "Cari " + id, "A" + id, "not", "rumuz",
                                      tutar, kisi, sonDurum, sonDurum.addSecs(-600), 1, hesapPrint, Currency(50));
}

TEST(AdisyonList, EmptyListFindsNothingAndSumsZero)
{
    const TAdisyonList list;
    EXPECT_EQ(list.FindAdisyon("1"), nullptr);
    EXPECT_EQ(list.ToplamKisi(), 0);
    EXPECT_EQ(list.ToplamTutar(), 0.0);
    EXPECT_FALSE(list.IsHesapPrint());
}

TEST(AdisyonList, FindsExactIdAndSumsBills)
{
    TAdisyonList list;
    list.Add(makeBill("12", 2, 10.5, ServerZamani));
    list.Add(makeBill("7", 3, 4.25, ServerZamani, true));
    ASSERT_NE(list.FindAdisyon("7"), nullptr);
    EXPECT_EQ(list.FindAdisyon("7")->AdisyonKodu(), "K7");
    EXPECT_EQ(list.FindAdisyon("1"), nullptr);
    // "07" is not found, so IDs are compared as text, not as numbers.
    EXPECT_EQ(list.FindAdisyon("07"), nullptr);
    EXPECT_EQ(list.ToplamKisi(), 5);
    EXPECT_DOUBLE_EQ(list.ToplamTutar(), 14.75);
    EXPECT_TRUE(list.IsHesapPrint());
}

TEST(AdisyonList, LatestStatusTimeIsNeverOlderThanAYear)
{
    // A fixed now makes the one-year floor computable: 5 March 2025 minus 365 days.
    TimeService::SetFixedNow(ServerZamani);
    TAdisyonList list;
    // An empty list gives the floor. A bill two years old does not lower it. With bills 1 and 3
    // days old, the newest, 1 day old, wins.
    EXPECT_EQ(list.SonDurumTarihi(), ServerZamani.addDays(-365));
    list.Add(makeBill("1", 1, 1, ServerZamani.addYears(-2)));
    EXPECT_EQ(list.SonDurumTarihi(), ServerZamani.addDays(-365));
    list.Add(makeBill("2", 1, 1, ServerZamani.addDays(-1)));
    list.Add(makeBill("3", 1, 1, ServerZamani.addDays(-3)));
    EXPECT_EQ(list.SonDurumTarihi(), ServerZamani.addDays(-1));
    TimeService::ClearFixedNow();
}

TEST(Adisyon, AssignCopiesIdentityButNotPrintLimitOrDiscount)
{
    auto source = makeBill("5", 4, 99.5, ServerZamani, true);
    source->SetOtoHesap(true);
    source->SetIndirimTutar(Currency(3));
    source->SetIndirimYuzde(10);
    source->SetIndirimKasiyerAdi("Ayşe");
    TAdisyon copy(TMasa(), "", "", "", "", "", "", "", "", 0, 0, QDateTime(), QDateTime(), 0, false, Currency());
    copy.Assign(*source);

    EXPECT_EQ(copy.AdisyonID(), "5");
    EXPECT_EQ(copy.AdisyonKodu(), "K5");
    EXPECT_EQ(copy.AdisyonCariID(), "C5");
    EXPECT_EQ(copy.AdisyonCariKodu(), "CK5");
    EXPECT_EQ(copy.AdisyonCariAdi(), "Cari 5");
    EXPECT_EQ(copy.AdisyonAdresID(), "A5");
    EXPECT_EQ(copy.Aciklama(), "not");
    EXPECT_EQ(copy.Rumuz(), "rumuz");
    EXPECT_DOUBLE_EQ(copy.AdisyonTutari(), 99.5);
    EXPECT_EQ(copy.KisiSayisi(), 4);
    EXPECT_EQ(copy.SonDurumTarihi(), ServerZamani);
    EXPECT_EQ(copy.CreateDate(), ServerZamani.addSecs(-600));
    EXPECT_EQ(copy.SonDurum(), 1);
    EXPECT_TRUE(copy.OtoHesap());
    EXPECT_EQ(copy.Masa().MasaAdi(), "M5");

    // Assign leaves the print flag, the spending limit and the discount at the target's own
    // defaults.
    EXPECT_FALSE(copy.IsHesapPrint());
    EXPECT_EQ(copy.HarcamaLimiti(), Currency());
    EXPECT_EQ(copy.IndirimTutar(), Currency());
    EXPECT_EQ(copy.IndirimYuzde(), 0);
    EXPECT_TRUE(copy.IndirimKasiyerAdi().isEmpty());

    // After Assign, the copy holds its own table, so renaming the source's table does not reach
    // it.
    source->Masa().SetMasaAdi("changed");
    EXPECT_EQ(copy.Masa().MasaAdi(), "M5");
}

TEST(Adisyon, KeepsItsOwnCopyOfTheTable)
{
    TMasa masa;
    masa.SetMasaAdi("Bahçe 1");
    masa.SetIsRezervasyon(true);
    const TAdisyon bill(masa, "1", "", "", "", "", "", "", "", 0, 0, ServerZamani, ServerZamani, 0, false, Currency());
    masa.SetMasaAdi("other");
    EXPECT_EQ(bill.Masa().MasaAdi(), "Bahçe 1");
    EXPECT_TRUE(bill.Masa().IsRezervasyon());
    EXPECT_FALSE(bill.OtoHesap());
}

struct BusyCase {
    const char* setting;
    int secondsWaiting;
    bool busy;
};

void PrintTo(const BusyCase& c, std::ostream* os)
{
    *os << "setting " << CaseNames::Quoted {c.setting} << ", waiting " << c.secondsWaiting << " s";
}

class AdisyonListBusy : public ::testing::TestWithParam<BusyCase> {
protected:
    TestAppFolder app;
};

TEST_P(AdisyonListBusy, MarksTablesThatWaitedTooLong)
{
    // The first bill waited 60 s. Busy or not is decided by the second bill's wait.
    const BusyCase c = GetParam();
    IniWrite(app.file("Zentoria.ini"), "SETTINGS", "MASAUYARISURESI", c.setting);
    TAdisyonList list;
    list.Add(makeBill("1", 1, 1, ServerZamani.addSecs(-60)));
    list.Add(makeBill("2", 1, 1, ServerZamani.addSecs(-c.secondsWaiting)));
    EXPECT_EQ(list.IsMesgul(ServerZamani), c.busy);
}

// An empty, zero or unparsable setting is never busy. With 10 minutes, 599 s is not busy and 600 s
// is. A wait of -600 s counts like 600 s, and blanks around the number are ignored.
INSTANTIATE_TEST_SUITE_P(Table, AdisyonListBusy,
                         ::testing::Values(BusyCase {"", 3 * 86400, false}, BusyCase {"0", 3 * 86400, false},
                                           BusyCase {"abc", 3 * 86400, false}, BusyCase {"10", 9 * 60 + 59, false},
                                           BusyCase {"10", 10 * 60, true},
                                           BusyCase {"10", -10 * 60,
                                                     true},  // a clock ahead of the server counts the same way
                                           BusyCase {" 10 ", 11 * 60, true}));

TEST(AdisyonListBusyWithoutBills, IsNeverBusy)
{
    TestAppFolder app;
    IniWrite(app.file("Zentoria.ini"), "SETTINGS", "MASAUYARISURESI", "1");
    // With no bills the list is not busy, even with a one-minute setting.
    EXPECT_FALSE(TAdisyonList().IsMesgul(ServerZamani));
}

// Lookup is by exact code: "usd" and "US" both miss "USD".
TEST(DovizList, FindsCodeExactlyAndCaseSensitively)
{
    TDovizList list;
    EXPECT_EQ(list.FindDoviz("USD"), nullptr);
    list.Add(std::make_unique<TDoviz>(1, "USD", "ABD DOLARI", "05.03.2025", Currency::fromString("36,5")));
    list.Add(std::make_unique<TDoviz>(2, "EUR", "EURO", "05.03.2025", Currency::fromString("39,1")));
    ASSERT_NE(list.FindDoviz("EUR"), nullptr);
    EXPECT_EQ(list.FindDoviz("EUR")->DovizID(), 2);
    EXPECT_EQ(list.FindDoviz("EUR")->DovizKuru(), Currency::fromString("39,1"));
    EXPECT_EQ(list.FindDoviz("usd"), nullptr);
    EXPECT_EQ(list.FindDoviz("US"), nullptr);
}

}  // namespace
