// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/GameContext.h"

namespace glossimo {

// Shows where the selected text's partner lies, at the cost of one error.
void GiveHint(GameContext& game);

}  // namespace glossimo
