#pragma once

#include "game/GameContext.h"

namespace glossimo {

// Shows where the selected text's partner lies, at the cost of one error.
void GiveHint(GameContext& game);

}  // namespace glossimo
