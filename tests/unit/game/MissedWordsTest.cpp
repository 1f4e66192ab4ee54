// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "common/Gb18030.h"

namespace glossimo::test {
namespace {

// Drives a whole game through GameFixture to check how mismatched and hinted pairs reach the
// missed-words library Lib/错词本.ini and its entry in the list Lib/词库列表.ini. Each test starts the
// game and a challenge and makes some wrong clicks or asks for a hint. It then ends the challenge
// by quitting, shutting down or clearing the board, and reads back the files and the view's
// message. The helpers read words off the board, build an expected "word/meaning" line and answer
// the quit dialog. A derived fixture starts from an 18-pair missed-words library that is already
// the selected one.
class MissedWordsTest : public GameFixture {
  protected:
    // The words on the board, in cell order.
    std::vector<std::string> Words() const {
        std::vector<std::string> words;
        for (int i = 0; i < kCellCount; ++i) {
            const BoardCell& cell = TheGame().Cell(i);
            if (cell.visible && cell.kind == CellRole::Word) words.push_back(TextOf(i));
        }
        return words;
    }

    std::string Line(const std::string& word) const { return word + "/" + MeaningOf(word); }

    std::string LastMessageLine() const {
        const std::string& message = ports.view.message;
        // With no newline, rfind gives npos and npos + 1 wraps to 0, so the whole message is
        // returned.
        return message.substr(message.rfind('\n') + 1);
    }

    std::string MissedFile() const { return ReadText("Lib/错词本.ini"); }

