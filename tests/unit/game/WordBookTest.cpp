// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "MemoryPlayFixture.h"

namespace glossimo::test {
namespace {

// The word book "基础" on the real memory: the daily review deals the due cards, then the day's
// new words of the book in its order, and the message area keeps the day's task.
class WordBookTest : public MemoryPlayTest {
  protected:
    // A first session that makes the library the word book, with `perDay` new words a day.
    void ChooseBook(int perDay) {
        StartGame();
        TheGame().OpenMemory();
        ChooseLibrary(kLibrary);
        TheGame().WordBookChosen(perDay);
    }

    // The daily review over `levels` levels, every board cleared as `play` does the first:
    // the words dealt, board by board.
    std::vector<Words> PlayReview(int levels, const std::function<void(const Words&)>& play) {
        ChooseLibrary(kReview);
        StartChallenge(levels);
        start_ = ports.view.message;
        std::vector<Words> boards;
        while (TheGame().IsRunning()) {
            boards.push_back(BoardWords());
            if (boards.size() == 1) play(boards.front());
            ClearBoard();
            EndFade();
        }
        return boards;
    }

    static WordSet Numbered(int first, int count) {
        WordSet words;
        for (int i = first; i < first + count; ++i) {
            words.insert((i < 10 ? "word0" : "word") + std::to_string(i));
        }
        return words;
    }

    // The message area's last line.
    std::string LastLine() const {
        const std::string& message = ports.view.message;
        return message.substr(message.rfind('\n') + 1);
    }

    // The cards due before the learner's day `day` days after the first session's ends
    // (04:00 local, UTC+8), counted behind the game's back.
    int DueBeforeTheEndOfDay(int day) {
        constexpr long long kHour = 3'600'000;
        const long long dayEnds = firstSessionMs + (day + 1) * FixedClock::kMsPerDay - 6 * kHour;
        return OnMemory(QStringLiteral("SELECT count(*) FROM cards WHERE due_ms < %1").arg(dayEnds))
            .toInt();
    }

