// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "RowName.h"
#include "audio/SpeechRate.h"

namespace glossimo::test {
namespace {

// Checks SpeedToRate's mapping from words per minute to the engine's rate, where 150 gives 0. At
// 75 speech is stretched by 150 / 75 = 2, which gives −0.5. Paces the engine cannot reach are
// clamped to −1 or 1.
struct RateRow {
    const char* name;
    int wordsPerMinute;
    double rate;
};

class SpeechRateTest : public ::testing::TestWithParam<RateRow> {};

TEST_P(SpeechRateTest, StretchesSpeechByTheOrdinaryPaceOverTheSpeed) {
    EXPECT_NEAR(SpeedToRate(GetParam().wordsPerMinute), GetParam().rate, 1e-9);
}

// The rows for 0 and −150 show that a speed of zero or below gives the slowest rate, with no
// division and no change of sign.
INSTANTIATE_TEST_SUITE_P(
    Speeds, SpeechRateTest,
    ::testing::Values(RateRow{"OrdinaryPace", 150, 0.0}, RateRow{"ReadingPace", 120, -0.125},
                      RateRow{"HalfPace", 75, -0.5}, RateRow{"SlowestTheEngineReaches", 50, -1.0},
                      RateRow{"SlowerStillIsClamped", 30, -1.0}, RateRow{"TwicePace", 300, 0.875},
                      RateRow{"FasterThanTheEngineIsClamped", 1000, 1.0},
                      RateRow{"ZeroIsTheSlowest", 0, -1.0},
                      RateRow{"NegativeIsTheSlowest", -150, -1.0}),
    RowName());

}  // namespace
}  // namespace glossimo::test
