// SPDX-License-Identifier: GPL-3.0-or-later
// The memory page's figures over a small memory whose every card's story is known.
#include <gtest/gtest.h>

#include <algorithm>

#include "MemoryFolder.h"

namespace glossimo {
namespace {
using test::DayAt;
using test::DaysLater;
using test::kStartMs;
using test::RatedOutcome;
using test::SeenOutcome;

constexpr long long kMinuteMs = 60'000;
constexpr long long kHourMs = 60 * kMinuteMs;

class MemorySummaryTest : public test::MemoryFolderTest {
  protected:
    void SetUp() override {
        ASSERT_EQ(store_.Open().opening, MemoryStore::Opening::Created);
        // mastered: due on day 2, rated on day 3 (a due rating, recalled) and early on day 11,
        // with a stability of 42 days.
        // forgotten: due on day 2, forgotten on day 5 (a due rating, not recalled), due again
        // 983 minutes later.
        Round({RatedOutcome("mastered", "掌握", Rating::Good, "甲"),
               RatedOutcome("forgotten", "忘记", Rating::Good, "甲")},
              0);
        Round({RatedOutcome("mastered", "掌握", Rating::Good, "甲")}, 3);
        Round({RatedOutcome("forgotten", "忘记", Rating::Again, "甲")}, 5);
        // new: only seen; learning: due 305 minutes later; review: due on day 12.
        Round(
            {SeenOutcome("new", "新", "乙"), RatedOutcome("learning", "学习", Rating::Again, "乙"),
             RatedOutcome("review", "复习", Rating::Good, "乙")},
            10);
        Round({RatedOutcome("mastered", "掌握", Rating::Good, "甲")}, 11);
    }

    void Round(const std::vector<RoundOutcome>& outcomes, double day) {
        ASSERT_TRUE(store_.RecordRound(outcomes, DaysLater(day)));
    }

