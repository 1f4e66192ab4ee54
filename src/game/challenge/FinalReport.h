// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/GameContext.h"

namespace glossimo {

// The report of a completed challenge: time and errors, the vocabulary estimate, and in match
// mode the record step and the record file.
void ShowFinalResults(GameContext& game);

}  // namespace glossimo
