// SPDX-License-Identifier: GPL-3.0-or-later
// The scheduler against values worked out by hand from the published formulas, step by step:
// each row of a sequence is (days since the previous rating, rating) and the stability and
// difficulty expected after it. The first row of each sequence is the card's first rating.
#include <gtest/gtest.h>

#include <vector>

#include "RowName.h"
#include "memory/Fsrs.h"

namespace glossimo {
namespace {
// Relative: stabilities run from a tenth of a day to a hundred days.
constexpr double kTolerance = 1e-7;

struct Step {
    double elapsedDays;
    Rating rating;
    double stability;
    double difficulty;
};

struct Sequence {
    const char* name;
    std::vector<Step> steps;
};

constexpr Rating kAgain = Rating::Again;
constexpr Rating kHard = Rating::Hard;
constexpr Rating kGood = Rating::Good;
constexpr Rating kEasy = Rating::Easy;

// Worked out with f = 0.9^(-1/w20) - 1, R = (1 + f t / S)^-w20, and:
//   first:     S = w[G-1], D = clamp(w4 - e^(w5 (G-1)) + 1)
//   D':        D + (-w6 (G-3)) (10-D)/9, reverted: w7 D0(Easy) + (1-w7) D', clamped to 1..10
//   recall:    S (1 + e^w8 (11-D) S^-w9 (e^(w10 (1-R)) - 1) [w15 if Hard] [w16 if Easy])
//   lapse:     min(w11 D^-w12 ((S+1)^w13 - 1) e^(w14 (1-R)), S / e^(w17 w18))
//   same day:  S e^(w17 (G-3+w18)) S^-w19, at least S for Good and Easy
// always with the difficulty before the step. E.g. a first Good: D = 6.4133 - e^1.6668 + 1 =
// 2.11810397; three days on, R = (1 + f 3/2.3065)^-0.1542 = 0.8748..., and S grows to
// 2.3065 (1 + e^1.8722 (11 - 2.1181) 2.3065^-0.1666 (e^(0.796 (1-R)) - 1)) = 13.8269...
const Sequence kSequences[] = {
    {"FirstGood", {{0, kGood, 2.3065, 2.11810397}}},
    {"FirstAgain", {{0, kAgain, 0.212, 6.4133}}},
    {"GoodThenGoodGoodAgainGood",
     {{0, kGood, 2.3065, 2.11810397},
      {3, kGood, 13.82690369, 2.111214236},
      {8, kGood, 42.06296043, 2.104331391},
      {20, kAgain, 2.630971414, 7.389975788},
      {2, kGood, 6.189537975, 7.377814182}}},
    {"AgainThenSameDayGoodAndAgain",
     {{0, kAgain, 0.212, 6.4133},
      {0.25, kGood, 0.2466891878, 6.402115069},
      {0.5, kAgain, 0.09603383636, 8.802628058},
      {2, kGood, 0.8046248789, 8.789053799}}},
    {"HardAndEasyRecalls",
     {{0, kHard, 1.2931, 5.112170706},
      {2, kHard, 4.469455348, 6.740459511},
      {5, kEasy, 20.67117267, 5.636501343},
      {30, kEasy, 107.7900993, 4.1636518}}},
    // A lapse long after an easy start is capped by what a same-day Again would leave.
    {"EasyThenLateLapseThenSameDayEasy",
     {{0, kEasy, 8.2956, 1},
      {60, kAgain, 1.862291308, 7.026989569},
      {0.1, kEasy, 3.231248757, 6.018776395}}},
    // On a stable card the same-day formula alone would lower S: a Good keeps it.
    {"SameDayGoodNeverLowersStability",
     {{0, kEasy, 8.2956, 1}, {10, kGood, 44.09694244, 1}, {0.2, kGood, 44.09694244, 1}}},
};

class FsrsSequence : public ::testing::TestWithParam<Sequence> {};

TEST_P(FsrsSequence, FollowsThePublishedFormulas) {
    const FsrsScheduler scheduler;
    MemoryState memory;
    const std::vector<Step>& steps = GetParam().steps;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        memory = i == 0 ? scheduler.First(step.rating)
                        : scheduler.Next(memory, step.elapsedDays, step.rating);
        SCOPED_TRACE("step " + std::to_string(i));
        EXPECT_NEAR(memory.stability, step.stability, step.stability * kTolerance);
        EXPECT_NEAR(memory.difficulty, step.difficulty, step.difficulty * kTolerance);
    }
}

INSTANTIATE_TEST_SUITE_P(Ratings, FsrsSequence, ::testing::ValuesIn(kSequences), test::RowName());

TEST(FsrsCurve, RecallIsCertainAtOnceAndNinetyPercentAfterStabilityDays) {
    const FsrsScheduler scheduler;
    for (const double stability : {0.212, 2.3065, 10.0, 365.0}) {
        EXPECT_DOUBLE_EQ(scheduler.Retrievability(stability, 0), 1);
        EXPECT_NEAR(scheduler.Retrievability(stability, stability), 0.9, 1e-12);
        EXPECT_NEAR(scheduler.IntervalDays(stability), stability, stability * 1e-12);
    }
    // Twice the stability: (1 + 2f)^-w20.
    EXPECT_NEAR(scheduler.Retrievability(10, 20), 0.8458846451, 1e-9);
}

TEST(FsrsCurve, ALowerRetentionWaitsLonger) {
    const FsrsScheduler scheduler(FsrsScheduler::kDefaultWeights, 0.8);
    // S/f (0.8^(-1/w20) - 1)
    EXPECT_NEAR(scheduler.IntervalDays(10), 33.15959786, 1e-7);
    EXPECT_NEAR(scheduler.Retrievability(10, scheduler.IntervalDays(10)), 0.8, 1e-12);
}

// A clock set back puts a card's last review in the future: the time since is then none, as
// on the same day, and recall is certain.
class FsrsClockSetBack : public ::testing::TestWithParam<Rating> {};

TEST_P(FsrsClockSetBack, ANegativeElapsedTimeCountsAsNone) {
    const FsrsScheduler scheduler;
    const MemoryState memory = scheduler.First(Rating::Good);
    const MemoryState sameDay = scheduler.Next(memory, 0, GetParam());
    for (const double elapsedDays : {-0.5, -1.0, -1826.0}) {
        SCOPED_TRACE(elapsedDays);
        const MemoryState next = scheduler.Next(memory, elapsedDays, GetParam());
        EXPECT_DOUBLE_EQ(next.stability, sameDay.stability);
        EXPECT_DOUBLE_EQ(next.difficulty, sameDay.difficulty);
        EXPECT_DOUBLE_EQ(scheduler.Retrievability(memory.stability, elapsedDays), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Ratings, FsrsClockSetBack,
                         ::testing::Values(Rating::Again, Rating::Hard, Rating::Good,
                                           Rating::Easy));

TEST(FsrsCurve, StabilityKeepsAFloorThroughSameDayLapses) {
    const FsrsScheduler scheduler;
    MemoryState memory = scheduler.First(Rating::Again);
    for (int i = 0; i < 200; ++i) memory = scheduler.Next(memory, 0, Rating::Again);
    EXPECT_DOUBLE_EQ(memory.stability, 0.001);
    // The damping slows the climb near 10 and the mean reversion holds it just under.
    EXPECT_GT(memory.difficulty, 9.9);
    EXPECT_LE(memory.difficulty, 10);
    EXPECT_GT(scheduler.Retrievability(memory.stability, 1), 0);
}

}  // namespace
}  // namespace glossimo
