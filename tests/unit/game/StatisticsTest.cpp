// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "RowName.h"
#include "game/challenge/Statistics.h"

namespace glossimo {
namespace {

// Table checks of the challenge statistics: running accuracy shown with two decimals, accuracy and
// vocabulary estimate at a challenge's end, and the text and unit count for a duration held as a
// fraction of a day. Rows sit on rounding edges, with ties going to the even neighbour for the
// estimate and the time figures, and one unit count beyond 32 bits. kMs turns a count of
// milliseconds into that day fraction, as DurationDays does in the code under test.
constexpr double kMs = 1.0 / kMsPerDay;  // one millisecond in days

struct AccuracyRow {
    const char* name;
    int pairs;
    int errors;
    const char* shown;
};

class RunningAccuracyTest : public testing::TestWithParam<AccuracyRow> {};

TEST_P(RunningAccuracyTest, ShowsTwoDecimals) {
    const AccuracyRow& row = GetParam();
    // Rows: 2 of 3 is 66.666…, shown as 66.67, while 29 of 32 is exactly 90.625 and is shown as
    // 90.63; no attempts at all give 0.00.
    EXPECT_EQ(FormatAccuracy(RunningAccuracy(row.pairs, row.errors)), row.shown);
}

// The share of right attempts among all attempts: matched / (matched + errors).
INSTANTIATE_TEST_SUITE_P(Statistics, RunningAccuracyTest,
                         testing::Values(AccuracyRow{"NoAttempts", 0, 0, "0.00"},
                                         AccuracyRow{"FirstMatch", 1, 0, "100.00"},
                                         AccuracyRow{"OneRightOneWrong", 1, 1, "50.00"},
                                         AccuracyRow{"TenRightTenWrong", 10, 10, "50.00"},
                                         AccuracyRow{"ThreeMatchesOneError", 3, 1, "75.00"},
                                         AccuracyRow{"ErrorsAddedToAttempts", 18, 6, "75.00"},
                                         AccuracyRow{"MoreErrorsThanMatches", 2, 3, "40.00"},
                                         AccuracyRow{"ErrorsOnly", 0, 4, "0.00"},
                                         AccuracyRow{"TwoMatchesOneError", 2, 1, "66.67"},
                                         AccuracyRow{"OneInEight", 7, 1, "87.50"},
                                         AccuracyRow{"HalfHundredthRoundsUp", 29, 3, "90.63"}),
                         test::RowName());

struct EstimateRow {
    const char* name;
    int target;
    int errors;
    int librarySize;
    double accuracy;
    long long estimate;
};

class ChallengeAccuracyTest : public testing::TestWithParam<EstimateRow> {};

TEST_P(ChallengeAccuracyTest, GivesAccuracyAndEstimate) {
    const EstimateRow& row = GetParam();
    const double accuracy = ChallengeAccuracy(row.target, row.errors);
    // 48 right of 54 is 8000/90 percent, so EXPECT_DOUBLE_EQ compares within a few ulps rather
    // than exactly.
    EXPECT_DOUBLE_EQ(accuracy, row.accuracy);
    EXPECT_EQ(VocabularyEstimate(accuracy, row.librarySize), row.estimate);
}

// Accuracy is (target − errors)/target in percent, never below 0; the estimate is that share of
// the library rounded to even: 50% of 41 is 20.5, giving 20, and 50% of 43 is 21.5, giving 22.
INSTANTIATE_TEST_SUITE_P(Statistics, ChallengeAccuracyTest,
                         testing::Values(EstimateRow{"Flawless", 18, 0, 40, 100.0, 40},
                                         EstimateRow{"HalfTieDownToEven", 18, 9, 41, 50.0, 20},
                                         EstimateRow{"HalfTieUpToEven", 18, 9, 43, 50.0, 22},
                                         EstimateRow{"MoreErrorsThanTarget", 18, 19, 500, 0.0, 0},
                                         EstimateRow{"AllErrors", 54, 54, 300, 0.0, 0},
                                         EstimateRow{"ThreeLevels", 54, 6, 90, 8'000.0 / 90, 80}),
                         test::RowName());

struct TimeRow {
    const char* name;
    double days;
    const char* text;
    std::int32_t units;
};

class TimeFiguresTest : public testing::TestWithParam<TimeRow> {};

TEST_P(TimeFiguresTest, GivesTextAndUnits) {
    const TimeRow& row = GetParam();
    EXPECT_EQ(TimeText(row.days), row.text);
    EXPECT_EQ(TimeUnits(row.days), row.units);
}

// Units are hundred-millionths of a day, rounded to even: 187,045 ms is 0.00216487… day, so 216487
// units. Whole days are left out of the text, so 1 day plus 3,723,004 ms reads 1:2:3.004.
INSTANTIATE_TEST_SUITE_P(
    Statistics, TimeFiguresTest,
    testing::Values(TimeRow{"Zero", 0.0, "0:0:0.000", 0},
                    TimeRow{"MillisecondsInThreeDigits", 187045 * kMs, "0:3:7.045", 216487},
                    TimeRow{"MillisecondsWithALeadingZero", 34073 * kMs, "0:0:34.073", 39436},
                    TimeRow{"MillisecondsWithTwoLeadingZeros", 2007 * kMs, "0:0:2.007", 2323},
                    TimeRow{"RecordExample", 312345 * kMs, "0:5:12.345", 361510},
                    TimeRow{"HoursModuloDay", 1.0 + 3723004 * kMs, "1:2:3.004", 104309032},
                    // 1/512 day is 195312.5 units and 168750 ms; 3/512 day is 585937.5 units.
                    TimeRow{"UnitsTieDownToEven", 1.0 / 512, "0:2:48.750", 195312},
                    TimeRow{"UnitsTieUpToEven", 3.0 / 512, "0:8:26.250", 585938},
                    // 1/2048 day is 42187.5 ms; 3/2048 day is 126562.5 ms.
                    TimeRow{"MillisecondTieUpToEven", 1.0 / 2048, "0:0:42.188", 48828},
                    TimeRow{"MillisecondTieDownToEven", 3.0 / 2048, "0:2:6.562", 146484},
                    // 50 days are 5,000,000,000 units: only the low 32 bits are kept.
                    TimeRow{"UnitsKeepLow32Bits", 50.0, "0:0:0.000", 705032704}),
    test::RowName());

TEST(DurationDaysTest, CountsMillisecondsAsDays) {
    // DurationDays agrees with kMs to within 1e-15 day and gives TimeText the same text as the
    // table row.
    EXPECT_NEAR(DurationDays(187'045), 187'045 * kMs, 1e-15);
    EXPECT_EQ(TimeText(DurationDays(187'045)), "0:3:7.045");
    EXPECT_EQ(DurationDays(0), 0.0);
}

}  // namespace
}  // namespace glossimo
