// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/LineList.h"

#include <gtest/gtest.h>

#include "RowName.h"

namespace glossimo {
namespace {

// `bytes` is the file content, and `lines` the list SplitLines must make of it.
struct SplitCase {
    const char* name;
    std::string bytes;
    LineList lines;
};

class SplitLinesTest : public ::testing::TestWithParam<SplitCase> {};

// Each break ends one line; the break bytes are never part of a line.
TEST_P(SplitLinesTest, BreaksAtCrLfCrOrLf) {
    EXPECT_EQ(SplitLines(GetParam().bytes), GetParam().lines);
}

// CRLF is one break, but LF then CR is two, and a CR before CRLF leaves an empty line between
// them; a final break ends the last line without starting another, so CRLF alone gives one empty
// line and empty text gives none; a byte order mark and spaces stay as they are.
INSTANTIATE_TEST_SUITE_P(
    Texts, SplitLinesTest,
    ::testing::Values(SplitCase{"Empty", "", {}}, SplitCase{"OneLineNoBreak", "a", {"a"}},
                      SplitCase{"CrLf", "a\r\nb", {"a", "b"}}, SplitCase{"Cr", "a\rb", {"a", "b"}},
                      SplitCase{"Lf", "a\nb", {"a", "b"}},
                      SplitCase{"FinalBreakAddsNoLine", "a\r\n", {"a"}},
                      SplitCase{"OnlyABreak", "\r\n", {""}},
                      SplitCase{"BlankLineBeforeFinalBreak", "a\n\n", {"a", ""}},
                      SplitCase{"CrThenCrLf", "a\r\r\nb", {"a", "", "b"}},
                      SplitCase{"LfThenCrIsTwoBreaks", "a\n\rb", {"a", "", "b"}},
                      SplitCase{"MixedBreaks", "a\rb\nc\r\nd", {"a", "b", "c", "d"}},
                      SplitCase{"ByteOrderMarkKept", "\xEF\xBB\xBFx", {"\xEF\xBB\xBFx"}},
                      SplitCase{"SpacesKept", " a \r\n ", {" a ", " "}}),
    test::RowName());

struct JoinCase {
    const char* name;
    LineList lines;
    std::string bytes;
};

class JoinLinesTest : public ::testing::TestWithParam<JoinCase> {};

// Each line, the last one too, gets a CRLF, so an empty list joins to no bytes and one empty line
// to a lone CRLF.
TEST_P(JoinLinesTest, EndsEveryLineWithCrLf) {
    EXPECT_EQ(JoinLines(GetParam().lines), GetParam().bytes);
}

// The round trip holds because the CRLF after the last line adds no empty line when split.
TEST_P(JoinLinesTest, SplittingGivesTheLinesBack) {
    EXPECT_EQ(SplitLines(JoinLines(GetParam().lines)), GetParam().lines);
}

// With CRLF only between lines, {"a", ""} would join to "a\r\n" and split back as {"a"}; ending
// every line keeps an empty last line.
INSTANTIATE_TEST_SUITE_P(Lists, JoinLinesTest,
                         ::testing::Values(JoinCase{"Empty", {}, ""},
                                           JoinCase{"One", {"a"}, "a\r\n"},
                                           JoinCase{"OneEmptyLine", {""}, "\r\n"},
                                           JoinCase{"LastLineEmpty", {"a", ""}, "a\r\n\r\n"},
                                           JoinCase{"Several", {"a", "", "b"}, "a\r\n\r\nb\r\n"}),
                         test::RowName());

}  // namespace
}  // namespace glossimo
