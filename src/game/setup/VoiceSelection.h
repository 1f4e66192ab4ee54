// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "game/GameContext.h"

// The read-aloud voice, chosen from the menu of the read-aloud option.
namespace glossimo {

// The installed English voices and the one in use, for the menu.
VoiceChoice OfferedVoices(GameContext& game);
// Keeps the voice for this run and the settings file. With speech on, the greeting is said in
// the new voice at once, so that the player hears the choice.
void ChooseVoice(GameContext& game, const QString& name);

}  // namespace glossimo
