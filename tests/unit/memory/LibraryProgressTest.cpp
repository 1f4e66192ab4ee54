// SPDX-License-Identifier: GPL-3.0-or-later
// Each library's cards on the memory page, learning, in review or mastered, and the removal of
// a library's cards from the memory.
#include <gtest/gtest.h>

#include <memory>

#include "MemoryFolder.h"
#include "RawDatabase.h"
#include "RowName.h"

namespace glossimo {
namespace {
using test::DayAt;
using test::DaysLater;
using test::RatedOutcome;
using test::SeenOutcome;

// One rating of a card, or (no rating) a deal that left it unrated.
struct Step {
    double day;
    std::optional<Rating> rating;
};

struct ProgressCase {
    const char* name;
    std::vector<Step> story;
    bool retired;
    // Where the card counts in its library; all zero: the library is not listed.
    int learning;
    int reviewing;
    int mastered;
};

const ProgressCase kProgressCases[] = {
    {"OnlySeen", {{0, std::nullopt}}, false, 1, 0, 0},
    {"ForgottenAtFirst", {{0, Rating::Again}}, false, 1, 0, 0},
    {"RecalledOnce", {{0, Rating::Good}}, false, 0, 1, 0},
    {"RecalledThenForgotten", {{0, Rating::Good}, {3, Rating::Again}}, false, 1, 0, 0},
    {"ForgottenThenRecalled", {{0, Rating::Again}, {1, Rating::Good}}, false, 0, 1, 0},
    // A stability of 42 days.
    {"RecalledOverTwoWeeks",
     {{0, Rating::Good}, {3, Rating::Good}, {11, Rating::Good}},
     false,
     0,
     0,
     1},
    {"MasteredThenRetired",
     {{0, Rating::Good}, {3, Rating::Good}, {11, Rating::Good}},
     true,
     0,
     0,
     0},
};

class LibraryProgressTest : public test::MemoryFolderTest,
                            public ::testing::WithParamInterface<ProgressCase> {
  protected:
    void SetUp() override {
        test::MemoryFolderTest::SetUp();
        ASSERT_EQ(store_.Open().opening, MemoryStore::Opening::Created);
    }

    MemoryStore store_{DatabasePath()};
};

// Beside the card of the row, a library "乙" holds one card of each state, so that every
// library counts only its own.
TEST_P(LibraryProgressTest, CountsACardInTheStateItsStoryLeftItIn) {
    const ProgressCase& row = GetParam();
    ASSERT_TRUE(store_.RecordRound(
        {SeenOutcome("seen", "见", "乙"), RatedOutcome("again", "忘", Rating::Again, "乙"),
         RatedOutcome("good", "记", Rating::Good, "乙"),
         RatedOutcome("steady", "稳", Rating::Good, "乙")},
        DaysLater(-20)));
    ASSERT_TRUE(
        store_.RecordRound({RatedOutcome("steady", "稳", Rating::Good, "乙")}, DaysLater(-17)));
    ASSERT_TRUE(
        store_.RecordRound({RatedOutcome("steady", "稳", Rating::Good, "乙")}, DaysLater(-9)));
    for (const Step& step : row.story) {
        const RoundOutcome outcome = step.rating ? RatedOutcome("card", "卡", *step.rating, "甲")
                                                 : SeenOutcome("card", "卡", "甲");
        ASSERT_TRUE(store_.RecordRound({outcome}, DaysLater(step.day)));
    }
    if (row.retired) {
        ASSERT_TRUE(store_.Retire({CardKey::Of("card", "卡")}));
    }

    const MemorySummary summary = store_.Summary(DayAt(DaysLater(12)));
    std::vector<LibraryProgress> expected = {{"乙", 2, 1, 1}};
    if (row.learning + row.reviewing + row.mastered > 0) {
        expected.push_back({"甲", row.learning, row.reviewing, row.mastered});
    }
    ASSERT_EQ(summary.libraries.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].library.toStdString());
        EXPECT_EQ(summary.libraries[i].library, expected[i].library);
        EXPECT_EQ(summary.libraries[i].learning, expected[i].learning);
        EXPECT_EQ(summary.libraries[i].reviewing, expected[i].reviewing);
        EXPECT_EQ(summary.libraries[i].mastered, expected[i].mastered);
    }
    // The page's totals are the libraries' sums: a retired card is in neither.
    EXPECT_EQ(summary.newCards + summary.learning, 2 + row.learning);
    EXPECT_EQ(summary.review, 1 + row.reviewing);
    EXPECT_EQ(summary.mastered, 1 + row.mastered);
}

