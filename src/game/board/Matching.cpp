// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board/Matching.h"

#include <QStringList>
#include <optional>

#include "game/board/Dealing.h"
#include "game/board/PairTest.h"
#include "game/challenge/RoundEnd.h"
#include "game/challenge/StatusPanels.h"
#include "game/media/SpokenText.h"
#include "game/memory/MissedPairs.h"
#include "game/texts/Messages.h"

namespace glossimo {
namespace {
// Only shown cells take clicks, and a pair waiting to vanish ignores them.
bool IsClickable(const GameContext& game, int index) {
    // An index outside 0..35 is refused here, before Board::Cell, whose at() would throw on it.
    if (index < 0 || index >= kCellCount || !game.board.Cell(index).visible) return false;
    const std::optional<CellPair>& vanishing = game.state.vanishingPair;
    // The waiting pair's cells stay visible until the timer ends, so this check is what keeps them
    // from being clicked.
    return !(vanishing && vanishing->Holds(index));
}

// hintedPair is left set, so every later accepted click sets those two faces to Normal again;
// Update then sends nothing, because nothing changes.
void RestoreHintedFaces(GameContext& game) {
    const std::optional<CellPair>& hinted = game.state.hintedPair;
    if (!hinted) return;
    game.board.SetFace(hinted->first, CellFace::Normal);
    game.board.SetFace(hinted->second, CellFace::Normal);
}

// A selected word is read aloud at once, so that the player hears it before choosing its
// meaning; the next selection cuts it off.
void Select(GameContext& game, int index) {
    const BoardCell& cell = game.board.Cell(index);
    game.Play(SoundSlot::Select);
    game.state.selectedCell = index;
    game.state.selectedText = cell.text;
    game.board.SetColour(index, kSelectionColour);
    if (cell.kind == CellRole::Word) game.speech.SayAtOnce(SpokenWord(cell.text));
}

// A pair as the message area and the round summary show it.
QString PairLine(const WordPair& pair) {
    return pair.word + QStringLiteral(" = ") + pair.meaning;
}

// In study mode a mistake shows what both cells really mean, so that it teaches something.
QString MismatchText(const GameContext& game, CellPair cells) {
    if (game.setup.mode != Mode::Study) return Texts().mismatch;
    QStringList meanings;
    for (const int cell : {cells.first, cells.second}) {
        // A cell whose text matches no round line on its own side is skipped, so the list may hold
        // one pair or none.
        const QString* line = LineOfCell(game.roundPairs, game.board.Cell(cell));
        if (!line) continue;
        meanings.push_back(PairLine(SplitWordPair(*line)));
    }
    return Texts().mismatch + QStringLiteral("\r\n") + JoinedMeanings(meanings);
}

void Mismatch(GameContext& game, CellPair cells) {
    ++game.state.errorCount;
    ShowErrors(game);
    ShowAccuracy(game);
    game.Play(SoundSlot::DisMatch);
    // ClearSelection empties the message area, so the mismatch text has to be shown after it.
    ClearSelection(game);
    game.ShowError(MismatchText(game, cells));
}

void RemovePair(GameContext& game, CellPair pair) {
    // Only one pair waits at a time. If the timer is already running, or the delay option is off,
    // the pair hides at once with the match sound.
    if (!game.ports.disappearTimer.IsActive() && game.setup.options.hintDelay) {
        game.state.vanishingPair = pair;
        game.board.MarkVanishing(pair.first);
        game.board.MarkVanishing(pair.second);
        game.ports.disappearTimer.Start();
        return;
    }
    game.board.Hide(pair.first);
    game.board.Hide(pair.second);
    game.Play(SoundSlot::Match);
}

void Match(GameContext& game, const WordPair& matched, CellPair cells) {
    RememberMatched(game, matched);
    game.speech.Say(SpokenWord(matched.word));
    RemovePair(game, cells);
    const QString pairLine = PairLine(matched);
    game.ShowInfo(pairLine);
    GameState& state = game.state;
    // The line goes to the slot numbered by the pairs matched so far this round (0 for the first),
    // and the count rises afterwards.
    game.ports.background.WritePairLine(state.roundMatched, pairLine);
    ++state.roundMatched;
    AddScore(game, 1);
    ShowAccuracy(game);
    // The round ends when the count reaches the board's pair count: 18, or fewer on a smaller
    // board.
    if (state.roundMatched == RoundSize(game)) EndRound(game);
}

void SecondClick(GameContext& game, int index) {
    GameState& state = game.state;
    // The selection text is taken and cleared before the outcome is known, so both a match and a
    // mismatch leave nothing selected.
    const QString first = std::move(state.selectedText);
    state.selectedText.clear();
    const auto matched = FindPair(game.roundPairs, first, game.board.Cell(index).text);
    if (matched) {
        Match(game, *matched, CellPair{state.selectedCell, index});
    } else {
        RememberMismatch(game, state.selectedCell, index);
        Mismatch(game, CellPair{state.selectedCell, index});
    }
}
}  // namespace

void CheckMatch(GameContext& game, int index) {
    GameState& state = game.state;
    if (!IsClickable(game, index)) return;
    RestoreHintedFaces(game);
    // A click on the selected cell cancels. It is tested before the message area shows the clicked
    // text, so a cancel clears the area instead.
    if (!state.selectedText.isEmpty() && index == state.selectedCell) {
        game.Play(SoundSlot::Cancel);
        ClearSelection(game);
        return;
    }
    game.ShowInfo(game.board.Cell(index).text);
    if (state.selectedText.isEmpty()) {
        Select(game, index);
    } else {
        SecondClick(game, index);
    }
}

void BoardPressed(GameContext& game, bool rightButton) {
    if (!rightButton || game.state.selectedText.isEmpty()) return;
    game.Play(SoundSlot::Cancel);
    ClearSelection(game);
}

void ClearSelection(GameContext& game) {
    game.state.selectedText.clear();
    game.board.RestoreKindColour(game.state.selectedCell);
    game.ShowInfo(QString());
}

void FinishDisappearance(GameContext& game) {
    // vanishingPair is left set here and is reset by DealRound; without a waiting pair the timer
    // is only stopped, with no sound.
    const std::optional<CellPair> pair = game.state.vanishingPair;
    if (!pair) {
        game.ports.disappearTimer.Stop();
        return;
    }
    game.board.HideWithNormalFace(pair->first);
    game.board.HideWithNormalFace(pair->second);
    game.ports.disappearTimer.Stop();
    game.Play(SoundSlot::Match);
}

}  // namespace glossimo
