// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "RowName.h"
#include "game/memory/MemoryTexts.h"

namespace glossimo::test {
namespace {

// Checks the wording helpers that turn counts and millisecond spans into Chinese status lines by
// comparing each helper's output, converted to std::string, with a fixed expected line.
// Parametrised tables cover three helpers: the due-in wording at its rounding edges, the review
// summary with and without a known comeback time, and book progress with its day estimate and
// thousands separators. Plain tests cover the next-due, due-today, fill and day-task lines. Each
// helper is called directly with literal arguments, so no test depends on another.
struct DueInCase {
    long long ms;
    const char* text;
};

class DueInTest : public ::testing::TestWithParam<DueInCase> {};

// Spans are in milliseconds, so every row below can be written as a sum of whole units plus a few
// milliseconds.
constexpr long long kMinute = 60'000;
constexpr long long kHour = 60 * kMinute;
constexpr long long kDay = 24 * kHour;

// Minutes under an hour, hours under a day, else days, each rounded to the nearest whole and
// never 0.
TEST_P(DueInTest, RoundsToTheLargestWholeUnitBelowTheNext) {
    EXPECT_EQ(DueInText(GetParam().ms).toStdString(), GetParam().text);
}

// Rows sit on the rounding edges. 29,999 ms rounds to 0 minutes yet shows 1, and a negative span
// shows 1 too. 59 min + 30,000 ms rounds to 60 minutes and so moves up to 1 hour. 3 h 29 min stays
// 3 hours while 3 h 30 min becomes 4. 23 h 30 min rounds to 24 hours and so moves up to 1 day.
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
    // The expected line holds the same 3-hour wording that DueInTest expects, placed inside the
    // next-word sentence.
    EXPECT_EQ(NextDueText(3 * kHour).toStdString(), "下一个词 3小时后到期");
    EXPECT_EQ(DueTodayText(42, 0).toStdString(), "今日待复习 42 个");
    // A second argument of 0 drops the bracketed count of words forgotten yesterday; 2 adds it.
    EXPECT_EQ(DueTodayText(13, 2).toStdString(), "今日待复习 13 个（昨天忘记的 2 个）");
    EXPECT_EQ(NearlyDueFillText(13, 5).toStdString(), "13 个到期，另加 5 个快到期的词");
}

struct ReviewResultCase {
    const char* name;
    int reviewed;
    int forgotten;
    std::optional<long long> msUntilBack;
    const char* text;
};

class ReviewResultTest : public ::testing::TestWithParam<ReviewResultCase> {};

TEST_P(ReviewResultTest, SaysWhatWasRememberedAndWhenTheForgottenComeBack) {
    const ReviewResultCase& row = GetParam();
    EXPECT_EQ(ReviewResultText(row.reviewed, row.forgotten, row.msUntilBack).toStdString(),
              row.text);
}

// Remembered is reviewed minus forgotten, e.g. 18 − 2 = 16 and 7 − 1 = 6. The comeback clause
// appears only when msUntilBack holds a value, in minutes for 25 minutes and in hours for 5 hours.
// ComebackUnknown shows that 3 forgotten with no time gives no clause at all.
INSTANTIATE_TEST_SUITE_P(
    Wording, ReviewResultTest,
    ::testing::Values(
        ReviewResultCase{"TwoForgotten", 18, 2, 5 * kHour,
                         "复习 18 个：记住 16 个，忘记 2 个；忘记的词约 5 小时后再见"},
        ReviewResultCase{"BackInMinutes", 7, 1, 25 * kMinute,
                         "复习 7 个：记住 6 个，忘记 1 个；忘记的词约 25 分钟后再见"},
        ReviewResultCase{"NoneForgotten", 18, 0, std::nullopt, "复习 18 个：记住 18 个，忘记 0 个"},
        ReviewResultCase{"ComebackUnknown", 18, 3, std::nullopt,
                         "复习 18 个：记住 15 个，忘记 3 个"}),
    test::RowName());

struct BookProgressCase {
    const char* name;
    int learnt;
    int total;
    int perDay;
    const char* text;
};

class BookProgressTest : public ::testing::TestWithParam<BookProgressCase> {};

// Days are the words left over the day's count, rounded up; thousands take a comma.
TEST_P(BookProgressTest, SaysWhatIsLearntAndHowManyDaysAreLeft) {
    const BookProgressCase& row = GetParam();
    EXPECT_EQ(BookProgressText(QStringLiteral("四级词书"), row.learnt, row.total, row.perDay)
                  .toStdString(),
              row.text);
}

// Worked days: (2800 − 312) / 18 = 2488 / 18 = 138.2, shown as 139. One word left at 18 a day
// still takes 1 day. 90 / 45 is exactly 2. (1,234,567 − 1,000) / 90 = 13,706.3, shown as 13,707.
// When learnt equals total the day clause gives way to the finished wording.
INSTANTIATE_TEST_SUITE_P(
    Wording, BookProgressTest,
    ::testing::Values(
        BookProgressCase{"Started", 312, 2800, 18,
                         "《四级词书》已学 312 / 2,800，按每天 18 个约 139 天学完"},
        BookProgressCase{"LastDayPart", 2799, 2800, 18,
                         "《四级词书》已学 2,799 / 2,800，按每天 18 个约 1 天学完"},
        BookProgressCase{"WholeDays", 0, 90, 45,
                         "《四级词书》已学 0 / 90，按每天 45 个约 2 天学完"},
        BookProgressCase{"Millions", 1000, 1234567, 90,
                         "《四级词书》已学 1,000 / 1,234,567，按每天 90 个约 13,707 天学完"},
        BookProgressCase{"AllLearnt", 2800, 2800, 18, "《四级词书》已学 2,800 / 2,800，全部学完"}),
    test::RowName());

TEST(MemoryTextsTest, TheDayTaskLines) {
    EXPECT_EQ(DayProgressText(12, 30, 0, 18).toStdString(), "今日：复习 12/30，新词 0/18");
    // Separators apply here too: 1000 becomes 1,000 while 999 is unchanged.
    EXPECT_EQ(DayProgressText(999, 1000, 5, 90).toStdString(), "今日：复习 999/1,000，新词 5/90");
    EXPECT_EQ(DayDoneText(7).toStdString(), "今日任务完成！明天有 7 个词到期。");
}

}  // namespace
}  // namespace glossimo::test
