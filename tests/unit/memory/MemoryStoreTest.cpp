// SPDX-License-Identifier: GPL-3.0-or-later
// The memory's rounds and what is read back: cards, their memory, the review log and the due
// cards, checked in the database itself where the store's own reading could hide a fault.
#include <gtest/gtest.h>

#include "MemoryFolder.h"
#include "RawDatabase.h"
#include "RowName.h"

namespace glossimo {
namespace {
using test::DaysLater;
using test::kStartMs;
using test::Moment;
using test::RatedOutcome;
using test::SeenOutcome;

constexpr double kTolerance = 1e-9;

// Test fixture that gives each test a MemoryStore and a separate raw connection to the same
// database file, so rounds are written through the store and checked in the tables directly. Both
// are built on first use, and the parameterised fixtures below share them.
class MemoryRounds : public test::MemoryFolderTest {
  protected:
    // Opens a fresh memory; the store stays open for the test.
    MemoryStore& Store() {
        // The store is built and opened only on the first call, so the Created check runs once per
        // test. It is an EXPECT because gtest's ASSERT macros cannot be used in a function that
        // returns a reference.
        if (!store_) {
            store_ = std::make_unique<MemoryStore>(DatabasePath());
            EXPECT_EQ(store_->Open().opening, MemoryStore::Opening::Created);
        }
        return *store_;
    }

    test::RawDatabase& Raw() {
        if (!raw_) raw_ = std::make_unique<test::RawDatabase>(DatabasePath());
        return *raw_;
    }

    // word's column in the cards table.
    QVariant CardValue(const QString& word, const QString& column) {
        // The word and column go into the SQL text as they are, which suits the plain words these
        // tests pass.
        return Raw().Value(
            QStringLiteral("SELECT %1 FROM cards WHERE word = '%2'").arg(column, word));
    }

  private:
    // Null until the first Store() call.
    std::unique_ptr<MemoryStore> store_;
    // Null until the first Raw() call.
    std::unique_ptr<test::RawDatabase> raw_;
};

// A level of 18 pairs with two of them mismatched, as the first round of a fresh library.
std::vector<RoundOutcome> LevelWithTwoMisses() {
    std::vector<RoundOutcome> round;
    for (int i = 0; i < 18; ++i) {
        // word0 and word1 are rated Again and the other 16 Good; the first test below picks out
        // the misses by those two names.
        const Rating rating = i < 2 ? Rating::Again : Rating::Good;
        round.push_back(
            RatedOutcome(QStringLiteral("word%1").arg(i), QStringLiteral("词%1").arg(i), rating));
    }
    return round;
}

TEST_F(MemoryRounds, AFirstRoundLandsAtTheFirstStabilitiesAndReopens) {
    ASSERT_TRUE(Store().RecordRound(LevelWithTwoMisses(), kStartMs));
    EXPECT_TRUE(Store().HasCards());

    // Opened while the first store is still open on the file, so it must report Opened rather than
    // Created and still be writable.
    MemoryStore reopened(DatabasePath());
    EXPECT_EQ(reopened.Open().opening, MemoryStore::Opening::Opened);
    EXPECT_TRUE(reopened.IsWritable());
    EXPECT_EQ(Raw().Value(QStringLiteral("SELECT count(*) FROM cards")).toInt(), 18);
    EXPECT_EQ(Raw().Value(QStringLiteral("SELECT count(*) FROM reviews WHERE round = 1")).toInt(),
              18);
    for (const auto& row : Raw().Rows(QStringLiteral(
             "SELECT word, state, stability, due_ms, last_review_ms, reps, lapses FROM cards"))) {
        const bool missed = row[0] == "word0" || row[0] == "word1";
        SCOPED_TRACE(row[0].toString().toStdString());
        EXPECT_EQ(row[1].toInt(),
                  static_cast<int>(missed ? CardState::Learning : CardState::Review));
        EXPECT_NEAR(row[2].toDouble(), missed ? 0.212 : 2.3065, kTolerance);
        // 0.212 days is 305.28 minutes; 2.3065 days rounds to 2.
        EXPECT_EQ(row[3].toLongLong(), missed ? kStartMs + 305 * kMsPerMinute : DaysLater(2));
        EXPECT_EQ(row[4].toLongLong(), kStartMs);
        // Each card has been rated once, and none has lapsed: even an Again on a card never in
        // Review counts no lapse.
        EXPECT_EQ(row[5].toInt(), 1);
        EXPECT_EQ(row[6].toInt(), 0);
    }
}

// Three review rows in insertion order: cat twice and dog once, across two rounds numbered 1 and
// 2.
TEST_F(MemoryRounds, TheReviewLogKeepsEveryRatingWithItsRoundAndElapsedDays) {
    ASSERT_TRUE(Store().RecordRound({RatedOutcome("cat", "猫", Rating::Good)}, kStartMs));
    ASSERT_TRUE(Store().RecordRound(
        {RatedOutcome("cat", "猫", Rating::Again), RatedOutcome("dog", "狗", Rating::Good)},
        DaysLater(3.5)));
    const auto rows = Raw().Rows(QStringLiteral(
        "SELECT c.word, r.time_ms, r.rating, r.elapsed_days, r.round, r.scheduled_due_ms"
        " FROM reviews r JOIN cards c ON c.id = r.card_id ORDER BY r.id"));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][0], "cat");
    EXPECT_EQ(rows[0][1].toLongLong(), kStartMs);
    // Good is stored as 3 and Again as 1. A first rating counts 0 elapsed days and has no earlier
    // due time, so scheduled_due_ms is null.
    EXPECT_EQ(rows[0][2].toInt(), 3);
    EXPECT_EQ(rows[0][3].toDouble(), 0);
    EXPECT_EQ(rows[0][4].toInt(), 1);
    EXPECT_TRUE(rows[0][5].isNull());
    EXPECT_EQ(rows[1][1].toLongLong(), DaysLater(3.5));
    EXPECT_EQ(rows[1][0], "cat");
    EXPECT_EQ(rows[1][2].toInt(), 1);
    EXPECT_NEAR(rows[1][3].toDouble(), 3.5, kTolerance);
    EXPECT_EQ(rows[1][4].toInt(), 2);
    // The second row carries the due time that the first rating set, day 2, even though cat is
    // rated at day 3.5.
    EXPECT_EQ(rows[1][5].toLongLong(), DaysLater(2));
    EXPECT_EQ(rows[2][0], "dog");
    EXPECT_EQ(rows[2][4].toInt(), 2);
    // dog's first rating, though it comes in round 2, has no earlier due time either.
    EXPECT_TRUE(rows[2][5].isNull());
}

