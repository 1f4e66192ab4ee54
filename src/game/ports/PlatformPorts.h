// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/ports/Clock.h"
#include "game/ports/Dialogs.h"
#include "game/ports/MusicPlayer.h"
#include "game/ports/Random.h"
#include "game/ports/Sounds.h"
#include "game/ports/SpeechEngine.h"

namespace glossimo {

// The platform's services that main() creates and the window hands on to the rules as they
// are. A port of this kind is added here alone: the rules' ports and the window's take it
// from this struct.
struct PlatformPorts {
    Dialogs& dialogs;
    Sounds& sounds;
    SpeechEngine& speech;
    MusicPlayer& music;
    Clock& clock;
    Random& random;
};

}  // namespace glossimo
