// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "ImportFixture.h"
#include "RowName.h"
#include "library/import/WordImport.h"

namespace glossimo {
namespace {

// A fixture file by name, the pairs it gives word first, and its skipped lines; a case that leaves
// out skipped expects none.
struct FixtureCase {
    const char* name;
    const char* file;
    std::vector<std::string> lines;  // UTF-8
    std::vector<SkippedLine> skipped;
};

class ImportFixturesTest : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(ImportFixturesTest, YieldsThePairsWordFirst) {
    const std::string bytes = test::ReadFixture(GetParam().file);
    // ReadFixture gives an empty string when the file cannot be opened, so an empty read means a
    // missing fixture, not an empty import.
    ASSERT_FALSE(bytes.empty());
    const ImportedWords words = ImportWords(bytes);
    EXPECT_EQ(test::Utf8Lines(words.pairs), GetParam().lines);
    EXPECT_EQ(words.skipped, GetParam().skipped);
}

using R = SkipReason;

INSTANTIATE_TEST_SUITE_P(
    Formats, ImportFixturesTest,
    ::testing::Values(
        FixtureCase{"OwnLinesUtf8WithBomKeepIpaSigns",
                    "own-utf8-bom.txt",
                    {"schwa/中央元音 ə", "ship/船 ʃɪp", "sing/唱 sɪŋ"}},
        FixtureCase{"OwnLinesUtf8KeepTraditionalAndAccents",
                    "own-utf8-traditional.txt",
                    {"café/咖啡館", "naïve/天真的", "book/書"}},
        FixtureCase{"OwnLinesGbk", "own-gbk.txt", {"apple/苹果", "banana/香蕉"}},
        FixtureCase{
            "OwnLinesSkipEmptySidesAndLinesWithoutSlash",
            "own-gaps.txt",
            {"sun/太阳", "sky/天空"},
            {{2, R::EmptyPair}, {3, R::MissingMeaning}, {4, R::MissingWord}, {5, R::SingleField}}},
        FixtureCase{"TabTextHeaderLinesHtmlAndExtraColumn",
                    "tab-header-html.txt",
                    {"look & see again/看 再看", "café/咖啡 馆"}},
        FixtureCase{"TabTextMeaningFirstSwappedSlashInWordFullWidth",
                    "tab-meaning-first.txt",
                    {"and／or/和/或", "apple/苹果"}},
        FixtureCase{"CsvHeaderRowQuotedCommasQuotesAndLineBreak",
                    "csv-quoted.csv",
                    {"well, well/好吧", "say \"hi\"/打招呼", "line/第一行 第二行", "tree/树"}},
        FixtureCase{"CsvSemicolonGbkExtraColumn", "csv-semicolon.csv", {"dog/狗", "cat/猫"}},
        FixtureCase{"SpacedGbkCopiedFromAWebPageUnderATitle",
                    "spaced-gbk.txt",
                    {"library/图书馆", "give up/放弃", "look after/照顾 照料", "teacher/老师",
                     "classroom/教室"},
                    {{1, R::SingleField}}},
        FixtureCase{"KvtmlEnglishLocaleSecond",
                    "kvtml-swapped.kvtml",
                    {"apple/苹果", "pear/梨"},
                    {{14, R::MissingWord}}},
        FixtureCase{"KvtmlWithoutLocalesFirstIsWord", "kvtml-no-locale.kvtml", {"run/跑"}}),
    test::RowName());

// Empty bytes, blank CRLF lines, a kvtml root without entries and a lone "#html" directive each
// give neither pairs nor skipped lines.
TEST(ImportWordsTest, NothingInNothingOut) {
    for (const char* bytes : {"", "\r\n\r\n", "<?xml version=\"1.0\"?><kvtml/>", "#html:true\n"}) {
        const ImportedWords words = ImportWords(bytes);
        EXPECT_TRUE(words.pairs.empty()) << bytes;
        EXPECT_TRUE(words.skipped.empty()) << bytes;
    }
}

// Found by fuzzing: the open field holds the last line's own break too.
TEST(ImportWordsTest, AQuoteLeftOpenToTheEndStartsOnItsOwnLine) {
    const ImportedWords words = ImportWords("#separator:comma\n\"\"\"\r\xE6\x89\x93\n");
    EXPECT_TRUE(words.pairs.empty());
    EXPECT_EQ(words.skipped, (std::vector<SkippedLine>{{2, SkipReason::SingleField}}));
}

TEST(ImportWordsTest, SkippedCsvRowsGiveTheLineTheyStartOn) {
    const ImportedWords words = ImportWords("a,\"x\ny\"\n\"b\nc\",\nd,z\n");
    EXPECT_EQ(test::Utf8Lines(words.pairs), (std::vector<std::string>{"a/x y", "d/z"}));
    EXPECT_EQ(words.skipped, (std::vector<SkippedLine>{{3, SkipReason::MissingMeaning}}));
}

}  // namespace
}  // namespace glossimo
