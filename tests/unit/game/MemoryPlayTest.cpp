// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "MemoryPlayFixture.h"
#include "RowName.h"
#include "game/memory/MemoryTexts.h"

namespace glossimo::test {
namespace {

// One level of the library played as `play` does, then the review a day and three days
// later: a card rated Again (stability 0.212 days) falls due within the day, one rated Good
// (2.3065 days) after two, and one only seen never.
struct RatingCase {
    const char* name;
    std::function<void(MemoryPlayTest&, const Words&)> play;
    std::set<int> dueAfterOneDay;     // indexes of the board's words, in cell order
    std::set<int> dueAfterThreeDays;  // empty: all 18
};

void PrintTo(const RatingCase& rating, std::ostream* out) {
    *out << rating.name;
}

class RatingTest : public MemoryPlayTest, public ::testing::WithParamInterface<RatingCase> {};

TEST_P(RatingTest, TheReviewDealsWhatThePlayEarned) {
    const RatingCase& rating = GetParam();
    StartGame();
    StartChallenge();
    const Words words = BoardWords();
    ASSERT_EQ(words.size(), 18u);
    rating.play(*this, words);

    EXPECT_EQ(ReviewAt(1), Pick(words, rating.dueAfterOneDay));
    const WordSet all(words.begin(), words.end());
    EXPECT_EQ(ReviewAt(3),
              rating.dueAfterThreeDays.empty() ? all : Pick(words, rating.dueAfterThreeDays));
}

INSTANTIATE_TEST_SUITE_P(
    Play, RatingTest,
    ::testing::Values(
        RatingCase{"CleanMatch", [](MemoryPlayTest& t, const Words&) { t.ClearBoard(); }, {}, {}},
        RatingCase{"MismatchCostsBothPairs",
                   [](MemoryPlayTest& t, const Words& w) {
                       t.ClickPair(w[0], t.MeaningOf(w[1]));
                       t.ClearBoard();
                   },
                   {0, 1},
                   {}},
        RatingCase{"MismatchFromAMeaning",
                   [](MemoryPlayTest& t, const Words& w) {
                       t.ClickPair(t.MeaningOf(w[3]), w[4]);
                       t.ClickPair(t.MeaningOf(w[3]), w[4]);
                       t.ClearBoard();
                   },
                   {3, 4},
                   {}},
        RatingCase{"HintCosts",
                   [](MemoryPlayTest& t, const Words& w) {
                       t.Click(w[2]);
                       t.TheGame().HintClicked();
                       t.ClearBoard();
                   },
                   {2},
                   {}},
        RatingCase{"QuitRatesTheMatchedAndTheMissedOnly",
                   [](MemoryPlayTest& t, const Words& w) {
                       t.ClickPair(w[0], t.MeaningOf(w[1]));
                       t.ClickPair(w[2], t.MeaningOf(w[2]));
                       t.Quit();
                   },
                   {0, 1},
                   {0, 1, 2}},
        RatingCase{"CloseRatesAsAQuit",
                   [](MemoryPlayTest& t, const Words& w) {
                       t.ClickPair(w[5], t.MeaningOf(w[6]));
                       t.ClickPair(w[7], t.MeaningOf(w[7]));
                       t.TheGame().Shutdown();
                   },
                   {5, 6},
                   {5, 6, 7}}),
    RowName());

// A library of ten lines deals most of them twice in a round of 18. A pair counts once: a copy
// mismatched and the other matched later is Again, not Again then Good the same day (which
// would lift its stability and put its due time off).
TEST_F(MemoryPlayTest, APairDealtTwiceIsRatedOnce) {
    WriteLibrary(kLibrary, NumberedLines(10));
    StartGame();
    StartChallenge();
    const Words dealt = BoardWords();
    ASSERT_EQ(std::count(dealt.begin(), dealt.end(), "word01"), 2);
    ClickPair("word01", MeaningOf("word02"));
    ClearBoard();

    // 0.212 days are 305 minutes; 317 minutes later only the two Again cards are due.
    EXPECT_EQ(ReviewAt(0.22), (WordSet{"word01", "word02"}));
    WordSet all;
    for (const QString& line : NumberedLines(10)) {
        all.insert(line.section(u'/', 0, 0).toStdString());
    }
    EXPECT_EQ(ReviewAt(3), all);
}

// The due cards are dealt the least retrievable first: of 36 due, the first round holds the
// two that were missed.
TEST_F(MemoryPlayTest, TheReviewDealsTheLeastRetrievableFirst) {
    StartGame();
    StartChallenge(2);
    const Words first = BoardWords();
    ClickPair(first[0], MeaningOf(first[1]));
    ClearBoard();
    EndFade();
    const Words second = BoardWords();
    ASSERT_EQ(second.size(), 18u);
    ClearBoard();

    const WordSet dealt = ReviewAt(3);
    EXPECT_EQ(dealt.size(), 18u);
    EXPECT_TRUE(dealt.contains(first[0]));
    EXPECT_TRUE(dealt.contains(first[1]));
    EXPECT_EQ(ports.view.message.substr(0, ports.view.message.find('\r')),
              "《今日复习》总词汇量：36个");
}

TEST_F(MemoryPlayTest, TheReviewDealsInMatchModeToo) {
    StartGame();
    StartChallenge();
    const Words words = BoardWords();
    ClickPair(words[0], MeaningOf(words[1]));
    Quit();

    NewSessionAt(1);
    TheGame().MatchModeChosen();
    ChooseLibrary(kReview);
    TheGame().StartClicked();

    ASSERT_TRUE(TheGame().IsRunning());
    // The two due cards, each once: the others were only seen, and nothing fills the board.
    const Words dealt = BoardWords();
    EXPECT_EQ(dealt.size(), 2u);
    EXPECT_EQ(WordSet(dealt.begin(), dealt.end()), Pick(words, {0, 1}));

    // Its records are kept as any library's.
    ClearBoard();
    EXPECT_NE(ReadText("ScoreList.ini").find("<LIB>今日复习</LIB><LEV>单关</LEV>"),
              std::string::npos);
}

TEST_F(MemoryPlayTest, NothingDueSaysWhenTheNextCardIsAndStartsNothing) {
    StartGame();
    StartChallenge();
    ClearBoard();

    EXPECT_TRUE(ReviewAt(1.5).empty());
    EXPECT_EQ(ports.view.message, "下一个词 12小时后到期");
    EXPECT_TRUE(TheGame().CurrentSetup().setupEnabled);
}

TEST_F(MemoryPlayTest, AReviewBeforeAnyPlaySaysTheMemoryIsEmpty) {
    WriteCatalogue({kLibrary, kReview});
    StartGame();
    TheGame().OpenMemory();
    ChooseLibrary(kReview);
    TheGame().StartClicked();

    EXPECT_FALSE(TheGame().IsRunning());
    EXPECT_EQ(ports.view.message,
              "还没有可以复习的词。先玩任意一个词库，玩过的词到了该复习的时候会出现在这里。");
    EXPECT_TRUE(ports.log.Only({"box:"}).empty());
}

TEST_F(MemoryPlayTest, TheReviewJoinsTheCatalogueOnceWithTheFirstCards) {
    StartGame();
    TheGame().OpenMemory();
    StartChallenge();
    EXPECT_EQ(Catalogue(), "基础\r\n");
    ClearBoard();
    EXPECT_EQ(Catalogue(), "基础\r\n今日复习\r\n");
    EXPECT_EQ(TheGame().CurrentSetup().libraries.back().toStdString(), kReview);

    // Taken off the list by the player, it stays off.
    WriteCatalogue({kLibrary});
    NewSessionAt(0);
    StartChallenge();
    ClearBoard();
    EXPECT_EQ(Catalogue(), "基础\r\n");
}

TEST_F(MemoryPlayTest, TheStartMessageCountsTheDueCards) {
    StartGame();
    const std::string before = ports.view.message;
    TheGame().OpenMemory();
    // A first-time player's memory is empty: the message area stays as it was.
    EXPECT_EQ(ports.view.message, before);

    StartChallenge();
    const Words words = BoardWords();
    ClickPair(words[0], MeaningOf(words[1]));
    ClickPair(words[2], MeaningOf(words[3]));
    Quit();
    NewSessionAt(1);

    const std::string& message = ports.view.message;
    EXPECT_EQ(message.substr(message.rfind('\n') + 1), "今日待复习 4 个（昨天忘记的 4 个）");
}

TEST_F(MemoryPlayTest, TheFiguresComeFromTheOpenMemory) {
    StartGame();
    EXPECT_EQ(TheGame().MemoryFigures().newCards, 0);
    StartChallenge();
    const Words words = BoardWords();
    ClickPair(words[0], MeaningOf(words[0]));
    Quit();

    NewSessionAt(0);
    const MemorySummary figures = TheGame().MemoryFigures();
    EXPECT_EQ(figures.newCards + figures.learning + figures.review + figures.mastered, 18);
    EXPECT_EQ(figures.newCards, 17);
}

TEST_F(MemoryPlayTest, ADamagedMemoryIsMovedAsideWithABoxAndAFreshOneStarts) {
    const std::string damaged = "this is not a database, only some words";
    WriteBytes(Root() / "Memory.db", damaged);
    StartGame();
    TheGame().OpenMemory();

    std::vector<std::filesystem::path> kept;
    for (const auto& entry : std::filesystem::directory_iterator(Root())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("Memory") && name != "Memory.db" && !name.ends_with("-wal") &&
            !name.ends_with("-shm")) {
            kept.push_back(entry.path());
        }
    }
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadBytes(kept[0]), damaged);
    const Events boxes = ports.log.Only({"box:"});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].starts_with("box:error:记忆库文件已损坏，无法读取。它已改名保存为："));
    EXPECT_NE(boxes[0].find(kept[0].filename().string()), std::string::npos);
    EXPECT_TRUE(boxes[0].ends_with("游戏将从一份新的记忆开始。"));

    StartChallenge();
    ClearBoard();
    EXPECT_EQ(Catalogue(), "基础\r\n今日复习\r\n");
}

