// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/GameContext.h"

// The settings file and the controls it feeds.
namespace glossimo {

// Applies Config.ini to the controls: the option boxes in order (each box that changes runs
// its handler, silently), the caption, the block skin, the library choice, the window
// position. A missing file (a new player) is announced, written with the initial values and
// the catalogue's first library, and the message area says what to do next; a file that is
// present but unreadable (see PresentButUnreadable) leaves the initial values. Either way start-up
// goes on.
void LoadSettings(GameContext& game);
// Writes the controls' state into the store and the store to Config.ini; lines of the store
// that are no settings are kept. A file that was present but unreadable at start-up is read
// again first; while it still is, it is left as it is and the failed save reported.
void SaveSettings(GameContext& game);

}  // namespace glossimo
