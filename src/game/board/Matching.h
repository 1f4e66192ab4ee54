// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/GameContext.h"

// Selecting cells and removing pairs.
namespace glossimo {

// A left click on a visible cell: select, cancel, match or mismatch.
void CheckMatch(GameContext& game, int index);
// Any press on the board: the right button cancels a selection.
void BoardPressed(GameContext& game, bool rightButton);
// Drops the selection; the selected cell gets its kind's colour back and the message area
// is cleared.
void ClearSelection(GameContext& game);
// The delayed disappearance: the waiting pair vanishes and the timer stops.
void FinishDisappearance(GameContext& game);

}  // namespace glossimo
