// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/ports/Sounds.h"

namespace glossimo {

// Names are case-sensitive as written: most start with "Snd", but Button, Cancel, Hu and Select
// start with "snd".
std::string_view SoundName(SoundSlot slot) {
    switch (slot) {
        case SoundSlot::GameOver:
            return "SndGameOver";
        case SoundSlot::GameComplete:
            return "SndGameComplete";
        case SoundSlot::NewRecord:
            return "SndNewRecord";
        case SoundSlot::Match:
            return "SndMatch";
        case SoundSlot::DisMatch:
            return "SndDisMatch";
        case SoundSlot::Button:
            return "sndButton";
        case SoundSlot::Cancel:
            return "sndCancel";
        case SoundSlot::Hu:
            return "sndHu";
        case SoundSlot::Hint:
            // The hint slot has no sound of its own and uses the game-complete name.
            return "SndGameComplete";
        case SoundSlot::Select:
            return "sndSelect";
    }
    // Reached only by a value outside the listed slots, which gets an empty view.
    return {};
}

}  // namespace glossimo
