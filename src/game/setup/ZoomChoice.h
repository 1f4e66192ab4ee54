// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/GameContext.h"

namespace glossimo {

// The zoom the player chose goes to the settings, which are written when the game closes; the
// window draws itself that much larger at once, and the message area says so.
void ChooseZoom(GameContext& game, int percent);
int ChosenZoom(const GameContext& game);

}  // namespace glossimo
