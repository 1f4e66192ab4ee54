// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/memory/RoundMemory.h"

#include <algorithm>
#include <utility>

namespace glossimo {
namespace {
CardKey KeyOf(const WordPair& pair) {
    return CardKey::Of(pair.word, pair.meaning);
}

QString KeyText(const CardKey& card) {
    return JoinWordPair({card.word, card.meaning});
}
}  // namespace

void RoundMemory::Dealt(const QStringList& roundPairs) {
    cards_.clear();
    for (const QString& line : roundPairs) {
        // Lines with the same key make a single card, so a pair dealt twice in a round is rated
        // once. Each new card starts from the default state of the Card type.
        if (!Find(SplitWordPair(line))) cards_.push_back(Card{KeyOf(SplitWordPair(line))});
    }
}

RoundMemory::Card* RoundMemory::Find(const WordPair& pair) {
    const CardKey key = KeyOf(pair);
    const auto found = std::find_if(cards_.begin(), cards_.end(),
                                    [&](const Card& card) { return card.key == key; });
    // The pointer points into cards_ and is valid only until the next Dealt or Take.
    return found == cards_.end() ? nullptr : &*found;
}

void RoundMemory::Missed(const WordPair& pair) {
    // Again wins over anything earned before; a pair that was not dealt is ignored.
    if (Card* card = Find(pair)) card->earned = Earned::Again;
}

void RoundMemory::Matched(const WordPair& pair) {
    Card* card = Find(pair);
    // Good is given only to a card still Seen, so a card missed earlier stays Again even when it
    // is matched later.
    if (card && card->earned == Earned::Seen) card->earned = Earned::Good;
}

void RoundMemory::FileUnder(const QStringList& lines, const QString& library) {
    // Each call replaces the whole previous filing; Take does not clear it.
    filedUnder_.clear();
    for (const QString& line : lines)
        filedUnder_.insert(KeyText(KeyOf(SplitWordPair(line))), library);
}

std::vector<RoundOutcome> RoundMemory::Take(const QString& library) {
    std::vector<RoundOutcome> outcomes;
    for (const Card& card : std::exchange(cards_, {})) {
        // A card with no filing of its own falls under `library`. A card still Seen keeps no
        // rating: it was dealt but neither matched nor missed.
        RoundOutcome outcome{card.key, std::nullopt, filedUnder_.value(KeyText(card.key), library)};
        if (card.earned == Earned::Again) outcome.rating = Rating::Again;
        if (card.earned == Earned::Good) outcome.rating = Rating::Good;
        outcomes.push_back(std::move(outcome));
    }
    return outcomes;
}

}  // namespace glossimo
