// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ImportCommand.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <iterator>
#include <sstream>

namespace glossimo {
namespace {

// Each test gets a fresh temporary folder. It holds the source files and is also the root under
// which the import writes its Lib folder and catalogue. QTemporaryDir removes the folder when the
// fixture is destroyed.
class RunImportCommandTest : public ::testing::Test {
  protected:
    std::filesystem::path Root() const { return folder_.path().toStdString(); }

    std::filesystem::path Source(const char* name, const std::string& bytes) const {
        // The temporary ofstream is flushed and closed at the end of this statement, so the file
        // is complete before its path is returned. Binary mode keeps the bytes, newlines included,
        // exactly as given.
        std::ofstream(Root() / name, std::ios::binary) << bytes;
        return Root() / name;
    }

    // Reports and errors go to separate streams so each test can check what went where. No
    // terminal stream is passed, so these runs show no progress.
    int Run(const ImportCommand& command) { return RunImportCommand(command, Root(), out, err); }

    std::ostringstream out;
    std::ostringstream err;

  private:
    QTemporaryDir folder_;
};

TEST_F(RunImportCommandTest, PrintsOneLinePerFileAndSucceedsWhenAllAreImported) {
    const ImportCommand command{{Source("a.txt", "x/甲\n\ny\n"), Source("b.csv", "z,乙\n")}};
    EXPECT_EQ(Run(command), 0);
    EXPECT_EQ(out.str(),
              "《a》：导入1对，跳过1行，格式：词库行（单词/释义）（第3行：没有分隔符）\n"
              "《b》：导入1对，跳过0行，格式：CSV（逗号分隔）\n");
    EXPECT_EQ(err.str(), "");
    std::ifstream catalogue(Root() / "Lib" / "词库列表.ini", std::ios::binary);
    // The catalogue lists the new libraries in import order, named after the file stems, each
    // ending in CRLF.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(catalogue), {}), "a\r\nb\r\n");
}

TEST_F(RunImportCommandTest, FailsWhenAFileGivesNoLibrary) {
    const ImportCommand command{
        {Source("empty.txt", "\n"), Root() / "missing.txt", Source("ok.txt", "x/甲\n")}};
    // The status is 1 because some files failed, yet ok.txt, listed after the failures, is still
    // imported: a failed file does not stop the run.
    EXPECT_EQ(Run(command), 1);
    // Errors keep file order, one line each. The empty file and the unreadable file are reported
    // differently.
    EXPECT_EQ(err.str(), "文件中没有词对：empty.txt\n无法读取文件：missing.txt\n");
    EXPECT_EQ(out.str(), "《ok》：导入1对，跳过0行，格式：词库行（单词/释义）\n");
}

// A list imported again is no failure: nothing is written, and the report says where its pairs are.
TEST_F(RunImportCommandTest, AListImportedAgainWritesNothingAndSucceeds) {
    ASSERT_EQ(Run({{Source("a.txt", "x/甲\n")}}), 0);
    // Clears the stream so the next check sees only the second run's report.
    out.str("");
    // b.txt separates its pair with two spaces instead of a slash but gives the same pair as
    // a.txt, so it is taken as the same list. "again" is the name the new library would have had.
    EXPECT_EQ(Run({{Source("b.txt", "x  甲\n")}, QStringLiteral("again")}), 0);
    EXPECT_EQ(out.str(), "与《a》相同，没有重复导入：b.txt\n");
    EXPECT_EQ(err.str(), "");
    std::ifstream catalogue(Root() / "Lib" / "词库列表.ini", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(catalogue), {}), "a\r\n");
    // No library file is made under the name given for the repeated list.
    EXPECT_FALSE(std::filesystem::exists(Root() / "Lib" / "again.ini"));
}

// On a terminal each file's phases show on one line, cleared before its report line; the
// report lines themselves are those printed without one.
TEST_F(RunImportCommandTest, ShowsProgressOnlyOnATerminal) {
    const ImportCommand command{{Source("a.txt", "x/甲\n"), Root() / "missing.txt"}};
    EXPECT_EQ(Run(command), 1);
    // The first run has no terminal; its output is kept for comparison with the terminal run.
    const std::string plainOut = out.str();
    const std::string plainErr = err.str();
    out.str("");
    err.str("");

    const ImportCommand again{{Source("b.txt", "y/乙\n"), Root() / "missing.txt"}};
    std::ostringstream terminal;
    // Passing a terminal stream as the fifth argument turns on the progress line.
    EXPECT_EQ(RunImportCommand(again, Root(), out, err, &terminal), 1);
    // Each phase begins with a carriage return and an erase-to-end-of-line escape, so it
    // overwrites the previous phase. Each file ends with one more clear, which leaves the line
    // empty. The missing file gets only a reading phase, and "(n/2)" counts the files.
    EXPECT_EQ(terminal.str(),
              "\r\x1b[K（1/2）正在读取：b.txt\r\x1b[K（1/2）正在解码：b.txt"
              "\r\x1b[K（1/2）正在写入：b.txt\r\x1b[K"
              "\r\x1b[K（2/2）正在读取：missing.txt\r\x1b[K");
    EXPECT_EQ(plainOut, "《a》：导入1对，跳过0行，格式：词库行（单词/释义）\n");
    EXPECT_EQ(out.str(), "《b》：导入1对，跳过0行，格式：词库行（单词/释义）\n");
    EXPECT_EQ(plainErr, "无法读取文件：missing.txt\n");
    // With or without a terminal, the reports and the errors are the same.
    EXPECT_EQ(err.str(), plainErr);
}

}  // namespace
}  // namespace glossimo