    // The yes answer is queued before StartClicked, so any dialog that the click raises during a
    // challenge is answered with yes; Quit relies on this to leave the challenge.
    void Quit() {
        ports.dialogs.answers.push_back(true);
        TheGame().StartClicked();
    }
};

TEST_F(MissedWordsTest, MismatchedAndHintedPairsAreAddedOnceWhenTheChallengeIsQuit) {
    StartGame();
    StartChallenge();
    const std::vector<std::string> words = Words();
    // One wrong pair marks both words[0] and words[1]. Repeating the pair in reverse adds nothing
    // new, and the hinted words[2] is the third entry, so three lines are expected in that order.
    ClickPair(words[0], MeaningOf(words[1]));  // the selected pair and the clicked one
    ClickPair(words[1], MeaningOf(words[0]));  // the same two again
    Click(words[2]);
    TheGame().HintClicked();

    Quit();

    EXPECT_EQ(MissedFile(),
              Line(words[0]) + "\r\n" + Line(words[1]) + "\r\n" + Line(words[2]) + "\r\n");
    // The new library is listed after the existing entries and also becomes the last library in
    // the current setup.
    EXPECT_EQ(ReadText("Lib/词库列表.ini"), "基础\r\n今日复习\r\n错词本\r\n");
    EXPECT_EQ(TheGame().CurrentSetup().libraries.back(), QStringLiteral("错词本"));
    EXPECT_EQ(ports.view.message, "已退出本次挑战!\r\n错词本：新增3对");
}

TEST_F(MissedWordsTest, ClosingTheGameMidChallengeAddsTheMissedPairs) {
    StartGame();
    StartChallenge();
    const std::vector<std::string> words = Words();
    ClickPair(words[0], MeaningOf(words[1]));
    // This is a correct match, so words[2] is not written; only the pair from the wrong click is.
    ClickPair(words[2], MeaningOf(words[2]));

    TheGame().Shutdown();

    EXPECT_EQ(MissedFile(), Line(words[0]) + "\r\n" + Line(words[1]) + "\r\n");
    EXPECT_EQ(ReadText("Lib/词库列表.ini"), "基础\r\n今日复习\r\n错词本\r\n");
}

TEST_F(MissedWordsTest, AFinishedChallengeAddsOnlyWhatTheLibraryLacks) {
    // The existing file is GB18030-encoded with one line. New pairs are appended after it, and
    // since the list already names 错词本 it keeps its place and no second entry is added.
    WriteBytes(Root() / "Lib" / "错词本.ini", Utf8ToGb18030("old/旧\r\n"));
    WriteCatalogue({kLibrary, "错词本"});
    StartGame();
    StartChallenge();
    const std::vector<std::string> words = Words();
    ClickPair(MeaningOf(words[3]), words[4]);

    ClearBoard();

    EXPECT_EQ(MissedFile(), "old/旧\r\n" + Line(words[3]) + "\r\n" + Line(words[4]) + "\r\n");
    EXPECT_EQ(ReadText("Lib/词库列表.ini"), "基础\r\n错词本\r\n今日复习\r\n");
    // The first line keeps its trailing \r because message lines are joined with "\r\n" and the
    // split is on '\n'.
    EXPECT_EQ(ports.view.message.substr(0, ports.view.message.find('\n')),
              "《基础》总词汇量：40个;\r");
    EXPECT_EQ(LastMessageLine(), "错词本：新增2对");
}

TEST_F(MissedWordsTest, AChallengeWithoutErrorsTouchesNothing) {
    StartGame();
    StartChallenge();
    ClearBoard();
    // With no errors, no file is created, no list entry is added and the message says nothing
    // about the missed-words library.
    EXPECT_FALSE(std::filesystem::exists(LibFile("错词本")));
    EXPECT_EQ(ReadText("Lib/词库列表.ini"), "基础\r\n今日复习\r\n");
    EXPECT_EQ(ports.view.message.find("错词本"), std::string::npos);
}

class MissedWordsLibraryTest : public MissedWordsTest {
  protected:
    void SetUp() override {
        MissedWordsTest::SetUp();
        WriteCatalogue({kLibrary, "错词本"});
        WriteLibrary("错词本", NumberedLines(18));
        // Index 1 selects 错词本, the second entry written to the list above.
        settings.wordLib = 1;
        WriteSettings(settings);
        StartGame();
        StartChallenge();
        // The wrong pair marks word01 and word02, and the hint marks word03, so three of the 18
        // pairs are missed.
        ClickPair("word01", "意思02");
        Click("word03");
        TheGame().HintClicked();
    }
};

TEST_F(MissedWordsLibraryTest, FinishingItRemovesThePairsMatchedWithoutAnError) {
    ClearBoard();
    // Finishing keeps the three missed pairs and drops the 18 − 3 = 15 matched cleanly.
    EXPECT_EQ(MissedFile(), "word01/意思01\r\nword02/意思02\r\nword03/意思03\r\n");
    EXPECT_EQ(LastMessageLine(), "错词本：移出15对");
}

TEST_F(MissedWordsLibraryTest, QuittingItRemovesNothing) {
    // A clean match before quitting still removes nothing; the file must equal all 18 original
    // lines.
    ClickPair("word04", "意思04");
    Quit();
    std::string all;
    for (const QString& line : NumberedLines(18)) all += line.toStdString() + "\r\n";
    EXPECT_EQ(MissedFile(), all);
    EXPECT_EQ(ports.view.message, "已退出本次挑战!");
}

TEST_F(MissedWordsTest, AFileThatCannotBeWrittenIsReported) {
    // A directory at the file's path makes the write fail, and the list is left without a 错词本
    // entry.
    std::filesystem::create_directories(Root() / "Lib" / "错词本.ini");
    StartGame();
    StartChallenge();
    const std::vector<std::string> words = Words();
    ClickPair(words[0], words[1]);
    Quit();
    EXPECT_EQ(ports.view.message, "已退出本次挑战!\r\n无法保存错词本!");
    EXPECT_EQ(ReadText("Lib/词库列表.ini"), "基础\r\n今日复习\r\n");
}

// A new missed-words library that the list cannot take is not left behind unlisted: the next
// save makes it anew and lists it then.
TEST_F(MissedWordsTest, ANewLibraryTheListCannotTakeIsTakenBack) {
    StartGame();
    StartChallenge();
    const std::filesystem::path catalogue = Root() / "Lib" / "词库列表.ini";
    std::filesystem::remove(catalogue);
    // Replacing the list file with a directory makes listing fail after the library file would be
    // made; the test expects that file to be gone again.
    std::filesystem::create_directory(catalogue);
    const std::vector<std::string> words = Words();
    ClickPair(words[0], words[1]);
    Quit();
    EXPECT_NE(ports.view.message.find("无法保存错词本!"), std::string::npos) << ports.view.message;
    EXPECT_FALSE(std::filesystem::exists(Root() / "Lib" / "错词本.ini"));
}

}  // namespace
}  // namespace glossimo::test
