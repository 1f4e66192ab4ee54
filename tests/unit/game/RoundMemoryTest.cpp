// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "game/memory/RoundMemory.h"

namespace glossimo {
namespace {

// Checks RoundMemory, which takes the cards of a deal as word/meaning lines, records matches and
// misses, and gives one outcome per distinct card from Take, after which it is empty. Pair builds,
// from UTF-8 literals, the WordPair that Matched and Missed take.
WordPair Pair(const char* word, const char* meaning) {
    return WordPair{QString::fromUtf8(word), QString::fromUtf8(meaning)};
}

TEST(RoundMemoryTest, EachCardOnceInDealtOrderWithTheWorstItEarned) {
    RoundMemory round;
    // Five lines make three cards: the spaced apple line counts as the first one, the second bus
    // line adds nothing, and outcomes keep first-dealt order.
    round.Dealt({QStringLiteral("apple/苹果"), QStringLiteral("bus/公共汽车"),
                 QStringLiteral(" apple /苹果 "), QStringLiteral("cat/猫"),
                 QStringLiteral("bus/公共汽车")});
    round.Matched(Pair("apple", "苹果"));
    round.Missed(Pair("bus", "公共汽车"));
    round.Matched(Pair("bus", "公共汽车"));  // the other copy, matched after the mistake
    round.Missed(Pair("dog", "狗"));         // not dealt: nothing to rate

    const std::vector<RoundOutcome> outcomes = round.Take(QStringLiteral("基础"));

    ASSERT_EQ(outcomes.size(), 3u);
    EXPECT_EQ(outcomes[0].card, CardKey::Of(QStringLiteral("apple"), QStringLiteral("苹果")));
    EXPECT_EQ(outcomes[0].rating, Rating::Good);
    EXPECT_EQ(outcomes[1].card.word, QStringLiteral("bus"));
    // Bus was missed before its other copy was matched, so the miss decides and the rating is
    // Again.
    EXPECT_EQ(outcomes[1].rating, Rating::Again);
    EXPECT_EQ(outcomes[2].card.meaning, QStringLiteral("猫"));
    EXPECT_EQ(outcomes[2].rating, std::nullopt);
    for (const RoundOutcome& outcome : outcomes) EXPECT_EQ(outcome.library, QStringLiteral("基础"));
    EXPECT_TRUE(round.IsEmpty());
    EXPECT_TRUE(round.Take(QString()).empty());
}

TEST(RoundMemoryTest, ANewDealForgetsTheRoundBefore) {
    RoundMemory round;
    round.Dealt({QStringLiteral("apple/苹果")});
    round.Missed(Pair("apple", "苹果"));
    // The new deal clears the earlier miss, so the card comes back unrated.
    round.Dealt({QStringLiteral("apple/苹果")});

    const std::vector<RoundOutcome> outcomes = round.Take(QString());

    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].rating, std::nullopt);
    EXPECT_TRUE(outcomes[0].library.isEmpty());
}

}  // namespace
}  // namespace glossimo
