// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/GameContext.h"

namespace glossimo {

// Rewrites the chosen library in place from "word [pronunciation] meaning" lines to
// "word/meaning"; the converted lines stay in the word pool. When the file cannot be read,
// which leaves it untouched, or cannot be written, an error box says so and the game runs on.
void FormatSelectedLibrary(GameContext& game);

}  // namespace glossimo
