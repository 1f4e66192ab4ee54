// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board/Hint.h"

#include <optional>

#include "game/board/Matching.h"
#include "game/board/PairTest.h"
#include "game/challenge/StatusPanels.h"
#include "game/memory/MissedPairs.h"
#include "game/texts/Messages.h"

namespace glossimo {
namespace {
// The visible partner with the lowest cell index.
std::optional<int> FindPartner(const GameContext& game) {
    for (int i = 0; i < kCellCount; ++i) {
        const BoardCell& cell = game.board.Cell(i);
        if (cell.visible && FindPair(game.roundPairs, game.state.selectedText, cell.text)) {
            return i;
        }
    }
    return std::nullopt;
}

// The selection is dropped, and the message area shows the pair instead, so that the player
// reads what the two highlighted cells say.
void ShowPartner(GameContext& game, int partner, const WordPair& pair) {
    GameState& state = game.state;
    game.board.SetFace(state.selectedCell, CellFace::Highlight);
    game.board.SetFace(partner, CellFace::Highlight);
    state.hintedPair = CellPair{state.selectedCell, partner};
    ++state.errorCount;
    ShowErrors(game);
    ShowAccuracy(game);
    SetHintsUsed(game, state.hintsUsed + 1);
    ClearSelection(game);
    game.ShowInfo(HintedPairText(pair.word, pair.meaning));
}
}  // namespace

void GiveHint(GameContext& game) {
    if (!game.state.running || !game.setup.hintEnabled) return;
    if (game.state.selectedText.isEmpty()) {
        game.ShowError(Texts().selectFirst);
        game.Play(SoundSlot::DisMatch);
        return;
    }
    game.Play(SoundSlot::Hint);
    if (const auto partner = FindPartner(game)) {
        const WordPair pair =
            *FindPair(game.roundPairs, game.state.selectedText, game.board.Cell(*partner).text);
        RememberHinted(game, pair);
        ShowPartner(game, *partner, pair);
    }
}

}  // namespace glossimo