TEST_F(MemoryRounds, LaterRatingsFollowTheSchedulerFromTheLastReview) {
    const FsrsScheduler scheduler;
    ASSERT_TRUE(Store().RecordRound({RatedOutcome("cat", "猫", Rating::Good)}, kStartMs));
    ASSERT_TRUE(Store().RecordRound({RatedOutcome("cat", "猫", Rating::Good)}, DaysLater(3)));
    // Chaining First and Next with 3 elapsed days requires the store to measure elapsed time from
    // the last review, kStartMs, to day 3.
    const MemoryState expected = scheduler.Next(scheduler.First(Rating::Good), 3, Rating::Good);
    EXPECT_NEAR(CardValue("cat", "stability").toDouble(), expected.stability, kTolerance);
    EXPECT_NEAR(CardValue("cat", "difficulty").toDouble(), expected.difficulty, kTolerance);
    // 13.83 days: 14 days after the second rating.
    EXPECT_EQ(CardValue("cat", "due_ms").toLongLong(), DaysLater(3 + 14));
    EXPECT_EQ(CardValue("cat", "reps").toInt(), 2);
}

// Again on a new card gives Learning and no lapse. Good on day 1 moves it to Review. Again on day
// 3 is the lapse, back to Learning. A further Again while Learning adds no lapse, but reps counts
// all four ratings.
TEST_F(MemoryRounds, ALapseIsAReviewedCardForgotten) {
    ASSERT_TRUE(Store().RecordRound({RatedOutcome("cat", "猫", Rating::Again)}, kStartMs));
    EXPECT_EQ(CardValue("cat", "lapses").toInt(), 0);
    ASSERT_TRUE(Store().RecordRound({RatedOutcome("cat", "猫", Rating::Good)}, DaysLater(1)));
    EXPECT_EQ(CardValue("cat", "state").toInt(), static_cast<int>(CardState::Review));
    ASSERT_TRUE(Store().RecordRound({RatedOutcome("cat", "猫", Rating::Again)}, DaysLater(3)));
    EXPECT_EQ(CardValue("cat", "lapses").toInt(), 1);
    EXPECT_EQ(CardValue("cat", "state").toInt(), static_cast<int>(CardState::Learning));
    ASSERT_TRUE(Store().RecordRound({RatedOutcome("cat", "猫", Rating::Again)}, DaysLater(4)));
    EXPECT_EQ(CardValue("cat", "lapses").toInt(), 1);
    EXPECT_EQ(CardValue("cat", "reps").toInt(), 4);
}

