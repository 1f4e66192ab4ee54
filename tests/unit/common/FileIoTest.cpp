// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/FileIo.h"

#include <gtest/gtest.h>

#include "FullDisk.h"
#include "RowName.h"
#include "TempFolder.h"

namespace glossimo {
namespace {

using namespace std::string_literals;

// Old content ending in CRLF, 14 bytes long, that writes must either replace whole or leave
// untouched.
const std::string kOldContent = "old\r\ncontent\r\n";

class FileIoTest : public test::TempFolderTest {
  protected:
    // Every test writes the same name, each inside its own temporary folder.
    std::filesystem::path File() const { return Root() / "file.ini"; }

    // Counts what sits in the folder, so a test can show that no temporary file was left beside
    // the target.
    size_t EntriesInRoot() const {
        const std::filesystem::directory_iterator entries(Root());
        return static_cast<size_t>(std::distance(begin(entries), end(entries)));
    }
};

TEST_F(FileIoTest, ReadsEveryByteAsItIs) {
    // The s suffix keeps the NUL; a bare CR and a high byte show that reading changes neither line
    // ends nor encoding.
    const std::string bytes = "a\0b\r\n\xFF\r"s;
    WriteBytes(File(), bytes);
    EXPECT_EQ(ReadFileBytes(File()), bytes);
}

TEST_F(FileIoTest, ReadingWhatIsNoFileGivesNothing) {
    EXPECT_FALSE(ReadFileBytes(File()).has_value());
    // A folder is no file either, so reading it gives no value.
    EXPECT_FALSE(ReadFileBytes(Root()).has_value());
    EXPECT_FALSE(LoadLines(File()).has_value());
}

TEST_F(FileIoTest, WriteCreatesTheFile) {
    ASSERT_TRUE(WriteFileAtomically(File(), "new"));
    EXPECT_EQ(ReadBytes(File()), "new");
}

TEST_F(FileIoTest, WriteReplacesALongerFileWhole) {
    WriteBytes(File(), kOldContent);
    ASSERT_TRUE(WriteFileAtomically(File(), "x"));
    EXPECT_EQ(ReadBytes(File()), "x");
    // Exactly one entry: the replaced file, with no temporary copy left beside it.
    EXPECT_EQ(EntriesInRoot(), 1u);
}

TEST_F(FileIoTest, WriteFindsAFileWithAChineseName) {
    // A non-ASCII name given as a u8 literal must reach the file system intact.
    const std::filesystem::path file = Root() / u8"临时词库.ini";
    ASSERT_TRUE(WriteFileAtomically(file, "a/b"));
    EXPECT_EQ(ReadFileBytes(file), "a/b");
}

TEST_F(FileIoTest, WriteOntoAFolderFailsAndLeavesItAlone) {
    // The target path is made a folder first; the write must fail and leave it a folder.
    std::filesystem::create_directory(File());
    EXPECT_FALSE(WriteFileAtomically(File(), "x"));
    EXPECT_TRUE(std::filesystem::is_directory(File()));
}

TEST_F(FileIoTest, WriteBelowARegularFileFails) {
    WriteBytes(File(), kOldContent);
    // A path whose parent is a regular file cannot be written, and that file keeps its old bytes.
    EXPECT_FALSE(WriteFileAtomically(File() / "inner.ini", "x"));
    EXPECT_EQ(ReadBytes(File()), kOldContent);
}

// A write that fails is reported, whether it fails at once or only when the last bytes leave
// a buffer, and the old file stays whole.
class FailedWriteTest : public FileIoTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(FailedWriteTest, LeavesTheOldFileWholeAndNoLeftovers) {
    WriteBytes(File(), kOldContent);
    // Starts true, so only a write that reports failure passes.
    bool written = true;
    {
        // The limit is one byte above the old content, 15 bytes, which neither write size fits; it
        // lifts at the closing brace, before the checks read the file.
        const test::FileSizeLimit limit(kOldContent.size() + 1);
        written = WriteFileAtomically(File(), std::string(GetParam(), 'x'));
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(ReadBytes(File()), kOldContent);
    EXPECT_EQ(EntriesInRoot(), 1u);
}

// Each size names its row, such as 100Bytes and 65536Bytes.
INSTANTIATE_TEST_SUITE_P(Sizes, FailedWriteTest, ::testing::Values(100, 64 * 1024),
                         [](const auto& info) { return std::to_string(info.param) + "Bytes"; });

TEST_F(FileIoTest, SavedLinesEndWithCrLfAndLoadBack) {
    // An empty line and a line with outer spaces, both of which must come back untrimmed.
    const LineList lines = {"a/1", "", " b "};
    ASSERT_TRUE(SaveLines(File(), lines));
    // Every line, the last one included, ends in CRLF.
    EXPECT_EQ(ReadBytes(File()), "a/1\r\n\r\n b \r\n");
    EXPECT_EQ(LoadLines(File()), lines);
}

TEST_F(FileIoTest, EmptyListSavesAnEmptyFile) {
    WriteBytes(File(), kOldContent);
    // An empty list still leaves a file, of zero bytes, in place of the old content rather than
    // removing it.
    ASSERT_TRUE(SaveLines(File(), {}));
    EXPECT_TRUE(std::filesystem::exists(File()));
    EXPECT_EQ(ReadBytes(File()), "");
    EXPECT_EQ(LoadLines(File()), LineList{});
}

}  // namespace
}  // namespace glossimo

namespace glossimo {
namespace {

// `relative` is joined onto Root() before checking.
struct PresenceCase {
    const char* name;
    std::filesystem::path relative;  // below the test folder (see MakePathObstacles)
    Presence presence;
};

class PresenceTest : public test::TempFolderTest,
                     public ::testing::WithParamInterface<PresenceCase> {
  protected:
    // Lays down the paths the rows refer to before each row runs.
    void SetUp() override { MakePathObstacles(); }
};

// Only "does not exist" is absent; a path that cannot be checked is neither absent nor present.
TEST_P(PresenceTest, TellsAbsentFromUnknown) {
    std::string problem;
    EXPECT_EQ(CheckPresence(Root() / GetParam().relative, problem), GetParam().presence);
    // A problem text is expected exactly when the result is Unknown, and it is printed if that
    // expectation fails.
    EXPECT_EQ(problem.empty(), GetParam().presence != Presence::Unknown) << problem;
}

// A dangling link counts as present because the link itself exists, and a missing parent folder
// still gives Absent; a 300-character name, a path through a link loop and a path below a file
// cannot be checked, so they give Unknown.
INSTANTIATE_TEST_SUITE_P(
    Paths, PresenceTest,
    ::testing::Values(PresenceCase{"Missing", "missing", Presence::Absent},
                      PresenceCase{"MissingFolder", "missing/file", Presence::Absent},
                      PresenceCase{"File", "file", Presence::Present},
                      PresenceCase{"LinkToNothing", "dangling", Presence::Present},
                      PresenceCase{"NameTooLong", std::string(300, 'a'), Presence::Unknown},
                      PresenceCase{"ThroughALinkLoop", "loop/file", Presence::Unknown},
                      PresenceCase{"BelowAFile", "file/below", Presence::Unknown}),
    test::RowName());

}  // namespace
}  // namespace glossimo
