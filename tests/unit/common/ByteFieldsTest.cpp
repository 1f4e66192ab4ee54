// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ByteFields.h"

#include <gtest/gtest.h>

#include "RowName.h"

namespace glossimo {
namespace {

using namespace std::string_literals;

// A row of the Trim table: the input bytes and the bytes that must be left after trimming.
struct TrimCase {
    const char* name;
    std::string text;
    std::string expected;
};

class TrimTest : public ::testing::TestWithParam<TrimCase> {};

// Bytes 0 through 32 count as blank at either end, while 33, 127 and bytes above 127 stay; blanks
// between other bytes are kept.
TEST_P(TrimTest, RemovesBytesUpTo32AtBothEnds) {
    EXPECT_EQ(Trim(GetParam().text), GetParam().expected);
}

// The NUL row needs the s suffix, since a string built from a plain literal would stop at its
// first NUL and come out empty; the GBK row shows that high bytes of a two-byte character are
// never trimmed.
INSTANTIATE_TEST_SUITE_P(
    Texts, TrimTest,
    ::testing::Values(TrimCase{"Empty", "", ""}, TrimCase{"OnlyBlanks", " \t\r\n", ""},
                      TrimCase{"SpacesAndControls", " \t a b \r\n", "a b"},
                      TrimCase{"NulAndUnitSeparator",
                               "\x00\x1F"
                               "x"
                               "\x00"s,
                               "x"},
                      TrimCase{"InnerBlanksKept", "a \t b", "a \t b"},
                      TrimCase{"Byte33Kept", "!x!", "!x!"}, TrimCase{"DeleteKept", "\x7F", "\x7F"},
                      TrimCase{"GbkKept", " \xD1\xA7\xCF\xB0 ", "\xD1\xA7\xCF\xB0"}),
    test::RowName());

// `value` is compared only when `valid` is true; invalid rows carry 0, which is never read.
struct DecimalCase {
    const char* name;
    std::string text;
    bool valid;
    std::int32_t value;
};

class ParseInt32Test : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(ParseInt32Test, AcceptsOnlyWholeDecimalText) {
    const std::optional<std::int32_t> value = ParseInt32(GetParam().text);
    EXPECT_EQ(value.has_value(), GetParam().valid);
    // Testing `value` as well keeps an absent result from being dereferenced after the first
    // expectation has already failed.
    if (GetParam().valid && value) {
        EXPECT_EQ(*value, GetParam().value);
    }
}

// The smallest is written -2147483647 - 1 because 2147483648 is no int literal, so -2147483648
// would take a wider type; one past the largest is rejected, and only a single optional sign
// followed by digits is accepted, with no spaces, fraction or hex prefix.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseInt32Test,
    ::testing::Values(
        DecimalCase{"Zero", "0", true, 0}, DecimalCase{"Negative", "-15", true, -15},
        DecimalCase{"Plus", "+15", true, 15}, DecimalCase{"LeadingZeros", "007", true, 7},
        DecimalCase{"Largest", "2147483647", true, 2147483647},
        DecimalCase{"Smallest", "-2147483648", true, -2147483647 - 1},
        DecimalCase{"Overflow", "2147483648", false, 0}, DecimalCase{"PlusMinus", "+-1", false, 0},
        DecimalCase{"Empty", "", false, 0}, DecimalCase{"SignOnly", "-", false, 0},
        DecimalCase{"PlusOnly", "+", false, 0}, DecimalCase{"LeadingSpace", " 1", false, 0},
        DecimalCase{"TrailingSpace", "1 ", false, 0},
        DecimalCase{"TrailingLetter", "12a", false, 0}, DecimalCase{"Fraction", "1.0", false, 0},
        DecimalCase{"Hex", "0x10", false, 0}),
    test::RowName());

}  // namespace
}  // namespace glossimo
