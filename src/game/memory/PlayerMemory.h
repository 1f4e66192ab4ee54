// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/GameContext.h"
#include "memory/MemoryStore.h"

// The game's side of the memory of cards: opening it, with the boxes a bad database calls for,
// and writing what each round taught it.
namespace glossimo {

// The memory, opened at its first use, and again at each use while another program held a
// lock on it: a damaged database (kept under a new name), one from a newer game (only read) or
// one that cannot be written is told of here, once.
MemoryStore& OpenedMemory(GameContext& game);
// After the window's first frame: opens the memory and, once it holds cards, adds to the message
// area how many are due today, and how many of them were forgotten before today; due cards whose
// line left its library are retired first (see RetiredCards). A first-time player's memory is
// empty and hears nothing of it. With a word book set, the day's task and the book's progress
// follow (see WordBook.h).
void OpenMemoryAtStart(GameContext& game);
// Writes the round's ratings (see RoundMemory), after those of any round the memory refused
// before (see UnwrittenRounds), and puts the daily review on the catalogue when they are the
// memory's first cards. A round the memory refuses is kept for its next write; a memory that
// takes no rounds this session (told of when it opened) drops them.
void RecordRoundMemory(GameContext& game);
// While rounds are unwritten, adds to the message area that their ratings could not be saved
// yet, and why. The last thing an event shows, so that no report covers it.
void TellUnwrittenRounds(GameContext& game);
// At close: the unwritten rounds get a last write; an error box tells of those refused again,
// which are lost.
void RecordMemoryAtClose(GameContext& game);
// The memory page's figures on the learner's day of the clock's now; empty while the memory is
// not open.
MemorySummary MemoryFigures(const GameContext& game);
// The learner's day the clock's now falls in (04:00 to 04:00 local time).
LearnerDay LearnerToday(const GameContext& game);

}  // namespace glossimo
