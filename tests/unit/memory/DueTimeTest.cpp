// SPDX-License-Identifier: GPL-3.0-or-later
// How intervals become due times: minutes under a day, whole days from one day on.
#include <gtest/gtest.h>

#include "RowName.h"
#include "memory/DueTime.h"

namespace glossimo {
namespace {
constexpr long long kNowMs = 1'796'803'200'000;

struct Rounding {
    const char* name;
    double intervalDays;
    long long expectedMs;  // after now
};

const Rounding kRoundings[] = {
    {"AtLeastAMinute", 0.0001, kMsPerMinute},
    {"FirstAgainToTheMinute", 0.212, 305 * kMsPerMinute},
    {"HalfADay", 0.5, 720 * kMsPerMinute},
    {"JustUnderADayIsADay", 0.99999, kMsPerDay},
    {"OneDay", 1, kMsPerDay},
    {"DaysRoundDown", 1.49, kMsPerDay},
    {"HalfADayRoundsUp", 1.5, 2 * kMsPerDay},
    {"FirstGood", 2.3065, 2 * kMsPerDay},
    {"CappedAtAHundredYears", 1e9, 36500 * kMsPerDay},
};

class DueTimeRounding : public ::testing::TestWithParam<Rounding> {};

TEST_P(DueTimeRounding, FollowsTheRule) {
    EXPECT_EQ(DueMsAfter(kNowMs, GetParam().intervalDays), kNowMs + GetParam().expectedMs);
}

INSTANTIATE_TEST_SUITE_P(Intervals, DueTimeRounding, ::testing::ValuesIn(kRoundings),
                         test::RowName());

}  // namespace
}  // namespace glossimo
