// The blinking of the online-order button and which order the order timer may try, without
// the form.
#include "sales/model/till/OrderRetry.h"
#include "sales/model/till/SiparisBlink.h"

#include <gtest/gtest.h>

namespace {

// Traced: at phase 0 a waiting order paints Alert and the next tick, still waiting, paints Idle;
// with no order every tick paints Idle.
TEST(SiparisBlink, BlinksWhileANewOrderWaitsAndAlwaysStopsIdle)
{
    // YENISIPARIS per tick, and the face each tick paints.
    const struct {
        bool yeni;
        TSiparisFace face;
    } ticks[] = {
        {false, TSiparisFace::Idle}, {false, TSiparisFace::Idle}, {true, TSiparisFace::Alert},
        {true, TSiparisFace::Idle},  {true, TSiparisFace::Alert}, {false, TSiparisFace::Idle},
        {false, TSiparisFace::Idle}, {true, TSiparisFace::Alert}, {true, TSiparisFace::Idle},
        {false, TSiparisFace::Idle},
    };
    // Each step's Phase feeds the next call, as the timer keeps it between ticks.
    int phase = 0;
    int tick = 0;
    for (const auto& t : ticks) {
        const TSiparisBlinkStep step = SiparisBlinkStep(phase, t.yeni);
        EXPECT_EQ(step.Face, t.face) << "tick " << tick;
        phase = step.Phase;
        ++tick;
    }
    // The run ends on a tick with no waiting order, so the phase is back at 0.
    EXPECT_EQ(phase, 0);
}

TEST(SiparisBlink, AnAlertPhaseEndsIdleEvenWhenTheKeyIsClearedMeanwhile)
{
    // Phase 1 is the step after an Alert; with the key already cleared it still paints Idle and
    // goes back to 0.
    const TSiparisBlinkStep step = SiparisBlinkStep(1, false);
    EXPECT_EQ(step.Face, TSiparisFace::Idle);
    EXPECT_EQ(step.Phase, 0);
}

TEST(OrderRetry, AFailedOrderIsTriedOncePerKeyValue)
{
    TOrderRetry retry;
    // An empty key is never tried.
    EXPECT_FALSE(retry.ShouldTry(""));
    ASSERT_TRUE(retry.ShouldTry("41"));
    retry.Failed("41");
    EXPECT_FALSE(retry.ShouldTry("41"));
    EXPECT_FALSE(retry.ShouldTry("41"));
    EXPECT_TRUE(retry.ShouldTry("42")) << "another order is tried";
    retry.Failed("42");
    // Only the last failure is kept: after 42 fails, 41 may be tried again.
    EXPECT_TRUE(retry.ShouldTry("41")) << "only the last failure is kept";
}

TEST(OrderRetry, AnEmptiedKeyForgetsTheFailure)
{
    TOrderRetry retry;
    retry.Failed("41");
    // Asking with an empty key also clears the remembered failure.
    EXPECT_FALSE(retry.ShouldTry(""));
    EXPECT_TRUE(retry.ShouldTry("41")) << "written again after the key was emptied";
}

}  // namespace
