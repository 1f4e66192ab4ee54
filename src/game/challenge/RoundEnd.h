// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/GameContext.h"

namespace glossimo {

// The 18th match of a round: the round's time is added, the summary shown, and either the
// next level follows the fade or the challenge is complete.
void EndRound(GameContext& game);
// Days since the board in play was dealt; 0 while no dealt board is in play.
double PlayedRoundDays(const GameContext& game);

}  // namespace glossimo
