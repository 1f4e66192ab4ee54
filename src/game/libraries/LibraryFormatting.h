#pragma once

#include "game/GameContext.h"

namespace glossimo {

// Rewrites the chosen library in place from "word [pronunciation] meaning" lines to
// "word/meaning"; the converted lines stay in the word pool. Throws std::runtime_error (its
// text UTF-8) when the file cannot be read, which leaves it untouched, or cannot be written.
void FormatSelectedLibrary(GameContext& game);

}  // namespace glossimo
