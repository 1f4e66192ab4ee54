// SPDX-License-Identifier: GPL-3.0-or-later
// The memory page's list of today's cards, read on the clock of a learner in China at hours
// around the start of the learner's day: the same cards the start-up count counts and the
// daily review deals.
#include <gtest/gtest.h>

#include <algorithm>

#include "MemoryFolder.h"
#include "RowName.h"
#include "fakes/FixedClock.h"

namespace glossimo {
namespace {
using test::RatedOutcome;

constexpr long long kMinute = 60'000;
constexpr long long kHour = 60 * kMinute;
constexpr long long kChina = 8 * kHour;
// 2026-12-13 00:00 in China, the day the rows are read on.
constexpr long long kMidnight = 1'797'120'000'000 - kChina;

// A card's one rating, at a local time counted from kMidnight.
struct Rated {
    const char* word;
    Rating rating;
    long long localMs;
};

// Good first holds two days, Again 305 minutes.
const Rated kRatings[] = {
    {"old", Rating::Good, -2 * kMsPerDay + 3 * kHour},    // due today 03:00
    {"noon", Rating::Good, -2 * kMsPerDay + 12 * kHour},  // due today 12:00
    {"night", Rating::Again, -kMsPerDay + 23 * kHour},    // due today 04:05
    {"morning", Rating::Again, 5 * kHour},                // due today 10:05
    {"tomorrow", Rating::Good, -kMsPerDay + 10 * kHour},  // due tomorrow 10:00
};

struct HourCase {
    const char* name;
    long long localMs;
    std::vector<QString> due;  // by word
};

const HourCase kHours[] = {
    // Still yesterday's learner day: only what is due by now.
    {"At0359", 3 * kHour + 59 * kMinute, {"old"}},
    // Today's learner day begins: all that falls due before tomorrow's 04:00.
    {"At0400", 4 * kHour, {"night", "noon", "old"}},
    // Forgotten today at 05:00, "morning" comes back at its own time, 10:05.
    {"At0900", 9 * kHour, {"night", "noon", "old"}},
    {"At2359", 23 * kHour + 59 * kMinute, {"morning", "night", "noon", "old"}},
};

class DueTodayListTest : public test::MemoryFolderTest,
                         public ::testing::WithParamInterface<HourCase> {
  protected:
    void SetUp() override {
        test::MemoryFolderTest::SetUp();
        ASSERT_EQ(store_.Open().opening, MemoryStore::Opening::Created);
        // The memory as it stands at the row's hour: the ratings made by then.
        for (const Rated& rated : kRatings) {
            if (rated.localMs > GetParam().localMs) continue;
            ASSERT_TRUE(store_.RecordRound(
                {RatedOutcome(rated.word, QStringLiteral("义"), rated.rating, "甲")},
                kMidnight + rated.localMs));
        }
        clock_.offsetMs = kChina;
        clock_.epochMs = kMidnight + GetParam().localMs;
    }

    LearnerDay Today() const { return LearnerDay::At(clock_.UtcEpochMs(), clock_.UtcOffsetMs()); }

    MemoryStore store_{DatabasePath()};
    test::FixedClock clock_;
};

TEST_P(DueTodayListTest, ListsTheCardsTheStartUpCountsAndTheReviewDeals) {
    const LearnerDay today = Today();
    const MemorySummary summary = store_.Summary(today);
    std::vector<QString> listed;
    for (const TodaysCard& card : summary.dueToday) listed.push_back(card.card.word);
    EXPECT_EQ(listed, GetParam().due) << "by library, then by word";

    EXPECT_EQ(store_.DueCount(today).cards, static_cast<int>(listed.size()));
    EXPECT_EQ(summary.duePerDay[0], static_cast<int>(listed.size()));
    std::vector<QString> dealt;
    for (const DueCard& card : store_.DueCards(today)) dealt.push_back(card.card.word);
    std::sort(dealt.begin(), dealt.end());
    EXPECT_EQ(dealt, listed);
}

INSTANTIATE_TEST_SUITE_P(Hours, DueTodayListTest, ::testing::ValuesIn(kHours), test::RowName());

// What each card of the list says: its meaning, its library, whether its last rating forgot it,
// and how many learner's days have begun since then.
class DueTodayListCard : public test::MemoryFolderTest {};

TEST_F(DueTodayListCard, TellsTheLastResultAndTheLearnersDaysSince) {
    MemoryStore store(DatabasePath());
    ASSERT_EQ(store.Open().opening, MemoryStore::Opening::Created);
    // Forgotten on the first day, recalled on the next: its last result is recalled.
    ASSERT_TRUE(store.RecordRound({RatedOutcome("twice", "两次", Rating::Again, "癸")},
                                  kMidnight - 3 * kMsPerDay + 20 * kHour));
    ASSERT_TRUE(store.RecordRound({RatedOutcome("twice", "两次", Rating::Good, "癸")},
                                  kMidnight - 2 * kMsPerDay + 2 * kHour));
    // Rated in the small hours: the learner's day before the calendar's.
    ASSERT_TRUE(store.RecordRound({RatedOutcome("old", "旧", Rating::Good, "甲")},
                                  kMidnight - 2 * kMsPerDay + 3 * kHour));
    ASSERT_TRUE(store.RecordRound({RatedOutcome("night", "夜", Rating::Again, "甲")},
                                  kMidnight - kMsPerDay + 23 * kHour));
    ASSERT_TRUE(store.RecordRound({RatedOutcome("morning", "晨", Rating::Again, "甲")},
                                  kMidnight + 5 * kHour));

    const std::vector<TodaysCard> cards =
        store.Summary(LearnerDay::At(kMidnight + 23 * kHour, kChina)).dueToday;

    ASSERT_EQ(cards.size(), 4u);
    struct Expected {
        const char* word;
        const char* meaning;
        const char* library;
        bool forgotten;
        int days;
    };
    const Expected expected[] = {{"morning", "晨", "甲", true, 0},
                                 {"night", "夜", "甲", true, 1},
                                 {"old", "旧", "甲", false, 3},
                                 {"twice", "两次", "癸", false, 3}};
    for (std::size_t i = 0; i < cards.size(); ++i) {
        SCOPED_TRACE(expected[i].word);
        EXPECT_EQ(cards[i].card.word, expected[i].word);
        EXPECT_EQ(cards[i].card.meaning, QString::fromUtf8(expected[i].meaning));
        EXPECT_EQ(cards[i].library, QString::fromUtf8(expected[i].library));
        EXPECT_EQ(cards[i].forgotten, expected[i].forgotten);
        EXPECT_EQ(cards[i].daysSinceReview, expected[i].days);
    }
}

}  // namespace
}  // namespace glossimo
