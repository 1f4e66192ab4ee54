// The memory page's figures over a small memory whose every card's story is known.
#include <gtest/gtest.h>

#include "MemoryFolder.h"

namespace glossimo {
namespace {
using test::DaysLater;
using test::kStartMs;
using test::RatedOutcome;
using test::SeenOutcome;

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
    const MemorySummary summary = store_.Summary(DaysLater(11));
    EXPECT_EQ(summary.newCards, 1);
    // forgotten and learning.
    EXPECT_EQ(summary.learning, 2);
    EXPECT_EQ(summary.review, 1);
    EXPECT_EQ(summary.mastered, 1);
}

TEST_F(MemorySummaryTest, CountsEachLibrarysCardsAndMasteredOnes) {
    const MemorySummary summary = store_.Summary(DaysLater(11));
    ASSERT_EQ(summary.libraries.size(), 2u);
    EXPECT_EQ(summary.libraries[0].library, "乙");
    EXPECT_EQ(summary.libraries[0].cards, 3);
    EXPECT_EQ(summary.libraries[0].mastered, 0);
    EXPECT_EQ(summary.libraries[1].library, "甲");
    EXPECT_EQ(summary.libraries[1].cards, 2);
    EXPECT_EQ(summary.libraries[1].mastered, 1);
}

TEST_F(MemorySummaryTest, CountsDueCardsPerDayWithTheOverdueOnDayZero) {
    std::vector<int> expected(30, 0);
    expected[0] = 2;  // forgotten and learning, both overdue
    expected[1] = 1;  // review
    EXPECT_EQ(store_.Summary(DaysLater(11)).duePerDay, expected);

    // A day is 24 hours from the moment asked about: review falls due at its very start.
    std::vector<int> dayLater(30, 0);
    dayLater[0] = 3;
    EXPECT_EQ(store_.Summary(DaysLater(12)).duePerDay, dayLater);

    // The mastered card falls due on day 53: 30 days ahead of day 24, on the last day shown.
    std::vector<int> monthLater(30, 0);
    monthLater[0] = 3;
    monthLater[29] = 1;
    EXPECT_EQ(store_.Summary(DaysLater(24)).duePerDay, monthLater);
    EXPECT_EQ(store_.Summary(DaysLater(23)).duePerDay[29], 0);
}

TEST_F(MemorySummaryTest, MeasuresRetentionOverTheRatingsOfDueCards) {
    const MemorySummary summary = store_.Summary(DaysLater(11));
    // mastered on day 3 and forgotten on day 5; the first ratings and the early one on day 11
    // were not of due cards.
    EXPECT_EQ(summary.reviewsRated, 2);
    EXPECT_EQ(summary.reviewsRecalled, 1);
}

TEST(MemorySummaryClosed, AnUnopenedMemoryIsEmpty) {
    const MemoryStore store(QStringLiteral("/nonexistent/Memory.db"));
    const MemorySummary summary = store.Summary(kStartMs);
    EXPECT_EQ(summary.newCards + summary.learning + summary.review + summary.mastered, 0);
    EXPECT_TRUE(summary.libraries.empty());
    EXPECT_EQ(summary.duePerDay, std::vector<int>(30, 0));
    EXPECT_EQ(summary.reviewsRated, 0);
}

}  // namespace
}  // namespace glossimo
