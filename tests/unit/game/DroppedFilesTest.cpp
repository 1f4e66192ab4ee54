// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "GameFixture.h"

namespace glossimo::test {
namespace {

class DroppedFilesTest : public GameFixture {
  protected:
    // Writes the given raw bytes into the working folder's root, outside Lib, so each case
    // controls encoding and separators, and returns the path to drop.
    std::filesystem::path Source(const char* name, std::string_view bytes) const {
        const std::filesystem::path file = Root() / name;
        WriteBytes(file, bytes);
        return file;
    }

    // The name of the library the game's setup currently selects, as UTF-8.
    std::string SelectedLibrary() const {
        return TheGame().CurrentSetup().LibraryText().toStdString();
    }
};

TEST_F(DroppedFilesTest, ImportsEachFileReportsAndSelectsTheLastOne) {
    StartGame();
    TheGame().FilesDropped(
        {Source("fruit.csv", "English,中文\napple,苹果\n,\n"), Source("verbs.txt", "run\t跑\n")});
    // One info message covers every imported file, joined by CRLF; in fruit.csv the header line is
    // counted apart and the lone "," line is skipped.
    EXPECT_EQ(ports.log.Only({"info:", "error:"}),
              (std::vector<std::string>{
                  "info:《fruit》：导入1对，跳过1行，表头1行，格式：CSV（逗号分隔）\r\n"
                  "《verbs》：导入1对，跳过0行，格式：制表符分隔"}));
    // New libraries are appended in drop order, the last one imported is selected, and pairs are
    // stored as word/meaning lines ending in CRLF.
    EXPECT_EQ(ReadText("Lib/词库列表.ini"), "基础\r\nfruit\r\nverbs\r\n");
    EXPECT_EQ(SelectedLibrary(), "verbs");
    EXPECT_EQ(ReadText("Lib/fruit.ini"), "apple/苹果\r\n");
}

// Another program added to the catalogue after start-up, unannounced: its name is neither
// taken again nor lost, and the list shows it.
TEST_F(DroppedFilesTest, KeepsWhatAnotherProgramAddedToTheCatalogue) {
    StartGame();
    // The catalogue is rewritten after start-up, so the game's own list does not yet hold "fruit".
    WriteCatalogue({"基础", "fruit"});
    TheGame().FilesDropped({Source("fruit.csv", "apple,苹果\n")});
    // The import takes the free name "fruit (2)" and keeps the other program's entry in both the
    // file and the setup's list.
    EXPECT_EQ(ReadText("Lib/词库列表.ini"), "基础\r\nfruit\r\nfruit (2)\r\n");
    EXPECT_EQ(TheGame().CurrentSetup().libraries,
              (QStringList{QStringLiteral("基础"), "fruit", "fruit (2)"}));
    EXPECT_EQ(SelectedLibrary(), "fruit (2)");
}

// The message area shows one colour: an imported file's line never takes the error colour.
TEST_F(DroppedFilesTest, AFailedFileGoesToAnErrorBoxWhileTheImportedOneKeepsTheInfoColour) {
    StartGame();
    TheGame().FilesDropped(
        {Root() / "missing.csv", Source("words.txt", "a/甲\n"), Source("empty.txt", "\n")});
    // The two failures share one error box joined by CRLF, while the info line names only the
    // imported file.
    EXPECT_EQ(ports.log.Only({"info:", "error:", "box:"}),
              (std::vector<std::string>{
                  "info:《words》：导入1对，跳过0行，格式：词库行（单词/释义）",
                  "box:error:无法读取文件：missing.csv\r\n文件中没有词对：empty.txt"}));
    EXPECT_EQ(SelectedLibrary(), "words");
}

TEST_F(DroppedFilesTest, WhenEveryFileFailsTheMessageAreaShowsTheErrorColour) {
    StartGame();
    // With no file imported, the failures go to the message area as an error with no box; the last
    // line adds the accepted separators, and the selection stays on 基础.
    TheGame().FilesDropped({Root() / "missing.csv", Source("words.txt", "apple\npear\n")});
    EXPECT_EQ(
        ports.log.Only({"info:", "error:", "box:"}),
        (std::vector<std::string>{
            "error:无法读取文件：missing.csv\r\n"
            "文件中没有词对：words.txt（每行一对：英文和中文之间用 Tab、逗号、/ 或空格分开）"}));
    EXPECT_EQ(SelectedLibrary(), "基础");
}

// Dropping a list again writes no copy: the library that holds its pairs is chosen instead.
TEST_F(DroppedFilesTest, AListDroppedAgainWritesNothingAndChoosesItsLibrary) {
    StartGame();
    TheGame().FilesDropped({Source("校园词汇.csv", "library,图书馆\nteacher,老师\n")});
    // Choosing 基础 again lets the test see which library the second drop selects.
    ChooseLibrary(kLibrary);
    ports.log.Clear();
    TheGame().FilesDropped({Source("fruit.txt", "apple 苹果\npear 梨\n"),
                            Source("校园词汇.csv", "library,图书馆\nteacher,老师\n")});
    // fruit is imported, while the repeated list is found equal to 校园词汇 and not written; coming
    // last, its existing library is selected.
    EXPECT_EQ(ports.log.Only({"info:", "error:", "box:"}),
              (std::vector<std::string>{"info:《fruit》：导入2对，跳过0行，格式：空格分隔\r\n"
                                        "与《校园词汇》相同，没有重复导入：校园词汇.csv"}));
    EXPECT_EQ(ReadText("Lib/词库列表.ini"), "基础\r\n校园词汇\r\nfruit\r\n");
    EXPECT_FALSE(std::filesystem::exists(LibFile(QStringLiteral("校园词汇 (2)"))));
    EXPECT_EQ(SelectedLibrary(), "校园词汇");
}

TEST_F(DroppedFilesTest, IsRefusedDuringAChallenge) {
    StartGame();
    StartChallenge();
    ports.log.Clear();
    TheGame().FilesDropped({Source("words.txt", "a/甲\n")});
    // Only the refusal is logged: no file is written and the catalogue is unchanged.
    EXPECT_EQ(ports.log.All(), (std::vector<std::string>{"error:挑战进行中，不能导入词库!"}));
    EXPECT_FALSE(std::filesystem::exists(LibFile("words")));
    EXPECT_EQ(ReadText("Lib/词库列表.ini"), "基础\r\n");
}

TEST_F(DroppedFilesTest, ReadsEachFileThroughTheLongWorkWithItsPhases) {
    StartGame();
    TheGame().FilesDropped({Source("fruit.csv", "apple,苹果\n"), Root() / "missing.csv"});
    // Each file gets 1000 of the 2000 steps: reading runs over its first half, 0 to 500, and
    // decoding starts at 500; the missing file gets only its read step, at 1000.
    EXPECT_EQ(ports.longWork.titles, (std::vector<std::string>{"正在导入词库"}));
    EXPECT_EQ(ports.longWork.steps,
              (std::vector<std::string>{
                  "0/2000 正在读取：fruit.csv", "500/2000 正在读取：fruit.csv",
                  "500/2000 正在解码：fruit.csv", "1000/2000 正在读取：missing.csv"}));
}

// One large file: the bar moves as its megabytes are read, not only when the next file starts.
TEST_F(DroppedFilesTest, ProgressMovesWithTheBytesReadWithinAFile) {
    StartGame();
    // 6 + 1017 + 1 = 1024 bytes per line, so 3 * 1024 lines make 3 MiB.
    const std::string line = "apple/" + std::string(1017, 'x') + "\n";  // a kibibyte
    std::string text;
    for (int n = 0; n < 3 * 1024; ++n) text += line;
    TheGame().FilesDropped({Source("big.txt", text)});
    // The 500 steps of reading move once per MiB: 500 / 3 = 166 (rounded down), then 333 and 500,
    // before decoding starts.
    EXPECT_EQ(ports.longWork.steps,
              (std::vector<std::string>{"0/1000 正在读取：big.txt", "166/1000 正在读取：big.txt",
                                        "333/1000 正在读取：big.txt", "500/1000 正在读取：big.txt",
                                        "500/1000 正在解码：big.txt"}));
}

// Cancelled before the first file, within it, between the files, and after the last one was
// read: nothing is written in any case.
class CancelledDropTest : public DroppedFilesTest, public ::testing::WithParamInterface<int> {};

TEST_P(CancelledDropTest, WritesNothingAndSaysSo) {
    StartGame();
    const std::string catalogueBefore = ReadText("Lib/词库列表.ini");
    // Cancellation is requested at the step with this index, one row for each case listed above.
    ports.longWork.cancelAtStep = GetParam();
    TheGame().FilesDropped({Source("fruit.csv", "apple,苹果\n"), Source("verbs.txt", "run\t跑\n")});
    EXPECT_EQ(ports.log.Only({"info:", "error:"}),
              (std::vector<std::string>{"info:导入已取消，没有写入任何词库。"}));
    // The catalogue file is as before, no library file exists, and 基础 stays selected.
    EXPECT_EQ(ReadText("Lib/词库列表.ini"), catalogueBefore);
    EXPECT_FALSE(std::filesystem::exists(LibFile("fruit")));
    EXPECT_FALSE(std::filesystem::exists(LibFile("verbs")));
    EXPECT_EQ(SelectedLibrary(), "基础");
}

INSTANTIATE_TEST_SUITE_P(AtEachStep, CancelledDropTest, ::testing::Values(0, 1, 2, 4, 5));

}  // namespace
}  // namespace glossimo::test
