// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board/Dealing.h"

#include <algorithm>

#include "game/board/LookAlikeMeanings.h"
#include "game/board/Matching.h"
#include "game/texts/Messages.h"
#include "library/WordLibrary.h"

namespace glossimo {
namespace {
void SeedFromClock(GameContext& game) {
    game.ports.random.Seed(static_cast<std::uint32_t>(game.ports.clock.UtcMsOfDay()));
}

int PoolSize(const GameContext& game) {
    return static_cast<int>(game.wordPool.size());
}

// A line without "/" deals only a meaning that nothing could ever be matched with, so the
// round could not be finished; blank lines are such lines too.
bool IsDealable(const QString& line) {
    return line.contains(u'/');
}

bool LooksLikeADealtLine(const GameContext& game, const QString& line) {
    const QString meaning = SplitWordPair(line).meaning;
    return std::any_of(game.roundPairs.begin(), game.roundPairs.end(), [&](const QString& dealt) {
        return MeaningsLookAlike(SplitWordPair(dealt).meaning, meaning);
    });
}

// The drawn line, unless its meaning looks like one already dealt (see LookAlikeMeanings): then
// the next dealable line of the pool, going round, that looks like none of them. Where every
// line looks like one, the drawn line stays: a pool short of unlike lines deals its look-alikes
// rather than nothing.
int AwayFromLookAlikes(const GameContext& game, int drawn) {
    const QStringList& pool = game.wordPool;
    if (!IsDealable(pool[drawn]) || !LooksLikeADealtLine(game, pool[drawn])) return drawn;
    for (int step = 1; step < PoolSize(game); ++step) {
        const int next = (drawn + step) % PoolSize(game);
        if (IsDealable(pool[next]) && !LooksLikeADealtLine(game, pool[next])) return next;
    }
    return drawn;
}

// Takes one line, at random or, for a pool dealt in order, the first while the pool shrinks,
// kept away from look-alikes; false when the draw is over. A line that cannot be dealt leaves
// the pool, and so does every line of a pool dealt each line once.
bool DrawOneLine(GameContext& game, bool shrinking) {
    QStringList& pool = game.wordPool;
    const bool inOrder = game.state.dealInOrder && shrinking;
    // A pool too small to shrink deals with repetition, where every line comes back anyway.
    const int picked = inOrder ? 0 : game.ports.random.Below(PoolSize(game));
    const int drawn = shrinking ? AwayFromLookAlikes(game, picked) : picked;
    const bool dealable = IsDealable(pool[drawn]);
    if (dealable) game.roundPairs.push_back(pool[drawn]);
    if (!dealable || game.state.dealsEachOnce || (shrinking && pool.size() >= 2)) {
        pool.removeAt(drawn);
    }
    return game.roundPairs.size() < kPairsPerRound && !pool.empty();
}

// A full board, or the smaller one of a pool dealt each line once.
bool CanDeal(const GameContext& game) {
    const qsizetype dealt = game.roundPairs.size();
    return dealt == kPairsPerRound || (game.state.dealsEachOnce && dealt > 0);
}

// The blocks a smaller board leaves empty stay hidden, as after a removal.
void HideFreeCells(GameContext& game) {
    if (game.roundPairs.size() >= kPairsPerRound) return;
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (game.state.cellTexts[cell].isEmpty()) game.board.Hide(cell);
    }
}

bool BoldFor(const GameContext& game, CellRole kind) {
    const Options& options = game.setup.options;
    return kind == CellRole::Word ? options.fontBold : options.fontBoldChn;
}

void PlaceRoundTexts(GameContext& game) {
    for (const QString& line : game.roundPairs) {
        PlaceText(game, SplitWordPair(line).word, CellRole::Word);
    }
    for (const QString& line : game.roundPairs) {
        PlaceText(game, SplitWordPair(line).meaning, CellRole::Meaning);
    }
}

void AnnounceLevel(GameContext& game) {
    const int levelCount = game.setup.levelCount;
    if (levelCount == 1) return;
    const int level = game.state.currentLevel;
    game.speech.Say(level == levelCount ? QString(kFinalLevelAnnouncement)
                                        : LevelAnnouncement(level));
}
}  // namespace

int FreshLevels(int poolSize) {
    return poolSize / kPairsPerRound;
}

int RoundSize(const GameContext& game) {
    return static_cast<int>(game.roundPairs.size());
}

bool PoolSpent(const GameContext& game) {
    return game.state.dealsEachOnce &&
           std::none_of(game.wordPool.begin(), game.wordPool.end(), IsDealable);
}

int PairsToDeal(const GameContext& game, int levels) {
    const int full = levels * kPairsPerRound;
    if (!game.state.dealsEachOnce) return full;
    const auto dealable = std::count_if(game.wordPool.begin(), game.wordPool.end(), IsDealable);
    return std::min(full, static_cast<int>(dealable));
}

void DrawRoundPairs(GameContext& game) {
    if (game.wordPool.empty()) return;
    const bool shrinking = game.wordPool.size() >= kPairsPerRound || game.state.dealsEachOnce;
    game.roundPairs.clear();
    SeedFromClock(game);
    while (DrawOneLine(game, shrinking)) {
    }
}

void PlaceText(GameContext& game, const QString& text, CellRole kind) {
    SeedFromClock(game);
    int cell = 0;
    do {
        cell = game.ports.random.Below(kCellCount);
    } while (!game.state.cellTexts[cell].isEmpty());
    game.state.cellTexts[cell] = text;
    game.board.Place(cell, text, kind, BoldFor(game, kind));
}

void DealRound(GameContext& game) {
    if (game.ports.disappearTimer.IsActive()) FinishDisappearance(game);
    GameState& state = game.state;
    state.vanishingPair.reset();
    game.board.ClearTexts();
    state.cellTexts.fill(QString());
    if (game.wordPool.empty()) return;
    DrawRoundPairs(game);
    if (!CanDeal(game)) return;
    state.roundMatched = 0;
    state.selectedText.clear();
    state.roundMemory.Dealt(game.roundPairs);
    PlaceRoundTexts(game);
    game.board.ShowAll(true);
    HideFreeCells(game);
    game.ports.view.RoundDealt();
    game.Play(SoundSlot::Button);
    state.roundStartMs = game.ports.clock.SteadyMs();
    game.ShowInfo(QString());
    AnnounceLevel(game);
}

}  // namespace glossimo