// How rounds name cards: after trimming, by word and meaning together, in any library.
struct CardIdentity {
    // The row's name, which names the test case.
    const char* name;
    // Recorded at kStartMs.
    std::vector<RoundOutcome> first;
    // Recorded at day 2.
    std::vector<RoundOutcome> second;
    // Rows expected in the cards table after both rounds.
    int cards;
    // Read from the apple row with the highest id.
    const char* library;  // of "apple"'s newest card
};

// In the trimming row, the word carries a space and a tab and the meaning carries a full-width
// space and a space. In the daily review row the second library is empty, and the card keeps the
// one it was learnt in.
const CardIdentity kIdentities[] = {
    {"SameCardInTwoLibraries",
     {RatedOutcome("apple", "苹果", Rating::Good, "水果")},
     {RatedOutcome("apple", "苹果", Rating::Good, "四级")},
     1,
     "四级"},
    {"SurroundingSpacesAreTrimmed",
     {RatedOutcome("apple", "苹果", Rating::Good)},
     {RatedOutcome(" apple\t", "　苹果 ", Rating::Good)},
     1,
     "lib"},
    {"AChangedMeaningIsANewCard",
     {RatedOutcome("apple", "苹果", Rating::Good)},
     {RatedOutcome("apple", "苹果公司", Rating::Good, "公司")},
     2,
     "公司"},
    {"TheDailyReviewKeepsTheLibraryWhereItWasLearnt",
     {RatedOutcome("apple", "苹果", Rating::Good, "水果")},
     {RatedOutcome("apple", "苹果", Rating::Good, "")},
     1,
     "水果"},
    {"ASeenCardTakesTheLibraryItWasLastSeenIn",
     {RatedOutcome("apple", "苹果", Rating::Good, "水果")},
     {SeenOutcome("apple", "苹果", "四级")},
     1,
     "四级"},
};

// Adds the identity rows as parameters to the rounds fixture.
class MemoryCardIdentity : public MemoryRounds,
                           public ::testing::WithParamInterface<CardIdentity> {};

TEST_P(MemoryCardIdentity, NamesCardsByTrimmedWordAndMeaning) {
    ASSERT_TRUE(Store().RecordRound(GetParam().first, kStartMs));
    ASSERT_TRUE(Store().RecordRound(GetParam().second, DaysLater(2)));
    EXPECT_EQ(Raw().Value(QStringLiteral("SELECT count(*) FROM cards")).toInt(), GetParam().cards);
    EXPECT_EQ(Raw()
                  .Value(QStringLiteral(
                      "SELECT library FROM cards WHERE word = 'apple' ORDER BY id DESC"))
                  .toString(),
              QString::fromUtf8(GetParam().library));
    // SQLite's trim(word) removes only spaces, while the meaning is checked against space,
    // full-width space and tab, the characters the trimming row put around it.
    EXPECT_EQ(Raw()
                  .Value(QStringLiteral("SELECT count(*) FROM cards WHERE word != trim(word)"
                                        " OR meaning != trim(meaning, ' 　\t')"))
                  .toInt(),
              0);
}

INSTANTIATE_TEST_SUITE_P(Rounds, MemoryCardIdentity, ::testing::ValuesIn(kIdentities),
                         test::RowName());

