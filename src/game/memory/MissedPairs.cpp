// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/memory/MissedPairs.h"

#include <utility>

#include "common/PlainText.h"
#include "game/board/PairTest.h"
#include "game/setup/LibraryList.h"
#include "game/texts/Messages.h"
#include "library/WordLibrary.h"
#include "records/MissedWords.h"

namespace glossimo {
namespace {
void RememberCell(GameContext& game, int cell) {
    // A cell whose text matches no line of the round is left out without a word.
    const QString* line = LineOfCell(game.roundPairs, game.board.Cell(cell));
    if (!line) return;
    // The line is recorded twice over: in the missed lines kept for the missed-words library, and
    // as Again for the memory.
    game.state.missedLines.append(*line);
    game.state.roundMemory.Missed(SplitWordPair(*line));
}

// Matched without an error in this challenge: no copy of the line cost one.
QStringList LearntLines(const GameState& state) {
    QStringList learnt;
    for (const QString& line : state.cleanLines) {
        // Lines are compared as whole texts, so a line missed anywhere in the challenge is left
        // out even if it also matched cleanly. Copies in cleanLines are kept, so a line matched in
        // two levels counts twice.
        if (!state.missedLines.contains(line)) learnt.append(line);
    }
    return learnt;
}
}  // namespace

bool PlaysMissedWords(const GameContext& game) {
    return TrimPlain(game.setup.LibraryText()) == MissedWordsLibraryName();
}

int FirstTryMatches(const GameState& state) {
    return static_cast<int>(LearntLines(state).size());
}

void RememberMismatch(GameContext& game, int firstCell, int secondCell) {
    RememberCell(game, firstCell);
    RememberCell(game, secondCell);
}

void RememberHinted(GameContext& game, const WordPair& pair) {
    game.state.missedLines.append(JoinWordPair(pair));
    game.state.roundMemory.Missed(pair);
}

// The round memory rates the pair Good only if nothing has cost it yet this round.
void RememberMatched(GameContext& game, const WordPair& pair) {
    game.state.cleanLines.append(JoinWordPair(pair));
    game.state.roundMemory.Matched(pair);
}

void SaveMissedWords(GameContext& game, bool finished) {
    GameState& state = game.state;
    // Lines leave the missed-words library only after a finished challenge of that library itself;
    // a quit challenge, or any other library, only adds lines.
    const QStringList learnt =
        finished && PlaysMissedWords(game) ? LearntLines(state) : QStringList{};
    // Both lists are emptied for the next challenge before anything is saved, so a failed save
    // drops them too.
    const QStringList missed = std::exchange(state.missedLines, {});
    state.cleanLines.clear();
    if (missed.empty() && learnt.empty()) return;
    const auto change = UpdateMissedWords(game.catalogue, missed, learnt);
    if (!change) {
        game.AppendMessage(Texts().missedWordsSaveFailed);
        return;
    }
    if (change->added > 0 || change->removed > 0) {
        game.AppendMessage(MissedWordsText(change->added, change->removed));
    }
    // The library list is shown again only when lines were added; removals alone leave it as it
    // is.
    if (change->added > 0) ShowLibraryList(game);
}

}  // namespace glossimo
