// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "game/GameContext.h"

// A round's deal: lines drawn from the word pool and their texts placed on random free cells.
namespace glossimo {

// Fills the round pairs with up to 18 lines holding "/", drawn at random. A pool of 18 lines or
// more gives up each line drawn (but never its last one); a smaller pool is drawn from with
// repetition. Lines without "/" (blank ones included) drawn always leave the pool. A pool
// dealt in order (the daily review's) gives its first lines while it has 18 or more. In a pool
// of 18 lines or more, a line whose meaning looks like one already drawn gives way to the next
// that does not, where the pool has one (see LookAlikeMeanings). A pool dealt each line once
// (see GameState::dealsEachOnce) gives up every line drawn, down to the last, and never repeats.
void DrawRoundPairs(GameContext& game);

// The levels a pool of this many lines deals without repeating a line.
int FreshLevels(int poolSize);
// The pairs of the board in play: 18, or fewer on a smaller board.
int RoundSize(const GameContext& game);
// A pool dealt each line once that has no line left to deal: its challenge ends with the
// board in play.
bool PoolSpent(const GameContext& game);
// The pairs a challenge of `levels` levels deals from the pool as it stands: 18 a level, or
// for a pool dealt each line once no more than it holds.
int PairsToDeal(const GameContext& game, int levels);

// Puts a text on a random free cell, re-seeding from the clock first, so placements within
// one millisecond follow the same sequence and take its first free cell.
void PlaceText(GameContext& game, const QString& text, CellRole kind);

// Clears the board and deals the next round: 18 words, then their 18 meanings. A pool that
// cannot give 18 lines leaves the board cleared and hidden, unless it is dealt each line once:
// then the lines it gives make a smaller board, and the blocks they leave free stay hidden.
void DealRound(GameContext& game);

}  // namespace glossimo
