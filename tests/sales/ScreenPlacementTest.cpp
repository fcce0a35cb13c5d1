// The version text of the status bar and where the sales form and the customer screen go on
// the till's monitors.
#include "fixtures/CaseNames.h"
#include "sales/model/till/MonitorPlacement.h"
#include "sales/model/till/VersionText.h"

#include <gtest/gtest.h>

namespace {

// Each expected string is the fixed prefix, then day, month and two-digit year, a dot, then hour,
// minute and second, every field padded to two digits. In the first case a day of 7 becomes "07"
// and a second of 4 becomes "04". The second case holds the largest value of each field, so no
// field may spill into the next.
TEST(VersionText, DayMonthYearThenHourMinuteSecondTwoDigitsEach)
{
    EXPECT_EQ(VersionText(QDateTime(QDate(2025, 3, 7), QTime(9, 5, 4))), "V1.3.070325.090504");
    EXPECT_EQ(VersionText(QDateTime(QDate(2009, 12, 31), QTime(23, 59, 59))), "V1.3.311209.235959");
}

// In each layout the right monitor starts where the left one ends: right1920 starts at x 1024, the
// width of left1024, and right1024 starts at x 1920, the width of left1920.
const QRect left1024(0, 0, 1024, 768);
const QRect right1920(1024, 0, 1920, 1080);
const QRect left1920(0, 0, 1920, 1080);
const QRect right1024(1920, 0, 1024, 768);

// One case: the monitors as the till reports them, with a flag for the primary one. everyShow is
// what SalesFormRect must return for them. sales and customer are what FirstShowPlacement must
// give, where nullopt means that window gets no first placement.
struct PlacementCase {
    const char* name;
    QList<TMonitor> monitors;
    QRect everyShow;
    std::optional<QRect> sales;
    std::optional<QRect> customer;
};
using CaseNames::PrintTo;  // prints a case by its name

// everyShow is always the primary or only monitor's size moved to the origin. Of two monitors, the
// primary one at x 0 gets the sales form and the other gets the customer screen. A third monitor
// changes nothing. When no monitor starts at x 0, the sales form gets no first placement, but the
// customer screen still does.
const PlacementCase placementCases[] = {
    {"None", {}, QRect(), std::nullopt, std::nullopt},
    {"OneMonitor", {{left1024, true}}, QRect(0, 0, 1024, 768), std::nullopt, std::nullopt},
    {"OneMonitorNotPrimary", {{QRect(100, 0, 800, 600), false}}, QRect(0, 0, 800, 600), std::nullopt, std::nullopt},
    {"TwoMonitorsFirstPrimary", {{left1024, true}, {right1920, false}}, QRect(0, 0, 1024, 768), left1024, right1920},
    {"TwoMonitorsSecondPrimary", {{right1024, false}, {left1920, true}}, QRect(0, 0, 1920, 1080), left1920, right1024},
    {"ThirdMonitorIgnored",
     {{left1024, true}, {right1920, false}, {QRect(2944, 0, 800, 600), false}},
     QRect(0, 0, 1024, 768),
     left1024,
     right1920},
    {"NoMonitorAtLeftZero",
     {{QRect(10, 0, 800, 600), true}, {QRect(810, 0, 1024, 768), false}},
     QRect(0, 0, 800, 600),
     std::nullopt,
     QRect(810, 0, 1024, 768)},
};

class MonitorPlacement : public ::testing::TestWithParam<PlacementCase> { };

TEST_P(MonitorPlacement, SalesFormAndCustomerScreen)
{
    const PlacementCase& c = GetParam();
    EXPECT_EQ(SalesFormRect(c.monitors), c.everyShow);
    const TFirstShowPlacement first = FirstShowPlacement(c.monitors);
    EXPECT_EQ(first.SalesForm, c.sales);
    EXPECT_EQ(first.CustomerScreen, c.customer);
}

// Each instance is named after its case, so case names must stay unique and be valid test-name
// identifiers.
INSTANTIATE_TEST_SUITE_P(Monitors, MonitorPlacement, ::testing::ValuesIn(placementCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
