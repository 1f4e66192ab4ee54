// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Gb18030Characters.h"

#include <gtest/gtest.h>

#include "RowName.h"
#include "common/Gb18030.h"

namespace glossimo {
namespace {

// "ə" is the four-byte sequence 81 30 AC 35; "乕" is the GBK pair 81 5B, whose trail byte is "[".
const std::string kSchwa = Utf8ToGb18030("ə");
// Both constants come from the converter, so the next test pins their bytes before the cases below
// rely on them.
const std::string kTrailBracket = Utf8ToGb18030("乕");

// If conversion changed, every row built from these constants would test something else; this test
// makes that fail first.
TEST(Gb18030CharactersTest, SequencesAreWhatWeThinkTheyAre) {
    EXPECT_EQ(kSchwa, "\x81\x30\xAC\x35");
    EXPECT_EQ(kTrailBracket, "\x81\x5B");
}

// `width` is the byte count CharacterWidth must give for the character that starts at offset 0.
struct WidthCase {
    const char* name;
    std::string text;
    std::size_t width;
};

class CharacterWidthTest : public ::testing::TestWithParam<WidthCase> {};

// Only offset 0 is tested, so each row's text starts with the character being measured.
TEST_P(CharacterWidthTest, OfTheCharacterAtTheStart) {
    EXPECT_EQ(CharacterWidth(GetParam().text, 0), GetParam().width);
}

// A lead byte pairs with a following byte of 0x40 or above, even one that is ASCII '['; a lead and
// digit start four bytes only when all four are present; anything cut short, followed by a space
// or a letter, or a stray high byte, counts as one byte, so a scan still moves on.
INSTANTIATE_TEST_SUITE_P(Texts, CharacterWidthTest,
                         ::testing::Values(WidthCase{"Ascii", "a", 1},
                                           WidthCase{"GbkPair", "\xD1\xA7", 2},
                                           WidthCase{"TrailLikeBracket", "\x81\x5B", 2},
                                           WidthCase{"FourBytes", "\x81\x30\xAB\x36", 4},
                                           WidthCase{"FourBytesCutShort", "\x81\x30\xAB", 1},
                                           WidthCase{"LeadThenDigitThenAscii", "\x81\x30x", 1},
                                           WidthCase{"LeadThenSpace", "\xD1 ", 1},
                                           WidthCase{"LeadAtTheEnd", "\xD1", 1},
                                           WidthCase{"StrayHighByte", "\x80", 1}),
                         test::RowName());

// `maxBytes` is the byte budget; `kept` is the longest prefix within it that ends on a character
// boundary.
struct CutCase {
    const char* name;
    std::string text;
    std::size_t maxBytes;
    std::string kept;
};

class CutAtCharacterTest : public ::testing::TestWithParam<CutCase> {};

// A character that would cross the limit is dropped whole rather than split.
TEST_P(CutAtCharacterTest, SplitsNoCharacter) {
    EXPECT_EQ(CutAtCharacter(GetParam().text, GetParam().maxBytes), GetParam().kept);
}

// "a" followed by the four-byte ə needs 5 bytes, so a limit of 4 keeps only "a", while a limit of
// 5 keeps "a" and ə but drops the "b" after them; a limit of zero keeps nothing.
INSTANTIATE_TEST_SUITE_P(Texts, CutAtCharacterTest,
                         ::testing::Values(CutCase{"ShortTextWhole", "ab", 5, "ab"},
                                           CutCase{"AtAsciiBoundary", "abc", 2, "ab"},
                                           CutCase{"BeforeAPair", "a\xD1\xA7", 2, "a"},
                                           CutCase{"BeforeFourBytes", "a" + kSchwa, 4, "a"},
                                           CutCase{"AfterFourBytes", "a" + kSchwa + "b", 5,
                                                   "a" + kSchwa},
                                           CutCase{"Zero", "abc", 0, ""}),
                         test::RowName());

}  // namespace
}  // namespace glossimo
