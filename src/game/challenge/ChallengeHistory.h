// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/GameContext.h"

namespace glossimo {

enum class ChallengeOutcome { Finished, Quit };

// Adds the challenge that just ended to the progress history, unless it was quit before its
// first match. Called once at the end of every challenge, while its counters still hold.
// A failed write is reported in an error box and play goes on.
void RecordChallengeHistory(GameContext& game, ChallengeOutcome outcome);

}  // namespace glossimo
