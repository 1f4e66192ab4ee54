// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's day: 04:00 to 04:00 local time, whatever the zone.
#include <gtest/gtest.h>

#include "RowName.h"
#include "memory/DueTime.h"
#include "memory/LearnerDay.h"

namespace glossimo {
namespace {

constexpr long long kHour = 3'600'000;
constexpr long long kMinute = 60'000;
// 2026-12-13 00:00 UTC.
constexpr long long kMidnightUtc = 1'797'120'000'000;

struct LearnerDayCase {
    const char* name;
    long long utcOffsetMs;
    long long localMs;  // the local time, from 2026-12-13 00:00 local
    long long startLocalMs;
};

class LearnerDayTest : public ::testing::TestWithParam<LearnerDayCase> {};

TEST_P(LearnerDayTest, BeginsAtFourInTheMorningLocalTime) {
    const LearnerDayCase& row = GetParam();
    // The UTC moment whose local time is `localMs` after local midnight.
    const long long localMidnight = kMidnightUtc - row.utcOffsetMs;
    const LearnerDay day = LearnerDay::At(localMidnight + row.localMs, row.utcOffsetMs);
    EXPECT_EQ(day.nowMs, localMidnight + row.localMs);
    EXPECT_EQ(day.startMs, localMidnight + row.startLocalMs);
    EXPECT_EQ(day.endMs, day.startMs + kMsPerDay);
}

INSTANTIATE_TEST_SUITE_P(
    Hours, LearnerDayTest,
    ::testing::Values(
        LearnerDayCase{"ChinaJustBeforeFour", 8 * kHour, 3 * kHour + 59 * kMinute,
                       4 * kHour - kMsPerDay},
        LearnerDayCase{"ChinaLastMillisecond", 8 * kHour, 4 * kHour - 1, 4 * kHour - kMsPerDay},
        LearnerDayCase{"ChinaAtFour", 8 * kHour, 4 * kHour, 4 * kHour},
        LearnerDayCase{"ChinaBeforeMidnight", 8 * kHour, 23 * kHour + 59 * kMinute, 4 * kHour},
        LearnerDayCase{"ChinaAfterMidnight", 8 * kHour, kMsPerDay + 30 * kMinute, 4 * kHour},
        LearnerDayCase{"UtcAtNoon", 0, 12 * kHour, 4 * kHour},
        LearnerDayCase{"WestOfUtcAtOne", -5 * kHour, kHour, 4 * kHour - kMsPerDay},
        LearnerDayCase{"WestOfUtcAtFive", -5 * kHour, 5 * kHour, 4 * kHour}),
    test::RowName());

// Before 1970 the day still begins at 04:00, not at 04:00 of the next day.
TEST(LearnerDayBefore1970, RoundsDown) {
    const LearnerDay day = LearnerDay::At(-kHour, 0);  // 1969-12-31 23:00 UTC
    EXPECT_EQ(day.startMs, 4 * kHour - kMsPerDay);
}

struct DaysSinceCase {
    const char* name;
    long long localMs;  // the moment, from 2026-12-13 00:00 in China
    int days;           // learner's days begun since, asked on 2026-12-13 at 23:00
};

class LearnerDaysSinceTest : public ::testing::TestWithParam<DaysSinceCase> {};

// Counted in the learner's days, not in 24 hours: the small hours belong to the day before.
TEST_P(LearnerDaysSinceTest, CountsTheLearnersDaysBegunSince) {
    const long long localMidnight = kMidnightUtc - 8 * kHour;
    const LearnerDay day = LearnerDay::At(localMidnight + 23 * kHour, 8 * kHour);
    EXPECT_EQ(LearnerDaysSince(day, localMidnight + GetParam().localMs), GetParam().days);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, LearnerDaysSinceTest,
    ::testing::Values(DaysSinceCase{"Later", 24 * kHour, 0},
                      DaysSinceCase{"AtFourToday", 4 * kHour, 0},
                      DaysSinceCase{"JustBeforeFourToday", 4 * kHour - 1, 1},
                      DaysSinceCase{"YesterdayAtFour", 4 * kHour - kMsPerDay, 1},
                      DaysSinceCase{"JustBeforeFourYesterday", 4 * kHour - kMsPerDay - 1, 2},
                      DaysSinceCase{"AWeekAgoAtNoon", 12 * kHour - 7 * kMsPerDay, 7}),
    test::RowName());

}  // namespace
}  // namespace glossimo
