// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "RowName.h"
#include "common/Gb18030.h"
#include "common/LineList.h"
#include "library/WordLibrary.h"

namespace glossimo::test {
namespace {

using Events = std::vector<std::string>;

// Tests run through GameFixture's ports: the log of view, sound and dialog events, the test clock,
// the view's panels and message, and the dialogs' queued answers.
class ChallengeTest : public GameFixture {};

TEST_F(ChallengeTest, StartResetsPanelsDealsAndAnnouncesTheLibrary) {
    StartGame();
    StartChallenge();
    // Start resets the ratio, error, level, score and hint panels and plays the button sound. It
    // clears the info line and then announces the library's 40 words, and it blanks the time panel
    // last.
    EXPECT_EQ(ports.log.Only({"panel:", "sound:", "info:"}),
              (Events{"panel:Ratio:准确率:0.00%", "panel:Error:错误:0个", "panel:Level:第1关",
                      "panel:Score:消去:0对", "panel:Hinter:已提示:0次", "sound:sndButton",
                      "info:", "info:《基础》总词汇量：40个", "panel:TimeUse:"}));
    EXPECT_TRUE(TheGame().IsRunning());
    EXPECT_FALSE(TheGame().CurrentSetup().setupEnabled);
    // The 36 visible cells are one board of 18 word and meaning pairs.
    EXPECT_EQ(VisibleCells().size(), 36u);
}

TEST_F(ChallengeTest, OneLevelMatchChallengeRecordsAndAsksAboutTheRemainingWords) {
    // TTS is switched on and written before StartGame, so the speak entries appear in the log.
    settings.tts = true;
    WriteSettings(settings);
    StartGame();
    TheGame().MatchModeChosen();
    StartChallenge();
    // ClearBoardButOne leaves one pair, so the time passed before the final click is exactly the
    // clock advance.
    const std::string last = ClearBoardButOne();
    const std::string meaning = MeaningOf(last);
    // 187'045 ms shows as 0:3:7.045 and is stored as TMI 216487.
    ports.clock.Advance(187'045);
    ports.log.Clear();

    ClickPair(last, meaning);

    // After the last pair come the match sound and line, the summary, the completion box and the
    // time. Then the record steps follow: spoken, sound, box, and the panel marked (R). Next comes
    // the question about left-over words with No as the default, and the fade comes last.
    EXPECT_EQ(ports.log.Only({"sound:", "speak:", "line:", "summary", "box:", "panel:TimeUse",
                              "panel:Record", "ask:", "fade"}),
              (Events{"sound:sndSelect", "speak:" + last, "sound:SndMatch",
                      "line:17:" + last + " = " + meaning, "panel:Record:", "summary",
                      "sound:SndGameComplete", "box:info:任务完成!", "panel:TimeUse:0ERR/0:3:7.045",
                      "speak:New Record!", "sound:SndNewRecord", "box:info:刷新纪录!",
                      "panel:Record:0ERR/0:3:7.045(R)", "ask:no:是否将乘余单词保存到临时词库？",
                      "fade"}));
    // All 18 words were right at the first try, so the estimate equals the library's 40.
    EXPECT_EQ(ports.view.message,
              "《基础》总词汇量：40个;\r\n本次 18 个词中一次答对 18 "
              "个，估计掌握约 40 个。");
    EXPECT_EQ(ReadText("ScoreList.ini"),
              "<LIB>基础</LIB><LEV>单关</LEV><TMS>0:3:7.045</TMS><TMI>216487</TMI>"
              "<ERR>0</ERR>\r\n");
    // The default No writes no temporary library. The game stops and setup is enabled again before
    // the fade ends.
    EXPECT_FALSE(std::filesystem::exists(LibFile("临时词库")));
    EXPECT_FALSE(TheGame().IsRunning());
    EXPECT_TRUE(TheGame().CurrentSetup().setupEnabled);

    ports.log.Clear();
    // Ending the fade logs nothing more and leaves the board empty.
    EndFade();
    EXPECT_TRUE(ports.log.All().empty());
    EXPECT_TRUE(VisibleCells().empty());
}

// The round time is measured on the steady clock: the time of day passing midnight, or being
// set back (the end of summer time, a correction), does not change it.
struct TimeOfDayCase {
    const char* name;
    int startMsOfDay;
    int setByMs;
};

class RoundTimeTest : public ChallengeTest, public ::testing::WithParamInterface<TimeOfDayCase> {};

TEST_P(RoundTimeTest, CountsTheTrueDuration) {
    // The wall clock starts at the row's time of day and is shifted by setByMs between steady
    // advances of 60'000 and 65'500 ms. The panel must show their sum, 125'500 ms or 0:2:5.500,
    // whichever way the wall clock moved.
    ports.clock.utcMs = GetParam().startMsOfDay;
    StartGame();
    StartChallenge();
    const std::string last = ClearBoardButOne();
    ports.clock.Advance(60'000);
    ports.clock.SetTimeOfDayBy(GetParam().setByMs);
    ports.clock.Advance(65'500);
    ClickPair(last, MeaningOf(last));
    EXPECT_EQ(ports.view.Panel(StatusPanel::TimeUse), "0ERR/0:2:5.500");
}

INSTANTIATE_TEST_SUITE_P(
    Clock, RoundTimeTest,
    ::testing::Values(TimeOfDayCase{"AcrossMidnight", FixedClock::kMsPerDay - 60'000, 0},
                      TimeOfDayCase{"SetBackAnHour", 10 * 3'600'000, -3'600'000},
                      TimeOfDayCase{"SetForwardAnHour", 10 * 3'600'000, 3'600'000}),
    RowName());

// Without MatchModeChosen the round reports its result but keeps no record. The record panel is
// only cleared, no record box appears and ScoreList.ini stays empty.
TEST_F(ChallengeTest, StudyModeReportsWithoutTouchingTheRecords) {
    StartGame();
    StartChallenge();
    ClearBoard();
    EXPECT_EQ(
        ports.log.Only({"box:", "ask:", "panel:Record"}),
        (Events{"panel:Record:", "box:info:任务完成!", "ask:no:是否将乘余单词保存到临时词库？"}));
    EXPECT_EQ(ReadText("ScoreList.ini"), "");
}

// The clock never advances here, so both rounds end at 0:0:0.000. The equal second time is not a
// new record, yet the file still holds one line for this library and level.
TEST_F(ChallengeTest, SecondEqualResultIsNoRecordButTheFileIsWritten) {
    StartGame();
    TheGame().MatchModeChosen();
    StartChallenge();
    ClearBoard();
    EndFade();
    StartChallenge();
    ClearBoard();
    EXPECT_EQ(ports.log.Only({"box:info:刷新纪录!"}), Events{});
    EXPECT_EQ(ReadText("ScoreList.ini"),
              "<LIB>基础</LIB><LEV>单关</LEV><TMS>0:0:0.000</TMS><TMI>0</TMI><ERR>0</ERR>\r\n");
}

// A record line written with the old two-digit milliseconds keeps its text until a result beats
// it by the time units; the new line then carries three-digit milliseconds.
struct OldRecordCase {
    const char* name;
    int storedUnits;
    const char* shownRecord;
    const char* storedText;
};

class OldRecordLineTest : public ChallengeTest,
                          public ::testing::WithParamInterface<OldRecordCase> {};

TEST_P(OldRecordLineTest, KeepsItsTextUntilBeaten) {
    // The stored line keeps the old two-digit text 0:0:1.5 with the row's TMI units.
    WriteBytes(Root() / "ScoreList.ini",
               Utf8ToGb18030("<LIB>基础</LIB><LEV>单关</LEV><TMS>0:0:1.5</TMS><TMI>" +
                             std::to_string(GetParam().storedUnits) + "</TMI><ERR>0</ERR>\r\n"));
    StartGame();
    TheGame().MatchModeChosen();
    StartChallenge();
    const std::string last = ClearBoardButOne();
    // 34'073 ms gives TMI 39436. Against 1736 the old line is faster, so it stays, text and all,
    // and the panel shows it with (R). Against 99'999 the new result wins and its line is written
    // with three-digit milliseconds.
    ports.clock.Advance(34'073);
    ClickPair(last, MeaningOf(last));
    EXPECT_EQ(ports.view.Panel(StatusPanel::TimeUse), "0ERR/0:0:34.073");
    EXPECT_EQ(ports.view.Panel(StatusPanel::Record), GetParam().shownRecord);
    EXPECT_EQ(ReadText("ScoreList.ini"), GetParam().storedText);
}

INSTANTIATE_TEST_SUITE_P(
    Records, OldRecordLineTest,
    ::testing::Values(
        OldRecordCase{"FasterOldRecordStays", 1736, "0ERR/0:0:1.5(R)",
                      "<LIB>基础</LIB><LEV>单关</LEV><TMS>0:0:1.5</TMS><TMI>1736</TMI>"
                      "<ERR>0</ERR>\r\n"},
        OldRecordCase{"SlowerOldRecordIsReplaced", 99'999, "0ERR/0:0:34.073(R)",
                      "<LIB>基础</LIB><LEV>单关</LEV><TMS>0:0:34.073</TMS><TMI>39436</TMI>"
                      "<ERR>0</ERR>\r\n"}),
    RowName());

// A library deals size / 18 levels without repeating a line; asking for more is said at the
// start, and the deal itself goes on as before.
struct FreshLevelsCase {
    const char* name;
    int libraryLines;
    int levels;
    const char* message;
};

class FreshLevelsTest : public ChallengeTest,
                        public ::testing::WithParamInterface<FreshLevelsCase> {};

TEST_P(FreshLevelsTest, SaysWhenLevelsWillRepeat) {
    const FreshLevelsCase& row = GetParam();
    // Fresh levels are the number of lines divided by 18, rounded down: 18 lines give 1, 40 give 2
    // and 10 give 0, which is reported as "不够 1 关". The warning follows the count line after a
    // CRLF, and a full board is dealt anyway.
    WriteLibrary(kLibrary, NumberedLines(row.libraryLines));
    StartGame();
    StartChallenge(row.levels);
    EXPECT_EQ(ports.view.message, row.message);
    EXPECT_TRUE(TheGame().IsRunning());
    EXPECT_EQ(VisibleCells().size(), 36u);
}

INSTANTIATE_TEST_SUITE_P(
    Dealing, FreshLevelsTest,
    ::testing::Values(FreshLevelsCase{"EnoughForOneLevel", 18, 1, "《基础》总词汇量：18个"},
                      FreshLevelsCase{"OneFreshLevelOfThree", 18, 3,
                                      "《基础》总词汇量：18个\r\n这个词库只够 1 关不重复"},
                      FreshLevelsCase{"TwoFreshLevelsOfThree", 40, 3,
                                      "《基础》总词汇量：40个\r\n这个词库只够 2 关不重复"},
                      FreshLevelsCase{"EnoughForTwoLevels", 36, 2, "《基础》总词汇量：36个"},
                      FreshLevelsCase{"FewerLinesThanOneLevel", 10, 1,
                                      "《基础》总词汇量：10个\r\n这个词库不够 1 关不重复"}),
    RowName());

// The vocabulary figure is an estimate from the words of this challenge, and the report says
// so together with what was tested; the missed-words line follows it.
struct FinalReportCase {
    const char* name;
    int libraryLines;
    int errors;
    const char* message;
};

class FinalReportTest : public ChallengeTest,
                        public ::testing::WithParamInterface<FinalReportCase> {};

TEST_P(FinalReportTest, CallsTheFigureAnEstimateAndSaysWhatWasTested) {
    const FinalReportCase& row = GetParam();
    WriteLibrary(kLibrary, NumberedLines(row.libraryLines));
    StartGame();
    StartChallenge();
    std::vector<std::string> words;
    // This collects the cells whose text starts with "word", the word side of each pair.
    for (const int cell : VisibleCells()) {
        if (TextOf(cell).rfind("word", 0) == 0) words.push_back(TextOf(cell));
    }
    ASSERT_GE(words.size(), 2u);
    // Each error clicks words[0] with the meaning of words[1], so every error touches the same two
    // pairs.
    for (int error = 0; error < row.errors; ++error) ClickPair(words[0], MeaningOf(words[1]));
    ClearBoard();
    EXPECT_EQ(ports.view.message, row.message);
}

// The estimate is (18 − errors) / 18 of the library's size, rounded down and never below 0. 16/18
// of 306 gives 272. Twenty errors go below zero and give 0, while the first-try count stays at 16
// because only two pairs were touched.
INSTANTIATE_TEST_SUITE_P(
    Report, FinalReportTest,
    ::testing::Values(FinalReportCase{"Flawless", 40, 0,
                                      "《基础》总词汇量：40个;\r\n本次 18 个词中一次答对 18 "
                                      "个，估计掌握约 40 个。"},
                      FinalReportCase{"TwoErrors", 306, 2,
                                      "《基础》总词汇量：306个;\r\n本次 18 个词中一次答对 16 "
                                      "个，估计掌握约 272 个。\r\n错词本：新增2对"},
                      // Twenty errors on the same two pairs: the other 16 were right.
                      FinalReportCase{"MoreErrorsThanWords", 40, 20,
                                      "《基础》总词汇量：40个;\r\n本次 18 个词中一次答对 16 "
                                      "个，估计掌握约 0 个。\r\n错词本：新增2对"}),
    RowName());

// Two mismatches touching four pairs and a hint on a fifth: 13 of 18 pairs were matched at the
// first try, the same five the missed-words library takes. The estimate keeps its formula,
// (18 - 3) / 18 of the library's 40 words.
TEST_F(ChallengeTest, TheFirstTryCountLeavesOutEveryPairAnErrorTouched) {
    StartGame();
    StartChallenge();
    std::vector<std::string> words;
    for (const int cell : VisibleCells()) {
        if (TextOf(cell).starts_with("word")) words.push_back(TextOf(cell));
    }
    ASSERT_EQ(words.size(), 18u);
    // The first mismatch goes word to meaning and the second goes meaning to word. The selected
    // fifth word and the hint make a third error in the (18 − 3) / 18 × 40 = 33 estimate.
    ClickPair(words[0], MeaningOf(words[1]));
    ClickPair(MeaningOf(words[2]), words[3]);
    Click(words[4]);
    TheGame().HintClicked();
    ClearBoard();
    EXPECT_EQ(ports.view.message,
              "《基础》总词汇量：40个;\r\n本次 18 个词中一次答对 13 个，估计掌握约 33 个。"
              "\r\n错词本：新增5对");
}

TEST_F(ChallengeTest, ThreeLevelsFadeBetweenLevelsAndAnnounceEachOne) {
    settings.tts = true;
    WriteSettings(settings);
    StartGame();
    // Each board but the last asks for a click to go on. The next level's panel and a fade come
    // before its spoken name, and the third level is spoken as "Final Level". Three boards of 18
    // make the 54 pairs on the score panel.
    StartChallenge(3);
    for (int level = 1; level <= 3; ++level) {
        ClearBoard();
        EndFade();
    }
    EXPECT_EQ(ports.log.Only({"speak:L", "speak:F", "box:", "ask:", "fade", "panel:Level"}),
              (Events{"panel:Level:第1关", "speak:Level 1", "box:info:点击进入下一关!",
                      "panel:Level:第2关", "fade", "speak:Level 2", "box:info:点击进入下一关!",
                      "panel:Level:第3关", "fade", "speak:Final Level", "box:info:任务完成!",
                      "ask:no:是否将乘余单词保存到临时词库？", "fade"}));
    EXPECT_EQ(ports.view.Panel(StatusPanel::Score), "消去:54对");
    EXPECT_FALSE(TheGame().IsRunning());
}

TEST_F(ChallengeTest, StartButtonDoesNothingDuringAFade) {
    StartGame();
    StartChallenge(2);
    // Clearing level 1 of 2 starts a fade, and Start is ignored while it runs. Start is ignored
    // again after the last board, when the game has already stopped.
    ClearBoard();
    ports.log.Clear();
    TheGame().StartClicked();
    EXPECT_TRUE(ports.log.All().empty());
    EXPECT_TRUE(TheGame().IsRunning());

    EndFade();
    ClearBoard();
    ports.log.Clear();
    TheGame().StartClicked();
    EXPECT_TRUE(ports.log.All().empty());
    EXPECT_FALSE(TheGame().IsRunning());
}

TEST_F(ChallengeTest, AnsweringNoKeepsTheChallengeRunning) {
    StartGame();
    StartChallenge();
    ClickPair("word01", "意思01");
    // The queued false answers the quit question, whose default is Yes, so the round keeps
    // running.
    ports.dialogs.answers = {false};
    ports.log.Clear();
    TheGame().StartClicked();
    EXPECT_EQ(ports.log.All(), (Events{"ask:yes:是否结束本次挑战？"}));
    EXPECT_TRUE(TheGame().IsRunning());
}

TEST_F(ChallengeTest, QuitHidesTheBoardAndEndsWithTheGameOverSound) {
    StartGame();
    StartChallenge();
    ClickPair("word01", "意思01");
    ports.log.Clear();
    // Quitting logs the drop, the info line and finally the game-over sound. 34 cell events cover
    // the 36 cells minus the pair already matched. The score keeps its 1 pair and the time panel
    // is blanked.
    TheGame().StartClicked();  // Enter answers with the default button, Yes
    EXPECT_EQ(ports.log.Only({"ask:", "drop", "info:", "sound:"}),
              (Events{"ask:yes:是否结束本次挑战？", "drop", "info:已退出本次挑战!",
                      "sound:SndGameOver"}));
    EXPECT_EQ(ports.log.All().back(), "sound:SndGameOver");
    EXPECT_EQ(ports.log.Only({"cell:"}).size(), 34u);  // the matched pair was hidden already
    EXPECT_TRUE(VisibleCells().empty());
    EXPECT_FALSE(TheGame().IsRunning());
    EXPECT_TRUE(TheGame().CurrentSetup().setupEnabled);
    EXPECT_EQ(ports.view.Panel(StatusPanel::Score), "消去:1对");
    EXPECT_EQ(ports.view.Panel(StatusPanel::TimeUse), "");
}

TEST_F(ChallengeTest, EmptyLibraryNameStartsNothing) {
    // A catalogue entry of only spaces trims to nothing, so Start logs nothing and the game stays
    // idle.
    WriteCatalogue({"  "});
    StartGame();
    TheGame().StartClicked();
    EXPECT_TRUE(ports.log.All().empty());
    EXPECT_FALSE(TheGame().IsRunning());
}

TEST_F(ChallengeTest, LibraryNameIsTrimmedForTheFileButShownAsListed) {
    WriteCatalogue({" 基础 "});
    StartGame();
    StartChallenge();
    EXPECT_TRUE(TheGame().IsRunning());
    // The file is found as 基础.ini, while the announcement keeps the listed spaces inside the
    // brackets.
    EXPECT_TRUE(ports.log.Contains("info:《 基础 》总词汇量：40个"));
}

struct UnloadableRow {
    const char* name;
    const char* catalogueName;
};

class UnloadableLibraryTest : public GameFixture,
                              public testing::WithParamInterface<UnloadableRow> {};

// A missing file and a name that leaves Lib, relative or absolute, all end in the same single
// error box and leave setup enabled.
TEST_P(UnloadableLibraryTest, ShowsTheErrorBoxAndStaysIdle) {
    WriteCatalogue({GetParam().catalogueName});
    StartGame();
    TheGame().StartClicked();
    EXPECT_EQ(ports.log.All(), (Events{"box:error:所选词库文件未找到!"}));
    EXPECT_FALSE(TheGame().IsRunning());
    EXPECT_TRUE(TheGame().CurrentSetup().setupEnabled);
}

INSTANTIATE_TEST_SUITE_P(Challenge, UnloadableLibraryTest,
                         testing::Values(UnloadableRow{"MissingFile", "没有"},
                                         UnloadableRow{"LeavesTheLibFolder", "../基础"},
                                         UnloadableRow{"AbsoluteName", "/tmp/基础"}),
                         RowName());

TEST_F(ChallengeTest, YesSavesTheWordsTheChallengeLeftOver) {
    StartGame();
    StartChallenge();
    // The queued true answers the left-over words question after the board is cleared.
    ports.dialogs.answers = {true};
    ClearBoard();
    // One level deals 18 of the 40 lines, so Yes saves the other 22, each written as word/meaning.
    const std::string saved = ReadText("Lib/临时词库.ini");
    const LineList lines = SplitLines(saved);
    EXPECT_EQ(lines.size(), 22u);
    for (const std::string& line : lines) {
        const std::string word = SplitWordPair(QString::fromStdString(line)).word.toStdString();
        EXPECT_EQ(line, word + "/" + MeaningOf(word));
    }
}

// The first save of the left-over words puts the temporary library on the list, ready to play;
// later saves leave the catalogue as the player keeps it.
TEST_F(ChallengeTest, SavedWordsJoinTheCatalogueOnce) {
    StartGame();
    StartChallenge();
    ports.dialogs.answers = {true};
    ClearBoard();
    // The first save appends 临时词库 to the catalogue file and to the setup list, while the chosen
    // library stays 基础.
    EXPECT_EQ(ReadText("Lib/词库列表.ini"), "基础\r\n今日复习\r\n临时词库\r\n");
    EXPECT_EQ(TheGame().CurrentSetup().libraries.back(), QStringLiteral("临时词库"));
    EXPECT_EQ(TheGame().CurrentSetup().LibraryText(), QString::fromUtf8(kLibrary)) << "choice kept";
    EndFade();

    // Once the player has dropped it from the list, a later save rewrites the library file but
    // leaves the catalogue alone.
    WriteCatalogue({kLibrary});  // the player took it off the list
    StartChallenge();
    ports.dialogs.answers = {true};
    ClearBoard();
    EXPECT_EQ(ReadText("Lib/词库列表.ini"), "基础\r\n");
    EXPECT_TRUE(std::filesystem::exists(LibFile("临时词库")));
}

TEST_F(ChallengeTest, FailedWritesAreReportedAndPlayGoesOn) {
    // Directories standing where ScoreList.ini and the temporary library should be make every
    // write fail. The launch reports the history file, and the end reports the record file and the
    // temporary library, yet the new record box still shows and the fade comes last.
    std::filesystem::create_directories(Root() / "ScoreList.ini");
    std::filesystem::create_directories(LibFile("临时词库"));
    LaunchGame();
    EXPECT_TRUE(ports.log.Contains("box:error:生成历史文件出错!"));
    TheGame().MatchModeChosen();
    StartChallenge();
    ports.dialogs.answers = {true};
    ClearBoard();
    EXPECT_EQ(ports.log.Only({"box:", "ask:"}),
              (Events{"box:info:任务完成!", "box:info:刷新纪录!", "box:error:无法保存纪录文件!",
                      "ask:no:是否将乘余单词保存到临时词库？", "box:error:保存到临时词库失败!"}));
    EXPECT_EQ(ports.log.All().back(), "fade");
}

class UnreadRecordFileTest : public ChallengeTest {
  protected:
    std::filesystem::path ScoreFile() const { return Root() / "ScoreList.ini"; }

    // A symlink that points to itself can't be opened, so every test starts after the launch has
    // reported the history file error.
    void SetUp() override {
        ChallengeTest::SetUp();
        std::filesystem::create_symlink("ScoreList.ini", ScoreFile());  // a link to itself
        LaunchGame();
        EXPECT_TRUE(ports.log.Contains("box:error:生成历史文件出错!"));
        TheGame().MatchModeChosen();
    }
};

TEST_F(UnreadRecordFileTest, IsNeverWrittenOver) {
    StartChallenge();
    ClearBoard();
    EXPECT_EQ(ports.log.Only({"box:error"}), (Events{"box:error:无法保存纪录文件!"}));
    // The record save fails and the link is left in place rather than replaced by a regular file.
    EXPECT_TRUE(std::filesystem::is_symlink(ScoreFile()));
}

TEST_F(UnreadRecordFileTest, ReadableAgainAtTheEndDecidesTheRecord) {
    // The file is made readable again before the round. Its 1157 units beat the 60-second round,
    // so no record box and no error appear, and the file keeps the better line unchanged.
    const std::string better =
        "<LIB>基础</LIB><LEV>单关</LEV><TMS>0:0:1.0</TMS><TMI>1157</TMI><ERR>0</ERR>\r\n";
    std::filesystem::remove(ScoreFile());
    WriteBytes(ScoreFile(), Utf8ToGb18030(better));
    StartChallenge();
    ports.clock.Advance(60'000);
    ClearBoard();
    EXPECT_FALSE(ports.log.Contains("box:info:刷新纪录!"));
    EXPECT_TRUE(ports.log.Only({"box:error"}).empty());
    EXPECT_EQ(ReadText("ScoreList.ini"), better);
}

}  // namespace
}  // namespace glossimo::test
