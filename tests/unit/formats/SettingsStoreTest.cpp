// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsStore.h"

#include <gtest/gtest.h>

#include "RowName.h"

namespace glossimo {
namespace {

// The lines cover the cases the lookup rules separate: names differing only in case, a padded
// value, lines with no "=", a space before "=", a second "=" and an empty name.
const LineList kLines = {"# comment", "tts=1", "Left=10",  "no equals sign", "TTS=0",
                         "Top= 7 ",   "Music", "Music =1", "Key=a=b",        "=nameless"};

struct GetCase {
    const char* name;
    std::string key;
    std::string expected;
};

class SettingsStoreGetTest : public ::testing::TestWithParam<GetCase> {};

// The name is the text before the first "=". It matches regardless of case but keeps spaces, so
// "TTS" finds the earlier "tts=1" and "Music " finds "Music =1". The value is returned untrimmed,
// and a line with no "=" names nothing.
TEST_P(SettingsStoreGetTest, ReadsTheFirstLineWithTheName) {
    const SettingsStore store(kLines);
    EXPECT_EQ(store.Get(GetParam().key), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Names, SettingsStoreGetTest,
                         ::testing::Values(GetCase{"Exact", "Left", "10"},
                                           GetCase{"OtherCaseFirstWins", "TTS", "1"},
                                           GetCase{"ValueUntrimmed", "Top", " 7 "},
                                           GetCase{"SplitAtFirstEquals", "Key", "a=b"},
                                           GetCase{"LineWithoutEqualsIsNoName", "Music", ""},
                                           GetCase{"SpaceBelongsToName", "Music ", "1"},
                                           GetCase{"EmptyName", "", "nameless"},
                                           GetCase{"Missing", "WordLib", ""}),
                         test::RowName());

TEST(SettingsStoreSetTest, RewritesTheFirstMatchingLineInPlace) {
    SettingsStore store(kLines);
    // The first matching line, "tts=1", is replaced whole with the name as given. The later
    // "TTS=0" line is left alone.
    store.Set("TTS", "0");
    LineList expected = kLines;
    expected[1] = "TTS=0";
    EXPECT_EQ(store.Lines(), expected);
}

TEST(SettingsStoreSetTest, AppendsANameNoLineHas) {
    SettingsStore store(kLines);
    // The bare "Music" line has no "=", so it does not count as the name. "Music=1" is appended
    // after "WordLib=-1", in the order the Set calls came.
    store.Set("WordLib", "-1");
    store.Set("Music", "1");
    LineList expected = kLines;
    expected.push_back("WordLib=-1");
    expected.push_back("Music=1");
    EXPECT_EQ(store.Lines(), expected);
}

}  // namespace
}  // namespace glossimo
