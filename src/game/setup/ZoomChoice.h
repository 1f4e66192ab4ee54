#pragma once

#include "game/GameContext.h"

namespace glossimo {

// The zoom the player chose goes to the settings, which are written when the game closes, and
// takes effect at the next start: the whole window is then drawn that much larger. The message
// area says so.
void ChooseZoom(GameContext& game, int percent);
int ChosenZoom(const GameContext& game);

}  // namespace glossimo
