#include "ShippedLib.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "common/Gbk.h"

namespace glossimo {
namespace {

struct PairCase {
    const char* name;
    std::string line;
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
        PairCase{"WordAndChineseMeaning", Utf8ToGbk("apple/苹果"), true},
        PairCase{"PhraseWithSpaces", Utf8ToGbk("look sth up/查阅"), true},
        PairCase{"SpacesAroundSlash", "apple / red fruit", true},
        PairCase{"NoSlash", "apple red fruit", false},
        PairCase{"TwoSlashes", "and/or/either", false}, PairCase{"EmptyWord", "/meaning", false},
        PairCase{"BlankWord", " \t/meaning", false}, PairCase{"EmptyMeaning", "word/", false},
        PairCase{"BlankMeaning", "word/ \r", false}, PairCase{"BlankLine", "", false}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace glossimo
