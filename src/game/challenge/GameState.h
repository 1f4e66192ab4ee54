// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "game/board/BoardCell.h"
#include "game/memory/RoundMemory.h"

namespace glossimo {

// Two cells that belong together: a pair waiting to vanish, or a hinted pair.
struct CellPair {
    int first = 0;
    int second = 0;
    bool Holds(int index) const { return index == first || index == second; }
};

// The record of the running challenge. The level count is the number in the setup's level box.
struct GameState {
    bool running = false;
    int targetPairs = 0;
    int currentLevel = 0;
    int roundMatched = 0;
    int pairsMatched = 0;
    int errorCount = 0;
    int hintsUsed = 0;
    int librarySize = 0;
    QString selectedText;  // empty: nothing selected
    int selectedCell = 0;  // kept after the selection is cleared
    std::optional<CellPair> vanishingPair;
    std::optional<CellPair> hintedPair;         // outlives rounds and challenges
    std::array<QString, kCellCount> cellTexts;  // an empty entry is a free cell
    double elapsedTime = 0;                     // days, summed over finished rounds
    // Steady-clock ms of the deal of the board in play; empty while no dealt board is in play
    // (between rounds, or after a level that could not be dealt).
    std::optional<long long> roundStartMs;
    // Library lines of this challenge for the missed-words library: those that cost an error
    // (a mismatch's two pairs, a hinted pair) and those matched without one, in order.
    QStringList missedLines;
    QStringList cleanLines;
    // The ratings the round in play has earned so far, for the memory of cards.
    RoundMemory roundMemory;
    // The daily review deals its lines in the pool's order, the least retrievable first.
    bool dealInOrder = false;
    // The daily review and the missed-words library deal each of their lines once in a
    // challenge: a line drawn always leaves the pool, and fewer than 18 left make a smaller
    // board rather than repeats.
    bool dealsEachOnce = false;
};

}  // namespace glossimo
