// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "RowName.h"

namespace glossimo::test {
namespace {

using Events = std::vector<std::string>;

// SetUp starts a game and a challenge and then clears the log, so each test's expected events
// begin at its own first click.
class MatchingTest : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        StartGame();
        StartChallenge();
        ports.log.Clear();
    }

    // The cell's index as text, used to build the "cell:<index>:…" log entries.
    std::string Cell(std::string_view text) const { return std::to_string(CellOf(text)); }
};

TEST_F(MatchingTest, FirstClickSelectsTheCell) {
    const std::string word = Cell("word01");
    Click("word01");
    // Selecting logs the cell's text as info, then the select sound, then the cell redrawn as
    // shown, normal face, selected.
    EXPECT_EQ(ports.log.All(), (Events{"info:word01", "sound:sndSelect",
                                       "cell:" + word + ":shown:normal:selected"}));
}

TEST_F(MatchingTest, WordThenMeaningRemovesThePair) {
    const std::string word = Cell("word01");
    const std::string meaning = Cell("意思01");
    Click("word01");
    ports.log.Clear();
    Click("意思01");
    EXPECT_EQ(ports.log.All(),
              (Events{"info:意思01", "cell:" + word + ":hidden:normal:selected",
                      "cell:" + meaning + ":hidden:normal:meaning", "sound:SndMatch",
                      "info:word01 = 意思01", "line:0:word01 = 意思01", "panel:Score:消去:1对",
                      "panel:Ratio:准确率:100.00%"}));
}

TEST_F(MatchingTest, MeaningThenWordStillWritesTheWordFirst) {
    ClickPair("意思03", "word03");
    ClickPair("word05", "意思05");
    // A pair clicked meaning first is still written word first, and list lines number on from 0.
    EXPECT_EQ(ports.log.Only({"line:"}),
              (Events{"line:0:word03 = 意思03", "line:1:word05 = 意思05"}));
    EXPECT_EQ(ports.view.message, "word05 = 意思05");
}

TEST_F(MatchingTest, MismatchCostsAnErrorAndRestoresTheFirstCell) {
    const std::string first = Cell("word01");
    Click("word01");
    ports.log.Clear();
    Click("word03");
    // The error and ratio panels change before the mismatch sound. The first cell goes back to its
    // plain word look, info is cleared, and the message names what each clicked cell really means.
    EXPECT_EQ(ports.log.All(),
              (Events{"info:word03", "panel:Error:错误:1个", "panel:Ratio:准确率:0.00%",
                      "sound:SndDisMatch", "cell:" + first + ":shown:normal:word",
                      "info:", "error:匹配不正确，不能消除!\r\nword01 = 意思01；word03 = 意思03"}));
}

// In study mode a mismatch shows what both cells really mean; match mode only says it was
// wrong.
struct MismatchCase {
    const char* name;
    bool matchMode;
    const char* first;
    const char* second;
    const char* message;
};

// Runs over the mode and the order of the two clicks.
class MismatchMessageTest : public GameFixture,
                            public ::testing::WithParamInterface<MismatchCase> {};

TEST_P(MismatchMessageTest, TeachesInStudyModeOnly) {
    const MismatchCase& row = GetParam();
    StartGame();
    // The mode has to be chosen before the challenge starts.
    if (row.matchMode) TheGame().MatchModeChosen();
    StartChallenge();
    ClickPair(row.first, row.second);
    EXPECT_EQ(ports.view.message, row.message);
    // The mismatch counts as an error in both modes; only the message differs.
    EXPECT_EQ(ports.view.Panel(StatusPanel::Error), "错误:1个");
}

INSTANTIATE_TEST_SUITE_P(
    Matching, MismatchMessageTest,
    ::testing::Values(MismatchCase{"StudyWordThenMeaning", false, "word01", "意思03",
                                   "匹配不正确，不能消除!\r\nword01 = 意思01；word03 = 意思03"},
                      MismatchCase{"StudyMeaningThenWord", false, "意思05", "word01",
                                   "匹配不正确，不能消除!\r\nword05 = 意思05；word01 = 意思01"},
                      MismatchCase{"StudyTwoMeanings", false, "意思03", "意思05",
                                   "匹配不正确，不能消除!\r\nword03 = 意思03；word05 = 意思05"},
                      MismatchCase{"MatchModeUnchanged", true, "word01", "意思03",
                                   "匹配不正确，不能消除!"}),
    RowName());

// Three right and one wrong are 4 attempts: 3/4 gives 75.00%.
TEST_F(MatchingTest, AccuracyCountsErrorsAsAttempts) {
    ClickPair("word01", "意思01");
    ClickPair("word03", "意思05");
    ClickPair("word03", "意思03");
    ClickPair("word05", "意思05");
    EXPECT_EQ(ports.view.Panel(StatusPanel::Ratio), "准确率:75.00%");
    EXPECT_EQ(ports.view.Panel(StatusPanel::Error), "错误:1个");
    EXPECT_EQ(ports.view.Panel(StatusPanel::Score), "消去:3对");
}

