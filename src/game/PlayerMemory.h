#pragma once

#include "game/GameContext.h"
#include "memory/MemoryStore.h"

// The game's side of the memory of cards: opening it, with the boxes a bad database calls for,
// and writing what each round taught it.
namespace glossimo {

// The memory, opened at its first use: a damaged database (kept under a new name), one from a
// newer game (only read) or one that cannot be written is told of here, once.
MemoryStore& OpenedMemory(GameContext& game);
// After the window's first frame: opens the memory and, once it holds cards, adds to the message
// area how many are due today. A first-time player's memory is empty and hears nothing of it.
void OpenMemoryAtStart(GameContext& game);
// Writes the round's ratings (see RoundMemory) in one go, and puts the daily review on the
// catalogue when they are the memory's first cards. A failed write is told of once; play goes on.
void RecordRoundMemory(GameContext& game);
// The memory page's figures at the clock's now; empty while the memory is not open.
MemorySummary MemoryFigures(const GameContext& game);

}  // namespace glossimo