TEST_F(MemoryPlayTest, AMemoryFromANewerGameIsOnlyReadWithABox) {
    StartGame();
    PlayAndQuit();
    CloseGame();
    OnMemory(QStringLiteral("PRAGMA user_version = 999"));
    const QVariant reviews = OnMemory(QStringLiteral("SELECT count(*) FROM reviews"));

    NewSessionAt(1);
    EXPECT_EQ(
        ports.log.Only({"box:"}),
        (Events{"box:info:记忆库是更新版本的游戏写的，这个版本只读取它，不会记下新的复习结果。"}));
    ChooseLibrary(kReview);
    TheGame().StartClicked();
    EXPECT_EQ(BoardWords().size(), 2u) << "its due cards are dealt, each once";
    Quit();
    ChooseLibrary(kLibrary);
    PlayAndQuit();

    EXPECT_EQ(ports.view.message.find("无法保存复习结果"), std::string::npos);
    CloseGame();
    EXPECT_EQ(OnMemory(QStringLiteral("SELECT count(*) FROM reviews")), reviews);
    EXPECT_EQ(OnMemory(QStringLiteral("PRAGMA user_version")).toInt(), 999);
}

// The memory page's removal asks first; a memory only read then refuses it in a box.
TEST_F(MemoryPlayTest, RemovingALibraryFromAMemoryOnlyReadIsRefusedInABox) {
    StartGame();
    PlayAndQuit();
    CloseGame();
    OnMemory(QStringLiteral("PRAGMA user_version = 999"));
    const QVariant cards = OnMemory(QStringLiteral("SELECT count(*) FROM cards"));
    ASSERT_GT(cards.toInt(), 0);
    NewSessionAt(1);
    ports.log.Clear();
    ports.dialogs.answers.push_back(true);

    TheGame().RemoveFromMemoryAsked(QString::fromUtf8(kLibrary));

    const std::string question = RemoveLibraryQuestion(QString::fromUtf8(kLibrary)).toStdString();
    EXPECT_EQ(
        ports.log.Only({"box:", "ask:"}),
        (Events{"ask:no:" + question, "box:error:无法从记忆中移除这个词库的词。记忆没有改变。"}));
    EXPECT_EQ(OnMemory(QStringLiteral("SELECT count(*) FROM cards")), cards);
}

