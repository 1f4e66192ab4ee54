// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "GameFixture.h"

namespace glossimo::test {
namespace {

using Events = std::vector<std::string>;

class HintTest : public GameFixture {
  protected:
    // Deals a one-level challenge and empties the log, so each test sees only its own events.
    void StartStudy() {
        StartGame();
        StartChallenge();
        ports.log.Clear();
    }
};

TEST_F(HintTest, DoesNothingWithoutAChallenge) {
    StartGame();
    TheGame().HintClicked();
    // Without a challenge, pressing hint logs nothing at all.
    EXPECT_TRUE(ports.log.All().empty());
}

TEST_F(HintTest, WithoutSelectionAsksForOne) {
    StartStudy();
    TheGame().HintClicked();
    // Without a selection the hint is refused with an error sound, and the error count stays 0.
    EXPECT_EQ(ports.log.All(), (Events{"error:请先选择一个方块!", "sound:SndDisMatch"}));
    EXPECT_EQ(ports.view.Panel(StatusPanel::Error), "错误:0个");
}

// The accuracy takes the charged error at once, and the message area shows the hinted pair.
TEST_F(HintTest, HighlightsBothCellsAndChargesAnError) {
    StartStudy();
    const std::string word = std::to_string(CellOf("word01"));
    const std::string meaning = std::to_string(CellOf("意思01"));
    // One right match comes first, so after the charged error the ratio is 1 right of 2 = 50.00%.
    ClickPair("word03", "意思03");
    Click("word01");
    ports.log.Clear();
    TheGame().HintClicked();
    EXPECT_EQ(
        ports.log.All(),
        (Events{"sound:SndHint", "cell:" + word + ":shown:highlight:selected",
                "cell:" + meaning + ":shown:highlight:meaning", "panel:Error:错误:1个",
                "panel:Ratio:准确率:50.00%", "panel:Hinter:已提示:1次",
                "cell:" + word + ":shown:highlight:word", "info:", "info:提示：word01 = 意思01"}));

    ClickPair("word01", "意思01");
    // Matching word01 makes 2 right of 3: 66.67%.
    EXPECT_EQ(ports.view.Panel(StatusPanel::Ratio), "准确率:66.67%");
}

TEST_F(HintTest, FacesComeBackAtTheNextClickButNotAtARightPress) {
    StartStudy();
    const std::string word = std::to_string(CellOf("word01"));
    const std::string meaning = std::to_string(CellOf("意思01"));
    Click("word01");
    TheGame().HintClicked();
    ports.log.Clear();
    TheGame().BoardPressed(true);
    // A right press on the board leaves the highlighted faces as they are.
    EXPECT_TRUE(ports.log.All().empty());

    Click("word05");
    // Clicking another cell first restores both highlighted faces, then selects it.
    EXPECT_EQ(ports.log.Only({"cell:", "sound:"}),
              (Events{"cell:" + word + ":shown:normal:word",
                      "cell:" + meaning + ":shown:normal:meaning", "sound:sndSelect",
                      "cell:" + std::to_string(CellOf("word05")) + ":shown:normal:selected"}));
}

TEST_F(HintTest, PointsToTheLowestVisiblePartner) {
    // One line: word copies fill cells 0 to 17 and meaning copies 18 to 35.
    WriteLibrary(kLibrary, {"same/同样"});
    StartStudy();
    TheGame().CellClicked(18);
    TheGame().CellClicked(5);  // removes the meaning in cell 18
    TheGame().CellClicked(7);
    TheGame().HintClicked();
    // With cell 18 gone, 19 is the lowest visible meaning, so it is highlighted with the selected
    // word in 7, while 20 stays normal.
    EXPECT_EQ(TheGame().Cell(19).face, CellFace::Highlight);
    EXPECT_EQ(TheGame().Cell(7).face, CellFace::Highlight);
    EXPECT_EQ(TheGame().Cell(20).face, CellFace::Normal);
}

TEST_F(HintTest, WithoutAVisiblePartnerOnlyTheSoundPlays) {
    // Eighteen lines are all dealt. Both "a" take the two "b", so the "d" of "d/b" has no
    // partner left on the board.
    QStringList lines = NumberedLines(15);
    lines.append({"a/b", "a/c", "d/b"});
    WriteLibrary(kLibrary, lines);
    StartStudy();
    ClickPair("a", "b");
    ClickPair("a", "b");
    Click("d");
    ports.log.Clear();
    TheGame().HintClicked();
    // With no partner, only the hint sound plays: no highlight and no panel update.
    EXPECT_EQ(ports.log.All(), Events{"sound:SndHint"});
    Click("d");
    EXPECT_TRUE(ports.log.Contains("sound:sndCancel"));  // the selection stayed
}

TEST_F(HintTest, MatchModeHasNoHints) {
    StartGame();
    TheGame().MatchModeChosen();
    StartChallenge();
    Click("word01");
    ports.log.Clear();
    TheGame().HintClicked();
    // In match mode the setup has the hint switched off, and pressing it logs nothing.
    EXPECT_TRUE(ports.log.All().empty());
    EXPECT_FALSE(TheGame().CurrentSetup().hintEnabled);
}

}  // namespace
}  // namespace glossimo::test
