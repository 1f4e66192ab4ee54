// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/memory/RetiredCards.h"

#include <QSet>
#include <algorithm>
#include <map>
#include <optional>

#include "library/ReservedNames.h"
#include "library/WordLibrary.h"

namespace glossimo {
namespace {
QString KeyText(const CardKey& card) {
    return JoinWordPair({card.word, card.meaning});
}

// The cards a library holds now, as KeyText; nothing when its file is not there to say.
std::optional<QSet<QString>> CurrentCards(const GameContext& game, const QString& library) {
    // Empty and reserved names give nothing, so their cards are never retired.
    if (library.isEmpty() || IsReservedLibraryName(library)) return std::nullopt;
    const std::optional<QStringList> lines = LoadWordLibrary(game.LibraryFolder(), library);
    if (!lines) return std::nullopt;
    QSet<QString> cards;
    for (const QString& line : *lines) {
        const WordPair pair = SplitWordPair(line);
        // Each library line goes through CardKey::Of, just as the cards do, so the comparison is
        // between keys and not raw lines.
        cards.insert(KeyText(CardKey::Of(pair.word, pair.meaning)));
    }
    return cards;
}
}  // namespace

std::vector<DueCard> WithoutRetiredCards(GameContext& game, std::vector<DueCard> cards) {
    // One entry per library name, failures included, so each file is loaded at most once in a
    // call.
    std::map<QString, std::optional<QSet<QString>>> libraries;
    std::vector<CardKey> retired;
    const auto leftItsLibrary = [&](const DueCard& card) {
        auto found = libraries.find(card.library);
        if (found == libraries.end()) {
            found = libraries.emplace(card.library, CurrentCards(game, card.library)).first;
        }
        const std::optional<QSet<QString>>& current = found->second;
        // A card is kept when its library cannot say, or when the library still holds its key.
        if (!current || current->contains(KeyText(card.card))) return false;
        retired.push_back(card.card);
        return true;
    };
    // remove_if keeps the order of the cards that stay and calls the test once per card, so each
    // retired card is listed exactly once.
    cards.erase(std::remove_if(cards.begin(), cards.end(), leftItsLibrary), cards.end());
    // All the retired cards go to the memory in one call.
    if (!retired.empty()) game.memory.Retire(retired);
    return cards;
}

}  // namespace glossimo