TEST_F(MemoryPlayTest, AMemoryThatCannotBeWrittenIsToldOfOnceAndPlayGoesOn) {
    std::filesystem::create_directory(Root() / "Memory.db");
    StartGame();
    TheGame().OpenMemory();
    EXPECT_EQ(ports.log.Only({"box:"}),
              (Events{"box:error:无法写入记忆库，这次游戏的复习结果将不会保存。"}));

    PlayAndQuit();
    PlayAndQuit();
    EXPECT_TRUE(ports.log.Only({"box:"}).empty());
    EXPECT_EQ(ports.view.message, "已退出本次挑战!");
    EXPECT_TRUE(std::filesystem::is_directory(Root() / "Memory.db"));
}

// Before the first frame nothing has opened the memory; a round that ends first opens it.
TEST_F(MemoryPlayTest, ARoundBeforeTheFirstFrameOpensTheMemory) {
    std::filesystem::create_directory(Root() / "Memory.db");
    StartGame();
    PlayAndQuit();
    TheGame().OpenMemory();

    EXPECT_EQ(ports.log.Only({"box:"}),
              (Events{"box:error:无法写入记忆库，这次游戏的复习结果将不会保存。"}));
}

TEST_F(MemoryPlayTest, AFailedWriteIsToldEachTimeWithItsReasonAndPlayGoesOn) {
    StartGame();
    TheGame().OpenMemory();
    PlayAndQuit();
    OnMemory(QStringLiteral("DROP TABLE reviews"));

    for (int quit = 1; quit <= 2; ++quit) {
        SCOPED_TRACE(quit);
        PlayAndQuit();
        const std::string& message = ports.view.message;
        EXPECT_TRUE(message.starts_with("已退出本次挑战!")) << message;
        EXPECT_NE(message.find("\r\n无法保存复习结果：no such table: reviews。"), std::string::npos)
            << message;
    }
    EXPECT_TRUE(ports.log.Only({"box:"}).empty());
}

