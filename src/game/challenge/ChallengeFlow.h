// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/GameContext.h"

// Starting and quitting a challenge.
namespace glossimo {

// The start button: nothing during a fade; asks to quit a running challenge; otherwise loads
// the chosen library and starts a challenge on it.
void StartClicked(GameContext& game);
// The game is closing: a running challenge ends as a quit would, without asking and without
// showing or playing anything.
void EndChallengeOnClose(GameContext& game);
// Library, mode and level controls usable or not; the start button's caption follows.
void EnableSetup(GameContext& game, bool enabled);

}  // namespace glossimo