    const long long firstSessionMs = ports.clock.epochMs;  // 10:00 local
    std::string start_;  // the message area when the review started
};

// Day 1 learns the first 18 lines of the book; day 2 reviews the two forgotten on day 1 first,
// then learns 18 more over two reviews; day 3 reviews and learns the book's last four. Each day
// ends with the done line, which tells tomorrow's due cards.
TEST_F(WordBookTest, ThreeDaysOfThePlan) {
    ChooseBook(18);
    EXPECT_EQ(ports.view.message,
              "《基础》设为我的词书，每天 18 个新词\r\n今日：复习 0/0，新词 0/18\r\n"
              "《基础》已学 0 / 40，按每天 18 个约 3 天学完");
    EXPECT_NE(Catalogue().find(kReview), std::string::npos) << "the review joins the list";

    Words forgotten;
    const std::vector<Words> day1 = PlayReview(1, [&](const Words& board) {
        forgotten = {board[0], board[1]};
        ClickPair(board[0], MeaningOf(board[1]));
    });
    ASSERT_EQ(day1.size(), 1u);
    EXPECT_EQ(WordSet(day1[0].begin(), day1[0].end()), Numbered(1, 18)) << "none due";
    EXPECT_TRUE(start_.ends_with("\r\n今日：复习 0/0，新词 0/18")) << start_;
    EXPECT_EQ(LastLine(), "今日任务完成！明天有 2 个词到期。");
    EXPECT_EQ(OnMemory(QStringLiteral("SELECT count(*) FROM cards WHERE library = '基础'")).toInt(),
              18)
        << "the new words are filed under the book";

    NewSessionAt(1);
    EXPECT_NE(ports.view.message.find("今日：复习 0/2，新词 0/18\r\n"
                                      "《基础》已学 18 / 40，按每天 18 个约 2 天学完"),
              std::string::npos)
        << ports.view.message;
    // One board: the two due, then sixteen new words; a second review brings the last two.
    const std::vector<Words> day2 = PlayReview(1, [](const Words&) {});
    ASSERT_EQ(day2.size(), 1u);
    WordSet learnt(day2[0].begin(), day2[0].end());
    EXPECT_EQ(learnt.size(), 18u);
    EXPECT_EQ(learnt.erase(forgotten[0]) + learnt.erase(forgotten[1]), 2u) << "the due first";
    EXPECT_EQ(learnt, Numbered(19, 16));
    EXPECT_EQ(LastLine(), "今日：复习 2/2，新词 16/18");
    const std::vector<Words> day2Again = PlayReview(1, [](const Words&) {});
    ASSERT_EQ(day2Again.size(), 1u);
    EXPECT_EQ(WordSet(day2Again[0].begin(), day2Again[0].end()), Numbered(35, 2));
    EXPECT_EQ(LastLine(),
              "今日任务完成！明天有 " + std::to_string(DueBeforeTheEndOfDay(2)) + " 个词到期。");

    // Day 3: the cards learnt on day 1 are due, and the book's last four lines come after them.
    NewSessionAt(2);
    const std::vector<Words> day3 = PlayReview(5, [](const Words&) {});
    ASSERT_EQ(day3.size(), 2u);
    WordSet dealt(day3[0].begin(), day3[0].end());
    dealt.insert(day3[1].begin(), day3[1].end());
    const WordSet rest = Numbered(37, 4);
    EXPECT_TRUE(std::includes(dealt.begin(), dealt.end(), rest.begin(), rest.end()));
    const WordSet last(day3[1].begin(), day3[1].end());
    EXPECT_TRUE(std::includes(rest.begin(), rest.end(), last.begin(), last.end()))
        << "the last board holds new words only: the due came first";
    EXPECT_EQ(LastLine(),
              "今日任务完成！明天有 " + std::to_string(DueBeforeTheEndOfDay(3)) + " 个词到期。");
    NewSessionAt(3);
    EXPECT_NE(ports.view.message.find("《基础》已学 40 / 40，全部学完"), std::string::npos)
        << ports.view.message;
}

// A book of five lines sets a first day of five new words, on one smaller board; the review
// then has nothing left to deal. A blank line, or one without a pair, is no word of the book.
TEST_F(WordBookTest, ABookWithFewerLinesThanTheCountSetsADayOfThatMany) {
    QStringList lines = NumberedLines(5);
    lines.insert(2, QString());
    lines.append(QStringLiteral("no pair on this line"));
    WriteLibrary(kLibrary, lines);
    ChooseBook(18);
    EXPECT_EQ(LastLine(), "《基础》已学 0 / 5，按每天 18 个约 1 天学完");
    const std::vector<Words> day1 = PlayReview(1, [](const Words&) {});
    ASSERT_EQ(day1.size(), 1u);
    EXPECT_EQ(WordSet(day1[0].begin(), day1[0].end()), Numbered(1, 5));
    EXPECT_TRUE(start_.ends_with("\r\n今日：复习 0/0，新词 0/5")) << start_;
    EXPECT_EQ(LastLine(), "今日任务完成！明天有 0 个词到期。");

    ports.log.Clear();
    TheGame().StartClicked();
    EXPECT_FALSE(TheGame().IsRunning());
    EXPECT_EQ(ports.view.message, "今日任务完成！明天有 0 个词到期。");
}

// Words of the book learnt by playing the book itself count toward the day; every library
// still feeds the memory.
TEST_F(WordBookTest, WordsLearntByPlayingTheBookCountTowardTheDay) {
    ChooseBook(27);
    ChooseLibrary(kLibrary);
    StartChallenge();
    ClearBoard();
    EndFade();
    EXPECT_EQ(LastLine(), "今日：复习 0/0，新词 18/27");

    const std::vector<Words> review = PlayReview(1, [](const Words&) {});
    ASSERT_EQ(review.size(), 1u);
    EXPECT_EQ(review[0].size(), 9u) << "the nine the day still asks for";
    EXPECT_EQ(LastLine(), "今日任务完成！明天有 0 个词到期。");
}

// Without a word book the review fills its board with the cards nearest to falling due, as
// before; stopping the plan brings that back.
TEST_F(WordBookTest, StoppingThePlanDealsAsBefore) {
    ChooseBook(18);
    PlayReview(1, [](const Words&) {});
    TheGame().WordBookStopped();
    EXPECT_EQ(ports.view.message, "不再使用词书《基础》");
    NewSessionAt(1);
    EXPECT_EQ(ports.view.message.find("今日："), std::string::npos) << ports.view.message;
    ChooseLibrary(kReview);
    ports.log.Clear();
    TheGame().StartClicked();
    EXPECT_EQ(ports.view.message, "下一个词 1天后到期");
}

}  // namespace
}  // namespace glossimo::test