// Another program writing the memory (the sqlite3 shell inside a transaction) while a round
// ends: the round's ratings wait, and go in once the lock is gone, at their own time.
struct KeptRoundCase {
    const char* name;
    // What the player does after the lock is gone.
    std::function<void(MemoryPlayTest&)> then;
};

void PrintTo(const KeptRoundCase& kept, std::ostream* out) {
    *out << kept.name;
}

class KeptRoundTest : public MemoryPlayTest, public ::testing::WithParamInterface<KeptRoundCase> {};

TEST_P(KeptRoundTest, ARoundEndedUnderALockIsWrittenLater) {
    StartGame();
    TheGame().OpenMemory();
    RawDatabase other(MemoryPath());
    ASSERT_TRUE(other.Exec(QStringLiteral("BEGIN IMMEDIATE")));
    StartChallenge();
    const Words words = BoardWords();
    ClickPair(words[0], MeaningOf(words[1]));
    ClearBoard();
    const long long endedMs = ports.clock.epochMs;
    // The report stays, with the failure under it.
    const std::string& message = ports.view.message;
    EXPECT_TRUE(message.starts_with("《基础》总词汇量：")) << message;
    EXPECT_NE(message.find("\r\n无法保存复习结果：database is locked。"), std::string::npos)
        << message;

    ASSERT_TRUE(other.Exec(QStringLiteral("ROLLBACK")));
    EndFade();
    ports.clock.AdvanceDays(0.5);
    GetParam().then(*this);
    EXPECT_EQ(
        OnMemory(QStringLiteral("SELECT count(*) FROM reviews WHERE time_ms = %1").arg(endedMs))
            .toInt(),
        18);
    EXPECT_EQ(OnMemory(QStringLiteral("SELECT count(*) FROM reviews WHERE rating = 1")).toInt(), 2);
    EXPECT_TRUE(ports.log.Only({"box:error"}).empty());
}

INSTANTIATE_TEST_SUITE_P(Lock, KeptRoundTest,
                         ::testing::Values(KeptRoundCase{"WithTheNextRound",
                                                         [](MemoryPlayTest& t) {
                                                             t.StartChallenge();
                                                             t.ClearBoard();
                                                         }},
                                           KeptRoundCase{"AtAQuit",
                                                         [](MemoryPlayTest& t) {
                                                             t.StartChallenge();
                                                             t.Quit();
                                                         }},
                                           KeptRoundCase{"AtClose",
                                                         [](MemoryPlayTest& t) { t.CloseGame(); }}),
                         RowName());

