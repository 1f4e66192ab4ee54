// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/GameContext.h"

// The option check boxes. Each handler runs after the box changed, whether the player clicked
// it or the settings load set it; the click sound waits until the settings are loaded.
namespace glossimo {

void ToggleHintDelay(GameContext& game, bool on);
void ToggleFontBold(GameContext& game, bool on);
void ToggleFontBoldChn(GameContext& game, bool on);
// Switching on opens the speech engine, greeting only when the player did it.
void ToggleSpeech(GameContext& game, bool on);
// Nothing before the settings are loaded. Then the player's state decides, not the click:
// playing music pauses and the box clears; otherwise the folder starts over and the box ticks.
void ToggleMusic(GameContext& game, bool on);

}  // namespace glossimo
