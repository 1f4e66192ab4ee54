// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/import/text/HtmlText.h"

#include <gtest/gtest.h>

#include "RowName.h"

namespace glossimo {
namespace {

// One field's HTML and the plain text it must become, both given as UTF-8.
struct HtmlCase {
    const char* name;
    const char* html;  // UTF-8
    const char* text;  // UTF-8
};

class HtmlTextTest : public ::testing::TestWithParam<HtmlCase> {};

TEST_P(HtmlTextTest, BecomesPlainText) {
    EXPECT_EQ(HtmlToPlainText(QString::fromUtf8(GetParam().html)),
              QString::fromUtf8(GetParam().text));
}

// Tags go, and <br> in any letter case, with or without a slash, becomes a space; named and
// numeric entities, decimal or hex with x or X, decode, while unknown names, empty or bad numbers,
// a missing semicolon and a lone < stay as written.
INSTANTIATE_TEST_SUITE_P(
    Fields, HtmlTextTest,
    ::testing::Values(
        HtmlCase{"TagsRemoved", "<b>bold</b> <span class=\"x\">苹果</span>", "bold 苹果"},
        HtmlCase{"LineBreaksInAnyCaseBecomeSpaces", "a<br>b<BR/>c<br />d", "a b c d"},
        HtmlCase{"TagNamesStartingWithBrAreNotBreaks", "a<bRight>b", "ab"},
        HtmlCase{"NamedEntities", "&lt;&amp;&gt;&quot;&apos;&nbsp;x", "<&>\"' x"},
        HtmlCase{"NumericEntitiesOutsideGbk", "caf&#233; &#x259; &#X4E2D;", "café ə 中"},
        HtmlCase{"UnknownOrBrokenEntitiesStay", "&copy; &#; &#xZZ; &amp", "&copy; &#; &#xZZ; &amp"},
        HtmlCase{"LoneAngleBracketStays", "1 < 2", "1 < 2"},
        HtmlCase{"FourByteCharactersUntouched", "ʃ<i>ə</i>", "ʃə"}),
    test::RowName());

}  // namespace
}  // namespace glossimo
