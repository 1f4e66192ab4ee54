// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace glossimo {

// The sound-effect slots, in the order the bank fills them.
enum class SoundSlot {
    GameOver,
    GameComplete,
    NewRecord,
    Match,
    DisMatch,
    Button,
    Cancel,
    Hu,
    Hint,  // no sound of its own: plays the game-complete sound
    Select,
};

// The lookup name of a slot ("SndGameOver", ..., "sndSelect"); the hint slot has
// "SndGameComplete", whose sound it shares.
std::string_view SoundName(SoundSlot slot);

// Plays an effect asynchronously; a new effect cuts off the one sounding.
class Sounds {
  public:
    virtual ~Sounds() = default;
    virtual void Play(SoundSlot slot) = 0;
};

}  // namespace glossimo