// cat, already known, is seen again with an empty library, and dog is seen for the first time. The
// whole cat row must stay as it was, dog gets a New row with a null due time, and seeing adds no
// review row.
TEST_F(MemoryRounds, AnUnratedCardIsKnownAsNewAndAKnownOneKeepsItsMemory) {
    ASSERT_TRUE(Store().RecordRound({RatedOutcome("cat", "猫", Rating::Good)}, kStartMs));
    const auto before = Raw().Rows(QStringLiteral("SELECT * FROM cards WHERE word = 'cat'"));
    ASSERT_TRUE(Store().RecordRound({SeenOutcome("cat", "猫", ""), SeenOutcome("dog", "狗")},
                                    DaysLater(1)));
    EXPECT_EQ(Raw().Rows(QStringLiteral("SELECT * FROM cards WHERE word = 'cat'")), before);
    EXPECT_EQ(CardValue("dog", "state").toInt(), static_cast<int>(CardState::New));
    EXPECT_TRUE(CardValue("dog", "due_ms").isNull());
    EXPECT_EQ(Raw().Value(QStringLiteral("SELECT count(*) FROM reviews")).toInt(), 1);
    // A new card has no memory yet: it is not due, and nothing falls due for it.
    EXPECT_EQ(Store().NextDueMs(), DaysLater(2));
}

// One card appears four times in a single round: three ratings and one sighting. It yields one
// review row carrying the worst rating, Again. Its stability is then that of a first Again, 0.212.
TEST_F(MemoryRounds, ACardDealtTwiceInARoundCountsOnceWithItsWorstRating) {
    ASSERT_TRUE(Store().RecordRound(
        {RatedOutcome("cat", "猫", Rating::Good), SeenOutcome("cat", "猫"),
         RatedOutcome("cat", "猫", Rating::Again), RatedOutcome("cat", "猫", Rating::Good)},
        kStartMs));
    EXPECT_EQ(Raw().Value(QStringLiteral("SELECT count(*) FROM reviews")).toInt(), 1);
    EXPECT_EQ(Raw().Value(QStringLiteral("SELECT rating FROM reviews")).toInt(),
              static_cast<int>(Rating::Again));
    EXPECT_NEAR(CardValue("cat", "stability").toDouble(), 0.212, kTolerance);
}

TEST_F(MemoryRounds, DueCardsComeLeastRetrievableFirst) {
    const FsrsScheduler scheduler;
    // cat: 2.3065 days, due on day 2; bee: 0.212 days, due after 305 minutes; dog: rated a day
    // later, due on day 3.
    ASSERT_TRUE(Store().RecordRound({RatedOutcome("cat", "猫", Rating::Good),
                                     RatedOutcome("bee", "蜜蜂", Rating::Again, "昆虫")},
                                    kStartMs));
    // Right after the first round, bee is 305 minutes away and cat two days away, so nothing is
    // due.
    EXPECT_TRUE(Store().DueCards(Moment(kStartMs)).empty());
    ASSERT_TRUE(Store().RecordRound({RatedOutcome("dog", "狗", Rating::Good)}, DaysLater(1)));

    // On day 1 only bee, due 305 minutes after the start, has come due.
    EXPECT_EQ(Store().DueCount(Moment(DaysLater(1))).cards, 1);
    // Due at the very millisecond.
    EXPECT_EQ(Store().DueCount(Moment(DaysLater(2) - 1)).cards, 1);
    EXPECT_EQ(Store().DueCount(Moment(DaysLater(2))).cards, 2);

    // On day 4 all three are due, ordered by ascending retrievability. bee has the lowest
    // stability, 0.212, over 4 days. cat has 2.3065 over 4 days. dog has 2.3065 over only 3 days,
    // so it is the most retrievable.
    const std::vector<DueCard> due = Store().DueCards(Moment(DaysLater(4)));
    ASSERT_EQ(due.size(), 3u);
    EXPECT_EQ(due[0].card, CardKey::Of("bee", "蜜蜂"));
    EXPECT_EQ(due[0].library, "昆虫");
    EXPECT_NEAR(due[0].retrievability, scheduler.Retrievability(0.212, 4), kTolerance);
    EXPECT_EQ(due[1].card, CardKey::Of("cat", "猫"));
    EXPECT_NEAR(due[1].retrievability, scheduler.Retrievability(2.3065, 4), kTolerance);
    EXPECT_EQ(due[2].card, CardKey::Of("dog", "狗"));
    EXPECT_NEAR(due[2].retrievability, scheduler.Retrievability(2.3065, 3), kTolerance);
    EXPECT_EQ(Store().DueCount(Moment(DaysLater(4))).cards, 3);
}

