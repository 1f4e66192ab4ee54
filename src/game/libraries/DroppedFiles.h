// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <vector>

#include "game/GameContext.h"

namespace glossimo {

// Files dropped on the window. During a challenge the drop is refused in the message area.
// Otherwise the files are read and decoded through the long-work port (off the window's
// thread, with progress that moves with the bytes read and unpacked within each file); a cancel
// there stops the file being read within a second, writes nothing and says so in the message
// area. Then, on the calling thread, each file is imported as a new library unless a library
// holds its pairs already, and the library list is re-read with the last library imported or
// found selected. One report line per file: the lines of the files that gave a library go to
// the message area in the information colour, in file order; the lines of the files that failed
// follow them in an error box, or take the message area in the error colour when no file gave a
// library. A line of a file that gave a library is never shown in the error colour.
void ImportDroppedFiles(GameContext& game, const std::vector<std::filesystem::path>& files);

}  // namespace glossimo