TEST_F(MemoryPlayTest, RatingsStillUnwrittenAtCloseAreToldInABox) {
    StartGame();
    TheGame().OpenMemory();
    RawDatabase other(MemoryPath());
    ASSERT_TRUE(other.Exec(QStringLiteral("BEGIN IMMEDIATE")));
    PlayAndQuit();
    EXPECT_NE(ports.view.message.find("无法保存复习结果：database is locked。"), std::string::npos);
    ports.log.Clear();

    CloseGame();
    const Events boxes = ports.log.Only({"box:"});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].starts_with("box:error:无法保存复习结果：database is locked。"))
        << boxes[0];
    other.Exec(QStringLiteral("ROLLBACK"));
}

// A lock held for a moment while the memory opens is a passing state: no box, and the ratings
// of the session are written once the lock is gone.
TEST_F(MemoryPlayTest, ALockAtStartLeavesTheMemoryWritableOnceItIsGone) {
    StartGame();
    PlayAndQuit();
    CloseGame();
    {
        RawDatabase other(MemoryPath());
        ASSERT_TRUE(other.Exec(QStringLiteral("BEGIN IMMEDIATE")));
        NewSessionAt(1);
        EXPECT_TRUE(ports.log.Only({"box:"}).empty());
        EXPECT_TRUE(ports.view.message.ends_with("今日待复习 2 个（昨天忘记的 2 个）"))
            << ports.view.message;
        other.Exec(QStringLiteral("ROLLBACK"));
    }
    PlayAndQuit();
    EXPECT_EQ(ports.view.message, "已退出本次挑战!");
    EXPECT_EQ(OnMemory(QStringLiteral("SELECT count(*) FROM reviews")).toInt(), 4);
}

// A level played with the clock years ahead, then the right clock: the cards rated in the
// future are due now, not in five years.
TEST_F(MemoryPlayTest, CardsRatedWithTheClockAheadAreDueOnceItIsRight) {
    StartGame();
    NewSessionAt(1826);
    StartChallenge();
    const Words words = BoardWords();
    ClickPair(words[0], MeaningOf(words[1]));
    Quit();

    EXPECT_EQ(ReviewAt(0), Pick(words, {0, 1})) << ports.view.message;
}

TEST_F(MemoryPlayTest, AMemoryThatCannotBeOpenedIsNotCalledEmpty) {
    std::filesystem::create_directory(Root() / "Memory.db");
    WriteCatalogue({kLibrary, kReview});
    StartGame();
    TheGame().OpenMemory();
    ChooseLibrary(kReview);
    ports.log.Clear();
    TheGame().StartClicked();

    EXPECT_FALSE(TheGame().IsRunning());
    EXPECT_EQ(ports.log.Only({"info:", "error:"}),
              (Events{"error:无法打开记忆库：Is a directory。今日复习无法开始。"}));
}

// The review deals a card once per challenge: a memory and a due count of each size.
class ReviewDealTest : public MemoryPlayTest {
  protected:
    // Every card known to the memory, by word.
    Words Cards() {
        Words cards;
        const QString words =
            OnMemory(
                QStringLiteral(
                    "SELECT group_concat(word, ' ') FROM (SELECT word FROM cards ORDER BY word)"))
                .toString();
        for (const QString& word : words.split(u' ', Qt::SkipEmptyParts)) {
            cards.push_back(word.toStdString());
        }
        return cards;
    }

    // Puts the cards' due time `days` after the first session began, behind the game's back.
    void SetDue(const Words& words, double days) {
        const long long dueMs =
            ports.clock.epochMs + static_cast<long long>(days * FixedClock::kMsPerDay);
        for (const std::string& word : words) {
            OnMemory(QStringLiteral("UPDATE cards SET due_ms = %1 WHERE word = '%2'")
                         .arg(dueMs)
                         .arg(QString::fromStdString(word)));
        }
    }

    // The library of `lines` lines played clean over `levels` levels: every card rated Good.
    Words PlayClean(int lines, int levels) {
        WriteLibrary(kLibrary, NumberedLines(lines));
        StartGame();
        StartChallenge(levels);
        for (int level = 1; level <= levels; ++level) {
            ClearBoard();
            EndFade();
        }
        CloseGame();
        return Cards();
    }

    static Words Slice(const Words& words, std::size_t from, std::size_t count) {
        return Words(words.begin() + from, words.begin() + from + count);
    }
};