// A retired card keeps its history and is neither due nor nearly due, until a library deals it
// again; the daily review's deal (no library) does not bring it back.
TEST_F(MemoryRounds, ARetiredCardIsDealtNoMoreUntilALibraryDealsItAgain) {
    ASSERT_TRUE(Store().RecordRound(
        {RatedOutcome("cat", "猫", Rating::Good), RatedOutcome("dog", "狗", Rating::Good)},
        kStartMs));
    // cow has no card, and the call still succeeds. Retiring leaves both review rows in place.
    ASSERT_TRUE(Store().Retire({CardKey::Of("cat", "猫"), CardKey::Of("cow", "牛")}));
    EXPECT_EQ(Raw().Value(QStringLiteral("SELECT count(*) FROM reviews")).toInt(), 2);
    EXPECT_EQ(Store().DueCount(Moment(DaysLater(3))).cards, 1);
    ASSERT_EQ(Store().DueCards(Moment(DaysLater(3))).size(), 1u);
    EXPECT_EQ(Store().DueCards(Moment(DaysLater(3)))[0].card, CardKey::Of("dog", "狗"));
    // Only dog is left among the nearly-due cards, out of the five asked for.
    EXPECT_EQ(Store().NearlyDueCards(Moment(kStartMs), 5).size(), 1u);
    EXPECT_EQ(Store().Summary(Moment(DaysLater(3))).duePerDay[0], 1);

    // A rating with a null library, as in the daily review, leaves cat retired.
    ASSERT_TRUE(
        Store().RecordRound({RatedOutcome("cat", "猫", Rating::Good, QString())}, DaysLater(3)));
    EXPECT_EQ(CardValue("cat", "retired").toInt(), 1);
    // Being seen in a named library brings cat back.
    ASSERT_TRUE(Store().RecordRound({SeenOutcome("cat", "猫", "书")}, DaysLater(3)));
    EXPECT_EQ(CardValue("cat", "retired").toInt(), 0);
    ASSERT_TRUE(Store().Retire({CardKey::Of("cat", "猫")}));
    // A rating in a named library brings cat back as well.
    ASSERT_TRUE(
        Store().RecordRound({RatedOutcome("cat", "猫", Rating::Again, "书")}, DaysLater(4)));
    EXPECT_EQ(CardValue("cat", "retired").toInt(), 0);
}

TEST_F(MemoryRounds, NextDueIsTheEarliestDueCard) {
    EXPECT_EQ(Store().NextDueMs(), std::nullopt);
    EXPECT_FALSE(Store().HasCards());
    // A card that has only been seen has no due time, so there is still no next due time.
    ASSERT_TRUE(Store().RecordRound({SeenOutcome("cat", "猫")}, kStartMs));
    EXPECT_TRUE(Store().HasCards());
    EXPECT_EQ(Store().NextDueMs(), std::nullopt);
    ASSERT_TRUE(Store().RecordRound({RatedOutcome("dog", "狗", Rating::Good)}, kStartMs));
    EXPECT_EQ(Store().NextDueMs(), DaysLater(2));
    // cat's Again on day 1 falls due 305 minutes later, which is earlier than dog's day 2, so it
    // becomes the next due time.
    ASSERT_TRUE(Store().RecordRound({RatedOutcome("cat", "猫", Rating::Again)}, DaysLater(1)));
    EXPECT_EQ(Store().NextDueMs(), DaysLater(1) + 305 * kMsPerMinute);
}

// A round rated with the clock five years ahead, read with the right clock: a card whose last
// review lies in the future is due now, whichever way the memory is read.
struct AheadReading {
    // Names the test case.
    const char* name;
    // Counts the cards due at nowMs through one of the store's readings.
    int (*dueNow)(const MemoryStore& store, long long nowMs);
};

// Each lambda captures nothing, so it converts to the plain function pointer that dueNow holds.
const AheadReading kAheadReadings[] = {
    {"DueCards",
     [](const MemoryStore& store, long long nowMs) {
         return static_cast<int>(store.DueCards(Moment(nowMs)).size());
     }},
    {"DueCount",
     [](const MemoryStore& store, long long nowMs) { return store.DueCount(Moment(nowMs)).cards; }},
    {"SummaryToday", [](const MemoryStore& store,
                        long long nowMs) { return store.Summary(Moment(nowMs)).duePerDay[0]; }},
};

