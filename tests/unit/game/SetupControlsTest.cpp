// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "common/Gb18030.h"

namespace glossimo::test {
namespace {

using Events = std::vector<std::string>;

// Checks the setup controls (mode, level count, level choice, library, block style, bold option
// and list opening) for the Setup they leave, the sounds and messages they log, and when they are
// ignored. Shown is the Setup last handed to the fake view, while CurrentSetup is the game's own.
// Tests clear the log just before the action under test so that only its events are compared.
class SetupControlsTest : public GameFixture {
  protected:
    const glossimo::Setup& Shown() const { return ports.view.setup; }
};

TEST_F(SetupControlsTest, MatchModeGoesBackToOneLevelAndPlaysTheSoundLast) {
    StartGame();
    TheGame().AddLevelClicked();
    ports.log.Clear();
    // The one added level is dropped: match mode goes back to 1, shown as 单关, with the list on and
    // the +/- buttons off, and the button sound comes after all of that.
    TheGame().MatchModeChosen();
    EXPECT_EQ(ports.log.All().back(), "sound:sndButton");
    EXPECT_EQ(Shown().mode, Mode::Match);
    EXPECT_EQ(Shown().levelCount, 1);
    EXPECT_EQ(Shown().LevelChoiceText(), QStringLiteral("单关"));
    EXPECT_TRUE(Shown().LevelListEnabled());
    EXPECT_FALSE(Shown().LevelButtonsEnabled());
}

TEST_F(SetupControlsTest, LevelChoiceSetsTheCountAndShowsItsRecord) {
    WriteBytes(Root() / "ScoreList.ini",
               Utf8ToGb18030("<LIB>基础</LIB><LEV>20关</LEV><TMS>1:0:0.0</TMS><TMI>9</TMI>"
                             "<ERR>7</ERR>\r\n"));
    StartGame();
    TheGame().MatchModeChosen();
    ports.log.Clear();
    // Choice 3 gives 20 levels, and the record is read from the 20关 score line: 7ERR/1:0:0.0(R).
    TheGame().LevelChoiceChosen(3);
    EXPECT_EQ(ports.log.Only({"sound:", "panel:"}),
              (Events{"sound:sndButton", "panel:Record:7ERR/1:0:0.0(R)"}));
    EXPECT_EQ(Shown().levelCount, 20);
}

TEST_F(SetupControlsTest, StudyModeLevelButtons) {
    StartGame();
    TheGame().RemoveLevelClicked();
    EXPECT_TRUE(ports.log.All().empty());  // "-" at 1 does nothing, silently
    // 120 clicks from 1 reach 121 with no stop on the way; one click back then sounds.
    for (int i = 0; i < 120; ++i) TheGame().AddLevelClicked();
    EXPECT_EQ(Shown().levelCount, 121);
    ports.log.Clear();
    TheGame().RemoveLevelClicked();
    EXPECT_EQ(Shown().levelCount, 120);
    EXPECT_EQ(ports.log.Only({"sound:"}), Events{"sound:sndButton"});
}

// The library "基础" has 40 lines, two fresh levels: the third says so as soon as it is set,
// before a challenge starts its clock.
TEST_F(SetupControlsTest, ALevelCountBeyondTheFreshLevelsIsToldWhenItIsSet) {
    StartGame();
    ports.log.Clear();
    TheGame().AddLevelClicked();
    EXPECT_TRUE(ports.log.Only({"info:"}).empty()) << "two levels are fresh";
    TheGame().AddLevelClicked();
    EXPECT_EQ(ports.log.Only({"info:"}), Events{"info:这个词库只够 2 关不重复"});
    EXPECT_FALSE(TheGame().IsRunning());

    ports.log.Clear();
    TheGame().MatchModeChosen();
    TheGame().LevelChoiceChosen(1);  // 5 levels
    EXPECT_EQ(ports.log.Only({"info:"}), Events{"info:这个词库只够 2 关不重复"});
}

TEST_F(SetupControlsTest, StartSetsTheTargetFromTheLevelBox) {
    StartGame();
    // Three levels: each ClearBoard finishes one and EndFade ends the fade before the next, and
    // the third leaves the challenge stopped with 0 errors shown.
    StartChallenge(3);
    ClearBoard();
    EndFade();
    ClearBoard();
    EndFade();
    ClearBoard();
    EXPECT_TRUE(ports.log.Contains("panel:TimeUse:0ERR/0:0:0.000"));
    EXPECT_FALSE(TheGame().IsRunning());
    // 54 pairs without errors: the whole library is known.
    EXPECT_EQ(ports.view.message,
              "《基础》总词汇量：40个;\r\n本次 54 个词中一次答对 54 "
              "个，估计掌握约 40 个。");
}

TEST_F(SetupControlsTest, SetupControlsAreLockedWhileAChallengeRuns) {
    StartGame();
    StartChallenge();
    // Copying the setup first lets the test prove that none of the four controls changed it or
    // logged anything while a challenge runs.
    const glossimo::Setup before = TheGame().CurrentSetup();
    ports.log.Clear();
    TheGame().AddLevelClicked();
    TheGame().MatchModeChosen();
    TheGame().LibraryChosen(0);
    TheGame().LevelChoiceChosen(2);
    EXPECT_TRUE(ports.log.All().empty());
    EXPECT_EQ(TheGame().CurrentSetup(), before);
}

TEST_F(SetupControlsTest, ChoosingALibraryRefreshesTheRecordPanel) {
    WriteCatalogue({kLibrary, "其他"});
    StartGame();
    TheGame().LibraryChosen(1);
    // The second library has no score line, so the record panel is set to an empty text.
    EXPECT_EQ(ports.log.Only({"sound:", "panel:"}), (Events{"sound:sndButton", "panel:Record:"}));
    EXPECT_EQ(Shown().LibraryText(), QStringLiteral("其他"));
}

// An import by another program adds to the catalogue on disk; the list follows and keeps the
// library chosen.
TEST_F(SetupControlsTest, CatalogueChangedElsewhereIsReadAgain) {
    WriteCatalogue({kLibrary, "第二"});
    StartGame();
    TheGame().LibraryChosen(1);
    WriteCatalogue({kLibrary, "第二", "导入的"});
    TheGame().CatalogueChanged();
    EXPECT_EQ(TheGame().CurrentSetup().libraries,
              (QStringList{QString::fromUtf8(kLibrary), QStringLiteral("第二"),
                           QStringLiteral("导入的")}));
    // The new name is appended, so index 1 still names 第二.
    EXPECT_EQ(TheGame().CurrentSetup().libraryIndex, 1);
}

TEST_F(SetupControlsTest, BlockStyleWaitsForTheNextStart) {
    StartGame();
    StartChallenge();
    ports.log.Clear();
    TheGame().BlockStyleChosen(1);
    // During a challenge the choice is kept and the player told, but no cell is redrawn and no
    // skin event is sent.
    EXPECT_EQ(ports.log.Only({"sound:", "info:", "cell:", "skin:"}),
              (Events{"sound:sndButton", "info:改变的方块外观将在下次运行时看到。"}));
    EXPECT_EQ(Shown().options.blockSkin, 1);
}

TEST_F(SetupControlsTest, OpeningAnyListSounds) {
    StartGame();
    TheGame().DropDownOpened();
    // Opening a list plays sndHu, not the button sound.
    EXPECT_EQ(ports.log.All(), Events{"sound:sndHu"});
}

TEST_F(SetupControlsTest, BoldOptionRestylesOnlyItsKindAtOnce) {
    StartGame();
    StartChallenge();
    ports.log.Clear();
    TheGame().FontBoldToggled(false);
    EXPECT_EQ(ports.log.Only({"cell:"}).size(), 18u);
    for (int cell = 0; cell < kCellCount; ++cell) {
        // Turning word bold off redraws 18 cells and leaves exactly the meaning cells bold.
        EXPECT_EQ(TheGame().Cell(cell).bold, TheGame().Cell(cell).kind == CellRole::Meaning);
    }
    EXPECT_EQ(ports.log.All().back(), "sound:sndButton");
}

}  // namespace
}  // namespace glossimo::test