TEST_F(ReviewDealTest, ThirteenDueAreDealtOnceWithTheFiveNearestToFallingDue) {
    const Words cards = PlayClean(40, 2);
    ASSERT_EQ(cards.size(), 36u);
    SetDue(Slice(cards, 0, 13), 0.5);
    SetDue(Slice(cards, 13, 5), 3);
    SetDue(Slice(cards, 18, 18), 9);

    NewSessionAt(1);
    const Words dealt = StartReview();
    ASSERT_EQ(dealt.size(), 18u);
    EXPECT_EQ(WordSet(dealt.begin(), dealt.end()), WordSet(cards.begin(), cards.begin() + 18));
    EXPECT_EQ(ports.view.message, "《今日复习》总词汇量：18个\r\n13 个到期，另加 5 个快到期的词");
}

// A memory of five cards deals a board of five pairs, each once; the other blocks stay empty,
// and matching the five ends the level, here the challenge, with a review's report.
TEST_F(ReviewDealTest, AMemoryOfFewerThanEighteenDealsASmallerBoardThatEnds) {
    const Words cards = PlayClean(5, 1);
    ASSERT_EQ(cards.size(), 5u);
    SetDue(Slice(cards, 0, 2), 0.5);

    NewSessionAt(1);
    const Words dealt = StartReview();
    EXPECT_EQ(WordSet(dealt.begin(), dealt.end()), WordSet(cards.begin(), cards.end()));
    EXPECT_EQ(dealt.size(), 5u);
    EXPECT_EQ(VisibleCells().size(), 10u);
    EXPECT_TRUE(ports.view.message.ends_with("2 个到期，另加 3 个快到期的词"))
        << ports.view.message;

    ClearBoard();
    EXPECT_FALSE(TheGame().IsRunning());
    EXPECT_EQ(ports.view.message, "复习 5 个：记住 5 个，忘记 0 个");
}

// Forty due over a challenge of five levels: 18, 18, then a board of the four left, and the
// challenge ends there, every card dealt once.
TEST_F(ReviewDealTest, FortyDueAreDealtOnceOverThreeBoards) {
    const Words cards = PlayClean(40, 3);
    ASSERT_EQ(cards.size(), 40u);

    NewSessionAt(3);
    ChooseLibrary(kReview);
    StartChallenge(5);
    Words dealt;
    std::vector<std::size_t> boards;
    while (TheGame().IsRunning() && boards.size() < 5) {
        const Words board = BoardWords();
        boards.push_back(board.size());
        dealt.insert(dealt.end(), board.begin(), board.end());
        ClearBoard();
        EndFade();
    }
    EXPECT_EQ(boards, (std::vector<std::size_t>{18, 18, 4}));
    EXPECT_EQ(WordSet(dealt.begin(), dealt.end()).size(), 40u);
    EXPECT_FALSE(TheGame().IsRunning());
}

// The missed-words library of 13 pairs deals each once on one smaller board.
TEST_F(ReviewDealTest, TheMissedWordsLibraryDealsEachPairOnce) {
    WriteLibrary(QStringLiteral("错词本"), NumberedLines(13));
    WriteCatalogue({kLibrary, QStringLiteral("错词本")});
    StartGame();
    ChooseLibrary("错词本");
    StartChallenge();
    const Words dealt = BoardWords();
    EXPECT_EQ(dealt.size(), 13u);
    EXPECT_EQ(WordSet(dealt.begin(), dealt.end()).size(), 13u);
    EXPECT_EQ(ports.view.message, "《错词本》总词汇量：13个");

    ClearBoard();
    EXPECT_FALSE(TheGame().IsRunning());
}

// A review with two words forgotten says so, and when they come back.
TEST_F(ReviewDealTest, TheReviewReportsWhatWasRememberedAndForgotten) {
    PlayClean(40, 1);
    NewSessionAt(3);
    const Words dealt = StartReview();
    ASSERT_EQ(dealt.size(), 18u);
    ClickPair(dealt[0], MeaningOf(dealt[1]));
    ClearBoard();
    // The missed-words line follows the report.
    const std::string& message = ports.view.message;
    const std::string report = message.substr(0, message.find('\r'));
    EXPECT_TRUE(report.starts_with("复习 18 个：记住 16 个，忘记 2 个；忘记的词约 ")) << message;
    EXPECT_TRUE(report.ends_with("小时后再见")) << message;
    EXPECT_EQ(message.substr(report.size()), "\r\n错词本：新增2对");
}

