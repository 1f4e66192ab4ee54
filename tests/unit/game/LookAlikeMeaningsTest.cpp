// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board/LookAlikeMeanings.h"

#include <gtest/gtest.h>

#include "RowName.h"

namespace glossimo {
namespace {

// Two meanings and whether they should be judged look-alike.
struct MeaningCouple {
    const char* name;
    const char* first;
    const char* second;
    bool lookAlike;
};

// Each couple runs as its own test, named through test::RowName.
class LookAlikeMeaningsTest : public ::testing::TestWithParam<MeaningCouple> {};

TEST_P(LookAlikeMeaningsTest, ComparesSensesAndSharedWords) {
    const QString first = QString::fromUtf8(GetParam().first);
    const QString second = QString::fromUtf8(GetParam().second);
    EXPECT_EQ(MeaningsLookAlike(first, second), GetParam().lookAlike);
    // The same answer in both argument orders: the comparison must be symmetric.
    EXPECT_EQ(MeaningsLookAlike(second, first), GetParam().lookAlike) << "either way round";
}

// A shared sense, one sense containing the other, or a shared two-character word counts. Brackets,
// part-of-speech marks and punctuation are set aside. A single shared character, shared particles
// or count words, or a bracketed hint alone does not count. Text with no Chinese never counts,
// even when identical.
INSTANTIATE_TEST_SUITE_P(
    Couples, LookAlikeMeaningsTest,
    ::testing::Values(
        MeaningCouple{"SameSense", "修理", "修理；固定", true},
        MeaningCouple{"OneSenseHoldsTheOther", "大的", "巨大的", true},
        MeaningCouple{"LongerSenseHoldsAShortOne", "拒绝", "拒绝接受", true},
        MeaningCouple{"SharedTwoCharacterWord", "解决（问题）；决心", "下定决心", true},
        MeaningCouple{"BracketsAndPartOfSpeechIgnored", "外卖（名词）", "（点餐）外卖的饭菜", true},
        MeaningCouple{"PunctuationIgnored", "带走，不在店里吃", "带走!", true},
        MeaningCouple{"OneCharacterInsideAWord", "书", "书桌", false},
        MeaningCouple{"SharedParticlesOnly", "有钱的人", "穷的人", false},
        MeaningCouple{"CountWordsOnly", "一个问题", "一个答案", false},
        MeaningCouple{"OneSharedCharacter", "提高", "高兴", false},
        MeaningCouple{"ABracketedHintAlone", "汽水（如可乐）", "可乐", false},
        MeaningCouple{"RelatedButApart", "（依法）监管；调节", "管理；控制", false},
        MeaningCouple{"NoChinese", "apple", "apple", false}),
    test::RowName());

}  // namespace
}  // namespace glossimo
