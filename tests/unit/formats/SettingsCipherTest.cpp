// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsCipher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "RowName.h"

namespace glossimo {
namespace {

using namespace std::string_literals;

// text is the run of hex digits, bytes the raw bytes it stands for. The "s" literals keep embedded
// zero bytes.
struct HexCase {
    const char* name;
    std::string text;
    std::string bytes;
};

class HexEncodeTest : public ::testing::TestWithParam<HexCase> {};

// "\x00\x0F\xFF" becomes "000FFF": two upper-case digits per byte, high digit first, with no
// separators.
TEST_P(HexEncodeTest, WritesTwoUpperCaseDigitsPerByte) {
    EXPECT_EQ(HexEncode(GetParam().bytes), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Bytes, HexEncodeTest,
                         ::testing::Values(HexCase{"Empty", "", ""},
                                           HexCase{"Extremes", "000FFF", "\x00\x0F\xFF"s},
                                           HexCase{"Letters", "616263", "abc"},
                                           HexCase{"HighBytes", "D1A7CFB0", "\xD1\xA7\xCF\xB0"}),
                         test::RowName());

class HexDecodeTest : public ::testing::TestWithParam<HexCase> {};

// Digits are read in pairs, and a final unpaired digit is dropped, so "41424" gives "AB". The two
// parts are added modulo 256. In "\r\n", CR as the high digit keeps its low four bits, 6, giving
// 96. LF as the low digit gives 10 - 55 = -45, that is 211. 96 + 211 = 307, which is 51, the byte
// "3".
TEST_P(HexDecodeTest, DecodesEveryCharacterByTheSameArithmetic) {
    EXPECT_EQ(HexDecode(GetParam().text), GetParam().bytes);
}

// A lower-case letter or a line break is no digit, yet decodes: "a" is 97 - 55 = 42 and CR is
// 13 - 55 = 214 modulo 256; in the high position only the low four bits count.
INSTANTIATE_TEST_SUITE_P(Texts, HexDecodeTest,
                         ::testing::Values(HexCase{"Empty", "", ""},
                                           HexCase{"OneDigitDropped", "F", ""},
                                           HexCase{"Extremes", "000FFF", "\x00\x0F\xFF"s},
                                           HexCase{"FiveDigitsGiveTwoBytes", "41424", "AB"},
                                           HexCase{"LowerCaseLowDigit", "0a", "\x2A"},
                                           HexCase{"LowerCaseHighDigit", "a0", "\xA0"},
                                           HexCase{"CarriageReturnLowDigit", "0\r", "\xD6"},
                                           HexCase{"CrLfPair", "\r\n", "3"},
                                           HexCase{"CarriageReturnAtOddEnd", "41\r", "A"}),
                         test::RowName());

// All 256 byte values pass through encode and then decode unchanged, so the digits lose nothing
// for any settings text.
TEST(HexTest, EveryByteValueSurvivesTheRoundTrip) {
    std::string all;
    for (int value = 0; value < 256; ++value) all += static_cast<char>(value);
    EXPECT_EQ(HexDecode(HexEncode(all)), all);
}

// The expected bytes were worked out by hand from the mixing rule, not by this code.
struct GroupCase {
    const char* name;
    std::string plain;
    std::string mixed;
    // The four key bytes of one group, passed to MixGroup and UnmixGroup in this order.
    unsigned char a, b, c, d;
};

class GroupTest : public ::testing::TestWithParam<GroupCase> {};

TEST_P(GroupTest, MixMatchesTheWorkedExample) {
    const GroupCase& row = GetParam();
    std::string bytes = row.plain;
    // MixGroup changes the bytes in place and keeps their length.
    MixGroup(bytes, row.a, row.b, row.c, row.d);
    EXPECT_EQ(bytes, row.mixed);
}

TEST_P(GroupTest, UnmixRestoresThePlainText) {
    const GroupCase& row = GetParam();
    std::string bytes = row.mixed;
    UnmixGroup(bytes, row.a, row.b, row.c, row.d);
    EXPECT_EQ(bytes, row.plain);
}

// Texts shorter than three bytes come out of a group unchanged, whatever the key bytes.
INSTANTIATE_TEST_SUITE_P(
    Vectors, GroupTest,
    ::testing::Values(GroupCase{"ThreeLetters", "abc", "\x4B\xE5\x22", 0x01, 0x02, 0x03, 0x04},
                      GroupCase{"ExtremeBytes", "\x00\xFF\x80\x07"s, "\x7D\x02\xFB\x05", 0xFF, 0x80,
                                0x7F, 0x00},
                      GroupCase{"OneByteUnchanged", "a", "a", 0x01, 0x02, 0x03, 0x04},
                      GroupCase{"TwoBytesUnchanged", "ab", "ab", 0x01, 0x02, 0x03, 0x04},
                      GroupCase{"EmptyUnchanged", "", "", 0x01, 0x02, 0x03, 0x04}),
    test::RowName());

TEST(MixTextTest, UsesCompleteKeyGroupsOnlyFirstGroupFirst) {
    // Two whole groups; the three trailing key bytes take no part.
    const std::string key = "\x01\x02\x03\x04\xFF\x80\x7F\x00\x09\x09\x09"s;
    std::string bytes = "abcd";
    // Mixing changes "abcd" in place, and UnmixText with the same key restores it.
    MixText(bytes, key);
    EXPECT_EQ(bytes, "\x57\x01\x9B\xF6");
    UnmixText(bytes, key);
    EXPECT_EQ(bytes, "abcd");
}

// A three-byte key holds no complete group, so no group is applied and the text stays as it was.
TEST(MixTextTest, KeyShorterThanAGroupChangesNothing) {
    std::string bytes = "abcdef";
    MixText(bytes, "\x01\x02\x03");
    EXPECT_EQ(bytes, "abcdef");
}

TEST(MixTextTest, TextsBelowThreeBytesStayPlain) {
    // Each text shorter than three bytes stays the same after mixing and after unmixing with the
    // real key.
    for (std::string text : {"", "a", "ab"}) {
        const std::string original = text;
        MixText(text, SettingsKey());
        EXPECT_EQ(text, original);
        UnmixText(text, SettingsKey());
        EXPECT_EQ(text, original);
    }
}

class RoundTripTest : public ::testing::TestWithParam<size_t> {};

// The parameter is both the text length, 3 to 64, and the seed, so each length gets fixed but
// different bytes. The first and last bytes are forced to 0x00 and 0xFF so both extremes are
// always covered. Mixing must keep the length, must change every one of these texts, and must be
// undone exactly, and the same holds for the full encode and decode.
TEST_P(RoundTripTest, UnmixUndoesMixForRandomBytes) {
    std::mt19937 engine(static_cast<unsigned>(GetParam()));
    std::uniform_int_distribution<int> byte(0, 255);
    std::string text(GetParam(), '\0');
    std::generate(text.begin(), text.end(), [&] { return static_cast<char>(byte(engine)); });
    text.front() = '\0';
    text.back() = '\xFF';
    std::string bytes = text;
    MixText(bytes, SettingsKey());
    EXPECT_EQ(bytes.size(), text.size());
    EXPECT_NE(bytes, text);
    UnmixText(bytes, SettingsKey());
    EXPECT_EQ(bytes, text);
    EXPECT_EQ(DecodeSettingsText(EncodeSettingsText(text)), text);
}

INSTANTIATE_TEST_SUITE_P(Lengths, RoundTripTest, ::testing::Range<size_t>(3, 65));

// Sixteen bytes make four whole groups. At least one byte above 127 tests the handling of high
// bytes.
TEST(SettingsKeyTest, HasFourWholeGroupsWithHighBytes) {
    const std::string_view key = SettingsKey();
    EXPECT_EQ(key.size(), 16u);
    EXPECT_TRUE(std::any_of(key.begin(), key.end(),
                            [](char c) { return static_cast<unsigned char>(c) > 127; }));
}

// Pins the key and the order of mixing and armour: files written by earlier runs must load.
TEST(SettingsTextTest, EncodesAKnownLineToKnownDigits) {
    // The nine-byte line gives 18 digits, two per mixed byte.
    EXPECT_EQ(EncodeSettingsText("Music=1\r\n"), "4CFB8D2E9BA8BBAA2C");
    EXPECT_EQ(DecodeSettingsText("4CFB8D2E9BA8BBAA2C"), "Music=1\r\n");
}

TEST(SettingsTextTest, ShortAndEmptyTextsAreOnlyArmoured) {
    EXPECT_EQ(EncodeSettingsText(""), "");
    EXPECT_EQ(DecodeSettingsText(""), "");
    // Under three bytes no mixing happens, so "ab" encodes just as HexEncode would write it.
    EXPECT_EQ(EncodeSettingsText("ab"), "6162");
    EXPECT_EQ(DecodeSettingsText("6162"), "ab");
}

}  // namespace
}  // namespace glossimo
