// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/GameContext.h"

namespace glossimo {

// The main window's creation, from the settings to the music.
void StartUp(GameContext& game);
// The main window's destruction: a running challenge kept as after a quit, the memory's
// unwritten rounds written, speech released, settings written.
void ShutDown(GameContext& game);

}  // namespace glossimo