TEST_F(MatchingTest, ClickingTheSelectedCellAgainCancels) {
    const std::string word = Cell("word01");
    Click("word01");
    ports.log.Clear();
    Click("word01");
    // The second click on the selected cell cancels: cancel sound, cell redrawn unselected, info
    // cleared.
    EXPECT_EQ(ports.log.All(),
              (Events{"sound:sndCancel", "cell:" + word + ":shown:normal:word", "info:"}));
    ports.log.Clear();
    Click("意思01");
    // With the selection gone, the meaning's click is a fresh select, not a match attempt.
    EXPECT_EQ(ports.log.Only({"sound:"}), Events{"sound:sndSelect"});
}

TEST_F(MatchingTest, RightPressCancelsOnlyASelection) {
    TheGame().BoardPressed(true);
    Click("word01");
    TheGame().BoardPressed(false);
    ports.log.Clear();
    TheGame().BoardPressed(true);
    // Only this last right press is checked; with word01 selected it cancels just as a second
    // click does.
    EXPECT_EQ(ports.log.All(), (Events{"sound:sndCancel",
                                       "cell:" + Cell("word01") + ":shown:normal:word", "info:"}));
}

TEST_F(MatchingTest, HiddenCellsTakeNoClicks) {
    const int word = CellOf("word01");
    ClickPair("word01", "意思01");
    ports.log.Clear();
    // A hidden cell's index gets no response at all, not even a sound.
    TheGame().CellClicked(word);
    EXPECT_TRUE(ports.log.All().empty());
}

// hintDelay is written to the settings before StartGame so the game reads it. SetUp then matches
// the first pair after clearing the log, and the tests see that match's events.
class DelayedDisappearanceTest : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        settings.hintDelay = true;
        WriteSettings(settings);
        StartGame();
        StartChallenge();
        first_ = CellOf("word01");
        firstMeaning_ = CellOf("意思01");
        ports.log.Clear();
        ClickPair("word01", "意思01");
    }

    int first_ = -1;
    int firstMeaning_ = -1;
};

TEST_F(DelayedDisappearanceTest, MatchedPairWaitsHighlightedForTheTimer) {
    const std::string word = std::to_string(first_);
    const std::string meaning = std::to_string(firstMeaning_);
    // The "sound:S" filter catches SndMatch but not the lowercase sndSelect. Before the timer,
    // both cells are only highlighted and no match sound plays.
    EXPECT_EQ(ports.log.Only({"cell:" + word + ":", "cell:" + meaning + ":", "timer:", "sound:S"}),
              (Events{"cell:" + word + ":shown:normal:selected",
                      "cell:" + word + ":shown:highlight:selected",
                      "cell:" + meaning + ":shown:highlight:selected", "timer:start"}));
    ports.log.Clear();
    TheGame().DisappearTimerFired();
    // The timer firing hides both cells, stops the timer, and only then plays the match sound.
    EXPECT_EQ(ports.log.All(), (Events{"cell:" + word + ":hidden:normal:selected",
                                       "cell:" + meaning + ":hidden:normal:selected", "timer:stop",
                                       "sound:SndMatch"}));
}

TEST_F(DelayedDisappearanceTest, SecondMatchWithinTheSecondVanishesAtOnce) {
    const int second = CellOf("word03");
    ClickPair("word03", "意思03");
    // A match made while the first pair waits is hidden at once, and the score already counts both
    // pairs.
    EXPECT_FALSE(TheGame().Cell(second).visible);
    EXPECT_TRUE(TheGame().Cell(first_).visible);
    EXPECT_EQ(ports.log.Only({"sound:SndMatch", "timer:"}),
              (Events{"timer:start", "sound:SndMatch"}));
    EXPECT_EQ(ports.view.Panel(StatusPanel::Score), "消去:2对");

    TheGame().DisappearTimerFired();
    EXPECT_FALSE(TheGame().Cell(first_).visible);
    // Once the timer fires, the waiting pair is hidden and its face returns to Normal.
    EXPECT_EQ(TheGame().Cell(first_).face, CellFace::Normal);
}

TEST_F(DelayedDisappearanceTest, ClicksOnTheWaitingPairDoNothing) {
    ports.log.Clear();
    TheGame().CellClicked(first_);
    TheGame().CellClicked(firstMeaning_);
    // Clicks on the highlighted waiting pair log nothing.
    EXPECT_TRUE(ports.log.All().empty());
}

}  // namespace
}  // namespace glossimo::test
