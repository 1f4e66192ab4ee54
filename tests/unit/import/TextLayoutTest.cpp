#include "library/import/TextLayout.h"

#include <gtest/gtest.h>

namespace glossimo {
namespace {

struct LayoutCase {
    const char* name;
    const char* text;
    std::optional<char> separator;
    bool html;
    int headerLines;
};

class TextLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(TextLayoutTest, IsFoundFromTheContent) {
    const TextLayout layout = FindTextLayout(GetParam().text);
    EXPECT_EQ(layout.separator, GetParam().separator);
    EXPECT_EQ(layout.html, GetParam().html);
    EXPECT_EQ(layout.headerLines, GetParam().headerLines);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextLayoutTest,
    ::testing::Values(LayoutCase{"LibraryLines", "a/b\nc/d\n", std::nullopt, false, 0},
                      LayoutCase{"LibraryLinesWithCommasInEveryMeaning", "a/b, c\nd/e,f\n",
                                 std::nullopt, false, 0},
                      LayoutCase{"TabsMakeHtmlTabText", "a\tb\n", '\t', true, 0},
                      LayoutCase{"CsvWithASlashInOneWord", "and/or,b\nx,y\n", ',', false, 0},
                      LayoutCase{"SemicolonsOutnumberCommas", "a;b,c\nd;e\n", ';', false, 0},
                      LayoutCase{"QuotedFirstField", "\"a/b\"\n\"c,d\",e\n", ',', false, 0},
                      LayoutCase{"TieGoesToLibraryLines", "a/b\nc,d\n", std::nullopt, false, 0},
                      LayoutCase{"HeaderSeparatorAndHtmlFlag",
                                 "#separator:semicolon\r\n#html:false\r\na;b\r\n", ';', false, 2},
                      LayoutCase{"HeaderColumnsReadNotImported", "#columns:Front\tBack\na\tb\n",
                                 '\t', true, 1},
                      LayoutCase{"SeparatorThatCanEndAGbkCharacterIgnored",
                                 "#separator:pipe\na\tb\n", '\t', true, 1},
                      LayoutCase{"HashLineWithoutColonIsData", "#1/one\n", std::nullopt, false, 0},
                      LayoutCase{"Empty", "", std::nullopt, false, 0}),
    [](const auto& info) { return info.param.name; });

TEST(TextLayoutTest, BodyStartsAfterTheHeaderLines) {
    const std::string text = "#separator:tab\r\n#html:true\nword\tmeaning\n";
    EXPECT_EQ(text.substr(FindTextLayout(text).bodyStart), "word\tmeaning\n");
}

}  // namespace
}  // namespace glossimo
