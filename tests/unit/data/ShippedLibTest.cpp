// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShippedLib.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "RowName.h"

namespace glossimo {
namespace {

struct PairCase {
    const char* name;
    QString line;
    bool holdsOnePair;
    friend void PrintTo(const PairCase& pairCase, std::ostream* os) { *os << pairCase.name; }
};

class HoldsOnePairTest : public ::testing::TestWithParam<PairCase> {};

// The checks on the shipped files are only as good as this test of a line.
TEST_P(HoldsOnePairTest, AcceptsOnlyAPlayableLine) {
    EXPECT_EQ(test::HoldsOnePair(GetParam().line), GetParam().holdsOnePair);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, HoldsOnePairTest,
    ::testing::Values(
        PairCase{"WordAndChineseMeaning", QStringLiteral("apple/苹果"), true},
        PairCase{"PhraseWithSpaces", QStringLiteral("look sth up/查阅"), true},
        PairCase{"SpacesAroundSlash", "apple / red fruit", true},
        PairCase{"NoSlash", "apple red fruit", false},
        PairCase{"TwoSlashes", "and/or/either", false}, PairCase{"EmptyWord", "/meaning", false},
        PairCase{"BlankWord", " \t/meaning", false}, PairCase{"EmptyMeaning", "word/", false},
        PairCase{"BlankMeaning", "word/ \r", false}, PairCase{"BlankLine", "", false}),
    test::RowName());

struct SegmentCase {
    const char* name;
    const char* meaningUtf8;
    std::vector<QString> segments;
    friend void PrintTo(const SegmentCase& segmentCase, std::ostream* os) {
        *os << segmentCase.name;
    }
};

class MeaningSegmentsTest : public ::testing::TestWithParam<SegmentCase> {};

// The check that no two lines of a library share a sense rests on this split.
TEST_P(MeaningSegmentsTest, SplitsAtBothSemicolonsAndTrims) {
    EXPECT_EQ(test::MeaningSegments(QString::fromUtf8(GetParam().meaningUtf8)),
              GetParam().segments);
}

INSTANTIATE_TEST_SUITE_P(
    Meanings, MeaningSegmentsTest,
    ::testing::Values(
        SegmentCase{"OneSense", "苹果", {QStringLiteral("苹果")}},
        SegmentCase{
            "FullWidthSemicolon", "拍照；照片", {QStringLiteral("拍照"), QStringLiteral("照片")}},
        SegmentCase{
            "AsciiSemicolon", "拍照;照片", {QStringLiteral("拍照"), QStringLiteral("照片")}},
        SegmentCase{"SpacesAroundSenses",
                    " 拍照 ； 照片 ",
                    {QStringLiteral("拍照"), QStringLiteral("照片")}},
        SegmentCase{"BracketsStayInTheirSense",
                    "调低（音量等）；拒绝",
                    {QStringLiteral("调低（音量等）"), QStringLiteral("拒绝")}},
        SegmentCase{"EmptySensesLeftOut", "；拍照；；", {QStringLiteral("拍照")}},
        // The bytes of "常会" are B3 A3 BB E1: the middle two are those of "；".
        SegmentCase{"SemicolonBytesAcrossTwoCharacters", "常会", {QStringLiteral("常会")}},
        SegmentCase{"CommaDoesNotSplit", "姨妈，姑妈", {QStringLiteral("姨妈，姑妈")}}),
    test::RowName());

}  // namespace
}  // namespace glossimo