INSTANTIATE_TEST_SUITE_P(Stories, LibraryProgressTest, ::testing::ValuesIn(kProgressCases),
                         test::RowName());

// Two libraries and one of its own cards retired; removing "甲" leaves "乙" as it was.
class LibraryRemovalTest : public test::MemoryFolderTest {
  protected:
    void SetUp() override {
        test::MemoryFolderTest::SetUp();
        ASSERT_EQ(store_.Open().opening, MemoryStore::Opening::Created);
        ASSERT_TRUE(store_.RecordRound(
            {RatedOutcome("apple", "苹果", Rating::Good, "甲"),
             RatedOutcome("pear", "梨", Rating::Again, "甲"),
             RatedOutcome("old", "旧", Rating::Good, "甲"), SeenOutcome("seen", "见", "甲"),
             RatedOutcome("boat", "船", Rating::Good, "乙")},
            DaysLater(0)));
        ASSERT_TRUE(store_.RecordRound({RatedOutcome("pear", "梨", Rating::Good, "甲"),
                                        RatedOutcome("boat", "船", Rating::Again, "乙")},
                                       DaysLater(1)));
        ASSERT_TRUE(store_.Retire({CardKey::Of("old", "旧")}));
        raw_ = std::make_unique<test::RawDatabase>(DatabasePath());
    }

    int Count(const QString& statement) { return raw_->Value(statement).toInt(); }
    int ReviewsOf(const QString& library) {
        return Count(QStringLiteral("SELECT count(*) FROM reviews JOIN cards"
                                    " ON cards.id = reviews.card_id WHERE library = '%1'")
                         .arg(library));
    }

    MemoryStore store_{DatabasePath()};
    std::unique_ptr<test::RawDatabase> raw_;  // opened once the store made the memory
};

TEST_F(LibraryRemovalTest, RemovesOnlyThatLibrarysCardsAndTheirReviews) {
    ASSERT_EQ(ReviewsOf("甲"), 4);
    ASSERT_EQ(ReviewsOf("乙"), 2);
    const std::optional<long long> boatDue = store_.DueMsOf(CardKey::Of("boat", "船"));
    ASSERT_TRUE(boatDue);

    ASSERT_TRUE(store_.RemoveLibrary("甲"));

    EXPECT_TRUE(store_.LastError().isEmpty());
    EXPECT_EQ(Count("SELECT count(*) FROM cards WHERE library = '甲'"), 0)
        << "the retired and the only seen cards go too";
    EXPECT_EQ(Count("SELECT count(*) FROM reviews"), 2) << "no review is left without its card";
    EXPECT_EQ(ReviewsOf("乙"), 2);
    EXPECT_EQ(store_.DueMsOf(CardKey::Of("boat", "船")), boatDue);
    const MemorySummary summary = store_.Summary(DayAt(DaysLater(1)));
    ASSERT_EQ(summary.libraries.size(), 1u);
    EXPECT_EQ(summary.libraries[0].library, "乙");
    EXPECT_EQ(summary.libraries[0].learning, 1);

    EXPECT_TRUE(
        store_.RecordRound({RatedOutcome("apple", "苹果", Rating::Good, "甲")}, DaysLater(2)))
        << "a library played again starts afresh";
    EXPECT_EQ(Count("SELECT reps FROM cards WHERE word = 'apple'"), 1);
}

// The cards and the reviews go in one transaction: when a card cannot be deleted, the reviews
// deleted before it come back.
TEST_F(LibraryRemovalTest, RemovesNothingWhenAnyCardCannotGo) {
    ASSERT_TRUE(raw_->Exec(
        QStringLiteral("CREATE TRIGGER keep_pear BEFORE DELETE ON cards WHEN old.word = 'pear'"
                       " BEGIN SELECT RAISE(ABORT, 'pear is kept'); END")));

    EXPECT_FALSE(store_.RemoveLibrary("甲"));

    EXPECT_TRUE(store_.LastError().contains("pear is kept")) << store_.LastError().toStdString();
    EXPECT_EQ(Count("SELECT count(*) FROM cards"), 5);
    EXPECT_EQ(ReviewsOf("甲"), 4);
    EXPECT_EQ(ReviewsOf("乙"), 2);
}

TEST_F(LibraryRemovalTest, ALibraryTheMemoryDoesNotHoldRemovesNothing) {
    EXPECT_TRUE(store_.RemoveLibrary("丙"));
    EXPECT_EQ(Count("SELECT count(*) FROM cards"), 5);
    EXPECT_EQ(Count("SELECT count(*) FROM reviews"), 6);
}

}  // namespace
}  // namespace glossimo
