#include <gtest/gtest.h>

#include "game/memory/MemoryTexts.h"

namespace glossimo::test {
namespace {

struct DueInCase {
    long long ms;
    const char* text;
};

class DueInTest : public ::testing::TestWithParam<DueInCase> {};

constexpr long long kMinute = 60'000;
constexpr long long kHour = 60 * kMinute;
constexpr long long kDay = 24 * kHour;

// Minutes under an hour, hours under a day, else days, each rounded to the nearest whole and
// never 0.
TEST_P(DueInTest, RoundsToTheLargestWholeUnitBelowTheNext) {
    EXPECT_EQ(DueInText(GetParam().ms).toStdString(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Wording, DueInTest,
    ::testing::Values(DueInCase{-5 * kMinute, "1分钟后"}, DueInCase{0, "1分钟后"},
                      DueInCase{29'999, "1分钟后"}, DueInCase{25 * kMinute, "25分钟后"},
                      DueInCase{59 * kMinute + 29'999, "59分钟后"},
                      DueInCase{59 * kMinute + 30'000, "1小时后"}, DueInCase{3 * kHour, "3小时后"},
                      DueInCase{3 * kHour + 29 * kMinute, "3小时后"},
                      DueInCase{3 * kHour + 30 * kMinute, "4小时后"},
                      DueInCase{23 * kHour + 29 * kMinute, "23小时后"},
                      DueInCase{23 * kHour + 30 * kMinute, "1天后"}, DueInCase{2 * kDay, "2天后"},
                      DueInCase{2 * kDay + 11 * kHour, "2天后"},
                      DueInCase{2 * kDay + 12 * kHour, "3天后"}));

TEST(MemoryTextsTest, TheReviewAndStartLines) {
    EXPECT_EQ(NextDueText(3 * kHour).toStdString(), "下一个词 3小时后到期");
    EXPECT_EQ(DueTodayText(42).toStdString(), "今日待复习：42 个");
}

}  // namespace
}  // namespace glossimo::test
