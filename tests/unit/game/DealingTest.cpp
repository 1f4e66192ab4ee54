// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>

#include "GameFixture.h"
#include "RowName.h"
#include "common/LineList.h"

namespace glossimo::test {
namespace {

using Texts = std::multiset<std::string>;
using Events = std::vector<std::string>;

class DealingTest : public GameFixture {
  protected:
    // The texts of the visible cells of one kind.
    Texts Shown(CellRole kind) const {
        Texts texts;
        for (int cell : VisibleCells()) {
            if (TheGame().Cell(cell).kind == kind) texts.insert(TextOf(cell));
        }
        return texts;
    }
    static std::set<std::string> Distinct(const Texts& texts) {
        return std::set<std::string>(texts.begin(), texts.end());
    }
};

// With the clock standing still, word and meaning cells line up by an offset of 18: cell n+18
// holds the meaning of the word in cell n.
TEST_F(DealingTest, WordsGoBeforeMeaningsAndEachCellHoldsOneText) {
    StartGame();
    StartChallenge();
    // The clock stands still, so every placement re-seeds to the same sequence and takes the
    // first free cell of it: the words fill cells 0 to 17, the meanings 18 to 35.
    for (int word = 0; word < 18; ++word) {
        EXPECT_EQ(TheGame().Cell(word).kind, CellRole::Word);
        EXPECT_EQ(TheGame().Cell(word + 18).kind, CellRole::Meaning);
        EXPECT_EQ(TextOf(word + 18), MeaningOf(TextOf(word)));
    }
    // The default library of 40 lines gives 18 different words, so no line is dealt twice on the
    // first board.
    EXPECT_EQ(Distinct(Shown(CellRole::Word)).size(), 18u);
    // The 37 seeds are 1 for the draw plus 18 word and 18 meaning placements, each the clock's
    // milliseconds cut to 32 bits.
    const std::vector<std::uint32_t> seeds(37, static_cast<std::uint32_t>(ports.clock.utcMs));
    EXPECT_EQ(ports.random.seeds, seeds);  // once for the draw, once per placement
}

TEST_F(DealingTest, PlacedTextsFollowTheBoldOptionOfTheirKind) {
    StartGame();
    // The option is switched off before the deal, so the placed cells must take it up: only words
    // stay bold, and each kind gets its own colour.
    TheGame().FontBoldChnToggled(false);
    StartChallenge();
    for (int cell : VisibleCells()) {
        const BoardCell& shown = TheGame().Cell(cell);
        EXPECT_EQ(shown.bold, shown.kind == CellRole::Word);
        EXPECT_EQ(shown.colour, shown.kind == CellRole::Word ? kWordColour : kMeaningColour);
    }
}

TEST_F(DealingTest, FortyLinesGiveTwoLevelsOfDistinctLinesThenRepeatTheFourLeft) {
    StartGame();
    StartChallenge(3);
    const Texts level1 = Shown(CellRole::Word);
    ClearBoard();
    EndFade();
    const Texts level2 = Shown(CellRole::Word);
    ClearBoard();
    EndFade();
    const Texts level3 = Shown(CellRole::Word);

    // Of the 40 lines, two boards of 18 different words use 36, and no word appears on both
    // boards.
    EXPECT_EQ(Distinct(level1).size(), 18u);
    EXPECT_EQ(Distinct(level2).size(), 18u);
    std::set<std::string> firstTwo = Distinct(level1);
    firstTwo.insert(level2.begin(), level2.end());
    EXPECT_EQ(firstTwo.size(), 36u);
    // The third board still fills all 18 word cells, but only from the 4 lines left over, none of
    // them seen before.
    EXPECT_EQ(level3.size(), 18u);
    EXPECT_LE(Distinct(level3).size(), 4u);
    for (const std::string& word : level3) EXPECT_EQ(firstTwo.count(word), 0u) << word;

    // Queues a yes for a dialog that clearing this last board may show, before the pool file is
    // read back.
    ports.dialogs.answers = {true};
    ClearBoard();
    EXPECT_EQ(SplitLines(ReadText("Lib/临时词库.ini")).size(), 4u);  // the pool keeps its last four
}

TEST_F(DealingTest, PoolOfEighteenLinesDealsItsLastLineEighteenTimesNext) {
    // With exactly 18 lines the first board takes them all. Every word cell of the next board
    // shows one single line, one that the first board also showed, and every meaning cell shows
    // its meaning.
    WriteLibrary(kLibrary, NumberedLines(18));
    StartGame();
    StartChallenge(2);
    const std::set<std::string> level1 = Distinct(Shown(CellRole::Word));
    ClearBoard();
    EndFade();
    const Texts words = Shown(CellRole::Word);
    const Texts meanings = Shown(CellRole::Meaning);

    EXPECT_EQ(level1.size(), 18u);
    ASSERT_EQ(words.size(), 18u);
    ASSERT_EQ(Distinct(words).size(), 1u);
    EXPECT_EQ(level1.count(*words.begin()), 1u);
    EXPECT_EQ(Distinct(meanings), std::set<std::string>{MeaningOf(*words.begin())});
}

// Eighteen couples of synonyms: a learner could not tell the two of a couple apart on one
// board, so each board holds one of each couple, whatever the draw.
const std::vector<std::pair<QString, QString>> kSynonymCouples = {
    {"big/大的", "large/巨大的"},          {"refuse/拒绝", "reject/拒绝接受"},
    {"begin/开始", "start/开始做"},        {"quick/迅速的", "rapid/迅速的（变化）"},
    {"happy/高兴的", "glad/高兴；乐意"},   {"help/帮助", "assist/帮助；协助"},
    {"buy/购买", "purchase/购买（正式）"}, {"end/结束", "finish/结束；完成"},
    {"answer/回答", "reply/回答；答复"},   {"gift/礼物", "present/礼物；现在的"},
    {"error/错误", "mistake/错误；失误"},  {"road/道路", "way/道路；方法"},
    {"job/工作", "work/工作；劳动"},       {"film/电影", "movie/电影（美式）"},
    {"shop/商店", "store/商店；储存"},     {"repair/修理", "fix/修理；固定"},
    {"center/中心", "middle/中间；中心"},  {"autumn/秋天", "fall/秋天；落下"},
};

TEST_F(DealingTest, EachBoardHoldsOneOfEachCoupleOfSynonyms) {
    QStringList lines;
    // The library lists the 36 synonym lines one couple after the other; two levels check the rule
    // on two separate draws.
    for (const auto& [one, other] : kSynonymCouples) lines << one << other;
    WriteLibrary(kLibrary, lines);
    StartGame();
    StartChallenge(2);
    for (int level = 1; level <= 2; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const Texts words = Shown(CellRole::Word);
        ASSERT_EQ(words.size(), 18u);
        for (const auto& [one, other] : kSynonymCouples) {
            const auto shown = [&words](const QString& line) {
                // The text before the first '/' is the word a cell shows; it is counted among the
                // board's word texts.
                return words.count(line.section(u'/', 0, 0).toStdString());
            };
            // Exactly one of the couple is on the board: neither both nor none.
            EXPECT_EQ(shown(one) + shown(other), 1u) << one.toStdString();
        }
        // Clearing and ending the fade deals the second board; nothing needs to follow the second
        // one.
        if (level == 1) {
            ClearBoard();
            EndFade();
        }
    }
}

TEST_F(DealingTest, AnyCopyOfAWordPairsWithAnyCopyOfItsMeaning) {
    // One line fills all 18 word cells (0 to 17) and all 18 meaning cells (18 to 35) with copies
    // of itself, in the deal order shown above.
    WriteLibrary(kLibrary, {"same/同样"});
    StartGame();
    StartChallenge();
    TheGame().CellClicked(17);  // the last copy of the word
    TheGame().CellClicked(18);  // the first copy of the meaning
    EXPECT_EQ(ports.view.message, "same = 同样");
    EXPECT_FALSE(TheGame().Cell(17).visible);
    EXPECT_FALSE(TheGame().Cell(18).visible);
}

// Blank lines, and lines without "/" (their meaning could never be matched, so the round could
// never be finished), count for the library's size but are never dealt: a draw that meets
// one takes it out of the pool.
struct UnusableLines {
    const char* name;
    QStringList lines;
};

class UnusableLineTest : public DealingTest, public ::testing::WithParamInterface<UnusableLines> {};

TEST_P(UnusableLineTest, LibraryOfOnlySuchLinesLeavesAnEmptyBoardWhileTheChallengeRuns) {
    WriteLibrary(kLibrary, GetParam().lines);
    StartGame();
    StartChallenge();
    // With 3 lines counted and none dealable, the board stays empty and the button sound does not
    // play, yet the size is logged as 3 and the challenge runs.
    EXPECT_TRUE(VisibleCells().empty());
    EXPECT_FALSE(ports.log.Contains("sound:sndButton"));
    EXPECT_TRUE(ports.log.Contains("info:《基础》总词汇量：3个"));
    EXPECT_TRUE(TheGame().IsRunning());

    TheGame().StartClicked();
    EXPECT_FALSE(TheGame().IsRunning());
}

TEST_P(UnusableLineTest, CountForTheSizeButAreNeverDealt) {
    QStringList lines = NumberedLines(18);
    // Inserting at 1+at keeps the unusable lines in their order right after word01, among the
    // usable ones.
    for (qsizetype at = 0; at < GetParam().lines.size(); ++at) {
        lines.insert(1 + at, GetParam().lines[at]);
    }
    WriteLibrary(kLibrary, lines);
    StartGame();
    StartChallenge();
    // 18 usable plus 3 unusable lines are reported as 21, while the board holds all 18 usable
    // pairs in 36 cells, none with empty text.
    EXPECT_TRUE(ports.log.Contains("info:《基础》总词汇量：21个"));
    ASSERT_EQ(VisibleCells().size(), 36u);
    for (int cell : VisibleCells()) EXPECT_FALSE(TextOf(cell).empty()) << cell;
}

INSTANTIATE_TEST_SUITE_P(Lines, UnusableLineTest,
                         ::testing::Values(UnusableLines{"Blank", {"", "   ", "\t"}},
                                           UnusableLines{"WithoutSlash",
                                                         {"apple", "苹果", " word 意思 "}}),
                         RowName());

TEST_F(DealingTest, DealFinishesAPendingDisappearanceFirst) {
    // With the disappearance delay on, a matched pair stays on the board for a while before it is
    // hidden.
    settings.hintDelay = true;
    WriteSettings(settings);
    StartGame();
    StartChallenge();
    const int word = CellOf("word01");
    const int meaning = CellOf("意思01");
    ClickPair("word01", "意思01");
    TheGame().StartClicked();  // quit within the second
    // The log keeps only what the second press, which deals again, does while the pair is still
    // pending.
    ports.log.Clear();
    TheGame().StartClicked();
    // Filtered to the two matched cells, the timer and sounds: the first four events show the
    // pending pair hidden and its timer stopped before the new deal.
    const Events events =
        ports.log.Only({"cell:" + std::to_string(word) + ":",
                        "cell:" + std::to_string(meaning) + ":", "timer:", "sound:"});
    ASSERT_GE(events.size(), 4u);
    EXPECT_EQ(Events(events.begin(), events.begin() + 4),
              (Events{"cell:" + std::to_string(word) + ":hidden:normal:selected",
                      "cell:" + std::to_string(meaning) + ":hidden:normal:selected", "timer:stop",
                      "sound:SndMatch"}));
    // The match sound comes before the button sound of the new deal.
    EXPECT_EQ(ports.log.Only({"sound:"}), (Events{"sound:SndMatch", "sound:sndButton"}));
}

}  // namespace
}  // namespace glossimo::test
