// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/GameContext.h"

// The counters behind the status panels, each written to its panel as it changes.
namespace glossimo {

void ShowErrors(GameContext& game);
// The running accuracy; not refreshed by a hint, so it catches up at the next match or mismatch.
void ShowAccuracy(GameContext& game);
void SetHintsUsed(GameContext& game, int hints);
void SetScore(GameContext& game, int pairs);
void AddScore(GameContext& game, int pairs);
void SetLevel(GameContext& game, int level);
void AddLevel(GameContext& game, int levels);
// The record of the chosen library and level count, or an empty panel.
void ShowRecord(GameContext& game);

}  // namespace glossimo
