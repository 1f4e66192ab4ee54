/*
 * Tracks, through a challenge, the library lines the player missed and those matched cleanly.
 * Mismatches and hints add lines to game.state.missedLines, clean matches add them to cleanLines,
 * and each is also rated in roundMemory. SaveMissedWords empties both lists and writes the missed
 * lines to the missed-words library. When that library was played to the end, it also removes the
 * lines matched cleanly every time.
 */
#include "game/MissedPairs.h"

#include <algorithm>
#include <utility>

#include "common/Gbk.h"
#include "common/PlainText.h"
#include "game/LibraryList.h"
#include "game/Messages.h"
#include "game/PairTest.h"
#include "library/WordLibrary.h"
#include "records/MissedWords.h"

namespace glossimo {
namespace {
std::string Line(const WordPair& pair) {
    return pair.word + "/" + pair.meaning;
}

void RememberCell(GameContext& game, int cell) {
    const std::string* line = LineOfCell(game.roundPairs, game.board.Cell(cell));
    // A cell whose text matches no round line is skipped without any message.
    if (!line) return;
    game.state.missedLines.push_back(*line);
    // The whole line is split, so the memory gets both halves even when only one cell was wrong.
    game.state.roundMemory.Missed(SplitWordPair(*line));
}

bool Contains(const LineList& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Matched without an error in this challenge: no copy of the line cost one.
LineList LearntLines(const GameState& state) {
    LineList learnt;
    for (const std::string& line : state.cleanLines) {
        // A line matched cleanly once but missed at another point is not counted as learnt. The
        // check is a linear scan for each clean line.
        if (!Contains(state.missedLines, line)) learnt.push_back(line);
    }
    return learnt;
}

bool PlaysMissedWords(const GameContext& game) {
    // The missed-words library names itself in core text until the words speak QString.
    const QString missedWords = GbkToUnicode(MissedWordsLibraryName());
    // The trimmed setup text is compared in Unicode with the GBK library name converted back to
    // Unicode.
    return TrimPlain(game.setup.LibraryText()) == missedWords;
}
}  // namespace

void RememberMismatch(GameContext& game, int firstCell, int secondCell) {
    RememberCell(game, firstCell);
    RememberCell(game, secondCell);
}

void RememberHinted(GameContext& game, const WordPair& pair) {
    game.state.missedLines.push_back(Line(pair));
    game.state.roundMemory.Missed(pair);
}

void RememberMatched(GameContext& game, const WordPair& pair) {
    game.state.cleanLines.push_back(Line(pair));
    game.state.roundMemory.Matched(pair);
}

void SaveMissedWords(GameContext& game, bool finished) {
    GameState& state = game.state;
    // Learnt lines must be worked out before missedLines is taken, because LearntLines reads it.
    const LineList learnt = finished && PlaysMissedWords(game) ? LearntLines(state) : LineList{};
    // Both lists are emptied before any write, so the next challenge starts with empty lists
    // whether or not the update succeeds.
    const LineList missed = std::exchange(state.missedLines, {});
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
    // The list is redrawn only when lines were added, which can put the missed-words library on
    // it.
    if (change->added > 0) ShowLibraryList(game);
}

}  // namespace glossimo