class ClockWasAhead : public MemoryRounds, public ::testing::WithParamInterface<AheadReading> {};

TEST_P(ClockWasAhead, CardsReviewedInTheFutureAreDueNow) {
    // DaysLater(1826) is the five years ahead: cat and dog carry a last review in the future.
    ASSERT_TRUE(Store().RecordRound(
        {RatedOutcome("cat", "猫", Rating::Again), RatedOutcome("dog", "狗", Rating::Good)},
        DaysLater(1826)));
    // Rated yesterday, due tomorrow: not brought forward.
    ASSERT_TRUE(Store().RecordRound({RatedOutcome("bee", "蜜蜂", Rating::Good)}, DaysLater(-1)));
    // bee is due only on day 1, so the two future-rated cards are the only ones due at kStartMs.
    EXPECT_EQ(GetParam().dueNow(Store(), kStartMs), 2);
}

INSTANTIATE_TEST_SUITE_P(Readings, ClockWasAhead, ::testing::ValuesIn(kAheadReadings),
                         test::RowName());

// Rated again with the right clock, such a card counts no time passed, never a negative one.
TEST_F(MemoryRounds, ARatingAfterAReviewInTheFutureCountsNoTimePassed) {
    const FsrsScheduler scheduler;
    ASSERT_TRUE(Store().RecordRound({RatedOutcome("cat", "猫", Rating::Again)}, DaysLater(1826)));
    // The last review lies 1826 days ahead of this rating, which would be a negative interval; it
    // must be counted as 0.
    ASSERT_TRUE(Store().RecordRound({RatedOutcome("cat", "猫", Rating::Good)}, kStartMs));
    EXPECT_EQ(
        Raw().Value(QStringLiteral("SELECT elapsed_days FROM reviews ORDER BY id DESC")).toDouble(),
        0);
    const MemoryState expected = scheduler.Next(scheduler.First(Rating::Again), 0, Rating::Good);
    EXPECT_NEAR(CardValue("cat", "stability").toDouble(), expected.stability, kTolerance);
    // last_review_ms moves back to the earlier clock, and the due time is counted from it.
    EXPECT_EQ(CardValue("cat", "last_review_ms").toLongLong(), kStartMs);
    EXPECT_EQ(CardValue("cat", "due_ms").toLongLong(),
              DueMsAfter(kStartMs, scheduler.IntervalDays(expected.stability)));
}

TEST_F(MemoryRounds, AFailedRoundWritesNothing) {
    ASSERT_TRUE(Store().RecordRound({RatedOutcome("cat", "猫", Rating::Good)}, kStartMs));
    // The third card's review row cannot be written: the whole round must go.
    ASSERT_TRUE(Raw().Exec(QStringLiteral(
        "CREATE TRIGGER refuse BEFORE INSERT ON reviews WHEN (SELECT count(*) FROM reviews) >= 3"
        " BEGIN SELECT raise(ABORT, 'refused'); END")));
    const auto cardsBefore = Raw().Rows(QStringLiteral("SELECT * FROM cards ORDER BY id"));
    // The reviews table holds one row before this round. cat's row makes 2 and dog's makes 3, so
    // the trigger refuses bee's insert. The rows already written for cat and dog must go too.
    EXPECT_FALSE(Store().RecordRound(
        {RatedOutcome("cat", "猫", Rating::Good), RatedOutcome("dog", "狗", Rating::Good),
         RatedOutcome("bee", "蜜蜂", Rating::Good)},
        DaysLater(2)));
    EXPECT_EQ(Raw().Rows(QStringLiteral("SELECT * FROM cards ORDER BY id")), cardsBefore);
    EXPECT_EQ(Raw().Value(QStringLiteral("SELECT count(*) FROM reviews")).toInt(), 1);
    // The store goes on after a failure.
    ASSERT_TRUE(Raw().Exec(QStringLiteral("DROP TRIGGER refuse")));
    EXPECT_TRUE(Store().RecordRound({RatedOutcome("dog", "狗", Rating::Good)}, DaysLater(2)));
}

}  // namespace
}  // namespace glossimo
