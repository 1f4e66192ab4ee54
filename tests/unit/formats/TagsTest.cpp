// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/Tags.h"

#include <gtest/gtest.h>

#include "RowName.h"

namespace glossimo {
namespace {

struct BetweenCase {
    const char* name;
    std::string text;
    std::string open;
    std::string close;
    std::string expected;
};

class TextBetweenTest : public ::testing::TestWithParam<BetweenCase> {};

// TextBetween looks for the close marker from the start of the text, not from the end of the open
// marker. A span exists only when the close marker begins at or after the end of the open marker.
// Any other case gives the empty string.
TEST_P(TextBetweenTest, TakesTheBytesBetweenTheFirstMarkers) {
    const BetweenCase& row = GetParam();
    EXPECT_EQ(TextBetween(row.text, row.open, row.close), row.expected);
}

// In "</A><A>value</A>" the close marker is found at 0, before the open marker ends, so the result
// is empty. In "<AB>value" the close marker "B>" is found at 2, inside the open marker, so that
// result is empty too. A missing marker, an empty marker or a difference in letter case also gives
// an empty string.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextBetweenTest,
    ::testing::Values(BetweenCase{"Inner", "x<A>value</A>y", "<A>", "</A>", "value"},
                      BetweenCase{"FirstOfSeveral", "<A>1</A><A>2</A>", "<A>", "</A>", "1"},
                      BetweenCase{"EmptyElement", "<A></A>", "<A>", "</A>", ""},
                      BetweenCase{"CloseBeforeOpen", "</A>x<A>value", "<A>", "</A>", ""},
                      BetweenCase{"CloseSearchedFromTheStart", "</A><A>value</A>", "<A>", "</A>",
                                  ""},
                      BetweenCase{"CloseInsideOpen", "<AB>value", "<AB>", "B>", ""},
                      BetweenCase{"NoOpen", "value</A>", "<A>", "</A>", ""},
                      BetweenCase{"NoClose", "<A>value", "<A>", "</A>", ""},
                      BetweenCase{"EmptyText", "", "<A>", "</A>", ""},
                      BetweenCase{"EmptyOpen", "<A>value</A>", "", "</A>", ""},
                      BetweenCase{"EmptyClose", "<A>value</A>", "<A>", "", ""},
                      BetweenCase{"CaseSensitive", "<a>value</a>", "<A>", "</A>", ""}),
    test::RowName());

// GetTag takes the bare element name and reads the text between that element's opening and closing
// tags. An empty element and a missing element both give "", so the result alone doesn't tell the
// two apart.
TEST(GetTagTest, ReadsTheNamedElement) {
    const std::string line = "<TMS>0:5:12.345</TMS><TMI>361</TMI><ERR></ERR>";
    EXPECT_EQ(GetTag(line, "TMS"), "0:5:12.345");
    EXPECT_EQ(GetTag(line, "TMI"), "361");
    EXPECT_EQ(GetTag(line, "ERR"), "");
    EXPECT_EQ(GetTag(line, "LIB"), "");
}

struct ReplaceCase {
    const char* name;
    std::string text;
    std::string oldValue;
    std::string expected;
};

class ReplaceTagTest : public ::testing::TestWithParam<ReplaceCase> {};

// Every row replaces ERR content with "7". An element changes only when its whole content equals
// oldValue, so "<ERR>4</ERR>" beside a match stays, a "3" inside TMI stays, and lower-case err is
// not matched. An empty oldValue matches an empty element.
TEST_P(ReplaceTagTest, ReplacesWholeElementsOnly) {
    const ReplaceCase& row = GetParam();
    EXPECT_EQ(ReplaceTag(row.text, "ERR", row.oldValue, "7"), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReplaceTagTest,
    ::testing::Values(
        ReplaceCase{"One", "a<ERR>3</ERR>b", "3", "a<ERR>7</ERR>b"},
        ReplaceCase{"Every", "<ERR>3</ERR>-<ERR>3</ERR>", "3", "<ERR>7</ERR>-<ERR>7</ERR>"},
        ReplaceCase{"OtherValueLeft", "<ERR>3</ERR><ERR>4</ERR>", "3", "<ERR>7</ERR><ERR>4</ERR>"},
        ReplaceCase{"SameValueInOtherTag", "<TMI>3</TMI><ERR>3</ERR>", "3",
                    "<TMI>3</TMI><ERR>7</ERR>"},
        ReplaceCase{"EmptyValue", "<ERR></ERR>", "", "<ERR>7</ERR>"},
        ReplaceCase{"NoSuchValue", "<ERR>3</ERR>", "4", "<ERR>3</ERR>"},
        ReplaceCase{"NoElement", "plain text", "3", "plain text"},
        ReplaceCase{"CaseSensitive", "<err>3</err>", "3", "<err>3</err>"}),
    test::RowName());

struct SetCase {
    const char* name;
    std::string text;
    std::string expected;
};

class SetTagTest : public ::testing::TestWithParam<SetCase> {};

// SetTag overwrites whatever the TMI element holds, unlike ReplaceTag, which needs the old value.
// Text without an opening tag, such as "9</TMI>", comes back unchanged.
TEST_P(SetTagTest, ReplacesTheCurrentValue) {
    EXPECT_EQ(SetTag(GetParam().text, "TMI", "42"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SetTagTest,
    ::testing::Values(SetCase{"Value", "<TMI>9</TMI><ERR>9</ERR>", "<TMI>42</TMI><ERR>9</ERR>"},
                      SetCase{"EmptyElement", "x<TMI></TMI>y", "x<TMI>42</TMI>y"},
                      SetCase{"MissingElement", "<ERR>9</ERR>", "<ERR>9</ERR>"},
                      SetCase{"ClosingTagOnly", "9</TMI>", "9</TMI>"}),
    test::RowName());

}  // namespace
}  // namespace glossimo
