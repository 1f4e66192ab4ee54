// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/import/text/TextLayout.h"

#include <gtest/gtest.h>

#include <QString>

#include "RowName.h"

namespace glossimo {
namespace {

struct LayoutCase {
    const char* name;
    const char* text;  // UTF-8
    // Expected separator, or std::nullopt for word/meaning lines split at a slash and for
    // whitespace-split lists.
    std::optional<char> separator;
    std::optional<bool> html;  // as the header says
    // Number of leading '#key:value' lines counted as header, including any whose value is
    // ignored.
    int headerLines;
    // Zero-based columns named by the header: "column:1", "column:2" and "column:5" give {0, 1,
    // 4}.
    std::vector<int> claimedColumns = {};
    bool spaced = false;  // split at the whitespace before the first Chinese character
};

// Cases are split into two suites, one for separated and header text and one for whitespace-split
// lists.
class TextLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

// Every layout field is compared, so a case that leaves a field at its default also expects that
// default.
TEST_P(TextLayoutTest, IsFoundFromTheContent) {
    const TextLayout layout = FindTextLayout(QString::fromUtf8(GetParam().text));
    EXPECT_EQ(layout.separator, GetParam().separator);
    EXPECT_EQ(layout.html, GetParam().html);
    EXPECT_EQ(layout.headerLines, GetParam().headerLines);
    EXPECT_EQ(layout.claimedColumns, GetParam().claimedColumns);
    EXPECT_EQ(layout.spaced, GetParam().spaced);
}

// A separator is chosen only if it appears on every line. In SemicolonsOnEveryLineCommasOnSome,
// ';' is on both lines but ',' is on one, so ';' wins. In NothingFitsGivesLibraryLines, neither
// '/' nor ',' is on both lines, so nothing is chosen. A pipe header is still counted as a header
// line, but the separator is found from the content, giving a tab. A '#' line without a colon
// counts as data.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextLayoutTest,
    ::testing::Values(
        LayoutCase{"LibraryLines", "a/b\nc/d\n", std::nullopt, std::nullopt, 0},
        LayoutCase{"LibraryLinesWithCommasInEveryMeaning", "a/b, c\nd/e,f\n", std::nullopt,
                   std::nullopt, 0},
        LayoutCase{"TabsWithoutHeaderAreNotHtml", "a\tb\n", '\t', std::nullopt, 0},
        LayoutCase{"CsvWithASlashInOneWord", "and/or,b\nx,y\n", ',', std::nullopt, 0},
        LayoutCase{"SemicolonsOnEveryLineCommasOnSome", "a;b,c\nd;e\n", ';', std::nullopt, 0},
        LayoutCase{"SemicolonsWithACommaInEveryMeaning", "run;跑,奔跑\nwalk;走,步行\n", ';',
                   std::nullopt, 0},
        LayoutCase{"CommasWithASlashInEveryMeaning", "colour,颜色/色彩\ngrey,灰色/灰白\n", ',',
                   std::nullopt, 0},
        LayoutCase{"LibraryLinesUnderATitleWithAComma",
                   "Unit 1, fruit\napple/苹果, 红的\npear/梨, 鸭梨\n", std::nullopt, std::nullopt,
                   0},
        LayoutCase{"QuotedFieldsHoldSeparators", "\"a/b\",x\n\"c,d\",e\n", ',', std::nullopt, 0},
        LayoutCase{"NothingFitsGivesLibraryLines", "a/b\nc,d\n", std::nullopt, std::nullopt, 0},
        LayoutCase{"HeaderSeparatorAndHtmlFlag", "#separator:semicolon\r\n#html:false\r\na;b\r\n",
                   ';', false, 2},
        LayoutCase{"HeaderColumnsReadNotImported", "#columns:Front\tBack\na\tb\n", '\t',
                   std::nullopt, 1},
        LayoutCase{
            "ClaimedColumns",
            "#html:true\n#notetype column:1\n#deck column:2\n#tags column:5\na\tb\tc\td\te\n",
            '\t',
            true,
            4,
            {0, 1, 4}},
        LayoutCase{"SeparatorThatCanEndAGbkCharacterIgnored", "#separator:pipe\na\tb\n", '\t',
                   std::nullopt, 1},
        LayoutCase{"HashLineWithoutColonIsData", "#1/one\n", std::nullopt, std::nullopt, 0},
        LayoutCase{"Empty", "", std::nullopt, std::nullopt, 0}),
    test::RowName());

// Lists copied from a web page: whitespace splits them only when nothing else does as well.
INSTANTIATE_TEST_SUITE_P(
    Spaced, TextLayoutTest,
    ::testing::Values(LayoutCase{"TwoSpaces",
                                 "give up  放弃\nlook after  照顾\n",
                                 std::nullopt,
                                 std::nullopt,
                                 0,
                                 {},
                                 true},
                      LayoutCase{"OneSpaceBeforeAChineseMeaning",
                                 "apple 苹果\npear 梨\n",
                                 std::nullopt,
                                 std::nullopt,
                                 0,
                                 {},
                                 true},
                      LayoutCase{"CommasInsideTheChineseMeanings",
                                 "apple 苹果, 苹果树\npear 梨, 梨树\n",
                                 std::nullopt,
                                 std::nullopt,
                                 0,
                                 {},
                                 true},
                      LayoutCase{"TabsStillWin", "give up\t放弃 抛弃\napple\t苹果\n", '\t',
                                 std::nullopt, 0},
                      LayoutCase{"CommaAndSpaceBeforeTheMeaning", "apple, 苹果\npear, 梨\n", ',',
                                 std::nullopt, 0},
                      LayoutCase{"SpacesAroundTheSlash", "give up / 放弃\napple / 苹果\n",
                                 std::nullopt, std::nullopt, 0},
                      LayoutCase{"NoChineseNoSpacedLines", "apple fruit\npear fruit\n",
                                 std::nullopt, std::nullopt, 0},
                      LayoutCase{"ChineseFirstNoSpacedLines", "苹果 apple\n梨 pear\n", std::nullopt,
                                 std::nullopt, 0}),
    test::RowName());

// The first header line ends in "\r\n" (16 characters) and the second in "\n" (11), so bodyStart
// must be 27. That shows both line endings are stepped over.
TEST(TextLayoutTest, BodyStartsAfterTheHeaderLines) {
    const QString text = QStringLiteral("#separator:tab\r\n#html:true\nword\tmeaning\n");
    EXPECT_EQ(text.sliced(FindTextLayout(text).bodyStart), QStringLiteral("word\tmeaning\n"));
}

}  // namespace
}  // namespace glossimo
