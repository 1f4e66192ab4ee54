// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/WordBookSetting.h"

#include <gtest/gtest.h>

#include "RowName.h"
#include "TempFolder.h"
#include "common/Gb18030.h"
#include "settings/Settings.h"

namespace glossimo {

// Lets gtest print a WordBookPlan in failure messages as its book and daily count, for example
// "四级词书 x27". It sits in glossimo beside the type, outside the anonymous namespace, so
// argument-dependent lookup finds it.
void PrintTo(const WordBookPlan& plan, std::ostream* out) {
    *out << plan.book.toStdString() << " x" << plan.newWordsPerDay;
}

namespace {

// These are the nine older keys that ReadSettings maps to its fields. Each row appends its
// word-book lines after them, and the test checks that the nine still read back unchanged.
const LineList kNineSettings = {"Left=100", "Top=-20", "HintDelay=1", "FontBold=1", "FontBoldChn=1",
                                "TTS=1",    "Music=1", "BlockSkin=2", "WordLib=5"};

// "四级词书" as the file holds it.
const std::string kBookGbk = Utf8ToGb18030("四级词书");

struct StoredBookRow {
    const char* name;
    std::vector<std::string> lines;
    std::optional<WordBookPlan> plan;
};

class StoredBookTest : public testing::TestWithParam<StoredBookRow> {};

// The test reads the plan and also checks that the word-book keys placed beside the older lines
// disturb none of them.
TEST_P(StoredBookTest, ReadsTheBookAndItsCount) {
    LineList lines = kNineSettings;
    lines.insert(lines.end(), GetParam().lines.begin(), GetParam().lines.end());
    const SettingsStore store(lines);
    EXPECT_EQ(ReadWordBook(store), GetParam().plan);
    const Settings nine{100, -20, true, true, true, true, true, 2, 5, {}};
    EXPECT_EQ(ReadSettings(store), nine) << "the keys beside them change none of the nine";
}

const QString kBook = QStringLiteral("四级词书");

// A plan needs a non-empty book, so a count alone or "WordBook=" gives nullopt. The daily count
// falls back to 18 when it is missing or not a number, and it is held to the range 9 to 90, so 500
// reads as 90 and 0 as 9. Key names match in any letter case.
INSTANTIATE_TEST_SUITE_P(
    Plan, StoredBookTest,
    testing::Values(
        StoredBookRow{"OldFileWithoutTheKeys", {}, std::nullopt},
        StoredBookRow{"CountWithoutABook", {"WordBookDaily=27"}, std::nullopt},
        StoredBookRow{"StoppedPlan", {"WordBook=", "WordBookDaily=27"}, std::nullopt},
        StoredBookRow{
            "BookAndCount", {"WordBook=" + kBookGbk, "WordBookDaily=27"}, WordBookPlan{kBook, 27}},
        StoredBookRow{
            "KeysInAnyCase", {"wordbook=" + kBookGbk, "WORDBOOKDAILY=36"}, WordBookPlan{kBook, 36}},
        StoredBookRow{"NoCountIsOneBoard", {"WordBook=" + kBookGbk}, WordBookPlan{kBook, 18}},
        StoredBookRow{"CountNoNumber",
                      {"WordBook=" + kBookGbk, "WordBookDaily=many"},
                      WordBookPlan{kBook, 18}},
        StoredBookRow{"CountTooLarge",
                      {"WordBook=" + kBookGbk, "WordBookDaily=500"},
                      WordBookPlan{kBook, 90}},
        StoredBookRow{
            "CountTooSmall", {"WordBook=" + kBookGbk, "WordBookDaily=0"}, WordBookPlan{kBook, 9}}),
    test::RowName());

// The keys go through the scrambled file and back; the book's name as GBK bytes.
class WordBookFileTest : public test::TempFolderTest {};

TEST_F(WordBookFileTest, RoundTripsThroughTheFileAndStops) {
    const std::filesystem::path file = Root() / kSettingsFileName;
    SettingsStore store(kNineSettings);
    WriteWordBook(store, WordBookPlan{kBook, 45});
    // The book is stored as its GB18030 bytes, not as UTF-8, and the count is stored as decimal
    // text.
    EXPECT_EQ(store.Get(kWordBookKey), kBookGbk);
    EXPECT_EQ(store.Get(kWordBookDailyKey), "45");
    ASSERT_TRUE(SaveSettingsFile(file, store));
    std::optional<SettingsStore> loaded = LoadSettingsFile(file);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(ReadWordBook(*loaded), (WordBookPlan{kBook, 45}));

    // Stopping the plan with nullopt empties the book key but leaves WordBookDaily at 45. After a
    // save and reload, ReadWordBook therefore gives nullopt while the stored count stays.
    WriteWordBook(*loaded, std::nullopt);
    ASSERT_TRUE(SaveSettingsFile(file, *loaded));
    loaded = LoadSettingsFile(file);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(ReadWordBook(*loaded), std::nullopt);
    EXPECT_EQ(loaded->Get(kWordBookDailyKey), "45") << "the count is kept for the next book";
}

}  // namespace
}  // namespace glossimo
