// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/GameContext.h"

// The player's choices of library, mode, level count and block style. The library, mode and
// level controls are usable only while no challenge runs.
namespace glossimo {

void ChooseLibrary(GameContext& game, int index);
void ChooseMode(GameContext& game, Mode mode);
void ChooseLevelChoice(GameContext& game, int index);
void RaiseLevelCount(GameContext& game);
void LowerLevelCount(GameContext& game);
// Takes effect at the next start; the board keeps its faces.
void ChooseBlockStyle(GameContext& game, int index);
void OpenDropDown(GameContext& game);

// The library at `index`, or none when the catalogue has no such item.
void SelectLibrary(Setup& setup, int index);

}  // namespace glossimo