    MemoryStore store_{DatabasePath()};
};

TEST_F(MemorySummaryTest, CountsCardsByState) {
    const MemorySummary summary = store_.Summary(DayAt(DaysLater(11)));
    EXPECT_EQ(summary.newCards, 1);
    // forgotten and learning.
    EXPECT_EQ(summary.learning, 2);
    EXPECT_EQ(summary.review, 1);
    EXPECT_EQ(summary.mastered, 1);
}

TEST_F(MemorySummaryTest, CountsEachLibrarysCardsByState) {
    const MemorySummary summary = store_.Summary(DayAt(DaysLater(11)));
    ASSERT_EQ(summary.libraries.size(), 2u);
    // new and learning are learning; review is reviewing.
    EXPECT_EQ(summary.libraries[0].library, "乙");
    EXPECT_EQ(summary.libraries[0].learning, 2);
    EXPECT_EQ(summary.libraries[0].reviewing, 1);
    EXPECT_EQ(summary.libraries[0].mastered, 0);
    // forgotten is learning.
    EXPECT_EQ(summary.libraries[1].library, "甲");
    EXPECT_EQ(summary.libraries[1].learning, 1);
    EXPECT_EQ(summary.libraries[1].reviewing, 0);
    EXPECT_EQ(summary.libraries[1].mastered, 1);
}

TEST_F(MemorySummaryTest, CountsDueCardsPerDayWithTheOverdueOnDayZero) {
    std::vector<int> expected(30, 0);
    expected[0] = 2;  // forgotten and learning, both overdue
    expected[1] = 1;  // review
    EXPECT_EQ(store_.Summary(DayAt(DaysLater(11))).duePerDay, expected);

    // Days are the learner's, from 04:00 to 04:00 (UTC here): review, due at 08:00 on day 12,
    // is due today from 04:00 on, and tomorrow until then.
    std::vector<int> dayLater(30, 0);
    dayLater[0] = 3;
    EXPECT_EQ(store_.Summary(DayAt(DaysLater(12))).duePerDay, dayLater);
    EXPECT_EQ(store_.Summary(DayAt(DaysLater(12) - 4 * kHourMs)).duePerDay, dayLater);
    EXPECT_EQ(store_.Summary(DayAt(DaysLater(12) - 4 * kHourMs - 1)).duePerDay, expected);

    // The mastered card falls due on day 53: 30 days ahead of day 24, on the last day shown.
    std::vector<int> monthLater(30, 0);
    monthLater[0] = 3;
    monthLater[29] = 1;
    EXPECT_EQ(store_.Summary(DayAt(DaysLater(24))).duePerDay, monthLater);
    EXPECT_EQ(store_.Summary(DayAt(DaysLater(23))).duePerDay[29], 0);
}

// A card forgotten today comes back at its own time, not at once: until then it is in no
// figure, and the three readings of a day agree.
TEST_F(MemorySummaryTest, ACardForgottenTodayIsDueWhenItsTimeComes) {
    // learning was forgotten at 08:00 on day 10 and falls due 305 minutes later.
    const auto figures = [this](long long nowMs) {
        const LearnerDay day = DayAt(nowMs);
        const std::vector<DueCard> cards = store_.DueCards(day);
        EXPECT_EQ(store_.DueCount(day).cards, static_cast<int>(cards.size()));
        EXPECT_EQ(store_.Summary(day).duePerDay[0], static_cast<int>(cards.size()));
        return std::any_of(cards.begin(), cards.end(),
                           [](const DueCard& due) { return due.card.word == "learning"; });
    };
    EXPECT_FALSE(figures(DaysLater(10) + 304 * kMinuteMs));
    EXPECT_TRUE(figures(DaysLater(10) + 305 * kMinuteMs));
}

// Of the cards due today, those last rated Again before today began.
TEST_F(MemorySummaryTest, TellsTheForgottenAmongTheDue) {
    const DueTally onDay11 = store_.DueCount(DayAt(DaysLater(11)));
    EXPECT_EQ(onDay11.cards, 2);
    EXPECT_EQ(onDay11.forgotten, 2);
    const DueTally onDay12 = store_.DueCount(DayAt(DaysLater(12)));
    EXPECT_EQ(onDay12.cards, 3);
    EXPECT_EQ(onDay12.forgotten, 2);
}

// What fills a board: rated cards not due, the nearest to falling due first; a card only seen
// has no due time and is not among them.
TEST_F(MemorySummaryTest, GivesTheCardsNearestToFallingDue) {
    const LearnerDay day = DayAt(DaysLater(11));
    const std::vector<DueCard> near = store_.NearlyDueCards(day, 5);
    ASSERT_EQ(near.size(), 2u);
    EXPECT_EQ(near[0].card.word, "review");
    EXPECT_EQ(near[1].card.word, "mastered");
    ASSERT_EQ(store_.NearlyDueCards(day, 1).size(), 1u);
    EXPECT_TRUE(store_.NearlyDueCards(day, 0).empty());
}

TEST_F(MemorySummaryTest, MeasuresRetentionOverTheRatingsOfDueCards) {
    const MemorySummary summary = store_.Summary(DayAt(DaysLater(11)));
    // mastered on day 3 and forgotten on day 5; the first ratings and the early one on day 11
    // were not of due cards.
    EXPECT_EQ(summary.reviewsRated, 2);
    EXPECT_EQ(summary.reviewsRecalled, 1);
}

TEST(MemorySummaryClosed, AnUnopenedMemoryIsEmpty) {
    const MemoryStore store(QStringLiteral("/nonexistent/Memory.db"));
    const MemorySummary summary = store.Summary(DayAt(kStartMs));
    EXPECT_EQ(summary.newCards + summary.learning + summary.review + summary.mastered, 0);
    EXPECT_TRUE(summary.libraries.empty());
    EXPECT_TRUE(summary.dueToday.empty());
    EXPECT_EQ(summary.duePerDay, std::vector<int>(30, 0));
    EXPECT_EQ(summary.reviewsRated, 0);
}

}  // namespace
}  // namespace glossimo