// A line changed or removed in its library retires its card: no longer dealt or counted, kept
// in the memory with its reviews.
TEST_F(ReviewDealTest, ACardWhoseLineLeftItsLibraryRetires) {
    const Words cards = PlayClean(18, 1);
    ASSERT_EQ(cards.size(), 18u);
    QStringList lines = NumberedLines(18);
    lines[0] = QStringLiteral("word01/新的意思");
    lines.removeAt(1);
    WriteLibrary(kLibrary, lines);

    NewSessionAt(3);
    const std::string start = ports.view.message;
    EXPECT_EQ(start.substr(start.rfind('\n') + 1), "今日待复习 16 个");
    const Words dealt = StartReview();
    EXPECT_EQ(dealt.size(), 16u);
    EXPECT_EQ(std::count(dealt.begin(), dealt.end(), "word01"), 0);
    EXPECT_EQ(std::count(dealt.begin(), dealt.end(), "word02"), 0);
    EXPECT_EQ(OnMemory(QStringLiteral("SELECT group_concat(word) FROM"
                                      " (SELECT word FROM cards WHERE retired = 1 ORDER BY word)"))
                  .toString()
                  .toStdString(),
              "word01,word02");
    EXPECT_EQ(OnMemory(QStringLiteral("SELECT count(*) FROM reviews r JOIN cards c"
                                      " ON c.id = r.card_id WHERE c.retired = 1"))
                  .toInt(),
              2);
}

// A library that is gone leaves its cards to the review until they are removed.
TEST_F(ReviewDealTest, TheCardsOfADeletedLibraryAreStillReviewed) {
    PlayClean(18, 1);
    std::filesystem::remove(LibFile(QString::fromUtf8(kLibrary)));

    NewSessionAt(3);
    EXPECT_EQ(StartReview().size(), 18u);
    EXPECT_EQ(OnMemory(QStringLiteral("SELECT count(*) FROM cards WHERE retired = 1")).toInt(), 0);
}

// The learner's day runs from 04:00 to 04:00 local time. Three cards fall due on the second
// day, at 03:30, 04:30 and 20:00; the start-up count, what the review deals as due and the
// memory page's first day agree at each hour.
struct LearnerDayCase {
    const char* name;
    int day;
    int hour;
    int minute;
    int due;
};

void PrintTo(const LearnerDayCase& row, std::ostream* out) {
    *out << row.name;
}

class LearnerDayFiguresTest : public ReviewDealTest,
                              public ::testing::WithParamInterface<LearnerDayCase> {};

TEST_P(LearnerDayFiguresTest, TheThreeDueFiguresAgree) {
    const LearnerDayCase& row = GetParam();
    const Words cards = PlayClean(40, 1);
    constexpr double kHour = 1.0 / 24;
    // The first session began at 10:00 of day 0: the second day begins 18 hours later.
    SetDue(Slice(cards, 0, 1), 17.5 * kHour);
    SetDue(Slice(cards, 1, 1), 18.5 * kHour);
    SetDue(Slice(cards, 2, 1), 34 * kHour);
    SetDue(Slice(cards, 3, 15), 30);

    NewSessionAtLocal(row.day, row.hour, row.minute);
    const std::string start = ports.view.message;
    EXPECT_EQ(start.substr(start.rfind('\n') + 1), "今日待复习 " + std::to_string(row.due) + " 个");
    EXPECT_EQ(TheGame().MemoryFigures().duePerDay.at(0), row.due);
    StartReview();
    EXPECT_TRUE(ports.view.message.ends_with(std::to_string(row.due) + " 个到期，另加 " +
                                             std::to_string(18 - row.due) + " 个快到期的词"))
        << ports.view.message;
}

INSTANTIATE_TEST_SUITE_P(Hours, LearnerDayFiguresTest,
                         ::testing::Values(LearnerDayCase{"JustBeforeFour", 1, 3, 59, 1},
                                           LearnerDayCase{"AtFour", 1, 4, 0, 3},
                                           LearnerDayCase{"BeforeMidnight", 1, 23, 59, 3},
                                           LearnerDayCase{"AfterMidnight", 2, 0, 30, 3}),
                         test::RowName());

}  // namespace
}  // namespace glossimo::test
