#pragma once

#include <filesystem>
#include <vector>

#include "game/GameContext.h"

namespace glossimo {

// Files dropped on the window. During a challenge the drop is refused in the message area.
// Otherwise each file is imported as a new library, one report line per file goes to the
// message area (in the error colour when a file failed), and the library list is re-read
// with the last imported library selected.
void ImportDroppedFiles(GameContext& game, const std::vector<std::filesystem::path>& files);

}  // namespace glossimo
