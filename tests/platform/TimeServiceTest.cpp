#include "platform/TimeService.h"

#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class TimeServiceTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        TimeService::SetTimeScale(1.0);
        TimeService::ClearFixedNow();
    }
    QElapsedTimer elapsed;
};

TEST_F(TimeServiceTest, DelayServesTimersWhileWaiting)
{
    bool fired = false;
    QTimer::singleShot(5, [&] { fired = true; });
    elapsed.start();
    TimeService::Delay(60);
    EXPECT_TRUE(fired);
    EXPECT_GE(elapsed.elapsed(), 55);
}

TEST_F(TimeServiceTest, ScaledDelayIsShortened)
{
    TimeService::SetTimeScale(0.01);
    elapsed.start();
    TimeService::Delay(50000);  // a 50-second device wait becomes half a second
    EXPECT_GE(elapsed.elapsed(), 450);
    EXPECT_LT(elapsed.elapsed(), 30000);
}

TEST_F(TimeServiceTest, ZeroScaleDelayOnlyServesPendingEvents)
{
    TimeService::SetTimeScale(0.0);
    bool served = false;
    QTimer::singleShot(0, [&] { served = true; });
    elapsed.start();
    TimeService::Delay(180000);
    EXPECT_TRUE(served);
    EXPECT_LT(elapsed.elapsed(), 5000);
}

TEST_F(TimeServiceTest, WaitForReturnsAsSoonAsTheConditionHolds)
{
    bool answered = false;
    QTimer::singleShot(20, [&] { answered = true; });
    elapsed.start();
    EXPECT_TRUE(TimeService::WaitFor([&] { return answered; }, 60000));
    EXPECT_LT(elapsed.elapsed(), 30000);
}

TEST_F(TimeServiceTest, WaitForGivesUpAfterTheScaledTimeout)
{
    TimeService::SetTimeScale(0.001);
    int checks = 0;
    elapsed.start();
    EXPECT_FALSE(TimeService::WaitFor(
        [&] {
            ++checks;
            return false;
        },
        200000));
    EXPECT_GE(elapsed.elapsed(), 200);
    EXPECT_LT(elapsed.elapsed(), 30000);
    EXPECT_GT(checks, 2);
}

TEST_F(TimeServiceTest, ZeroScaleWaitForStillSeesWhatPendingEventsDo)
{
    TimeService::SetTimeScale(0.0);
    bool answered = false;
    QTimer::singleShot(0, [&] { answered = true; });
    EXPECT_TRUE(TimeService::WaitFor([&] { return answered; }, 120000));
    EXPECT_FALSE(TimeService::WaitFor([] { return false; }, 120000));
}

TEST_F(TimeServiceTest, FixedNowStandsStillAndDelayMovesItOn)
{
    const QDateTime fixed(QDate(2024, 3, 1), QTime(23, 59, 59, 800));
    TimeService::SetFixedNow(fixed);
    TimeService::SetTimeScale(0.0);
    EXPECT_EQ(Now(), fixed);
    EXPECT_EQ(Now(), fixed);

    // A polling loop bounded by the clock ends although no real time passes.
    const QDateTime deadline = Now().addMSecs(500);
    int polls = 0;
    while (Now() < deadline && polls < 1000) {
        TimeService::Delay(50);
        ++polls;
    }
    EXPECT_EQ(polls, 10);
    EXPECT_EQ(Now(), QDateTime(QDate(2024, 3, 2), QTime(0, 0, 0, 300)));
}

TEST_F(TimeServiceTest, SleepServesTimersAndMovesTheFixedClockLikeDelay)
{
    const QDateTime fixed(QDate(2025, 11, 14), QTime(10, 0));
    TimeService::SetFixedNow(fixed);
    TimeService::SetTimeScale(0.0);
    bool served = false;
    QTimer::singleShot(0, [&] { served = true; });
    TimeService::Sleep(1100);
    EXPECT_TRUE(served);
    EXPECT_EQ(Now(), fixed.addMSecs(1100));
}

TEST_F(TimeServiceTest, ClearFixedNowReturnsToTheClock)
{
    TimeService::SetFixedNow(QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
    TimeService::ClearFixedNow();
    EXPECT_LT(qAbs(Now().msecsTo(QDateTime::currentDateTime())), 60000);
}

}  // namespace
