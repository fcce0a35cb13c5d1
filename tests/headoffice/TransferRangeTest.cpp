/*
 * Checks how a TMerkezTransfer sets itself up from a notice: which of its eight pages are visible,
 * the active page, the date range and the state of the date pickers. The range comes from the
 * MERKEZTRANSFERGUN day count, or from a range announced in the [MESAJ] section of the ini file
 * under the page's kind code. A notice of a given kind narrows the pages to its own one.
 * RangeCases drives one parameterised test through these setups. Two more tests change the page
 * after construction, which looks up the new page's range or warns when the branch id is missing.
 */
#include "core/data/untIniSettings.h"
#include "fixtures/CaseNames.h"
#include "headoffice/HeadOfficeFixture.h"
#include "headoffice/model/MerkezTransfer.h"

#include <gtest/gtest.h>

using headoffice::TMerkezTransfer;

namespace {

// One setup and the state it should produce; ilk and son are the expected range when the day count
// is 7 and the fixture's day is 20.03.2025.
struct RangeCase {
    const char* name;
    int mesajId;
    const char* mesajNo;
    const char* ilk107;  // [MESAJ] 107_ILKTARIH; nullptr: not written
    const char* visiblePages;  // one digit per visible page
    int activePage;
    QDateTime ilk;
    QDateTime son;
    bool pickersEnabled;
    bool pickersVisible;
};
using CaseNames::PrintTo;

const RangeCase RangeCases[] = {
    {"ManualEntryTakesTheLastGunSayisiDays", 0, "107100000000000", nullptr, "01234567", 0,
     QDateTime(QDate(2025, 3, 13), QTime(0, 0, 1)), QDateTime(QDate(2025, 3, 20), QTime(23, 59, 59)), true, true},
    {"ManualEntryTakesTheAnnouncedRange", 0, "107100000000000", "10.03.2025 08:00:00", "01234567", 0,
     QDateTime(QDate(2025, 3, 10), QTime(8, 0)), QDateTime(QDate(2025, 3, 12), QTime(18, 0)), false, true},
    {"AnnouncedStartThatDoesNotReadFallsBackToTheDays", 0, "107100000000000", "yarın", "01234567", 0,
     QDateTime(QDate(2025, 3, 13), QTime(0, 0)), QDateTime(QDate(2025, 3, 12), QTime(18, 0)), false, true},
    {"WholeHistoryNoticeShowsOnlyItsPage", 4, "109000000000000", nullptr, "2", 2,
     QDateTime(QDate(2000, 1, 1), QTime(0, 0)), QDateTime(QDate(2050, 1, 1), QTime(0, 0)), true, true},
    {"PromotionNoticeHasNoPickers", 4, "113100000000000", nullptr, "3", 3,
     QDateTime(QDate(2025, 3, 13), QTime(0, 0, 1)), QDateTime(QDate(2025, 3, 20), QTime(23, 59, 59)), true, false},
    {"NoticeOfAnUnknownKindShowsNoPage", 4, "555100000000000", nullptr, "", 0,
     QDateTime(QDate(2025, 3, 13), QTime(0, 0, 1)), QDateTime(QDate(2025, 3, 20), QTime(23, 59, 59)), true, true},
};

class TransferRange : public HeadOfficeTest, public ::testing::WithParamInterface<RangeCase> { };

TEST_P(TransferRange, CreationSetsPagesAndDates)
{
    const RangeCase& c = GetParam();
    setDbSetting("MERKEZTRANSFERGUN", "7");
    if (c.ilk107) {
        // An announced range under kind 107 fixes both ends and locks the pickers; it is written
        // only for the cases that name a start.
        WriteIniValue("MESAJ", "107_ILKTARIH", c.ilk107);
        WriteIniValue("MESAJ", "107_SONTARIH", "12.03.2025 18:00:00");
    }
    const TMerkezTransfer transfer(c.mesajId, 340, 0, c.mesajNo, branch(), merkez(), view);
    QString visible;
    // Eight pages are checked, 0 to 7, the same as the manual entry's full set.
    for (int page = 0; page < 8; ++page)
        if (transfer.PageVisible(page))
            visible += QString::number(page);
    EXPECT_EQ(visible, c.visiblePages);
    EXPECT_EQ(transfer.ActivePage(), c.activePage);
    EXPECT_EQ(transfer.IlkTarih(), c.ilk);
    EXPECT_EQ(transfer.SonTarih(), c.son);
    EXPECT_EQ(transfer.PickersEnabled(), c.pickersEnabled);
    EXPECT_EQ(transfer.PickersVisible(), c.pickersVisible);
}

INSTANTIATE_TEST_SUITE_P(Cases, TransferRange, ::testing::ValuesIn(RangeCases),
                         [](const auto& info) { return std::string(info.param.name); });

class TransferPageChange : public HeadOfficeTest { };

TEST_F(TransferPageChange, APageLooksItsRangeUpUnderItsKindCode)
{
    // Page 4 reads its range under kind 773 and not under the notice's 107, so only a page change
    // can pick up this range.
    WriteIniValue("MESAJ", "773_ILKTARIH", "01.03.2025 00:00:00");
    WriteIniValue("MESAJ", "773_SONTARIH", "02.03.2025 00:00:00");
    TMerkezTransfer transfer(0, 0, 0, "107100000000000", branch(), merkez(), view);
    transfer.PageChanged(4);
    EXPECT_EQ(transfer.IlkTarih(), QDateTime(QDate(2025, 3, 1), QTime(0, 0)));
    // An announced range locks the pickers, the same as the 107 range does when the transfer is
    // created.
    EXPECT_FALSE(transfer.PickersEnabled());
    transfer.PageChanged(3);
    // Page 3, the promotions page, hides the pickers instead of locking them.
    EXPECT_FALSE(transfer.PickersVisible());
}

TEST_F(TransferPageChange, PromotionsWithoutABranchIdWarn)
{
    // An empty SUBEID stops the promotions page at a warning when it is chosen; the range lookup
    // is not reached.
    WriteIniValue("SETTINGS", "SUBEID", "");
    TMerkezTransfer transfer(0, 0, 0, "107100000000000", branch(), merkez(), view);
    transfer.PageChanged(3);
    EXPECT_EQ(view.warnings, QStringList {"Lütfen Yönetim Programında Şube ID Bilgisini Belirtiniz.!"});
}

}  // namespace
