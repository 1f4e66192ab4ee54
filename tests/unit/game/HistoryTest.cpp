// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "records/HistoryFile.h"

namespace glossimo::test {
namespace {

// Plays whole challenges through GameFixture's fake clock, dialogs and log, then reads back the
// history file under the test root to check when a challenge ending adds a row and what the row
// holds. Quitting, shutting down and finishing each end a challenge. One that ends before any pair
// is matched leaves no file at all. The time in a row counts only boards that were dealt. A failed
// write shows an error box, and the round still goes on to its fade.
class HistoryTest : public GameFixture {
  protected:
    // Parses the whole file again on each call, so it sees every row written so far.
    std::vector<HistoryRow> Rows() const { return ReadHistory(Root() / kHistoryFileName).rows; }
};

TEST_F(HistoryTest, QuitChallengeCountsItsUnfinishedRound) {
    StartGame();
    StartChallenge(3);
    ClickPair("word01", "意思01");
    ClickPair("word03", "意思05");  // an error
    Click("word05");
    // The hint counts once as a hint and once more as an error, which makes two errors next to the
    // one hint in the row.
    TheGame().HintClicked();  // a hint, and another error
    // 42'500 ms on the fake clock becomes 42.5 seconds in the row.
    ports.clock.Advance(42'500);
    // Pressing start while a challenge runs quits it and writes its row, not yet finished.
    TheGame().StartClicked();

    // One pair, two errors and one hint: 1 right out of 3 attempts gives 33.33 accuracy, and the
    // row is not marked finished.
    const HistoryRow expected{
        "2026-12-13T10:00:00", "基础", false, 3, 0, 1, 2, 1, 42.5, 33.33, false};
    EXPECT_EQ(Rows(), std::vector<HistoryRow>{expected});
}

// Closing the game with a challenge on the board ends it as a quit does, without asking.
TEST_F(HistoryTest, ClosingMidChallengeAddsTheQuitRow) {
    StartGame();
    StartChallenge(3);
    ClickPair("word01", "意思01");
    ClickPair("word03", "意思05");  // an error
    ports.clock.Advance(20'000);
    TheGame().Shutdown();

    // One pair and one error give 1 of 2 attempts, so 50.0, over the 20 seconds that passed.
    const HistoryRow expected{
        "2026-12-13T10:00:00", "基础", false, 3, 0, 1, 1, 0, 20.0, 50.0, false};
    EXPECT_EQ(Rows(), std::vector<HistoryRow>{expected});
    // No logged question shows that the shutdown ended the challenge without asking the player.
    EXPECT_EQ(ports.log.Only({"ask:"}), std::vector<std::string>{});
}

TEST_F(HistoryTest, ClosingBeforeTheFirstMatchLeavesNoRow) {
    StartGame();
    StartChallenge();
    ClickPair("word01", "意思03");
    TheGame().Shutdown();
    // With only a mismatch played, the file is never created.
    EXPECT_FALSE(std::filesystem::exists(Root() / kHistoryFileName));
}

// Only a dealt board counts: a level that could not be dealt adds no time after its quit.
TEST_F(HistoryTest, QuitAfterAnUndealtLevelCountsOnlyThePlayedRound) {
    // The first deal leaves only one of the four lines without "/" in the pool.
    QStringList lines = NumberedLines(18);
    // The four extra lines come after the 18 numbered ones.
    lines.insert(lines.size(), 4, QStringLiteral("apple"));
    WriteLibrary(kLibrary, lines);
    StartGame();
    StartChallenge(2);
    // Leaves one pair on the board and returns its word, so the last match is timed after the
    // clock advance.
    const std::string last = ClearBoardButOne();
    ports.clock.Advance(95'000);
    ClickPair(last, MeaningOf(last));
    EndFade();
    // An empty board after the fade means the second level could not be dealt.
    ASSERT_TRUE(VisibleCells().empty()) << "the second level was dealt";
    // These 60 seconds pass on the undealt level and must not reach the row.
    ports.clock.Advance(60'000);
    // Answers yes to the quit question that StartClicked asks.
    ports.dialogs.answers.push_back(true);
    TheGame().StartClicked();

    const std::vector<HistoryRow> rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    // Only the 95 s of the played round count, not 95 + 60.
    EXPECT_DOUBLE_EQ(rows[0].seconds, 95.0);
}

TEST_F(HistoryTest, QuitBeforeTheFirstMatchLeavesNoRow) {
    StartGame();
    StartChallenge();
    ClickPair("word01", "意思03");
    TheGame().StartClicked();
    EXPECT_FALSE(std::filesystem::exists(Root() / kHistoryFileName));
}

TEST_F(HistoryTest, FinishedChallengesAddARowEach) {
    StartGame();
    TheGame().MatchModeChosen();
    for (const char* when : {"2026-12-13T10:00:00", "2026-12-14T08:30:00"}) {
        // The fake clock's date-time string becomes each row's timestamp.
        ports.clock.dateTime = when;
        StartChallenge();
        const std::string last = ClearBoardButOne();
        ports.clock.Advance(187'045);
        ClickPair(last, MeaningOf(last));
        EndFade();
    }
    const std::vector<HistoryRow> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    // Match mode, one level finished, 18 pairs with no errors or hints, 100% and marked finished.
    EXPECT_EQ(rows[0], (HistoryRow{"2026-12-13T10:00:00", "基础", true, 1, 1, 18, 0, 0, 187.045,
                                   100.0, true}));
    EXPECT_EQ(rows[1].when, "2026-12-14T08:30:00");
}

TEST_F(HistoryTest, AccuracyIsTheSameInThePanelAndTheFile) {
    StartGame();
    StartChallenge();
    ClickPair("word01", "意思03");
    ClickPair("word03", "意思05");
    ClearBoard();  // 18 pairs and 2 errors: 18 of 20 attempts were right
    // The panel shows two decimals, while the file keeps the same value as a number.
    EXPECT_EQ(ports.view.Panel(StatusPanel::Ratio), "准确率:90.00%");
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Rows()[0].accuracy, 90.0);
}

TEST_F(HistoryTest, FailedWriteIsReportedAndPlayGoesOn) {
    // A directory in the file's place makes the history write fail.
    std::filesystem::create_directories(Root() / kHistoryFileName);
    StartGame();
    StartChallenge();
    ClearBoard();
    // The completion box comes before the error box. The final question is logged as answered no,
    // since no answer was queued.
    EXPECT_EQ(ports.log.Only({"box:", "ask:"}),
              (std::vector<std::string>{"box:info:任务完成!", "box:error:无法保存进度记录文件!",
                                        "ask:no:是否将乘余单词保存到临时词库？"}));
    // The fade is still the last event, so the failed write did not stop the round.
    EXPECT_EQ(ports.log.All().back(), "fade");
}

}  // namespace
}  // namespace glossimo::test
