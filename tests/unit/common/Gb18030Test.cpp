// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Gb18030.h"

#include <gtest/gtest.h>

#include "RowName.h"
#include "TempFolder.h"
#include "common/FileIo.h"

namespace glossimo {
namespace {

const std::string kStudyModeGbk = "\xD1\xA7\xCF\xB0\xC4\xA3\xCA\xBD";
const QString kStudyMode = QString::fromUtf8("学习模式");

TEST(GbkTest, ConvertsBothWays) {
    EXPECT_EQ(Utf8ToGb18030("学习模式"), kStudyModeGbk);
    EXPECT_EQ(EncodeGb18030(kStudyMode), kStudyModeGbk);
    EXPECT_EQ(DecodeGb18030(kStudyModeGbk), kStudyMode);
    EXPECT_TRUE(IsCleanGbk(kStudyModeGbk));
}

TEST(GbkTest, AsciiIsUnchanged) {
    EXPECT_EQ(Utf8ToGb18030("look after sb/"), "look after sb/");
    EXPECT_EQ(DecodeGb18030("look after sb/"), QString("look after sb/"));
}

TEST(GbkTest, CharacterGbkLacksGetsItsFourByteSequence) {
    const std::string hangul = Utf8ToGb18030(
        "a\xED\x95\x9C"
        "b");
    EXPECT_EQ(hangul,
              "a\x83\x36\x84\x33"
              "b");
    EXPECT_EQ(DecodeGb18030(hangul).toStdString(),
              "a\xED\x95\x9C"
              "b");
    EXPECT_FALSE(IsCleanGbk(hangul));
}

TEST(GbkTest, IpaTraditionalAndAccentedLettersSurvive) {
    const std::string text = "ə æ ʃ ŋ ː 書 café";
    EXPECT_EQ(DecodeGb18030(Utf8ToGb18030(text)).toStdString(), text);
}

// Code page 936 gives single bytes a meaning that GB18030 lacks; they show as before.
// They are no clean GBK: written back as GB18030, they would not be the same bytes.
TEST(GbkTest, BytesOnlyGbkKnowsShowAsGbk) {
    EXPECT_EQ(DecodeGb18030("\x80"), QString::fromUtf8("€"));
    EXPECT_EQ(DecodeGb18030("a\x80\xD1\xA7"), QString::fromUtf8("a€学"));
    EXPECT_FALSE(IsCleanGbk("a\x80"));
    EXPECT_FALSE(IsCleanGbk("a\xFF"));
}

// One bad byte spoils only itself: the characters around it, four-byte sequences included,
// are still read as GB18030, never as code page 936 pairs.
TEST(GbkTest, ABadByteLeavesTheRestOfTheTextAlone) {
    const std::string schwa = Utf8ToGb18030("ə");
    EXPECT_EQ(DecodeGb18030("ship/" + schwa + "\x80" + schwa + "\xD1"),
              QString::fromUtf8("ship/ə€ə\uFFFD"));
}

struct InvalidCase {
    const char* name;
    std::string gbk;
    QString shown;
};

class InvalidGbkTest : public ::testing::TestWithParam<InvalidCase> {};

TEST_P(InvalidGbkTest, ShowsAReplacementAndDropsNothing) {
    EXPECT_EQ(DecodeGb18030(GetParam().gbk), GetParam().shown);
    EXPECT_FALSE(IsCleanGbk(GetParam().gbk));
}

// A lead byte must be followed by a trail byte of 0x40 or above; control characters, digits and
// spaces are not, and stay as themselves after the replacement.
INSTANTIATE_TEST_SUITE_P(
    Bytes, InvalidGbkTest,
    ::testing::Values(InvalidCase{"ControlAfterLeadByte",
                                  "ab\x81\x7F"
                                  "cd",
                                  QString::fromUtf8("ab\uFFFD\x7F"
                                                    "cd")},
                      InvalidCase{"DigitAfterLeadByte",
                                  "\xD1"
                                  "0",
                                  QString::fromUtf8("\uFFFD"
                                                    "0")},
                      InvalidCase{"SpaceAfterLeadByteAfterChinese", kStudyModeGbk + "\x81 ",
                                  kStudyMode + QChar(0xFFFD) + ' '},
                      InvalidCase{"LeadByteAtTheEnd", "ab\xD1", QString::fromUtf8("ab\uFFFD")}),
    test::RowName());

struct CutCase {
    const char* name;
    QString text;
    std::size_t maxBytes;
    QString kept;
};

class CutToEncodedSizeTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutToEncodedSizeTest, KeepsWholeCharactersWithinTheBytes) {
    EXPECT_EQ(CutToEncodedSize(GetParam().text, GetParam().maxBytes), GetParam().kept);
}

// ASCII takes one byte, a GBK character two, a character GBK lacks ("ə") four.
INSTANTIATE_TEST_SUITE_P(
    Texts, CutToEncodedSizeTest,
    ::testing::Values(
        CutCase{"ShortEnoughIsKept", kStudyMode, 8, kStudyMode},
        CutCase{"AsciiCutAtTheLimit", "abcdef", 4, "abcd"},
        CutCase{"ChineseEndingAtTheLimit", kStudyMode, 6, QString::fromUtf8("学习模")},
        CutCase{"ChineseAcrossTheLimitDropped", kStudyMode, 5, QString::fromUtf8("学习")},
        CutCase{"FourByteAcrossTheLimitDropped", QString::fromUtf8("aəb"), 4, "a"},
        CutCase{"FourByteEndingAtTheLimit", QString::fromUtf8("aəb"), 5, QString::fromUtf8("aə")},
        CutCase{"NothingFits", kStudyMode, 1, ""}),
    test::RowName());

class GbkFileTest : public test::TempFolderTest {};

TEST_F(GbkFileTest, InvalidBytesAreSavedAndLoadedUnchanged) {
    const LineList lines = {
        "ab\x81\x7F"
        "cd",
        kStudyModeGbk + "\xD1"};
    const std::filesystem::path file = Root() / "lines.ini";
    ASSERT_TRUE(SaveLines(file, lines));
    EXPECT_EQ(ReadBytes(file), lines[0] + "\r\n" + lines[1] + "\r\n");
    EXPECT_EQ(LoadLines(file), lines);
}

}  // namespace
}  // namespace glossimo
