// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/UnreadableFile.h"

#include <string>

#include "RowName.h"
#include "TempFolder.h"

namespace glossimo {
namespace {

struct UnreadableCase {
    const char* name;
    std::filesystem::path relative;  // below the test folder (see MakePathObstacles)
    bool unreadable;
};

// The rule as every owner applies it: read the file, then ask. The tests run as root, who may
// read any file, so what stands in for a file the game may not read is a folder, a link that
// leads nowhere and a path the system refuses to look at.
class UnreadableFileTest : public test::TempFolderTest,
                           public ::testing::WithParamInterface<UnreadableCase> {
  protected:
    void SetUp() override { MakePathObstacles(); }
};

TEST_P(UnreadableFileTest, RefusesOnlyWhatStandsThereUnread) {
    const std::filesystem::path path = Root() / GetParam().relative;
    EXPECT_EQ(PresentButUnreadable(path, ReadFileBytes(path)), GetParam().unreadable);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, UnreadableFileTest,
    ::testing::Values(UnreadableCase{"Missing", "missing", false},
                      UnreadableCase{"MissingFolderOnTheWay", "missing/file", false},
                      UnreadableCase{"BelowAFile", "file/below", false},
                      UnreadableCase{"Readable", "file", false},
                      UnreadableCase{"Folder", "folder", true},
                      UnreadableCase{"LinkToNothing", "dangling", true},
                      UnreadableCase{"LinkToItself", "loop", true},
                      UnreadableCase{"ThroughALinkLoop", "loop/file", true},
                      UnreadableCase{"NameTooLong", std::string(300, 'a'), true}),
    test::RowName());

// What was read decides first: a file that was read is never refused, whatever happens to
// stand at its path afterwards.
TEST(PresentButUnreadableTest, AFileThatWasReadIsNeverRefused) {
    const std::optional<std::string> read = std::string("x");
    EXPECT_FALSE(PresentButUnreadable(std::filesystem::temp_directory_path(), read));
}

}  // namespace
}  // namespace glossimo
