// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/GameContext.h"
#include "library/WordLibrary.h"

// Keeping the pairs that cost errors for the missed-words library, and what each pair earned
// for the memory of cards (see RoundMemory): the same pairs cost in both.
namespace glossimo {

// The library lines of the two cells of a mismatch: each cell's text is looked up among the
// round's lines on its own side (a word cell's text before the "/", a meaning's after it).
void RememberMismatch(GameContext& game, int firstCell, int secondCell);
// A hinted pair, or a matched one: the line rebuilt from its word and meaning.
void RememberHinted(GameContext& game, const WordPair& pair);
void RememberMatched(GameContext& game, const WordPair& pair);

// Whether the library chosen is the missed-words library (surrounding spaces aside).
bool PlaysMissedWords(const GameContext& game);
// The pairs of the challenge so far matched at the first try: each match whose line no
// mismatch or hint involved, by the rule that rates a card Good and takes a line off the
// missed-words library. A line matched in two levels counts twice.
int FirstTryMatches(const GameState& state);

// The end of a challenge, finished or quit: the missed lines join the missed-words library;
// after a finished challenge of that library itself, the lines matched without an error leave
// it. A line in the message area, under what it shows, tells how many were added or removed.
void SaveMissedWords(GameContext& game, bool finished);

}  // namespace glossimo
