// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ClosingPageSetting.h"

#include <gtest/gtest.h>

#include "RowName.h"
#include "settings/Settings.h"

namespace glossimo {
namespace {

// The nine keys of a settings file without the closing-page key; ReadSettings turns them into the
// Settings expected below.
const LineList kNineSettings = {"Left=100", "Top=-20", "HintDelay=1", "FontBold=1", "FontBoldChn=1",
                                "TTS=1",    "Music=1", "BlockSkin=2", "WordLib=5"};

LineList With(const std::string& line) {
    LineList lines = kNineSettings;
    // An empty line adds nothing, which stands for an old file without the key.
    if (!line.empty()) lines.push_back(line);
    return lines;
}

struct StoredClosingPageRow {
    const char* name;
    const char* line;
    bool on;
};

class StoredClosingPageTest : public testing::TestWithParam<StoredClosingPageRow> {};

// The key is matched ignoring letter case, but only the exact value "0" turns the page off; "0 "
// with a trailing space and an empty value both read as on.
TEST_P(StoredClosingPageTest, ReadsOffOnlyFromAZero) {
    const SettingsStore store(With(GetParam().line));
    EXPECT_EQ(ReadClosingPage(store), GetParam().on);
    const Settings nine{100, -20, true, true, true, true, true, 2, 5};
    // The extra key must not disturb reading any of the nine.
    EXPECT_EQ(ReadSettings(store), nine) << "the key beside them changes none of the nine";
}

INSTANTIATE_TEST_SUITE_P(
    ClosingPage, StoredClosingPageTest,
    testing::Values(StoredClosingPageRow{"OldFileWithoutTheKey", "", true},
                    StoredClosingPageRow{"On", "ClosingPage=1", true},
                    StoredClosingPageRow{"Off", "ClosingPage=0", false},
                    StoredClosingPageRow{"OffInOtherLetterCase", "closingpage=0", false},
                    StoredClosingPageRow{"OffWithASpaceIsNoOff", "ClosingPage=0 ", true},
                    StoredClosingPageRow{"Empty", "ClosingPage=", true}),
    test::RowName());

TEST(ClosingPageSettingTest, WritesOneLineAfterTheOthersAndChangesItInPlace) {
    SettingsStore store(kNineSettings);
    // The first write appends the key after the nine; the second rewrites that same line instead
    // of adding another.
    WriteClosingPage(store, false);
    EXPECT_EQ(store.Lines(), With("ClosingPage=0"));
    WriteClosingPage(store, true);
    EXPECT_EQ(store.Lines(), With("ClosingPage=1"));
}

TEST(ClosingPageSettingTest, AFileSavedWithoutAChoiceHasNoKey) {
    SettingsStore store(kNineSettings);
    // WriteSettings writes only the nine keys, so a file saved without a choice keeps no
    // closing-page key, and reading it gives the default on.
    WriteSettings(store, ReadSettings(store));
    EXPECT_FALSE(store.Has(kClosingPageKey));
    EXPECT_TRUE(ReadClosingPage(store));
}

}  // namespace
}  // namespace glossimo
